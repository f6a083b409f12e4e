/*
 * Shows or hides the rewrite controls from two settings that arrive separately, the printing mode
 * and the card type. Each delivery goes through pageValueOf, is stored in _isRewriteMode or
 * _gRwCard, and then adjusts the tabs and the per-side check box, so either may come first. The
 * check box also acts on its own: toggling it shows or hides the back tab and informs the front
 * blocks through connectToVerso. The widgets have to exist before the settings are connected,
 * because the handlers use them unchecked.
 */
#include "RewritePage.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RewritableAreas.h"
#include "RewritableCardsOptions.h"
#include "RewriteSpeedTemp.h"
#include "SettingInfos.h"

#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <QVBoxLayout>

using G = GenericInfos;

namespace {

// GPrintingMode RW_2IN1.
constexpr int kRewriteMode = 1;
// GRwCard: MBLACK, MBLUE and CUSTOM_FRONT are rewritable on the front only.
constexpr int kFrontOnlyFirst = 0;
// Inclusive bound: values 0, 1 and 2 take the front-only branch of GetGRwCard.
constexpr int kFrontOnlyLast = 2;
// The card type for which the per-side check box is offered.
constexpr int kCustomDuplex = 3;

const char* const kFrontIcon = ":/icons/cardFrontSide.png";
const char* const kFrontHoverIcon = ":/icons/cardFrontSide_hover.png";
const char* const kBackIcon = ":/icons/cardBackSide.png";
const char* const kBackHoverIcon = ":/icons/cardBackSide_hover.png";

// A face's tab: a spacing, the blocks that were built, a stretch.
QWidget* faceTab(const char* name, std::initializer_list<FunctionalWidget*> blocks)
{
    // Created without a parent; the tab widget takes ownership when the tab is inserted. Blocks
    // the printer does not support come in as null and are skipped, so a tab may be empty but its
    // index stays fixed.
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(8);
    for (FunctionalWidget* block : blocks) {
        if (block != nullptr) {
            layout->addWidget(block);
        }
    }
    layout->addStretch(1);
    return tab;
}

// The enum value the page shows of a delivery: the default on the first one
// after binding, the current value afterwards. The printer's handler does
// not fetch the default of these settings: a first delivery without it is
// read from its current value, or the page would show the other printing
// mode until the mode changes. False when no part to read has arrived.
bool pageValueOf(QMap<G::InfosType, bool>& initialized, const GenericInfos& infos, int& value)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return false;
    }
    // The subscript inserts false for a type not seen before, so each setting has its own first
    // delivery. Being a reference, it lets the assignment below update the map.
    bool& readCurrent = initialized[infos.getInfosType()];
    // With default 1 and current value 0, the first delivery yields 1 and the next one 0. If the
    // default is unknown, the first already yields 0.
    const bool fromDefault = !readCurrent && setting->_defaultKnown;
    // Set even when nothing can be read from this delivery, so the default is considered once at
    // most.
    readCurrent = true;
    if (fromDefault) {
        value = setting->_enumDefaultValue;
        return true;
    }
    if (!setting->_valueKnown) {
        return false;
    }
    value = setting->_enumValue;
    return true;
}

} // namespace

RewritePage::RewritePage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, REWRITE_PAGE, handler.isRewriteSupported(), parent, NO_MESSAGE)
{
    _displayMode = 0;
    _isRewriteMode = false;
    setupWidget(handler);
    RewritePage::translateUi();
    setObjectName(QStringLiteral("rewritePage"));
    // Has to follow setupWidget, which leaves a block null when the printer lacks its settings.
    for (FunctionalWidget* block :
         std::initializer_list<FunctionalWidget*>{_cardsOptions, _printingModeFront, _printingModeBack,
                                                  _areasFront, _areasBack, _speedTempFront, _speedTempBack}) {
        if (block != nullptr) {
            _functionalWidgets.append(block);
        }
    }
    for (const G::InfosType type :
         {G::IT_DuplexSettingInfos, G::IT_GPrintingModeSettingInfos, G::IT_GRwCardSettingInfos}) {
        connectSetting(handler, type, false);
    }
    // Connected after the tabs were inserted, so the initial selection does not come through here;
    // the icons given at insertion already match a selected front tab.
    connect(_tabs, &QTabWidget::currentChanged, this, &RewritePage::tabSelected);
}

void RewritePage::setupWidget(DeviceHandler& handler)
{
    const auto available = [&handler](const QMap<G::InfosType, int>& requested) {
        return FunctionalWidget::checkSettingsAvailability(handler, requested);
    };
    QBoxLayout* main = mainLayout();

    if (available(RewritableCardsOptions::_requestedSettings)) {
        _cardsOptions = new RewritableCardsOptions(handler, this);
        _cardsOptions->setLineVisible(false);
        main->addWidget(_cardsOptions, 0, Qt::AlignTop);
    }

    _perSide = new NuvQCheckBox(this, "Differentiate the settings per side (Front / Back)");
    _perSide->setObjectName(QStringLiteral("rewriteDifferentiateCheckBox"));
    _perSide->setContentsMargins(0, 10, 0, 0);
    addTitledVerticalControls(main, nullptr, {static_cast<QWidget*>(_perSide)})->addStretch(1);

    _tabs = new NuvQTabWidget;
    _tabs->setObjectName(QStringLiteral("rewriteRectoVersoTabs"));
    main->addWidget(_tabs);

    if (available(RewritePrintingModeFront::_requestedSettings)) {
        _printingModeFront = new RewritePrintingModeFront(handler, this);
    }
    if (available(RewritableAreasFront::_requestedSettings)) {
        _areasFront = new RewritableAreasFront(handler, this);
    }
    if (available(RewriteSpeedTempFront::_requestedSettings)) {
        _speedTempFront = new RewriteSpeedTempFront(handler, this);
    }
    // Loaded as a pixmap because its size also sets the icon size of both tabs.
    const QPixmap frontHover(QString::fromLatin1(kFrontHoverIcon));
    _tabs->insertTab(0, faceTab("rewriteFrontTab", {_printingModeFront, _areasFront, _speedTempFront}),
                     QIcon(frontHover), tr("Front"));
    _tabs->setIconSize(frontHover.size());

    if (available(RewritePrintingModeBack::_requestedSettings)) {
        _printingModeBack = new RewritePrintingModeBack(handler, this);
    }
    if (available(RewritableAreasBack::_requestedSettings)) {
        _areasBack = new RewritableAreasBack(handler, this);
    }
    if (available(RewriteSpeedTempBack::_requestedSettings)) {
        _speedTempBack = new RewriteSpeedTempBack(handler, this);
    }
    _tabs->insertTab(1, faceTab("rewriteBackTab", {_printingModeBack, _areasBack, _speedTempBack}),
                     QIcon(QString::fromLatin1(kBackIcon)), tr("Back"));
    main->addStretch(1);

    // Connected before the box is checked at the end of this method, so that this first toggle
    // already reaches the page and the front blocks. The back blocks are not told.
    connect(_perSide, &QCheckBox::toggled, this, &RewritePage::onPerSideToggled);
    if (_printingModeFront != nullptr) {
        connect(_perSide, &QCheckBox::toggled, _printingModeFront, &RewritePrintingMode::connectToVerso);
    }
    if (_areasFront != nullptr) {
        connect(_perSide, &QCheckBox::toggled, _areasFront, &RewritableAreas::connectToVerso);
    }
    if (_speedTempFront != nullptr) {
        connect(_perSide, &QCheckBox::toggled, _speedTempFront, &RewriteSpeedTemp::connectToVerso);
    }
    // Separate settings per side to start with.
    _perSide->setChecked(true);
}

void RewritePage::translateUi()
{
    GenericSettingPage::translateUi();
    if (_tabs == nullptr) {
        return;
    }
    nameSideTabs(_tabs, tr("Front"), tr("Back"));
}

void RewritePage::onPerSideToggled(bool checked)
{
    // If the back tab was selected, Qt moves the selection to the front one, and tabSelected then
    // swaps the icons once it is connected.
    _tabs->setTabEnabled(1, checked);
    _tabs->setTabVisible(1, checked);
    _tabs->tabBar()->setVisible(checked);
}

void RewritePage::tabSelected(int index)
{
    // The selected side gets the hover icon and the other the plain one. An index of -1, which Qt
    // sends when no tab is current, changes nothing.
    if (index == 0) {
        _tabs->setTabIcon(0, QIcon(QString::fromLatin1(kFrontHoverIcon)));
        _tabs->setTabIcon(1, QIcon(QString::fromLatin1(kBackIcon)));
    } else if (index == 1) {
        _tabs->setTabIcon(0, QIcon(QString::fromLatin1(kFrontIcon)));
        _tabs->setTabIcon(1, QIcon(QString::fromLatin1(kBackHoverIcon)));
    }
}

void RewritePage::GetGPrintingMode(const GenericInfos& infos)
{
    int value = -1;
    if (!pageValueOf(_initializedSettings, infos, value)) {
        return;
    }
    _isRewriteMode = value == kRewriteMode;
    // Needs both settings: mode 1 with card type 3 shows the box, mode 1 with card type 0 leaves
    // it hidden.
    _perSide->setVisible(_isRewriteMode && _gRwCard == kCustomDuplex);
    _tabs->setVisible(_isRewriteMode);
}

void RewritePage::GetGRwCard(const GenericInfos& infos)
{
    int value = -1;
    if (!pageValueOf(_initializedSettings, infos, value)) {
        return;
    }
    _gRwCard = value;
    // Back to separate settings per side: the front blocks write the front
    // face only.
    _perSide->setChecked(true);
    // Must come after the box is checked: that toggle shows the back tab again, and this branch
    // takes it away for a front-only card.
    if (value >= kFrontOnlyFirst && value <= kFrontOnlyLast) {
        _tabs->setTabEnabled(0, true);
        _tabs->setTabVisible(0, true);
        _tabs->setTabEnabled(1, false);
        _tabs->setTabVisible(1, false);
        _tabs->tabBar()->setVisible(true);
        _perSide->setVisible(false);
    } else if (value == kCustomDuplex) {
        // Restores both tabs, since an earlier front-only card may have disabled the back one. A
        // value outside 0 to 3 matches neither branch.
        for (const int tab : {0, 1}) {
            _tabs->setTabEnabled(tab, true);
            _tabs->setTabVisible(tab, true);
        }
        _tabs->tabBar()->setVisible(true);
        _perSide->setVisible(true);
    }
    // Comes last because the branches above show controls without looking at the mode. Card type 3
    // outside rewrite mode prepares both tabs and is then hidden as a whole; when mode 1 arrives,
    // GetGPrintingMode reveals them as prepared.
    if (!_isRewriteMode) {
        _tabs->setVisible(false);
        _perSide->setVisible(false);
    }
}
