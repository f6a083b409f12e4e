#pragma once

// Real device handlers of several models on one emulated printer behind the
// queue "P" of a private cupsd, in a private NUVARA_ROOT: one emulator and
// cupsd for the test suite; each test starts from a fresh printer of the
// profile it names and builds the handlers it needs.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "WizardManager.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hometest {

// The models the tests use, with the discovery names of their records.
struct Model
{
    nuvara_model_e id;
    const char* name;
};
inline constexpr Model kCorvel2{NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2"};
inline constexpr Model kHolma{static_cast<nuvara_model_e>(26), "Nuvara Holma"};
inline constexpr Model kRukla{static_cast<nuvara_model_e>(36), "Nuvara Rukla"};
inline constexpr Model kKiosk{static_cast<nuvara_model_e>(32), "Nuvara Kiosk"};

constexpr int kHangGuardMs = 60000;

class EmulatedPrinters : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        emu_.emplace();
        emu2_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagerhome", [](nuvtest::PrivateCupsd& cupsd) {
            const std::string ppd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
            cupsd.addQueueFromPpd("P", emu_->uri(), ppd, "Nuvara Corvel 2 CUPS v1.2.3");
            cupsd.addQueueFromPpd("P2", emu2_->uri(), ppd, "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
        emu2_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        usePrinter("default");
        emu2_->printer().applyProfile(nuvemu::PrinterProfile::loadNamed("default"));
        WizardManager::clearRequests();
    }
    void TearDown() override
    {
        handlers_.clear();
        printer().setPowered(true);
    }

    static nuvemu::Printer& printer() { return emu_->printer(); }

    // A fresh printer of the named profile.
    static void usePrinter(const char* profile)
    {
        printer().applyProfile(nuvemu::PrinterProfile::loadNamed(profile));
        printer().setPowered(true);
    }

    // A new, inited handler of the model for the emulated printer (or for
    // the second one, queue "P2"); the fixture keeps it until the test ends
    // or releaseHandlers().
    DeviceHandler& handlerOf(const Model& model, int link = 2, bool second = false)
    {
        DeviceOfflineInfos record;
        record._deviceID = second ? QStringLiteral("P2") : QStringLiteral("P");
        record._name = record._deviceID;
        record._modelName = QString::fromLatin1(model.name);
        record._model = model.id;
        record._uri = QString::fromStdString(second ? emu2_->uri() : emu_->uri());
        record._link = link;
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared_, DeviceComStrategy::NuvManager));
        handler->init(record, shared_, DeviceComStrategy::NuvManager);
        handler->setDeviceOfflineInfos(record);
        handlers_.push_back(std::move(handler));
        return *handlers_.back();
    }

    // Handlers on one printer take turns for its session; a test that is
    // done with its handlers lets them go.
    void releaseHandlers() { handlers_.clear(); }

    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kHangGuardMs); }

    static inline std::optional<nuvemu::Emulator> emu_;
    static inline std::optional<nuvemu::Emulator> emu2_;

private:
    QMap<GenericInfos::InfosType, InfosHandler*> shared_;
    std::vector<std::unique_ptr<DeviceHandler>> handlers_;
};

} // namespace hometest
