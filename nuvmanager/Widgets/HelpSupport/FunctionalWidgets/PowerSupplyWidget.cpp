/*
 * Builds a read-only voltage field with a refresh button and fills it by asking the printer for
 * its voltage. A read starts at a printer wake-up or a press of the button: sendVoltageCmd makes a
 * command, a signal hands it to the command handler, and getVoltageCmdResult shows the outcome.
 * The steps share _answerReceived: a new read clears it, its result sets it, and a status report
 * enables the controls only when it is set.
 */
#include "PowerSupplyWidget.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"
#include "VoltageAnswer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const kTitle = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle";
const char* const kVoltageLbl = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl";
const char* const kVoltsLbl = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl";

} // namespace

PowerSupplyWidget::PowerSupplyWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, kTitle, parent), _handler(&handler)
{
    _advancedOnly = 1;
    PowerSupplyWidget::setupWidget();
    if (_titleSection != nullptr) {
        _titleSection->translateUi();
    }
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    // The cast gives null when the entry is absent or of another class; _canSend then stays false
    // and sendVoltageCmd does nothing.
    if (auto* commands = qobject_cast<NotCachedInfosHandler*>(
            handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdGetVoltage])) {
        // The command handler is the context object, so the connection ends with it and the
        // captured pointer is not used afterwards.
        connect(this, &PowerSupplyWidget::sendGetVoltage, commands,
                [commands](SendCmdGetVoltage* command) { commands->sendCommand(command); });
        _canSend = true;
    }
    connect(_refresh, &QPushButton::pressed, this, &PowerSupplyWidget::sendVoltageCmd);
    connect(&handler, &DeviceHandler::onPrinterWakeUp, this, &PowerSupplyWidget::sendVoltageCmd);
}

void PowerSupplyWidget::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(0);
    row->addWidget(new NuvQLabel(this, kVoltageLbl, ""));
    row->addSpacing(16);
    _value = new QLineEdit(this);
    _value->setObjectName(QStringLiteral("powerSupplyBarGreen"));
    _value->setReadOnly(true);
    _value->setAlignment(Qt::AlignCenter);
    _value->setEnabled(false);
    row->addWidget(_value);
    row->addSpacing(16);
    row->addWidget(new NuvQLabel(this, kVoltsLbl, ""));
    row->addSpacing(16);
    _refresh = new QPushButton(this);
    _refresh->setObjectName(QStringLiteral("restoreButton"));
    _refresh->setIcon(QIcon(QStringLiteral(":/icons/restoreButton.png")));
    // Disabled until the first answer: a wake-up starts the first read, not this button.
    _refresh->setEnabled(false);
    row->addWidget(_refresh);
    row->addStretch();
    mainLayout()->addLayout(row);
    mainLayout()->addStretch();
}

void PowerSupplyWidget::sendVoltageCmd()
{
    // Without a command handler no answer would ever come: nothing is made.
    if (!_canSend) {
        return;
    }
    auto* command = new SendCmdGetVoltage;
    command->_vph = _handler->isRetransfer();
    // The command goes with its result, even once the block has gone.
    connect(command, &SendCmdGetVoltage::commandResultDone, command, &QObject::deleteLater);
    // deleteLater only queues the deletion, so the command still exists when this second slot
    // reads it.
    connect(command, &SendCmdGetVoltage::commandResultDone, this, &PowerSupplyWidget::getVoltageCmdResult);
    emit sendGetVoltage(command);
    _answerReceived = false;
    _refresh->setEnabled(false);
    _value->setEnabled(false);
}

void PowerSupplyWidget::getVoltageCmdResult(SendCmdGetVoltage* command)
{
    // A failed command leaves the former text and colour in place; the controls below are enabled
    // again either way, so the read can be repeated.
    if (command->_commandSucceeded) {
        const voltageanswer::Reading reading = voltageanswer::read(command->_reply);
        _value->setObjectName(reading.inRange ? QStringLiteral("powerSupplyBarGreen")
                                              : QStringLiteral("powerSupplyBarRed"));
        // The style sheet rule of the new name applies only once polished again.
        QApplication::style()->unpolish(_value);
        QApplication::style()->polish(_value);
        _value->setText(reading.text);
    }
    _answerReceived = true;
    _refresh->setEnabled(true);
    _value->setEnabled(true);
    command->deleteLater();
}

void PowerSupplyWidget::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    // A printer that is on is not enough: before the first answer isPrinterOFF() may be false, but
    // _answerReceived is false too, so both controls stay disabled.
    const bool enabled = !status.isPrinterOFF() && _answerReceived;
    _value->setEnabled(enabled);
    _refresh->setEnabled(enabled);
}
