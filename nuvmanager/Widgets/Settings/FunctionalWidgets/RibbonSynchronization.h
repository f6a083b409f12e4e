#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvQCheckBox;

// The ribbon page's "Ribbon synchronization" block (advanced display only):
// the printer's automatic ribbon synchronisation as a check box, usable
// while the printer is on, holds a ribbon and prints with it. Toggling
// writes the new state at once; a delivered value never writes. GUI thread.
class RibbonSynchronization : public FunctionalWidget
{
    Q_OBJECT

public:
    RibbonSynchronization(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    NuvQCheckBox* checkBox() const { return _checkBox; }
    NuvHelpWidget* help() const { return _help; }

public slots:
    void GetRibbonSynchronization(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    NuvQCheckBox* _checkBox = nullptr;
    NuvHelpWidget* _help = nullptr;
};
