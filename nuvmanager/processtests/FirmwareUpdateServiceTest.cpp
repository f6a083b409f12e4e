// A printer firmware update of a managed printer: the printer's device
// handler sends the file through the real service (in its private
// NUVARA_ROOT) to the emulated printer, which takes it, shows its updating
// flag, restarts and reports the new version; the handler's next device
// information reads that version.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvcommon/PathManager.h>

#include <nuvara/com/NuvService.h>
#include <nuvemu/FirmwareDownload.h>
#include <nuvtest/LogCapture.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;

// A Corvel 2 firmware file of the new layout (type bit 1) for version 6.2.1.
QByteArray corvel2Firmware()
{
    QByteArray file(64, '\0');
    file[7] = 1;
    const unsigned short numbers[] = {6, 2, 1};
    for (int i = 0; i < 3; ++i) {
        file[15 + 2 * i] = static_cast<char>(numbers[i] & 0xFF);
        file[16 + 2 * i] = static_cast<char>(numbers[i] >> 8);
    }
    return file;
}

TEST(FirmwareUpdateService, TheFileReachesTheManagedPrinterWhichRestartsWithTheNewVersion)
{
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    // The printer acknowledges the file (the service's command waits for a
    // reply); its updating flag stays up until the test moves the printer's
    // clock on, once the update has seen it; the restart is over at once
    // after.
    nuvemu::FirmwareDownload::Options options;
    options.updating = std::chrono::hours(1);
    options.restart = std::chrono::milliseconds(0);
    options.downloadReply = "OK";
    auto owned = std::make_unique<nuvemu::FirmwareDownload>(options);
    nuvemu::FirmwareDownload& download = *owned;
    service.printer().addProtocol(std::move(owned));
    const std::string before = service.printer().state().firmwareVersion;
    ASSERT_NE(before, "6.2.1");
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    processtest::addressFixtureService();
    // The manager's folder, inside the service's root, where the update
    // keeps its copy of the file while it runs.
    const QString settings =
        QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_SETTING));
    const char* root = std::getenv("NUVARA_ROOT");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(settings.startsWith(QString::fromUtf8(root))) << settings.toStdString();
    ASSERT_TRUE(QDir().mkpath(settings));

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    InfosHandler* update =
        handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_SendCmdUpdateFirmware);
    ASSERT_NE(qobject_cast<NotCachedInfosHandler*>(update), nullptr);

    const QString path = dir.filePath(QStringLiteral("corvel2.firm"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(corvel2Firmware());
    }
    SendCmdUpdateFirmware command;
    command._filePath = path;
    int answers = 0;
    QObject::connect(&command, &SendCmdUpdateFirmware::commandResultDone, [&] { ++answers; });
    update->sendCommand(&command);

    // The printer took the file through the service and shows its updating
    // flag; the update has seen it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.loggedContaining("[FwUpdate] state=1"); }, kHangGuardMs))
        << log.text() << service.sliceLog();
    EXPECT_EQ(download.downloads(), 1);
    EXPECT_EQ(QByteArray::fromStdString(download.lastFile()), corvel2Firmware());
    EXPECT_EQ(download.phase(), nuvemu::FirmwareDownload::Phase::Updating);
    service.printer().advanceClock(std::chrono::hours(2));

    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs)) << log.text();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(command._commandSucceeded) << log.text();
    EXPECT_TRUE(log.logged("D [H&S - FW Update WZD] Printer FW update process: SUCCESSFULLY completed"))
        << log.text();
    EXPECT_TRUE(log.loggedContaining("supervised : true")) << "opened through the service";
    EXPECT_EQ(download.phase(), nuvemu::FirmwareDownload::Phase::Idle);
    EXPECT_EQ(service.printer().state().firmwareVersion, "6.2.1");
    EXPECT_TRUE(QFile::exists(path)) << "the operator's file stays";
    // The copy went into a folder of its own in the copies' folder (made
    // there, the package not being installed), which is gone with it.
    const QDir copies(settings + QStringLiteral("/fwupdate"));
    EXPECT_TRUE(copies.exists());
    EXPECT_EQ(copies.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The next device information reads the new version.
    InfosHandler* device = handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos);
    ASSERT_NE(device, nullptr);
    QString version;
    QObject::connect(device, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
        version = static_cast<const DeviceInfos&>(infos).firmwareVersion();
    });
    device->UpdateInfos();
    EXPECT_TRUE(QTest::qWaitFor([&] { return version == "6.2.1"; }, kHangGuardMs))
        << version.toStdString() << log.text();
}

} // namespace
