#pragma once

// A real device handler on the emulated Corvel 2 behind the queue "P" of a
// private cupsd, in a private NUVARA_ROOT: one emulator and cupsd for the
// test suite, a new handler (of the Corvel 2 class or a subclass of it)
// inited for each test.
#include "DeviceHandlerCorvel2.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace devicetest {

template <typename Handler = DeviceHandlerCorvel2>
class EmulatedCorvel2Handler : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagercorvel2", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd("P", emu_->uri(), std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("P");
        record._name = QStringLiteral("P");
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._uri = QString::fromStdString(emu_->uri());
        handler = std::make_unique<Handler>(record, false, shared, DeviceComStrategy::NuvManager);
        handler->init(record, shared, DeviceComStrategy::NuvManager);
    }
    void TearDown() override { handler.reset(); }

    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    std::unique_ptr<Handler> handler;
    static inline std::optional<nuvemu::Emulator> emu_;
};

} // namespace devicetest
