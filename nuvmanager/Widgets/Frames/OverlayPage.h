#pragma once

#include "GenericSettingPage.h"
#include "UVEffectWidget.h"

#include <QMap>
#include <QPointer>
#include <QString>

class NuvQTabWidget;
class OverlayApplicationBack;
class OverlayApplicationFront;
class OverlayContrastBack;
class OverlayContrastFront;
class RibbonHandler;
class RibbonsDisplayer;

// The "Overlay" page: the ribbon display and, in "Front" and "Back" tabs,
// the overlay application and contrast blocks of each card face. Only the
// faces whose ribbon configuration has an overlay panel get their tab (the
// back one only while the printer prints both faces); without any, the page
// and its tree entry are hidden. A warning strip says when the selected face
// gets no overlay or only one through a custom bitmap (on badge printers
// without the lamination advice). The page writes nothing. Advanced display
// only. GUI thread.
class OverlayPage : public GenericSettingPage
{
    Q_OBJECT

public:
    using OverlaySelectedMode = UVEffectWidget::OverlaySelectedMode;

    explicit OverlayPage(DeviceHandler& handler, QWidget* parent = nullptr);

    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);
    void updateWidget(DeviceHandler& handler);
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const char* const kShortWarning;
    static const char* const kLongWarning;

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    NuvQTabWidget* tabWidget() const { return _tabWidget; }
    QWidget* frontPage() const { return _frontPage; }
    QWidget* backPage() const { return _backPage; }
    OverlayApplicationFront* frontApplication() const { return _frontApplication; }
    OverlayApplicationBack* backApplication() const { return _backApplication; }
    OverlayContrastFront* frontContrast() const { return _frontContrast; }
    OverlayContrastBack* backContrast() const { return _backContrast; }
    bool duplex() const { return _duplex; }
    int frontManagement() const { return _frontManagement; }
    int backManagement() const { return _backManagement; }
    int frontSecondManagement() const { return _frontSecondManagement; }
    int backSecondManagement() const { return _backSecondManagement; }
    // Whether the warning rule holds for the tab; the strip shows it.
    bool warningFor(int tabIndex) const;

public slots:
    void setTabsVisibility();
    void checkUpdateWarningMessage(int tabIndex);
    void tabSelected(int tabIndex);

    void GetDuplex(const GenericInfos& infos) override;
    void GetFOverlayManagement(const GenericInfos& infos) override;
    void GetBOverlayManagement(const GenericInfos& infos) override;
    void GetFOverlaySecondManagement(const GenericInfos& infos) override;
    void GetBOverlaySecondManagement(const GenericInfos& infos) override;
    void GetIFOverlayCustom(const GenericInfos& infos) override;
    void GetIBOverlayCustom(const GenericInfos& infos) override;
    void GetIFOverlaySecondCustom(const GenericInfos& infos) override;
    void GetIBOverlaySecondCustom(const GenericInfos& infos) override;

private:
    void _storeManagement(const GenericInfos& infos, int& management);
    void _storeName(const GenericInfos& infos, QString& name);
    int _currentTab() const;

    QPointer<RibbonHandler> _ribbonHandler;
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    NuvQTabWidget* _tabWidget = nullptr;
    QWidget* _frontPage = nullptr;
    QWidget* _backPage = nullptr;
    OverlayApplicationFront* _frontApplication = nullptr;
    OverlayApplicationBack* _backApplication = nullptr;
    OverlayContrastFront* _frontContrast = nullptr;
    OverlayContrastBack* _backContrast = nullptr;
    // OverlayManagement values, FULLVARNISH until the printer's arrive.
    int _frontManagement = 1;
    int _backManagement = 1;
    int _frontSecondManagement = 1;
    int _backSecondManagement = 1;
    QString _frontCustom;
    QString _backCustom;
    QString _frontSecondCustom;
    QString _backSecondCustom;
    bool _duplex = false;
};
