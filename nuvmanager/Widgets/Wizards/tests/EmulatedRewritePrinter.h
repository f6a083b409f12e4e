#pragma once

// An emulated printer in rewrite mode (CFG_REWRITE) behind the queue "P" of
// a private cupsd whose PPD carries the rewritable card option, in a private
// NUVARA_ROOT, for the rewritable card erase wizard. The rewrite settings
// live where the device library keeps them: the card type in the CUPS queue,
// the erasing speed and temperature in the printer's configuration files;
// storeRewriteSettings writes them there through the library, as the
// rewrite settings page does.
#include "EmulatedPrinters.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvemu/Printer.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <string>

namespace erasetest {

// A rewrite printer whose handler has the erase command.
inline constexpr hometest::Model kRewritePrinter{NUVARA_MODEL_TALMO_2_CLASSIC, "Nuvara Talmo 2 Classic"};

class EmulatedRewritePrinter : public hometest::EmulatedPrinters
{
protected:
    static void SetUpTestSuite()
    {
        emu_.emplace();
        emu2_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagererase", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd("P", emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }

    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        rewriteMode();
    }

    // A fresh printer in rewrite mode with cards in the feeder.
    static void rewriteMode()
    {
        usePrinter("default");
        ASSERT_TRUE(printer().raiseFlag("CFG_REWRITE"));
        printer().loadCards(20, 0);
        printer().clearRecord();
    }

    // The rewrite settings of queue "P": card type (a GRwCard name), front
    // erasing speed and temperature. Written while no handler reads them.
    static void storeRewriteSettings(const char* cardType, int speed, int temperature)
    {
        nuvsettings_ctx* settings = NuvSettings_Create("P", nullptr);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(NuvSettings_SetValue(settings, NUVSETTINGS_KEY_GRwCard, cardType)) << cardType;
        EXPECT_TRUE(NuvSettings_SetIntValue(settings, NUVSETTINGS_KEY_FRwErasingSpeed, speed));
        EXPECT_TRUE(NuvSettings_SetIntValue(settings, NUVSETTINGS_KEY_FRwErasingTemperature, temperature));
        NuvSettings_Delete(settings);
    }

    // The erase commands the printer received, in order.
    static std::vector<std::string> eraseCommands()
    {
        std::vector<std::string> sent;
        for (const std::string& command : printer().commands()) {
            for (const char* prefix : {"Prw;", "Pc;e;", "Ps;o;", "Sp;e"}) {
                if (command.rfind(prefix, 0) == 0) {
                    sent.push_back(command);
                }
            }
        }
        return sent;
    }
};

} // namespace erasetest
