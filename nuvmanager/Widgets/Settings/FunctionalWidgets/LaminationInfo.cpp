/*
 * Shows the ribbon picture and the film name of one lamination module and offers the first-patch
 * box for some films. The two subclasses fix the module number and connect their own pair of
 * settings. Deliveries from the printer pass through the Get slots to _showFilm or
 * _showFirstPatch, which update the widgets, note that the value has arrived and announce it for
 * the module. In the other direction, a change of the box is emitted as the Set signal of that
 * module.
 */
#include "LaminationInfo.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

using G = GenericInfos;

namespace {

constexpr const char* kContext = "LaminationInfo";
constexpr int kGridVerticalSpacing = 8;
constexpr int kGridHorizontalSpacing = 12;

} // namespace

const QMap<int, const char*> LaminationInfo::kFilmNames = {
    {500, "Clear Patch 1.0mil"},
    {501, "Generic Holo Patch 1.0 Mil"},
    {502, "Clear Smart Cut Patch 1.0 Mil"},
    {503, "Clear Mag Cut Patch 1.0 Mil"},
    {504, "Clear Patch 0.5 Mil"},
    {505, "Generic Holo Patch 0.6 Mil"},
    {506, "Clear Smart Cut Patch 0.5 Mil"},
    {507, "Clear Mag Cut Patch 0.5 Mil"},
    {508, "Generic Holo Continuous"},
    {509, "Generic Holo Patch 0.6 Mil"},
    {510, "Clear Varnish"},
    {511, "Alt. Smart/Full 1.0 Mil"},
    {512, "Alt. Smart/Mag 1.0 Mil"},
    {513, "Alt Full/Mag 1.0 Mil"},
    {514, "Alt Full 0.6 Mil Gen Holo"},
    {515, "Alt Generic Holo Varnish"},
};

const QMap<G::InfosType, int> Lamination1Info::_requestedSettings = {
    {G::IT_LaminationRibbonType1SettingInfos, 1},
    {G::IT_LaminationApplyFirstPatch1SettingInfos, 7},
};

const QMap<G::InfosType, int> Lamination2Info::_requestedSettings = {
    {G::IT_LaminationRibbonType2SettingInfos, 1},
    {G::IT_LaminationApplyFirstPatch2SettingInfos, 7},
};

// Film 510 gives false, 511 and 513 give true, and 514 gives false again.
bool LaminationInfo::isAlternatingFilm(int film)
{
    // 514 and 515 alternate too, but their first patch is not chosen.
    return film >= 511 && film <= 513;
}

// The displayer is created in the initialiser list because setupWidget places its ribbon label in
// the grid. It gets a null parent, so the destructor has to delete it. The calls are qualified
// because a virtual call in a constructor would not reach a subclass override anyway.
LaminationInfo::LaminationInfo(DeviceHandler& handler, int module, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Information", parent), _module(module),
      _ribbonsDisplayer(
          new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, false, false, nullptr))
{
    LaminationInfo::setupWidget();
    LaminationInfo::translateUi();
    // stateChanged also fires when code changes the box, which is why _showFirstPatch blocks
    // signals. A module other than 1 or 2 sends nothing.
    connect(_firstPatchCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        if (_module == 1) {
            emit SetLaminationApplyFirstPatch1(NuvVariant(state));
        } else if (_module == 2) {
            emit SetLaminationApplyFirstPatch2(NuvVariant(state));
        }
    });
}

LaminationInfo::~LaminationInfo()
{
    // Only its picture label lives in this block; the displayer goes first.
    delete _ribbonsDisplayer;
}

void LaminationInfo::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mainLayout()->addLayout(row);

    _ribbonLabel = new NuvQLabel(this, "Ribbon", kContext);
    _overlayLabel = new NuvQLabel(this, "Overlay", kContext);
    _placeholder = new QLabel(QStringLiteral("Placeholder text"), this);
    _filmTitle = new NuvQLabel(this, "Lamination film", kContext);
    // With an empty map, a module other than 1 or 2 has no name to look up for any film number.
    _filmLabel =
        new DescriptionLabel(_module == 1 || _module == 2 ? kFilmNames : QMap<int, const char*>(), this);
    _filmLabel->setTradFixedContext(kContext);
    _filmLabel->setObjectName(QStringLiteral("laminationFilmName"));
    _firstPatchCheckBox = new QCheckBox(this);
    _firstPatchCheckBox->setObjectName(QStringLiteral("laminationFirstPatch"));

    constexpr Qt::Alignment centred = Qt::AlignVCenter;
    row->addWidget(createGridSection(
        {
            {{_ribbonLabel, centred}, {_ribbonsDisplayer->getRibbonTypeValueLabel(), centred}},
            {{_overlayLabel, centred}, {_placeholder, centred}},
            {{_filmTitle, centred}, {_filmLabel, centred}, {_firstPatchCheckBox, centred}},
        },
        kGridVerticalSpacing, kGridHorizontalSpacing));
    row->addStretch();

    // The overlay row stays in the grid but is hidden, and no delivery handled here shows it
    // again.
    _overlayLabel->hide();
    _placeholder->hide();
}

void LaminationInfo::translateUi()
{
    // The guard allows a call before setupWidget has created the box.
    if (_firstPatchCheckBox != nullptr) {
        _firstPatchCheckBox->setText(
            QCoreApplication::translate(kContext, "Apply the first patch on the front side"));
    }
}

void LaminationInfo::_announce()
{
    if (_module == 1) {
        emit settingLam1Initialized();
    } else if (_module == 2) {
        emit settingLam2Initialized();
    }
}

// Handles the film of either module. The flag is set before the announcement, so that a listener
// calling isSettingsInit during the signal already sees the film as received.
void LaminationInfo::_showFilm(const GenericInfos& infos)
{
    const auto* film = dynamic_cast<const EnumSettingInfos*>(&infos);
    // A delivery without the module's value changes nothing.
    if (film == nullptr || !film->_valueKnown) {
        return;
    }
    _filmLabel->setDescr(film->_enumValue);
    _ribbonTypeReceived = true;
    _announce();
    // Film 512 shows the box and film 500 hides it; hiding leaves its check state unchanged.
    _firstPatchCheckBox->setVisible(isAlternatingFilm(film->_enumValue));
}

void LaminationInfo::_showFirstPatch(const GenericInfos& infos)
{
    const auto* first = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (first == nullptr || !first->_valueKnown) {
        return;
    }
    {
        // Without the blocker, setChecked would emit stateChanged and send the printer's own value
        // back to it. The inner scope ends the blocking before the announcement.
        const QSignalBlocker blocker(_firstPatchCheckBox);
        _firstPatchCheckBox->setChecked(first->_value);
    }
    _firstPatchReceived = true;
    _announce();
}

// Both film slots share one handler, as do both first-patch slots; the subclass's request map
// decides which module's values are asked for.
void LaminationInfo::GetLaminationRibbonType1(const GenericInfos& infos)
{
    _showFilm(infos);
}

void LaminationInfo::GetLaminationRibbonType2(const GenericInfos& infos)
{
    _showFilm(infos);
}

void LaminationInfo::GetLaminationApplyFirstPatch1(const GenericInfos& infos)
{
    _showFirstPatch(infos);
}

void LaminationInfo::GetLaminationApplyFirstPatch2(const GenericInfos& infos)
{
    _showFirstPatch(infos);
}

// Connecting is left to the subclass, because the base class has no request map of its own.
Lamination1Info::Lamination1Info(DeviceHandler& handler, QWidget* parent) : LaminationInfo(handler, 1, parent)
{
    setConnections(_requestedSettings);
}

Lamination2Info::Lamination2Info(DeviceHandler& handler, QWidget* parent) : LaminationInfo(handler, 2, parent)
{
    setConnections(_requestedSettings);
}
