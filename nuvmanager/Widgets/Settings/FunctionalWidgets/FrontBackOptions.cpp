/*
 * Lets the operator switch dual side printing on and pick which ribbon panels print on the front
 * and on the back. Two inputs drive the view: deliveries from the printer set the duplex state and
 * the visibility of the whole block, and the ribbon handler supplies the combinations, the
 * pictures and the rewrite mode. Both end in UpdateUIDuplexActivation, which decides from the
 * shared state which controls are shown. The operator's choices leave as set signals, and
 * delivered values are shown without being sent back.
 */
#include "FrontBackOptions.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <nuvcore/Log.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kDuplexOn = 1;
constexpr int kDuplexOff = 0;

} // namespace

const QMap<G::InfosType, int> FrontBackOptions::_requestedSettings = {
    {G::IT_DeviceInfos, 1},
    {G::IT_StatusInfos, 1},
    {G::IT_DuplexSettingInfos, 7},
    {G::IT_IGDuplexPresetSettingInfos, 6},
};

FrontBackOptions::FrontBackOptions(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Front / Back options", parent), _ribbonHandler(handler.getRibbonHandler())
{
    FrontBackOptions::setupWidget();
    // Stays hidden until a device delivery reports that the printer has a flip unit.
    setVisible(false);
    FrontBackOptions::translateUi();
    setConnections(_requestedSettings);
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &FrontBackOptions::configChanged);
    }
    // Connected after setupWidget, since the slot refreshes controls that are created there.
    connect(_duplexCheckBox, &QCheckBox::toggled, this, &FrontBackOptions::onDuplexActivationChange);
}

void FrontBackOptions::setupWidget()
{
    _caption = new NuvQLabel(this, "Front / Back printing", "");
    _duplexCheckBox = new NuvQCheckBox(this, "Enable dual side printing (Front / Back printing)");
    _duplexCheckBox->setObjectName(QStringLiteral("duplexActivationCheckbox"));
    (void)addTitledVerticalControls(mainLayout(), _caption, {_duplexCheckBox});

    _combinationLabel = new NuvQLabel(this, "Front / Back combination", "");
    _frontLabel = new NuvQLabel(this, "Front", "");
    _backLabel = new NuvQLabel(this, "Back", "");
    _combination = new NuvQComboBox(this);
    _combination->setObjectName(QStringLiteral("duplexConfigurationComboBox"));
    _combination->setObjectTranslator(this);
    _frontPicture = new QLabel(this);
    _frontPicture->setObjectName(QStringLiteral("duplexFrontPicture"));
    _backPicture = new QLabel(this);
    _backPicture->setObjectName(QStringLiteral("duplexBackPicture"));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(50);
    grid->setVerticalSpacing(8);
    grid->addWidget(_combinationLabel, 0, 0, Qt::AlignLeft);
    grid->addWidget(_frontLabel, 0, 1, Qt::AlignCenter);
    grid->addWidget(_backLabel, 0, 2, Qt::AlignCenter);
    grid->addWidget(_combination, 1, 0, Qt::AlignLeft);
    grid->addWidget(_frontPicture, 1, 1, Qt::AlignCenter);
    grid->addWidget(_backPicture, 1, 2, Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 12, 0, 0);
    row->addLayout(grid);
    row->addStretch();
    mainLayout()->addLayout(row);

    // The entry IDs are the keys of the ribbon's configurations, so the chosen ID can be emitted
    // as it is.
    connect(_combination, &NuvQComboBox::buttonClicked, this, &FrontBackOptions::ribbonConfigChanged);
    // Called last because the refresh touches the combination box, the captions and both pictures
    // without null checks.
    UpdateUIDuplexActivation();
}

void FrontBackOptions::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    // The null checks allow a call before setupWidget has created the controls.
    for (NuvQLabel* label : {_caption, _combinationLabel, _frontLabel, _backLabel}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
    if (_duplexCheckBox != nullptr) {
        _duplexCheckBox->translateUi();
    }
}

bool FrontBackOptions::isDisplayable() const
{
    return _displayable;
}

QString FrontBackOptions::picturePath(const QString& label)
{
    // A label "YMCK" gives ":/images/ribbons/ribbon_YMCK.png"; whether such a picture exists is
    // checked by the caller.
    return QStringLiteral(":/images/ribbons/ribbon_") + label + QStringLiteral(".png");
}

// Runs for the operator's toggles only, because GetDuplex blocks the box's signals while it shows
// a delivered value. The state is stored before the refresh, which reads it.
void FrontBackOptions::onDuplexActivationChange(bool on)
{
    nuvcore::LogMessage("NuvManager", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
        << "[FrontBackOptions::onDuplexActivationChange] SetDuplex --> " << (on ? "true" : "false");
    _dualSide = on;
    emit SetDuplex(NuvVariant(on ? kDuplexOn : kDuplexOff));
    UpdateUIDuplexActivation();
}

void FrontBackOptions::ribbonConfigChanged(int id)
{
    // An ID of -1 stands for no entry and must not be sent as a preset.
    if (id == -1) {
        return;
    }
    emit SetIGDuplexPreset(NuvVariant(id));
}

void FrontBackOptions::configChanged()
{
    populateFBConbination();
}

void FrontBackOptions::GetDuplex(const GenericInfos& infos)
{
    const auto* duplex = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (duplex == nullptr) {
        return;
    }
    // Without it, setChecked would reach onDuplexActivationChange and send the delivered value
    // back.
    const QSignalBlocker blocker(_duplexCheckBox);
    const G::InfosType type = infos.getInfosType();
    // A type missing from the map counts as initialised. Only a type entered there as false takes
    // this branch, and only once, since it is then set to true.
    if (!_initializedSettings.value(type, true)) {
        // The delivered default is not shown.
        _initializedSettings.insert(type, true);
        return;
    }
    // A delivery without the printer's value (the one that only
    // initialises the handler) leaves the box as it is.
    if (!duplex->_valueKnown) {
        return;
    }
    // Any value other than 1 is shown as off.
    _dualSide = duplex->_enumValue == kDuplexOn;
    _duplexCheckBox->setChecked(_dualSide);
    // Called by hand, because the blocked toggled signal cannot trigger the refresh.
    UpdateUIDuplexActivation();
}

void FrontBackOptions::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    _displayable = device->_hasFlip;
    // A printer that cannot flip cards must not keep a dual side state in the ribbon handler, so
    // it is reset as well as the block being hidden.
    if (!_displayable && _ribbonHandler != nullptr) {
        _ribbonHandler->resetDualSide();
    }
    setVisible(_displayable);
    UpdateUIDuplexActivation();
}

void FrontBackOptions::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    // The separator line is hidden while the status reports a configuration rewrite.
    setLineVisible(!status->isConfigRewrite());
}

void FrontBackOptions::UpdateUIDuplexActivation()
{
    // In rewrite mode the combination controls stay hidden even with dual side printing on.
    const bool on = _dualSide && !_rewritable;
    const int count = _combination->comboBox()->count();
    // The number of entries decides how much is shown: with none, nothing; with one, the
    // combination box alone; with two or more, the captions and both pictures too.
    _combination->setVisible(on && count > 0);
    const bool details = on && count > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{_combinationLabel, _frontLabel, _backLabel,
                                                           _frontPicture, _backPicture}) {
        widget->setVisible(details);
    }
}

void FrontBackOptions::_showPicture(QLabel* picture, const QString& label)
{
    const QPixmap pixmap(picturePath(label));
    // Clearing the label keeps the picture of the previous configuration from staying when the new
    // label has none.
    if (pixmap.isNull()) {
        picture->setPixmap(QPixmap());
        return;
    }
    picture->setPixmap(
        pixmap.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Rebuilds the list from the current ribbon, selects the active combination and updates the
// pictures. Runs on each configuration change; without a ribbon handler it changes nothing.
void FrontBackOptions::populateFBConbination()
{
    if (_ribbonHandler == nullptr) {
        return;
    }
    QList<std::pair<int, QString>> items;
    // Without a current ribbon the list stays empty, and the refresh at the end then hides the
    // combination box.
    if (const RibbonReal* ribbon = _ribbonHandler->getCurrentRibbon()) {
        for (auto it = ribbon->_configs.cbegin(); it != ribbon->_configs.cend(); ++it) {
            if (it.value() == nullptr) {
                continue;
            }
            // The entry text joins both sides: recto "YMCK" and verso "K" read "YMCK / K".
            items.append({int(it.key()), it.value()->getRectoLabel(false) + QStringLiteral(" / ") +
                                             it.value()->getVersoLabel(false)});
        }
    }
    _combination->newItems(items);
    // Has to follow newItems, so that the selection applies to the new entries.
    _combination->setID(int(_ribbonHandler->currentDuplexID()), true);
    // Without a current configuration the pictures and the rewrite flag keep their last values.
    if (const RibbonConfig* config = _ribbonHandler->getCurrentRibbonConfig()) {
        _showPicture(_frontPicture, config->getRectoLabel(true));
        _showPicture(_backPicture, config->getVersoLabel(true));
        _rewritable = _ribbonHandler->isRWMode();
    }
    // Comes last, because it depends on both the new entry count and the rewrite flag set above.
    UpdateUIDuplexActivation();
}
