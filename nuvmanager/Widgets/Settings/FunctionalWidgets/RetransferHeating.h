#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvQLabel;
class NuvQSpinBox;

// How long, in minutes, the retransfer roller is kept hot before the printer
// goes to standby (RetransfertPreHeatStop). Every change of the spin box is
// sent at once; a value from the printer never sends anything. Advanced
// display only; greyed while the printer is off. GUI thread.
class RetransferHeating : public FunctionalWidget
{
    Q_OBJECT

public:
    RetransferHeating(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    // Every text is a self-translating label.
    void translateUi() override {}

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    NuvQSpinBox* delay() const { return _delay; }
    NuvQLabel* caption() const { return _caption; }

public slots:
    void GetRetransfertPreHeatStop(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    // The Duplex entry only serves the availability check.
    void GetDuplex(const GenericInfos&) override {}

private:
    NuvQLabel* _caption = nullptr;
    NuvQSpinBox* _delay = nullptr;
    NuvQLabel* _unit = nullptr;
};
