#pragma once

// Emulated printers behind a private cupsd, one queue each, and the real
// device handlers of chosen records on them (their request threads on the
// suite's test clock, so nothing is asked again unless a test asks).
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "DevicesListThread.h"
#include "DevicesManager.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ServiceDetectorThread.h"

#include <nuvcommon/PathManager.h>
#include <nuvemu/ControlChannel.h>
#include <nuvemu/Emulator.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/PreferencesFile.h>
#include <nuvtest/SuiteCupsd.h>

#include <QDesktopServices>
#include <QList>
#include <QMap>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

inline constexpr int kHangGuardMs = 60000;

// Records the addresses the desktop would open.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// A discovery record of a printer on `uri`.
inline std::unique_ptr<DeviceOfflineInfos> recordOf(const QString& name, nuvara_model_e model,
                                                    const QString& modelName, const std::string& uri,
                                                    const QString& displayName = {})
{
    auto record = std::make_unique<DeviceOfflineInfos>();
    record->_deviceID = name;
    record->_name = name;
    record->_displayName = displayName.isEmpty() ? name : displayName;
    record->_modelName = modelName;
    record->_model = model;
    record->_uri = QString::fromStdString(uri);
    return record;
}

// The manager with its discovery driven by the test: the service detector
// is stopped at once (its pauses would move the test clock), searches run
// when the test says.
class TestManager : public DevicesManager
{
public:
    TestManager() : DevicesManager(DeviceComStrategy::NuvManager)
    {
        serviceDetectorThread()->stopDetection();
        serviceDetectorThread()->wait();
        QCoreApplication::processEvents();
    }
    void search() { devicesListThread()->search(); }
};

class PrinterSuite : public ::testing::Test
{
protected:
    // One queue on the emulated printer for each name.
    static void startPrinters(const char* rootPrefix, std::vector<std::string> queues = {"A", "B", "C"})
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start(rootPrefix, [queues](nuvtest::PrivateCupsd& cupsd) {
            for (const std::string& queue : queues) {
                cupsd.addQueueFromPpd(queue, emu_->uri(),
                                      std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                      "Nuvara Corvel 2 CUPS v1.2.3");
            }
        });
    }
    static void stopPrinters()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        printer().clearFaults();
        (void)nuvemu::ControlChannel::execute(printer(), "cover close");
        (void)nuvemu::ControlChannel::execute(printer(), "module remove 1");
    }

    static nuvemu::Printer& printer() { return emu_->printer(); }
    static std::string uri() { return emu_->uri(); }

    // The real, initialised handler of a printer of that model.
    std::unique_ptr<DeviceHandler> makeHandler(const DeviceOfflineInfos& record)
    {
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared_, DeviceComStrategy::NuvManager));
        handler->init(record, shared_, DeviceComStrategy::NuvManager);
        return handler;
    }
    std::unique_ptr<DeviceHandler> makeHandler(const QString& name,
                                               nuvara_model_e model = NUVARA_MODEL_CORVEL_2,
                                               const QString& modelName = "Nuvara Corvel 2")
    {
        return makeHandler(*recordOf(name, model, modelName, uri()));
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

    // Asks the printer's status and waits until the handler has published
    // it (isPrinterReady comes last).
    static bool publishStatus(DeviceHandler& handler)
    {
        int published = 0;
        QObject context;
        QObject::connect(&handler, &DeviceHandler::isPrinterReady, &context, [&] { ++published; });
        askStatusPublished(handler);
        const bool done = QTest::qWaitFor([&] { return published > 0; }, kHangGuardMs);
        QCoreApplication::processEvents();
        return done;
    }

    // Asks the printer's status after the emulator's readiness changed and
    // waits until the handler publishes the new readiness; false after the
    // hang guard. The handler publishes a status only when it differs from
    // the one it holds in any part (the session holding the printer too): a
    // read already under way when the emulator changed may publish the old
    // readiness first, and the answer to this ask, right behind it, then
    // publishes the new one once. So every publication counts until the wait
    // ends; one that came in after the counting stopped would never come
    // again.
    static bool publishUntilReady(DeviceHandler& handler, bool ready)
    {
        std::optional<bool> published;
        QObject context;
        QObject::connect(&handler, &DeviceHandler::isPrinterReady, &context,
                         [&](const QString&, bool isReady) { published = isReady; });
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos)->UpdateInfos();
        return QTest::qWaitFor([&] { return published == ready; }, kHangGuardMs);
    }

    static inline std::optional<nuvemu::Emulator> emu_;
    nuvtest::ManualClock clock_;
    nuvtest::PreferencesFile preferences_{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    QMap<GenericInfos::InfosType, InfosHandler*> shared_;
};

} // namespace windowtest
