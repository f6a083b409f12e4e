/*
 * Builds the content of a message box in one of two forms, chosen once in the constructor by a
 * flag. The constructor first creates the widgets, then fills in the texts, then connects the
 * buttons, and each step relies on the one before. Clicks leave as signals, so what follows an
 * answer is decided by whoever is connected. The reason text arrives separately through its setter
 * and can be replaced at any time.
 */
#include "MessageBoxDialogWidget.h"

#include <nuvcommon/BrandIdentity.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The reason's lines wrap at this width.
constexpr int kReasonWidth = 420;

} // namespace

MessageBoxDialogWidget::MessageBoxDialogWidget(bool restartQuestion, QWidget* parent)
    : NuvQWidget(parent), _restartQuestion(restartQuestion)
{
    setupWidget();
    translateUi();
    setObjectName("autoUpdateDialog");
    // The yes button exists only for the restart question; in the notice the pointer stays null,
    // also for callers of yesButton().
    if (_yesButton != nullptr) {
        connect(_yesButton, &QPushButton::clicked, this, &MessageBoxDialogWidget::yesClicked);
    }
    // Exit in the notice is this same button, so it too ends in onClickNO.
    connect(_cancelButton, &QPushButton::clicked, this, &MessageBoxDialogWidget::noClicked);
}

void MessageBoxDialogWidget::setupWidget()
{
    _iconLabel = new QLabel;
    _iconLabel->setObjectName("iconTypeLabel");
    _iconLabel->setPixmap(
        QPixmap(":/icons/statusWarning.png").scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _titleLabel = new QLabel;
    _titleLabel->setObjectName("printerName");
    _titleLabel->setWordWrap(true);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(_iconLabel);
    titleRow->addSpacing(8);
    titleRow->addWidget(_titleLabel);
    titleRow->addStretch(1);

    _messageLabel = new QLabel;
    auto* messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(12, 15, 0, 0);
    messageRow->setSpacing(0);
    messageRow->addWidget(_messageLabel);
    messageRow->addStretch(1);
    messageRow->addSpacing(64);

    // Rich text: a path or a long word wraps where it has to instead of
    // being cut at the edge.
    _reasonLabel = new QLabel;
    _reasonLabel->setObjectName("reasonLabel");
    _reasonLabel->setTextFormat(Qt::RichText);
    _reasonLabel->setWordWrap(true);
    _reasonLabel->setFixedWidth(kReasonWidth);
    // An explicit hide keeps Qt from showing the empty label along with its parent; setReason()
    // decides from then on.
    _reasonLabel->hide();
    auto* reasonRow = new QHBoxLayout;
    reasonRow->setContentsMargins(12, 8, 0, 0);
    reasonRow->setSpacing(0);
    reasonRow->addWidget(_reasonLabel);
    reasonRow->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    if (_restartQuestion) {
        _yesButton = new QPushButton;
        _yesButton->setObjectName("updateButton");
        _yesButton->setProperty("highlight", true);
        buttonRow->addWidget(_yesButton);
        buttonRow->addSpacing(32);
    }
    _cancelButton = new QPushButton;
    _cancelButton->setObjectName("cancelButton");
    _cancelButton->setProperty("highlight", false);
    buttonRow->addWidget(_cancelButton);

    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(15, 5, 15, 5);
    main->addLayout(titleRow);
    main->addLayout(messageRow);
    main->addLayout(reasonRow);
    main->addSpacing(24);
    main->addLayout(buttonRow);
}

// Can run again after a language change: it only sets texts on existing widgets and leaves the
// reason as it is.
void MessageBoxDialogWidget::translateUi()
{
    _titleLabel->setText(tr("Software updates"));
    if (_restartQuestion) {
        _messageLabel->setText(tr("To complete %1 installation, Setup must restart your computer.\nWould you "
                                  "like to restart now?")
                                   .arg(BrandIdentity::kSuiteNameFull));
        _yesButton->setText(tr("Yes"));
        _cancelButton->setText(tr("No"));
    } else {
        // A restart does not complete an installation that failed: the
        // notice gives the reason instead.
        _messageLabel->setText(tr("Installation was not completed."));
        _cancelButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Exit"));
    }
}

QString MessageBoxDialogWidget::message() const
{
    return _messageLabel->text();
}

// Keeps the text unchanged for reason(); only the displayed copy is trimmed and converted.
void MessageBoxDialogWidget::setReason(const QString& reason)
{
    _reason = reason;
    // Escaping has to come before the line breaks go in, or the <br> tags would be escaped too.
    // For example, " a < b\nc " becomes "a &lt; b<br>c".
    QString html = reason.trimmed().toHtmlEscaped();
    html.replace('\n', QLatin1String("<br>"));
    _reasonLabel->setText(html);
    // A reason of nothing but whitespace counts as empty, and the restart question never shows
    // one, though it is still stored.
    _reasonLabel->setVisible(!_restartQuestion && !html.isEmpty());
    // Applies the changed visibility and height to the layout now instead of at the next event
    // loop pass.
    if (QLayout* layout = this->layout()) {
        layout->activate();
    }
}
