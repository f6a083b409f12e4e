#pragma once

#include "GenericSettingPage.h"

class ScannedImageSettings;
class ScannerOptions;
class ScannerSettings;

// The "Scanner" page: the image settings, the scanner settings (advanced
// display) and the scanner options blocks, each built only when the
// printer supports one of its settings; the set is fixed at construction.
// The page is offered while the printer reports its card scanner.
class ScannerPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit ScannerPage(DeviceHandler& handler, QWidget* parent = nullptr);

    ScannedImageSettings* scannedImageSettings() const { return _scannedImageSettings; }
    ScannerSettings* scannerSettings() const { return _scannerSettings; }
    ScannerOptions* scannerOptions() const { return _scannerOptions; }

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;

private:
    ScannedImageSettings* _scannedImageSettings = nullptr;
    ScannerSettings* _scannerSettings = nullptr;
    ScannerOptions* _scannerOptions = nullptr;
};
