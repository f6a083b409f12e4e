#pragma once

#include "FunctionalWidget.h"

#include <QImage>
#include <QString>

class DeviceHandler;
class NuvQPushButton;
class QGridLayout;
class QLabel;

// The printer tab of the product information page, "Printer ID card": the
// printer's name, model, zone and serial number beside its picture, and the
// options its model can take, each with a green check when the printer
// reports it fitted and a grey cross otherwise. The LCD row's button asks
// for the LCD calibration wizard (type 5), the magnetic encoding row's for
// the magnetic encoder installation wizard (type 3). The rows are built on
// the first status; identity records that come before it are kept and shown
// then. GUI thread.
class PrinterProductInfoWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    PrinterProductInfoWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    // The icons as the rows show them.
    static QImage checkImage();
    static QImage crossImage();
    // The picture shown, a resource path; empty until built.
    const QString& printerIcon() const { return _iconPath; }

signals:
    // Declared for the page to forward; never emitted here.
    void goToInstallableOptions();

public slots:
    void launchLcdCalibrationWizard();
    void launchMagInstallWizard();
    void updatePrinterIcon();
    void GetStatusInfos(const GenericInfos& gi) override;
    void GetDeviceInfos(const GenericInfos& gi) override;
    void GetDeviceOfflineInfos(const GenericInfos& gi) override;

private:
    void addInstalledOptionTitle(QGridLayout* layout, int& row);
    // One option row; with `button`, its button of that object name.
    void addOption(QGridLayout* layout, QLabel** icon, NuvQPushButton** button, const char* text,
                   const char* buttonName, int& row);
    void setConnetions();
    // The identity texts kept from the records.
    void showIdentity();

    DeviceHandler& _handler;
    QLabel* _name = nullptr;
    QLabel* _model = nullptr;
    QLabel* _zone = nullptr;
    QLabel* _serialNumber = nullptr;
    QLabel* _picture = nullptr;
    QLabel* _flipIcon = nullptr;
    QLabel* _lcdIcon = nullptr;
    QLabel* _magIcon = nullptr;
    QLabel* _contactIcon = nullptr;
    QLabel* _contactlessIcon = nullptr;
    QLabel* _wifiIcon = nullptr;
    QLabel* _lockIcon = nullptr;
    QLabel* _lisquelIcon = nullptr;
    QLabel* _scannerIcon = nullptr;
    NuvQPushButton* _lcdButton = nullptr;
    NuvQPushButton* _magButton = nullptr;
    bool _titleAdded = false;
    bool _built = false;
    bool _hasFlip = false;
    bool _hasWifi = false;
    bool _hasLcd = false;
    bool _hasMag = false;
    bool _hasSmart = false;
    bool _hasContactless = false;
    bool _hasLock = false;
    bool _hasLisquel = false;
    bool _hasLam = false;
    bool _hasScanner = false;
    QString _modelName;
    // The identity as last received, shown once the labels exist.
    QString _shownName;
    QString _shownZone;
    QString _shownSerial;
    QString _iconPath;
};
