// The notifier against the real service program: the service in its private
// NUVARA_ROOT (the notifier finds its socket through "RequestServer.pipeaddr"
// of the properties file there), supervising an emulated printer behind a
// queue of a private cupsd. A job printed through PRINT requests meets a
// cover that opens as its card is fed: the notifier shows the service's event
// and its answer resumes or ends the job. A firmware file goes to the printer
// through CMD.SendCommand while the emulator plays its update.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include "AutomaticUpdateManager.h"
#include "CommunicationChannel.h"
#include "FirmwareInstallProtocol.h"
#include "NotifierManagers.h"
#include "PrinterInfoStore.h"
#include "UpdateChecker.h"
#include <nuvcommon/PathManager.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"
#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

#include "nuvemu/Condition.h"
#include "nuvemu/Emulator.h"
#include "nuvemu/FirmwareDownload.h"
#include "nuvemu/StatusFlags.h"

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;
using namespace std::chrono_literals;

// The notifier's poll, faster than the program's 1000 ms.
constexpr int kPolling = 100;
// A guard against a hang, never a measure: the service and the emulator run
// in real time.
constexpr int kHangGuardMs = 60000;

template <typename Predicate>
bool waitFor(Predicate predicate)
{
    return QTest::qWaitFor(predicate, kHangGuardMs);
}

// The firmware file of the installation: the exclusive or of its bytes is a
// CR, the byte that ends a printer command, so the command must end with a
// CR of its own to reach the printer whole.
const QByteArray kFirmware = "NUVARA FIRMWARE 0513 test imageu";

class NotifierServiceRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        unavailable_ = ManagedPrinterService::unavailableReason();
        if (!unavailable_.empty())
            return;
        service_ = new ManagedPrinterService(
            "",
            "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n"
            "RequestServer.logrequest = true\n",
            NUVSERVICE_PROGRAM);
        service_->writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // As the service's own print tests: the raw-data synchronisation flag
        // stays on and the card's resolution needs the extended resolution.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            service_->printer().raiseFlag(flag);
        nuvemu::FirmwareDownload::Options update;
        update.updating = 3s;
        update.restart = 4s;
        update.reportedVersion = "0513";
        update.downloadReply = "OK";
        auto firmware = std::make_unique<nuvemu::FirmwareDownload>(update);
        firmware_ = firmware.get();
        service_->printer().addProtocol(std::move(firmware));
        unavailable_ = service_->startSupervised();
        if (!unavailable_.empty())
            unavailable_ = "the service did not supervise P: " + unavailable_;
    }
    static void TearDownTestSuite()
    {
        PrinterInfoStore::updatePrintersInfo({});
        delete service_;
        service_ = nullptr;
    }

    void SetUp() override
    {
        if (unavailable_.empty())
            return;
        if (nuvtest::runningInCi() || service_ != nullptr)
            FAIL() << unavailable_;
        GTEST_SKIP() << unavailable_;
    }

    static ManagedPrinterService& service() { return *service_; }
    static nuvemu::Printer& printer() { return service_->printer(); }

    static int cardsDelivered() { return printer().state().job.cardsDelivered; }
    // The number the emulator gives the next card it feeds.
    static int nextCard() { return static_cast<int>(printer().state().job.ledger.size()) + 1; }

    // The printer's cover error: raised as the next card is fed, so the card
    // waits in the printer; the job's checkpoint after the card finds it.
    static constexpr const char* kCoverError = "ERR_COVER_OPEN";

    // Opens the cover as the next card is fed, then sends one one-sided job
    // from a thread of its own (PRINT.Print may answer only once the job's
    // event has been answered, while the notifier's loop must run): the
    // replies, each on a line, the last one PRINT.Print's.
    static std::future<std::string> printWithTheCoverOpening()
    {
        return std::async(std::launch::async, [] { return printJob("P", printer()); });
    }
    // The same on the printer `device`, emulated by `target`.
    static std::string printJob(const std::string& device, nuvemu::Printer& target)
    {
        nuvemu::Condition cover;
        cover.when = nuvemu::Condition::When::BeforeCard;
        cover.at = static_cast<int>(target.state().job.ledger.size()) + 1;
        cover.flag = kCoverError;
        target.schedule(cover);
        const std::string begun = service().ask("PRINT.Begin", R"({"device":")" + device + "\"}");
        const std::string job = ManagedPrinterService::resultText(begun);
        const std::string set =
            service().ask("PRINT.Set", R"({"session":")" + job + R"(","data":"GRibbonType=RC_YMCKO"})");
        const std::string bitmap = service().ask(
            "PRINT.SetBitmap", R"({"session":")" + job + R"(","face":"front","panel":"color","data":")" +
                                   printtest::base64Data(printtest::bmp24(1016, 648, 0x30)) + "\"}");
        const std::string printed = service().ask("PRINT.Print", R"({"session":")" + job + "\"}");
        return begun + "\n" + set + "\n" + bitmap + "\n" + printed;
    }
    // Ends the printer's session and waits until the service holds no job.
    static bool endJob(const std::string& printerName = "P")
    {
        const std::string device = R"({"device":")" + printerName + "\"}";
        service().ask("PRINT.End", device);
        return ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::errorCode(service().ask("PRINT.GetJobID", device)) == 1706;
        });
    }

    // The requests of `method` the service received, as its request log has
    // them.
    static std::vector<std::string> requests(const std::string& method)
    {
        std::vector<std::string> found;
        const std::string log =
            nuvtest::readFile(service().service().root().real("/opt/nuvara/var/log/Requests.log"));
        std::size_t start = 0;
        while (start < log.size()) {
            std::size_t end = log.find('\n', start);
            if (end == std::string::npos)
                end = log.size();
            const std::string line = log.substr(start, end - start);
            start = end + 1;
            if (line.find("\"" + method + "\"") != std::string::npos)
                found.push_back(line);
        }
        return found;
    }
    // The actions of the SUPERVISION.SetEvent requests the service received.
    static std::vector<std::string> setEventActions()
    {
        std::vector<std::string> actions;
        for (const std::string& line : requests("SUPERVISION.SetEvent")) {
            const std::size_t key = line.find("\"action\"");
            const std::size_t open = key == std::string::npos ? key : line.find('"', line.find(':', key) + 1);
            const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (close != std::string::npos)
                actions.push_back(line.substr(open + 1, close - open - 1));
        }
        return actions;
    }

    // The operator shuts the cover: the printer drops its cover error (an
    // error flag latches in the emulator until its clear command).
    static void shutTheCover()
    {
        const std::optional<nuvemu::StatusFlag> flag = nuvemu::StatusFlags::find(kCoverError);
        ASSERT_TRUE(flag.has_value());
        printer().update([&](nuvemu::PrinterState& state) { flag->set(state.status, false); });
    }

    // Whether the job's PRINT.Print answered "OK" (a hang guard on the wait).
    static ::testing::AssertionResult printed(std::future<std::string>& job)
    {
        if (job.wait_for(std::chrono::milliseconds(kHangGuardMs)) != std::future_status::ready)
            return ::testing::AssertionFailure() << "PRINT.Print never answered";
        const std::string replies = job.get();
        const std::string last = replies.substr(replies.rfind('\n') + 1);
        if (ManagedPrinterService::resultText(last) != "OK")
            return ::testing::AssertionFailure() << replies;
        return ::testing::AssertionSuccess();
    }

    static bool popUpShown(NotifierManagers& notifier) { return !notifier.popUps.popUp()->isHidden(); }

    // With nothing waiting for an answer the service names the event "NONE"
    // (SUPERVISION.GetEvent and the "event" of SUPERVISION.GetInfos); the
    // notifier's next poll shows no event and offers no answer.
    static ::testing::AssertionResult noEventSeen(const char* printerName = "P")
    {
        const std::string device = std::string(R"({"device":")") + printerName + "\"}";
        const std::string event =
            ManagedPrinterService::resultText(service().ask("SUPERVISION.GetEvent", device));
        const QJsonObject infos =
            QJsonDocument::fromJson(QByteArray::fromStdString(service().ask("SUPERVISION.GetInfos", "")))
                .object();
        const QString listed = infos.value("result")
                                   .toObject()
                                   .value(QString::fromUtf8(printerName))
                                   .toObject()
                                   .value("event")
                                   .toString();
        if (event != "NONE" || listed != "NONE")
            return ::testing::AssertionFailure()
                   << "GetEvent " << event << ", GetInfos " << listed.toStdString();
        const QDateTime asked = QDateTime::currentDateTime();
        PrinterInfoPtr seen;
        if (!waitFor([&] {
                seen = PrinterInfoStore::getPrinterInfo(QString::fromUtf8(printerName));
                return seen && seen->getTimestamp() > asked;
            }))
            return ::testing::AssertionFailure() << "no poll after " << asked.toString().toStdString();
        if (!seen->getUnexpectedEvent().isEmpty() || !seen->getUserActions().isEmpty())
            return ::testing::AssertionFailure()
                   << "the notifier sees the event \"" << seen->getUnexpectedEvent().toStdString()
                   << "\" with " << seen->getUserActions().size() << " answers";
        return ::testing::AssertionSuccess();
    }

    static inline ManagedPrinterService* service_ = nullptr;
    static inline nuvemu::FirmwareDownload* firmware_ = nullptr;
    static inline std::string unavailable_;
};

} // namespace

// The cover opens as the card is fed: the tray shows the printer in error,
// the pop-up offers the service's answers, the resuming one (given once the
// cover is shut) reaches the service and the card is printed; the next job
// meets the cover again and Cancel ends it.
TEST_F(NotifierServiceRunTest, ACoverOpenedMidJobIsAnsweredFromThePopUp)
{
    NotifierManagers notifier(kPolling);
    ASSERT_TRUE(waitFor([&] { return notifier.tray.menu()->actions().size() == 5; }));
    EXPECT_EQ(notifier.tray.menu()->actions()[4]->text(), "P (Ready)");
    EXPECT_EQ(notifier.tray.iconPath(), ":/icons/icones-statut-OK.png");
    notifier.tray.menu()->actions()[4]->trigger();
    ASSERT_EQ(notifier.launcher.starts.size(), 1);
    EXPECT_EQ(notifier.launcher.starts[0].mid(1), (QStringList{"-s", "-p", "P"}));
    // No job.
    EXPECT_TRUE(noEventSeen());

    const int before = cardsDelivered();
    std::future<std::string> job = printWithTheCoverOpening();
    ASSERT_TRUE(waitFor([&] { return popUpShown(notifier); })) << service().sliceLog();
    EXPECT_EQ(notifier.tray.iconPath(), ":/icons/icones-statut-erreur.png");
    const PrinterInfoPtr info = PrinterInfoStore::getPrinterInfo("P");
    ASSERT_TRUE(info);
    const QString event = info->getUnexpectedEvent();
    EXPECT_EQ(event, "ERR_COVER_OPEN");
    EXPECT_EQ(notifier.tray.menu()->actions()[4]->text().left(3), "P (");
    EXPECT_EQ(cardsDelivered(), before);

    Ui::PopUp* ui = notifier.popUps.popUp()->getUi();
    EXPECT_FALSE(ui->cancelButton->isHidden());
    QPushButton* resume = !ui->retryButton->isHidden() ? ui->retryButton : ui->okButton;
    ASSERT_FALSE(resume->isHidden()) << event.toStdString();
    const std::string answer = resume == ui->retryButton ? "RETRY" : "OK";
    shutTheCover();
    QTest::mouseClick(resume, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return cardsDelivered() == before + 1; })) << service().sliceLog();
    EXPECT_TRUE(printed(job));
    const std::string name = event.toStdString();
    // The service's request log is written a little later.
    EXPECT_TRUE(waitFor([&] { return !setEventActions().empty(); }));
    EXPECT_EQ(setEventActions(), (std::vector<std::string>{name + ":" + answer}));
    ASSERT_TRUE(waitFor(
        [&] { return notifier.tray.iconPath() == ":/icons/icones-statut-OK.png" && !popUpShown(notifier); }));
    // The job is still there, its event answered.
    EXPECT_TRUE(noEventSeen());
    ASSERT_TRUE(endJob()) << service().sliceLog();

    // Cancel, the cover still open, ends the next job: its card had not come
    // out, the service holds no job and its event is gone. (What the printer
    // does with the card it held is the printer's business.)
    std::future<std::string> next = printWithTheCoverOpening();
    ASSERT_TRUE(waitFor([&] {
        const PrinterInfoPtr now = PrinterInfoStore::getPrinterInfo("P");
        return popUpShown(notifier) && now && now->getUnexpectedEvent() == "ERR_COVER_OPEN";
    })) << service().sliceLog();
    EXPECT_FALSE(ui->cancelButton->isHidden());
    EXPECT_EQ(cardsDelivered(), before + 1);
    QTest::mouseClick(ui->cancelButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return setEventActions().size() == 2; }));
    EXPECT_EQ(setEventActions().back(), name + ":CANCEL");
    EXPECT_EQ(next.wait_for(std::chrono::milliseconds(kHangGuardMs)), std::future_status::ready);
    EXPECT_TRUE(endJob()) << service().sliceLog();
    EXPECT_TRUE(noEventSeen());
    shutTheCover();
}

// The firmware file goes to the printer in one CMD.SendCommand; the notifier
// follows the emulator through its update (updating flag, offline, back) and
// confirms the new version.
TEST_F(NotifierServiceRunTest, FirmwareInstallationThroughTheService)
{
    const nuvtest::TempDir logs("nuvnotify-fw");
    const nuvtest::LogCapture log(logs / "notifier.log", Poco::Message::PRIO_TRACE, "%q %t",
                                  Poco::Message::PRIO_TRACE);
    auto logged = [&](const std::string& part) {
        for (const std::string& line : log.lines()) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    };
    NotifierManagers notifier(kPolling);
    UpdateChecker::Timings quiet;
    quiet.firstCheckMs = 24 * 3600 * 1000;
    UpdateChecker checker(&notifier.dispatcher, quiet);
    notifier.dispatcher.addUpdateChecker(&checker);
    notifier.dispatcher.linkManagers(&notifier.printers, &checker);
    notifier.dispatcher.linkManagers(&checker, &notifier.printers);
    checker.init();
    ASSERT_TRUE(waitFor([&] { return PrinterInfoStore::getPrinterInfo("P") != nullptr; }));

    const QString url = "https://updates.invalid/fw/p0513.bin";
    const QString local = AutomaticUpdateManager::localFilePath(url);
    QDir().mkpath(QFileInfo(local).path());
    {
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFirmware);
    }
    // The command's checksum byte is a CR (kFirmware).
    ASSERT_EQ(FirmwareInstallProtocol::downloadCommand(kFirmware).right(2), QByteArray("\r\r"));
    const int downloads = firmware_->downloads();
    EXPECT_TRUE(checker.autoUpdateManager()->installFile("P", UPDATE_PRINTER, "0513", url))
        << service().sliceLog();
    EXPECT_EQ(firmware_->downloads(), downloads + 1);
    EXPECT_EQ(firmware_->lastFile(), kFirmware.toStdString());
    // One command carried the whole file.
    int carried = 0;
    for (const std::string& line : requests("CMD.SendCommand")) {
        if (line.find("base64:") != std::string::npos) {
            ++carried;
            EXPECT_NE(line.find(FirmwareInstallProtocol::commandText(kFirmware).toStdString()),
                      std::string::npos);
        }
    }
    EXPECT_EQ(carried, 1);
    // The notifier saw the printer updating through the service, and the
    // printer was silent before it came back.
    EXPECT_TRUE(logged("' printer updating --> WAIT_OFFLINE"));
    EXPECT_TRUE(logged("--> DONE"));
    EXPECT_GT(firmware_->answeredWhileUpdating(), 0);
    EXPECT_GT(firmware_->droppedWhileRestarting(), 0);
    EXPECT_EQ(printer().state().firmwareVersion, "0513");
    QDir(QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER)))
        .removeRecursively();
}

// Printer names beyond ASCII, a Latin and a Japanese one, each a queue of
// its own with an emulated printer: the tray lists them, the pop-up's answer
// reaches the service and resumes the job, and the firmware check's version
// query gets the printer's answer.
TEST_F(NotifierServiceRunTest, PrinterNamesBeyondAscii)
{
    for (const char* name : {"B\u00fcro", "\u5370\u5237\u6a5f"}) {
        const std::string printerName = name;
        const QString qName = QString::fromUtf8(name);
        const std::string device = R"({"device":")" + printerName + "\"}";
        nuvemu::Emulator emulator;
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            ASSERT_TRUE(emulator.printer().raiseFlag(flag));
        const nuvtest::ProgramResult added = nuvtest::runProgram(
            "/usr/sbin/lpadmin", {"-p", printerName, "-E", "-v", emulator.uri(), "-P",
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd"});
        ASSERT_EQ(added.exitCode, 0) << added.err;
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
            return service().ask("SUPERVISION.GetInfos", device).find("\"" + printerName + "\":") !=
                   std::string::npos;
        })) << service().sliceLog();
        ASSERT_EQ(ManagedPrinterService::resultText(service().ask("SUPERVISION.AddDevice", device)), "OK");
        ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::errorCode(service().ask("CMD.GetStatus", device)) == 0;
        })) << service().sliceLog();

        NotifierManagers notifier(kPolling);
        QAction* entry = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QAction* action : notifier.tray.menu()->actions()) {
                if (action->text() == qName + " (Ready)")
                    entry = action;
            }
            return entry != nullptr;
        })) << name;
        entry->trigger();
        ASSERT_EQ(notifier.launcher.starts.size(), 1);
        EXPECT_EQ(notifier.launcher.starts[0].mid(1), (QStringList{"-s", "-p", qName}));

        // The version query of the firmware check.
        notifier.printers.sendCommand(qName, "Rfv");
        EXPECT_TRUE(waitFor([&] {
            return notifier.printers.getCmdResponse() ==
                   QString::fromStdString(emulator.printer().state().firmwareVersion);
        })) << name
            << ": " << notifier.printers.getCmdResponse().toStdString();

        const int before = emulator.printer().state().job.cardsDelivered;
        const std::size_t answers = setEventActions().size();
        std::future<std::string> job =
            std::async(std::launch::async, [&] { return printJob(printerName, emulator.printer()); });
        ASSERT_TRUE(waitFor([&] {
            const PrinterInfoPtr info = PrinterInfoStore::getPrinterInfo(qName);
            return popUpShown(notifier) && info && info->getUnexpectedEvent() == kCoverError;
        })) << name
            << "\n"
            << service().sliceLog();
        EXPECT_EQ(notifier.popUps.currentEntry()->getId(), qName);
        Ui::PopUp* ui = notifier.popUps.popUp()->getUi();
        QPushButton* resume = !ui->retryButton->isHidden() ? ui->retryButton : ui->okButton;
        ASSERT_FALSE(resume->isHidden()) << name;
        const std::optional<nuvemu::StatusFlag> flag = nuvemu::StatusFlags::find(kCoverError);
        ASSERT_TRUE(flag.has_value());
        emulator.printer().update([&](nuvemu::PrinterState& state) { flag->set(state.status, false); });
        QTest::mouseClick(resume, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return emulator.printer().state().job.cardsDelivered == before + 1; }))
            << name << "\n"
            << service().sliceLog();
        EXPECT_TRUE(printed(job)) << name;
        EXPECT_TRUE(waitFor([&] { return setEventActions().size() == answers + 1; })) << name;
        EXPECT_TRUE(endJob(printerName)) << name;
        EXPECT_TRUE(noEventSeen(name)) << name;
        service().ask("SUPERVISION.RemoveDevice", device);
        nuvtest::runProgram("/usr/sbin/lpadmin", {"-x", printerName});
    }
}

// The notifier's bound on one request is the service's: the command of the
// largest firmware file it sends stays within the service's request limit,
// one byte more passes it, whatever the printer's name.
TEST(NotifierRequestLimit, TheLargestFirmwareFitsTheServicesRequestLimit)
{
    static_assert(FirmwareInstallProtocol::kServiceRequestLimit ==
                  static_cast<qsizetype>(sliceServer::JsonRequestSupervisor::kMaxRequestSize));
    for (const char* name : {"P", "B\u00fcro"}) {
        const QString printerName = QString::fromUtf8(name);
        const qsizetype largest = FirmwareInstallProtocol::maxFirmwareBytes(
            CommunicationChannel::commandRequest(printerName, QString()).size());
        for (const qsizetype bytes : {largest, largest + 1}) {
            QByteArray request = CommunicationChannel::commandRequest(
                printerName, "base64:" + QString(FirmwareInstallProtocol::commandTextSize(bytes) - 7, 'A'));
            sliceServer::JsonRequestSupervisor supervisor(nullptr);
            supervisor.PushData(request.constData(), static_cast<std::size_t>(request.size()));
            request.clear();
            std::string refusal;
            EXPECT_EQ(supervisor.IsRequestOversized(&refusal), bytes > largest) << name << " " << bytes;
            EXPECT_EQ(supervisor.IsRpcRequestComplete(nullptr), bytes == largest) << name << " " << bytes;
        }
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The per-user log folder lies in a private folder too.
    const nuvtest::TempDir data("nuvnotify-xdg");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path()));
    QApplication app(argc, argv);
    nuvtest::guardModalWindows();
    return RUN_ALL_TESTS();
}
