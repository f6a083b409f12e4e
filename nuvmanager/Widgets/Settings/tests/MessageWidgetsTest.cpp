// The contents of the wizards' message dialogs: their buttons (names,
// "highlight", texts, order, signalNames), icons and translated texts
// (widgets offscreen).
#include "ErrorMessageWidget.h"
#include "KitFixture.h"
#include "MessageWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The widget whose class name is a wizard's translation context.
class WizardPage : public QWidget
{
    Q_OBJECT
};

// What expectButtons checks of one button. The signal is a bare name without parentheses, spelled
// as in the list of signal names passed along with it.
struct Button
{
    std::string name;
    bool highlight;
    std::string text;
    std::string signal;
};

// The buttons of a widget from left to right.
std::vector<QPushButton*> buttonsOf(QWidget& widget)
{
    // The widget has to be shown first: until its layout has run, the buttons have no final x to
    // sort by.
    widget.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    auto buttons = widget.findChildren<QPushButton*>();
    // findChildren follows the object tree, not the screen. x() is relative to a button's own
    // parent, so the order is meaningful for buttons that share one parent.
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    return {buttons.begin(), buttons.end()};
}

// Each button's name, "highlight", text, and the one signal its click emits.
void expectButtons(QWidget& widget, const std::vector<Button>& expected,
                   const std::vector<const char*>& signalNames)
{
    const std::vector<QPushButton*> buttons = buttonsOf(widget);
    // A failed assertion leaves this helper but not the calling test. It also keeps the index
    // below valid for both lists.
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].name + " " + expected[i].text);
        EXPECT_EQ(buttons[i]->objectName().toStdString(), expected[i].name);
        // A property that was never set reads as false, so false here covers both cases.
        EXPECT_EQ(buttons[i]->property("highlight").toBool(), expected[i].highlight);
        EXPECT_EQ(buttons[i]->text().toStdString(), expected[i].text);
        // The spies are new for each button, so the counts start at zero. They are held by pointer
        // because a QSignalSpy, being a QObject, can be neither copied nor moved.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* signal : signalNames) {
            // The leading "2" is what Qt's SIGNAL() macro puts before a signature: "retry" becomes
            // "2retry()". This form reaches signals without arguments.
            spies.push_back(
                std::make_unique<QSignalSpy>(&widget, (std::string("2") + signal + "()").c_str()));
        }
        QTest::mouseClick(buttons[i], Qt::LeftButton);
        for (std::size_t s = 0; s < signalNames.size(); ++s) {
            // The counts are read right after the click without running the event loop, so the
            // widget must emit directly from it. The expected signal counts 1 and the others 0.
            EXPECT_EQ(spies[s]->count(), std::string(signalNames[s]) == expected[i].signal ? 1 : 0)
                << signalNames[s];
        }
    }
}

// The application is the test program's; the catalogue is the test's.
class MessageWidgets : public ::testing::Test
{
protected:
    // The application outlives the test, so a catalogue left installed would translate the next
    // test's texts. Removing one that was never installed does no harm.
    ~MessageWidgets() override { QCoreApplication::removeTranslator(&catalogue); }
    // A separate step, so that a test can fill the catalogue first, or leave it out and see the
    // source texts.
    void installCatalogue() { QCoreApplication::installTranslator(&catalogue); }

    TableTranslator catalogue;
};

TEST_F(MessageWidgets, ErrorMessageButtonsPerChoice)
{
    const std::vector<const char*> signalNames = {"retry", "cancel", "ok"};
    {
        ErrorMessageWidget widget("Title", "Text", "WizardPage", ErrorMessageWidget::Ok);
        // The single button is named retryButton although it reads OK and emits ok.
        expectButtons(widget, {{"retryButton", true, "OK", "ok"}}, signalNames);
    }
    {
        // Any other value than 1 is an OK.
        ErrorMessageWidget widget("Title", "Text", "WizardPage",
                                  static_cast<ErrorMessageWidget::ButtonsChoice>(7));
        expectButtons(widget, {{"retryButton", true, "OK", "ok"}}, signalNames);
    }
    // With two buttons, Cancel stands on the left without highlight and Retry on the right with
    // it.
    ErrorMessageWidget widget("Title", "Text", "WizardPage", ErrorMessageWidget::RetryCancel);
    expectButtons(widget,
                  {{"exitButton", false, "Cancel", "cancel"}, {"retryButton", true, "Retry", "retry"}},
                  signalNames);
    const std::vector<QPushButton*> buttons = buttonsOf(widget);
    // right() is the last pixel inside the rectangle, hence the extra -1. A button at 0 that is
    // 100 wide has right() 99; with the next one at 116 the gap is 116 - 99 - 1 = 16.
    EXPECT_EQ(buttons[1]->x() - buttons[0]->geometry().right() - 1, 16);
}

TEST_F(MessageWidgets, ErrorMessageTextsAreTranslatedInTheGivenContext)
{
    // Title and instructions are looked up in the context passed to the constructor, the button
    // texts in the widget's own.
    catalogue.add("WizardPage", "ERR_Title", "Impression impossible");
    catalogue.add("WizardPage", "ERR_Text", "Le capot est ouvert.");
    catalogue.add("WizardPage", "ERR_Other", "Le ruban est fini.");
    catalogue.add("ErrorMessageWidget", "Retry", "Réessayer");
    catalogue.add("ErrorMessageWidget", "Cancel", "Annuler");
    installCatalogue();
    // Built after the catalogue is installed: the texts are checked with no translate call in
    // between, so the constructor must have translated them.
    ErrorMessageWidget widget("ERR_Title", "ERR_Text", "WizardPage", ErrorMessageWidget::RetryCancel);
    EXPECT_EQ(widget.findChild<QLabel*>("titleDialogLabel")->text(), "Impression impossible");
    EXPECT_EQ(widget.findChild<QLabel*>("textDialogLabel")->text(), "Le capot est ouvert.");
    EXPECT_TRUE(widget.findChild<QLabel*>("textDialogLabel")->wordWrap());
    EXPECT_EQ(widget.retryButton()->text(), "Réessayer");
    EXPECT_EQ(widget.cancelButton()->text(), "Annuler");
    // New instructions are given as a key too and translated at once, in the same context.
    widget.setInstructions("ERR_Other");
    EXPECT_EQ(widget.findChild<QLabel*>("textDialogLabel")->text(), "Le ruban est fini.");
    auto* icon = widget.findChild<QLabel*>("iconTypeLabel");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(icon->pixmap().size(), QSize(40, 40));
    EXPECT_FALSE(icon->pixmap().isNull());
}

TEST_F(MessageWidgets, MessageButtonsAndIconPerType)
{
    // Only OK and Continue come from the catalogue; Back and Exit have no entry and show their
    // source text.
    catalogue.add("CommonTranslate", "GEN_Ok", "OK");
    catalogue.add("CommonTranslate", "GEN_Continue", "Continue");
    installCatalogue();
    const std::vector<const char*> signalNames = {"ok", "carryOn", "back", "exit"};
    const struct
    {
        // An int rather than the enum, so that the out-of-range 9 fits the table. Like 3, it gets
        // the blue icon and no buttons.
        int type;
        const char* icon;
        std::vector<Button> buttons;
    } cases[] = {
        {0, ":/icons/blueInfo.png", {{"retryButton", true, "OK", "ok"}}},
        {1,
         ":/icons/statusWarning.png",
         {{"exitButton", false, "Back", "back"}, {"retryButton", true, "Continue", "carryOn"}}},
        {2, ":/icons/redError.png", {{"retryButton", false, "Exit", "exit"}}},
        {3, ":/icons/blueInfo.png", {}},
        {9, ":/icons/blueInfo.png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        WizardPage page;
        MessageWidget widget("Title", static_cast<MessageWidget::DialogType>(c.type), QString());
        // The translating object is set before translateUi(), which needs it for the lookup.
        widget.setObjectTranslator(&page);
        widget.translateUi();
        expectButtons(widget, c.buttons, signalNames);
        // The icon file is scaled just as the widget is expected to do it, so that the images can
        // be compared pixel by pixel.
        const QImage expected = QPixmap(QString::fromLatin1(c.icon))
                                    .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .toImage();
        // If the resource were missing, two null images would compare equal and the check would
        // pass for nothing.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(widget.findChild<QLabel*>("iconTypeLabel")->pixmap().toImage(), expected);
        if (c.type == 1) {
            // Back at the far left, Continue at the far right.
            const std::vector<QPushButton*> buttons = buttonsOf(widget);
            EXPECT_EQ(buttons.front()->x(), widget.contentsMargins().left());
            // right() is inclusive: in a widget 400 wide with a right margin of 20, a flush button
            // ends at 379.
            EXPECT_EQ(buttons.back()->geometry().right(),
                      widget.width() - widget.contentsMargins().right() - 1);
        }
    }
}

TEST_F(MessageWidgets, MessageTextsWithAndWithoutArgument)
{
    catalogue.add("WizardPage", "MSG_Title", "Imprimante prête");
    catalogue.add("WizardPage", "MSG_Ready", "L'imprimante %1 est prête (%2).");
    installCatalogue();
    WizardPage page;
    const struct
    {
        // An empty argument means no substitution at all: %1 stays visible rather than turning
        // into nothing.
        const char* argument;
        const char* shown;
        // There is one argument, so it fills %1 and %2 is left as it is.
        const char* translated;
    } cases[] = {
        {"Office", "MSG_Ready", "L'imprimante Office est prête (%2)."},
        {"", "MSG_Ready", "L'imprimante %1 est prête (%2)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        MessageWidget widget("MSG_Title", MessageWidget::Information, QString::fromUtf8(c.argument));
        auto* text = widget.findChild<QLabel*>("textDialogLabel");
        widget.setInstructions("MSG_Ready");
        // Until an object translator is set, the raw key is shown; it has no %1 for the argument
        // to fill.
        EXPECT_EQ(text->text(), c.shown);
        widget.setObjectTranslator(&page);
        widget.translateUi();
        // The key is translated first and the argument inserted afterwards, since %1 occurs only
        // in the translation.
        EXPECT_EQ(text->text(), QString::fromUtf8(c.translated));
        EXPECT_EQ(widget.findChild<QLabel*>("titleDialogLabel")->text(), "Imprimante prête");
    }
    MessageWidget widget("MSG_Title", MessageWidget::Information, "Office");
    widget.setInstructions("Printer %1 is ready");
    // Without an object translator the argument still goes into a text that has a %1 itself.
    EXPECT_EQ(widget.findChild<QLabel*>("textDialogLabel")->text(), "Printer Office is ready");
    EXPECT_EQ(widget.maximumWidth(), 560);
}

} // namespace

#include "MessageWidgetsTest.moc"
