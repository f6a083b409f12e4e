#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;

// The coercivity of the magnetic stripe (GMagCoercivity): low, high or the
// last used configuration, the values the printer's model allows. The
// first delivery carries the setting's default and checks no button; a
// value from the printer never sends anything. Advanced display only. GUI
// thread.
class Coercivity : public FunctionalWidget
{
    Q_OBJECT

public:
    Coercivity(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    // For the page's availability check only; the block binds its setting
    // itself.
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> coercivityTexts;

    NuvMultiButtonWidget* buttons() const { return _buttons; }

public slots:
    void GetGMagCoercivity(const GenericInfos& infos) override;

private:
    DeviceHandler& _handler;
    NuvMultiButtonWidget* _buttons = nullptr;
};
