/*
 * Controls how black is printed on the front, the back or both sides of a card: a two-way choice,
 * a list of custom areas and a threshold. User changes leave as Set signals; values from the
 * printer arrive in the Get methods, are kept in members and are drawn by updateBlackUi once all
 * the needed ones are known. The side number steers every write: 0 is the front, 1 the back and 2
 * both, the last entered through connectToVerso. Separately, the ribbon's panels decide whether
 * the block is shown.
 */
#include "BlackAdjustment.h"

#include "BlackDotThresholdWidget.h"
#include "DeviceHandler.h"
#include "ManagerTimer.h"
#include "NuvCustomAreasWidget.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QSignalBlocker>

#include <chrono>

using G = GenericInfos;

namespace {

constexpr std::chrono::milliseconds kRibbonRetry{200};
// Values of the black management setting. kTextInBlack is the one that goes with custom areas; the
// other two apply to the side as a whole.
constexpr int kNoBlackPoint = 0;
constexpr int kAllBlackPoint = 1;
constexpr int kTextInBlack = 2;
// Values of the region printing mode, which describes the inside of the areas and so is the
// reverse of the button's label: button 0, "Composite black", prints everything else in composite
// and the areas in resin. The button ids are written as this setting without conversion.
constexpr int kResin = 0;
constexpr int kBlackComposite = 1;

const char* const kKAreaKey =
    "QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn";
const char* const kKAreaTip =
    "QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip";
const char* const kYmcAreaKey =
    "QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn";
const char* const kYmcAreaTip =
    "QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip";

// The cast is unchecked, so the argument must really be a setting's infos. Both the default and
// the current value must have arrived; one alone does not count.
bool complete(const GenericInfos& infos)
{
    const auto& setting = static_cast<const GenericSettingInfos&>(infos);
    return setting._defaultKnown && setting._valueKnown;
}

QString picture(const char* name)
{
    return QStringLiteral(":/images/black/") + QLatin1String(name);
}

QMap<G::InfosType, int> merged(const QMap<G::InfosType, int>& a, const QMap<G::InfosType, int>& b)
{
    // Works on a copy, leaving the shared map untouched; where both maps have a key, the entry of
    // b wins.
    QMap<G::InfosType, int> all = a;
    all.insert(b);
    return all;
}

} // namespace

// Must stay above the front and back maps: objects in one source file are initialised in order of
// definition, and merged reads this one while building them.
const QMap<G::InfosType, int> BlackAdjustment::_requestedSettings = {
    {G::IT_GPrintingModeSettingInfos, 1},
    {G::IT_ResolutionSettingInfos, 1},
    {G::IT_IGRegionOrientationSettingInfos, 3},
};
// The 7 includes the availability flag that the shared entries (1 and 3) lack, so the block's
// availability rests on the settings of its side and not on resolution or orientation.
const QMap<G::InfosType, int> BlackAdjustmentFront::_requestedSettings =
    merged(BlackAdjustment::_requestedSettings, {{G::IT_FBlackManagementSettingInfos, 7},
                                                 {G::IT_IFTextRegionSettingInfos, 7},
                                                 {G::IT_IFBlackLevelValueSettingInfos, 7},
                                                 {G::IT_IFRegionPrintingModeSettingInfos, 7}});
const QMap<G::InfosType, int> BlackAdjustmentBack::_requestedSettings =
    merged(BlackAdjustment::_requestedSettings, {{G::IT_BBlackManagementSettingInfos, 7},
                                                 {G::IT_IBTextRegionSettingInfos, 7},
                                                 {G::IT_IBBlackLevelValueSettingInfos, 7},
                                                 {G::IT_IBRegionPrintingModeSettingInfos, 7}});
// The keys are the button ids, which have to match the values listed in setupWidget and the ids
// looked up in updateBlackUi.
const QMap<int, const char*> BlackAdjustment::_blackElementsTexts = {{0, "Composite black (YMC panels)"},
                                                                     {1, "Real black (K panel)"}};

BlackAdjustment::BlackAdjustment(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(handler), _side(side),
      _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 1;
    // Creates _choice, _areas and _threshold, so it has to precede the connections below.
    BlackAdjustment::setupWidget();
    _retry = new ManagerTimer(this);
    _retry->setInterval(kRibbonRetry);
    connect(_retry, &ManagerTimer::timeout, this, &BlackAdjustment::ribbonConfigChanged);
    // Without a ribbon handler nothing is connected, and ribbonConfigChanged treats the
    // configuration as unknown.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &BlackAdjustment::ribbonConfigChanged);
    }
    connect(_choice, &NuvMultiButtonWidget::buttonClicked, this,
            &BlackAdjustment::onChangeIRegionPrintingMode);
    connect(_areas, &NuvCustomAreasWidget::submitAreasList, this,
            [this](const QString& areas) { onChangeAreaList(areas); });
    connect(_areas, &NuvCustomAreasWidget::submitCardOrientation, this,
            &BlackAdjustment::onChangeCardOrientation);
    connect(_threshold, &BlackDotThresholdWidget::thresholdChanged, this,
            &BlackAdjustment::onChangeThreshold);
    // Sets the first visibility without waiting for the ribbon handler to report a change.
    ribbonConfigChanged();
}

void BlackAdjustment::setupWidget()
{
    const QString sideWord = _side == 1 ? QStringLiteral("back") : QStringLiteral("front");
    auto* head = new QHBoxLayout();
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(0);
    _choiceLabel = new NuvQLabel(this, "Black elements printing", "");
    _choiceHelp = new NuvHelpWidget(
        {"Allows you to define how black items are printed:\n- Composite black (YMC panels): All black items "
         "(outside custom areas) are printed by combining the yellow, magenta and cyan panels.\n- Real black "
         "(K panel): All black items (outside custom areas) are printed with the black panel."},
        this, nullptr, 480);
    head->addWidget(_choiceLabel);
    head->addSpacing(8);
    head->addWidget(_choiceHelp);

    // These two values become the ids that onChangeIRegionPrintingMode receives.
    _choice = NuvMultiButtonWidget::createFromAllowedValues({0, 1}, _blackElementsTexts, this);
    _choice->setObjectName(sideWord + QStringLiteral("BlackElementsPrintingMultiButton"));
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addLayout(head, 0, 0);
    grid->addWidget(_choice, 2, 0);
    // Rows 1 and 3 hold no widgets; their minimum height makes the gaps, as the grid's own spacing
    // is 0.
    grid->setRowMinimumHeight(1, 6);
    grid->setRowMinimumHeight(3, 6);
    grid->setHorizontalSpacing(24);
    grid->setColumnStretch(3, 1);

    _areas = new NuvCustomAreasWidget(NuvCustomAreasWidget::BlackAreas, QSize(381, 243), false, this);
    _areas->setObjectsName(sideWord + QStringLiteral("CustomBlackAreas"));
    auto* areasBox = new QHBoxLayout();
    areasBox->setContentsMargins(0, 0, 0, 0);
    areasBox->addWidget(_areas);
    areasBox->addStretch();

    _thresholdLabel = new NuvQLabel(
        this, "QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl", "");
    _thresholdHelp = new NuvHelpWidget(
        {"QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip"}, this, nullptr,
        480);
    auto* thresholdBox = new QHBoxLayout();
    thresholdBox->addWidget(_thresholdLabel, 0, Qt::AlignBottom);
    thresholdBox->addSpacing(8);
    thresholdBox->addWidget(_thresholdHelp, 0, Qt::AlignTop);
    thresholdBox->addStretch();
    _threshold = new BlackDotThresholdWidget(_handler, this);
    _threshold->setObjectsName(sideWord + QStringLiteral("BlackDotThreshold"));

    mainLayout()->addSpacing(20);
    mainLayout()->addLayout(grid);
    mainLayout()->addSpacing(12);
    mainLayout()->addLayout(areasBox);
    mainLayout()->addSpacing(12);
    mainLayout()->addLayout(thresholdBox);
    mainLayout()->addSpacing(4);
    mainLayout()->addWidget(_threshold);
}

bool BlackAdjustment::isAreaListEmpty(const QString& areas)
{
    // A list of nothing but white space counts as empty, so it does not switch management to
    // kTextInBlack.
    return areas.trimmed().isEmpty();
}

void BlackAdjustment::_sendManagement(bool front, int value)
{
    if (front) {
        emit SetFBlackManagement(NuvVariant(value));
    } else {
        emit SetBBlackManagement(NuvVariant(value));
    }
}

void BlackAdjustment::ribbonConfigChanged()
{
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // While the ribbon is unknown (no configuration, or type -1) the block stays hidden and the
    // timer brings control back here after 200 ms. Returning early also keeps the K flags from
    // changing on missing data.
    if (config == nullptr || config->getRibbonType() == -1) {
        hide();
        _retry->start();
        return;
    }
    // Choosing between composite and real black takes both colour and K panels on the same side,
    // so a side with K alone does not show the block.
    const bool frontColourK = config->isRectoColor() && config->isRectoK();
    const bool backColourK = config->isVersoColor() && config->isVersoK();
    bool visible = false;
    // A side without K is switched to no black points once, and back to all
    // black points once K returns.
    auto follow = [this](bool front, bool hasK, bool& noK) {
        // noK refers to a member and so remembers the state between calls. When K goes away, the
        // first call writes 0 and later ones write nothing; when it returns, one call writes 1.
        // Without the flag, every ribbon report and every change of display mode would write to
        // the printer again and override the user's choice.
        if (!hasK) {
            if (!noK) {
                noK = true;
                _sendManagement(front, kNoBlackPoint);
            }
        } else if (noK) {
            noK = false;
            _sendManagement(front, kAllBlackPoint);
        }
    };
    if (_side == 0) {
        visible = frontColourK;
        follow(true, config->isRectoK(), _frontNoK);
    } else if (_side == 1) {
        visible = backColourK;
        follow(false, config->isVersoK(), _backNoK);
    } else {
        // For both sides together, one suitable side is enough to show the block, and the K flags
        // are left as they are.
        visible = frontColourK || backColourK;
    }
    setVisible(visible);
}

void BlackAdjustment::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    ribbonConfigChanged();
}

void BlackAdjustment::onChangeIRegionPrintingMode(int id)
{
    const QSignalBlocker quietChoice(_choice);
    const QSignalBlocker quietAreas(_areas);
    // While this flag is unset, a call just sets it and writes nothing.
    if (!_firstChoiceSeen) {
        _firstChoiceSeen = true;
        return;
    }
    // Button 0 gives region mode 0 with management 2, button 1 gives region mode 1 with management
    // 1. When these pairs come back, updateBlackUi checks the same button again; changing one side
    // of the mapping without the other would make the choice jump.
    const int management = id == 0 ? kTextInBlack : kAllBlackPoint;
    // The two tests are not alternatives: side 0 passes the first, side 1 the second and side 2
    // both, so that a joint block writes front and back. The other change handlers use the same
    // pair.
    if (_side != 1) {
        emit SetIFRegionPrintingMode(NuvVariant(id));
        emit SetFBlackManagement(NuvVariant(management));
        emit AskFBlackManagement();
    }
    if (_side != 0) {
        emit SetIBRegionPrintingMode(NuvVariant(id));
        emit SetBBlackManagement(NuvVariant(management));
        emit AskBBlackManagement();
    }
    // Areas drawn for the former choice no longer fit. The list is emptied at the next
    // updateBlackUi that gets past its check for known values, not here.
    _clearPending = true;
}

void BlackAdjustment::onChangeAreaList(const QString& areas)
{
    // A list equal to the one last received is not written, so areas that came from the printer
    // are not sent back to it.
    if (areas == _textRegion) {
        return;
    }
    // A list with areas gives 2. Emptying it gives 1 when the region mode is composite, since real
    // black then applies to the whole side. With the resin mode the last received value stays: 2
    // remains 2, and the composite choice is kept.
    int management = _blackManagement;
    if (!isAreaListEmpty(areas)) {
        management = kTextInBlack;
    } else if (_regionPrintingMode == kBlackComposite) {
        management = kAllBlackPoint;
    }
    if (_side != 1) {
        emit SetFBlackManagement(NuvVariant(management));
        emit SetIFTextRegion(NuvVariant(areas));
    }
    if (_side != 0) {
        emit SetBBlackManagement(NuvVariant(management));
        emit SetIBTextRegion(NuvVariant(areas));
    }
}

void BlackAdjustment::onChangeCardOrientation(bool portrait)
{
    emit SetIGRegionOrientation(NuvVariant(portrait ? 1 : 0));
    _areasRotated = portrait;
}

void BlackAdjustment::onChangeThreshold(int blackThreshold)
{
    if (_side != 1) {
        emit SetIFBlackLevelValue(NuvVariant(blackThreshold));
    }
    if (_side != 0) {
        emit SetIBBlackLevelValue(NuvVariant(blackThreshold));
    }
}

// Front and back values land in the same members; with both sides connected, the last one received
// is the one shown. Incomplete infos do not overwrite a stored value, but once one is known they
// still refresh the display. The two methods below work the same way.
void BlackAdjustment::_keepManagement(const GenericInfos& infos)
{
    if (complete(infos)) {
        _blackManagement = static_cast<const EnumSettingInfos&>(infos)._enumValue;
        _managementKnown = true;
    }
    if (_managementKnown) {
        updateBlackUi();
    }
}

void BlackAdjustment::_keepRegionMode(const GenericInfos& infos)
{
    if (complete(infos)) {
        _regionPrintingMode = static_cast<const EnumSettingInfos&>(infos)._enumValue;
        _regionModeKnown = true;
    }
    if (_regionModeKnown) {
        updateBlackUi();
    }
}

void BlackAdjustment::_keepTextRegion(const GenericInfos& infos)
{
    if (complete(infos)) {
        _textRegion = static_cast<const StringSettingInfos&>(infos)._value;
        _textRegionKnown = true;
    }
    if (_textRegionKnown) {
        updateBlackUi();
    }
}

void BlackAdjustment::GetFBlackManagement(const GenericInfos& infos)
{
    _keepManagement(infos);
}

void BlackAdjustment::GetBBlackManagement(const GenericInfos& infos)
{
    _keepManagement(infos);
}

void BlackAdjustment::GetIFRegionPrintingMode(const GenericInfos& infos)
{
    _keepRegionMode(infos);
}

void BlackAdjustment::GetIBRegionPrintingMode(const GenericInfos& infos)
{
    _keepRegionMode(infos);
}

void BlackAdjustment::GetIFTextRegion(const GenericInfos& infos)
{
    _keepTextRegion(infos);
}

void BlackAdjustment::GetIBTextRegion(const GenericInfos& infos)
{
    _keepTextRegion(infos);
}

void BlackAdjustment::GetResolution(const GenericInfos& infos)
{
    if (complete(infos)) {
        _resolutionKnown = true;
    }
    const int value = static_cast<const EnumSettingInfos&>(infos)._enumValue;
    // The areas widget is given a resolution when it differs from the last one, and before
    // updateBlackUi fills in any areas.
    if (_resolutionKnown && value != _resolution) {
        _resolution = value;
        _areas->setResolution(static_cast<nuvara::Resolution>(value));
    }
    updateBlackUi();
}

void BlackAdjustment::GetIGRegionOrientation(const GenericInfos& infos)
{
    if (complete(infos)) {
        updateBlackUi();
    }
}

void BlackAdjustment::GetGPrintingMode(const GenericInfos& infos)
{
    const auto& mode = static_cast<const EnumSettingInfos&>(infos);
    setLineVisible((complete(infos) ? mode._enumValue : mode._enumDefaultValue) == 0);
}

void BlackAdjustment::_applyThreshold(const GenericInfos& infos)
{
    const auto& level = static_cast<const IntSettingInfos&>(infos);
    // Showing a value from the printer must not emit thresholdChanged, which would write it
    // straight back.
    const QSignalBlocker quiet(_threshold);
    if (complete(infos)) {
        _threshold->setThreshold(level._value);
    } else {
        // As long as the current value is missing, the control gets its range and shows the
        // default. Complete infos set the value alone and leave the range as it is.
        _threshold->setThreshold(level._minValue, level._maxValue, level._defaultValue);
    }
}

void BlackAdjustment::GetIFBlackLevelValue(const GenericInfos& infos)
{
    _applyThreshold(infos);
}

void BlackAdjustment::GetIBBlackLevelValue(const GenericInfos& infos)
{
    // With both sides joined, the control follows the front's threshold; a value from the back
    // would otherwise replace it.
    if (_side != 2) {
        _applyThreshold(infos);
    }
}

void BlackAdjustment::updateBlackThresholdVisibility(bool visible)
{
    _threshold->setVisible(visible);
    _thresholdLabel->setVisible(visible);
    _thresholdHelp->setVisible(visible);
}

void BlackAdjustment::updateBlackUi()
{
    // The four values arrive separately and in no fixed order. Drawing with some of them missing
    // would pick a branch from values that are not the printer's, so each arrival tries again
    // until the last one is in.
    if (!_managementKnown || !_regionModeKnown || !_textRegionKnown || !_resolutionKnown) {
        return;
    }
    auto check = [this](int id) {
        // The group returns null for an unknown id. setChecked does not emit a button's clicked
        // signal, which is left to real clicks.
        if (QAbstractButton* button = _choice->buttonGroup()->button(id)) {
            button->setChecked(true);
        }
    };
    const char* background = "";
    const char* areasPicture = "";
    // Management 2 with region mode 0: composite black all around, resin inside the areas. The
    // background picture shows the surroundings and the areas picture the inside.
    if (_blackManagement == kTextInBlack && _regionPrintingMode == kResin) {
        _areas->setAddAreaStuff(kKAreaKey, kKAreaTip);
        check(0);
        background = "NoirComposite.png";
        // In this mode K is used inside the areas alone, so the threshold is shown when there are
        // areas and hidden when there are none.
        if (!isAreaListEmpty(_textRegion)) {
            areasPicture = "NoirPur.png";
            _areas->setAreas(_textRegion);
            updateBlackThresholdVisibility(true);
        } else {
            _clearPending = true;
            updateBlackThresholdVisibility(false);
        }
    } else if (_blackManagement == kTextInBlack && _regionPrintingMode == kBlackComposite) {
        // Management 2 with region mode 1 is the reverse: real black all around, composite in the
        // areas. K is in use even without areas, so the threshold stays visible.
        check(1);
        _areas->setAddAreaStuff(kYmcAreaKey, kYmcAreaTip);
        background = "NoirPur.png";
        areasPicture = "NoirComposite.png";
        _areas->setAreas(_textRegion);
        updateBlackThresholdVisibility(true);
    } else if (_blackManagement != kTextInBlack) {
        _areas->setAddAreaStuff(kYmcAreaKey, kYmcAreaTip);
        check(1);
        _clearPending = true;
        background = "NoirPur.png";
        updateBlackThresholdVisibility(true);
    }
    // Comes after the branches, so a pending clear also removes areas that setAreas has just put
    // in. The flag is reset to let the next refresh keep its areas.
    if (_clearPending) {
        _areas->clearAreasList();
        _clearPending = false;
    }
    _areas->setBackgroundIconPath(picture(background));
    _areas->setAreasIconPath(picture(areasPicture));
}

// True separates the back again, false joins it to the front.
void BlackAdjustment::connectToVerso(bool toDisconnect)
{
    const G::InfosType back[] = {G::IT_IBTextRegionSettingInfos, G::IT_BBlackManagementSettingInfos,
                                 G::IT_IBBlackLevelValueSettingInfos, G::IT_IBRegionPrintingModeSettingInfos};
    if (toDisconnect) {
        // From here on the change handlers write to the front alone; the back keeps the values it
        // last received.
        _side = 0;
        for (G::InfosType type : back) {
            disconnectSetting(_handler, type);
        }
        return;
    }
    _side = 2;
    // The connections are made before the signals below, because a Qt signal emitted while nothing
    // is connected is lost.
    for (G::InfosType type : back) {
        connectSetting(_handler, type, true);
    }
    // Copies the front's present state to the back, so both sides start out equal and one set of
    // controls can stand for them. The threshold is read from the control, as no member here keeps
    // it.
    emit SetIBRegionPrintingMode(NuvVariant(_regionPrintingMode));
    emit SetIBTextRegion(NuvVariant(_textRegion));
    emit SetBBlackManagement(NuvVariant(_blackManagement));
    emit SetIBBlackLevelValue(NuvVariant(_threshold->getThreshold()));
}

// _requestedSettings names this class's own map, which hides the base's. The connecting is done
// here and not in the base constructor, which would see just the shared settings.
BlackAdjustmentFront::BlackAdjustmentFront(DeviceHandler& handler, QWidget* parent)
    : BlackAdjustment(handler, 0, parent)
{
    setConnections(_requestedSettings);
    emit AskIGRegionOrientation();
}

// Differs from the front in its side number and its map, which lists the back's settings.
BlackAdjustmentBack::BlackAdjustmentBack(DeviceHandler& handler, QWidget* parent)
    : BlackAdjustment(handler, 1, parent)
{
    setConnections(_requestedSettings);
    emit AskIGRegionOrientation();
}
