#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;

// The print data's erasing: one switch that makes the printer erase a print
// job's data once used, so that it can be neither restored nor reused. The
// operator's toggle writes it; a value from the printer is shown only.
// GUI thread.
class DigitalScrambling : public FunctionalWidget
{
    Q_OBJECT

public:
    DigitalScrambling(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    NuvQCheckBox* erasingCheckBox() const { return _erasingCheckBox; }
    NuvHelpWidget* erasingHelp() const { return _erasingHelp; }

public slots:
    void GetGDigitalScrambling(const GenericInfos& infos) override;

private:
    NuvQCheckBox* _erasingCheckBox = nullptr;
    NuvHelpWidget* _erasingHelp = nullptr;
};
