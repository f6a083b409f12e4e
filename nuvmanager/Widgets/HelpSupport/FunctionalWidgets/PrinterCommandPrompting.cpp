#include "PrinterCommandPrompting.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/Log.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The minor state of a printer that does not answer.
constexpr int kMinorPrinterOffline = 1;
// The box's value at construction and after the restore button.
constexpr int kDefaultTimeoutSeconds = 60;
// The preference's own bounds, until its handler tells them.
constexpr int kMinTimeoutSeconds = 5;
constexpr int kMaxTimeoutSeconds = 300;

} // namespace

const QMap<GenericInfos::InfosType, int> PrinterCommandPrompting::_requestedSettings = {
    {GenericInfos::IT_CommandTimeoutSettingInfos, 7},
    {GenericInfos::IT_StatusInfos, 1},
};

PrinterCommandPrompting::PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent)
    : FunctionalWidget(handler, "Printer command", parent), _handler(&handler)
{
    if (advancedOnly) {
        _advancedOnly = 1;
    }
    PrinterCommandPrompting::setupWidget();
    PrinterCommandPrompting::translateUi();
    setConnections(_requestedSettings);

    connect(_executeButton, &QPushButton::clicked, this, &PrinterCommandPrompting::prepareCommand);
    connect(&handler, &DeviceHandler::onPrinterWakeUp, this,
            &PrinterCommandPrompting::closeAndDeleteProgressDialog);
    const InfosHandlerContainer& handlers = handler.getInfosHandlerContainer();
    InfosHandler* command = handlers[GenericInfos::IT_SendCommandInfos];
    if (qobject_cast<NotCachedInfosHandler*>(command) != nullptr) {
        connect(this, &PrinterCommandPrompting::sendCommand, command, &InfosHandler::sendCommand);
        _hasCommandHandler = true;
    }
    InfosHandler* restart = handlers[GenericInfos::IT_SendCmdRestartPrinter];
    if (qobject_cast<NotCachedInfosHandler*>(restart) != nullptr) {
        connect(this, &PrinterCommandPrompting::sendCommandRestartPrinter, restart,
                &InfosHandler::sendCommand);
        _hasRestartHandler = true;
    }
    connect(_commandLine, &QLineEdit::textChanged, this, &PrinterCommandPrompting::enableSendCmdBtn);
    connect(_timeoutBox, &QSpinBox::valueChanged, _timeoutBox,
            [this](int value) { emit SetCommandTimeout(NuvVariant(value)); });
    connect(_restoreButton, &QPushButton::clicked, this, &PrinterCommandPrompting::restoreTimeout);
    connect(_restartButton, &QPushButton::clicked, this, &PrinterCommandPrompting::sendRestartCommand);

    _restartWait = new ManagerTimer(this);
    _restartWait->setInterval(kRestartWait);
    connect(_restartWait, &ManagerTimer::timeout, this, &PrinterCommandPrompting::restartWaitExpired);

    enableUi(_enabled);
    emit AskCommandTimeout();
}

PrinterCommandPrompting::~PrinterCommandPrompting()
{
    closeAndDeleteProgressDialog();
}

void PrinterCommandPrompting::setupWidget()
{
    auto* row = new QHBoxLayout;
    mainLayout()->addLayout(row);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    row->addLayout(grid);
    row->addStretch(1);

    _commandLabel = new NuvQLabel(this, "Command:", "");
    _commandLine = new QLineEdit(this);
    _commandLine->setObjectName(QStringLiteral("commandLine"));
    _commandLine->setMinimumWidth(240);
    _executeButton = new NuvQPushButton(this, "", true);
    _executeButton->setObjectName(QStringLiteral("settingButton"));
    grid->addWidget(_commandLabel, 0, 0, Qt::AlignLeft);
    grid->addWidget(_commandLine, 0, 1, Qt::AlignLeft);
    grid->addWidget(_executeButton, 0, 2, Qt::AlignLeft);

    _timeoutLabel = new NuvQLabel(this, "Response time (seconds)", "");
    _timeoutBox = new QSpinBox(this);
    _timeoutBox->setObjectName(QStringLiteral("commandTimeoutBox"));
    _timeoutBox->setMinimumHeight(32);
    {
        // The preference's bounds and default until its handler answers.
        const QSignalBlocker blocker(_timeoutBox);
        _timeoutBox->setRange(kMinTimeoutSeconds, kMaxTimeoutSeconds);
        _timeoutBox->setValue(kDefaultTimeoutSeconds);
    }
    _restoreButton = new QPushButton(this);
    _restoreButton->setObjectName(QStringLiteral("restoreButton"));
    _restoreButton->setIcon(QIcon(QStringLiteral(":/icons/restoreButton.png")));
    _restoreButton->setFixedSize(30, 30);
    auto* timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(_timeoutBox);
    timeoutRow->addSpacing(-10);
    timeoutRow->addWidget(_restoreButton);
    timeoutRow->addStretch(1);
    grid->addWidget(_timeoutLabel, 1, 0, Qt::AlignLeft);
    grid->addLayout(timeoutRow, 1, 1, Qt::AlignLeft);

    _answerLabel = new NuvQLabel(this, "Answer:", "");
    _answerLine = new QLineEdit(this);
    _answerLine->setObjectName(QStringLiteral("answerLine"));
    _answerLine->setReadOnly(true);
    _answerLine->setMinimumWidth(240);
    _answerLine->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(_answerLabel, 2, 0, Qt::AlignLeft);
    grid->addWidget(_answerLine, 2, 1, Qt::AlignLeft);

    _restartLabel = new NuvQLabel(this, "QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl", "");
    _restartButton =
        new NuvQPushButton(this, "QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn", true);
    _restartButton->setObjectName(QStringLiteral("settingButton"));
    grid->addWidget(_restartLabel, 3, 0, Qt::AlignLeft);
    grid->addWidget(_restartButton, 3, 1, Qt::AlignLeft);
}

void PrinterCommandPrompting::translateUi()
{
    if (_timedOut) {
        _answerLine->setText(tr("Timeout expired"));
    } else if (_noAnswer) {
        _answerLine->setText(tr("No answer"));
    }
    _executeButton->setTradID("Execute command");
    _executeButton->setNuvResize(true);
    _executeButton->resize();
}

void PrinterCommandPrompting::changeUIDirection(Qt::LayoutDirection direction)
{
    const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    _commandLabel->setAlignment(side | Qt::AlignVCenter);
    _answerLabel->setAlignment(side | Qt::AlignVCenter);
}

void PrinterCommandPrompting::prepareCommand()
{
    if (!_hasCommandHandler) {
        // Nothing would ever answer: the block is not made busy.
        return;
    }
    _answerLine->clear();
    _timedOut = false;
    _noAnswer = false;
    _commandLine->setReadOnly(true);
    _commandLine->setFocus(Qt::OtherFocusReason);
    _executeButton->setEnabled(false);

    // The text as typed: the device library frames it.
    auto* command = new SendCommandInfos;
    command->_command = _commandLine->text();
    command->_timeout = _timeout * 1000;
    connect(command, &SendCommandInfos::commandResultDone, this, &PrinterCommandPrompting::commandResult);
    // The handler always reports the end; the object goes then, also when the
    // block went first.
    connect(command, &SendCommandInfos::commandResultDone, command, &QObject::deleteLater);
    _busy = true;
    emit sendCommand(command);
}

void PrinterCommandPrompting::commandResult(GenericInfos* infos)
{
    auto* command = qobject_cast<SendCommandInfos*>(infos);
    if (command == nullptr) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[" << _handler->getDeviceName().toStdString()
            << "] PrinterCommandPrompting::commandResult() - SendCommandInfos PTR creation FAILED!";
    } else if (!command->_reply.isEmpty()) {
        _answerLine->setText(command->_reply);
    } else if (command->_errorCode == NUVARA_RC_ETIMEOUT) {
        _timedOut = true;
        _answerLine->setText(tr("Timeout expired"));
    } else {
        _noAnswer = true;
        _answerLine->setText(tr("No answer"));
    }
    if (command != nullptr) {
        command->deleteLater();
    }
    _busy = false;
    _commandLine->setReadOnly(false);
    updateExecuteButton();
}

void PrinterCommandPrompting::enableSendCmdBtn(const QString& text)
{
    (void)text;
    updateExecuteButton();
}

void PrinterCommandPrompting::updateExecuteButton()
{
    _executeButton->setEnabled(_enabled && _hasCommandHandler && !_busy && !_commandLine->text().isEmpty());
}

void PrinterCommandPrompting::onTimeoutChanged(int value)
{
    emit SetCommandTimeout(NuvVariant(value));
}

void PrinterCommandPrompting::restoreTimeout()
{
    _timeoutBox->setValue(kDefaultTimeoutSeconds);
}

void PrinterCommandPrompting::GetCommandTimeout(const GenericInfos& gi)
{
    const auto* setting = dynamic_cast<const IntSettingInfos*>(&gi);
    if (setting == nullptr) {
        return;
    }
    const QSignalBlocker blocker(_timeoutBox);
    if (setting->_minValue < setting->_maxValue) {
        _timeoutBox->setRange(setting->_minValue, setting->_maxValue);
    }
    _timeoutBox->setValue(setting->_value);
    // What the box shows, kept within its bounds.
    _timeout = _timeoutBox->value();
}

void PrinterCommandPrompting::GetStatusInfos(const GenericInfos& gi)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&gi);
    if (status == nullptr) {
        return;
    }
    enableUi(status->minorState() != kMinorPrinterOffline);
}

void PrinterCommandPrompting::enableUi(bool enabled)
{
    _enabled = enabled;
    if (!enabled) {
        _commandLine->clear();
        _answerLine->clear();
    }
    const bool commands = enabled && _hasCommandHandler;
    _commandLabel->setEnabled(commands);
    _commandLine->setEnabled(commands);
    _answerLabel->setEnabled(commands);
    _answerLine->setEnabled(commands);
    updateExecuteButton();
    _restartButton->setEnabled(enabled && _hasRestartHandler && _progressDialog == nullptr);
}

void PrinterCommandPrompting::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !_commandLine->isReadOnly()) {
        // What Execute does, exactly when Execute could be pressed.
        if (_executeButton->isEnabled()) {
            prepareCommand();
        }
        return;
    }
    FunctionalWidget::keyPressEvent(event);
}

void PrinterCommandPrompting::sendRestartCommand()
{
    if (!_hasRestartHandler || _progressDialog != nullptr) {
        return;
    }
    auto* command = new SendCmdRestartPrinter;
    connect(command, &SendCmdRestartPrinter::commandResultDone, this,
            &PrinterCommandPrompting::restartPrinterCommandResult);
    connect(command, &SendCmdRestartPrinter::commandResultDone, command, &QObject::deleteLater);
    emit sendCommandRestartPrinter(command);
    createAndDisplayProgress(this);
}

void PrinterCommandPrompting::createAndDisplayProgress(QWidget* parent)
{
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = new WindowedDialog(parent, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("restartProgressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
    _restartButton->setEnabled(false);
    _restartWait->start();
}

void PrinterCommandPrompting::restartPrinterCommandResult(SendCmdRestartPrinter* command)
{
    // Answered "OK" and reported done: the wait goes on until the wake-up.
    if (command == nullptr || !command->_commandSent || !command->_commandSucceeded) {
        closeAndDeleteProgressDialog();
    }
    if (command != nullptr) {
        command->deleteLater();
    }
}

void PrinterCommandPrompting::closeAndDeleteProgressDialog()
{
    _restartWait->stop();
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    _progressWidget->deleteLater();
    _progressDialog->deleteLater();
    _progressWidget = nullptr;
    _progressDialog = nullptr;
    enableUi(_enabled);
}

void PrinterCommandPrompting::restartWaitExpired()
{
    NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
        << "[" << _handler->getDeviceName().toStdString()
        << "] PrinterCommandPrompting - the printer did not come back within "
        << static_cast<int>(kRestartWait.count() / 1000) << " s of its restart command";
    closeAndDeleteProgressDialog();
}
