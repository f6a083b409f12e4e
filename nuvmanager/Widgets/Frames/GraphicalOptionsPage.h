#pragma once

#include "GenericSettingPage.h"

#include <QPointer>

class BlackAdjustment;
class BlackAdjustmentBack;
class BlackAdjustmentFront;
class ColorsConfigBack;
class ColorsConfigFront;
class ManagerTimer;
class MonochromeAdjustmentBack;
class MonochromeAdjustmentFront;
class NuvDropDownMenu;
class NuvQCheckBox;
class NuvQTabWidget;
class RibbonHandler;
class RibbonsDisplayer;
class ShortPanels;
class TitleSectionWidget;

// The "Colors" page of a printer: its ribbon, the short panels block and a
// "Front" and a "Back" tab of collapsible colour, black and monochrome
// sections. The sections shown follow the ribbon configuration, the duplex
// setting and the advanced display; the page's entry stays off until a
// ribbon is known (looked at again every 200 ms of the manager's clock),
// for the holographic ribbon, and in the simple display for a black-only
// ribbon. The per-side box, shown for a duplex printer whose ribbon prints
// the same panels on both sides, links or separates the back from the
// front and keeps the choice in Color_GApplyConfigOnBothPanels. A printer
// with colour presets and a firmware older than 4.0.6.12 gets a warning
// whose link starts the firmware update wizard. GUI thread.
class GraphicalOptionsPage : public GenericSettingPage
{
    Q_OBJECT

public:
    // The card side a colour or image block handles; the front blocks also
    // hold Both while the page does not differentiate the sides.
    enum GraphicalOptionsMode
    {
        Front = 0,
        Back = 1,
        Both = 2,
    };

    explicit GraphicalOptionsPage(DeviceHandler& handler, QWidget* parent = nullptr);

    void setupWidget(DeviceHandler& handler);
    void translateUi() override;
    void setAdvancedMode(bool advanced) override;
    void checkBlackAreasRotation(BlackAdjustment* block);

    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbons; }
    ShortPanels* shortPanels() const { return _shortPanels; }
    ColorsConfigFront* frontColors() const { return _frontColors; }
    ColorsConfigBack* backColors() const { return _backColors; }
    BlackAdjustmentFront* frontBlack() const { return _frontBlack; }
    BlackAdjustmentBack* backBlack() const { return _backBlack; }
    MonochromeAdjustmentFront* frontMonochrome() const { return _frontMono; }
    MonochromeAdjustmentBack* backMonochrome() const { return _backMono; }
    NuvDropDownMenu* frontColorMenu() const { return _frontColorMenu; }
    NuvDropDownMenu* frontBlackMenu() const { return _frontBlackMenu; }
    NuvDropDownMenu* frontMonochromeMenu() const { return _frontMonoMenu; }
    NuvDropDownMenu* backColorMenu() const { return _backColorMenu; }
    NuvDropDownMenu* backBlackMenu() const { return _backBlackMenu; }
    NuvDropDownMenu* backMonochromeMenu() const { return _backMonoMenu; }
    NuvQCheckBox* perSideCheckBox() const { return _perSide; }
    NuvQTabWidget* tabs() const { return _tabs; }
    ManagerTimer* ribbonRetry() const { return _retry; }
    bool isDuplex() const { return _duplex; }
    bool hasSamePanels() const { return _samePanels; }

public slots:
    void tabSelected(int index);
    void checkDuplexCombination();
    void ribbonConfigChanged();
    void launchUpdateFirmwareWizard();
    // Opens the colour sections of both sides (the frame calls it each time
    // the page is chosen in its tree).
    void toggleDDMColors();
    void timeoutFrontColor();
    void timeoutBackColor();
    void timeoutFrontBlack();
    void timeoutBackBlack();

    void GetDuplex(const GenericInfos& infos) override;
    void GetIGDuplexPreset(const GenericInfos& infos) override;
    void GetIGRegionOrientation(const GenericInfos& infos) override;
    void GetColor_GApplyConfigOnBothPanels(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetColor_FColorPreset(const GenericInfos& infos) override;
    void GetColor_BColorPreset(const GenericInfos& infos) override;
    void GetIFSendIQLA(const GenericInfos& infos) override;
    void GetIBSendIQLA(const GenericInfos& infos) override;
    void GetIFColorProfileMode(const GenericInfos& infos) override;
    void GetIBColorProfileMode(const GenericInfos& infos) override;
    void GetIFTextRegion(const GenericInfos& infos) override;
    void GetIBTextRegion(const GenericInfos& infos) override;
    void GetIFRegionPrintingMode(const GenericInfos& infos) override;
    void GetIBRegionPrintingMode(const GenericInfos& infos) override;

private:
    // The per-side choice: the front blocks linked (false) or not, the back
    // tab and the tab bar; `write` keeps the choice in the manager setting.
    void _applySideChoice(bool separate, bool write);
    bool _firstDelivery(GenericInfos::InfosType type);
    NuvDropDownMenu* _menu(const char* title, QWidget* block, QBoxLayout* layout);
    void _setInfoText();

    DeviceHandler& _handler;
    QPointer<RibbonHandler> _ribbonHandler;
    bool _duplex = false;
    bool _samePanels = false;
    bool _frontColor = false;
    bool _backColor = false;
    bool _frontK = false;
    bool _backK = false;
    int _orientation = 0;
    bool _sideChoiceKnown = false;

    RibbonsDisplayer* _ribbons = nullptr;
    ShortPanels* _shortPanels = nullptr;
    ColorsConfigFront* _frontColors = nullptr;
    ColorsConfigBack* _backColors = nullptr;
    BlackAdjustmentFront* _frontBlack = nullptr;
    BlackAdjustmentBack* _backBlack = nullptr;
    MonochromeAdjustmentFront* _frontMono = nullptr;
    MonochromeAdjustmentBack* _backMono = nullptr;
    NuvDropDownMenu* _frontColorMenu = nullptr;
    NuvDropDownMenu* _frontBlackMenu = nullptr;
    NuvDropDownMenu* _frontMonoMenu = nullptr;
    NuvDropDownMenu* _backColorMenu = nullptr;
    NuvDropDownMenu* _backBlackMenu = nullptr;
    NuvDropDownMenu* _backMonoMenu = nullptr;
    TitleSectionWidget* _sectionTitle = nullptr;
    NuvQCheckBox* _perSide = nullptr;
    NuvQTabWidget* _tabs = nullptr;

    ManagerTimer* _retry = nullptr;
    ManagerTimer* _frontColorTimer = nullptr;
    ManagerTimer* _backColorTimer = nullptr;
    ManagerTimer* _frontBlackTimer = nullptr;
    ManagerTimer* _backBlackTimer = nullptr;
};
