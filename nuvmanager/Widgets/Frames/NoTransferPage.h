#pragma once

#include "GenericSettingPage.h"

#include <QMap>
#include <QPointer>

class NoTransferAreasBack;
class NoTransferAreasFront;
class NuvQTabWidget;
class RibbonHandler;
class RibbonsDisplayer;

// The "No-transfer areas" page of a retransfer printer: the installed
// ribbons and, per card side in "Front" and "Back" tabs, the areas that get
// no retransfer film. A side's tab is there only while the ribbon in force
// has an inhibitor panel on that side (the back one only while both sides
// are printed); without any, or without a known ribbon configuration, the
// page and its tree entry are withdrawn. The page writes nothing of its
// own. GUI thread.
class NoTransferPage : public GenericSettingPage
{
    Q_OBJECT

public:
    // The card side of a no-transfer areas block.
    enum NoTransferAreasMode
    {
        FRONT = 0,
        BACK = 1,
    };

    explicit NoTransferPage(DeviceHandler& handler, QWidget* parent = nullptr);

    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    NuvQTabWidget* sidesTabWidget() const { return _sidesTabWidget; }
    NoTransferAreasFront* noTransferAreasFront() const { return _noTransferAreasFront; }
    NoTransferAreasBack* noTransferAreasBack() const { return _noTransferAreasBack; }
    bool duplex() const { return _duplex; }

public slots:
    void GetDuplex(const GenericInfos& infos) override;
    void setWidgetsVisbility();

private:
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    NuvQTabWidget* _sidesTabWidget = nullptr;
    NoTransferAreasFront* _noTransferAreasFront = nullptr;
    NoTransferAreasBack* _noTransferAreasBack = nullptr;
    bool _duplex = false;
    QPointer<RibbonHandler> _ribbonHandler;
};
