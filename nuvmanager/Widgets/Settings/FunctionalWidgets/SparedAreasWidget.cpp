/*
 * Keeps one card side's spared areas in step between the preset buttons, the areas designer and
 * the printer's settings. Delivered values come in through the Get slots; those of one side pass a
 * mode check and then go to a handler that both sides share. Operator input goes the other way,
 * through the Set signals. The handlers block the signals of the control they fill, so a delivered
 * value is not taken for a click. The first card orientation has to arrive before current custom
 * areas are accepted, and its arrival asks for them. _checkedId, _orientationKnown and
 * _overlayValueReceived link the two directions.
 */
#include "SparedAreasWidget.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <nuvara/settings/SettingEnums.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <utility>

using G = GenericInfos;

namespace {

// Ids of the custom-areas button in the two lists below. They have to match the last entry of each
// list and of presetsOf(), since _showPreset() shows the designer for this id alone.
constexpr int kOverlayCustomId = 3;
constexpr int kNoTransferCustomId = 4;
// The values of the card orientation setting, as read in checkRotation() and written by
// onChangeCardOrientation().
constexpr int kLandscape = 0;
constexpr int kPortrait = 1;
// _noTransferAreasReceived() drops this text before the preset lookup, where it would otherwise
// count as a custom area list.
const QString kNotInitialized = QStringLiteral("Not initialized");
const QString kMagneticBand = QStringLiteral("custom_mag");

// The buttons of the presets, by mode family.
const QList<std::pair<int, const char*>> kOverlayButtons = {
    {0, "Magnetic band"},
    {1, "Smart card (AFNOR)"},
    {2, "Smart card (ISO)"},
    {3, "Custom areas"},
};
// The ids are shifted by one against the overlay list, because "No areas" takes 0: the magnetic
// band is 0 there and 1 here.
const QList<std::pair<int, const char*>> kNoTransferButtons = {
    {0, "No areas"},
    {1, "Magnetic band"},
    {2, "Smart card (AFNOR)"},
    {3, "Smart card (ISO)"},
    {4, "Custom areas"},
};

// The cast is not checked at run time, so only the infos of a string setting may be passed.
const StringSettingInfos& text(const GenericInfos& infos)
{
    return static_cast<const StringSettingInfos&>(infos);
}

} // namespace

// The map is read both ways, from id to text for a click and from text to id for a delivered
// value, so the texts of one mode have to differ from each other. For no-transfer id 4,
// setNoTransferAreas() sends the designer's list and not the text held here.
QMap<int, QString> SparedAreasWidget::presetsOf(SparedAreasMode mode)
{
    switch (mode) {
    case OverlayFront:
    case OverlayBack:
        return {
            {0, QStringLiteral("custom_mag")},
            {1, QStringLiteral("custom_afnor")},
            {2, QStringLiteral("custom_iso")},
            {3, mode == OverlayFront ? QStringLiteral("overlay") : QStringLiteral("backOverlay")},
        };
    case NoTransferFront:
    case NoTransferBack:
        return {
            {0, QStringLiteral("NONE")},
            {1, QStringLiteral("0x150x2032x365")},
            {2, QStringLiteral("204x192x516x480")},
            {3, QStringLiteral("240x450x516x700")},
            {4, QStringLiteral(" ")},
        };
    }
    // Only a value outside the enum gets here. The switch has no default, so a compiler can warn
    // when a new mode is left out.
    return {};
}

// The controls have to exist before the connections are made, because _setInternalConnections()
// uses _designer and _presetButtons without a null check.
SparedAreasWidget::SparedAreasWidget(DeviceHandler& handler, SparedAreasMode mode, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _mode(mode)
{
    SparedAreasWidget::setupWidget();
    SparedAreasWidget::translateUi();
    connectSetting(handler, G::IT_IGRegionOrientationSettingInfos, false);
    _setInternalConnections(handler);
}

void SparedAreasWidget::setupWidget()
{
    const bool overlay = isOverlayMode();
    if (overlay) {
        mainLayout()->addSpacing(16);
        _designer = new NuvCustomAreasWidget(NuvCustomAreasWidget::UvAreas, QSize(381, 243), false, this);
        _designer->setResolution(nuvara::Resolution::DPI300);
        _titleLabel = new NuvQLabel(this, "Models to apply for spared areas", "");
        _designerLabel = new NuvQLabel(this, "Customization of the areas to be spared for overlay application", "");
    } else {
        // Its resolution comes with the card orientation.
        _designer = new NuvCustomAreasWidget(NuvCustomAreasWidget::SparedAreas, QSize(381, 243), false, this);
        _titleLabel = new NuvQLabel(this, "Definition of no-transfer areas", "");
        _designerLabel = new NuvQLabel(this, "Customization of no transfer areas", "");
    }
    _presetButtons =
        new NuvMultiButtonWidget(overlay ? kOverlayButtons : kNoTransferButtons, this, "SparedAreasWidget");

    if (QHBoxLayout* row = addTitledHorizontalControls(mainLayout(), _titleLabel, {_presetButtons}, 12)) {
        row->addStretch();
    }
    mainLayout()->addSpacing(16);
    if (QHBoxLayout* row = addTitledHorizontalControls(mainLayout(), _designerLabel, {_designer}, 12)) {
        row->addStretch();
    }
    _presetButtons->setObjectName(QStringLiteral("sparedAreasMultiButton"));
    _designer->setObjectsName(QStringLiteral("sparedAreasCustomAreas"));
    mainLayout()->addStretch();
    // Shown for the custom-areas preset only, once a value says so.
    _designerLabel->setVisible(false);
    _designer->setVisible(false);
}

void SparedAreasWidget::translateUi()
{
    // The pointer is null until setupWidget() has created the buttons.
    if (_presetButtons != nullptr) {
        _presetButtons->translateUi();
    }
}

void SparedAreasWidget::_setInternalConnections(DeviceHandler& handler)
{
    connect(_designer, &NuvCustomAreasWidget::submitCardOrientation, this,
            &SparedAreasWidget::onChangeCardOrientation);
    // Filled before the settings below are connected, because the handlers of their values look
    // the delivered text up in it.
    _presets = presetsOf(_mode);
    const auto bind = [this, &handler](std::initializer_list<std::pair<G::InfosType, bool>> settings) {
        for (const auto& [type, takeCurrent] : settings) {
            connectSetting(handler, type, takeCurrent);
        }
    };
    switch (_mode) {
    case OverlayFront:
        bind({{G::IT_IFOverlayCustomSettingInfos, false},
              {G::IT_Varnish_FCustomSparedAreasSettingInfos, true},
              {G::IT_IFOverlayDefaultContentSettingInfos, false},
              {G::IT_IFOverlaySecondDefaultContentSettingInfos, false},
              {G::IT_IFOverlaySecondCustomSettingInfos, false}});
        break;
    case OverlayBack:
        bind({{G::IT_IBOverlayCustomSettingInfos, false},
              {G::IT_Varnish_BCustomSparedAreasSettingInfos, true},
              {G::IT_IBOverlayDefaultContentSettingInfos, false},
              {G::IT_IBOverlaySecondDefaultContentSettingInfos, false},
              {G::IT_IBOverlaySecondCustomSettingInfos, false}});
        break;
    case NoTransferFront:
        bind({{G::IT_IFNoTransferAreasSettingInfos, true}, {G::IT_NoTransfer_FCustomAreasSettingInfos, true}});
        break;
    case NoTransferBack:
        bind({{G::IT_IBNoTransferAreasSettingInfos, true}, {G::IT_NoTransfer_BCustomAreasSettingInfos, true}});
        break;
    }
    if (isOverlayMode()) {
        connect(_presetButtons, &NuvMultiButtonWidget::buttonClicked, this, &SparedAreasWidget::setOverlayCustom);
        connect(_designer, &NuvCustomAreasWidget::submitAreasBitmap, this, &SparedAreasWidget::setCustomOverlay);
        // The signal has three arguments; the overlay modes take only the first, the list in the
        // designer's own orientation.
        connect(_designer, &NuvCustomAreasWidget::submitAreasList, this, [this](const QString& areas) {
            if (_mode == OverlayFront) {
                emit SetVarnish_FCustomSparedAreas(NuvVariant(areas));
            } else {
                emit SetVarnish_BCustomSparedAreas(NuvVariant(areas));
            }
        });
    } else {
        connect(_presetButtons, &NuvMultiButtonWidget::buttonClicked, this,
                &SparedAreasWidget::setNoTransferAreas);
        // Here all three arguments of the signal reach the slot. The default arguments in the
        // slot's declaration play no part in a connection.
        connect(_designer, &NuvCustomAreasWidget::submitAreasList, this,
                &SparedAreasWidget::setCustomNoTransfersAreas);
    }
}

// Card orientation --------------------------------------------------------

void SparedAreasWidget::GetIGRegionOrientation(const GenericInfos& infos)
{
    const auto& orientation = static_cast<const EnumSettingInfos&>(infos);
    // Nothing is done until both the value and the default are known, so a half-filled reply
    // cannot count as the first orientation.
    if (!orientation._valueKnown || !orientation._defaultKnown) {
        return;
    }
    _orientation = orientation._enumValue;
    // Runs before _portrait gets its first value below. A first value of 1 therefore finds
    // _portrait false and turns the designer.
    checkRotation();
    if (_orientationKnown) {
        return;
    }
    if (_orientation == kLandscape) {
        _portrait = false;
        // With this mark a later change to portrait takes the rotateAreas() branch of
        // checkRotation() and not rotateDesigner().
        _designer->setIsAlreadyRotated(true);
    } else if (_orientation == kPortrait) {
        _portrait = true;
    }
    // Set before the request, because the handlers of the custom areas drop the current list while
    // this flag is false.
    _orientationKnown = true;
    _askCustomAreas();
}

// Compares the wanted orientation with _portrait, the side the designer is on, and turns it only
// when they differ. Landscape with _portrait true turns the areas back; portrait turns the whole
// designer the first time and only the areas after that. The initial orientation of -1 matches
// neither branch and changes nothing. No-transfer modes get their resolution here, as
// setupWidget() sets one for the overlay modes only.
void SparedAreasWidget::checkRotation()
{
    const bool noTransfer = !isOverlayMode();
    if (_orientation == kLandscape) {
        if (noTransfer) {
            _designer->setResolution(nuvara::Resolution::DPI600);
        }
        if (_portrait) {
            _designer->rotateAreas(false);
        }
    } else if (_orientation == kPortrait) {
        if (!_designer->isAlreadyRotated()) {
            _designer->rotateDesigner();
            if (noTransfer) {
                _designer->setResolution(nuvara::Resolution::DPI600);
            }
        } else if (!_portrait) {
            _designer->rotateAreas(false);
        }
    }
}

// Remembers the turn the operator made in the designer. When the printer then delivers the same
// orientation, checkRotation() finds _portrait already matching and does not turn the areas a
// second time.
void SparedAreasWidget::onChangeCardOrientation(bool portrait)
{
    emit SetIGRegionOrientation(NuvVariant(portrait ? kPortrait : kLandscape));
    _portrait = portrait;
}

// The answer comes back through the Get slot of the same setting, GetVarnish_FCustomSparedAreas()
// for OverlayFront for example.
void SparedAreasWidget::_askCustomAreas()
{
    switch (_mode) {
    case OverlayFront:
        emit AskVarnish_FCustomSparedAreas();
        break;
    case OverlayBack:
        emit AskVarnish_BCustomSparedAreas();
        break;
    case NoTransferFront:
        emit AskNoTransfer_FCustomAreas();
        break;
    case NoTransferBack:
        emit AskNoTransfer_BCustomAreas();
        break;
    }
}

// This is the one place that can make the designer visible, so after a click on the custom-areas
// button it appears once the written value has been delivered back. Callers block _presetButtons
// first, so that checking a button here does not count as a click.
void SparedAreasWidget::_showPreset(int id, int customId)
{
    _checkedId = id;
    if (QAbstractButton* button = _presetButtons->buttonGroup()->button(id)) {
        button->setChecked(true);
    }
    const bool custom = id == customId;
    _designerLabel->setVisible(custom);
    _designer->setVisible(custom);
}

// Overlay modes -----------------------------------------------------------

void SparedAreasWidget::GetIFOverlayCustom(const GenericInfos& infos)
{
    if (_mode == OverlayFront) {
        _overlayCustomReceived(G::IT_IFOverlayCustomSettingInfos, infos);
    }
}

void SparedAreasWidget::GetIBOverlayCustom(const GenericInfos& infos)
{
    if (_mode == OverlayBack) {
        _overlayCustomReceived(G::IT_IBOverlayCustomSettingInfos, infos);
    }
}

// The first delivery only marks the setting as initialized and returns, as no current value has
// been seen yet. The second one is taken as current: "custom_afnor" checks button 1 and hides the
// designer, while "overlay" on the front checks button 3 and shows it.
void SparedAreasWidget::_overlayCustomReceived(G::InfosType type, const GenericInfos& infos)
{
    const QSignalBlocker quiet(_presetButtons);
    QString value;
    if (_initializedSettings.value(type, false)) {
        value = text(infos)._value;
        _overlayValueReceived = true;
    } else {
        // The default reply that precedes the first current value.
        _initializedSettings[type] = true;
        value = text(infos)._defaultValue;
        if (!_overlayValueReceived) {
            return;
        }
    }
    // Written back only when the block needs another name than the one
    // delivered: an empty name stands for the magnetic band.
    if (value.isEmpty()) {
        value = kMagneticBand;
        if (!_emptyOverlayFixed) {
            _emptyOverlayFixed = true;
            if (_mode == OverlayFront) {
                emit SetIFOverlayCustom(NuvVariant(value));
            } else {
                emit SetIBOverlayCustom(NuvVariant(value));
            }
        }
    } else {
        // Any real name arms the write-back again, so an empty value that comes later is replaced
        // once more.
        _emptyOverlayFixed = false;
    }
    // A name that is not in the map falls back to id 0, the magnetic band.
    _showPreset(_presets.key(value, 0), kOverlayCustomId);
}

// Writes the same name for both overlay panels of the side. The checked id is recorded even when
// nothing is sent, so loadCurrentValue() can check that button again.
void SparedAreasWidget::setOverlayCustom(int id)
{
    const QSignalBlocker quiet(_presetButtons);
    _checkedId = _presetButtons->buttonGroup()->checkedId();
    if (!_overlayValueReceived) {
        return;
    }
    const NuvVariant name(_presets.value(id));
    if (_mode == OverlayFront) {
        emit SetIFOverlayCustom(name);
        emit SetIFOverlaySecondCustom(name);
    } else {
        emit SetIBOverlayCustom(name);
        emit SetIBOverlaySecondCustom(name);
    }
}

void SparedAreasWidget::GetVarnish_FCustomSparedAreas(const GenericInfos& infos)
{
    if (_mode == OverlayFront) {
        _overlayAreasReceived(G::IT_Varnish_FCustomSparedAreasSettingInfos, infos);
    }
}

void SparedAreasWidget::GetVarnish_BCustomSparedAreas(const GenericInfos& infos)
{
    if (_mode == OverlayBack) {
        _overlayAreasReceived(G::IT_Varnish_BCustomSparedAreasSettingInfos, infos);
    }
}

// Takes a default list at any time but a current one only after the orientation is known;
// GetIGRegionOrientation() asks for the list again, so one dropped early is not lost.
void SparedAreasWidget::_overlayAreasReceived(G::InfosType type, const GenericInfos& infos)
{
    // A delivered list is shown, not sent back.
    const QSignalBlocker quiet(_designer);
    // A missing entry counts as initialized here, the opposite of _overlayCustomReceived(). Only
    // an entry that is explicitly false makes the delivery a default.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings[type] = true;
        _designer->setAreas(text(infos)._defaultValue);
        return;
    }
    if (!_orientationKnown) {
        return;
    }
    const QString& areas = text(infos)._value;
    if (areas.isEmpty()) {
        _designer->clearAreasList();
    } else {
        _designer->setAreas(areas);
    }
    // Set for a current list only, an empty one included. A default list does not open
    // loadCurrentValue() for writing.
    _customAreasLoaded = true;
}

void SparedAreasWidget::setCustomOverlay(const QByteArray& bitmap)
{
    // A designer that is not on screen must not replace the overlay content, which the UV effect
    // block writes to as well.
    if (!isVisible()) {
        return;
    }
    // Both panels get the same mask, as both got the same name in setOverlayCustom().
    const NuvVariant bytes(bitmap);
    if (_mode == OverlayFront) {
        emit SetIFOverlayDefaultContent(bytes);
        emit SetIFOverlaySecondDefaultContent(bytes);
    } else {
        emit SetIBOverlayDefaultContent(bytes);
        emit SetIBOverlaySecondDefaultContent(bytes);
    }
}

void SparedAreasWidget::loadCurrentValue()
{
    // Before a current list has been loaded, the designer's mask does not reflect the stored
    // areas, and writing it would overwrite the printer's content.
    if (!_customAreasLoaded) {
        return;
    }
    {
        // The block ends before the writes below, so the buttons are silent only while one of them
        // is checked again.
        const QSignalBlocker quiet(_presetButtons);
        if (QAbstractButton* button = _presetButtons->buttonGroup()->button(_checkedId)) {
            button->setChecked(true);
        }
    }
    switch (_mode) {
    case OverlayFront:
        emit SetIFOverlayDefaultContent(NuvVariant(_designer->getAreasBitmap()));
        break;
    case OverlayBack:
        emit SetIBOverlayDefaultContent(NuvVariant(_designer->getAreasBitmap()));
        break;
    case NoTransferFront:
        emit SetIFNoTransferAreas(NuvVariant(_designer->getAreasList(false)));
        break;
    case NoTransferBack:
        emit SetIBNoTransferAreas(NuvVariant(_designer->getAreasList(false)));
        break;
    }
}

void SparedAreasWidget::refreshCustomOverlay()
{
    QButtonGroup* group = _presetButtons->buttonGroup();
    // checkedId() is -1 while no button is checked, and then nothing is sent. Emitting the
    // buttons' own signal runs the slots connected to it, setOverlayCustom() in the overlay modes.
    if (group != nullptr && group->checkedId() >= 0) {
        emit _presetButtons->buttonClicked(group->checkedId());
    }
}

// No-transfer modes -------------------------------------------------------

void SparedAreasWidget::GetIFNoTransferAreas(const GenericInfos& infos)
{
    if (_mode == NoTransferFront) {
        _noTransferAreasReceived(infos);
    }
}

void SparedAreasWidget::GetIBNoTransferAreas(const GenericInfos& infos)
{
    if (_mode == NoTransferBack) {
        _noTransferAreasReceived(infos);
    }
}

// The text is compared with the presets as a whole: "0x150x2032x365" gives id 1, while a list such
// as "10x10x50x50" matches none and gives id 4. The delivered list itself is not put in the
// designer. For id 4 the separate custom-areas setting is asked, whose answer fills it.
void SparedAreasWidget::_noTransferAreasReceived(const GenericInfos& infos)
{
    const QString& value = text(infos)._value;
    if (value == kNotInitialized) {
        return;
    }
    const QSignalBlocker quiet(_presetButtons);
    const int id = _presets.key(value, kNoTransferCustomId);
    _showPreset(id, kNoTransferCustomId);
    if (id == kNoTransferCustomId) {
        _askCustomAreas();
    }
}

// Unlike setOverlayCustom(), this does not wait for a first delivered value. The custom-areas
// button sends what is drawn at that moment; the other buttons send their fixed text.
void SparedAreasWidget::setNoTransferAreas(int id)
{
    _checkedId = _presetButtons->buttonGroup()->checkedId();
    const QString areas =
        _checkedId == kNoTransferCustomId ? _designer->getAreasList(false) : _presets.value(id);
    if (_mode == NoTransferFront) {
        emit SetIFNoTransferAreas(NuvVariant(areas));
    } else {
        emit SetIBNoTransferAreas(NuvVariant(areas));
    }
}

void SparedAreasWidget::GetNoTransfer_FCustomAreas(const GenericInfos& infos)
{
    if (_mode == NoTransferFront) {
        _noTransferCustomAreasReceived(infos);
    }
}

void SparedAreasWidget::GetNoTransfer_BCustomAreas(const GenericInfos& infos)
{
    if (_mode == NoTransferBack) {
        _noTransferCustomAreasReceived(infos);
    }
}

void SparedAreasWidget::_noTransferCustomAreasReceived(const GenericInfos& infos)
{
    // A list that comes before the orientation is dropped, since the designer may still have to be
    // turned. It is asked again once the orientation is known.
    if (!_orientationKnown) {
        return;
    }
    // A delivered list is shown, not sent back.
    const QSignalBlocker quiet(_designer);
    _designer->setAreas(text(infos)._value);
}

void SparedAreasWidget::setCustomNoTransfersAreas(const QString& areas, const QString& printerAreas,
                                                  bool portrait)
{
    // The printer's setting takes the drawn areas only while they are the
    // chosen preset: turning the card with another preset chosen keeps it.
    if (_checkedId == kNoTransferCustomId) {
        // With button 4 checked and a portrait card, the no-transfer setting gets printerAreas
        // while the custom-areas setting below gets areas. With button 2 checked, only the
        // custom-areas setting is written.
        const NuvVariant list(portrait ? printerAreas : areas);
        if (_mode == NoTransferFront) {
            emit SetIFNoTransferAreas(list);
        } else {
            emit SetIBNoTransferAreas(list);
        }
    }
    if (_mode == NoTransferFront) {
        emit SetNoTransfer_FCustomAreas(NuvVariant(areas));
    } else {
        emit SetNoTransfer_BCustomAreas(NuvVariant(areas));
    }
}
