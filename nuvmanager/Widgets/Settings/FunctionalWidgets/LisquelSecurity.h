#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;
class QLabel;

// The ribbon data's masking (Lisquel): one switch that makes the printer
// mask what a print leaves on the used ribbon. The option works at 300 dpi
// only: switching it on at another resolution first asks, in a dialog, to
// let the resolution change to 300 dpi, and writes nothing unless the
// operator continues. Shown only for a printer that reports the option.
// Values from the printer are shown only. GUI thread.
class LisquelSecurity : public FunctionalWidget
{
    Q_OBJECT

public:
    LisquelSecurity(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    bool isDisplayable() const override { return _displayable; }

    static const QMap<GenericInfos::InfosType, int> _requestedSetting;

    NuvQCheckBox* lisquelCheckBox() const { return _lisquelCheckBox; }
    NuvHelpWidget* lisquelHelp() const { return _lisquelHelp; }
    QLabel* lisquelLogo() const { return _lisquelLogo; }
    int resolution() const { return _resolution; }

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetResolution(const GenericInfos& infos) override;
    void GetLisquel(const GenericInfos& infos) override;
    void resolutionCheckAndSetLisq(bool on);

private:
    void openResolutionDialog();

    NuvQCheckBox* _lisquelCheckBox = nullptr;
    NuvHelpWidget* _lisquelHelp = nullptr;
    QLabel* _lisquelLogo = nullptr;
    bool _displayable = false;
    // The printer's resolution, 300 dpi until one is received.
    int _resolution = 1;
};
