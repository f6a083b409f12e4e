// The scan-only batch and the firmware updates on the printer's infos thread,
// against an emulated printer reached directly, its card scanner played by
// the scanner double.
#include "ScanFirmwareRequests.h"
#include "DeviceContext.h"
#include "DeviceThreadFixture.h"
#include "ManagerClock.h"
#include "RequestClasses.h"

#include "NuvVariant.h"

#include <nuvcommon/PathManager.h>
#include <nuvemu/FirmwareDownload.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/CardImages.h>
#include <nuvtest/ScannerDouble.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

using devicetest::Outcome;
using namespace std::chrono_literals;

const QDateTime kScanTime(QDate(2026, 3, 14), QTime(9, 26, 53));
constexpr const char* kStamp = "20260314-092653";

std::vector<std::string> filesIn(const QString& folder)
{
    std::vector<std::string> names;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

class ScanFirmwareRequests : public devicetest::DeviceThreadTest
{
protected:
    static void setFlag(const char* name, bool on)
    {
        ASSERT_TRUE(on ? printer().raiseFlag(name) : printer().clearFlag(name)) << name;
    }

    void SetUp() override
    {
        DeviceThreadTest::SetUp();
        printer().resetCommands();
        printer().setObserver({});
        printer().setReply("Rscan", "E 12 345 6");
        setFlag("CFG_SCANNER", true);
        setFeeder(true);
        setFlag("WAR_HOPPER_FULL", false);
        for (const char* inside : {"INF_CARD_EJECT", "INF_CARD_SMART", "INF_CARD_PRINT", "INF_CARD_FLIP",
                                   "INF_CARD_CONTACTLESS"}) {
            setFlag(inside, false);
        }
        scanner_.script().setImages(nuvtest::cardImage("PNG"), nuvtest::cardImage("JPEG", true));
        managerclock::setLocalDateTimeForTests(kScanTime);
        ASSERT_TRUE(output_.isValid());
    }
    void TearDown() override
    {
        DeviceThreadTest::TearDown();
        printer().setObserver({});
        managerclock::setLocalDateTimeForTests(QDateTime());
    }

    static void setFeeder(bool cards)
    {
        setFlag("INF_CARD_FEEDER", cards);
        setFlag("WAR_FEEDER_EMPTY", !cards);
    }

    // The feeder holds `cards` cards: the first "Sce" takes out no card (the
    // printer is empty), each later one a scanned card; once the last is
    // out, the feeder is empty. `replies` answer the "Sce" in turn (then
    // "OK"); `onSce`, when given, runs at each with its number from 1.
    void loadFeeder(int cards, std::vector<std::string> replies = {},
                    std::function<void(int)> onSce = std::function<void(int)>())
    {
        ejects_ = 0;
        setFeeder(cards > 0);
        printer().setHandler(
            "Sce", [this, cards, replies, onSce](const std::string&, nuvemu::PrinterState& s) {
                const int number = ++ejects_;
                if (number > cards) {
                    nuvemu::StatusFlags::find("INF_CARD_FEEDER")->set(s.status, false);
                    nuvemu::StatusFlags::find("WAR_FEEDER_EMPTY")->set(s.status, true);
                }
                if (onSce) {
                    onSce(number);
                }
                return number <= static_cast<int>(replies.size()) ? replies[number - 1] : std::string("OK");
            });
    }

    // Writes a printer setting through its Set request on the settings thread.
    void setSetting(int key, const NuvVariant& value)
    {
        const auto set = make(key, NuvRequest::Set);
        static_cast<SettingRequest*>(set.get())->setValue(value);
        ASSERT_EQ(DeviceThreadTest::run(settingsThread(), set.get()), Outcome::Done) << key;
    }
    template <typename Enumerated>
    void setEnumSetting(int key, const char* text)
    {
        Enumerated setting;
        setting.setEnumValueFromString(QString::fromLatin1(text));
        ASSERT_NE(setting._enumValue, -1) << text;
        setSetting(key, NuvVariant(setting._enumValue));
    }
    void setImageSettings(const char* format, const char* depth, const char* resolution)
    {
        setEnumSetting<PLScanImageFileFormatSettingInfos>(150, format);
        setEnumSetting<PLScanImageDepthSettingInfos>(148, depth);
        setEnumSetting<PLScanImageResolutionSettingInfos>(149, resolution);
    }

    struct Batch
    {
        Outcome outcome;
        int remaining;
        bool running;
        bool answered;
        std::vector<int> signalled;
    };

    Batch scan(int cards, int faces = 0)
    {
        SendCmdScanOnly command;
        command._running = true;
        command._cardCount = cards;
        command._folder = output_.path();
        command._faces = faces;
        command_ = &command;
        QSignalSpy remaining(&command, &SendCmdScanOnly::nbCardRemainingChanged);
        SendCmdScanOnlyRequest request(&command);
        printer().clearRecord();
        Batch batch{DeviceThreadTest::run(infosThread(), &request),
                    command._cardCount,
                    command._running,
                    command._commandSent,
                    {}};
        command_ = nullptr;
        for (const QList<QVariant>& signal : remaining) {
            batch.signalled.push_back(signal.at(0).toInt());
        }
        return batch;
    }

    static int sceCount()
    {
        const std::vector<std::string> commands = printer().commands();
        return static_cast<int>(std::count(commands.begin(), commands.end(), "Sce"));
    }

    QString outputFile(const char* name) const { return output_.filePath(QLatin1String(kStamp) + name); }

    nuvtest::ScannerDouble scanner_;
    QTemporaryDir output_;
    std::atomic<int> ejects_{0};
    // The batch under way, for the printer's side.
    std::atomic<SendCmdScanOnly*> command_{nullptr};
};

// The face files of one card for each image setting: the name tells the
// depth and resolution, the image is saved in the format asked, grey without
// colour and at half size at 300 dpi, whatever encoding the scanner gave.
TEST_F(ScanFirmwareRequests, FaceFilesFollowTheImageSettings)
{
    const struct
    {
        const char* format;
        const char* depth;
        const char* resolution;
        const char* scannerEncoding;
        const char* front;
        const char* back;
        const char* readFormat;
        QSize size;
        bool grey;
    } cases[] = {
        {"PNG", "BPP8", "DPI300", "PNG", "_IMG-01-FRONT-GRAY300.png", "_IMG-02-BACK-GRAY300.png", "png",
         QSize(506, 319), true},
        {"JPG", "BPP32", "DPI300", "BMP", "_IMG-01-FRONT-COLOR300.jpg", "_IMG-02-BACK-COLOR300.jpg", "jpeg",
         QSize(506, 319), false},
        {"BMP", "BPP32", "DPI600", "JPEG", "_IMG-01-FRONT-COLOR600.bmp", "_IMG-02-BACK-COLOR600.bmp", "bmp",
         QSize(1012, 638), false},
        {"PNG", "BPP8", "DPI600", "JPEG", "_IMG-01-FRONT-GRAY600.png", "_IMG-02-BACK-GRAY600.png", "png",
         QSize(1012, 638), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        setImageSettings(c.format, c.depth, c.resolution);
        scanner_.script().setImages(nuvtest::cardImage(c.scannerEncoding),
                                    nuvtest::cardImage(c.scannerEncoding, true));
        QDir(output_.path()).removeRecursively();
        QDir().mkpath(output_.path());
        loadFeeder(1);

        const Batch batch = scan(1);
        EXPECT_EQ(batch.outcome, Outcome::Done);
        EXPECT_EQ(batch.remaining, 0);
        EXPECT_FALSE(batch.running);
        EXPECT_TRUE(batch.answered);
        EXPECT_EQ(batch.signalled, std::vector<int>{0});
        EXPECT_EQ(sceCount(), 2);
        EXPECT_EQ(filesIn(output_.path()),
                  (std::vector<std::string>{kStamp + std::string(c.front), kStamp + std::string(c.back)}));
        for (const char* face : {c.front, c.back}) {
            QImageReader reader(outputFile(face));
            EXPECT_EQ(reader.format(), QByteArray(c.readFormat)) << face;
            const QImage image = reader.read();
            EXPECT_EQ(image.size(), c.size) << face;
            EXPECT_EQ(image.isGrayscale(), c.grey) << face;
            if (c.grey) {
                EXPECT_EQ(image.format(), QImage::Format_Grayscale8) << face;
            }
        }
    }
}

// Card sides: both, the front, the back or none (-1, nothing chosen); the
// cards are fed and ejected either way. The two cards of a batch are
// scanned within one second: the second card's files get "_2".
TEST_F(ScanFirmwareRequests, CardSidesAndNamesThatNeverReplaceAFile)
{
    setImageSettings("PNG", "BPP8", "DPI300");
    const QString front = QStringLiteral("_IMG-01-FRONT-GRAY300");
    const QString back = QStringLiteral("_IMG-02-BACK-GRAY300");
    const struct
    {
        int faces;
        QStringList files;
    } cases[] = {
        {0, {front, front + "_2", back, back + "_2"}},
        {1, {front, front + "_2"}},
        {2, {back, back + "_2"}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faces);
        QDir(output_.path()).removeRecursively();
        QDir().mkpath(output_.path());
        loadFeeder(2);
        const Batch batch = scan(2, c.faces);
        EXPECT_EQ(batch.outcome, Outcome::Done);
        EXPECT_EQ(batch.remaining, 0);
        EXPECT_TRUE(batch.answered);
        EXPECT_EQ(batch.signalled, (std::vector<int>{1, 0}));
        EXPECT_EQ(sceCount(), 3);
        EXPECT_EQ(scanner_.script().acquisitions() % 2, 0);
        std::vector<std::string> expected;
        for (const QString& file : c.files) {
            expected.push_back(kStamp + file.toStdString() + ".png");
        }
        EXPECT_EQ(filesIn(output_.path()), expected);
    }

    // A file of the name that was already there stays as it was.
    QDir(output_.path()).removeRecursively();
    QDir().mkpath(output_.path());
    QFile earlier(outputFile("_IMG-01-FRONT-GRAY300.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier scan");
    earlier.close();
    loadFeeder(1);
    EXPECT_EQ(scan(1, 1).outcome, Outcome::Done);
    EXPECT_EQ(filesIn(output_.path()),
              (std::vector<std::string>{kStamp + std::string("_IMG-01-FRONT-GRAY300.png"),
                                        kStamp + std::string("_IMG-01-FRONT-GRAY300_2.png")}));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier scan"));
}

// The scanner's card options are written back moved by the speed and offset
// settings less 20 ("Rscan": offset 12, speed 6).
TEST_F(ScanFirmwareRequests, CardOptionsMoveBySpeedAndOffset)
{
    const struct
    {
        int speed;
        int offset;
        int speedOption;
        int offsetOption;
    } cases[] = {{20, 20, 6, 12}, {25, 18, 11, 10}, {0, 40, -14, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        setSetting(151, NuvVariant(c.speed));
        setSetting(152, NuvVariant(c.offset));
        loadFeeder(1);
        const std::size_t before = scanner_.script().acquisitionOptions().size();
        EXPECT_EQ(scan(1, -1).outcome, Outcome::Done);
        const auto options = scanner_.script().acquisitionOptions();
        ASSERT_EQ(options.size(), before + 1);
        EXPECT_EQ(options.back().speed, c.speedOption);
        EXPECT_EQ(options.back().offset, c.offsetOption);
    }
}

// A step that fails ends the batch after its card was ejected, with the
// answered flag cleared: a printer without a scanner (no set-up: the first
// card is still acquired, fails, and is ejected), an acquisition that fails,
// an image that cannot be decoded, an eject not acknowledged.
TEST_F(ScanFirmwareRequests, AFailedStepEndsTheBatchAfterItsCard)
{
    nuvtest::ManualClock clock; // the eject's retry pauses
    const struct
    {
        const char* name;
        bool scanner;
        int failingAcquisition;
        bool undecodable;
        std::vector<std::string> sceReplies;
        int acquisitions;
        int sce;
        int remaining;
        int files;
    } cases[] = {
        {"no scanner", false, 0, false, {}, 0, 2, 4, 0},
        {"second acquisition", true, 2, false, {}, 2, 3, 3, 2},
        {"undecodable image", true, 0, true, {}, 1, 2, 4, 0},
        {"second card not ejected", true, 0, false, {"OK", "OK", "ERR", "ERR", "ERR"}, 2, 5, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ScannerScript& script = scanner_.script();
        const int before = script.acquisitions();
        script.setImages(c.undecodable ? std::vector<char>{'n', 'o', 't'} : nuvtest::cardImage("PNG"),
                         nuvtest::cardImage("PNG", true));
        if (c.failingAcquisition != 0) {
            script.failAcquisition(before + c.failingAcquisition);
        }
        setFlag("CFG_SCANNER", c.scanner);
        QDir(output_.path()).removeRecursively();
        QDir().mkpath(output_.path());
        loadFeeder(5, c.sceReplies);
        const Batch batch = scan(5);
        EXPECT_EQ(batch.outcome, Outcome::Done);
        EXPECT_FALSE(batch.answered);
        EXPECT_TRUE(batch.running);
        EXPECT_EQ(script.acquisitions() - before, c.acquisitions);
        EXPECT_EQ(sceCount(), c.sce);
        EXPECT_EQ(batch.remaining, c.remaining);
        EXPECT_EQ(filesIn(output_.path()).size(), static_cast<std::size_t>(c.files));
    }
}

// Nothing is scanned when the feeder cannot give a card: the first eject is
// sent, the answered flag ends cleared and the request fails.
TEST_F(ScanFirmwareRequests, NoCardToFeedFailsBeforeScanning)
{
    const struct
    {
        const char* name;
        bool feederCard;
        bool feederEmpty;
        bool hopperFull;
    } cases[] = {
        {"feeder empty", false, true, false},
        {"no card seen", false, false, false},
        {"card but empty warning", true, true, false},
        {"hopper full", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadFeeder(5);
        setFlag("INF_CARD_FEEDER", c.feederCard);
        setFlag("WAR_FEEDER_EMPTY", c.feederEmpty);
        setFlag("WAR_HOPPER_FULL", c.hopperFull);
        const int before = scanner_.script().acquisitions();
        const Batch batch = scan(5);
        EXPECT_EQ(batch.outcome, Outcome::Failed);
        EXPECT_FALSE(batch.answered);
        EXPECT_EQ(batch.remaining, 5);
        EXPECT_EQ(sceCount(), 1);
        EXPECT_EQ(scanner_.script().acquisitions(), before);
        EXPECT_TRUE(filesIn(output_.path()).empty());
    }
}

// An unreadable status (here: no printer open) fails before anything else.
TEST(ScanOnlyWithoutPrinter, AnUnreadableStatusFailsAtOnce)
{
    DeviceContext context;
    SendCmdScanOnly command;
    command._running = true;
    command._cardCount = 3;
    command._commandSent = true;
    SendCmdScanOnlyRequest request(&command);
    EXPECT_FALSE(request.doRequest(context));
    EXPECT_FALSE(command._commandSent);
    EXPECT_TRUE(command._running);
    EXPECT_EQ(command._cardCount, 3);
}

// A first eject not acknowledged leaves no scan set up and the settings
// unread: one card is acquired and ejected without files, and the batch ends.
TEST_F(ScanFirmwareRequests, AFailedFirstEjectFeedsOneCardWithoutFiles)
{
    nuvtest::ManualClock clock;
    setImageSettings("PNG", "BPP8", "DPI300");
    loadFeeder(5, {"ERR", "ERR", "ERR"});
    const int before = scanner_.script().acquisitions();
    const Batch batch = scan(5);
    EXPECT_EQ(batch.outcome, Outcome::Done);
    EXPECT_FALSE(batch.answered);
    EXPECT_EQ(batch.remaining, 4);
    EXPECT_EQ(batch.signalled, std::vector<int>{4});
    EXPECT_EQ(sceCount(), 4);
    EXPECT_EQ(scanner_.script().acquisitions(), before + 1);
    EXPECT_TRUE(filesIn(output_.path()).empty());
}

// The batch ends when the feeder runs out, or after the card in progress when
// the wizard stops it (here during the second card of five).
TEST_F(ScanFirmwareRequests, TheBatchEndsWithTheFeederOrTheStop)
{
    loadFeeder(3);
    const Batch short_ = scan(5, -1);
    EXPECT_EQ(short_.outcome, Outcome::Done);
    EXPECT_EQ(short_.remaining, 2);
    EXPECT_TRUE(short_.running);
    EXPECT_TRUE(short_.answered);
    EXPECT_EQ(short_.signalled, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(sceCount(), 4);

    setFeeder(true);
    loadFeeder(10, {}, [this](int number) {
        SendCmdScanOnly* const command = command_;
        if (number == 3 && command != nullptr) {
            command->stopScanning();
        }
    });
    const Batch stopped = scan(5, -1);
    EXPECT_EQ(stopped.outcome, Outcome::Done);
    EXPECT_EQ(stopped.remaining, 3);
    EXPECT_FALSE(stopped.running);
    EXPECT_TRUE(stopped.answered);
    EXPECT_EQ(stopped.signalled, (std::vector<int>{4, 3}));
    EXPECT_EQ(sceCount(), 3);
}

// The Tavik Essential has no feeder sensor: without a card inside no eject
// comes first and no feeder check is made; the batch runs to its count.
TEST_F(ScanFirmwareRequests, TavikEssentialScansWithoutFeederCheck)
{
    std::unique_ptr<DeviceOfflineInfos> essential = record();
    essential->_model = NUVARA_MODEL_TAVIK_ESSENTIAL;
    infos_ = std::make_unique<InfosThread>(*essential, false);
    infos_->startNuvThread();
    setFeeder(false);
    loadFeeder(0);
    const int before = scanner_.script().acquisitions();
    const Batch batch = scan(2, 1);
    EXPECT_EQ(batch.outcome, Outcome::Done);
    EXPECT_EQ(batch.remaining, 0);
    EXPECT_TRUE(batch.answered);
    EXPECT_EQ(sceCount(), 2);
    EXPECT_EQ(scanner_.script().acquisitions(), before + 2);
    EXPECT_EQ(filesIn(output_.path()).size(), 2u);

    // A card inside is ejected first.
    setFlag("INF_CARD_PRINT", true);
    loadFeeder(0);
    EXPECT_EQ(scan(1, -1).outcome, Outcome::Done);
    EXPECT_EQ(sceCount(), 2);
}

// A printer firmware file with the new header and this version.
QByteArray printerFirmware(unsigned short a, unsigned short b, unsigned short c)
{
    QByteArray file(64, 'F');
    const unsigned short v[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        file[15 + 2 * i] = static_cast<char>(v[i] & 0xFF);
        file[16 + 2 * i] = static_cast<char>(v[i] >> 8);
    }
    return file;
}

class FirmwareUpdates : public ScanFirmwareRequests
{
protected:
    void SetUp() override
    {
        ScanFirmwareRequests::SetUp();
        configuration_ =
            QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_SETTING));
        ASSERT_TRUE(QDir().mkpath(configuration_));
        // The copies' folder, as the package makes it.
        copies_ = configuration_ + "/fwupdate";
        ASSERT_TRUE(QDir().mkpath(copies_));
        QFile settings(configuration_ + "/settings.ini");
        if (!settings.exists()) {
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write("[General]\n");
        }
    }

    QString chosenFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = chosen_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The configuration folder's files with their contents.
    std::map<std::string, std::string> configurationFiles() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : filesIn(configuration_)) {
            QFile file(configuration_ + "/" + QString::fromStdString(name));
            files[name] =
                file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(folder)");
        }
        return files;
    }

    // The emulated printer restarts in real time after a download while the
    // update waits on `clock`: the update's first pause after the download
    // lasts until the restart is over.
    void holdPauseForRestart(nuvtest::ManualClock& clock, std::chrono::milliseconds restart)
    {
        held_ = false;
        printer().setObserver(
            [this, &clock, restart](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
                if (nuvemu::FirmwareDownload::isDownload(exchange.received) && !held_.exchange(true)) {
                    const auto back = std::chrono::steady_clock::now() + restart + 20ms;
                    clock.at(clock.time() + 1ms, [back] { std::this_thread::sleep_until(back); });
                }
            });
    }

    QString configuration_;
    QString copies_;
    QTemporaryDir chosen_;
    std::atomic<bool> held_{false};
};

// The printer's update from a copy in a private folder: the copy is gone
// afterwards, and a file that bears the name of a configuration file, or a
// name that climbs out of the folder, leaves the configuration folder as it
// was.
TEST_F(FirmwareUpdates, PrinterFirmwareIsDownloadedFromAPrivateCopy)
{
    nuvtest::ManualClock clock;
    auto owned = std::make_unique<nuvemu::FirmwareDownload>();
    nuvemu::FirmwareDownload& download = *owned;
    printer().addProtocol(std::move(owned));
    const char* names[] = {"corvel2-6.1.2.bin", "settings.ini", "..\\x"};
    unsigned short minor = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QByteArray firmware = printerFirmware(6, 1, ++minor);
        const std::map<std::string, std::string> before = configurationFiles();
        holdPauseForRestart(clock, 300ms);
        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        SendCmdUpdateFirmware command;
        command._filePath = chosenFile(QString::fromLatin1(name), firmware);
        SendCmdUpdateFirmwareRequest request(&command);
        const int downloads = download.downloads();
        EXPECT_EQ(DeviceThreadTest::run(infosThread(), &request), Outcome::Done) << capture.text();
        EXPECT_TRUE(command._commandSucceeded);
        EXPECT_TRUE(command._commandSent);
        EXPECT_EQ(download.downloads(), downloads + 1);
        EXPECT_EQ(QByteArray::fromStdString(download.lastFile()), firmware);
        EXPECT_EQ(printer().state().firmwareVersion, "6.1." + std::to_string(minor));
        EXPECT_TRUE(capture.logged("D [H&S - FW Update WZD] nuvara_firmware_update rc = 0"));
        EXPECT_TRUE(
            capture.logged("D [H&S - FW Update WZD] Printer FW update process: SUCCESSFULLY completed"));
        EXPECT_FALSE(capture.loggedContaining("[FW_UPDATE]")) << capture.text();
        EXPECT_EQ(configurationFiles(), before);
        EXPECT_EQ(filesIn(copies_), std::vector<std::string>()) << "the private folder is gone";
        EXPECT_TRUE(QFile::exists(command._filePath));
    }
}

// The scanner's update: the library gets the copy of the plain name in a
// folder of its own in the copies' folder of the configuration folder; success is any code of
// 0 or more.
TEST_F(FirmwareUpdates, ScannerFirmwareIsUpdatedFromAPrivateCopy)
{
    nuvtest::ManualClock clock; // the age of the cached status that shows the scanner
    const struct
    {
        const char* name;
        bool scanner;
        bool result;
        const char* plainName;
        Outcome outcome;
        const char* line;
    } cases[] = {
        {"scanner-2.0.8.fw", true, true, "scanner-2.0.8.fw", Outcome::Done,
         "D [H&S - Scanner FW Update WZD] Scanner FW update process: SUCCESSFULLY completed!"},
        {"..\\x", true, true, "x", Outcome::Done,
         "D [H&S - Scanner FW Update WZD] Scanner FW update process: SUCCESSFULLY completed!"},
        {"settings.ini", true, false, "settings.ini", Outcome::Failed,
         "D [H&S - Scanner FW Update WZD] Scanner FW update process: FAILURE!"},
        {"no-scanner.fw", false, true, nullptr, Outcome::Failed,
         "D [H&S - Scanner FW Update WZD] Scanner FW update process: FAILURE!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setFlag("CFG_SCANNER", c.scanner);
        clock.advance(1s);
        scanner_.script().setFirmwareUpdateResult(c.result);
        const std::size_t asked = scanner_.script().firmwareUpdates().size();
        const std::map<std::string, std::string> before = configurationFiles();
        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        SendCmdUpdateScannerFW command;
        command._filePath = chosenFile(QString::fromLatin1(c.name), QByteArray("scanner firmware ") + c.name);
        SendCmdUpdateScannerFWRequest request(&command);
        EXPECT_EQ(DeviceThreadTest::run(infosThread(), &request), c.outcome);
        EXPECT_EQ(command._commandSucceeded, c.outcome == Outcome::Done);
        EXPECT_TRUE(command._commandSent);
        EXPECT_TRUE(capture.logged(c.line)) << capture.text();
        EXPECT_FALSE(capture.loggedContaining("rc = "));
        const auto updates = scanner_.script().firmwareUpdates();
        if (c.plainName != nullptr) {
            ASSERT_EQ(updates.size(), asked + 1);
            const QFileInfo copy(QString::fromStdString(updates.back().path));
            EXPECT_EQ(copy.fileName(), QLatin1String(c.plainName));
            EXPECT_EQ(QFileInfo(copy.path()).path(), copies_);
            EXPECT_EQ(updates.back().bytes, std::string("scanner firmware ") + c.name);
        } else {
            EXPECT_EQ(updates.size(), asked);
        }
        EXPECT_EQ(configurationFiles(), before);
        EXPECT_EQ(filesIn(copies_), std::vector<std::string>());
    }
}

// A firmware file that is not there fails without a line or a copy; one
// that cannot be copied (a folder) fails without an update.
TEST_F(FirmwareUpdates, AFileThatCannotBeCopiedIsNotUpdated)
{
    const QString folder = chosen_.filePath("firmware.d");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct
    {
        QString path;
        bool processLine;
    } cases[] = {
        {chosen_.filePath("missing.bin"), false},
        {QString(), false},
        {folder, true},
        {folder + "/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::map<std::string, std::string> before = configurationFiles();
        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        SendCmdUpdateFirmware printerUpdate;
        printerUpdate._filePath = c.path;
        SendCmdUpdateFirmwareRequest printerRequest(&printerUpdate);
        SendCmdUpdateScannerFW scannerUpdate;
        scannerUpdate._filePath = c.path;
        SendCmdUpdateScannerFWRequest scannerRequest(&scannerUpdate);
        const std::size_t asked = scanner_.script().firmwareUpdates().size();
        printer().clearRecord();
        EXPECT_EQ(DeviceThreadTest::run(infosThread(), &printerRequest), Outcome::Failed);
        EXPECT_EQ(DeviceThreadTest::run(infosThread(), &scannerRequest), Outcome::Failed);
        EXPECT_FALSE(printerUpdate._commandSucceeded || scannerUpdate._commandSucceeded);
        EXPECT_FALSE(printerUpdate._commandSent || scannerUpdate._commandSent);
        EXPECT_EQ(scanner_.script().firmwareUpdates().size(), asked);
        EXPECT_EQ(capture.logged("D [H&S - FW Update WZD] Printer FW update process: FAILURE"), c.processLine)
            << capture.text();
        EXPECT_EQ(capture.logged("D [H&S - Scanner FW Update WZD] Scanner FW update process: FAILURE!"),
                  c.processLine);
        if (!c.processLine) {
            EXPECT_FALSE(capture.loggedContaining("[H&S")) << capture.text();
        }
        EXPECT_EQ(configurationFiles(), before);
    }
}

TEST(ScanFiles, PlainNames)
{
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/me/fw.bin", "fw.bin"},
        {"C:\\fw\\corvel.bin", "corvel.bin"},
        {"..\\x", "x"},
        {"settings.ini", "settings.ini"},
        {"/a/b/", ""},
        {"/a/..", ""},
        {"a\\.", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scanfiles::plainFileName(QString::fromLatin1(c.path)), QLatin1String(c.name)) << c.path;
    }
}

// At 300 dpi each saved pixel is the average of the scanner's pixels it
// covers; without colour it is their grey.
TEST(ScanFiles, HalfSizeIsSmoothAndGreyOnRequest)
{
    const auto encoded = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
        return bytes;
    };
    QImage halves(4, 2, QImage::Format_RGB32);
    halves.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 2; ++y) {
        halves.setPixel(2, y, qRgb(0, 0, 255));
        halves.setPixel(3, y, qRgb(0, 0, 255));
    }
    // A picked pixel would be black or white: a smooth half is grey.
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.fill(qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    const struct
    {
        const char* name;
        QImage image;
        bool colour;
        QImage::Format format;
        std::vector<QRgb> pixels;
    } cases[] = {
        {"halves", halves, true, QImage::Format_RGB32, {qRgb(255, 0, 0), qRgb(0, 0, 255)}},
        {"halves grey", halves, false, QImage::Format_Grayscale8, {qRgb(130, 130, 130), qRgb(70, 70, 70)}},
        {"checker", checker, true, QImage::Format_RGB32, {qRgb(128, 128, 128)}},
    };
    // Within a few levels, whatever rounding the scaling uses; the greys are
    // the colours' luminance as Qt's grey conversion gives it (sRGB).
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    for (const auto& c : cases) {
        const QImage face = scanfiles::cardFace(encoded(c.image), 300, c.colour);
        ASSERT_EQ(face.width(), static_cast<int>(c.pixels.size())) << c.name;
        ASSERT_EQ(face.height(), 1) << c.name;
        EXPECT_EQ(face.format() == QImage::Format_Grayscale8, c.format == QImage::Format_Grayscale8)
            << c.name;
        for (int x = 0; x < face.width(); ++x) {
            const QRgb got = face.pixel(x, 0);
            const QRgb want = c.pixels[static_cast<std::size_t>(x)];
            EXPECT_TRUE(near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want)) &&
                        near(qBlue(got), qBlue(want)))
                << c.name << " " << x << ": " << std::hex << got;
        }
    }
    // A half size without pixels (3 by 1 kept to 2 by 0) is no image.
    QImage thin(3, 1, QImage::Format_RGB32);
    thin.fill(Qt::black);
    EXPECT_TRUE(scanfiles::cardFace(encoded(thin), 300, true).isNull());
    EXPECT_FALSE(scanfiles::cardFace(encoded(thin), 600, false).isNull());
    EXPECT_TRUE(scanfiles::cardFace("not an image", 300, true).isNull());
}

} // namespace
