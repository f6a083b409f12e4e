#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QStackedWidget>
#include <QString>

class DeviceHandler;

// The minimal form of the wizard area until the wizards are built: one
// empty page per printer and wizard type, created on first use for the
// current printer. Main thread.
class WizardManager : public QStackedWidget
{
    Q_OBJECT

public:
    enum WizardType
    {
        PrinterFirmware = 1,
        AdvancedCleaning = 2,
        MagneticEncoderInstallation = 3,
        RegularCleaning = 4,
        LcdCalibration = 5,
        LcdFirmware = 7,
        LaminatorFirmware = 8,
        LcdResources = 9,
        LaminationModuleCleaning = 10,
    };

    explicit WizardManager(QWidget* parent = nullptr);

    // The first printer registered becomes current.
    void addNewDeviceWidget(DeviceHandler& handler);
    // Deletes the printer's wizards; the current printer is left as it is.
    void removeOldDeviceWidget(const QString& deviceID);
    // An unknown printer changes nothing.
    void changeCurrentDevice(const QString& deviceID);
    // Shows the current printer's wizard of that type; nothing without a
    // current printer.
    void activateWizard(WizardType type);

    const QString& currentDevice() const { return _current; }
    bool hasDevice(const QString& deviceID) const { return _handlers.contains(deviceID); }
    // The printer and type of each wizard shown, in order.
    const QList<QPair<QString, int>>& activations() const { return _activations; }

    // What the blocks that start a wizard of the current printer call: the
    // request is logged and kept, in order, until the wizards are built.
    static void staticActivateWizard(WizardType type);
    // The types asked for since the start or the last clearRequests().
    static const QList<int>& requests();
    static void clearRequests();

signals:
    void showWizard(bool shown);

private:
    QMap<QString, DeviceHandler*> _handlers;
    QMap<QPair<QString, int>, QWidget*> _wizards;
    QList<QPair<QString, int>> _activations;
    QString _current;
};
