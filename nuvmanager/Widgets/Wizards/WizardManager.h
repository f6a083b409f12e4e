#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class DeviceHandler;
class GenericWizardWidget;
class QStackedWidget;

// The wizard area of the main window: a stack of wizards, the one place
// where wizards are created and shown. Per printer it keeps at most one
// wizard of each type, created on first use from the table of factories,
// reinitialised to its first page each time it is shown, and deleted with
// its printer. The main window tells it which printers exist and which one
// is current. GUI thread.
class WizardManager : public QWidget
{
    Q_OBJECT

public:
    enum WizardType : int
    {
        PrinterFirmwareUpdate = 1,
        AdvancedCleaning = 2,
        MagneticEncoderInstall = 3,
        RegularCleaning = 4,
        LcdCalibration = 5,
        LaminateOnly = 6,
        LcdFirmwareUpdate = 7,
        LaminatorFirmwareUpdate = 8,
        LcdResourcesUpdate = 9,
        LaminationCleaning = 10,
        EncoderTest = 11,
        RewritableErase = 12,
        ScanOnly = 13,
        ScannerFirmwareUpdate = 14,
        HoloPrinting = 15,
        // The names the pages' launchers were written with.
        PrinterFirmware = PrinterFirmwareUpdate,
        MagneticEncoderInstallation = MagneticEncoderInstall,
        LcdFirmware = LcdFirmwareUpdate,
        LaminatorFirmware = LaminatorFirmwareUpdate,
        LcdResources = LcdResourcesUpdate,
        LaminationModuleCleaning = LaminationCleaning,
    };

    // Builds a wizard of its type for the printer, without parent.
    using Factory = std::function<GenericWizardWidget*(DeviceHandler&)>;

    // Becomes the single instance that staticActivateWizard and the wizard
    // frames reach.
    explicit WizardManager(QWidget* parent = nullptr);
    ~WizardManager() override;

    // The first printer registered becomes current; registering again keeps
    // the printer's wizards.
    void addNewDeviceWidget(DeviceHandler& handler);
    // Deletes the printer's wizards (hiding the wizard area first when one
    // of them is on screen); the current printer is left as it is.
    void removeOldDeviceWidget(const QString& deviceId);
    // The printer of the next activateWizard; the wizard on screen stays.
    void changeCurrentDevice(const QString& deviceId);
    // A wizard of the type for the current printer, or null when the type
    // has no factory or no printer is current.
    GenericWizardWidget* createWizWidget(WizardType type);

    const QString& currentDevice() const { return _currentDeviceID; }
    bool hasDevice(const QString& deviceId) const { return _deviceHandler.contains(deviceId); }
    // The printer's wizard of that type, null when none was created.
    GenericWizardWidget* wizardOf(const QString& deviceId, WizardType type) const;
    QStackedWidget* stack() const { return _stack; }
    // The printer and type of each activation asked for, in order.
    const QList<QPair<QString, int>>& activations() const { return _activations; }

    // Replaces the factory of a type (an empty one removes it); the types
    // without a factory open no wizard.
    static void setWizardFactory(WizardType type, Factory factory);
    static bool hasWizardFactory(WizardType type);
    // The type's factory, empty when it has none.
    static Factory wizardFactory(WizardType type);

    // Activates the wizard on the single instance (nothing without one);
    // every request is also kept, in order, until clearRequests().
    static void staticActivateWizard(WizardType type);
    static const QList<int>& requests();
    static void clearRequests();

    static WizardManager* _wizardManager;

public slots:
    // Shows the current printer's wizard of the type at its first page; a
    // type without a factory shows nothing and logs a warning.
    void activateWizard(WizardType type);

signals:
    // True once a wizard is on top of the stack; false when it has ended.
    void showWizard(bool show);

private:
    QStackedWidget* _stack = nullptr;
    QMap<QString, DeviceHandler*> _deviceHandler;
    QMap<QString, QMap<WizardType, GenericWizardWidget*>> _deviceIdMapper;
    QString _currentDeviceID;
    QList<QPair<QString, int>> _activations;
    bool _onScreen = false;
};
