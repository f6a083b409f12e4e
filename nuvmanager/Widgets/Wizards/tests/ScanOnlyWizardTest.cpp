// The scan-only wizard on a real device handler of the emulated printer, its
// card scanner played by the scanner double: the start rule (cards, a count,
// a folder and a card side), a folder gone before the start (the preference
// removed, an error dialog, nothing sent), a batch that the feeder cuts
// short (the count going down, the feeder dialog) or that ends complete, the
// image files named after the manager's clock and kept in the chosen folder,
// Cancel during a card (no dialog), the card sides read from and written to
// the printer's setting.
#include "ScanOnlyWizard.h"
#include "EmulatedPrinters.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ManagerClock.h"
#include "NuvMultiButtonWidget.h"
#include "NuvVariant.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ScannerDouble.h>

#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

using S = NuvManagerSettings;

const QDateTime kScanTime(QDate(2026, 3, 14), QTime(9, 26, 53));
const QString kStamp = QStringLiteral("20260314-092653");

// A card face as the scanner hands it over, encoded.
std::vector<char> cardFace(const char* format, QColor colour)
{
    QImage image(1012, 638, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(0, 200, 1012, 120, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return std::vector<char>(bytes.begin(), bytes.end());
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class ScanOnlyWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        // A printer that answers its Wi-Fi name, as the handler asks it.
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().setReply("Rscan", "E 12 345 6");
        ASSERT_TRUE(printer().raiseFlag("CFG_SCANNER"));
        scanner_.script().setImages(cardFace("PNG", Qt::darkBlue), cardFace("JPEG", Qt::darkRed));
        managerclock::setLocalDateTimeForTests(kScanTime);
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir("scans"));
        folder_ = root_.filePath("scans");
        S::setStringValue(S::ScannedImagesRepository, folder_);
        loadFeeder(20);
        printer().clearRecord();
    }
    void TearDown() override
    {
        EmulatedPrinters::TearDown();
        printer().resetCommands();
        managerclock::setLocalDateTimeForTests(QDateTime());
        S::remove(S::ScannedImagesRepository);
    }

    static void setFeeder(nuvemu::PrinterState& s, bool cards)
    {
        nuvemu::StatusFlags::find("INF_CARD_FEEDER")->set(s.status, cards);
        nuvemu::StatusFlags::find(nuvemu::StatusFlags::kFeederEmpty)->set(s.status, !cards);
    }

    // The feeder holds `cards` cards: the batch's first "Sce" takes out no
    // card, each later one a scanned card; once the last is out the feeder
    // is empty. `onSce` runs at each "Sce" with its number from 1.
    void loadFeeder(int cards, std::function<void(int)> onSce = {})
    {
        ejects_ = 0;
        printer().update([cards](nuvemu::PrinterState& s) { setFeeder(s, cards > 0); });
        printer().setHandler("Sce", [this, cards, onSce](const std::string&, nuvemu::PrinterState& s) {
            const int number = ++ejects_;
            if (number > cards) {
                setFeeder(s, false);
            }
            if (onSce) {
                onSce(number);
            }
            return std::string("OK");
        });
    }

    static int sceCount()
    {
        const std::vector<std::string> commands = printer().commands();
        return static_cast<int>(std::count(commands.begin(), commands.end(), "Sce"));
    }

    // The scanning page, current, its status read.
    ScanningCards* scanningPage(ScanOnlyWizard& wizard)
    {
        auto* step = static_cast<ScanningCards*>(wizard.pages().at(1));
        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%t", Poco::Message::PRIO_TRACE);
        wizard.reinitWizard();
        wizard.onNextPressed();
        EXPECT_EQ(wizard.currentPage(), step);
        EXPECT_TRUE(waitFor(
            [&] { return capture.text().find("[Scanning operation] GetStatusInfos") != std::string::npos; }));
        return step;
    }

    static std::vector<int> counts(const QSignalSpy& spy) { return wizardtest::firstIntArguments(spy); }

    nuvtest::ScannerDouble scanner_;
    QTemporaryDir root_;
    QString folder_;
    std::atomic<int> ejects_{0};
};

TEST_F(ScanOnlyWizardTest, PagesTextsAndTheStartRule)
{
    {
        ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
        EXPECT_EQ(wizard.getWizardName(), "ScanOnlyWizard");
        EXPECT_EQ(wizard.titleLabel()->text(), "Scanning wizard");
        EXPECT_EQ(wizard.subtitleLabel()->text(),
                  "This wizard will assist you step-by-step to scan a batch of preprinted cards");
        ASSERT_EQ(wizard.pages().size(), 2);
        EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the printer");
        ScanningCards* step = scanningPage(wizard);
        EXPECT_EQ(step->titleLabel()->text(), "Scanning operation");
        QStringList labels;
        for (const QLabel* label : step->instructionLabels()) {
            labels << label->text();
        }
        EXPECT_EQ(labels,
                  QStringList({"1. Please, remove the blank cards from the feeder and insert the pre-printed "
                               "cards to be scanned.",
                               "2. Images will be stored in the following repository:",
                               "3. Please specify the sides of the card to be saved:",
                               "4. Number of cards to scan (from 1 to 99):"}));
        EXPECT_EQ(step->startButton()->text(), "Start scanning");
        EXPECT_EQ(step->startButton()->objectName(), "settingButton");
        EXPECT_EQ(step->browseButton()->objectName(), "settingButton");
        EXPECT_TRUE(step->folderField()->isReadOnly());
        EXPECT_EQ(step->folderField()->text(), folder_) << "the preference";
        EXPECT_EQ(step->countBox()->maximum(), 99);
        EXPECT_FALSE(step->noCountRow());
        const QMap<int, QString> sideTexts{{0, "Front / Back"}, {1, "Front"}, {2, "Back"}};
        ASSERT_FALSE(step->sidesSelector()->buttons().isEmpty());
        for (QAbstractButton* button : step->sidesSelector()->buttonGroup()->buttons()) {
            const int id = step->sidesSelector()->buttonGroup()->id(button);
            EXPECT_EQ(button->text(), sideTexts.value(id)) << id;
        }
        EXPECT_TRUE(step->ready());
        EXPECT_EQ(step->countBox()->value(), 0);
        EXPECT_FALSE(step->startButton()->isEnabled()) << "no count";
        // The first answer gives no default side here: none is chosen, and a
        // batch would save no image.
        ASSERT_TRUE(waitFor([&] { return step->sidesReceived(); }));
        EXPECT_EQ(step->sidesSelector()->buttonGroup()->checkedId(), -1);
        step->countBox()->setValue(1);
        EXPECT_FALSE(step->startButton()->isEnabled()) << "no card side";
        int sent = 0;
        QObject::connect(step, &ScanningCards::sendCommand, [&] { ++sent; });
        step->launchScanning();
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(step->progressDialog(), nullptr);
        step->sidesSelector()->buttonGroup()->button(1)->click();
        for (const int count : {1, 99}) {
            step->countBox()->setValue(count);
            EXPECT_TRUE(step->startButton()->isEnabled()) << count;
        }
        step->countBox()->setValue(0);
        EXPECT_FALSE(step->startButton()->isEnabled());
        releaseHandlers();
    }

    // A feeder reported empty, no folder or no card side keeps Start
    // disabled.
    const struct
    {
        const char* name;
        bool cards;
        bool folder;
        bool side;
        bool enabled;
    } cases[] = {
        {"cards, a folder and a side", true, true, true, true},
        {"feeder empty", false, true, true, false},
        {"no folder", true, false, true, false},
        {"no side", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadFeeder(c.cards ? 20 : 0);
        if (c.folder) {
            S::setStringValue(S::ScannedImagesRepository, folder_);
        } else {
            S::remove(S::ScannedImagesRepository);
        }
        ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
        ScanningCards* step = scanningPage(wizard);
        EXPECT_EQ(step->ready(), c.cards);
        if (c.side) {
            step->sidesSelector()->buttonGroup()->button(0)->click();
        }
        step->countBox()->setValue(3);
        EXPECT_EQ(step->startButton()->isEnabled(), c.enabled);
        releaseHandlers();
    }
}

// The Tavik Essential has no feeder sensor: no count row, and Start is
// enabled once a card side is chosen, even with the feeder reported empty
// and no count.
TEST_F(ScanOnlyWizardTest, TheTavikEssentialHasNoCountRow)
{
    loadFeeder(0);
    constexpr hometest::Model kEssential{NUVARA_MODEL_TAVIK_ESSENTIAL, "Nuvara Tavik Essential"};
    ScanOnlyWizard wizard(handlerOf(kEssential));
    ScanningCards* step = scanningPage(wizard);
    EXPECT_TRUE(step->noCountRow());
    EXPECT_FALSE(step->ready());
    EXPECT_TRUE(step->countBox()->isHidden());
    EXPECT_TRUE(step->instructionLabels().at(3)->isHidden());
    EXPECT_EQ(step->countBox()->value(), 0);
    ASSERT_TRUE(waitFor([&] { return step->sidesReceived(); }));
    EXPECT_FALSE(step->startButton()->isEnabled()) << "no card side";
    step->sidesSelector()->buttonGroup()->button(2)->click();
    EXPECT_TRUE(step->startButton()->isEnabled());
}

// The folder chosen earlier is gone at Start: the preference is removed,
// the error dialog tells it, nothing reaches the printer, and the next visit
// of the page shows no folder.
TEST_F(ScanOnlyWizardTest, AFolderRemovedBeforeStart)
{
    ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    ScanningCards* step = scanningPage(wizard);
    step->sidesSelector()->buttonGroup()->button(0)->click();
    step->countBox()->setValue(2);
    ASSERT_TRUE(step->startButton()->isEnabled());
    ASSERT_TRUE(QDir(folder_).removeRecursively());
    int sent = 0;
    QObject::connect(step, &ScanningCards::sendCommand, [&] { ++sent; });

    step->startButton()->click();
    ASSERT_TRUE(step->scanErrorDialog()->isVisible());
    EXPECT_TRUE(step->scanErrorDialog()->isModal());
    EXPECT_EQ(step->errorPanel()->objectName(), "exitWizardDialog");
    EXPECT_EQ(step->errorPanel()->titleLabel()->text(), "Scanner image directory error!");
    EXPECT_EQ(step->errorPanel()->textLabel()->text(),
              "The specified directory for scanned images storage does not exist anymore!\nPlease, enter a "
              "valid directory path!");
    EXPECT_EQ(step->errorPanel()->closeButton()->text(), "Close");
    EXPECT_FALSE(S::exists(S::ScannedImagesRepository));
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_EQ(sceCount(), 0);

    step->errorPanel()->closeButton()->click();
    EXPECT_FALSE(step->scanErrorDialog()->isVisible());
    scanningPage(wizard);
    EXPECT_TRUE(step->folderField()->text().isEmpty());
    step->countBox()->setValue(2);
    EXPECT_FALSE(step->startButton()->isEnabled());
}

// A folder answer of the chooser becomes the preference only when it is an
// existing folder; a cancelled chooser (empty answer) changes nothing.
TEST_F(ScanOnlyWizardTest, TheChosenFolderBecomesThePreference)
{
    ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    ScanningCards* step = scanningPage(wizard);
    ASSERT_TRUE(QDir(root_.path()).mkdir("other"));
    const QString other = root_.filePath("other");
    const struct
    {
        QString answer;
        QString kept;
    } cases[] = {
        {QString(), folder_},
        {root_.filePath("missing"), folder_},
        {other, other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        step->useRepository(c.answer);
        EXPECT_EQ(step->folderField()->text(), c.kept);
        EXPECT_EQ(S::getStringValue(S::ScannedImagesRepository), c.kept);
    }
}

// A batch of five: the count shows the cards still to scan; a feeder that
// runs out after three cards stops it and the feeder dialog says so; a full
// batch ends at 0 without a dialog, Start disabled. Finish either way. The
// front faces are saved as "<folder>/<yyyyMMdd-hhmmss>_IMG-01-FRONT-
// <COLOR|GRAY><600|300>.<ext>" at the manager's time, the kind and extension
// after the printer's image settings (later cards of the same second get a
// number), and nothing is written outside the folder.
TEST_F(ScanOnlyWizardTest, BatchesOfFiveCards)
{
    const struct
    {
        int cards;
        std::vector<int> shown;
        bool dialog;
    } cases[] = {
        {3, {4, 3, 2}, true},
        {5, {4, 3, 2, 1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
        DeviceHandler& handler = handlerOf(hometest::kCorvel2);
        loadFeeder(c.cards);
        ScanOnlyWizard wizard(handler);
        ScanningCards* step = scanningPage(wizard);
        QAbstractButton* front = step->sidesSelector()->buttonGroup()->button(1);
        ASSERT_NE(front, nullptr);
        front->click();
        step->countBox()->setValue(5);
        ASSERT_TRUE(step->startButton()->isEnabled());
        EXPECT_FALSE(wizard.finishButton()->isEnabled());
        QSignalSpy shown(step->countBox(), &QSpinBox::valueChanged);
        printer().clearRecord();

        step->startButton()->click();
        ASSERT_TRUE(step->scanning());
        ASSERT_NE(step->progressDialog(), nullptr);
        EXPECT_FALSE(step->startButton()->isEnabled()) << "one batch at a time";
        ASSERT_TRUE(waitFor([&] { return !step->scanning(); }));
        EXPECT_EQ(counts(shown), c.shown);
        EXPECT_EQ(sceCount(), c.cards + 1);
        EXPECT_EQ(step->progressDialog(), nullptr);
        EXPECT_TRUE(wizard.finishButton()->isEnabled());
        EXPECT_EQ(step->scanErrorDialog()->isVisible(), c.dialog);
        if (c.dialog) {
            EXPECT_EQ(step->errorPanel()->titleLabel()->text(), "Feeder empty, please insert cards!");
            EXPECT_EQ(step->errorPanel()->textLabel()->text(),
                      "There are not enough cards to complete the scanning process!");
            step->errorPanel()->closeButton()->click();
            EXPECT_FALSE(step->scanErrorDialog()->isVisible());
        } else {
            EXPECT_EQ(step->countBox()->value(), 0);
            EXPECT_FALSE(step->startButton()->isEnabled());
        }

        // The image settings are the printer's own: the name tells them.
        const QStringList files = entriesOf(folder_);
        ASSERT_EQ(files.size(), c.cards);
        const QRegularExpression name("^" + kStamp +
                                      "_IMG-01-FRONT-((COLOR|GRAY)(300|600))(_[0-9]+)?\\.(jpg|png|bmp)$");
        const QRegularExpressionMatch first = name.match(files.value(0));
        ASSERT_TRUE(first.hasMatch()) << files.value(0).toStdString();
        EXPECT_TRUE(first.captured(4).isEmpty()) << "the first card's name has no number";
        for (int card = 2; card <= c.cards; ++card) {
            const QString numbered = kStamp + "_IMG-01-FRONT-" + first.captured(1) + "_" +
                                     QString::number(card) + "." + first.captured(5);
            EXPECT_TRUE(files.contains(numbered)) << numbered.toStdString();
        }
        EXPECT_TRUE(QFileInfo(folder_ + "/" + files.value(0)).isFile());
        EXPECT_EQ(entriesOf(root_.path()), QStringList{"scans"}) << "nothing beside the folder";
        releaseHandlers();
    }
}

// Cancel while the second card is in the scanner: the batch ends after it,
// 3 cards shown, and no dialog tells of the cards left.
TEST_F(ScanOnlyWizardTest, ACancelledBatchShowsNoDialog)
{
    ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    ScanningCards* step = scanningPage(wizard);
    step->sidesSelector()->buttonGroup()->button(0)->click();
    step->countBox()->setValue(5);
    NuvProgressWidget* progress = nullptr;
    loadFeeder(10, [&](int number) {
        // The operator's Cancel, from the GUI thread, as the second card
        // comes out ("Sce" number 3).
        if (number == 3) {
            QMetaObject::invokeMethod(
                progress, [progress] { emit progress->close(); }, Qt::BlockingQueuedConnection);
        }
    });
    printer().clearRecord();
    step->startButton()->click();
    progress = step->progressWidget();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(waitFor([&] { return !step->scanning(); }));
    EXPECT_EQ(step->countBox()->value(), 3);
    EXPECT_EQ(sceCount(), 3);
    EXPECT_FALSE(step->scanErrorDialog()->isVisible());
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    EXPECT_TRUE(step->startButton()->isEnabled());
}

// The first answer of the card sides shows the setting's default (which
// this printer's settings do not give: nothing is selected), not the
// printer's value; later answers show the value; a click writes the setting
// to the printer.
TEST_F(ScanOnlyWizardTest, CardSidesFollowThePrinterSetting)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    ScanOnlyWizard wizard(handler);
    ScanningCards* step = scanningPage(wizard);
    QButtonGroup* group = step->sidesSelector()->buttonGroup();
    ASSERT_TRUE(waitFor([&] { return step->sidesReceived(); }));
    const int firstShown = group->checkedId();
    emit step->AskPLScanCardSides();
    ASSERT_TRUE(waitFor([&] { return group->checkedId() != -1; }));
    const int current = group->checkedId();
    EXPECT_NE(firstShown, current) << "the first answer is the default";

    QTemporaryDir logs;
    const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE, "%t",
                                      Poco::Message::PRIO_TRACE);
    const int other = current == 2 ? 1 : 2;
    ASSERT_NE(group->button(other), nullptr);
    group->button(other)->click();
    EXPECT_TRUE(waitFor([&] {
        const std::string text = capture.text();
        const auto set = text.find("SET_PLScanCardSides");
        return set != std::string::npos && text.find("request done", set) != std::string::npos;
    }));
    EXPECT_EQ(group->checkedId(), other);
}

TEST_F(ScanOnlyWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::ScanOnly);
    EXPECT_NE(qobject_cast<ScanOnlyWizard*>(area.wizardOf(handler.getDeviceName(), WizardManager::ScanOnly)),
              nullptr);
}

} // namespace
