#include "GenericWizardStep.h"

#include "DeviceHandler.h"
#include "ErrorMessageWidget.h"
#include "InfosClasses.h"
#include "ManagerLog.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>

namespace {

struct MessageLook
{
    const char* frameName;
    const char* icon;
};

// InfoMessage, WarningMessage, ErrorMessage.
const MessageLook* lookOf(GenericWizardStep::MessageType type)
{
    static const MessageLook kLooks[] = {
        {"wizardMessageInfo", ":/icons/blueInfo.png"},
        {"wizardMessageWarning", ":/icons/statusWarning.png"},
        {"wizardMessageError", ":/icons/redError.png"},
    };
    return type >= GenericWizardStep::InfoMessage && type <= GenericWizardStep::ErrorMessage
               ? &kLooks[type - 1]
               : nullptr;
}

} // namespace

GenericWizardStep::GenericWizardStep(DeviceHandler& handler, const char* titleKey, QWidget* parent)
    : ConnectedQWidget(handler, parent), _titleKey(titleKey)
{
    setObjectTranslator(this);
}

GenericWizardStep::~GenericWizardStep()
{
    // Dialogs shown over the page go with it; one shown over another
    // widget, or over none, goes with the page all the same.
    for (WindowedDialog* dialog : {_progressDialog, _errorDialog, _messageDialog}) {
        if (dialog != nullptr && dialog->parent() != this) {
            delete dialog;
        }
    }
}

const StatusInfos* GenericWizardStep::statusForCurrentPage(const GenericInfos& infos) const
{
    if (!isCurrentPage()) {
        return nullptr;
    }
    log("GetStatusInfos");
    return dynamic_cast<const StatusInfos*>(&infos);
}

void GenericWizardStep::log(const QString& operation, const QString& details) const
{
    const QString printer =
        _deviceHandler != nullptr ? _deviceHandler->getDeviceName() : QStringLiteral("NULL");
    const QString title = _titleLabel != nullptr ? _titleLabel->text() : QStringLiteral("NULL");
    managerLog(Poco::Message::PRIO_DEBUG,
               "[" + printer + "][" + _wizardName + "][" + title + "] " + operation + " " + details);
}

void GenericWizardStep::setupWidget(DeviceHandler& handler)
{
    QVBoxLayout* main = addMainVLayout();
    _titleLabel = new QLabel(QString::fromUtf8(_titleKey), this);
    _titleLabel->setObjectName("WizardStepTitle");
    main->addWidget(_titleLabel);
    main->addSpacing(10);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameStyle(0);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    _contentLayout = new QVBoxLayout(content);
    scroll->setWidget(content);
    main->addWidget(scroll, 1);

    _messageArea = new QFrame(this);
    _iconLabel = new QLabel(_messageArea);
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _translatedLabel = new NuvQLabel(_messageArea, "", metaObject()->className());
    _translatedLabel->setObjectName("wizardMessageLabel");
    _translatedLabel->setWordWrap(true);
    _plainLabel = new QLabel(_messageArea);
    _plainLabel->setTextFormat(Qt::PlainText);
    _plainLabel->setObjectName("wizardMessageLabel");
    _plainLabel->setWordWrap(true);

    internalSetupUi(handler);
    _contentLayout->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(_iconLabel, 0, Qt::AlignTop);
    row->addWidget(_translatedLabel, 1);
    row->addWidget(_plainLabel, 1);
    _iconLabel->setObjectName("iconTypeLabel");
    setMessage(_messageType, _messageKey, true);
    _messageArea->setLayout(row);
    main->addWidget(_messageArea);
}

void GenericWizardStep::translateUi()
{
    if (_titleLabel != nullptr) {
        _titleLabel->setText(findTrad(_titleKey, metaObject()->className()));
    }
}

void GenericWizardStep::setAsCurrentPage(bool current)
{
    _currentPage = current;
    emit allActionsDone(_actionsDone);
    if (current) {
        internalSetAsCurrentPage();
    }
}

void GenericWizardStep::doAction()
{
    log("doAction", QStringLiteral("hasAction=%1").arg(_hasAction));
    if (_hasAction) {
        internalDoAction();
    } else {
        emit doActionResult(0);
    }
}

void GenericWizardStep::setMessage(MessageType type, QString text, bool translate)
{
    log("setMessage", QStringLiteral("msgType=%1 msg=").arg(int(type)) + text);
    if (_messageArea == nullptr) {
        // Before setupWidget: kept for it.
        _messageType = type;
        _messageKey = text;
        return;
    }
    if (translate) {
        _messageKey = text;
        _translatedLabel->setTextTR(_messageKey);
        _translatedLabel->show();
        _plainLabel->hide();
    } else {
        _plainLabel->setText(text);
        _plainLabel->show();
        _translatedLabel->hide();
    }
    _messageType = type;
    _messageArea->setVisible(type != NoMessage);
    updateMessageType();
}

void GenericWizardStep::updateMessageType()
{
    if (_messageArea == nullptr) {
        return;
    }
    if (const MessageLook* look = lookOf(_messageType)) {
        _messageArea->setObjectName(look->frameName);
        _iconLabel->setPixmap(
            QPixmap::fromImage(QImage(QString::fromLatin1(look->icon))
                                   .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    _messageArea->style()->unpolish(_messageArea);
    _messageArea->style()->polish(_messageArea);
    // A frame takes its style's padding and margin into its contents only on
    // a style change: a look given after the page was first shown (a message
    // set once the page is entered) left the text on the bar's bottom edge.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(_messageArea, &styleChange);
}

void GenericWizardStep::enableMessage(bool enabled)
{
    if (_messageArea != nullptr) {
        _messageArea->setVisible(enabled);
    }
}

void GenericWizardStep::onCarryOnClicked()
{
    emit carryOnClicked();
}

WindowedDialog* GenericWizardStep::newModalDialog(QWidget* parent)
{
    auto* dialog = new WindowedDialog(parent, false, false, false, false);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setModal(true);
    return dialog;
}

void GenericWizardStep::createAndDisplayProgress(QWidget* parent, bool hasCancel, int isUndetermined, int min,
                                                 int max)
{
    log("createAndDisplayProgress");
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = newModalDialog(parent);
    _progressWidget = new NuvProgressWidget(isUndetermined != 0, min, max, hasCancel, _progressDialog);
    if (hasCancel) {
        connect(_progressWidget, &NuvProgressWidget::close, _progressDialog, &QDialog::close);
    }
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void GenericWizardStep::closeAndDeleteProgressDialog()
{
    log("closeAndDeleteProgressDialog");
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    _progressWidget->deleteLater();
    _progressDialog->deleteLater();
    _progressWidget = nullptr;
    _progressDialog = nullptr;
}

void GenericWizardStep::createAndDisplayErrorDialog(const QString& title, const QString& instructions,
                                                    QWidget* parent)
{
    log("createAndDisplayErrorDialog", "title=" + title);
    closeAndDeleteProgressDialog();
    closeAndDeleteErrorDialog();
    _errorDialog = newModalDialog(parent);
    const char* context = parent != nullptr ? parent->metaObject()->className() : "";
    _errorWidget = new ErrorMessageWidget(title, instructions, context, ErrorMessageWidget::Ok, _errorDialog);
    _errorWidget->setObjectName("errorMessageDialog");
    _errorDialog->addWidget(_errorWidget);
    _errorDialog->display();
    connect(_errorWidget, &ErrorMessageWidget::cancel, this, &GenericWizardStep::closeAndDeleteErrorDialog);
    connect(_errorWidget, &ErrorMessageWidget::retry, this, &GenericWizardStep::closeAndDeleteErrorDialog);
    connect(_errorWidget, &ErrorMessageWidget::ok, this, &GenericWizardStep::closeAndDeleteErrorDialog);
}

void GenericWizardStep::closeAndDeleteErrorDialog()
{
    log("closeAndDeleteErrorDialog");
    if (_errorDialog == nullptr) {
        return;
    }
    _errorDialog->close();
    _errorWidget->deleteLater();
    _errorDialog->deleteLater();
    _errorWidget = nullptr;
    _errorDialog = nullptr;
}

void GenericWizardStep::createAndDisplayMessageDialog(const QString& title, const QString& instructions,
                                                      MessageWidget::DialogType dialogType, QWidget* parent,
                                                      QString arg)
{
    log("createAndDisplayMessageDialog", "title=" + title);
    closeAndDeleteMessageDialog();
    _messageDialog = newModalDialog(parent);
    _messageWidget = new MessageWidget(title, dialogType, arg);
    _messageWidget->setObjectName("messageDialog");
    _messageWidget->setInstructions(instructions);
    _messageWidget->setObjectTranslator(parent);
    _messageWidget->translateUi();
    _messageDialog->addWidget(_messageWidget);
    _messageDialog->display();
    connect(_messageWidget, &MessageWidget::ok, this, &GenericWizardStep::closeAndDeleteMessageDialog);
    connect(_messageWidget, &MessageWidget::exit, this, [this] {
        closeAndDeleteMessageDialog();
        emit exitWizard();
    });
    connect(_messageWidget, &MessageWidget::carryOn, this, [this] {
        closeAndDeleteMessageDialog();
        onCarryOnClicked();
    });
    connect(_messageWidget, &MessageWidget::back, this, &GenericWizardStep::closeAndDeleteMessageDialog);
}

void GenericWizardStep::closeAndDeleteMessageDialog()
{
    log("closeAndDeleteMessageDialog");
    if (_messageDialog == nullptr) {
        return;
    }
    _messageDialog->close();
    _messageWidget->deleteLater();
    _messageDialog->deleteLater();
    _messageWidget = nullptr;
    _messageDialog = nullptr;
}
