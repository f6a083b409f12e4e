/*
 * Shows either of two tour warnings in one panel. All four buttons are created up front, and
 * setMessageType picks the visible pair together with the title and text, which stay empty until
 * it is called. Button clicks go straight to member functions of the tutorial manager, so the
 * panel keeps no state of the tour itself.
 */
#include "TutorialWarnMessageWidget.h"

#include "NuvTranslatedControls.h"
#include "TutorialManager.h"

#include <nuvcommon/BrandIdentity.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The warnings' texts and this panel's own button keys.
constexpr const char* kContext = "TutorialWarnMessageWidget";

// A translated key whose %1 is the given text.
TranslationTuple* withName(const char* key, const char* name)
{
    // The key is looked up in kContext, while the name is marked as plain text and reads the same
    // in each language.
    return new ComposeTranslationTuple(QList<TranslationTuple*>{
        new TranslationTuple(key, kContext, true), new TranslationTuple(QString::fromUtf8(name), false)});
}

// Connects a button to a manager member function that takes no arguments. The manager is fetched
// at click time, so the panel can be built before one exists, and a click without one is ignored.
template <typename Slot>
void toManager(NuvQPushButton* button, QObject* context, Slot slot)
{
    QObject::connect(button, &QPushButton::clicked, context, [slot] {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            (tutorial->*slot)();
        }
    });
}

} // namespace

TutorialWarnMessageWidget::TutorialWarnMessageWidget(QWidget* parent) : NuvQWidget(parent)
{
    // Has to come before the connections, as the button pointers are null until it has run. Called
    // from a constructor, it runs this class's version even if a subclass overrides it.
    setupWidget();
    toManager(_ok, this, &TutorialManager::switchMode);
    toManager(_exit, this, &TutorialManager::switchMode);
    toManager(_continue, this, &TutorialManager::nextStep);
    toManager(_cancel, this, &TutorialManager::cancelClose);
}

void TutorialWarnMessageWidget::setupWidget()
{
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    QVBoxLayout* main = addMainVLayout();
    setMinimumWidth(600);

    _icon = new QLabel;
    _icon->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                         .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _icon->setAttribute(Qt::WA_TranslucentBackground);
    _icon->setObjectName("iconTypeLabel");

    _title = new NuvQLabel(this, "", "");
    _title->setWordWrap(true);
    _title->setObjectName("titleTutoWarnDialogLabel");

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(_icon, 0, Qt::AlignTop);
    header->addSpacing(8);
    // The title takes all spare width, and the icon stays level with its first line when it wraps.
    header->addWidget(_title, 1);

    _exit = new NuvQPushButton(this, kContext, "GEN_Exit", false);
    _exit->setObjectName("tutoBtnNotFocus");
    _ok = new NuvQPushButton(this, kContext, "GEN_Ok", false);
    _ok->setObjectName("tutoNextBtn");
    _cancel = new NuvQPushButton(this, kContext, "GEN_Cancel", false);
    _cancel->setObjectName("tutoBtnNotFocus");
    _continue = new NuvQPushButton(this, kContext, "GEN_Continue", false);
    _continue->setObjectName("tutoNextBtn");

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    // The stretch pushes the buttons to the right. Hidden buttons take no room, so one row serves
    // both pairs: Exit then Continue, or Cancel then OK.
    buttons->addStretch(1);
    buttons->addWidget(_exit);
    buttons->addWidget(_continue);
    buttons->addWidget(_cancel);
    buttons->addWidget(_ok);

    _text = new NuvQLabel(this, "", "");
    _text->setWordWrap(true);
    _text->setObjectName("textTutoWarnDialogLabel");

    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 1, 16, 6);
    column->setSpacing(0);
    column->addLayout(header);
    column->addSpacing(24);
    column->addWidget(_text);
    column->addSpacing(24);
    column->addLayout(buttons);
    _panel = new NuvQWidget(this);
    _panel->setObjectName("tutoDialog");
    // Installing the layout makes its widgets children of _panel, including _icon, which was
    // created without a parent.
    _panel->setLayout(column);
    main->addWidget(_panel);
}

void TutorialWarnMessageWidget::setMessageType(MessageType::ID type)
{
    // Both cases set all four buttons, so the result does not depend on the type shown before.
    // Another value, such as StepMessage, leaves the panel as it was.
    switch (type) {
    case MessageType::PrinterNotOperating:
        _continue->show();
        _exit->show();
        _ok->hide();
        _cancel->hide();
        _title->setTextTR(
            new TranslationTuple("QVL2_Manager_Tutorial_NonOperatingPrinterTitle", kContext, true));
        _text->setTextTR(withName("QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1", BrandIdentity::kName));
        break;
    case MessageType::ExitConfirmation:
        _ok->show();
        _cancel->show();
        _continue->hide();
        _exit->hide();
        _text->setTextTR(withName("QVL2_Manager_Tutorial_ExitLbl%1", BrandIdentity::kSuiteName));
        _title->setTextTR(new TranslationTuple("QVL2_Manager_Tutorial_ExitTitle", kContext, true));
        break;
    default:
        break;
    }
}

void TutorialWarnMessageWidget::enableContinueBtn(bool enabled)
{
    // setMessageType changes only visibility, so a disabled Continue stays disabled across message
    // changes until this is called with true.
    _continue->setEnabled(enabled);
}
