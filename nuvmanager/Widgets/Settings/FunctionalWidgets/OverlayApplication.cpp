/*
 * Keeps one overlay mode per card face and translates it both ways between the mode selector and
 * the printer's settings. A click goes through setOverlayApplication() to _writeOverlaySettings(),
 * which stores _mode and emits the settings in a fixed order. Deliveries come back through the Get
 * slots, which drop the other face and update _mode, the bitmap type, the preset or the
 * orientation; setApplyingZoneBtnsID() then shows the mode and updateCardVisual() the picture. The
 * application id is connected late, after the first current management, and the ribbon decides
 * whether a second overlay panel is written as well.
 */
#include "OverlayApplication.h"

#include "DeviceHandler.h"
#include "InfosHandler.h"
#include "ManagerLog.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RefusedWriteNotice.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"
#include "SparedAreasWidget.h"
#include "StoredDefaults.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvcommon/Utils.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTransform>

#include <utility>

using G = GenericInfos;

namespace {

const char* const kContext = "OverlayApplication";
// OverlayManagement values.
constexpr int kNoVarnish = 0;
constexpr int kFullVarnish = 1;
constexpr int kBmpVarnish = 2;
// Varnish_xBmpVarnishType: the bitmap spares areas, or is a UV effect.
constexpr int kBmpSparedAreas = 0;
constexpr int kBmpUvEffect = 1;
// The ribbon type of the "KO" ribbon (black and overlay panels only).
constexpr int kKoRibbon = 1;
constexpr int kHelpBubbleWidth = 480;

} // namespace

// The settings and signals of one face.
struct OverlayApplication::FaceSettings
{
    G::InfosType management;
    G::InfosType applicationId;
    // Pointers to the signals of this face, emitted as (this->*signal)(...), so that one writing
    // method serves both faces.
    SetSignal setApplicationId;
    SetSignal setBmpVarnishType;
    SetSignal setManagement;
    SetSignal setSecondManagement;
    AskSignal askApplicationId;
    // Appended to the printer name to form the preferences key of the application id.
    const char* applicationIdKey;
    SparedAreasWidget::SparedAreasMode sparedAreasMode;
};

// The initialisers are positional: they must stay in the order of the FaceSettings fields.
// Swapping two signals of the same type would still compile and write the wrong setting.
const OverlayApplication::FaceSettings OverlayApplication::kFront = {
    G::IT_FOverlayManagementSettingInfos,
    G::IT_Varnish_FApplicationIdSettingInfos,
    &ConnectedQWidget::SetVarnish_FApplicationId,
    &ConnectedQWidget::SetVarnish_FBmpVarnishType,
    &ConnectedQWidget::SetFOverlayManagement,
    &ConnectedQWidget::SetFOverlaySecondManagement,
    &ConnectedQWidget::AskVarnish_FApplicationId,
    "/Varnish_FApplicationId",
    SparedAreasWidget::OverlayFront,
};

const OverlayApplication::FaceSettings OverlayApplication::kBack = {
    G::IT_BOverlayManagementSettingInfos,
    G::IT_Varnish_BApplicationIdSettingInfos,
    &ConnectedQWidget::SetVarnish_BApplicationId,
    &ConnectedQWidget::SetVarnish_BBmpVarnishType,
    &ConnectedQWidget::SetBOverlayManagement,
    &ConnectedQWidget::SetBOverlaySecondManagement,
    &ConnectedQWidget::AskVarnish_BApplicationId,
    "/Varnish_BApplicationId",
    SparedAreasWidget::OverlayBack,
};

const QMap<int, const char*> OverlayApplication::kModeKeys = {
    {NO_OVERLAY, "No overlay"},
    {ENTIRE_SURFACE, "Entire surface"},
    {SPARED_AREAS, "Areas to be spared"},
    {UV_EFFECT, "UV effect"},
};

const QList<const char*> OverlayApplication::kHelpTexts = {
    "Defines the application of the overlay (protective layer) to the card:",
    "- No overlay: No protective overlay is applied to the card (faster card wear).",
    "- Entire surface: Overlay applied to the entire surface of the card.",
    "- Areas to be spared: Overlay applied to the card, except on areas to be spared.",
};

const char* const OverlayApplication::kUvEffectHelpText =
    "- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.";

// The overlay management is not listed here: the constructor connects it separately, with the flag
// that makes its first delivery count as the default.
const QMap<G::InfosType, int> OverlayApplicationFront::_requestedSettings = {
    {G::IT_Varnish_FBmpVarnishTypeSettingInfos, 7},
    {G::IT_FOverlaySecondManagementSettingInfos, 6},
    {G::IT_IFOverlayCustomSettingInfos, 5},
};

const QMap<G::InfosType, int> OverlayApplicationBack::_requestedSettings = {
    {G::IT_Varnish_BApplicationIdSettingInfos, 7},
    {G::IT_Varnish_BBmpVarnishTypeSettingInfos, 7},
    {G::IT_BOverlaySecondManagementSettingInfos, 6},
    {G::IT_IBOverlayCustomSettingInfos, 5},
};

// An empty name means no picture from the resources. UV_EFFECT gives one because its image comes
// from the UV effect block. Example: mode 2 with preset 1 gives the AFNOR picture, mode 2 with the
// initial preset -1 gives none.
QString OverlayApplication::pictureName(int mode, int preset)
{
    switch (mode) {
    case NO_OVERLAY:
        return QStringLiteral("no_overlay.png");
    case ENTIRE_SURFACE:
        return QStringLiteral("overlay_all_card.png");
    case SPARED_AREAS:
        switch (preset) {
        case 0:
            return QStringLiteral("overlay_mag.png");
        case 1:
            return QStringLiteral("overlay_puce_AFNOR.png");
        case 2:
            return QStringLiteral("overlay_puce_ISO.png");
        default:
            return QString();
        }
    default:
        return QString();
    }
}

OverlayApplication::OverlayApplication(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Overlay application", parent), _face(face), _handler(handler),
      _ribbonHandler(handler.getRibbonHandler())
{
    setLineVisible(false);
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    // Builds the selector, the preview and both blocks before anything is connected, because the
    // slots use them without a null check.
    internalSetupWidget(handler);
    // The first orientation delivered is the setting's default.
    connectSetting(handler, G::IT_IGRegionOrientationSettingInfos, false);
    storeOverlayDefaultsInBackground(handler.getPrinterName(), this);

    // Without a ribbon handler _ribbonKnown and _doubleOverlay stay false: a second panel is not
    // written, and a full varnish reported by the printer does not change the mode.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &OverlayApplication::controlRibbonForUV);
    }
    connect(_modeSelector, &NuvMultiButtonWidget::buttonClicked, this,
            &OverlayApplication::setOverlayApplication);
    connect(_uvEffect, &UVEffectWidget::updateCardVisual, this, &OverlayApplication::updateCardVisualWithImg);
}

void OverlayApplication::writeBound(DeviceLink& handler, G::InfosType type)
{
    FunctionalWidget::writeBound(handler, type);
    if (type != names().management || refusedWriteNotice() == nullptr) {
        return;
    }
    // Just a flag is raised here; the id is corrected in _applyManagement(), when a current
    // management is delivered and the mode it stands for is known. The type is compared because
    // the notice passes the setting that was refused.
    connect(refusedWriteNotice(), &RefusedWriteNotice::refused, this, [this](G::InfosType refused) {
        if (refused == names().management) {
            _restoreApplicationId = true;
        }
    });
}

void OverlayApplication::internalSetupWidget(DeviceHandler& handler)
{
    _titleLabel = new NuvQLabel(this, "Overlay application areas and/or effects to be applied", kContext);
    QList<const char*> help = kHelpTexts;
    if (handler.hasUvEffect()) {
        help << kUvEffectHelpText;
    }
    _help = new NuvHelpWidget(help, this, nullptr, kHelpBubbleWidth);

    QList<std::pair<int, const char*>> modes;
    // QMap iterates in ascending key order, so the buttons run from NO_OVERLAY (0) to UV_EFFECT
    // (3), whatever the order in the table's initialiser.
    for (auto it = kModeKeys.cbegin(); it != kModeKeys.cend(); ++it) {
        modes.append({it.key(), it.value()});
    }
    _modeSelector = new NuvMultiButtonWidget(modes, this, kContext);
    _modeSelector->setObjectName(QStringLiteral("overlayManagementMultiButton"));
    // The button is created on every model and hidden where there is no UV effect, so the ids of
    // the selector stay equal to the application ids.
    _modeSelector->setButtonVisible(UV_EFFECT, handler.hasUvEffect());

    _preview = new QLabel(this);
    _preview->setContentsMargins(0, 1, 0, 0);
    // A start picture, replaced at the first updateCardVisual().
    _preview->setPixmap(QPixmap(QStringLiteral(":/images/overlay/no_overlay.png"))
                            .scaledToHeight(kPreviewHeight, Qt::SmoothTransformation));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(_titleLabel, 0, Qt::AlignBottom);
    header->addSpacing(8);
    header->addWidget(_help, 0, Qt::AlignTop);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addLayout(header, 0, 0);
    grid->addWidget(_modeSelector, 2, 0);
    // The preview spans the three rows of column 2: title, 5 pixel gap and selector. Column 1 is a
    // 16 pixel gap, and the empty column 3 takes the spare width so the preview stays next to the
    // selector.
    grid->addWidget(_preview, 0, 2, 3, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowMinimumHeight(1, 5);
    grid->setColumnMinimumWidth(1, 16);

    _stack = new QStackedWidget(this);
    // Created without a parent; adding them to the stack makes it their owner. The stack starts
    // hidden because a block is needed in the modes SPARED_AREAS and UV_EFFECT alone.
    _sparedAreas = new SparedAreasWidget(handler, names().sparedAreasMode, nullptr);
    _uvEffect = new UVEffectWidget(handler, _face, nullptr);
    _stack->addWidget(_sparedAreas);
    _stack->addWidget(_uvEffect);
    _stack->hide();

    mainLayout()->addLayout(grid);
    mainLayout()->addWidget(_stack);
}

const OverlayApplication::FaceSettings& OverlayApplication::names() const
{
    return isFront() ? kFront : kBack;
}

void OverlayApplication::_showInStack(QWidget* shown, QWidget* ignored)
{
    // The stack takes the height of the block it shows.
    ignored->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A stacked widget is sized after its largest page, and the Ignored policy takes a page out of
    // that. The shown block needs its policy set again, since it was ignored while the other one
    // was shown.
    shown->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _stack->setCurrentWidget(shown);
    _stack->adjustSize();
}

void OverlayApplication::setApplyingZoneBtnsID()
{
    {
        // The selector is silenced while a button is checked, so that showing a mode cannot come
        // back through setOverlayApplication() as a write to the printer.
        const QSignalBlocker blocker(_modeSelector);
        const auto check = [this](int id) {
            if (QAbstractButton* button = _modeSelector->buttonGroup()->button(id)) {
                button->setChecked(true);
            }
        };
        switch (_mode) {
        case NO_OVERLAY:
        case ENTIRE_SURFACE:
            check(_mode);
            _stack->hide();
            break;
        case SPARED_AREAS:
            check(SPARED_AREAS);
            _showInStack(_sparedAreas, _uvEffect);
            // The block's values are loaded before the stack becomes visible; the custom overlay
            // is refreshed after it is shown.
            _sparedAreas->loadCurrentValue();
            _stack->show();
            _sparedAreas->refreshCustomOverlay();
            break;
        case UV_EFFECT:
            check(UV_EFFECT);
            _showInStack(_uvEffect, _sparedAreas);
            _uvEffect->loadValues();
            _stack->show();
            break;
        default:
            // An unknown mode is shown as the whole face; the stored mode
            // stays.
            check(ENTIRE_SURFACE);
            _stack->hide();
            break;
        }
    }
    // Comes last because the picture follows the button checked above.
    updateCardVisual();
}

void OverlayApplication::_showPreview(const QPixmap& scaled)
{
    // Orientation 0 shows the picture as it is, 1 turns it a quarter clockwise: a picture 92 wide
    // and 58 high becomes 58 wide and 92 high. The scaling to kPreviewHeight is done before the
    // turn. Another orientation leaves the former picture in place.
    if (_regionOrientation == 0) {
        _preview->setPixmap(scaled);
    } else if (_regionOrientation == 1) {
        _preview->setPixmap(scaled.transformed(QTransform().rotate(90)));
    }
}

void OverlayApplication::updateCardVisual()
{
    // Reads the checked button instead of _mode, so an unknown mode, shown as the whole face, gets
    // the picture of the whole face too. With no button checked the id is -1, which has no picture
    // and clears the preview.
    const int checked = _modeSelector->buttonGroup()->checkedId();
    if (checked == UV_EFFECT) {
        updateCardVisualWithImg(_uvEffect->getImage());
        return;
    }
    const QString name = pictureName(checked, _sparedPreset);
    if (name.isEmpty()) {
        _showPreview(QPixmap());
        return;
    }
    _showPreview(QPixmap(QStringLiteral(":/images/overlay/%1").arg(name))
                     .scaledToHeight(kPreviewHeight, Qt::SmoothTransformation));
}

void OverlayApplication::updateCardVisualWithImg(const QImage& image)
{
    if (image.isNull()) {
        _showPreview(QPixmap());
        return;
    }
    // The image fills a rounded rectangle drawn on white, so the card's corners come out white.
    // The 8 pixel outline is centred on the edge, so its outer 4 pixels fall off the canvas. All
    // this happens at the image's own size and is scaled down afterwards.
    QImage canvas(image.size(), QImage::Format_RGB888);
    canvas.fill(Qt::white);
    {
        // The painter has its own scope: it must have finished before the canvas is converted to a
        // pixmap.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QBrush(image));
        painter.setPen(QPen(QColor(56, 56, 56), 8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawRoundedRect(QRectF(0, 0, image.width(), image.height()), 64, 64, Qt::AbsoluteSize);
    }
    _showPreview(QPixmap::fromImage(canvas).scaledToHeight(kPreviewHeight, Qt::SmoothTransformation));
}

void OverlayApplication::_writeOverlaySettings(const FaceSettings& face, int id)
{
    // An id outside 0 to 3 is dropped before _mode or a setting changes.
    if (id < NO_OVERLAY || id > UV_EFFECT) {
        return;
    }
    // Set before the signals go out. A bitmap management delivered in answer then finds mode 2 or
    // 3 in place and keeps it, instead of deriving the mode from a _bmpVarnishType that may be
    // older.
    _mode = id;
    const auto send = [this](SetSignal signal, int value) { emit(this->*signal)(NuvVariant(value)); };
    // The id goes out ahead of the management. If the management is then refused, the id is
    // already stored, which is the case _restoreApplicationId covers.
    send(face.setApplicationId, id);
    switch (id) {
    case NO_OVERLAY:
    case ENTIRE_SURFACE:
        send(face.setManagement, id == NO_OVERLAY ? kNoVarnish : kFullVarnish);
        if (_doubleOverlay) {
            send(face.setSecondManagement, id == NO_OVERLAY ? kNoVarnish : kFullVarnish);
        }
        break;
    case SPARED_AREAS:
        // Sent ahead of the management, because kBmpVarnish alone does not tell spared areas from
        // a UV effect; _applyManagement() uses the type for that.
        send(face.setBmpVarnishType, kBmpSparedAreas);
        send(face.setManagement, kBmpVarnish);
        if (_doubleOverlay) {
            send(face.setSecondManagement, kBmpVarnish);
        }
        break;
    // Stands for UV_EFFECT, the one id left after the range check.
    default:
        send(face.setBmpVarnishType, kBmpUvEffect);
        if (!_doubleOverlay) {
            send(face.setManagement, kBmpVarnish);
            break;
        }
        // The second panel carries the design; the first spares areas or
        // carries it too, or else covers the whole face.
        send(face.setSecondManagement, kBmpVarnish);
        // Example on a double overlay: a UV effect on one panel without spared areas writes second
        // management 2 and first management 1; with spared areas both are 2.
        send(face.setManagement, _uvEffect->hasUvEffectOnBothPanels() || _uvEffect->hasSparedAreas()
                                     ? kBmpVarnish
                                     : kFullVarnish);
        break;
    }
}

void OverlayApplication::setFrontOverlaySettings(int id)
{
    _writeOverlaySettings(kFront, id);
}

void OverlayApplication::setBackOverlaySettings(int id)
{
    _writeOverlaySettings(kBack, id);
}

// Writes the operator's choice but does not redraw. The block of the new mode appears when the
// application id is delivered and _applyApplicationId() calls setApplyingZoneBtnsID().
void OverlayApplication::setOverlayApplication(int id)
{
    const QSignalBlocker blocker(_modeSelector);
    if (isFront()) {
        setFrontOverlaySettings(id);
    } else {
        setBackOverlaySettings(id);
    }
}

void OverlayApplication::controlRibbonForUV()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // Without a configuration the last known ribbon state is kept.
    if (config == nullptr) {
        return;
    }
    _doubleOverlay = isFront() ? config->isRectoDoubleOverlay() : config->isVersoDoubleOverlay();
    const int type = int(config->getRibbonType());
    // Type -1 means no known ribbon: the mode on display is left alone, and a full varnish is not
    // followed until a type is reported.
    if (type == -1) {
        _ribbonKnown = false;
    } else {
        _ribbonKnown = true;
        setApplyingZoneBtnsID();
    }
    if (_handler.hasUvEffect()) {
        // This disables the button without changing _mode, so a UV effect already set stays the
        // current mode on a KO ribbon.
        _modeSelector->setButtonEnabled(UV_EFFECT, type != kKoRibbon);
    }
}

void OverlayApplication::_applyManagement(const FaceSettings& face, const GenericInfos& infos)
{
    const auto* management = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (management == nullptr) {
        return;
    }
    int value = management->_enumValue;
    bool current = true;
    // A missing entry counts as initialised, so the default is taken just for a setting entered as
    // false when it was connected. The default delivery is used even if the current value is
    // unknown; later deliveries need a known value.
    if (!_initializedSettings.value(face.management, true)) {
        // The first delivery is read from the setting's default (-1, which
        // changes nothing, while the default is unknown).
        _initializedSettings[face.management] = true;
        value = management->_defaultKnown ? management->_enumDefaultValue : -1;
        current = false;
    } else if (!management->_valueKnown) {
        return;
    }

    // Waits for the first current management and runs once. The delivery that stands for the
    // default must not get here, or a default of 0 could be stored as if the printer had reported
    // it.
    if (current && !_applicationIdConnected) {
        // A printer never configured in this manager starts without overlay
        // when that is what it reports.
        QSettings* preferences = Utils::appSettings();
        const QString key = _handler.getPrinterName() + QLatin1String(face.applicationIdKey);
        // Stored before the id is connected and asked for. A stored 0 reads back as the text "0",
        // which is not empty, so an existing choice is not overwritten.
        if (value == kNoVarnish && preferences != nullptr && preferences->value(key).toString().isEmpty()) {
            preferences->setValue(key, 0);
        }
        connectSetting(_handler, face.applicationId, true);
        _applicationIdConnected = true;
        emit(this->*face.askApplicationId)();
    }

    switch (value) {
    case kNoVarnish:
        if (_mode != NO_OVERLAY) {
            _mode = NO_OVERLAY;
            setApplyingZoneBtnsID();
        }
        break;
    // The management tells that a bitmap is used, not which kind. A mode of 2 or 3 is kept; from 0
    // or 1 the last bitmap type decides. Example: mode 1, management 2 and type 1 give mode 3.
    case kBmpVarnish:
        if (_mode == NO_OVERLAY || _mode == ENTIRE_SURFACE) {
            if (_bmpVarnishType == kBmpSparedAreas) {
                _mode = SPARED_AREAS;
            } else if (_bmpVarnishType == kBmpUvEffect) {
                _mode = UV_EFFECT;
            }
            setApplyingZoneBtnsID();
        }
        break;
    // Whether the overlay is double depends on the ribbon, so a full varnish changes nothing until
    // the ribbon is known.
    case kFullVarnish:
        // On a double overlay the UV effect writes a full first panel too.
        if (!_doubleOverlay && _ribbonKnown && _mode != ENTIRE_SURFACE) {
            _mode = ENTIRE_SURFACE;
            setApplyingZoneBtnsID();
        }
        break;
    default:
        break;
    }

    // Placed after the switch, so _mode already matches the kept management. Example with a known
    // single-overlay ribbon: the operator picks 0, the queue refuses and reports 1, the switch
    // sets _mode to 1, and 1 replaces the stored 0.
    if (current && _restoreApplicationId) {
        // The print queue kept its management after the operator's choice
        // had been stored as the application id: the id goes back to the
        // mode of the kept management, or the block would show the refused
        // choice again whenever the id is read. Not the operator's write, so
        // not through the block's signal, which would clear the notice.
        _restoreApplicationId = false;
        if (InfosHandler* id = _handler.getInfosHandlerContainer().getInfosHandler(face.applicationId)) {
            id->changeInfos(NuvVariant(_mode));
        }
    }
}

// Takes the id as the mode and redraws even if the mode is unchanged. After a click _mode already
// holds the new value, so a test for a change would leave the old block on display. An unknown
// value returns early and does not use up the delivery reserved for the default.
void OverlayApplication::_applyApplicationId(const FaceSettings& face, const GenericInfos& infos)
{
    const auto* id = dynamic_cast<const IntSettingInfos*>(&infos);
    if (id == nullptr || !id->_valueKnown) {
        return;
    }
    int value = id->_value;
    if (!_initializedSettings.value(face.applicationId, true)) {
        _initializedSettings[face.applicationId] = true;
        value = id->_defaultValue;
    }
    _mode = value;
    setApplyingZoneBtnsID();
}

// The type is just remembered, without a redraw; it counts when a bitmap management arrives while
// the mode is 0 or 1.
void OverlayApplication::_applyBmpVarnishType(const GenericInfos& infos)
{
    const auto* type = dynamic_cast<const IntSettingInfos*>(&infos);
    if (type == nullptr || !type->_valueKnown) {
        return;
    }
    _bmpVarnishType = type->_value;
}

// Finds the preset index by comparing the delivered name with the names of the face's presets,
// then redraws. The index affects the picture in SPARED_AREAS; in the other modes it is kept for
// later.
void OverlayApplication::_applyCustomName(const FaceSettings& face, const GenericInfos& infos)
{
    const auto* name = dynamic_cast<const StringSettingInfos*>(&infos);
    if (name == nullptr || !name->_valueKnown) {
        return;
    }
    const G::InfosType type =
        isFront() ? G::IT_IFOverlayCustomSettingInfos : G::IT_IBOverlayCustomSettingInfos;
    QString value = name->_value;
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings[type] = true;
        value = name->_defaultValue;
    }
    // The spared areas block's presets, by the name written for each.
    _sparedPreset = 0;
    const QMap<int, QString> presets = SparedAreasWidget::presetsOf(face.sparedAreasMode);
    for (auto it = presets.cbegin(); it != presets.cend(); ++it) {
        if (it.value() == value) {
            _sparedPreset = it.key();
            break;
        }
    }
    updateCardVisual();
}

// This class overrides the slots of both faces, so each slot of a pair first checks the face.
// Without the check a delivery for the back could change the mode of the front block.
void OverlayApplication::GetFOverlayManagement(const GenericInfos& infos)
{
    if (isFront()) {
        _applyManagement(kFront, infos);
    }
}

void OverlayApplication::GetBOverlayManagement(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyManagement(kBack, infos);
    }
}

void OverlayApplication::GetVarnish_FApplicationId(const GenericInfos& infos)
{
    if (isFront()) {
        _applyApplicationId(kFront, infos);
    }
}

void OverlayApplication::GetVarnish_BApplicationId(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyApplicationId(kBack, infos);
    }
}

void OverlayApplication::GetVarnish_FBmpVarnishType(const GenericInfos& infos)
{
    if (isFront()) {
        _applyBmpVarnishType(infos);
    }
}

void OverlayApplication::GetVarnish_BBmpVarnishType(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyBmpVarnishType(infos);
    }
}

void OverlayApplication::GetIFOverlayCustom(const GenericInfos& infos)
{
    if (isFront()) {
        _applyCustomName(kFront, infos);
    }
}

void OverlayApplication::GetIBOverlayCustom(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyCustomName(kBack, infos);
    }
}

void OverlayApplication::GetIGRegionOrientation(const GenericInfos& infos)
{
    const auto* orientation = dynamic_cast<const EnumSettingInfos*>(&infos);
    // Both the value and the default must be known, so an incomplete delivery leaves the default's
    // turn open. Example: default 0 and value 1 give orientation 0 at the first complete delivery
    // and 1 at the next.
    if (orientation == nullptr || !orientation->_valueKnown || !orientation->_defaultKnown) {
        return;
    }
    int value = orientation->_enumValue;
    if (!_initializedSettings.value(G::IT_IGRegionOrientationSettingInfos, true)) {
        _initializedSettings[G::IT_IGRegionOrientationSettingInfos] = true;
        value = orientation->_enumDefaultValue;
    }
    _regionOrientation = value;
    updateCardVisual();
}

void OverlayApplication::storeOverlayDefaults(const QString& printerName)
{
    storeddefaults::store(printerName,
                          {NUVSETTINGS_KEY_IOverlayCustomContentAfnor,
                           NUVSETTINGS_KEY_IOverlayCustomContentIso, NUVSETTINGS_KEY_IOverlayCustomContentMag,
                           NUVSETTINGS_KEY_IBOverlayCustom, NUVSETTINGS_KEY_IBOverlaySecondCustom,
                           NUVSETTINGS_KEY_IFOverlayCustom, NUVSETTINGS_KEY_IFOverlaySecondCustom},
                          "overlay defaults");
}

void OverlayApplication::storeOverlayDefaultsInBackground(const QString& printerName, QObject* context,
                                                          std::function<void()> done)
{
    // The printer name is captured by copy, because the task can run after this call has returned
    // and the caller's string is gone.
    storeddefaults::runInBackground(
        context, [printerName] { storeOverlayDefaults(printerName); }, std::move(done));
}

OverlayApplicationFront::OverlayApplicationFront(DeviceHandler& handler, QWidget* parent)
    : OverlayApplication(handler, UVEffectWidget::OVERLAY_FRONT, parent)
{
    // Connected here and not in the base constructor's list of steps, because the requested
    // settings belong to the face; the widgets the slots update exist by now.
    setConnections(_requestedSettings);
    // The first management delivered is the setting's default.
    connectSetting(handler, G::IT_FOverlayManagementSettingInfos, 7, false);
}

OverlayApplicationBack::OverlayApplicationBack(DeviceHandler& handler, QWidget* parent)
    : OverlayApplication(handler, UVEffectWidget::OVERLAY_BACK, parent)
{
    setConnections(_requestedSettings);
    // As on the front, the management is connected after the other settings, and false makes its
    // first delivery count as the default.
    connectSetting(handler, G::IT_BOverlayManagementSettingInfos, 7, false);
}
