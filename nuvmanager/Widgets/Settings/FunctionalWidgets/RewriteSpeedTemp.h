#pragma once

#include "FunctionalWidget.h"
#include "RewritePrintingMode.h"

#include <QList>
#include <QMap>
#include <QMetaObject>

class DeviceHandler;
class NuvQLabel;
class NuvSliderWidget;

// The speed and the temperature of the writing and of the erasing pass on
// one face of a rewritable card, four sliders whose ranges come with the
// printer's values. The erasing column is hidden while the face is only
// written (rewrite management WRITEONLY), a setting this block never
// writes. Values from the printer never write. Advanced display only; GUI
// thread.
class RewriteSpeedTemp : public FunctionalWidget
{
    Q_OBJECT

public:
    RewriteSpeedTemp(DeviceHandler& handler, RewriteFaces faces, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    // The sliders' Set signals of one face.
    void setConnectionsRecto();
    void setConnectionsVerso();

    NuvQLabel* speedLabel() const { return _speedLabel; }
    NuvQLabel* temperatureLabel() const { return _temperatureLabel; }
    NuvQLabel* printingHeader() const { return _printingHeader; }
    NuvQLabel* erasureHeader() const { return _erasureHeader; }
    NuvSliderWidget* printingSpeedSlider() const { return _printingSpeed; }
    NuvSliderWidget* erasureSpeedSlider() const { return _erasingSpeed; }
    NuvSliderWidget* printingTemperatureSlider() const { return _printingTemperature; }
    NuvSliderWidget* erasureTemperatureSlider() const { return _erasingTemperature; }
    RewriteFaces faces() const { return _faces; }

public slots:
    // The per-side box: checked keeps the front block to the front face;
    // unchecked makes it receive and write the back face too, and writes its
    // four values to the back at once.
    void connectToVerso(bool checked);

    void GetFRwManagement(const GenericInfos& infos) override;
    void GetBRwManagement(const GenericInfos& infos) override;
    void GetFRwPrintingSpeed(const GenericInfos& infos) override;
    void GetFRwErasingSpeed(const GenericInfos& infos) override;
    void GetFRwPrintingTemperature(const GenericInfos& infos) override;
    void GetFRwErasingTemperature(const GenericInfos& infos) override;
    void GetBRwPrintingSpeed(const GenericInfos& infos) override;
    void GetBRwErasingSpeed(const GenericInfos& infos) override;
    void GetBRwPrintingTemperature(const GenericInfos& infos) override;
    void GetBRwErasingTemperature(const GenericInfos& infos) override;

protected:
    void showValue(NuvSliderWidget* slider, const GenericInfos& infos, bool backSetting);
    void showManagement(const GenericInfos& infos, bool backSetting);
    QList<QMetaObject::Connection> connectFace(bool back);

    DeviceHandler& _handler;
    RewriteFaces _faces;
    NuvQLabel* _speedLabel = nullptr;
    NuvQLabel* _temperatureLabel = nullptr;
    NuvQLabel* _printingHeader = nullptr;
    NuvQLabel* _erasureHeader = nullptr;
    NuvSliderWidget* _printingSpeed = nullptr;
    NuvSliderWidget* _erasingSpeed = nullptr;
    NuvSliderWidget* _printingTemperature = nullptr;
    NuvSliderWidget* _erasingTemperature = nullptr;
    QList<QMetaObject::Connection> _backConnections;
};

class RewriteSpeedTempFront : public RewriteSpeedTemp
{
    Q_OBJECT

public:
    RewriteSpeedTempFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class RewriteSpeedTempBack : public RewriteSpeedTemp
{
    Q_OBJECT

public:
    RewriteSpeedTempBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
