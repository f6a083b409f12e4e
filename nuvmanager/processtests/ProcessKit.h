#pragma once

// What the process tests share: the Qt application, the service fixture
// they need, the process-wide service client addressed to the fixture's
// socket, and a real handler of the fixture's supervised Corvel 2.
#include "DeviceConfig.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"

#include "ManagedPrinterService.h"

#include <nuvara/com/NuvService.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/Skip.h>

#include <QCoreApplication>
#include <QMap>

#include <cstddef>
#include <memory>
#include <string>

namespace processtest {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "nuvmanager_process_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
}

// The client every request of the manager goes through, on the fixture's
// socket instead of the brand's default one.
inline void addressFixtureService()
{
    nuvara::NuvService::getSharedInstance()->setUrl(std::string("/var/run/") +
                                                    nuvtest::ManagedPrinterService::kPipe + ".sock");
}

// The fixture's printer as discovery records it.
inline void describeFixturePrinter(DeviceOfflineInfos& record)
{
    record._deviceID = QString::fromLatin1(nuvtest::ManagedPrinterService::kPrinter);
    record._name = record._deviceID;
    // The queue has no description: discovery shows its name.
    record._displayName = record._deviceID;
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    record._isSupervised = true;
}

// The printer's real handler, made and started as the device manager does.
inline std::unique_ptr<DeviceHandler> fixturePrinterHandler()
{
    DeviceOfflineInfos record;
    describeFixturePrinter(record);
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    std::unique_ptr<DeviceHandler> handler(
        DeviceHandlerFactory::newDeviceHandler(record, true, shared, DeviceComStrategy::NuvManager));
    handler->init(record, shared, DeviceComStrategy::NuvManager);
    return handler;
}

// The printer's handler as the program has it when it shows the printer's
// pages: the models' ribbons read, as at start, the manager's client on the
// fixture's socket, and the handler made and prepared as the device manager
// prepares a printer it finds.
inline std::unique_ptr<DeviceHandler> preparedFixturePrinterHandler()
{
    addressFixtureService();
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    std::unique_ptr<DeviceHandler> handler = fixturePrinterHandler();
    handler->prepareDevice();
    return handler;
}

// The manager's status polls logged so far: each ends with one of the
// status thread's result lines.
inline std::size_t statusPolls(const nuvtest::LogCapture& log)
{
    std::size_t count = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("[(Status)   P] ") != std::string::npos &&
            (line.find(" == request ") != std::string::npos ||
             line.find(" == reserve ") != std::string::npos)) {
            ++count;
        }
    }
    return count;
}

} // namespace processtest

// Skips the test outside CI (fails it in CI) when the service fixture
// cannot run here. Returns from the enclosing function.
#define PROCESSTEST_REQUIRE_SERVICE()                                                                        \
    do {                                                                                                     \
        const std::string unavailableReason_ = ::nuvtest::ManagedPrinterService::unavailableReason();        \
        if (!unavailableReason_.empty()) {                                                                   \
            NUVTEST_SKIP_UNLESS_CI(unavailableReason_);                                                      \
        }                                                                                                    \
    } while (false)
