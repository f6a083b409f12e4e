// The support report block on the emulated printers' real device handlers
// (widgets offscreen): the four advanced reads reach the emulator, the saved
// file's layout and rows, an error reply, the network section, the mail
// URL, a printer without status, and a printer without a handler for one of
// the reads; then the key list and the text routines on their own.
#include "SaveMailTo.h"

#include "DeviceHandlerCorvel2.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvtest/Files.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;

// Records the mailto: URLs the desktop would open.
class MailCatcher : public QObject
{
    Q_OBJECT

public:
    // The slot is found by its name string at run time, so renaming open would still compile while
    // the URL no longer arrived. The string form also needs Q_OBJECT and the moc include at the
    // end.
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Unregisters the scheme, so a later test does not find this catcher in its way.
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The block, counting the identity records it was given.
class CountingSaveMailTo : public SaveMailTo
{
public:
    using SaveMailTo::SaveMailTo;
    // The base method runs before the counter rises. A wait that polls the counter can therefore
    // read the block as soon as it ends, because the record has been taken in by then.
    void GetDeviceInfos(const GenericInfos& infos) override
    {
        SaveMailTo::GetDeviceInfos(infos);
        ++deviceInfos;
    }
    void GetDeviceOfflineInfos(const GenericInfos& infos) override
    {
        SaveMailTo::GetDeviceOfflineInfos(infos);
        ++offlineInfos;
    }
    void GetLaminationInfos(const GenericInfos& infos) override
    {
        SaveMailTo::GetLaminationInfos(infos);
        ++laminationInfos;
    }
    int deviceInfos = 0;
    int offlineInfos = 0;
    int laminationInfos = 0;
};

// A Corvel 2 on the direct printer's emulator whose handler container lacks
// the command handler of one type.
class MissingCommandHandler : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    // Takes a snapshot: the same handler objects, by pointer, less the dropped type and the types
    // that have none. Handlers the base container gains later do not appear in the reduced one, so
    // the call belongs after init.
    void drop(GenericInfos::InfosType dropped)
    {
        QMap<GenericInfos::InfosType, InfosHandler*> kept;
        for (auto it = GenericInfos::_infosTypeToString.cbegin();
             it != GenericInfos::_infosTypeToString.cend(); ++it) {
            // The qualified call goes past the override below and reads the full container,
            // whatever _dropped says.
            InfosHandler* handler = DeviceHandlerCorvel2::getInfosHandlerContainer()[it.key()];
            if (handler != nullptr && it.key() != dropped) {
                kept.insert(it.key(), handler);
            }
        }
        _reduced.addInfosHandlers(kept);
        _dropped = true;
    }
    // Code holding a plain DeviceHandler reference gets the reduced set through this virtual call.
    // Both branches return a reference to a container that outlives the call, as _reduced is a
    // member.
    const InfosHandlerContainer& getInfosHandlerContainer() const override
    {
        return _dropped ? _reduced : DeviceHandlerCorvel2::getInfosHandlerContainer();
    }

private:
    InfosHandlerContainer _reduced;
    bool _dropped = false;
};

// The rows of a saved report: each line "<20 spaces><text><pad>: <value>".
struct Row
{
    QString text;
    QString value;
    qsizetype colon;
};

// Titles and blank lines fall out, since they lack the 20-space indent or the ": ". A continuation
// line of a longer value has the indent but is dropped as well, unless its own text holds ": ".
QList<Row> rowsOf(const QString& report)
{
    QList<Row> rows;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        // The first ": " is the separator, so a value with a further ": " stays whole. A time such
        // as 00:00:00 has no space after its colons and could not be taken for one.
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (line.startsWith(QString(20, QLatin1Char(' '))) && colon > 0) {
            // The text loses its indent and pad here, so the colon's position is kept apart for
            // the alignment check. The 2 skips the colon and the space after it.
            rows.append({line.left(colon).trimmed(), line.mid(colon + 2), colon});
        }
    }
    return rows;
}

// The first match wins. Texts such as "Film code" or "Remaining capacity" belong to several
// sections, so for those the order of the report decides. "<absent>" tells a missing row from an
// empty one and from "Not available".
QString valueOf(const QList<Row>& rows, const QString& text)
{
    for (const Row& row : rows) {
        if (row.text == text) {
            return row.value;
        }
    }
    return QStringLiteral("<absent>");
}

class SaveMailToTest : public framestest::FramesTest
{
protected:
    // The expected texts in these tests are the English ones. The language is switched first and
    // the pending LanguageChange events are delivered at once, so that no widget is still waiting
    // for one when a test starts.
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // A fatal failure in SetUp keeps the test body from running, so no test saves into a
        // directory that was not created.
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        (void)control(kDirect, "reply reset");
        (void)control(framestest::kRetransfer, "reply reset");
        // The flags a test changed, as they were.
        for (auto it = touched_.cbegin(); it != touched_.cend(); ++it) {
            (void)control(kDirect, std::string(it.value() ? "raise " : "clear ") + it.key().toStdString());
        }
        // The handler goes while the base fixture is still up, since it talks to the emulator that
        // the fixture's helpers reach.
        missing_.reset();
        FramesTest::TearDown();
    }

    // The printer's status and identity record, delivered to the block.
    static bool publish(DeviceHandler& handler, CountingSaveMailTo& block, bool withOffline = true)
    {
        if (!publishStatus(handler)) {
            return false;
        }
        // Both counts are read after the status step and before the updates are asked for, so a
        // record that has already come does not end the wait.
        const int before = block.deviceInfos;
        const int offline = block.offlineInfos;
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
        if (withOffline) {
            handler.getInfosHandlerContainer()
                .getInfosHandler(GenericInfos::IT_DeviceOfflineInfos)
                ->UpdateInfos();
        }
        // Without withOffline the second counter is left out, as it might not rise at all. The
        // result is false once the guard time has passed, and callers assert on it.
        return QTest::qWaitFor(
            [&] { return block.deviceInfos > before && (!withOffline || block.offlineInfos > offline); },
            kHangGuardMs);
    }

    // The record of the type asked and delivered to the block.
    template <typename Count>
    static bool deliver(DeviceHandler& handler, GenericInfos::InfosType type, const Count& count)
    {
        // The caller passes a callable instead of a number because the counter must be read afresh
        // at each poll. A missing handler gives false at once instead of a wait for the whole
        // guard time.
        InfosHandler* infos = handler.getInfosHandlerContainer().getInfosHandler(type);
        if (infos == nullptr) {
            return false;
        }
        // Read before the update, so a record delivered during the call itself also counts: with 0
        // before and 1 after, the first poll succeeds.
        const int before = count();
        infos->UpdateInfos();
        return QTest::qWaitFor([&] { return count() > before; }, kHangGuardMs);
    }

    // Clicks "Save as ...", answers the file dialog and returns the file's
    // text once the collection ended (empty on a hang).
    QString saveReport(SaveMailTo& block)
    {
        // Each save gets a new name, report-1.txt and then report-2.txt. The wait below tests for
        // the file's existence, and a second save under the old name would be satisfied by the
        // first file.
        const QString path = dir_.filePath(QStringLiteral("report-%1.txt").arg(++saved_));
        // The answer must be arranged before the click that leads to the dialog.
        answerFileDialog(path);
        block.saveButton()->click();
        // Both conditions are needed: the file shows that the save took place, and the missing
        // progress dialog that the collection is over. Callers assert that the text is not empty
        // before they look into it.
        if (!QTest::qWaitFor([&] { return QFile::exists(path) && block.progressDialog() == nullptr; },
                             kHangGuardMs)) {
            return QString();
        }
        return QString::fromStdString(nuvtest::readFile(path.toStdString()));
    }

    // Compares whole commands, so "Rco;gcl" would not be counted for "Rco". The count covers all
    // that the emulator has recorded, so a test that has caused traffic before compares two
    // counts.
    static int countOf(const framestest::PrinterOf& printer, const std::string& command)
    {
        const std::vector<std::string> commands = emulatorOf(printer).printer().commands();
        return int(std::count(commands.begin(), commands.end(), command));
    }

    // Sets a configuration flag of the direct printer for this test.
    void setFlag(const char* flag, bool on)
    {
        // The state is recorded at the first change alone. When a test raises CFG_ETHERNET and
        // later clears it, the entry still holds the state from before the test, and TearDown puts
        // that one back.
        if (!touched_.contains(flag)) {
            // "ok" and the names of the flags that are on.
            const std::string flags = control(kDirect, "flags") + " ";
            // The name is searched with a space on both sides, so a flag whose name is part of a
            // longer one is not mistaken for it. The space added to the reply above lets the last
            // name match too.
            touched_.insert(flag, flags.find(std::string(" ") + flag + " ") != std::string::npos);
        }
        // A fatal assertion leaves this helper but not the test that called it, which goes on with
        // the flag as it was.
        ASSERT_EQ(control(kDirect, std::string(on ? "raise " : "clear ") + flag), "ok");
    }

    // The fixture owns the handler. The reference is good until TearDown or the next call, which
    // replaces the object.
    DeviceHandler& missingHandler(GenericInfos::InfosType dropped)
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(kDirect.queue);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = kDirect.model;
        // The address is that of the direct printer's emulator, so commands sent through this
        // handler show up in countOf(kDirect, ...).
        record._uri = QString::fromStdString(emulatorOf(kDirect).uri());
        missing_ = std::make_unique<MissingCommandHandler>(record, false, missingShared_,
                                                           DeviceComStrategy::NuvManager);
        missing_->init(record, missingShared_, DeviceComStrategy::NuvManager);
        // Comes after init because drop copies the handlers that exist at that moment.
        missing_->drop(dropped);
        return *missing_;
    }

    QTemporaryDir dir_;
    int saved_ = 0;
    // Flag name to its state before the test, filled by setFlag and put back by TearDown.
    QMap<QString, bool> touched_;
    // Handed to the handler's constructor and to init. It is declared before missing_, so it is
    // destroyed after it.
    QMap<GenericInfos::InfosType, InfosHandler*> missingShared_;
    std::unique_ptr<MissingCommandHandler> missing_;
};

// Ties the saved text to the traffic behind it: the save sends each read command once, and the
// text is then checked for its column, its values and the gaps between sections.
TEST_F(SaveMailToTest, SaveAsWritesTheAlignedReportOfTheFourReads)
{
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    EXPECT_EQ(block.objectName(), "saveAndSendEmail");
    EXPECT_EQ(block.saveButton()->text(), "Save as ...");
    EXPECT_EQ(block.mailButton()->text(), "Send by email");
    EXPECT_EQ(block.saveButton()->objectName(), "saveAs");
    EXPECT_EQ(block.mailButton()->objectName(), "sendByEmail");
    EXPECT_TRUE(block.saveButton()->property("settingButton").toBool());
    ASSERT_TRUE(publish(handler, block));

    const char* const reads[] = {"Ros", "Rco;gcl", "Rwifi;all", "Rcpu"};
    std::map<std::string, int> before;
    for (const char* command : reads) {
        // Counted after publish, so that commands sent up to here are not charged to the save.
        before[command] = countOf(kDirect, command);
    }
    const QString text = saveReport(block);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.startsWith("Software versions\n\n")) << text.left(40).toStdString();
    // One command of each of the four reads reached the printer, once.
    for (const char* command : reads) {
        EXPECT_EQ(countOf(kDirect, command), before[command] + 1) << command;
    }

    const QList<Row> rows = rowsOf(text);
    // Guards the loop below, which would pass without checking anything if the parser found no
    // rows.
    ASSERT_GT(rows.size(), 30);
    // Every colon in one column: the indent plus the longest full key less
    // its index prefix.
    const QJsonObject report = block.buildInfosJson();
    // The five characters taken off are the prefix, such as "0004#". With the 45-character key 4
    // as the longest, the colon stands at 20 + 45 - 5 = 60.
    const qsizetype column = 20 + SaveMailTo::getMaxLength(report, 0) - 5;
    for (const Row& row : rows) {
        EXPECT_EQ(row.colon, column) << row.text.toStdString();
    }
    EXPECT_EQ(valueOf(rows, QString::fromUtf8(BrandIdentity::kSuiteNameFull)), "9.4.0.33906");
    EXPECT_NE(valueOf(rows, "CPU serial number"), "Not available");
    EXPECT_NE(valueOf(rows, "Printer firmware version"), "Not available");
    EXPECT_EQ(valueOf(rows, "Port name"), QString::fromStdString(emulatorOf(kDirect).uri()));
    EXPECT_EQ(valueOf(rows, "Dual side module"), "Installed");

    // The untitled "System" follows the software rows after one blank line;
    // "Installed options" and "Cleaning" follow "Printer ID card" so.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Gives the first line that starts with the text once its indent is trimmed, or -1. A short
    // text such as "LCD" would also match a longer row, so the texts looked up here are distinct
    // ones.
    const auto lineOf = [&lines](const QString& text) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].trimmed().startsWith(text)) {
                return i;
            }
        }
        return -1;
    };
    const int computer = lineOf("Computer name");
    // Keeps the two indexes below, computer - 1 and computer - 2, inside the list, and fails if
    // the row was not found.
    ASSERT_GT(computer, 1);
    EXPECT_TRUE(lines[computer - 1].isEmpty());
    EXPECT_TRUE(lines[computer - 2].startsWith(QString(20, QLatin1Char(' ')))) << "a row, no title";
    const int dual = lineOf("Dual side module");
    ASSERT_GT(dual, 1);
    EXPECT_TRUE(lines[dual - 1].isEmpty());
    EXPECT_TRUE(lines[dual - 2].startsWith(QString(20, QLatin1Char(' '))));
    EXPECT_EQ(lineOf("Installed options"), -1);
    // A printed title is followed by one blank line and then its first row, hence the distance of
    // two.
    EXPECT_EQ(lineOf("Printer ID card"), lineOf("Printer name") - 2);
}

TEST_F(SaveMailToTest, AnErrorReplyReadsNotAvailableAndTheNetworkSectionFollowsTheOptions)
{
    // The emulator answers this one command with an error text. The block replaces a value that
    // contains "ERROR CDE" by "Not available", as TheValueTexts checks on its own.
    ASSERT_EQ(control(kDirect, "reply Rcpu ERROR CDE"), "ok");
    setFlag("CFG_ETHERNET", true);
    setFlag("CFG_WIFI", false);
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    ASSERT_TRUE(publish(handler, block));

    QString text = saveReport(block);
    ASSERT_FALSE(text.isEmpty());
    QList<Row> rows = rowsOf(text);
    // An error reply is taken as the answer: the command is not sent a second time.
    EXPECT_EQ(countOf(kDirect, "Rcpu"), 1);
    EXPECT_EQ(valueOf(rows, "CPU serial number"), "Not available");
    EXPECT_NE(valueOf(rows, "Crypto component serial number"), "Not available") << "the other rows come";
    EXPECT_NE(valueOf(rows, "IHM serial number"), "Not available");
    EXPECT_TRUE(text.contains("\n\nNetwork configuration\n\n"));
    EXPECT_NE(valueOf(rows, "IP adress"), "<absent>");
    EXPECT_EQ(valueOf(rows, "Wi-Fi settings"), "<absent>") << "Ethernet only";

    setFlag("CFG_ETHERNET", false);
    // The records are published again so that the block receives the changed flag before the
    // second save.
    ASSERT_TRUE(publish(handler, block));
    text = saveReport(block);
    ASSERT_FALSE(text.isEmpty());
    rows = rowsOf(text);
    EXPECT_FALSE(text.contains("Network configuration"));
    EXPECT_EQ(valueOf(rows, "IP adress"), "<absent>");
    EXPECT_EQ(valueOf(rows, "Ethernet"), "Not installed");
}

TEST_F(SaveMailToTest, SendByEmailOpensTheMailtoUrlWithTheCompactReport)
{
    // Registered before the click, so the URL comes here and no mail program is opened.
    MailCatcher mail;
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    ASSERT_TRUE(publish(handler, block));
    block.mailButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.opened.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(block.progressDialog(), nullptr);
    ASSERT_EQ(mail.opened.size(), 1);
    EXPECT_EQ(countOf(kDirect, "Rcpu"), 1);

    const QString model = handler.getModelName();
    ASSERT_FALSE(model.isEmpty());
    const QString url = QString::fromLatin1(mail.opened[0].toEncoded());
    // The recipient is a single encoded space, and the subject reads: Contact about "model"
    // printer. The comparison is made on the encoded form, so it covers the escaping of the quotes
    // and spaces too.
    const QString start = QStringLiteral("mailto:?to=%20&subject=Contact%20about%20%22") +
                          SaveMailTo::urlEncode(model) + QStringLiteral("%22%20printer.");
    EXPECT_TRUE(url.startsWith(start)) << url.left(120).toStdString();
    const qsizetype at = url.indexOf(QLatin1String("&body="));
    ASSERT_GT(at, 0);
    // The 6 is the length of "&body=". The body is cut out while still encoded and decoded
    // afterwards, so an escaped character inside it cannot be taken for a separator.
    const QString body = QUrl::fromPercentEncoding(url.mid(at + 6).toLatin1());
    EXPECT_TRUE(body.startsWith(QStringLiteral("Hello, \n\nPlease find below the information about the \"") +
                                model + QStringLiteral("\" printer:\n\n\nSoftware versions\n\n")))
        << body.left(120).toStdString();
    EXPECT_TRUE(body.endsWith("\nSincerely,\n\n"));
    // The compact rows: the indent, the text, ": " and the value.
    EXPECT_TRUE(body.contains(QString(20, QLatin1Char(' ')) +
                              QString::fromUtf8(BrandIdentity::kSuiteNameFull) +
                              QStringLiteral(": 9.4.0.33906\n")));
}

// No publish here: the block has had neither a status nor a record, and the save must finish
// without waiting for the printer.
TEST_F(SaveMailToTest, BeforeTheFirstStatusTheReportComesAtOnceWithoutCommands)
{
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    const QString text = saveReport(block);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(countOf(kDirect, "Rcpu"), 0);
    EXPECT_EQ(countOf(kDirect, "Rx"), 0);
    const QList<Row> rows = rowsOf(text);
    // These rows stay in the report and say that their value is unknown. The three below depend on
    // equipment or on the network section and are left out altogether.
    for (const char* row : {"Printer firmware version", "Printer name", "Dual side module", "Ethernet",
                            "Inserted cards", "CPU serial number", "Category"}) {
        EXPECT_EQ(valueOf(rows, row), "Not available") << row;
    }
    for (const char* absent : {"LCD firmware version", "Scanner firmware version", "IP adress"}) {
        EXPECT_EQ(valueOf(rows, absent), "<absent>") << absent;
    }
    EXPECT_FALSE(text.contains("Network configuration"));
}

TEST_F(SaveMailToTest, ACancelledSaveWritesNothing)
{
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    ASSERT_TRUE(publish(handler, block));
    // An empty path stands for the cancelled dialog.
    answerFileDialog(QString());
    block.saveButton()->click();
    // There is no file to wait for, so the end is seen from the read that reached the emulator and
    // the closed progress dialog. The reads go out even though the user cancels the save.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return countOf(kDirect, "Rcpu") == 1 && block.progressDialog() == nullptr; }, kHangGuardMs));
    // The dialog's own loop ended with the cancel.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kHangGuardMs));
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SaveMailToTest, AReadWithoutItsHandlerEndsTheWaitWithoutItsRows)
{
    DeviceHandler& handler = missingHandler(GenericInfos::IT_SendCmdAdvancedSupportInfos);
    // Checks the setup itself: indexing the reduced container with the dropped type gives null,
    // which is the case the block has to cope with.
    ASSERT_EQ(handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdAdvancedSupportInfos], nullptr);
    CountingSaveMailTo block(handler, nullptr);
    ASSERT_TRUE(publish(handler, block));
    const QString text = saveReport(block);
    ASSERT_FALSE(text.isEmpty()) << "the collection ended";
    // The missing handler suppresses its own command and no other: Ros still goes out, and the
    // rows of the other reads are filled.
    EXPECT_EQ(countOf(kDirect, "Rcpu"), 0);
    EXPECT_EQ(countOf(kDirect, "Ros"), 1);
    const QList<Row> rows = rowsOf(text);
    EXPECT_EQ(valueOf(rows, "CPU serial number"), "Not available");
    EXPECT_EQ(valueOf(rows, "Crypto component serial number"), "Not available");
    EXPECT_NE(valueOf(rows, "X-Y-Smart offsets"), "Not available") << "the other reads came";
}

TEST_F(SaveMailToTest, TheSectionsFollowTheModel)
{
    using framestest::kBadge;
    using framestest::kRetransfer;
    // A first card at 0 s: 1970-01-01 00:00:00 UTC in local time.
    ASSERT_EQ(control(kRetransfer, "reply Rpws 0"), "ok");
    // Computed at run time, because the local time at second 0 depends on the time zone of the
    // machine.
    const QString epoch = QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd hh:mm:ss");
    struct
    {
        framestest::PrinterOf printer;
        bool film;
        bool badge;
    } cases[] = {{kDirect, false, false}, {kRetransfer, true, false}, {kBadge, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        // The flags of the table are checked against the model first, so a wrong entry fails here
        // and not as a puzzling row further down.
        ASSERT_EQ(handler.hasRetransferFilm(), c.film);
        ASSERT_EQ(handler.isBadgePrinter(), c.badge);
        CountingSaveMailTo block(handler, nullptr);
        // The badge printer's report comes from its records alone (no
        // status, no reads).
        if (!c.badge) {
            // Waits for the device record alone; the offline record is not asked for in this test.
            ASSERT_TRUE(publish(handler, block, false));
        }
        const QString text = saveReport(block);
        ASSERT_FALSE(text.isEmpty());
        const QList<Row> rows = rowsOf(text);
        EXPECT_EQ(text.contains("\n\nRetransfer film information\n\n"), c.film);
        EXPECT_EQ(valueOf(rows, "Retransfert position") != "<absent>", c.film);
        // Absence is compared with the film flag: the retransfer printer lacks this row, the other
        // two have it. The next line does the same for the ribbon zone, which the badge printer
        // alone lacks.
        EXPECT_EQ(valueOf(rows, "Printed lines (length / width)") == "<absent>", c.film);
        EXPECT_EQ(valueOf(rows, "Ribbon zone") == "<absent>", c.badge);
        EXPECT_FALSE(text.contains("Lamination module 2"));
        if (c.film) {
            EXPECT_EQ(valueOf(rows, "First output print date"), epoch);
        }
    }
}

TEST_F(SaveMailToTest, ARibbonTypeTheModelDoesNotListReadsEmpty)
{
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    RibbonInfos ribbon;
    // A number the model's list does not have. The type row then exists with an empty value, and
    // the "<absent>" default below tells that from a missing row.
    ribbon._type = 9999;
    ribbon._progress = 85;
    ribbon._remaining = 170;
    ribbon._batchNumber = 4321;
    ribbon._capacity = 200;
    block.GetRibbonInfos(ribbon);
    const QJsonObject section = block.buildInfosJson().value(SaveMailTo::reportKey(43)).toObject();
    EXPECT_EQ(section.value(SaveMailTo::reportKey(37)).toString(QStringLiteral("<absent>")), "");
    // Built from two fields of the record, _progress 85 and _remaining 170.
    EXPECT_EQ(section.value(SaveMailTo::reportKey(38)).toString(), "85% (170 prints)");
    // Lot number and capacity are numbers, the other values strings.
    EXPECT_TRUE(section.value(SaveMailTo::reportKey(41)).isDouble());
    EXPECT_EQ(section.value(SaveMailTo::reportKey(41)).toInt(), 4321);
    EXPECT_TRUE(section.value(SaveMailTo::reportKey(44)).isDouble());
    EXPECT_TRUE(section.value(SaveMailTo::reportKey(45)).isString());
    EXPECT_EQ(section.value(SaveMailTo::reportKey(36)).toString(), "Color ribbon");
    // A copy without ribbon data: every row "Not available".
    ribbon._type = -1;
    block.GetRibbonInfos(ribbon);
    const QJsonObject none = block.buildInfosJson().value(SaveMailTo::reportKey(43)).toObject();
    for (auto it = none.constBegin(); it != none.constEnd(); ++it) {
        // toString() gives an empty string for a JSON number, so this also requires lot number and
        // capacity to have turned from numbers into text.
        EXPECT_EQ(it.value().toString(), "Not available") << it.key().toStdString();
    }
}

TEST_F(SaveMailToTest, OneLaminationModuleGivesItsSectionAndFirmwareRow)
{
    // Set before the status is published, so that the block receives it with the module already
    // configured.
    setFlag("CFG_LAMINATOR", true);
    DeviceHandler& handler = handlerOf(kDirect);
    CountingSaveMailTo block(handler, nullptr);
    ASSERT_TRUE(publish(handler, block));
    // deliver would return false here and fail the test, although a model without this handler is
    // no error.
    if (handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_LaminationInfos) == nullptr) {
        GTEST_SKIP() << "no lamination handler for this model";
    }
    ASSERT_TRUE(deliver(handler, GenericInfos::IT_LaminationInfos, [&] { return block.laminationInfos; }));
    const QString text = saveReport(block);
    ASSERT_FALSE(text.isEmpty());
    const QList<Row> rows = rowsOf(text);
    // The line breaks on both sides pin the title. The bare text would also be found in the row
    // "Lamination module 1 firmware version".
    EXPECT_TRUE(text.contains("\n\nLamination module 1\n\n"));
    EXPECT_FALSE(text.contains("Lamination module 2"));
    EXPECT_NE(valueOf(rows, "Lamination module 1 firmware version"), "<absent>");
    EXPECT_NE(valueOf(rows, "Default temperature"), "<absent>");
}

// --- the key list and the text routines ------------------------------------

TEST(SaveMailToKeysTest, TheKeyListEntryByEntry)
{
    // The position in this list is the number in the key, so an entry put in the middle shifts the
    // ones after it, along with the plain indexes the other tests use. Some texts occur more than
    // once, such as "Film code" at 49, 52 and 60; the number keeps their keys apart.
    const char* texts[] = {"Software versions",
                           "%1",
                           "Printer firmware version",
                           "LCD firmware version",
                           "LCD graphical resources firmware version",
                           "Scanner firmware version",
                           "Lamination module 1 firmware version",
                           "Lamination module 2 firmware version",
                           "System",
                           "Computer name",
                           "Operating system",
                           "Printer ID card",
                           "Printer name",
                           "Port name",
                           "Printer model",
                           "Printer zone",
                           "Printer Serial Number (S/N)",
                           "First output print date",
                           "Installed options",
                           "Dual side module",
                           "LCD",
                           "Magnetic encoding station",
                           "Contact encoding station",
                           "Contactless encoding station",
                           "Ethernet",
                           "Wi-Fi",
                           "Mechanical / Electro mechanical lock",
                           "Lisquel",
                           "Scanner",
                           "Cleaning",
                           "Print head kit number",
                           "X-Y-Smart offsets",
                           "Printed lines (length / width)",
                           "Inserted cards",
                           "Cleaning cycles (head)",
                           "Cleaning cycles (global)",
                           "Category",
                           "Type",
                           "Remaining capacity",
                           "Designation",
                           "Serial number (S/N)",
                           "Lot number",
                           "Internal code",
                           "Ribbon information",
                           "Ribbon capacity",
                           "Ribbon code",
                           "Ribbon zone",
                           "Retransfer film information",
                           "Film capacity",
                           "Film code",
                           "Film zone",
                           "Lamination module 1",
                           "Film code",
                           "Description",
                           "Film capacity",
                           "Remaining capacity",
                           "Default front speed",
                           "Default back speed",
                           "Default temperature",
                           "Lamination module 2",
                           "Film code",
                           "Description",
                           "Film capacity",
                           "Remaining capacity",
                           "Default front speed",
                           "Default back speed",
                           "Default temperature",
                           "Network configuration",
                           "IP adress",
                           "MAC adress",
                           "Multicast adress",
                           "DHCP enabled",
                           "Subnet mask",
                           "Gateway adress",
                           "Wi-Fi settings",
                           "Advanced support information",
                           "Crypto component serial number",
                           "Card counter",
                           "Printer zone (decimal)",
                           "Advanced support information",
                           "Printer error management",
                           "CPU serial number",
                           "Printer type (decimal)",
                           "Printer configuration",
                           "Project mode",
                           "Monochrome only",
                           "Printing mode",
                           "Feeder type",
                           "Raw status",
                           "IHM serial number",
                           "IHM association status",
                           "Ribbon status",
                           "Retransfert position"};
    ASSERT_EQ(SaveMailTo::reportKeyCount(), 93);
    // With both counts equal to 93, the loop stays inside the array and covers each entry.
    ASSERT_EQ(int(sizeof(texts) / sizeof(texts[0])), 93);
    for (int i = 0; i < 93; ++i) {
        // Four digits with leading zeros make the text order equal to the numeric one: "0009#"
        // sorts before "0010#", as QJsonObject needs to keep the report in order. The text is
        // appended after arg() has run, so the "%1" of entry 1 survives.
        EXPECT_EQ(SaveMailTo::reportKey(i), QStringLiteral("%1#").arg(i, 4, 10, QLatin1Char('0')) + texts[i])
            << i;
    }
    // Key 1 is a pattern: the suite's name is filled in when the report is built.
    EXPECT_EQ(SaveMailTo::reportKey(1).arg(QStringLiteral("Suite")), "0001#Suite");
}

TEST(SaveMailToTextTest, TheValueTexts)
{
    // The marker counts at the end of a text as well as at its start, and the whole value is
    // replaced, including the part before it.
    EXPECT_EQ(SaveMailTo::validOrNone("abc ERROR CDE"), "Not available");
    EXPECT_EQ(SaveMailTo::validOrNone("ERROR PARAMETRES"), "Not available");
    EXPECT_EQ(SaveMailTo::validOrNone("error cde"), "error cde") << "case-sensitive";
    EXPECT_EQ(SaveMailTo::extractJsonKeyTxt("0012#Printer name"), "Printer name");
    // The cut is made at the first "#", so a further one belongs to the text. Without any, the
    // text comes back unchanged.
    EXPECT_EQ(SaveMailTo::extractJsonKeyTxt("0012#a#b"), "a#b");
    EXPECT_EQ(SaveMailTo::extractJsonKeyTxt("plain"), "plain");
    // Letters and "-", ".", "_", "~" stay as they are. Other characters become one escape per
    // UTF-8 byte, so "é" gives two, %C3%A9.
    EXPECT_EQ(SaveMailTo::urlEncode(QStringLiteral("a-b._~ #%\"é")), "a-b._~%20%23%25%22%C3%A9");
}

TEST(SaveMailToTextTest, LayoutsOfRowsNumbersAndLinesOfAValue)
{
    const QString& lcdGraph = SaveMailTo::reportKey(4);
    // The pads written out below rest on this length; a longer text for key 4 would move them all.
    ASSERT_EQ(lcdGraph.size(), 45);
    QJsonObject software;
    software.insert(SaveMailTo::reportKey(2), "1.2");
    software.insert(lcdGraph, "G7");
    QJsonObject ribbon;
    ribbon.insert(SaveMailTo::reportKey(41), 1234);
    // Covers the cleaning of a value with several lines: outer spaces and the carriage return go,
    // the empty line is dropped, and "first" and "second" remain. It is inserted after key 41 but
    // printed before it, since QJsonObject orders by key.
    ribbon.insert(SaveMailTo::reportKey(39), " first \r\n\n  second\n");
    QJsonObject system;
    system.insert(SaveMailTo::reportKey(9), "host");
    QJsonObject report;
    report.insert(SaveMailTo::reportKey(0), software);
    report.insert(SaveMailTo::reportKey(8), system);
    report.insert(SaveMailTo::reportKey(43), ribbon);
    EXPECT_EQ(SaveMailTo::getMaxLength(report, 0), 45);

    const QString sp20(20, QLatin1Char(' '));
    const QString aligned = SaveMailTo::buildInfosTxt(report, true);
    // The colon at column 60: 20 + 45 - 5.
    const QString firmware = sp20 + "Printer firmware version" + QString(16, QLatin1Char(' ')) + ": 1.2\n";
    ASSERT_EQ(firmware.indexOf(':'), 60);
    // 20 + 11 + 29 puts the colon at 60, and with ": " the string is 62 wide. Further lines of the
    // value are indented by that width, so they stand under its first line.
    const QString designation = sp20 + "Designation" + QString(29, QLatin1Char(' ')) + ": ";
    // Key 4 is the longest and gets no pad. The system section shows no title, just a blank line
    // before its row, while the ribbon title has a blank line on either side.
    EXPECT_EQ(aligned, "Software versions\n\n" + firmware + sp20 +
                           "LCD graphical resources firmware version: G7\n" + "\n" + sp20 + "Computer name" +
                           QString(27, QLatin1Char(' ')) + ": host\n" + "\n" + "\nRibbon information\n\n" +
                           designation + "first\n" + QString(designation.size(), QLatin1Char(' ')) +
                           "second\n" + sp20 + "Lot number" + QString(30, QLatin1Char(' ')) + ": 1234\n" +
                           "\n");

    const QString compact = SaveMailTo::buildInfosTxt(report, false);
    const QString sp40(40, QLatin1Char(' '));
    // Without alignment, a value of several lines starts on a line of its own and each of its
    // lines is indented by 40 spaces. A value of one line stays behind its text.
    EXPECT_EQ(compact, "Software versions\n\n" + sp20 + "Printer firmware version: 1.2\n" + sp20 +
                           "LCD graphical resources firmware version: G7\n\n" + sp20 +
                           "Computer name: host\n\n" + "\nRibbon information\n\n" + sp20 + "Designation: \n" +
                           sp40 + "first\n" + sp40 + "second\n" + sp20 + "Lot number: 1234\n\n");
    // A report without sections gives no text at all, not even a line break.
    EXPECT_EQ(SaveMailTo::buildInfosTxt(QJsonObject(), true), "");
}

} // namespace

#include "SaveMailToTest.moc"
