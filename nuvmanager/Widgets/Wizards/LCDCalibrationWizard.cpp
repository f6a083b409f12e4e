/*
 * Leads through a preparation page and then a page that has the printer start its screen
 * calibration and shows a timed progress meanwhile. Entering the second page creates a command and
 * emits it; the answer returns to commandResult(), which opens the progress, restarts the count
 * and reports whether the page is done. From there updateTimer() moves the progress until the
 * count has passed its last value. The timer pointer and the counter are shared by these two
 * slots, and a non-null timer stands for a run in progress.
 */
#include "LCDCalibrationWizard.h"

#include "DeviceHandler.h"
#include "ImagePane.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "PreparePrinter.h"
#include "PrinterModelCode.h"

#include <nuvcommon/NuvProgressWidget.h>

#include <QVBoxLayout>

LCDCalibrationWizard::LCDCalibrationWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Welcome to the LCD calibration wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void LCDCalibrationWizard::createPages(DeviceHandler& handler)
{
    addPage(new PreparePrinter(handler, this));
    addPage(new LCDCalibFinishStep(handler, this));
}

LCDCalibFinishStep::LCDCalibFinishStep(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Finish", parent)
{
    setupWidget(handler);
    translateUi();
    // The cast gives null both for an absent handler and for one of another type; either way
    // nothing is connected and _canCalibrate stays false.
    InfosHandler* calibration = handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdLCDCalib];
    if (qobject_cast<NotCachedInfosHandler*>(calibration) != nullptr) {
        connect(this, &LCDCalibFinishStep::sendCommand, calibration, &InfosHandler::sendCommand);
        _canCalibrate = true;
    }
}

void LCDCalibFinishStep::internalSetupUi(DeviceHandler& handler)
{
    const QPixmap picture(QStringLiteral(":/images/printers/%1_LCD1.png").arg(getPrinterModelCode(handler)));
    _pane = new ImagePane(this, picture, false, " ", true, false, ImagePane::DefaultSize);
    contentLayout()->addWidget(_pane);
}

void LCDCalibFinishStep::translateUi()
{
    GenericWizardStep::translateUi();
    if (_pane != nullptr) {
        _pane->setText("Please proceed with calibration on the LCD screen");
    }
}

void LCDCalibFinishStep::internalSetAsCurrentPage()
{
    if (!_canCalibrate) {
        // Nothing would answer the command: no progress opens and Finish
        // stays disabled.
        log("internalSetAsCurrentPage", "noCalibrationHandler=true");
        return;
    }
    auto* command = new SendCmdLCDCalib;
    // Connected before the emit, so that an answer given during the emit still reaches
    // commandResult().
    connect(command, &SendCmdLCDCalib::commandResultDone, this, &LCDCalibFinishStep::commandResult);
    emit sendCommand(command);
}

void LCDCalibFinishStep::commandResult(SendCmdLCDCalib* command)
{
    log("commandResult",
        "commandResult=" + (command == nullptr ? QStringLiteral("NULL")
                                               : (command->_commandSucceeded ? QStringLiteral("true")
                                                                             : QStringLiteral("false"))));
    if (command == nullptr) {
        return;
    }
    createAndDisplayProgress(this, false, 0, 0, kLastValue);
    if (_timer != nullptr) {
        // An answer during a run (the page was entered again): one run, from
        // the start.
        _timer->stop();
        // deleteLater() acts only once control is back in the event loop; the stop() before it
        // keeps the old timer from ticking into the new run.
        _timer->deleteLater();
    }
    _counter = 0;
    _timer = new ManagerTimer(this);
    _timer->setInterval(std::chrono::milliseconds(kTickMs));
    connect(_timer, &ManagerTimer::timeout, this, &LCDCalibFinishStep::updateTimer);
    _timer->start();
    emit allActionsDone(command->_commandSucceeded);
    command->deleteLater();
}

void LCDCalibFinishStep::updateTimer()
{
    log("updateTimer", QStringLiteral("20sCounter=%1").arg(_counter));
    if (_timer == nullptr) {
        return;
    }
    // With kLastValue at 20 the first tick shows 0 and the 21st shows 20, leaving the counter at
    // 21; the next tick finds 21 > 20 and ends the run.
    if (_counter > kLastValue) {
        _timer->deleteLater();
        _timer = nullptr;
        _counter = 0;
        closeAndDeleteProgressDialog();
        return;
    }
    if (progressWidget() != nullptr) {
        emit progressWidget()->setValue(_counter);
    }
    _timer->start();
    ++_counter;
}
