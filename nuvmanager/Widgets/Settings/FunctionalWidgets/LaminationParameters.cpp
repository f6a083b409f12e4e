/*
 * Edits the film position of one lamination module and the parallel mode of the printer.
 * Deliveries update the widgets with signals blocked, while the operator's changes leave as Set
 * signals. Two tray deliveries together decide whether the parallel box can be used, and the
 * lamination mode together with the advanced display decides whether the block is visible at all.
 * The subclasses supply the module number and add that module's position and mode to the shared
 * request map.
 */
#include "LaminationParameters.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvHelpWidgets.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "PrinterModelCode.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr const char* kContext = "LaminationParameters";
constexpr int kPositionMin = 1;
constexpr int kPositionMax = 20;
constexpr int kPositionStart = 10;
constexpr int kSliderMinimumWidth = 160;
constexpr int kHelpWidth = 480;

} // namespace

const QMap<G::InfosType, int> LaminationParameters::_requestedSettings = {
    {G::IT_LaminationAsynchronousSettingInfos, 7},
    {G::IT_LaminationInfos, 5},
    {G::IT_CardInputTraySettingInfos, 5},
    {G::IT_CardOutputTraySettingInfos, 5},
};

namespace {

// Copies the shared map and adds the two types that differ by module, which makes six entries. The
// shared map must already be initialised; it is, because it is defined earlier in the same source
// file and such objects are initialised in order of definition.
QMap<G::InfosType, int> withModule(G::InfosType position, G::InfosType mode)
{
    QMap<G::InfosType, int> map = LaminationParameters::_requestedSettings;
    map.insert(position, 7);
    map.insert(mode, 5);
    return map;
}

} // namespace

const QMap<G::InfosType, int> Lamination1Parameters::_requestedSettings =
    withModule(G::IT_LaminationRibbonPos1SettingInfos, G::IT_LaminationMode1SettingInfos);
const QMap<G::InfosType, int> Lamination2Parameters::_requestedSettings =
    withModule(G::IT_LaminationRibbonPos2SettingInfos, G::IT_LaminationMode2SettingInfos);

LaminationParameters::LaminationParameters(DeviceHandler& handler, int module, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Lamination parameters", parent), _handler(handler), _module(module)
{
    _advancedOnly = 1;
    LaminationParameters::setupWidget();
    LaminationParameters::translateUi();
    // Emits the setting of the block's own module; any other module number sends nothing. Code
    // that moves the slider has to block its signals to stay out of this path.
    connect(_positionSlider, &NuvSliderWidget::valueChanged, this, [this](int position) {
        if (_module == 1) {
            emit SetLaminationRibbonPos1(NuvVariant(position));
        } else if (_module == 2) {
            emit SetLaminationRibbonPos2(NuvVariant(position));
        }
    });
    // toggled reports changes made by code as well as clicks, so the delivery slots block the box
    // before they set it.
    connect(_parallelCheckBox, &QCheckBox::toggled, this, &LaminationParameters::sendSetLaminationMode);
}

void LaminationParameters::setupWidget()
{
    _positionLabel = new NuvQLabel(this, "Film position", kContext);
    _positionSlider = new NuvSliderWidget(kPositionMin, kPositionMax, kPositionStart, this);
    _positionSlider->setMinimumWidth(kSliderMinimumWidth);
    _positionSlider->setObjectName(QStringLiteral("laminationFilmPosition"));
    _parallelLabel = new NuvQLabel(this, "Parallel mode", kContext);
    _parallelHelp = new NuvHelpWidget(
        {"Parallel mode can be used when a printer and a lamination module are connected to each other. "
         "A new card is printed as soon as the previous one is fed into the lamination module, optimising "
         "production, particularly when printing card batches."},
        this, nullptr, kHelpWidth);
    _parallelCheckBox = new QCheckBox(this);
    _parallelCheckBox->setObjectName(QStringLiteral("laminationParallelMode"));
    // Neither tray is known to suit yet, so the box starts greyed, in line with
    // _updateParallelEnabled.
    _parallelCheckBox->setEnabled(false);
    _illustration = new QLabel(this);
    _illustration->setObjectName(QStringLiteral("laminationParallelPicture"));
    // A model without a picture (or without a code) shows an empty one.
    _illustration->setPixmap(
        QPixmap(QStringLiteral(":/images/printers/%1_lam_parallel.png").arg(getPrinterModelCode(_handler))));

    QBoxLayout* main = mainLayout();
    main->addWidget(
        createHorizontalSection(nullptr, {_positionLabel, _positionSlider}, 12, Qt::AlignTop, true));
    main->addSpacing(12);
    auto* parallelRow = new QHBoxLayout;
    parallelRow->setContentsMargins(0, 0, 0, 0);
    parallelRow->setSpacing(0);
    parallelRow->addWidget(_parallelLabel, 0, Qt::AlignBottom);
    parallelRow->addSpacing(8);
    parallelRow->addWidget(_parallelHelp, 0, Qt::AlignTop);
    parallelRow->addStretch();
    main->addLayout(parallelRow);
    main->addSpacing(2);
    main->addWidget(_parallelCheckBox);
    main->addSpacing(8);
    main->addWidget(_illustration);
}

void LaminationParameters::translateUi()
{
    if (_parallelCheckBox != nullptr) {
        _parallelCheckBox->setText(QCoreApplication::translate(kContext, "Enable parallel mode"));
    }
}

// Replaces the base behaviour instead of extending it: visibility here also depends on the mode,
// so the flag is kept and both conditions are evaluated together.
void LaminationParameters::uiAdvancedDisplay(bool advanced)
{
    _advancedMode = advanced;
    _updateVisibility();
}

// Mode 8 hides the block even in the advanced display. Before the first mode delivery the stored
// mode is 0, so the advanced display alone decides.
void LaminationParameters::_updateVisibility()
{
    setVisible(_advancedMode && _laminationMode != kNoLamination);
}

// One unsuitable tray is enough to grey the box. The check state is left alone, so a greyed box
// can still show parallel mode as on.
void LaminationParameters::_updateParallelEnabled()
{
    _parallelCheckBox->setEnabled(_inputTraySuits && _outputTraySuits);
}

void LaminationParameters::sendSetLaminationMode(bool on)
{
    // Greyed until the printer answers with its state.
    _parallelCheckBox->setEnabled(false);
    adjustSize();
    emit SetLaminationAsynchronous(NuvVariant(on));
}

// Common end of both parallel-mode deliveries. The caller must hold a signal blocker on the box,
// otherwise setChecked could trigger sendSetLaminationMode and send the value back.
void LaminationParameters::_showParallelMode(bool on)
{
    _updateParallelEnabled();
    _parallelCheckBox->setChecked(on);
    _asynchronousReceived = true;
    // Parallel mode belongs to the printer and not to one module, so both signals are emitted
    // whatever the module number.
    emit settingLam1Initialized();
    emit settingLam2Initialized();
}

void LaminationParameters::GetLaminationAsynchronous(const GenericInfos& infos)
{
    const auto* parallel = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (parallel == nullptr || !parallel->_valueKnown) {
        return;
    }
    // The blocker lives until the end of the slot and so covers the setChecked call inside
    // _showParallelMode.
    const QSignalBlocker blocker(_parallelCheckBox);
    _showParallelMode(parallel->_value);
}

void LaminationParameters::GetLaminationInfos(const GenericInfos& infos)
{
    const auto* lamination = dynamic_cast<const LaminationInfos*>(&infos);
    if (lamination == nullptr) {
        return;
    }
    // The box shows the printer's state; a change of state from the record
    // is not the operator's, so it is not sent either.
    const QSignalBlocker blocker(_parallelCheckBox);
    // The lamination record counts as a parallel-mode value too, so either delivery satisfies that
    // half of isSettingsInit.
    _showParallelMode(lamination->lpmIsA());
}

// Serves the position slots of both modules. A delivery of another type or without a known value
// leaves the slider and the received flag untouched.
void LaminationParameters::_showPosition(const GenericInfos& infos)
{
    const auto* position = dynamic_cast<const IntSettingInfos*>(&infos);
    if (position == nullptr || !position->_valueKnown) {
        return;
    }
    {
        // Keeps setValue from emitting valueChanged, which would send the position back to the
        // printer; blocking ends before the module is announced.
        const QSignalBlocker blocker(_positionSlider);
        _positionSlider->setValue(position->_value);
    }
    _positionReceived = true;
    if (_module == 1) {
        emit settingLam1Initialized();
    } else if (_module == 2) {
        emit settingLam2Initialized();
    }
}

void LaminationParameters::GetLaminationRibbonPos1(const GenericInfos& infos)
{
    _showPosition(infos);
}

void LaminationParameters::GetLaminationRibbonPos2(const GenericInfos& infos)
{
    _showPosition(infos);
}

void LaminationParameters::GetCardInputTray(const GenericInfos& infos)
{
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    if (tray == nullptr || !tray->_valueKnown) {
        return;
    }
    // The suitable tray comes from the device handler, and the comparison is repeated at each
    // delivery, so changing the tray can enable or grey the box at any time.
    _inputTraySuits = tray->_value == _handler.getInputForParallelMode();
    _updateParallelEnabled();
}

void LaminationParameters::GetCardOutputTray(const GenericInfos& infos)
{
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    if (tray == nullptr || !tray->_valueKnown) {
        return;
    }
    _outputTraySuits = tray->_value == _handler.getOutputForParallelMode();
    _updateParallelEnabled();
}

// Sets no received flag and announces nothing, because isSettingsInit does not wait for the mode.
void LaminationParameters::_showMode(const GenericInfos& infos)
{
    const auto* mode = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (mode == nullptr || !mode->_valueKnown) {
        return;
    }
    _laminationMode = mode->_enumValue;
    _updateVisibility();
}

void LaminationParameters::GetLaminationMode1(const GenericInfos& infos)
{
    _showMode(infos);
}

void LaminationParameters::GetLaminationMode2(const GenericInfos& infos)
{
    _showMode(infos);
}

// The request map named here is the subclass's own six-entry one, which hides the base class's
// shared map of the same name.
Lamination1Parameters::Lamination1Parameters(DeviceHandler& handler, QWidget* parent)
    : LaminationParameters(handler, 1, parent)
{
    setConnections(_requestedSettings);
}

Lamination2Parameters::Lamination2Parameters(DeviceHandler& handler, QWidget* parent)
    : LaminationParameters(handler, 2, parent)
{
    setConnections(_requestedSettings);
}
