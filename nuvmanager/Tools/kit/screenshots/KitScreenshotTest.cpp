// The widget kit on a real X server: Xvfb at 1440x900, the Qt xcb platform.
// A settings-like panel of every kit control (with a section unfolded, a
// contextual help strip folded and unfolded, icon buttons normal and
// disabled), the same panel after the switch to French, a help bubble open
// above its icon, and a combo box's list with a separator row are grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI, where
// they fail.

#include "ContextuelHelp.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "NuvComboBox.h"
#include "NuvDropDownMenu.h"
#include "NuvHelpWidgets.h"
#include "NuvQSpinBox.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/CommonTranslate.h>
#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using nuvtest::screen::unavailable;

namespace {

// Too long for one line of the panel, so the same text shows the difference between the folded and
// the unfolded strip.
constexpr const char* kLongHelp =
    "The printer goes to standby after this many minutes without a job. A job or a press on the "
    "front button wakes it; the first card then takes a few seconds longer while the print head warms up.";

// A settings block of the kit's controls; its class name is the context of
// its texts.
class KitShowcase : public QWidget
{
    Q_OBJECT

public:
    KitShowcase()
    {
        setObjectName("MainWidget");
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 16, 24, 16);
        column->setSpacing(10);

        auto* title = new TitleSectionWidget("Standby", this);
        title->addButton(
            new NuvIconButton(nullptr, NuvSvgImage(":/icons/help_black_48dp.svg", QSize(20, 20))));
        title->translateUi();
        column->addWidget(title);

        // The grid has no parent until addLayout hands it to the column. Columns 0 to 2 hold
        // label, control and help icon; the last two rows span all three.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->addWidget(new NuvQLabel(this, "Standby delay", ""), 0, 0);
        // The argument is the delay of the change report in milliseconds, the interval
        // CompoundControlsTest reads from the control's timer.
        auto* spin = new NuvQSpinBox(1000, this);
        spin->setRange(0, 120);
        spin->setValue(15);
        grid->addWidget(spin, 0, 1);
        grid->addWidget(new NuvHelpWidget(
                            {"Minutes without a job before the printer sleeps.", "0 keeps it awake."}, this),
                        0, 2);

        grid->addWidget(new NuvQLabel(this, "Card output", ""), 1, 0);
        combo = new NuvQComboBox(QList<std::pair<int, const char*>>{{0, "Front"}, {1, "Back"}, {2, "Reject"}},
                                 this);
        // The separator becomes row 2, between Back and Reject, and pushes Reject down to row 3.
        // Rows and ids therefore differ from there on, which is why the selection below goes by
        // id.
        combo->comboBox()->insertSeparator(2);
        combo->setID(1, true);
        grid->addWidget(combo, 1, 1);

        printerName = "Office printer";
        // A typed composition: the first text is the format, looked up as a key, and the printer
        // name fills %1 untranslated.
        grid->addWidget(new NuvQLabel(this,
                                      {{TranslationTuple::TranslatedKey, "Printer: %1"},
                                       {TranslationTuple::PlainText, printerName}},
                                      ""),
                        2, 0, 1, 3);
        grid->addWidget(new NuvQCheckBox(this, "Eject the card at the end"), 3, 0, 1, 3);
        column->addLayout(grid);

        auto* description = new DescriptionLabel({{0, "Front description"}, {1, "Back description"}}, this);
        description->setObjectTranslator(this);
        description->setDescr(1);
        column->addWidget(description);

        auto* tabs = new NuvQTabWidget(this);
        tabs->addTab(new QLabel("Front side settings"), "Front");
        tabs->addTab(new QLabel("Back side settings"), "Back");
        tabs->setTabWidth(0, 40);
        tabs->setTabWidth(1, 120);
        tabs->setFixedHeight(90);
        column->addWidget(tabs);

        auto* section = new NuvDropDownMenu("Colour", 0, this);
        auto* content = new QLabel("Contrast, brightness and gamma of the colour panels.");
        // The section opens by the height of its content, here 40 pixels, on top of its collapsed
        // height.
        content->setFixedHeight(40);
        section->setContentLayout(content);
        section->toggle(true);
        column->addWidget(section);

        folded = new ContextuelHelp(kLongHelp, 520, this);
        column->addWidget(folded);
        unfolded = new ContextuelHelp(kLongHelp, 520, this);
        column->addWidget(unfolded);

        auto* buttons = new QHBoxLayout;
        // These two name their context themselves instead of using the panel's class name; the
        // French test checks GEN_Cancel in that same context.
        buttons->addWidget(new NuvQPushButton(this, "CommonTranslate", "GEN_Cancel", true));
        buttons->addWidget(new NuvQPushButton(this, "CommonTranslate", "GEN_Save", true));
        // Created without a parent; the panel becomes its parent when the row's layout is added to
        // the column.
        auto* disabled =
            new NuvIconButton(nullptr, NuvSvgImage(":/icons/help_black_48dp.svg", QSize(20, 20)));
        disabled->setEnabled(false);
        buttons->addWidget(disabled);
        buttons->addStretch(1);
        column->addLayout(buttons);
        // Takes the height left over, so that the rows stay together at the top instead of
        // spreading.
        column->addStretch(1);
    }

    // Refreshes both help strips and settles the layout. It belongs after the panel is shown and
    // again after a language change, since the elided text depends on the width and on the
    // language.
    void unfold()
    {
        folded->translateUi();
        // Setting the state, unlike a click, can be repeated: the second call in the French test
        // leaves the strip unfolded.
        unfolded->expandButton()->setChecked(true);
        unfolded->translateUi();
        // The new heights lay the panel out again before the next grab.
        for (int round = 0; round < 3; ++round) {
            // Laying out one level can post a request for the level above, so one pass may not be
            // enough; a round with nothing posted does no harm.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    // These pointers do not own their widgets, which are children of the panel and go with it.
    NuvQComboBox* combo = nullptr;
    QString printerName;
    ContextuelHelp* folded = nullptr;
    ContextuelHelp* unfolded = nullptr;
};

class KitScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both macros return from SetUp, and the test body is then not run. TearDown still is,
        // with a null showcase, which reset() accepts.
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        // The language is set before the panel is built, so its first texts are already in the
        // language of the run.
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        showcase = std::make_unique<KitShowcase>();
        // Ends at x 800 and y 840, inside the 1440x900 screen, so no part of the panel is cut off.
        showcase->setGeometry(200, 40, 600, 800);
        showcase->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(showcase.get(), 20000));
        showcase->unfold();
    }

    void TearDown() override { showcase.reset(); }

    static void keep(const QString& name, QWidget& window)
    {
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }

    // Declared before the showcase, so it is constructed first and destroyed after it; the panel
    // never outlives the preferences file helper.
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    std::unique_ptr<KitShowcase> showcase;
};

} // namespace

TEST_F(KitScreenshotTest, TheControlsInEnglishAndFrench)
{
    keep("kit-controls", *showcase);
    GlobalTranslator::changeLanguage(LangFrench, true);
    // Delivers the posted language events at once; without this the grab could still show the
    // English texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    showcase->unfold();
    EXPECT_EQ(CommonTranslate::tr("GEN_Cancel"), "Annuler");
    keep("kit-controls-french", *showcase);
    // The language belongs to the process, not to the panel. The EXPECT above does not return on
    // failure, so this line is reached even when the French text is wrong.
    GlobalTranslator::changeLanguage(GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish),
                                     true);
}

TEST_F(KitScreenshotTest, AHelpBubbleAboveItsIcon)
{
    auto* help = showcase->findChild<HelpIconWidget*>();
    ASSERT_NE(help, nullptr);
    help->displayTootip(true);
    // The bubble is a window of its own, so it is waited for and grabbed separately from the
    // panel.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help->popup(), 20000));
    keep("kit-help-bubble", *help->popup());
    help->displayTootip(false);
}

TEST_F(KitScreenshotTest, AComboListWithItsSeparator)
{
    showcase->combo->comboBox()->showPopup();
    // view() is just the list inside the popup; window() gives the popup around it, with its frame
    // area.
    QWidget* list = showcase->combo->comboBox()->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, 20000));
    keep("kit-combo-list", *list);
    showcase->combo->comboBox()->hidePopup();
}

int main(int argc, char** argv)
{
    // The style sheet is passed as a function, not as a finished text, so it can be asked for once
    // the application is set up.
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-kit-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}

#include "KitScreenshotTest.moc"
