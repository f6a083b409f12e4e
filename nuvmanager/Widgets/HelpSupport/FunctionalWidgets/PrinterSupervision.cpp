/*
 * Keeps two rows in step with three flags: whether the service runs, whether the printer is marked
 * managed, and whether its status denies supervision. The handler's service signal, the offline
 * record and the status record each update a flag, then translatePrinterSupervisionWidgets() works
 * out the label and button texts again. Clicks leave the flags alone: they send a command or a
 * request, and the widgets change when the handler reports back. The service command runs on a
 * pool thread and returns through a future watcher, whose pointer also marks a command in
 * progress.
 */
#include "PrinterSupervision.h"

#include "BlockingTasks.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "ManagerLog.h"
#include "NuvTranslatedControls.h"

#include <nuvara/com/NuvService.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// The hardware family whose printers the service cannot supervise.
constexpr int kFamilyWithoutSupervision = 3;
// The major state OFF and its minor state "not supervised".
constexpr int kMajorOff = 0;
constexpr int kMinorNotSupervised = 5;

QString translated(const char* key)
{
    return QCoreApplication::translate("PrinterSupervision", key);
}

} // namespace

PrinterSupervision::PrinterSupervision(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Printer supervision", parent), _handler(&handler),
      _familyWithoutSupervision(handler.getHardwareFamily() == kFamilyWithoutSupervision),
      _serviceRunning(handler.isServiceRunning())
{
    _advancedOnly = 1;
    // The widgets must exist before translateUi() sets their texts, and both before the
    // connections below, whose slots use the button and label pointers without a null test.
    PrinterSupervision::setupWidget();
    PrinterSupervision::translateUi();
    connectSetting(handler, GenericInfos::IT_DeviceOfflineInfos, true);
    connectSetting(handler, GenericInfos::IT_PrinterIsManagedSettingInfos, false);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connect(&handler, &DeviceHandler::serviceRunningChange, this, &PrinterSupervision::serviceRunning);
    connect(_serviceButton, &QPushButton::clicked, this, &PrinterSupervision::startStopService);
    connect(_supervisionButton, &QPushButton::clicked, this, &PrinterSupervision::toggleSupervision);
}

void PrinterSupervision::setupWidget()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setColumnStretch(3, 1);
    mainLayout()->addLayout(grid);

    // The label is given the address of the flag, not its value, so serviceRunning() has to call
    // refreshText() after changing it.
    _serviceLabel = new NuvQLabel(this, &_serviceRunning, "Running", "Stopped");
    _serviceButton = new QPushButton(this);
    _serviceButton->setObjectName(QStringLiteral("settingButton"));
    grid->addWidget(new NuvQLabel(this, "Supervision service", ""), 0, 0, Qt::AlignLeft);
    grid->addWidget(_serviceLabel, 0, 1, Qt::AlignLeft);
    grid->addWidget(_serviceButton, 0, 2, Qt::AlignLeft);

    auto* gap = new QWidget(this);
    gap->setMinimumHeight(8);
    grid->addWidget(gap, 1, 0);

    // For this family _supervisionStateLabel stays null; translatePrinterSupervisionWidgets()
    // returns early on the same flag and so never dereferences it. The button below is still
    // created, just hidden, because other methods use it unconditionally.
    if (_familyWithoutSupervision) {
        _supervisionLabel = new NuvQLabel(this, "Supervision not available", "");
    } else {
        _supervisionStateLabel =
            new NuvQLabel(this, &_supervisedShown, "Printer supervised", "Printer not supervised");
        _supervisionLabel = _supervisionStateLabel;
    }
    _supervisionButton = new QPushButton(this);
    _supervisionButton->setObjectName(QStringLiteral("settingButton"));
    _supervisionButton->setEnabled(false);
    _supervisionButton->setVisible(!_familyWithoutSupervision);
    grid->addWidget(new NuvQLabel(this, "Printer supervision", ""), 2, 0, Qt::AlignLeft);
    grid->addWidget(_supervisionLabel, 2, 1, Qt::AlignLeft);
    grid->addWidget(_supervisionButton, 2, 2, Qt::AlignLeft);
}

void PrinterSupervision::translateUi()
{
    // The handler's last known state: no liveness request on the GUI thread.
    _serviceButton->setText(translated(_serviceRunning ? "Stop service" : "Start service"));
    translatePrinterSupervisionWidgets();
    // Measured once both texts are set, so the two buttons line up at the wider one's width. It is
    // a minimum, so a longer text set later can still widen a button.
    const int width = std::max(_serviceButton->sizeHint().width(), _supervisionButton->sizeHint().width());
    _serviceButton->setMinimumWidth(width);
    _supervisionButton->setMinimumWidth(width);
}

void PrinterSupervision::translatePrinterSupervisionWidgets()
{
    if (_familyWithoutSupervision) {
        return;
    }
    // The label needs the service running, the button text does not: a managed printer with the
    // service stopped reads "Printer not supervised" beside "Stop supervision", and the button is
    // then disabled.
    _supervisedShown = _managed && _serviceRunning && !_notSupervised;
    _supervisionStateLabel->refreshText();
    _supervisionButton->setText(translated(offersStop() ? "Stop supervision" : "Start supervision"));
}

void PrinterSupervision::serviceRunning(bool running)
{
    _serviceRunning = running;
    translatePrinterSupervisionWidgets();
    _supervisionButton->setEnabled(_serviceRunning);
    _serviceLabel->refreshText();
    _serviceButton->setText(translated(running ? "Stop service" : "Start service"));
    _serviceButton->setEnabled(_command == nullptr);
}

void PrinterSupervision::startStopService()
{
    // The pointer is set from the click until commandFinished(), so a second call in between does
    // nothing.
    if (_command != nullptr) {
        return;
    }
    _serviceButton->setEnabled(false);
    // The liveness request and the privileged command wait; the task uses
    // the process-wide client only, never the block.
    _command = new QFutureWatcher<bool>(this);
    // Connected before setFuture(), so that a command that ends at once is still heard.
    connect(_command, &QFutureWatcher<bool>::finished, this, &PrinterSupervision::commandFinished);
    _command->setFuture(QtConcurrent::run(&blockingTaskPool(), [] {
        const nuvara::NuvService* service = nuvara::NuvService::getSharedInstance();
        return service->isRunning() ? service->stop() : service->start();
    }));
}

void PrinterSupervision::commandFinished()
{
    const bool succeeded = _command->result();
    // This slot runs inside the watcher's own signal, hence deleteLater(). The pointer is cleared
    // before serviceCommandFinished is emitted, so a receiver sees commandRunning() false.
    _command->deleteLater();
    _command = nullptr;
    if (!succeeded) {
        // Nothing changed (a refused password, a failed command): the
        // operator may try again.
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[%1] The service could not be started or stopped")
                       .arg(_handler->getDeviceName()));
        _serviceButton->setEnabled(true);
    }
    // Success: the button waits for the watcher's report of the new state.
    emit serviceCommandFinished(succeeded);
}

// When the printer is managed but its status says not supervised, offersStop() is false and true
// is sent, which asks again for it to be managed.
void PrinterSupervision::toggleSupervision()
{
    // The button sends what it reads.
    emit SetPrinterIsManaged(NuvVariant(!offersStop()));
}

void PrinterSupervision::GetDeviceOfflineInfos(const GenericInfos& gi)
{
    const auto& record = static_cast<const DeviceOfflineInfos&>(gi);
    const QSignalBlocker buttonBlocker(_supervisionButton);
    const QSignalBlocker labelBlocker(_supervisionLabel);
    _managed = record.isSupervised();
    translatePrinterSupervisionWidgets();
    _supervisionButton->setEnabled(_serviceRunning);
    // _notSupervised was worked out with the previous _managed, so a new status is requested to
    // settle it against the value just stored.
    emit AskStatusInfos();
}

void PrinterSupervision::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    // OFF with minor state 5 counts only while the service runs and the printer is managed;
    // otherwise the flag is cleared. With both true, states 0 and 5 give "Printer not supervised"
    // and "Start supervision".
    _notSupervised = _serviceRunning && _managed && status.majorState() == kMajorOff &&
                     status.minorState() == kMinorNotSupervised;
    translatePrinterSupervisionWidgets();
}
