/*
 * Drives an AutomaticUpdateManager through firmware downloads, installs, scanner updates and
 * folder copies, with an HTTP fixture as the update server and a FakePrinter as service and
 * printer. The manager emits notifyDispatcher, FakePrinter records the request and posts its
 * scripted answer, and the manager picks that up from the event loop before its next step. Printer
 * states travel beside the answers through the shared PrinterInfoStore, and firmware through one
 * update folder, so the fixture resets both around a test. The protocol tests at the start need
 * none of this and call FirmwareInstallProtocol directly.
 */
#include "AutomaticUpdateManager.h"
#include "CommunicationChannel.h"
#include "FirmwareInstallProtocol.h"
#include "NotifyTestEnvironment.h"
#include "PrinterInfoStore.h"
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateInfos.h>

#include <nuvtest/HttpFixture.h>
#ifdef NUVNOTIFY_HAVE_EMULATOR
#include "nuvemu/FirmwareDownload.h"
#endif
#include <nuvtest/LogCapture.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using nuvtest::HttpFixture;

namespace {

// Short bounds: the tests look at what happened, not at how long it took.
AutomaticUpdateManager::Timings fastTimings()
{
    // answerWaitMs has to stay well above the delay of the fakes' answers (5 ms at most), or
    // answered requests would count as unanswered. The limits of 150 ms leave room for many steps
    // of 2 ms, yet let the tests of silent or stuck printers end quickly.
    AutomaticUpdateManager::Timings t;
    t.answerWaitMs = 200;
    t.downloadStallMs = 300;
    t.offlineProbeMs = 60;
    t.probePauseMs = 5;
    t.stepMs = 2;
    t.updateLimitMs = 150;
    t.lcdResourcesLimitMs = 150;
    t.versionLimitMs = 150;
    t.lcdVersionDelayMs = 2;
    return t;
}

// Note the order: the second argument comes first in the text. hexOf(0x2, 0x200) gives "00000200",
// "00000002" and 48 zeros, 64 digits in all, and then ":more" as a tail the parser has to ignore.
// The digits are upper case because lower-case ones make a status unavailable.
QString hexOf(int majorInfo, int configuration)
{
    // Configuration word, information word, then the other words.
    return QString("%1%2").arg(configuration, 8, 16, QChar('0')).arg(majorInfo, 8, 16, QChar('0')).toUpper() +
           QString(48, '0') + ":more";
}

// Replaces the store's whole content, so afterwards this printer is the only one known. The
// manager reads major and minor state from there, not from the status text.
void setPrinter(const QString& name, const char* major, const char* minor)
{
    PrinterInfoStore::updatePrintersInfo({{name, PrinterInfoPtr::create(name, name, "Nuvara Corvel 2", major,
                                                                        minor, "NONE", QList<QString>{})}});
}

// Plays the service and the printer: answers the manager's requests, one
// turn of the event loop later, as the service link does.
class FakePrinter : public QObject
{
public:
    explicit FakePrinter(AutomaticUpdateManager& manager) : manager_(manager)
    {
        // The connection is direct, so onRequest runs inside the manager's emit. Answers are
        // therefore posted by timer: given at once, they would arrive before the emit has
        // returned.
        connect(&manager, &AutomaticUpdateManager::notifyDispatcher, this,
                [this](NotificationEvent event, const QString& printer, const QString& text) {
                    onRequest(event, printer, text);
                });
    }

    // Status answers in order; the printer's states follow `states`.
    struct Step
    {
        // One status answer: the states written to the store, and the status text sent after them.
        const char* major;
        const char* minor;
        QString status;
    };
    // Indexed by statusRequests. The last step repeats once the script is used up, and an empty
    // script leaves status requests unanswered.
    std::vector<Step> steps;
    // Answer to a command that starts with "base64:", which is a firmware download. Only an exact
    // "OK" accepts it.
    QString downloadAnswer = "OK";
    // Answer to the other commands. The text after "0513" shows that an answer only has to begin
    // with the expected version.
    QString versionAnswer = "0513 rest";
    // Accepts the file, then neither changes nor answers.
    bool silent = false;
    // Holds unanswered commands too, so a test can tell "not sent" from "sent in vain".
    QStringList commands;
    // Also the position in `steps`: a test that wants its script played from the start again has
    // to set it back to 0.
    int statusRequests = 0;
    // Scan requests as "method path", and the scanner's answers ("" for none).
    QStringList scans;
    // Answer to "FirmwareUpdate"; scanVersion answers the other scan requests.
    QString scanAccept = "OK";
    QString scanVersion;

private:
    void onRequest(NotificationEvent event, const QString& printer, const QString& text)
    {
        if (event == SEND_COMMAND_REQUEST) {
            commands << text;
            // A silent printer still takes the download, so that the install gets as far as
            // waiting for the update.
            if (silent && !text.startsWith("base64:")) {
                return;
            }
            const QString answer = text.startsWith("base64:") ? downloadAnswer : versionAnswer;
            // With the manager as context, an answer still pending when the manager goes away is
            // dropped. The text is captured by copy, so a test may change downloadAnswer or
            // versionAnswer without altering an answer already posted.
            QTimer::singleShot(0, &manager_, [this, answer] { manager_.cmdResponseAvailable(answer); });
        } else if (event == SCAN_REQUEST) {
            // The path is read while the request is being made, as the manager clears it
            // afterwards. Without a path the trailing space is trimmed, which leaves just
            // "Version".
            scans << (text + " " + manager_.scanRequestPath()).trimmed();
            const QString answer = text == QLatin1String("FirmwareUpdate") ? scanAccept : scanVersion;
            if (!answer.isEmpty()) {
                QTimer::singleShot(0, &manager_, [this, answer] { manager_.scanResponseAvailable(answer); });
            }
        } else if (event == STATUS_REQUEST) {
            // Counted before the silent check, so unanswered requests move the script on as well.
            const std::size_t index = static_cast<std::size_t>(statusRequests++);
            if (silent || steps.empty()) {
                return;
            }
            // Clamps to the last step: with three steps, the fourth request (index 3) gets
            // steps[2] again.
            const Step& step = steps[std::min(index, steps.size() - 1)];
            // The store changes now and the status text follows a turn later, so when the answer
            // wakes the manager both describe the same step.
            setPrinter(printer, step.major, step.minor);
            const QString status = step.status;
            QTimer::singleShot(0, &manager_, [this, status] { manager_.statusResponseAvailable(status); });
        }
    }

    AutomaticUpdateManager& manager_;
};

// Gives a test its own log, server, manager and printer. Only the store and the update folder
// outlive it, and those are reset on both sides.
class AutomaticUpdateManagerTest : public ::testing::Test
{
protected:
    AutomaticUpdateManagerTest()
        : log(notifyTestRoot().base() + "/" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log",
              Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE),
          manager(nullptr, fastTimings()), printer(manager)
    {
        // A file left by an earlier test would be taken as already downloaded if its SHA-1 fits,
        // and the request counts would be wrong.
        folder = QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
        QDir(folder).removeRecursively();
        // Starts from an online printer, since a printer missing from the store never moves on in
        // the state steps.
        setPrinter("P", "READY", "PRINTER_READY");
    }
    ~AutomaticUpdateManagerTest() override
    {
        QDir(folder).removeRecursively();
        PrinterInfoStore::updatePrintersInfo({});
    }

    // Searches everything logged since the test began, not just the lines of the latest call.
    bool logged(const std::string& part) const
    {
        for (const std::string& line : log.lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    QString url(const std::string& path) const { return QString::fromStdString(http.baseUrl() + path); }
    static QString sha1Of(const QByteArray& bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    // Puts a file where a finished download would be. The manager finds it by the last part of the
    // URL, so url("/fw.bin") and putFile("fw.bin") belong together and the server need not serve
    // it. The function returns void because ASSERT_TRUE needs that.
    void putFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The updating bit, then offline, then back.
    void updateSequence()
    {
        // Leads one install through its states: the 0x2 bit ends WAIT_UPDATING, the offline
        // printer ends WAIT_OFFLINE, and the ready one ends WAIT_ONLINE. Configuration 0x200 says
        // that the LCD is up, so the script serves LCD updates too. It does not reset
        // statusRequests.
        printer.steps = {{"READY", "PRINTER_READY", hexOf(0x2, 0x200)},
                         {"OFF", "PRINTER_OFFLINE", ""},
                         {"READY", "PRINTER_READY", hexOf(0, 0x200)}};
    }

    // Order matters: members are destroyed in reverse, so the printer goes before the manager it
    // refers to, and the log and the server go after both.
    nuvtest::LogCapture log;
    HttpFixture http;
    AutomaticUpdateManager manager;
    FakePrinter printer;
    QString folder;
};

} // namespace

#ifdef NUVNOTIFY_HAVE_EMULATOR
// Every checksum value, a CR among them, reaches the printer as a whole
// download: the command as the printer's I/O frames it (ESC in front, CR
// added when the command does not end with one) passes the emulated
// printer's frame check with the file it carries.
TEST(FirmwareInstallProtocol, EveryChecksumEndsItsCommand)
{
    // The value to watch is 0x0D: the bytes are then 'F' and 'K' (0x46 ^ 0x4B), and the checksum
    // looks like the CR that ends a command.
    for (int checksum = 0; checksum <= 0xFF; ++checksum) {
        // Two bytes whose exclusive or is the checksum.
        const QByteArray firmware = QByteArray("F") + char('F' ^ checksum);
        QByteArray wire = FirmwareInstallProtocol::downloadCommand(firmware);
        ASSERT_FALSE(wire.isEmpty());
        // The checksum is the last byte but one, before the CR. The cast keeps values from 0x80 up
        // from comparing as negative where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(wire.at(wire.size() - 2)), checksum);
        wire.prepend('\x1b');
        // A command that ended right at its checksum would pass this test for 0x0D and get no CR
        // of its own. The command brings its CR itself, so with 0x0D it ends in two.
        if (!wire.endsWith('\r')) {
            wire.append('\r');
        }
        std::string file;
        EXPECT_TRUE(nuvemu::FirmwareDownload::parse(wire.toStdString(), &file)) << "checksum " << checksum;
        EXPECT_EQ(file, firmware.toStdString()) << "checksum " << checksum;
    }
}
#endif

TEST(FirmwareInstallProtocol, DownloadCommand)
{
    // Explicit lengths here and below, because the bytes are binary. The checksum is 0x01 ^ 0x02 ^
    // 0xff = 0xfc.
    const QByteArray firmware("\x01\x02\xff", 3);
    const QByteArray expected = QByteArray("Df;3;") + firmware + ";" + char(0x01 ^ 0x02 ^ 0xff) + "\r";
    EXPECT_EQ(FirmwareInstallProtocol::downloadCommand(firmware), expected);
    EXPECT_EQ(FirmwareInstallProtocol::commandText(firmware),
              "base64:" + QString::fromLatin1(expected.toBase64()));
    // An empty file still gives a whole frame: length 0, no data, checksum 0 and CR. The 8 is
    // needed because the checksum is a NUL, where a plain C string would end.
    EXPECT_EQ(FirmwareInstallProtocol::downloadCommand(QByteArray()), QByteArray("Df;0;;\0\r", 8));

    struct Row
    {
        UpdateType type;
        const char* query;
        bool waits;
    };
    // The LCD and its resources share the "Clcd;" prefix but ask different queries, and they are
    // the two types whose query waits. The laminators differ only in their number.
    const Row rows[] = {
        {UPDATE_PRINTER, "Rfv", false},
        {UPDATE_LCD, "Clcd;Rfv", true},
        {UPDATE_LCD_RESOURCES, "Clcd;Rbmp", true},
        {UPDATE_LAMINATOR_1, "Clam;1;Rfv", false},
        {UPDATE_LAMINATOR_2, "Clam;2;Rfv", false},
        {UPDATE_INTERMEDIATE_PRINTER, "Rfv", false},
        {UPDATE_SCANNER, "Rfv", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FirmwareInstallProtocol::versionQuery(row.type), row.query) << row.type;
        EXPECT_EQ(FirmwareInstallProtocol::versionQueryWaits(row.type), row.waits) << row.type;
    }
}

// The command text's length without building it, and the largest file whose
// request stays within the service's limit, for requests of several sizes
// around a Base64 group.
TEST(FirmwareInstallProtocol, TheLargestFileThatFitsInOneRequest)
{
    // The frame adds seven bytes and the length's digits, then Base64 turns each started group of
    // three into four characters after "base64:". For 99 bytes: 99 + 7 + 2 = 108, so 144 + 7 =
    // 151. For 100 bytes: 100 + 7 + 3 = 110, so 148 + 7 = 155; here the length gains a digit as
    // well.
    for (const qsizetype bytes : {0, 1, 2, 3, 4, 99, 100, 1000, 1001}) {
        EXPECT_EQ(FirmwareInstallProtocol::commandTextSize(bytes),
                  FirmwareInstallProtocol::commandText(QByteArray(bytes, 'x')).size())
            << bytes;
    }
    constexpr qsizetype limit = FirmwareInstallProtocol::kServiceRequestLimit;
    // 120 to 123 are four overheads in a row, so the space left over takes each remainder of a
    // division by four, the size of a Base64 group.
    for (const qsizetype overhead : {0, 120, 121, 122, 123, 1000}) {
        const qsizetype largest = FirmwareInstallProtocol::maxFirmwareBytes(overhead);
        ASSERT_GT(largest, 0) << overhead;
        // The two checks pin the limit from both sides: the largest file fits, and one byte more
        // does not.
        EXPECT_LE(overhead + FirmwareInstallProtocol::commandTextSize(largest), limit) << overhead;
        EXPECT_GT(overhead + FirmwareInstallProtocol::commandTextSize(largest + 1), limit) << overhead;
        EXPECT_LE(largest, FirmwareInstallProtocol::kMaxFirmwareBytes);
    }
    // -1 rather than 0, since 0 would say that an empty file still fits, and its command text
    // alone takes 19 characters.
    EXPECT_EQ(FirmwareInstallProtocol::maxFirmwareBytes(limit), -1);
}

TEST(FirmwareInstallProtocol, StatusWords)
{
    struct Case
    {
        QString status;
        bool available;
        bool updating;
        bool lcdUp;
    };
    // The first word carries the LCD bit (0x200) and the second the updating bit (0x2). One digit
    // short of 64, or a lower-case digit, makes the status unavailable and both flags false. 64
    // characters that are no hexadecimal count as available but set no flag.
    const Case cases[] = {
        {hexOf(0x2, 0x200), true, true, true},
        {hexOf(0x1, 0x100), true, false, false},
        {hexOf(0x2, 0x200).left(63), false, false, false},
        {hexOf(0xab, 0x200).toLower(), false, false, false},
        {"ZZZZZZZZ" + QString(56, 'Z'), true, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        const FirmwareInstallProtocol::StatusWords words = FirmwareInstallProtocol::statusWords(c.status);
        EXPECT_EQ(words.available, c.available) << c.status.toStdString();
        EXPECT_EQ(words.firmwareUpdating(), c.updating) << c.status.toStdString();
        EXPECT_EQ(words.lcdUp(), c.lcdUp) << c.status.toStdString();
    }
}

TEST_F(AutomaticUpdateManagerTest, StateSteps)
{
    // One step of the state machine, from the states in the store and the last status text.
    struct Case
    {
        PrinterState from;
        const char* major;
        const char* minor;
        QString status;
        UpdateType type;
        PrinterState to;
    };
    // A printer that is ready with the updating bit cleared ends WAIT_OFFLINE as well, so an
    // offline phase that fell between two requests is not waited for. A status cut to 40 digits
    // proves nothing and leaves the state alone. In WAIT_ONLINE a plain printer needs no status
    // text, but the LCD types also need the LCD bit.
    const Case cases[] = {
        {WAIT_UPDATING, "OFF", "PRINTER_OFFLINE", "", UPDATE_PRINTER, WAIT_OFFLINE},
        {WAIT_UPDATING, "READY", "PRINTER_READY", hexOf(0x2, 0), UPDATE_PRINTER, WAIT_OFFLINE},
        {WAIT_UPDATING, "READY", "PRINTER_READY", hexOf(0, 0), UPDATE_PRINTER, WAIT_UPDATING},
        {WAIT_OFFLINE, "OFF", "PRINTER_OFFLINE", "", UPDATE_PRINTER, WAIT_ONLINE},
        {WAIT_OFFLINE, "READY", "PRINTER_READY", hexOf(0, 0), UPDATE_PRINTER, WAIT_ONLINE},
        {WAIT_OFFLINE, "READY", "PRINTER_READY", hexOf(0, 0).left(40), UPDATE_PRINTER, WAIT_OFFLINE},
        {WAIT_OFFLINE, "READY", "PRINTER_READY", hexOf(0x2, 0), UPDATE_PRINTER, WAIT_OFFLINE},
        // Off but not offline is no offline.
        {WAIT_OFFLINE, "OFF", "PRINTER_READY", "", UPDATE_PRINTER, WAIT_OFFLINE},
        {WAIT_ONLINE, "OFF", "PRINTER_OFFLINE", "", UPDATE_PRINTER, WAIT_ONLINE},
        {WAIT_ONLINE, "READY", "PRINTER_READY", "", UPDATE_PRINTER, DONE},
        {WAIT_ONLINE, "READY", "PRINTER_READY", hexOf(0, 0), UPDATE_LCD, WAIT_ONLINE},
        {WAIT_ONLINE, "READY", "PRINTER_READY", hexOf(0, 0x200), UPDATE_LCD_RESOURCES, DONE},
        {DONE, "OFF", "PRINTER_OFFLINE", "", UPDATE_PRINTER, DONE},
    };
    for (const Case& c : cases) {
        setPrinter("P", c.major, c.minor);
        // No request is running: the call just stores the text that getPrinterState reads next.
        manager.statusResponseAvailable(c.status);
        PrinterState state = c.from;
        EXPECT_EQ(manager.getPrinterState(state, c.type, "P", 0), c.to)
            << c.from << " " << c.major << " " << c.type;
        // The new state comes back both as the result and through the reference.
        EXPECT_EQ(state, c.to);
    }
    // With the printer gone from the store, the state stays as it was and a warning is logged, so
    // the caller's time limit has to end the wait.
    PrinterInfoStore::updatePrintersInfo({});
    PrinterState state = WAIT_OFFLINE;
    EXPECT_EQ(manager.getPrinterState(state, UPDATE_PRINTER, "P", 0), WAIT_OFFLINE);
    EXPECT_TRUE(logged("W [AutoUpdate] FW (1) installation - 'P' no PrinterInfo available !"));
}

TEST_F(AutomaticUpdateManagerTest, InstallSendsTheFileOnceAndConfirmsTheVersion)
{
    // 17 bytes, given explicitly so that the NUL near the end is part of the file and has to reach
    // the printer.
    const QByteArray firmware = QByteArray("firmware bytes \x00\x01", 17);
    putFile("fw.bin", firmware);
    updateSequence();
    QSignalSpy installs(&manager, &AutomaticUpdateManager::currentInstall);
    // Nothing is served at this URL; the bytes come from the update folder.
    EXPECT_TRUE(manager.installFile("P", UPDATE_PRINTER, "0513", url("/fw.bin")));
    // Guards the indexing below: the download and at least one version query have to be there.
    ASSERT_GE(printer.commands.size(), 2);
    EXPECT_EQ(printer.commands[0], FirmwareInstallProtocol::commandText(firmware));
    // The file goes out once, however many status requests follow.
    EXPECT_EQ(printer.commands.filter("base64:").size(), 1);
    EXPECT_EQ(printer.commands.last(), "Rfv");
    EXPECT_EQ(installs.count(), 1);
    // Each step reads the status that answered the step before.
    EXPECT_TRUE(logged("--> WAIT_OFFLINE"));
    EXPECT_TRUE(logged("--> WAIT_ONLINE"));
    EXPECT_TRUE(logged("printer online --> DONE"));
    EXPECT_FALSE(logged("LIMIT"));

    // A version answer with anything before the version does not match.
    printer.statusRequests = 0;
    // The script was rewound just before, so this install passes through the same states and can
    // fail only at the version.
    printer.versionAnswer = "V0513";
    EXPECT_FALSE(manager.installFile("P", UPDATE_LAMINATOR_1, "0513", url("/fw.bin")));
    EXPECT_EQ(printer.commands.last(), "Clam;1;Rfv");
}

// A file whose request the service would refuse as too long is refused
// here, with nothing sent; the limit counts the printer's name.
TEST_F(AutomaticUpdateManagerTest, AFileTooLargeForOneRequestIsNotSent)
{
    const QString printerName = QString::fromUtf8("B\u00fcro");
    setPrinter(printerName, "READY", "PRINTER_READY");
    // The room for the file is what a request with an empty command leaves. The name has four
    // characters but five bytes in UTF-8, so a count of characters would come out too small.
    const qsizetype largest = FirmwareInstallProtocol::maxFirmwareBytes(
        CommunicationChannel::commandRequest(printerName, QString()).size());
    // The command text goes into the request as it stands ("/" and "+" of
    // Base64 included).
    const QString text = FirmwareInstallProtocol::commandText(QByteArray(300, '\xfb'));
    // Three bytes 0xfb encode as "+/v7", so both characters occur. If "/" were escaped as "\/",
    // each one would lengthen the request and the size sum below would not hold.
    ASSERT_TRUE(text.contains('/') && text.contains('+'));
    EXPECT_EQ(CommunicationChannel::commandRequest(printerName, text).size(),
              CommunicationChannel::commandRequest(printerName, QString()).size() + text.size());
    // One byte over the limit is enough to be refused.
    putFile("big.bin", QByteArray(largest + 1, 'x'));
    EXPECT_FALSE(manager.installFile(printerName, UPDATE_PRINTER, "0513", url("/big.bin")));
    EXPECT_TRUE(logged("big.bin) is over " + std::to_string(largest) + " bytes!"));
    EXPECT_TRUE(printer.commands.isEmpty());
}

TEST_F(AutomaticUpdateManagerTest, InstallFailures)
{
    // No local file.
    EXPECT_FALSE(manager.installFile("P", UPDATE_PRINTER, "0513", url("/missing.bin")));
    EXPECT_TRUE(logged("does NOT exist!"));
    EXPECT_TRUE(printer.commands.isEmpty());

    putFile("fw.bin", "x");
    // A silent printer: the update never ends.
    printer.silent = true;
    EXPECT_FALSE(manager.installFile("P", UPDATE_PRINTER, "0513", url("/fw.bin")));
    // "4min" is fixed wording in the log line; the limit in force here is updateLimitMs, 150 ms.
    EXPECT_TRUE(logged("Duration reached LIMIT (4min) from install procedure start!"));
    EXPECT_TRUE(logged("Install procedure FAILED for 'P' printer"));

    // "ok" is a refusal; the printer stays online, so nothing is installed.
    printer.silent = false;
    printer.downloadAnswer = "ok";
    // Ready and not updating: WAIT_UPDATING does not move on from this status, so the version is
    // never asked.
    printer.steps = {{"READY", "PRINTER_READY", hexOf(0, 0)}};
    printer.commands.clear();
    EXPECT_FALSE(manager.installFile("P", UPDATE_PRINTER, "0513", url("/fw.bin")));
    EXPECT_FALSE(printer.commands.contains("Rfv"));
    EXPECT_GE(printer.statusRequests, 1);

    // An LCD update never ends while the LCD is down.
    printer.downloadAnswer = "OK";
    // Rewinds the script, as the installs above have used up requests; otherwise the offline step
    // would be skipped.
    printer.statusRequests = 0;
    // Offline and then ready brings the install to WAIT_ONLINE. There it stays, because
    // configuration word 0 says that the LCD is not up, until the time limit ends it.
    printer.steps = {{"OFF", "PRINTER_OFFLINE", ""}, {"READY", "PRINTER_READY", hexOf(0, 0)}};
    EXPECT_FALSE(manager.installFile("P", UPDATE_LCD, "0513", url("/fw.bin")));
}

TEST_F(AutomaticUpdateManagerTest, DownloadsAreCheckedBySha1)
{
    const QByteArray body = "firmware 0513";
    http.serve("/fw/good.bin", body.toStdString());
    http.serve("/fw/bad.bin", "something else");
    http.serve("/fw/cut.bin", std::string(50000, 'c'), HttpFixture::Mode::Cut, 100);
    // downloadStallMs ends this one, as the server sends no end of its own.
    http.serve("/fw/stall.bin", std::string(50000, 's'), HttpFixture::Mode::Stall, 100);
    QSignalSpy downloads(&manager, &AutomaticUpdateManager::currentDownload);

    // Upper-case hexadecimal matches.
    EXPECT_TRUE(
        manager.downloadFile("P", UPDATE_PRINTER, "0513", url("/fw/good.bin"), sha1Of(body).toUpper()));
    // currentDownload stands for a transfer that was started, not for one that succeeded: the file
    // already present adds none below, while the wrong content still adds one.
    EXPECT_EQ(downloads.count(), 1);
    // Present with the right SHA-1: used as it is.
    EXPECT_TRUE(manager.downloadFile("P", UPDATE_PRINTER, "0513", url("/fw/good.bin"), sha1Of(body)));
    EXPECT_EQ(http.requestCount("/fw/good.bin"), 1U);
    EXPECT_EQ(downloads.count(), 1);

    // The wrong content is deleted.
    EXPECT_FALSE(manager.downloadFile("P", UPDATE_PRINTER, "0513", url("/fw/bad.bin"), sha1Of(body)));
    EXPECT_FALSE(QFile::exists(folder + "/bad.bin"));
    EXPECT_EQ(downloads.count(), 2);
    // Cut and stalled transfers leave no file.
    EXPECT_FALSE(manager.downloadFile("P", UPDATE_PRINTER, "", url("/fw/cut.bin"), sha1Of(body)));
    EXPECT_FALSE(manager.downloadFile("P", UPDATE_PRINTER, "", url("/fw/stall.bin"), sha1Of(body)));
    http.release();
    EXPECT_FALSE(QFile::exists(folder + "/cut.bin"));
    EXPECT_FALSE(QFile::exists(folder + "/stall.bin"));
    // No version: no currentDownload.
    EXPECT_EQ(downloads.count(), 2);
    // Names that would leave the folder, and plain http elsewhere.
    EXPECT_FALSE(manager.downloadFile("P", UPDATE_PRINTER, "1", url("/fw/%2F..%2Fx"), sha1Of(body)));
    // Refused by the URL policy: plain http is allowed only to a literal loopback address, and
    // this is a host name.
    EXPECT_FALSE(
        manager.downloadFile("P", UPDATE_PRINTER, "1", "http://update.nuvara.com/fw/x.bin", sha1Of(body)));
    // The folder's whole content is compared, so a partial or temporary file left by one of the
    // failed downloads would show up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"good.bin"});
}

TEST_F(AutomaticUpdateManagerTest, AWrongSha1IsNeitherInstalledNorSent)
{
    http.serve("/fw/p0513.bin", "other bytes");
    // The expected SHA-1 belongs to "firmware", but the server sends "other bytes".
    manager.addInfosPRN("P", UPDATE_PRINTER, "0513", "details", url("/fw/p0513.bin"), sha1Of("firmware"));
    manager.addUpdateType(UPDATE_PRINTER);
    // An install needs the update's details, its type in the list, and a selected printer. All
    // three are given, so only the SHA-1 can stop it.
    manager.printersUpdateInfos().value("P")->selectPrinter(true);
    manager.collectAndInstallFiles();
    EXPECT_TRUE(logged("[AutoUpdate] ERROR - P FW (T: 1 | V: 0513) download failed!"));
    EXPECT_FALSE(QFile::exists(folder + "/p0513.bin"));
    EXPECT_TRUE(printer.commands.isEmpty());
    EXPECT_FALSE(manager.printersUpdateInfos().value("P")->getStatusFW(UPDATE_PRINTER));
}

TEST_F(AutomaticUpdateManagerTest, CollectAndInstallByTypeAndSelection)
{
    const QByteArray lam = "laminator 0600";
    const QByteArray scan = "scanner";
    const QByteArray fw = "printer 0513";
    const QByteArray suite = "suite package";
    http.serve("/lam.bin", lam.toStdString());
    http.serve("/scan.bin", scan.toStdString());
    http.serve("/fw.bin", fw.toStdString());
    // Served so that a wrong request for the unselected printer "Q" would succeed and be counted.
    http.serve("/other.bin", "other");
    http.serve("/suite.pkg", suite.toStdString());
    manager.addInfosPRN("P", UPDATE_LAMINATOR_1, "0600", "", url("/lam.bin"), sha1Of(lam));
    manager.addInfosPRN("P", UPDATE_SCANNER, "1.02", "", url("/scan.bin"), sha1Of(scan));
    manager.addInfosPRN("P", UPDATE_PRINTER, "0513", "", url("/fw.bin"), sha1Of(fw));
    manager.addInfosPRN("Q", UPDATE_PRINTER, "0513", "", url("/other.bin"), sha1Of("other"));
    EXPECT_EQ(manager.printersUpdateInfos().size(), 2);
    // Types in the order of their first addition.
    manager.addUpdateType(UPDATE_LAMINATOR_1);
    manager.addUpdateType(UPDATE_SCANNER);
    manager.addUpdateType(UPDATE_PRINTER);
    // Adding a type again neither repeats it nor moves it: the laminator stays first.
    manager.addUpdateType(UPDATE_LAMINATOR_1);
    EXPECT_EQ(manager.updateTypes(), (QList<UpdateType>{UPDATE_LAMINATOR_1, UPDATE_SCANNER, UPDATE_PRINTER}));
    manager.printersUpdateInfos().value("P")->selectPrinter(true);
    manager.addInfosKVD(true, "9.4.0.33907", "", url("/suite.pkg"), sha1Of(suite));
    // Matches the laminator's version only, so the printer type cannot be confirmed with this
    // answer.
    printer.versionAnswer = "0600";
    updateSequence();

    QSignalSpy installs(&manager, &AutomaticUpdateManager::currentInstall);
    manager.collectAndInstallFiles();
    // The scanner is listed and its printer selected, yet this run starts no install for it.
    ASSERT_EQ(installs.count(), 2);
    EXPECT_EQ(installs[0][0].toInt(), static_cast<int>(UPDATE_LAMINATOR_1));
    EXPECT_EQ(installs[1][0].toInt(), static_cast<int>(UPDATE_PRINTER));
    const PrinterUpdateInfos* p = manager.printersUpdateInfos().value("P");
    EXPECT_TRUE(p->getStatusFW(UPDATE_LAMINATOR_1));
    EXPECT_FALSE(p->getStatusFW(UPDATE_SCANNER));
    // The printer answered "0600" to the version query of "0513".
    EXPECT_FALSE(p->getStatusFW(UPDATE_PRINTER));
    EXPECT_EQ(http.requestCount("/other.bin"), 0U);
    EXPECT_TRUE(manager.kvdDownloaded());
    // One text per printer, with type number, version and result. The entries go by type number
    // (1, 4, 6), not by the order in which the types were added, and "Q" is left out.
    EXPECT_EQ(manager.collectUpdateInfos(), QStringList{"P=1:0513:KO,4:0600:OK,6:1.02:KO"});

    // An installed type is not installed again; after empty nothing is.
    installs.clear();
    // The laminator is marked as installed and skipped; the printer type failed and is tried
    // again.
    manager.collectAndInstallFiles();
    EXPECT_EQ(installs.count(), 1);
    // Forgets the printers' updates but not the package's state, as kvdDownloaded stays true.
    manager.empty();
    installs.clear();
    manager.collectAndInstallFiles();
    EXPECT_EQ(installs.count(), 0);
    EXPECT_TRUE(manager.kvdDownloaded());
    // With the package update switched off, the deleted file is not fetched again and the request
    // count stays at 1.
    manager.updateKVD(false);
    QFile::remove(folder + "/suite.pkg");
    manager.collectAndInstallFiles();
    EXPECT_TRUE(manager.kvdDownloaded());
    EXPECT_EQ(http.requestCount("/suite.pkg"), 1U);
}

TEST_F(AutomaticUpdateManagerTest, AWaitEndsOnlyOnAnAnswerOfItsKind)
{
    // A second listener beside FakePrinter, which is silent here and only records.
    QObject::connect(
        &manager, &AutomaticUpdateManager::notifyDispatcher, &manager,
        [this](NotificationEvent event, const QString&, const QString&) {
            if (event == STATUS_REQUEST) {
                // A command's answer and then the status.
                QTimer::singleShot(0, &manager, [this] { manager.cmdResponseAvailable("late"); });
                // Comes after the command's answer but well within answerWaitMs (200 ms). A wait
                // that ended on any answer would be over before this status arrives.
                QTimer::singleShot(5, &manager, [this] { manager.statusResponseAvailable(hexOf(0, 0)); });
            }
        });
    printer.silent = true;
    EXPECT_TRUE(manager.sendNotification(STATUS_REQUEST, "P", "", true));
    EXPECT_TRUE(logged("Status response available"));
    // No answer: the bound ends the wait.
    EXPECT_FALSE(manager.sendNotification(SEND_COMMAND_REQUEST, "P", "Rfv", true));
}

TEST_F(AutomaticUpdateManagerTest, Sha1AsSha1sumGivesIt)
{
    // Large enough that a reader working in blocks needs several, with a NUL and a 0xff at the
    // end.
    const QByteArray bytes = QByteArray(100000, 'q') + QByteArray("\x00\xff", 2);
    putFile("data.bin", bytes);
    const QString path = folder + "/data.bin";
    QProcess sha1sum;
    sha1sum.start("sha1sum", {path});
    if (!sha1sum.waitForFinished(20000) || sha1sum.exitCode() != 0) {
        GTEST_SKIP() << "no sha1sum";
    }
    // sha1sum prints the digest first and then the file name; the digest is 40 characters long.
    EXPECT_EQ(AutomaticUpdateManager::getFileSHA1(path),
              QString::fromLatin1(sha1sum.readAllStandardOutput().left(40)));
    // A file that cannot be read gives an empty text, which equals no digest.
    EXPECT_EQ(AutomaticUpdateManager::getFileSHA1(folder + "/missing.bin"), "");
}

TEST_F(AutomaticUpdateManagerTest, ScannerInstallation)
{
    putFile("scan.bin", "scanner firmware");
    const QString path = folder + "/scan.bin";
    // A run's two scanner answers, and the requests and log line that have to follow from them.
    struct Case
    {
        const char* accept;
        const char* version;
        bool installed;
        QStringList scans;
        const char* logLine;
    };
    // In order on one manager: a silent scanner must not take the "OK" left
    // by the request before as its own.
    const Case cases[] = {
        {"OK", "Pelidor PLD-1000 1.03.ABC12", true, {"FirmwareUpdate " + path, "Version"}, nullptr},
        {"OK", "OK", false, {"FirmwareUpdate " + path, "Version"}, nullptr},
        {"", "", false, {"FirmwareUpdate " + path}, "Scanner FW (version 1.03.ABC12) for device 'P' FAILED!"},
        {"OK", "1.03.ABC12 build 7", true, {"FirmwareUpdate " + path, "Version"}, nullptr},
        {"ok", "1.03.ABC12", false, {"FirmwareUpdate " + path}, "FAILED!"},
        {"OK", "Pelidor PLD-1000 1.02.ABC12", false, {"FirmwareUpdate " + path, "Version"}, nullptr},
        {"OK",
         "",
         false,
         {"FirmwareUpdate " + path, "Version"},
         "Getting scan FW version took too long for 'P'"},
    };
    QSignalSpy installs(&manager, &AutomaticUpdateManager::currentInstall);
    for (const Case& c : cases) {
        printer.scans.clear();
        printer.scanAccept = c.accept;
        printer.scanVersion = c.version;
        // Only the URL's last part counts: the file is taken from the update folder, not from
        // "/fw/".
        EXPECT_EQ(manager.installScan("P", UPDATE_SCANNER, "1.03.ABC12", url("/fw/scan.bin")), c.installed)
            << c.accept << " " << c.version;
        // The version is asked again each step until an answer comes.
        printer.scans.removeDuplicates();
        EXPECT_EQ(printer.scans, c.scans) << c.accept << " " << c.version;
        if (c.logLine != nullptr) {
            EXPECT_TRUE(logged(c.logLine)) << c.logLine;
        }
    }
    // One signal per run, the failed ones included.
    ASSERT_EQ(installs.count(), 7);
    EXPECT_EQ(installs[0][0].toInt(), static_cast<int>(UPDATE_SCANNER));
    // The path belongs to the request alone; left set, it would go out with the next scan request.
    EXPECT_TRUE(manager.scanRequestPath().isEmpty());

    printer.scans.clear();
    EXPECT_FALSE(manager.installScan("P", UPDATE_SCANNER, "1.03.ABC12", url("/fw/missing.bin")));
    EXPECT_FALSE(manager.installScan("P", UPDATE_SCANNER, "1.03.ABC12", url("/fw/%2F..%2Fscan.bin")));
    EXPECT_TRUE(logged("[AutoUpdate] Scanner FW file (" + (folder + "/missing.bin").toStdString() +
                       ") does NOT exist!"));
    EXPECT_TRUE(printer.scans.isEmpty());
}

namespace {

// A folder tree written from "path" -> content rows; a content of "/" makes
// a folder.
void writeTree(const QString& root, const std::vector<std::pair<QString, QByteArray>>& rows)
{
    for (const auto& [path, content] : rows) {
        // Needed for folders without files, as the others are made on the way to their files.
        if (content == "/") {
            ASSERT_TRUE(QDir().mkpath(root + "/" + path));
            continue;
        }
        QDir().mkpath(QFileInfo(root + "/" + path).path());
        QFile file(root + "/" + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

TEST_F(AutomaticUpdateManagerTest, CopiesAFolderTree)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString src = scratch.path() + "/src";
    const QString dst = scratch.path() + "/dst";
    // The three program names are skipped in this exact spelling only, and the upper-case one is
    // copied as an ordinary file. Having both spellings side by side needs a file system that
    // tells case apart.
    writeTree(src, {{"a.txt", "a"},
                    {"empty.txt", ""},
                    {"nuvmanager.exe", "program"},
                    {"nuvnotify.exe", "program"},
                    {"nuvservice.exe", "program"},
                    {"NUVMANAGER.EXE", "other case"},
                    {".hidden", "h"},
                    {".hiddenFolder/x", "h"},
                    {"sub/b.txt", "b"},
                    {"sub/deeper/c.txt", "c"},
                    {"sub/void", "/"}});
    writeTree(scratch.path(), {{"outside.txt", "outside"}});
    // Points back to the tree's root: a copy that followed it would never come to an end.
    ASSERT_TRUE(QFile::link(src, src + "/sub/loop"));
    ASSERT_TRUE(QFile::link(scratch.path() + "/outside.txt", src + "/link.txt"));
    // Gives the file a permission that a newly written one would not have, so the check below
    // shows that permissions are copied.
    QFile::setPermissions(src + "/a.txt", QFile::permissions(src + "/a.txt") | QFile::ExeOwner);
    // An older file is replaced; a link in the destination is replaced, not
    // written through.
    writeTree(dst, {{"a.txt", "older"}, {"sub", "/"}});
    // Writing through this link would put "b" into outside.txt, which has to keep its own content.
    ASSERT_TRUE(QFile::link(scratch.path() + "/outside.txt", dst + "/sub/b.txt"));

    EXPECT_TRUE(manager.cpyDir(src, dst));
    struct Expected
    {
        const char* path;
        QByteArray content;
    };
    const Expected expected[] = {
        {"a.txt", "a"},
        {"empty.txt", ""},
        {"NUVMANAGER.EXE", "other case"},
        {"sub/b.txt", "b"},
        {"sub/deeper/c.txt", "c"},
        {"nuvmanager.exe", "<none>"},
        {"nuvnotify.exe", "<none>"},
        {"nuvservice.exe", "<none>"},
        {".hidden", "<none>"},
        {".hiddenFolder/x", "<none>"},
        {"link.txt", "<none>"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(contentOf(dst + "/" + e.path), e.content) << e.path;
    }
    // Folders are created for their own sake, even with nothing to put in them.
    EXPECT_TRUE(QFileInfo(dst + "/sub/void").isDir());
    EXPECT_FALSE(QFileInfo::exists(dst + "/sub/loop"));
    EXPECT_FALSE(QFileInfo(dst + "/sub/b.txt").isSymLink());
    EXPECT_EQ(contentOf(scratch.path() + "/outside.txt"), "outside");
    EXPECT_TRUE(QFile::permissions(dst + "/a.txt") & QFile::ExeOwner);
    // An empty copy is reported and does not fail the copy.
    EXPECT_TRUE(logged("[AutoUpdate] Copy ERROR - From: " + (src + "/empty.txt").toStdString()));
    EXPECT_TRUE(logged("[AutoUpdate] Copy file - cpyAll=true dst=" + (dst + "/a.txt").toStdString()));
    EXPECT_TRUE(logged("[AutoUpdate] cpyDir return - cpyAll=true dst=" + dst.toStdString()));
}

TEST_F(AutomaticUpdateManagerTest, FolderCopiesThatFail)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString src = scratch.path() + "/src";
    writeTree(src, {{"a.txt", "a"}, {"sub/b.txt", "b"}});
    // A folder where a file goes, a file where a folder goes.
    writeTree(scratch.path(), {{"fileInTheWay/a.txt/x", "x"}, {"folderInTheWay/sub", "file"}});
    struct Case
    {
        QString source;
        QString destination;
        const char* logLine;
    };
    // A destination inside the source is refused before anything is written, since the copy would
    // otherwise meet its own output while walking the tree.
    const Case cases[] = {
        {scratch.path() + "/missing", scratch.path() + "/out1", "repository does NOT exists!"},
        {src, src, "lies inside"},
        {src, src + "/sub/copy", "lies inside"},
        {src, scratch.path() + "/fileInTheWay", "Copy ERROR - From: "},
        {src, scratch.path() + "/folderInTheWay", "mkpath - cpyAll=false"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(manager.cpyDir(c.source, c.destination)) << c.destination.toStdString();
        EXPECT_TRUE(logged(c.logLine)) << c.logLine;
    }
    // A missing source leaves no empty destination folder behind.
    EXPECT_FALSE(QFileInfo::exists(scratch.path() + "/out1"));
    EXPECT_FALSE(QFileInfo::exists(src + "/sub/copy"));
    // What stands in the way is reported, not removed.
    EXPECT_EQ(contentOf(scratch.path() + "/folderInTheWay/sub"), "file");
}
