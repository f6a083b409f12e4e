/*
 * Lays out the colour, black and monochrome settings of a card's front and back, and decides which
 * of them are visible. Visibility follows from the ribbon, the advanced mode and the duplex state:
 * ribbonConfigChanged handles the menus, checkDuplexCombination and GetDuplex the per-side box,
 * and _applySideChoice the back tab. Blocks that the device does not support stay null, so code
 * using them checks first. Deliveries from the device reach the Get slots, which update this state
 * or start a timer that recomputes a menu's height. The operator's toggle of the per-side box
 * writes a setting, whereas a delivered value must not.
 */
#include "GraphicalOptionsPage.h"

#include "BlackAdjustment.h"
#include "ColorsConfig.h"
#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "ManagerTimer.h"
#include "MonochromeAdjustment.h"
#include "NuvCustomAreasWidget.h"
#include "NuvDropDownMenu.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"
#include "ShortPanels.h"
#include "TranslationTuple.h"
#include "WizardManager.h"

#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVersionNumber>

#include <InfosClasses.h>

#include <chrono>
#include <memory>

using G = GenericInfos;

namespace {

constexpr std::chrono::milliseconds kRibbonRetry{200};
constexpr std::chrono::milliseconds kMenuRefresh{100};
constexpr int kHoloRibbon = 91;
// Orientation values handled by checkBlackAreasRotation; with any other value it changes nothing.
constexpr int kLandscape = 0;
constexpr int kPortrait = 1;

const char* const kInfoKey = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text";
const char* const kWarningKey = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1";
const char* const kColorsTitle = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title";
const char* const kColorSettings = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title";
const char* const kPresetsFirmware = "4.0.6.12";
// Never opened: activating the link starts the firmware wizard.
const char* const kFirmwareLink = "firmware-update";

const char* const kFrontIcon = ":/icons/cardFrontSide.png";
const char* const kFrontIconHover = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";
const char* const kBackIconHover = ":/icons/cardBackSide_hover.png";

QIcon icon(const char* path)
{
    return QIcon(QString::fromLatin1(path));
}

// The rich-text strip shows the text's line breaks.
class LineBreaksTuple : public TranslationTuple
{
public:
    // Takes ownership of the wrapped tuple, so the caller must not delete it or hand it to another
    // owner.
    explicit LineBreaksTuple(TranslationTuple* text) : _text(text) {}
    QString translate(const char* context) override
    {
        // The replacement is done on each call, after translation, so it also holds for a text
        // fetched again in another language. "a\nb" becomes "a<br>b", since rich text would show a
        // bare line break as a space.
        return _text->translate(context).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }

private:
    std::unique_ptr<TranslationTuple> _text;
};

// True once both the default and the current value have been received; before that the value
// fields are not to be relied on.
bool complete(const GenericInfos& infos)
{
    const auto& setting = static_cast<const GenericSettingInfos&>(infos);
    return setting._defaultKnown && setting._valueKnown;
}

} // namespace

// The order matters: timers first, then the widgets, then the texts and connections that use them.
// The settings are connected last because their slots dereference the tabs, the box and the menus
// without checking for null.
GraphicalOptionsPage::GraphicalOptionsPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, COLORS_PAGE, true, parent, WARNING_MESSAGE), _handler(handler),
      _ribbonHandler(handler.getRibbonHandler())
{
    setObjectName(QStringLiteral("colorsPage"));
    _displayMode = 1;
    _retry = new ManagerTimer(this);
    _retry->setInterval(kRibbonRetry);
    connect(_retry, &ManagerTimer::timeout, this, &GraphicalOptionsPage::ribbonConfigChanged);
    // Each menu has its own timer, so a refresh due for one side or block does not displace that
    // of another.
    const auto menuTimer = [this](void (GraphicalOptionsPage::*slot)()) {
        auto* timer = new ManagerTimer(this);
        timer->setInterval(kMenuRefresh);
        connect(timer, &ManagerTimer::timeout, this, slot);
        return timer;
    };
    _frontColorTimer = menuTimer(&GraphicalOptionsPage::timeoutFrontColor);
    _backColorTimer = menuTimer(&GraphicalOptionsPage::timeoutBackColor);
    _frontBlackTimer = menuTimer(&GraphicalOptionsPage::timeoutFrontBlack);
    _backBlackTimer = menuTimer(&GraphicalOptionsPage::timeoutBackBlack);

    setupWidget(handler);
    // The qualified name makes plain that this class's version runs: virtual dispatch does not
    // reach a derived class from a constructor.
    GraphicalOptionsPage::translateUi();
    updateFunctionalWidgets(false);

    // Blocks that setupWidget did not build are still null and are left out, so users of
    // _functionalWidgets need no null check for them.
    for (FunctionalWidget* block :
         std::initializer_list<FunctionalWidget*>{_ribbons, _shortPanels, _frontColors, _backColors,
                                                  _frontBlack, _backBlack, _frontMono, _backMono}) {
        if (block != nullptr) {
            _functionalWidgets.append(block);
        }
    }
    // The strip's texts are the page's.
    _messageLabel->setObjectTranslator(this);
    _setInfoText();

    const G::InfosType received[] = {G::IT_DuplexSettingInfos, G::IT_IGDuplexPresetSettingInfos,
                                     G::IT_IGRegionOrientationSettingInfos};
    for (G::InfosType type : received) {
        connectSetting(handler, type, false);
    }
    // This is the one setting the page itself also sends, through _applySideChoice, and the one
    // connected with true. The others are only received here.
    connectSetting(handler, G::IT_Color_GApplyConfigOnBothPanelsSettingInfos, true);
    for (G::InfosType type :
         {G::IT_IFSendIQLASettingInfos, G::IT_IBSendIQLASettingInfos, G::IT_IFRegionPrintingModeSettingInfos,
          G::IT_IBRegionPrintingModeSettingInfos, G::IT_DeviceInfos, G::IT_Color_FColorPresetSettingInfos,
          G::IT_Color_BColorPresetSettingInfos, G::IT_IFTextRegionSettingInfos,
          G::IT_IBTextRegionSettingInfos, G::IT_IFColorProfileModeSettingInfos,
          G::IT_IBColorProfileModeSettingInfos}) {
        connectSetting(handler, type, false);
    }

    // Connected after the tabs are inserted, so the change of current tab during building does not
    // reach tabSelected. The icons given at insertion already match the front tab being current.
    connect(_tabs, &QTabWidget::currentChanged, this, &GraphicalOptionsPage::tabSelected);
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &GraphicalOptionsPage::checkDuplexCombination);
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &GraphicalOptionsPage::ribbonConfigChanged);
    }
    connect(_messageLabel, &QLabel::linkActivated, this, &GraphicalOptionsPage::launchUpdateFirmwareWizard);
    // Sets the first state without waiting for a signal. If the ribbon is not known yet, this call
    // also starts the retry timer.
    ribbonConfigChanged();
}

NuvDropDownMenu* GraphicalOptionsPage::_menu(const char* title, QWidget* block, QBoxLayout* layout)
{
    // Built on the page so that the title translates in the page's context.
    auto* menu = new NuvDropDownMenu(title, 0, this);
    // A null block gives a menu with a title and no content.
    if (block != nullptr) {
        menu->setContentLayout(block);
    }
    layout->addWidget(menu);
    return menu;
}

void GraphicalOptionsPage::setupWidget(DeviceHandler& handler)
{
    QBoxLayout* main = mainLayout();
    _ribbons = new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true,
                                    !handler.isRetransfer(), nullptr);
    _ribbons->setLineVisible(false);
    main->addWidget(_ribbons, 0, Qt::AlignTop);
    main->addSpacing(12);
    // ShortPanels is built only if its settings are available on this device; otherwise
    // _shortPanels stays null. The black and monochrome blocks below follow the same rule, and
    // there the block and its menu are created together, so either both are null or neither is.
    if (FunctionalWidget::checkSettingsAvailability(handler, ShortPanels::_requestedSettings)) {
        _shortPanels = new ShortPanels(handler, nullptr);
        main->addWidget(_shortPanels);
    }
    _sectionTitle = new TitleSectionWidget(kColorsTitle, this);
    _sectionTitle->setObjectTranslator(this);
    main->addWidget(_sectionTitle);
    _perSide = new NuvQCheckBox(this, "Differentiate the settings per side (Front / Back)");
    _perSide->setObjectName(QStringLiteral("settingsPerSideCheckBox"));
    _perSide->setChecked(false);
    addTitledVerticalControls(main, nullptr, {static_cast<QWidget*>(_perSide)});
    main->addSpacing(8);
    _tabs = new NuvQTabWidget(this);
    _tabs->setObjectName(QStringLiteral("colorRectoVersoTabs"));
    _tabs->setTabBarAutoHide(true);
    _tabs->setTabsClosable(false);
    main->addWidget(_tabs);
    main->addStretch(1);

    auto* frontTab = new QWidget();
    frontTab->setObjectName(QStringLiteral("colorsFrontTab"));
    _tabs->insertTab(0, frontTab, icon(kFrontIconHover), tr("Front"));
    // The icon size is taken from the picture itself, so the tab icons are drawn at their own size
    // and not scaled to the style's default.
    _tabs->setIconSize(QPixmap(QString::fromLatin1(kFrontIconHover)).size());
    auto* frontLayout = new QVBoxLayout(frontTab);
    frontLayout->setContentsMargins(0, 0, 0, 0);
    frontLayout->setSpacing(0);
    _frontColors = new ColorsConfigFront(handler, this);
    _frontColorMenu = _menu(kColorSettings, _frontColors, frontLayout);
    if (FunctionalWidget::checkSettingsAvailability(handler, BlackAdjustmentFront::_requestedSettings)) {
        _frontBlack = new BlackAdjustmentFront(handler, nullptr);
        _frontBlackMenu = _menu("Black settings", _frontBlack, frontLayout);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, MonochromeAdjustmentFront::_requestedSettings)) {
        _frontMono = new MonochromeAdjustmentFront(handler, nullptr);
        _frontMonoMenu = _menu("Monochrome settings", _frontMono, frontLayout);
    }
    frontLayout->addStretch(1);

    auto* backTab = new QWidget();
    backTab->setObjectName(QStringLiteral("colorsBackTab"));
    _tabs->insertTab(1, backTab, icon(kBackIcon), tr("Back"));
    auto* backLayout = new QVBoxLayout(backTab);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(0);
    _backColors = new ColorsConfigBack(handler, this);
    _backColorMenu = _menu(kColorSettings, _backColors, backLayout);
    if (FunctionalWidget::checkSettingsAvailability(handler, BlackAdjustmentBack::_requestedSettings)) {
        _backBlack = new BlackAdjustmentBack(handler, nullptr);
        _backBlackMenu = _menu("Black settings", _backBlack, backLayout);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, MonochromeAdjustmentBack::_requestedSettings)) {
        _backMono = new MonochromeAdjustmentBack(handler, nullptr);
        _backMonoMenu = _menu("Monochrome settings", _backMono, backLayout);
    }
    backLayout->addStretch(1);

    // The front blocks first, then the page's own part.
    connect(_perSide, &QCheckBox::toggled, _frontColors, &ColorsConfig::connectToVerso);
    if (_frontBlack != nullptr) {
        connect(_perSide, &QCheckBox::toggled, _frontBlack, &BlackAdjustment::connectToVerso);
    }
    if (_frontMono != nullptr) {
        connect(_perSide, &QCheckBox::toggled, _frontMono, &MonochromeAdjustment::connectToVerso);
    }
    // Qt calls the slots in the order of their connection, so the page sends the setting after the
    // front blocks have handled the toggle. Passing true is what marks this as the operator's
    // change.
    connect(_perSide, &QCheckBox::toggled, this, [this](bool separate) { _applySideChoice(separate, true); });
    // Not differentiated until the choice arrives.
    _tabs->setTabVisible(1, false);
    _tabs->setTabEnabled(1, false);
    _tabs->tabBar()->setVisible(false);
}

// Shows or hides the back side and, if asked, sends the choice. The setting means "same for both
// sides", the opposite of the box: ticking the box gives separate = true and sends false.
void GraphicalOptionsPage::_applySideChoice(bool separate, bool write)
{
    _tabs->setTabEnabled(1, separate);
    _tabs->setTabVisible(1, separate);
    _tabs->tabBar()->setVisible(separate);
    if (write) {
        emit SetColor_GApplyConfigOnBothPanels(NuvVariant(!separate));
    }
}

void GraphicalOptionsPage::translateUi()
{
    GenericSettingPage::translateUi();
    // Without tabs, setupWidget has not run and there is nothing of this page to translate.
    if (_tabs == nullptr) {
        return;
    }
    _sectionTitle->translateUi();
    nameSideTabs(_tabs, tr("Front"), tr("Back"));
}

void GraphicalOptionsPage::_setInfoText()
{
    _messageLabel->setTextTR(kInfoKey);
}

// The hover picture marks the current tab. An index of -1, which Qt sends when no tab is left,
// matches neither case and keeps the icons.
void GraphicalOptionsPage::tabSelected(int index)
{
    if (index == 0) {
        _tabs->setTabIcon(0, icon(kFrontIconHover));
        _tabs->setTabIcon(1, icon(kBackIcon));
    } else if (index == 1) {
        _tabs->setTabIcon(0, icon(kFrontIcon));
        _tabs->setTabIcon(1, icon(kBackIconHover));
    }
}

void GraphicalOptionsPage::checkDuplexCombination()
{
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // Without a ribbon configuration the last comparison is kept, so the box does not flicker
    // while the ribbon is unknown.
    if (config != nullptr) {
        _samePanels = config->getVersoLabel(false) == config->getRectoLabel(false);
    }
    // The box is offered only if the card is printed on both sides and both sides have the same
    // panel label. Hiding it does not change its tick or send anything.
    _perSide->setVisible(_duplex && _samePanels);
}

// Recomputes the whole look from the ribbon, so it can be called at any time and from any trigger:
// the ribbon's signal, the retry timer or a mode change. The page is ready once a ribbon type
// other than -1 is known, or in RW mode even without a configuration. Until then its options are
// disabled and the timer calls this method again.
void GraphicalOptionsPage::ribbonConfigChanged()
{
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    const bool rw = _ribbonHandler != nullptr && _ribbonHandler->isRWMode();
    const bool advanced = advancedMode();
    if (!((config != nullptr && config->getRibbonType() != -1) || rw)) {
        // One chain: a new start replaces the pending look.
        _retry->start();
        setIsOptionEnabled(false);
        return;
    }
    _retry->stop();
    // The back menus are handled as a full set. If one is missing, all three are left alone, and
    // that is why the loop below can use them without null checks.
    const bool allBack = _backColorMenu != nullptr && _backBlackMenu != nullptr && _backMonoMenu != nullptr;
    for (NuvDropDownMenu* menu : {_frontColorMenu, _frontBlackMenu, _frontMonoMenu}) {
        if (menu != nullptr) {
            menu->updateHeights(0);
        }
    }
    if (allBack) {
        for (NuvDropDownMenu* menu : {_backColorMenu, _backBlackMenu, _backMonoMenu}) {
            menu->updateHeights(0);
        }
    }
    // Enabled first; the cases below may disable it again. In RW mode without a configuration the
    // method ends just after this, with the menus' visibility unchanged.
    setIsOptionEnabled(true);
    if (config == nullptr) {
        return;
    }
    const auto show = [](NuvDropDownMenu* menu, bool visible) {
        if (menu != nullptr) {
            menu->setVisible(visible);
        }
    };
    // In RW mode only the monochrome menus can appear, and only in advanced mode. In simple mode
    // nothing would be left to set, so the options are disabled too.
    if (rw) {
        show(_frontColorMenu, false);
        show(_frontBlackMenu, false);
        show(_frontMonoMenu, advanced);
        if (allBack) {
            show(_backColorMenu, false);
            show(_backBlackMenu, false);
            show(_backMonoMenu, advanced);
        }
        setIsOptionEnabled(advanced);
        return;
    }
    // Returns before the panel flags are read, so the flags and the visibility of the menus stay
    // as the previous ribbon left them.
    if (config->getRibbonType() == kHoloRibbon) {
        setIsOptionEnabled(false);
        return;
    }
    _frontColor = config->isRectoColor();
    _backColor = config->isVersoColor();
    _frontK = config->isRectoK();
    _backK = config->isVersoK();
    // Colour needs only a colour panel; black needs colour, K and advanced mode; monochrome needs
    // K and advanced mode. A front with colour and K shows all three in advanced mode and the
    // colour menu alone in simple mode. A front with K only shows the monochrome menu in advanced
    // mode and nothing in simple mode.
    show(_frontColorMenu, _frontColor);
    show(_frontBlackMenu, _frontColor && advanced && _frontK);
    show(_frontMonoMenu, _frontK && advanced);
    if (allBack) {
        show(_backColorMenu, _backColor);
        show(_backBlackMenu, _backColor && advanced && _backK);
        show(_backMonoMenu, _backK && advanced);
    }
    // Catches the case where simple mode leaves the page empty: K on the front, no colour there,
    // and K on the back too if the device can flip. With a flip unit and no K on the back, mono is
    // false and the options stay enabled.
    const bool mono = _frontK && (!_handler.hasFlip() || _backK);
    if (mono && !advanced && !_frontColor) {
        setIsOptionEnabled(false);
    }
}

void GraphicalOptionsPage::setAdvancedMode(bool advanced)
{
    // The base class goes first, because ribbonConfigChanged below asks advancedMode() for the new
    // mode.
    GenericSettingPage::setAdvancedMode(advanced);
    // A first setting from the mode alone. ribbonConfigChanged then narrows it to the ribbon's
    // panels, but it returns early while no ribbon is known, and in that case this setting stands.
    if (_frontMonoMenu != nullptr) {
        _frontMonoMenu->setVisible(advanced);
    }
    if (_backMonoMenu != nullptr) {
        _backMonoMenu->setVisible(advanced);
    }
    _frontColorMenu->updateHeights(0);
    ribbonConfigChanged();
}

void GraphicalOptionsPage::launchUpdateFirmwareWizard()
{
    WizardManager::staticActivateWizard(WizardManager::PrinterFirmwareUpdate);
}

void GraphicalOptionsPage::toggleDDMColors()
{
    _frontColorMenu->toggle(true);
    _backColorMenu->toggle(true);
}

void GraphicalOptionsPage::timeoutFrontColor()
{
    // The colour menus are always built, so these two slots need no null check, unlike the black
    // ones below.
    _frontColorMenu->updateHeights(0);
}

void GraphicalOptionsPage::timeoutBackColor()
{
    _backColorMenu->updateHeights(0);
}

void GraphicalOptionsPage::timeoutFrontBlack()
{
    if (_frontBlackMenu != nullptr) {
        _frontBlackMenu->updateHeights(0);
    }
}

void GraphicalOptionsPage::timeoutBackBlack()
{
    if (_backBlackMenu != nullptr) {
        _backBlackMenu->updateHeights(0);
    }
}

// Answers true once per setting type and marks the type as delivered in doing so, so call it
// exactly once per delivery. A type missing from the map is inserted as false and therefore counts
// as not yet delivered.
bool GraphicalOptionsPage::_firstDelivery(G::InfosType type)
{
    bool& taken = _initializedSettings[type];
    if (taken) {
        return false;
    }
    taken = true;
    return true;
}

void GraphicalOptionsPage::GetDuplex(const GenericInfos& infos)
{
    const auto& duplex = static_cast<const EnumSettingInfos&>(infos);
    // The first delivery is read for its default, later ones for their current value. With default
    // 0 and current value 1, the first delivery gives _duplex = false and the second gives true.
    const int value = _firstDelivery(G::IT_DuplexSettingInfos) ? duplex._enumDefaultValue : duplex._enumValue;
    _duplex = value == 1;
    _tabs->setTabVisible(1, _duplex);
    _perSide->setVisible(_duplex && _samePanels);
}

void GraphicalOptionsPage::GetColor_GApplyConfigOnBothPanels(const GenericInfos& infos)
{
    // The setting says "apply to both sides", so it is inverted to match the box: a delivered true
    // leaves the box unticked.
    const bool separate = !static_cast<const BoolSettingInfos&>(infos)._value;
    // Read before the box is touched; after setChecked the two would always be equal.
    const bool changed = separate != _perSide->isChecked();
    // A delivered choice never writes: the box and the blocks follow it as
    // the operator's toggle would, without the copies and the write. The
    // first one binds the front blocks even when the box keeps its state.
    if (changed || !_sideChoiceKnown) {
        _sideChoiceKnown = true;
        {
            // Without the blocker, setChecked would emit toggled, which calls the front blocks
            // unmuted and sends the setting back to the device. The inner scope ends the blocking
            // before the blocks are updated.
            const QSignalBlocker quietBox(_perSide);
            _perSide->setChecked(separate);
        }
        for (ConnectedQWidget* block :
             {static_cast<ConnectedQWidget*>(_frontColors), static_cast<ConnectedQWidget*>(_frontBlack),
              static_cast<ConnectedQWidget*>(_frontMono)}) {
            if (block == nullptr) {
                continue;
            }
            // The block and the blocks it holds send nothing meanwhile.
            QList<ConnectedQWidget*> quiet = block->findChildren<ConnectedQWidget*>();
            quiet.prepend(block);
            // The earlier state of each object is kept and put back afterwards, so one that was
            // already blocked for another reason stays blocked instead of being released here.
            QList<bool> before;
            for (ConnectedQWidget* q : std::as_const(quiet)) {
                before << q->blockSignals(true);
            }
            // The list holds the blocks by their common base, so the pointer comparison finds the
            // member whose own connectToVerso is to be called.
            if (block == _frontColors) {
                _frontColors->connectToVerso(separate);
            } else if (block == _frontBlack) {
                _frontBlack->connectToVerso(separate);
            } else {
                _frontMono->connectToVerso(separate);
            }
            for (qsizetype i = 0; i < quiet.size(); ++i) {
                quiet[i]->blockSignals(before[i]);
            }
        }
    }
    // Runs on every delivery, even if the choice is unchanged, because GetDuplex also sets the
    // visibility of the back tab. Passing false keeps the value from being written back.
    _applySideChoice(_perSide->isChecked(), false);
}

void GraphicalOptionsPage::GetIGDuplexPreset(const GenericInfos& /*infos*/)
{
    // The first delivery is only noted; the panels are compared from the second one on.
    if (_firstDelivery(G::IT_IGDuplexPresetSettingInfos)) {
        return;
    }
    checkDuplexCombination();
}

void GraphicalOptionsPage::GetIGRegionOrientation(const GenericInfos& infos)
{
    // An incomplete delivery is dropped whole, so _orientation keeps its last value and no area is
    // turned on a value that has not arrived.
    if (!complete(infos)) {
        return;
    }
    _orientation = static_cast<const EnumSettingInfos&>(infos)._enumValue;
    if (_frontBlack != nullptr) {
        // The menu is not checked separately, since it exists whenever its block does. The height
        // is updated before the areas are turned.
        _frontBlackMenu->updateHeights(0);
        checkBlackAreasRotation(_frontBlack);
    }
    if (_backBlack != nullptr) {
        _backBlackMenu->updateHeights(0);
        checkBlackAreasRotation(_backBlack);
    }
}

// Brings the text areas of one block in line with _orientation. The flags are set on both sides,
// but only the designer of the given block is turned, so each side needs its own call. When
// GetIGRegionOrientation calls this for the back, it therefore works with flags that the call for
// the front may already have set.
void GraphicalOptionsPage::checkBlackAreasRotation(BlackAdjustment* block)
{
    if (block == nullptr) {
        return;
    }
    NuvCustomAreasWidget* designer = block->textAreasInput();
    const auto both = [this](const auto& action) {
        for (BlackAdjustment* side :
             {static_cast<BlackAdjustment*>(_frontBlack), static_cast<BlackAdjustment*>(_backBlack)}) {
            if (side != nullptr) {
                action(side);
            }
        }
    };
    if (_orientation == kLandscape) {
        both([](BlackAdjustment* side) { side->textAreasInput()->setIsAlreadyRotated(true); });
        if (block->isAreasRotated()) {
            designer->rotateAreas(false);
        }
    } else if (_orientation == kPortrait) {
        if (designer->isAlreadyRotated()) {
            both([](BlackAdjustment* side) { side->textAreasInput()->setIsAlreadyRotated(true); });
            if (!block->isAreasRotated()) {
                designer->rotateAreas(false);
            }
        } else {
            both([](BlackAdjustment* side) { side->setIsAreasRotated(true); });
            designer->rotateDesigner();
        }
    }
}

void GraphicalOptionsPage::GetDeviceInfos(const GenericInfos& infos)
{
    if (!_handler.hasColorPresets()) {
        return;
    }
    const QString firmware = static_cast<const DeviceInfos&>(infos)._firmwareVersion;
    changeMessageType(WARNING_MESSAGE);
    if (QVersionNumber::fromString(firmware) < QVersionNumber::fromString(QLatin1String(kPresetsFirmware))) {
        auto* link = new ComposeTranslationTuple(
            {new TranslationTuple(NuvaraHTMLGenerator::getAStylizedBalise(), false),
             new TranslationTuple(kFirmwareLink, false), new TranslationTuple("GEN_here", true)});
        // The line-break wrapper goes around the composed text as a whole, so breaks coming from
        // any part of it are converted.
        _messageLabel->setTextTR(new LineBreaksTuple(
            new ComposeTranslationTuple({new TranslationTuple(kWarningKey, true), link})));
    } else {
        _setInfoText();
    }
}

void GraphicalOptionsPage::GetColor_FColorPreset(const GenericInfos& /*infos*/)
{
    // Only the arrival matters here, not the value: the content of the menu may have changed
    // height, and the timer has it recomputed a little later. The other slots down to the end work
    // the same way for their own menu.
    _frontColorTimer->start();
}

void GraphicalOptionsPage::GetIFSendIQLA(const GenericInfos& /*infos*/)
{
    _frontColorTimer->start();
}

void GraphicalOptionsPage::GetIFColorProfileMode(const GenericInfos& /*infos*/)
{
    _frontColorTimer->start();
}

void GraphicalOptionsPage::GetColor_BColorPreset(const GenericInfos& /*infos*/)
{
    _backColorTimer->start();
}

void GraphicalOptionsPage::GetIBSendIQLA(const GenericInfos& /*infos*/)
{
    _backColorTimer->start();
}

void GraphicalOptionsPage::GetIBColorProfileMode(const GenericInfos& /*infos*/)
{
    _backColorTimer->start();
}

void GraphicalOptionsPage::GetIFTextRegion(const GenericInfos& /*infos*/)
{
    // Without a black menu there is nothing to resize, so the timer is not started on devices that
    // lack the black settings.
    if (_frontBlackMenu != nullptr) {
        _frontBlackTimer->start();
    }
}

void GraphicalOptionsPage::GetIFRegionPrintingMode(const GenericInfos& /*infos*/)
{
    if (_frontBlackMenu != nullptr) {
        _frontBlackTimer->start();
    }
}

void GraphicalOptionsPage::GetIBTextRegion(const GenericInfos& /*infos*/)
{
    if (_backBlackMenu != nullptr) {
        _backBlackTimer->start();
    }
}

void GraphicalOptionsPage::GetIBRegionPrintingMode(const GenericInfos& /*infos*/)
{
    if (_backBlackMenu != nullptr) {
        _backBlackTimer->start();
    }
}
