/*
 * Builds the panel of a tour step once and then rewrites it in place for each step. The
 * constructor creates the title, text and counter labels empty, so updateStep has to run before
 * the panel says anything. Because the same widgets are reused, updateStep sets visibility and
 * button text again on each call. Clicks change nothing here directly: they are passed to the
 * tutorial manager.
 */
#include "TutorialMessageWidget.h"

#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "TutorialManager.h"
#include "TutorialStep.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The step texts and this panel's own button and title keys.
constexpr const char* kContext = "TutorialMessageWidget";

// Wraps text that is already final, such as "4/14", with the flag false so that it is not looked
// up as a translation key.
TranslationTuple* plain(const QString& text)
{
    return new TranslationTuple(text, false);
}

} // namespace

NuvSvgImage& TutorialMessageWidget::closeIcon()
{
    // Built on the first call and then shared by all callers, so the returned reference outlives
    // any single panel.
    static NuvSvgImage image(QStringLiteral(":/icons/close_icon.svg"), QSize(16, 16));
    return image;
}

TutorialMessageWidget::TutorialMessageWidget(QWidget* parent) : NuvQWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    QHBoxLayout* main = addMainHLayout();
    main->setContentsMargins(0, 0, 0, 0);

    _close = new NuvIconButton(this, closeIcon(), "#20346E", "#20346E", "#182A56");
    _close->setFixedSize(16, 16);
    _close->setObjectName("closeBtn");

    _title = new NuvQLabel(this, "", "");
    _title->setObjectName("tutoTitle");
    _title->setWordWrap(true);

    auto* closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 6, 0, 0);
    closeColumn->addWidget(_close);
    // The stretch keeps the close button at the top when a long title wraps over several lines.
    closeColumn->addStretch(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(_title);
    titleRow->addStretch(0);
    titleRow->addLayout(closeColumn);

    _panel = new NuvQWidget(this);
    _panel->setObjectName("tutoDialog");
    main->addWidget(_panel);
    auto* panelLayout = new QVBoxLayout(_panel);
    panelLayout->setContentsMargins(16, 0, 16, 6);
    // The row was filled before it belonged to a widget; adding it here makes _title and _close
    // children of _panel instead of this widget.
    panelLayout->addLayout(titleRow);

    _text = new NuvQLabel(this, "", "");
    _text->setObjectName("tutoLbl");
    _text->setWordWrap(true);
    panelLayout->addStretch(1);
    panelLayout->addWidget(_text);
    panelLayout->addSpacing(10);
    panelLayout->addStretch(1);

    _step = new NuvQLabel(this, "", "");
    _step->setObjectName("stepLbl");
    _step->setWordWrap(true);
    _next = new NuvQPushButton(this, kContext, "GEN_Next", true);
    _next->setObjectName("tutoNextBtn");
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(_step);
    bottomRow->addStretch(0);
    bottomRow->addWidget(_next);
    panelLayout->addLayout(bottomRow);
    panelLayout->addStretch(1);

    // The manager is looked up at the click, so without one the click does nothing. With this as
    // context, the connection ends with the panel.
    connect(_next, &QPushButton::clicked, this, [] {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->nextStep();
        }
    });
    connect(_close, &QPushButton::clicked, this, [] {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->closeTutorial();
        }
    });
}

// The step must not be null. Onboarding leaves its welcome step out of both figures: step 5 of 15
// reads "4/14", while another tour shows "5/15". The welcome test comes first, so it also wins
// when total is 1.
void TutorialMessageWidget::updateStep(const TutorialStep* step, int total, bool onboarding)
{
    const int number = step->stepNumber();
    const auto counter = [](int shown, int of) { return QStringLiteral("%1/%2").arg(shown).arg(of); };
    if (onboarding && number == 1) {
        _step->hide();
        _title->setTextTR("QVL2_Manager_Tutorial_Home_WelcomeTitle");
        _title->show();
        _next->setTradID("GEN_Start", true);
    } else if (onboarding && number == total) {
        _next->setTradID("GEN_Complete", true);
        _title->setTextTR("QVL2_Manager_Tutorial_EndModalTitle");
        _title->show();
        _step->show();
        _step->setTextTR(plain(counter(number - 1, total - 1)));
    } else if (onboarding) {
        _next->setTradID("GEN_Next", true);
        _step->show();
        _step->setTextTR(plain(counter(number - 1, total - 1)));
        _title->hide();
    } else {
        _next->setTradID("GEN_Next", true);
        _step->show();
        _step->setTextTR(plain(counter(number, total)));
        _title->hide();
    }

    auto* instruction = new TranslationTuple(step->getInstruction(), kContext, true);
    const QList<QString>& arguments = step->msgArgs();
    if (arguments.size() == 1 || arguments.size() == 2) {
        // The instruction goes first and the arguments follow in order, for %1 and then %2.
        QList<TranslationTuple*> parts{instruction};
        for (const QString& argument : arguments) {
            parts.append(plain(argument));
        }
        _text->setTextTR(new ComposeTranslationTuple(parts));
    } else {
        _text->setTextTR(instruction);
    }
    // A step that waits for a click on a highlighted widget asks for no modality, since an
    // application-modal window would block that click.
    setWindowModality(step->getTriggerNextStep() == InteractiveWidget::NoWidget ? Qt::ApplicationModal
                                                                                : Qt::NonModal);
}

void TutorialMessageWidget::updateWidth(int width)
{
    // Only the inner panel is fixed; its word-wrapped labels then take their height from this
    // width.
    _panel->setFixedWidth(width);
}
