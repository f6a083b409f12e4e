/*
 * Works out which ribbon and which ribbon configuration apply to a printer, from settings and
 * reports delivered one by one, and writes back the settings that must follow. Most Get methods
 * can drop a first delivery, take the next as the starting value and compare later ones with it.
 * checkInitializedState holds back its notifications until the supported gating settings have
 * arrived. After that, retrieveCorrectConfig repairs the configuration and duplex type when they
 * no longer fit the ribbon, and notifyChangeConfig adjusts the overlay and no-transfer settings
 * before it emits onConfigChanged.
 */
#include "RibbonHandler.h"

#include "DeviceHandler.h"
#include "InfosHandlerContainer.h"
#include "ManagerLog.h"
#include "RibbonConfig.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <QSettings>

namespace {

using G = GenericInfos;
using RibbonType = nuvara::Ribbon::Type;
using ConfigType = nuvara::Ribbon::Config::Type;

// Also what a delivery of the wrong class becomes, since enumValue gives -1 for it.
constexpr RibbonType kUnknownRibbon = RibbonType(-1);
constexpr RibbonType kYmcki = RibbonType(1004);
constexpr RibbonType kYmckki = RibbonType(1005);
constexpr RibbonType kYmcfk = RibbonType(1002);

// Black panel and inhibitor panel: the front of the inhibitor ribbons'
// simplex configuration.
constexpr int kBlackAndInhibitor = 513;
// Key of the one configuration held by each ribbon that checkApplySpecificSimplexValue builds.
constexpr ConfigType kInhibitorSimplex = ConfigType(67);

// Overlay application choices of the overlay page.
constexpr int kUvEffect = 3;
constexpr int kBitmapVarnish = 2;

// Gives -1 for anything that is not an enumerated setting. Callers that compare with 1 therefore
// read such a delivery as off.
int enumValue(const GenericInfos& infos)
{
    const auto* setting = qobject_cast<const EnumSettingInfos*>(&infos);
    return setting != nullptr ? setting->_enumValue : -1;
}

int intValue(const GenericInfos& infos)
{
    const auto* setting = qobject_cast<const IntSettingInfos*>(&infos);
    return setting != nullptr ? setting->_value : -1;
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void info(const QString& line)
{
    managerLog(Poco::Message::PRIO_INFORMATION, QStringLiteral("RibbonHandler> (Get) ") + line);
}

// The library's name of an enumerated setting's number: enumerated settings
// take their value as text.
template <typename Setting>
QString enumText(int number)
{
    // A temporary setting, used only to turn the number into its name; nothing is sent to the
    // printer by this.
    Setting setting;
    setting._enumValue = number;
    return setting.getStringEnumValue();
}

} // namespace

// Takes the model's ribbons and connects the settings in the table. A model without an entry
// leaves the ribbon set empty, so the lookups in it give null. The front varnish application is
// not in the table: GetFOverlayManagement connects it later, once its preference has been given a
// value.
RibbonHandler::RibbonHandler(DeviceLink& link, const DeviceHandler& device)
    : ConnectedQObject(link), _device(device), _container(&link.getInfosHandlerContainer()),
      _modelRibbons(DeviceConfig::_ribbons.value(device.getModel()))
{
    static const struct
    {
        G::InfosType type;
        bool initialized;
    } kBound[] = {
        {G::IT_UIRibbonModeSettingInfos, false},
        {G::IT_GRibbonTypeSettingInfos, false},
        {G::IT_DuplexSettingInfos, false},
        {G::IT_IGDuplexPresetSettingInfos, false},
        {G::IT_GDuplexTypeSettingInfos, false},
        {G::IT_RibbonInfos, true},
        {G::IT_StatusInfos, true},
        {G::IT_GPrintingModeSettingInfos, false},
        {G::IT_IFNoTransferAreasSettingInfos, false},
        {G::IT_IBNoTransferAreasSettingInfos, false},
        {G::IT_NoTransfer_FCustomAreasSettingInfos, false},
        {G::IT_NoTransfer_BCustomAreasSettingInfos, false},
        {G::IT_FOverlayManagementSettingInfos, false},
        {G::IT_BOverlayManagementSettingInfos, false},
        {G::IT_FOverlaySecondManagementSettingInfos, false},
        {G::IT_BOverlaySecondManagementSettingInfos, false},
        {G::IT_Varnish_BApplicationIdSettingInfos, true},
        {G::IT_GUvPremiumSettingInfos, false},
        {G::IT_Uv_FUvDesignSettingInfos, true},
        {G::IT_Uv_BUvDesignSettingInfos, true},
    };
    for (const auto& bound : kBound) {
        connectSetting(link, bound.type, bound.initialized);
    }
}

RibbonHandler::~RibbonHandler()
{
    // Only the ribbons built by checkApplySpecificSimplexValue are deleted here; those in
    // _modelRibbons come from DeviceConfig and are left alone.
    qDeleteAll(_simplexRibbons);
}

// The ribbon in force: the detected one in automatic mode, the configured one otherwise. A change
// of the other field has no effect on the configuration until the mode switches.
RibbonType RibbonHandler::getRibbonType() const
{
    return _isAutoRibbon ? _detectedRibbon : _configuredRibbon;
}

RibbonReal* RibbonHandler::getCurrentRibbon()
{
    return _modelRibbons.value(getRibbonType(), nullptr);
}

// Fits means that the ribbon in force has a configuration under _configId and that its duplex
// equals _duplexType. Whether duplex is switched on is not considered.
bool RibbonHandler::configStillFits() const
{
    const RibbonReal* ribbon = _modelRibbons.value(getRibbonType(), nullptr);
    if (ribbon == nullptr) {
        return false;
    }
    const RibbonConfig* config = ribbon->_configs.value(_configId, nullptr);
    return config != nullptr && config->_duplex == _duplexType;
}

bool RibbonHandler::isConfigValid() const
{
    return configStillFits();
}

// Chooses the configuration in force: the default of the unknown ribbon, the simplex one when
// duplex is off, else the one under _configId or the ribbon's default. Null when the device does
// not support the ribbon. The caller must not delete the result.
RibbonConfig* RibbonHandler::getCurrentRibbonConfig()
{
    const RibbonType type = getRibbonType();
    const DeviceConfig::ModelRibbons& supported = _device.getSupportedRibbons();
    // Looked up in the device's supported ribbons, not the model's, so a ribbon known to the model
    // can still give null. The unknown type has to be listed there too to get past this test.
    const RibbonReal* ribbon = supported.value(type, nullptr);
    if (ribbon == nullptr) {
        return nullptr;
    }
    if (type == kUnknownRibbon) {
        const RibbonReal* unknown = _modelRibbons.value(kUnknownRibbon, nullptr);
        return unknown != nullptr ? unknown->_defaultConfig : nullptr;
    }
    // With duplex off _configId is ignored but kept, so the chosen preset applies again when
    // duplex comes back.
    if (!_duplexEnabled) {
        return checkApplySpecificSimplexValue(type);
    }
    RibbonConfig* config = ribbon->_configs.value(_configId, nullptr);
    return config != nullptr ? config : ribbon->_defaultConfig;
}

// For the two inhibitor ribbons simplex uses a ribbon of its own, with the black and inhibitor
// panels in front; other types use their default. It is built at the first request and then
// reused. The address must stay the same, because retrieveCorrectConfig and GetRibbonInfos compare
// configurations by pointer.
RibbonConfig* RibbonHandler::checkApplySpecificSimplexValue(RibbonType type)
{
    if (type != kYmcki && type != kYmckki) {
        const RibbonReal* ribbon = _modelRibbons.value(type, nullptr);
        return ribbon != nullptr ? ribbon->_defaultConfig : nullptr;
    }
    // A reference to the map's slot, created null for a new type, so the assignment below stores
    // the ribbon in the map.
    RibbonReal*& ribbon = _simplexRibbons[type];
    if (ribbon == nullptr) {
        ribbon = new RibbonReal(_device.getModel(), kBlackAndInhibitor, nuvara::Ribbon::DUPLEX_CC, type,
                                type == kYmcki ? "YMCKI" : "YMCKKI");
        ribbon->_configs.insert(kInhibitorSimplex,
                                new RibbonConfig(nuvara::Ribbon::DUPLEX_CC, kInhibitorSimplex,
                                                 kBlackAndInhibitor, 0, ribbon, false));
    }
    return ribbon->_configs.value(kInhibitorSimplex);
}

bool RibbonHandler::setRibbonType(RibbonType type)
{
    if (type == _configuredRibbon) {
        return false;
    }
    // Set before the call below, which looks up the configurations of _configuredRibbon. Passing
    // -1 drops the old preset for the new ribbon's default.
    _configuredRibbon = type;
    (void)setCurrentDuplexID(ConfigType(-1));
    return true;
}

// The configured ribbon follows the detected one whatever the mode. True only when the configured
// type changed: a detected type that equals it is stored but gives false.
bool RibbonHandler::setDetectedRibbonType(RibbonType type)
{
    if (type == _detectedRibbon) {
        return false;
    }
    _detectedRibbon = type;
    if (type == _configuredRibbon) {
        return false;
    }
    _configuredRibbon = type;
    (void)setCurrentDuplexID(ConfigType(-1));
    return true;
}

void RibbonHandler::setAutoRibbon(bool automatic)
{
    _isAutoRibbon = automatic;
    // Done for both values of `automatic`: switching either way starts from the detected ribbon
    // and, if that is a change, from its default configuration.
    if (_configuredRibbon != _detectedRibbon) {
        _configuredRibbon = _detectedRibbon;
        (void)setCurrentDuplexID(ConfigType(-1));
    }
}

// Selects a configuration of the configured ribbon, or its default for -1. The result tells
// whether the request was new, not whether the id was found. Only the field changes: nothing is
// written to the printer and no signal is emitted.
bool RibbonHandler::setCurrentDuplexID(ConfigType id)
{
    const int minusOne = -1;
    // -1 gets past this test even when _configId is already -1, so that it can always ask for the
    // default again.
    if (id != minusOne && id == _configId) {
        return false;
    }
    const bool changed = id != _configId || id == minusOne;
    const RibbonReal* ribbon = _modelRibbons.value(_configuredRibbon, nullptr);
    if (ribbon == nullptr) {
        return changed;
    }
    // One pass serves both outcomes: it stops at the requested id, or else remembers the last
    // default met. If 69 is asked for, is absent, and the default is under 67, _configId becomes
    // 67; with no default either it becomes -1.
    ConfigType chosen = ConfigType(-1);
    bool met = false;
    for (auto it = ribbon->_configs.cbegin(); it != ribbon->_configs.cend(); ++it) {
        if (it.key() == id) {
            met = true;
            break;
        }
        if (it.value() != nullptr && it.value()->isDefault()) {
            chosen = it.key();
        }
    }
    _configId = met ? id : chosen;
    return changed;
}

// Changes the two fields only; no setting is written and no signal goes out.
void RibbonHandler::resetDualSide()
{
    _duplexEnabled = false;
    _duplexType = nuvara::Ribbon::Duplex(0);
}

// True exactly once, for a type whose entry is still false, and the callers then drop that
// delivery or treat it apart. A type without an entry, or one already marked, gives false and is
// handled normally.
bool RibbonHandler::takeFirstDelivery(G::InfosType type)
{
    auto it = _initializedSettings.find(type);
    if (it == _initializedSettings.end() || it.value()) {
        return false;
    }
    it.value() = true;
    return true;
}

// Takes a field's first accepted value without comparing it with what the field held. Callers
// return on true, so the starting value does not go through their change handling.
template <typename T>
bool RibbonHandler::takeFirstValue(Received which, T& field, T value)
{
    if (_received[which]) {
        return false;
    }
    // The mark and the value must both be in place before the check, which tests the marks and may
    // announce the configuration that the field is part of.
    _received[which] = true;
    field = value;
    checkInitializedState();
    return true;
}

// Notifies once the gating settings are all in. Any first value that arrives after that, such as
// the duplex switch, runs this again and notifies again.
void RibbonHandler::checkInitializedState()
{
    static const struct
    {
        G::InfosType type;
        Received received;
    } kGating[] = {
        {G::IT_IGDuplexPresetSettingInfos, RConfigId},
        {G::IT_GRibbonTypeSettingInfos, RRibbonType},
        {G::IT_RibbonInfos, RRibbonInfos},
        {G::IT_UIRibbonModeSettingInfos, RRibbonMode},
    };
    for (const auto& gating : kGating) {
        // A setting the printer does not support is not waited for. While a supported one is
        // missing, the ribbon type and the preset are asked for again at each call.
        if (_container->isInfoSupported(gating.type) && !_received[gating.received]) {
            emit AskGRibbonType();
            emit AskIGDuplexPreset();
            return;
        }
    }
    notifyChangeConfig();
    notifyConfiguredRibbonChanged();
    notifyRealRibbonChanged();
}

// Brings _configId and _duplexType back to a pair the ribbon in force has, and writes each
// corrected value. The preset outranks the duplex type: a known preset stays and the duplex type
// follows it, and only an unknown preset gives way to the default. `force` notifies even when the
// configuration ends up the same.
void RibbonHandler::retrieveCorrectConfig(bool force)
{
    const RibbonReal* ribbon = _modelRibbons.value(getRibbonType(), nullptr);
    if (ribbon == nullptr) {
        return;
    }
    // Read before any correction, so that the end of the method can tell whether the configuration
    // really moved.
    const RibbonConfig* before = getCurrentRibbonConfig();
    if (getRibbonType() == kUnknownRibbon) {
        notifyChangeConfig();
        return;
    }
    const RibbonConfig* taken = ribbon->_configs.value(_configId, nullptr);
    if (taken == nullptr) {
        taken = ribbon->_defaultConfig;
        if (taken == nullptr) {
            return;
        }
        if (taken->_configType != _configId) {
            _configId = taken->_configType;
            // A default numbered -1 is kept in the field but not written to the setting.
            if (_configId != -1) {
                writeInt(&ConnectedQObject::SetIGDuplexPreset, _configId);
            }
        }
    }
    if (taken->_duplex != _duplexType) {
        _duplexType = taken->_duplex;
        writeText(&ConnectedQObject::SetGDuplexType, enumText<GDuplexTypeSettingInfos>(_duplexType));
    }
    if (force || getCurrentRibbonConfig() != before) {
        notifyChangeConfig();
    }
    // For a printer without flip, the settings rules are applied through a short-lived context
    // opened under the printer's name, and the ribbon type is then asked for again so that it is
    // read after them.
    if (!_device.isFlipAvailable()) {
        const QByteArray name = _deviceHandler->getDeviceName().toUtf8();
        nuvsettings_ctx* settings = NuvSettings_Create(name.constData(), nullptr);
        if (settings != nullptr) {
            (void)NuvSettings_ApplyRules(settings);
        }
        NuvSettings_Delete(settings);
        emit AskGRibbonType();
    }
}

// Sends the settings that depend on the configuration first, so that they are out before
// onConfigChanged reaches its listeners. With no configuration or an unknown ribbon nothing is
// written, but the signal still goes out.
void RibbonHandler::notifyChangeConfig()
{
    displayDebug(QStringLiteral("N Conf"));
    if (const RibbonConfig* config = getCurrentRibbonConfig();
        config != nullptr && config->getRibbonType() != kUnknownRibbon) {
        checkAndUpdateOverlayManagement(*config);
        checkAndUpdateNoTransferAreas(*config);
    }
    emit onConfigChanged();
}

// A new ribbon implies a new configuration, so onConfigChanged always follows
// onConfiguredRibbonChanged.
void RibbonHandler::notifyConfiguredRibbonChanged()
{
    displayDebug(QStringLiteral("N ConfRib"));
    emit onConfiguredRibbonChanged();
    notifyChangeConfig();
}

void RibbonHandler::notifyRealRibbonChanged()
{
    displayDebug(QStringLiteral("N RealRib"));
    emit onRealRibbonChanged();
}

// Derives the overlay settings of both sides from the panels of the configuration and from the
// application chosen for each side. Each side has two settings; the second gets a choice only when
// the configuration has a double overlay there.
void RibbonHandler::checkAndUpdateOverlayManagement(const RibbonConfig& config)
{
    struct Side
    {
        bool overlay;
        bool doubleOverlay;
        bool received;
        int application;
        SetSignal first;
        SetSignal second;
    };
    const Side sides[] = {
        {config.isRectoOverlay(), config.isRectoDoubleOverlay(), _received[RFrontVarnish],
         _frontVarnishApplication, &ConnectedQObject::SetFOverlayManagement,
         &ConnectedQObject::SetFOverlaySecondManagement},
        {config.isVersoOverlay(), config.isVersoDoubleOverlay(), _received[RBackVarnish],
         _backVarnishApplication, &ConnectedQObject::SetBOverlayManagement,
         &ConnectedQObject::SetBOverlaySecondManagement},
    };
    // The front setting's names serve all four signals, which holds as long as the four settings
    // name the values 0 to 2 alike.
    const auto text = [](int value) { return enumText<FOverlayManagementSettingInfos>(value); };
    for (const Side& side : sides) {
        // A side without an overlay gets 0 in both settings, whether or not its application choice
        // has arrived.
        if (!side.overlay) {
            writeText(side.first, text(0));
            writeText(side.second, text(0));
            continue;
        }
        // Until the choice has been delivered the application field means nothing, so the side's
        // settings are left as they are.
        if (!side.received) {
            continue;
        }
        // Choices 0 to 2 are written unchanged: 1 with a double overlay puts 1 in both settings.
        // Choice 3 is written as 2, and to one setting only, the second when there are two. Other
        // values, such as -1, write nothing.
        if (side.application >= 0 && side.application <= 2) {
            writeText(side.first, text(side.application));
            if (side.doubleOverlay) {
                writeText(side.second, text(side.application));
            }
        } else if (side.application == kUvEffect) {
            writeText(side.doubleOverlay ? side.second : side.first, text(kBitmapVarnish));
        }
    }
}

void RibbonHandler::checkAndUpdateNoTransferAreas(const RibbonConfig& config)
{
    const QString none = QStringLiteral("NONE");
    const QString noArea = QStringLiteral(" ");
    const RibbonType type = config.getRibbonType();
    // Other ribbons have their two area settings put to NONE. For the two inhibitor ribbons the
    // configuration number decides which sides are touched.
    if (type != kYmcki && type != kYmckki) {
        writeText(&ConnectedQObject::SetIFNoTransferAreas, none);
        writeText(&ConnectedQObject::SetIBNoTransferAreas, none);
        return;
    }
    bool front = false;
    bool back = false;
    // For example, 70 resets the front, 74 the back and 73 both. A number not listed, such as 67,
    // leaves the areas as they are.
    switch (int(config._configType)) {
    case 68:
    case 70:
    case 71:
    case 75:
        front = true;
        break;
    case 69:
    case 73:
    case 76:
        front = true;
        back = true;
        break;
    case 74:
        back = true;
        break;
    default:
        break;
    }
    if (front) {
        writeText(&ConnectedQObject::SetIFNoTransferAreas, none);
        writeText(&ConnectedQObject::SetNoTransfer_FCustomAreas, noArea);
    }
    if (back) {
        writeText(&ConnectedQObject::SetIBNoTransferAreas, none);
        writeText(&ConnectedQObject::SetNoTransfer_BCustomAreas, noArea);
    }
}

// Acts for one ribbon type only, and is called after a change of preset, so choices made later
// under the same preset are not overridden here.
void RibbonHandler::checkAndUpdateUvParams()
{
    const RibbonConfig* config = getCurrentRibbonConfig();
    if (config == nullptr || config->getRibbonType() != kYmcfk) {
        return;
    }
    // GUvPremium 0 is "ON".
    const QString on = enumText<GUvPremiumSettingInfos>(0);
    switch (int(config->_configType)) {
    case 77:
        writeText(&ConnectedQObject::SetGUvPremium, on);
        break;
    case 78:
        writeText(&ConnectedQObject::SetGUvPremium, on);
        writeInt(&ConnectedQObject::SetUv_BUvDesign, 0);
        break;
    case 79:
        writeInt(&ConnectedQObject::SetUv_FUvDesign, 0);
        // The back design is moved to 1 only when the last one delivered was 0, so any other
        // choice of the user stays.
        if (_backUvDesign == 0) {
            writeInt(&ConnectedQObject::SetUv_BUvDesign, 1);
        }
        break;
    default:
        break;
    }
}

void RibbonHandler::displayDebug(const QString& tag) const
{
    managerLog(Poco::Message::PRIO_DEBUG,
               QStringLiteral("RibbonHandler>") + QStringLiteral(" (") + tag + QStringLiteral(") ") +
                   QStringLiteral(" IsAuto=") + flag(_isAutoRibbon) + QStringLiteral(" RealRibbonType=") +
                   DeviceConfig::RibbonToString(_detectedRibbon) + QStringLiteral(" RibbonType=") +
                   DeviceConfig::RibbonToString(_configuredRibbon) + QStringLiteral(" DuplexEnabled=") +
                   flag(_duplexEnabled) + QStringLiteral(" ConfigID=") +
                   DeviceConfig::ConfigRibbonToString(_configId) + QStringLiteral(" DuplexType=") +
                   QString::number(_duplexType) + QStringLiteral(" RWEnable=") +
                   QString::number(_rewriteMode));
}

// The signal is passed as a member pointer, so one helper serves any set signal. Integer settings
// go through here as numbers, enumerated ones through writeText by name.
void RibbonHandler::writeInt(SetSignal signal, int value)
{
    const NuvVariant variant(value);
    emit(this->*signal)(variant);
}

void RibbonHandler::writeText(SetSignal signal, const QString& value)
{
    const NuvVariant variant(value);
    emit(this->*signal)(variant);
}

void RibbonHandler::GetUIRibbonMode(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_UIRibbonModeSettingInfos)) {
        return;
    }
    // Only 1 means automatic; any other value, the -1 of a wrong class included, reads as manual.
    const bool automatic = enumValue(infos) == 1;
    info(QStringLiteral("IsAuto:") + flag(automatic));
    if (takeFirstValue(RRibbonMode, _isAutoRibbon, automatic)) {
        return;
    }
    if (automatic == _isAutoRibbon) {
        return;
    }
    // Kept to compare the ribbon in force, not the mode: if the detected and configured types are
    // equal, switching the mode changes no ribbon and sends no ribbon notification.
    const RibbonType before = getRibbonType();
    _isAutoRibbon = automatic;
    // A ribbon type without a name (none the printer could take) is not
    // written: it would reach the printer as an empty value.
    const RibbonType written = automatic ? _detectedRibbon : _configuredRibbon;
    const QString ribbonText = enumText<GRibbonTypeSettingInfos>(written);
    if (written != kUnknownRibbon && !ribbonText.isEmpty()) {
        writeText(&ConnectedQObject::SetGRibbonType, ribbonText);
    }
    const bool typeChanged = getRibbonType() != before;
    if (typeChanged) {
        notifyConfiguredRibbonChanged();
    }
    if (configStillFits()) {
        return;
    }
    retrieveCorrectConfig(typeChanged);
}

void RibbonHandler::GetGRibbonType(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_GRibbonTypeSettingInfos)) {
        return;
    }
    const auto type = RibbonType(enumValue(infos));
    info(QStringLiteral("RibbonType:") + DeviceConfig::RibbonToString(type));
    if (takeFirstValue(RRibbonType, _configuredRibbon, type)) {
        return;
    }
    if (type == _configuredRibbon) {
        return;
    }
    const RibbonType before = getRibbonType();
    _configuredRibbon = type;
    // In automatic mode the detected ribbon stays in force, so a new configured type is stored
    // without a ribbon notification, and the correction below is not forced.
    if (getRibbonType() != before) {
        notifyConfiguredRibbonChanged();
    }
    retrieveCorrectConfig(!_isAutoRibbon);
}

void RibbonHandler::GetIGDuplexPreset(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_IGDuplexPresetSettingInfos)) {
        return;
    }
    const auto id = ConfigType(intValue(infos));
    info(QStringLiteral("ConfigID:") + DeviceConfig::ConfigRibbonToString(id));
    if (takeFirstValue(RConfigId, _configId, id)) {
        return;
    }
    if (id == _configId) {
        return;
    }
    _configId = id;
    // A preset that does not fit is repaired before the notification, so listeners that read the
    // configuration find the corrected one.
    if (!configStillFits()) {
        retrieveCorrectConfig(false);
    }
    notifyChangeConfig();
    // Comes after the repair because it reads the configuration through _configId.
    checkAndUpdateUvParams();
}

void RibbonHandler::GetGDuplexType(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_GDuplexTypeSettingInfos)) {
        return;
    }
    const auto duplex = nuvara::Ribbon::Duplex(enumValue(infos));
    info(QStringLiteral(" DuplexType:") + QString::number(duplex));
    if (takeFirstValue(RDuplexType, _duplexType, duplex)) {
        return;
    }
    if (duplex == _duplexType) {
        return;
    }
    _duplexType = duplex;
    if (configStillFits()) {
        return;
    }
    // The preset wins here: if the ribbon has it, the duplex type just delivered is replaced by
    // the preset's own and written back.
    retrieveCorrectConfig(false);
}

void RibbonHandler::GetDuplex(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_DuplexSettingInfos)) {
        return;
    }
    const bool enabled = enumValue(infos) == 1;
    info(QStringLiteral(" DuplexEnabled:") + flag(enabled));
    if (takeFirstValue(RDuplex, _duplexEnabled, enabled)) {
        return;
    }
    // The switch moves getCurrentRibbonConfig between the simplex configuration and the preset.
    // Both remain as they were, so a notification is enough and nothing needs correcting.
    if (enabled != _duplexEnabled) {
        _duplexEnabled = enabled;
        notifyChangeConfig();
    }
}

void RibbonHandler::GetGPrintingMode(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_GPrintingModeSettingInfos)) {
        return;
    }
    const int mode = enumValue(infos);
    info(QStringLiteral("RWEnable:") + QString::number(mode));
    // Spelled out rather than left to takeFirstValue, so that the ribbon report is asked for
    // between storing the mode and checking the state.
    if (!_received[RPrintingMode]) {
        _received[RPrintingMode] = true;
        _rewriteMode = mode;
        emit AskRibbonInfos();
        checkInitializedState();
        return;
    }
    if (mode == _rewriteMode) {
        return;
    }
    _rewriteMode = mode;
    emit AskRibbonInfos();
    notifyChangeConfig();
}

void RibbonHandler::GetRibbonInfos(const GenericInfos& infos)
{
    if (takeFirstDelivery(G::IT_RibbonInfos)) {
        return;
    }
    const auto* ribbon = qobject_cast<const RibbonInfos*>(&infos);
    if (ribbon == nullptr) {
        return;
    }
    const auto type = RibbonType(ribbon->_type);
    info(QStringLiteral(" RealRibbonType:") + DeviceConfig::RibbonToString(type));
    // Copied before the first-value test, so that the first report becomes the one later reports
    // are compared with.
    const bool reportChanged = _lastRibbonInfos.recopy(*ribbon);
    if (takeFirstValue(RRibbonInfos, _detectedRibbon, type)) {
        return;
    }
    if (type == _detectedRibbon) {
        // The same ribbon, with less left since it was read (or another one
        // of its type): the pages that show what is left hear of it.
        if (reportChanged) {
            notifyRealRibbonChanged();
        }
        return;
    }
    const RibbonConfig* before = getCurrentRibbonConfig();
    _detectedRibbon = type;
    // In manual mode the detected ribbon is not in force, so the configuration stays the same and
    // only the notification below goes out. Nothing is corrected either when there was no
    // configuration before.
    if (before != nullptr && getCurrentRibbonConfig() != before) {
        retrieveCorrectConfig(_isAutoRibbon);
    }
    notifyRealRibbonChanged();
}

void RibbonHandler::GetFOverlayManagement(const GenericInfos& infos)
{
    const bool first = takeFirstDelivery(G::IT_FOverlayManagementSettingInfos);
    // The first delivery supplies the setting's default value, not its current one; the steps
    // below wait for the second.
    if (first) {
        const auto* setting = qobject_cast<const EnumSettingInfos*>(&infos);
        _frontOverlayManagement = setting != nullptr ? setting->_enumDefaultValue : -1;
        return;
    }
    _frontOverlayManagement = enumValue(infos);
    if (_frontVarnishLinkDone) {
        return;
    }
    const QString printer = _deviceHandler->getDeviceName();
    // A printer name that would make a sub-group of the preferences is not
    // written under.
    if (_frontOverlayManagement == 0 && NuvManagerSettings::isUsableName(printer)) {
        const QSettings preferences(
            QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
            QSettings::IniFormat);
        const QString key = printer + QLatin1Char('/') +
                            NuvManagerSettings::getName(NuvManagerSettings::Varnish_FApplicationId);
        // Only a missing or empty preference is given 0, so a choice the user has stored is not
        // overwritten.
        if (preferences.value(key).toString().isEmpty()) {
            NuvManagerSettings::setIntValue(printer, NuvManagerSettings::Varnish_FApplicationId, 0);
        }
    }
    // Connected only after the preference has been given its value above, and once per handler, as
    // the flag makes later deliveries return early.
    connectSetting(*_deviceHandler, G::IT_Varnish_FApplicationIdSettingInfos, true);
    _frontVarnishLinkDone = true;
}

void RibbonHandler::GetBOverlayManagement(const GenericInfos& /*infos*/)
{
    (void)takeFirstDelivery(G::IT_BOverlayManagementSettingInfos);
}

void RibbonHandler::GetFOverlaySecondManagement(const GenericInfos& /*infos*/)
{
    (void)takeFirstDelivery(G::IT_FOverlaySecondManagementSettingInfos);
}

void RibbonHandler::GetBOverlaySecondManagement(const GenericInfos& /*infos*/)
{
    (void)takeFirstDelivery(G::IT_BOverlaySecondManagementSettingInfos);
}

// Only stores the choice and marks it as received; the overlay settings follow at the next
// notifyChangeConfig.
void RibbonHandler::GetVarnish_FApplicationId(const GenericInfos& infos)
{
    _frontVarnishApplication = intValue(infos);
    _received[RFrontVarnish] = true;
}

void RibbonHandler::GetVarnish_BApplicationId(const GenericInfos& infos)
{
    _backVarnishApplication = intValue(infos);
    _received[RBackVarnish] = true;
}

// Kept for checkAndUpdateUvParams, which looks at it for configuration 79.
void RibbonHandler::GetUv_BUvDesign(const GenericInfos& infos)
{
    _backUvDesign = intValue(infos);
}

// Only logs the major state; no field of the handler depends on it.
void RibbonHandler::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status != nullptr) {
        info(QStringLiteral(" DeviceStatus:") + QString::number(status->_majorState));
    }
}
