#pragma once

#include "DualDeposite.h"
#include "GenericSettingPage.h"

#include <QMap>
#include <QPointer>

class FilmInformation;
class NuvQTabWidget;
class RetransferHeating;
class RetransfertSettings;
class RibbonHandler;
class RibbonsDisplayer;

// The "Retransfer" page of a retransfer printer: the installed ribbons, the
// retransfer film, the card type with its retransfer speeds and temperature
// and the heat retention of the roller; on a printer that offers it, the
// dual deposit of retransfer film per card side in "Front" and "Back" tabs
// (the back one only while both sides are printed). A warning strip follows
// the retransfer temperature (shown above 12). The page never withdraws
// itself and writes nothing of its own. GUI thread.
class RetransfertPage : public GenericSettingPage
{
    Q_OBJECT

public:
    using DualDepositeMode = DualDeposite::DualDepositeMode;

    explicit RetransfertPage(DeviceHandler& handler, QWidget* parent = nullptr);

    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);
    void updateWidget(DeviceHandler& handler);
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    FilmInformation* filmInformation() const { return _filmInformation; }
    RetransfertSettings* retransfertSettings() const { return _retransfertSettings; }
    RetransferHeating* retransferHeating() const { return _retransferHeating; }
    NuvQTabWidget* sidesTabWidget() const { return _sidesTabWidget; }
    DualDepositeFront* dualDepositeFront() const { return _dualDepositeFront; }
    DualDepositeBack* dualDepositeBack() const { return _dualDepositeBack; }
    bool duplex() const { return _duplex; }

public slots:
    void GetDuplex(const GenericInfos& infos) override;
    void setWidgetsVisbility();
    void onShowMessage(bool show);

private:
    DeviceHandler& _handler;
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    FilmInformation* _filmInformation = nullptr;
    RetransfertSettings* _retransfertSettings = nullptr;
    RetransferHeating* _retransferHeating = nullptr;
    NuvQTabWidget* _sidesTabWidget = nullptr;
    DualDepositeFront* _dualDepositeFront = nullptr;
    DualDepositeBack* _dualDepositeBack = nullptr;
    bool _duplex = false;
    QPointer<RibbonHandler> _ribbonHandler;
};
