#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQLabel;

// How the printer's card scanner saves its images: resolution
// (PLScanImageResolution), file format (PLScanImageFileFormat) and colour
// mode (PLScanImageDepth), each a row of the values the printer's model
// allows. A choice is written at once; values from the printer never send
// anything. GUI thread.
class ScannedImageSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    ScannedImageSettings(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> resolutionTexts;
    static const QMap<int, const char*> fileFormatTexts;
    static const QMap<int, const char*> colorModeTexts;

    NuvMultiButtonWidget* resolutionSelector() const { return _resolution; }
    NuvMultiButtonWidget* fileFormatSelector() const { return _fileFormat; }
    NuvMultiButtonWidget* colorModeSelector() const { return _colorMode; }

public slots:
    void GetPLScanImageResolution(const GenericInfos& infos) override;
    void GetPLScanImageDepth(const GenericInfos& infos) override;
    void GetPLScanImageFileFormat(const GenericInfos& infos) override;

protected slots:
    void setColorMode(int id);

protected:
    void connectWidgets();

private:
    DeviceHandler& _handler;
    NuvQLabel* _resolutionLabel = nullptr;
    NuvQLabel* _fileFormatLabel = nullptr;
    NuvQLabel* _colorModeLabel = nullptr;
    NuvMultiButtonWidget* _resolution = nullptr;
    NuvMultiButtonWidget* _fileFormat = nullptr;
    NuvMultiButtonWidget* _colorMode = nullptr;
};
