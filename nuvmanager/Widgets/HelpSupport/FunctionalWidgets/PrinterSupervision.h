#pragma once

#include "FunctionalWidget.h"

#include <QFutureWatcher>

class DeviceHandler;
class NuvQLabel;
class QLabel;
class QPushButton;

// The "Printer supervision" block of the printer communication page
// (advanced mode only): starts and stops the background service and marks
// the printer managed by it or not, and shows both states. The service's
// state comes from the handler (its service watcher); the start or stop
// command runs on the blocking-task pool and its outcome is applied
// on the GUI thread. GUI thread.
class PrinterSupervision : public FunctionalWidget
{
    Q_OBJECT

public:
    PrinterSupervision(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    QPushButton* serviceButton() const { return _serviceButton; }
    QPushButton* supervisionButton() const { return _supervisionButton; }
    NuvQLabel* serviceLabel() const { return _serviceLabel; }
    QLabel* supervisionLabel() const { return _supervisionLabel; }
    // True while a start or stop command runs.
    bool commandRunning() const { return _command != nullptr; }

signals:
    // A start or stop command has ended: whether it succeeded.
    void serviceCommandFinished(bool succeeded);

public slots:
    void GetStatusInfos(const GenericInfos& gi) override;
    void GetDeviceOfflineInfos(const GenericInfos& gi) override;

protected slots:
    void startStopService();
    void serviceRunning(bool running);

private:
    void toggleSupervision();
    void commandFinished();
    void translatePrinterSupervisionWidgets();
    // The supervision button reads "Stop supervision".
    bool offersStop() const { return _managed && !_notSupervised; }

    DeviceHandler* _handler;
    bool _familyWithoutSupervision = false;
    NuvQLabel* _serviceLabel = nullptr;
    QPushButton* _serviceButton = nullptr;
    QLabel* _supervisionLabel = nullptr;
    NuvQLabel* _supervisionStateLabel = nullptr;
    QPushButton* _supervisionButton = nullptr;
    QFutureWatcher<bool>* _command = nullptr;
    bool _managed = false;
    bool _serviceRunning = false;
    bool _notSupervised = false;
    bool _supervisedShown = false;
};
