#pragma once

// Three emulated printers behind queues of a private cupsd, in its private
// NUVARA_ROOT: a direct-to-card Corvel 2 with Ethernet ("D2T2"), a
// retransfer Brisca ("RT") and a badge printer, a Holma ("Badge"). Each
// test builds the printers' real device handlers (their request threads
// open the queues) and the frames on them, offscreen.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "QSettingInfosHandler.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/ControlChannel.h>
#include <nuvemu/Emulator.h>
#include <nuvemu/PrinterProfile.h>
#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace framestest {

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

struct PrinterOf
{
    const char* queue;
    nuvara_model_e model;
    const char* modelName;
};

inline constexpr PrinterOf kDirect{"D2T2", NUVARA_MODEL_CORVEL_2, "Corvel 2"};
inline constexpr PrinterOf kRetransfer{"RT", NUVARA_MODEL_BRISCA, "Brisca"};
inline constexpr PrinterOf kBadge{"Badge", static_cast<nuvara_model_e>(26), "Holma"};
// The model with card formats (its own emulator, for the settings pages).
inline constexpr PrinterOf kCardFormats{"JF", static_cast<nuvara_model_e>(24), "Jarvo Flex"};

// The queues carry the PPD of the settings tests, which has every option
// the driver-side stores read.
// The default emulated printer answering as another model.
inline nuvemu::PrinterProfile profileOf(const char* typeName, int typeId)
{
    std::string text = nuvtest::readFile(nuvemu::PrinterProfile::pathOf("default"));
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    };
    replace("type_name = Corvel 2", std::string("type_name = ") + typeName);
    replace("type_id = 35", "type_id = " + std::to_string(typeId));
    return nuvemu::PrinterProfile::parse(text);
}

class FramesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        direct_.emplace();
        retransfer_.emplace(profileOf("Brisca", NUVARA_MODEL_BRISCA));
        badge_.emplace(profileOf("Holma", 26));
        formats_.emplace(profileOf("Jarvo Flex", 24));
        nuvtest::SuiteCupsd::start("nuvmanagerframes", [](nuvtest::PrivateCupsd& cupsd) {
            const std::string ppds(NUVTEST_CUPS_PPD_DIR);
            cupsd.addQueueFromPpd(kDirect.queue, direct_->uri(), ppds + "/nuvara-settings.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
            cupsd.addQueueFromPpd(kRetransfer.queue, retransfer_->uri(), ppds + "/nuvara-settings.ppd",
                                  "Nuvara Brisca CUPS v1.0");
            cupsd.addQueueFromPpd(kBadge.queue, badge_->uri(), ppds + "/nuvara-settings.ppd",
                                  "Nuvara Holma CUPS v1.0");
            cupsd.addQueueFromPpd(kCardFormats.queue, formats_->uri(), ppds + "/nuvara-settings.ppd",
                                  "Nuvara Jarvo Flex CUPS v1.0");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        direct_.reset();
        retransfer_.reset();
        badge_.reset();
        formats_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        for (nuvemu::Emulator* emu : {&*direct_, &*retransfer_, &*badge_, &*formats_}) {
            emu->printer().clearRecord();
            emu->printer().clearFaults();
        }
    }
    void TearDown() override
    {
        handlers_.clear();
        qDeleteAll(shared_);
        shared_.clear();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static nuvemu::Emulator& emulatorOf(const PrinterOf& printer)
    {
        if (std::strcmp(printer.queue, kRetransfer.queue) == 0) {
            return *retransfer_;
        }
        if (std::strcmp(printer.queue, kCardFormats.queue) == 0) {
            return *formats_;
        }
        return std::strcmp(printer.queue, kBadge.queue) == 0 ? *badge_ : *direct_;
    }

    // The printer's real handler, kept until the end of the test (after the
    // widgets built on it, which the test deletes first).
    DeviceHandler& handlerOf(const PrinterOf& printer)
    {
        if (shared_.isEmpty()) {
            // The manager-wide preferences, as the device manager makes them.
            for (const GenericInfos::InfosType type : InfosHandlerConfig::getInfosTypeWithFilter(
                     InfosHandlerConfig::FLAG_QSETTING | InfosHandlerConfig::FLAG_GLOBAL, 0)) {
                shared_.insert(type, new QSettingInfosHandler(InfosHandlerConfig::getConfig(type).settingsKey,
                                                              nullptr, type, -1));
            }
        }
        auto record = std::make_unique<DeviceOfflineInfos>();
        record->_deviceID = QString::fromLatin1(printer.queue);
        record->_name = QString::fromLatin1(printer.queue);
        record->_displayName = QString::fromLatin1(printer.modelName);
        record->_modelName = QStringLiteral("Nuvara ") + QString::fromLatin1(printer.modelName);
        record->_model = printer.model;
        record->_uri = QString::fromStdString(emulatorOf(printer).uri());
        // The emulators are socket printers, as the discovery records them.
        record->_link = 2;
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(*record, false, shared_, DeviceComStrategy::NuvManager));
        handler->init(*record, shared_, DeviceComStrategy::NuvManager);
        handlers_.push_back(std::move(handler));
        return *handlers_.back();
    }

    // Asks the status with the handler's copy marked stale, so that its
    // answer is published even when the printer's status has not changed
    // (a status is published only when it differs, or is valid again).
    static void askStatusPublished(DeviceHandler& handler)
    {
        InfosHandler* status =
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos);
        status->setValidData(false);
        status->UpdateInfos();
    }

    // Asks the printer's status and waits until the handler published it
    // (isPrinterReady comes last).
    static bool publishStatus(DeviceHandler& handler)
    {
        int publications = 0;
        QObject context;
        QObject::connect(&handler, &DeviceHandler::isPrinterReady, &context, [&] { ++publications; });
        askStatusPublished(handler);
        return QTest::qWaitFor([&] { return publications > 0; }, kHangGuardMs);
    }

    // Publishes statuses until `done` holds (a few at most): a status read
    // already in flight when the test changed the printer (asked by a block
    // as it was built) publishes the state from before the change, and the
    // test's own ask joins it.
    template <typename Done>
    static bool publishStatusUntil(DeviceHandler& handler, Done done)
    {
        for (int i = 0; i < 5 && !done(); ++i) {
            if (!publishStatus(handler)) {
                return false;
            }
        }
        return done();
    }

    static std::string control(const PrinterOf& printer, const std::string& line)
    {
        return nuvemu::ControlChannel::execute(emulatorOf(printer).printer(), line);
    }

    // Switches the emulated printer on or off and publishes statuses until
    // the handler published the new state: a status read in flight at the
    // switch tells the state from before it.
    static bool switchPower(const PrinterOf& printer, DeviceHandler& handler, bool on)
    {
        if (control(printer, on ? "power on" : "power off") != "ok") {
            return false;
        }
        std::optional<bool> publishedOff;
        QObject context;
        QObject::connect(handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos),
                         &InfosHandler::newInfos, &context, [&](const GenericInfos& infos) {
                             publishedOff = static_cast<const StatusInfos&>(infos).isPrinterOFF();
                         });
        return publishStatusUntil(handler, [&] { return publishedOff == !on; });
    }

    // Answers the next file dialog with `path` (cancels it when empty), as
    // the operator would; `seen`, when given, receives what it showed.
    static void answerFileDialog(const QString& path, nuvtest::FileDialogSeen* seen = nullptr)
    {
        nuvtest::answerFileDialog(path, seen);
    }

    // The shown dialogs that hold a widget of the type, among `owner`'s
    // descendants.
    template <typename Content>
    static int shownDialogsWith(const QObject& owner)
    {
        int shown = 0;
        for (const WindowedDialog* dialog : owner.findChildren<WindowedDialog*>()) {
            if (dialog->isVisible() && !dialog->findChildren<Content*>().isEmpty()) {
                ++shown;
            }
        }
        return shown;
    }

    // Deletes the handler of the last printer asked, as the device manager
    // does when a printer goes, before the widgets built on it.
    void dropLastHandler() { handlers_.pop_back(); }

    nuvtest::ManualClock clock_; // nothing is re-asked unless a test asks

    static inline std::optional<nuvemu::Emulator> direct_;
    static inline std::optional<nuvemu::Emulator> retransfer_;
    static inline std::optional<nuvemu::Emulator> badge_;
    static inline std::optional<nuvemu::Emulator> formats_;

private:
    QMap<GenericInfos::InfosType, InfosHandler*> shared_;
    std::vector<std::unique_ptr<DeviceHandler>> handlers_;
};

} // namespace framestest
