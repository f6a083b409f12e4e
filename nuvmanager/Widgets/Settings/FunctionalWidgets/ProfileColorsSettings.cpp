#include "ProfileColorsSettings.h"

#include "ColorPresetRecords.h"
#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "ManagerLog.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "TranslationTuple.h"
#include "TutorialManager.h"
#include "TutorialStep.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <nuvmanager/SystemDeviceManager.h>

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>

using G = GenericInfos;

namespace {

// An ICC profile names its file signature "acsp" at this offset.
constexpr int kIccSignatureOffset = 36;
constexpr const char* kFrontCustomName = "custom_frontColorProfile";
constexpr const char* kBackCustomName = "custom_backColorProfile";
// The text of a string setting that was never read.
constexpr const char* kNotInitialized = "Not initialized";

bool known(const GenericInfos& infos)
{
    const auto& setting = static_cast<const GenericSettingInfos&>(infos);
    return setting._valueKnown && setting._defaultKnown;
}

// The number of an enumerated setting (its text's number) or an integer one.
int intValue(const GenericInfos& infos)
{
    if (const auto* enumerated = dynamic_cast<const EnumSettingInfos*>(&infos)) {
        return enumerated->_enumValue;
    }
    return static_cast<const IntSettingInfos&>(infos)._value;
}

} // namespace

const QMap<G::InfosType, int> ProfileColorsSettings::_requestedSettings = {
    {G::IT_GColorProfileModeSettingInfos, 7},
    {G::IT_IGColorProfileCustomSettingInfos, 2},
    {G::IT_IGColorProfileContentSettingInfos, 3},
    {G::IT_UIColorProfileNameSettingInfos, 7},
};

const QMap<G::InfosType, int> ProfileColorsSettingsFront::_requestedSettings = {
    {G::IT_Color_FColorPresetSettingInfos, 5},   {G::IT_IFColorProfileModeSettingInfos, 7},
    {G::IT_IFColorProfileCustomSettingInfos, 2}, {G::IT_IFColorProfileContentSettingInfos, 2},
    {G::IT_IFColorProfileSettingInfos, 7},       {G::IT_UIFColorProfileNameSettingInfos, 7},
    {G::IT_IBColorProfileModeSettingInfos, 6},   {G::IT_IBColorProfileCustomSettingInfos, 2},
    {G::IT_IBColorProfileContentSettingInfos, 2}, {G::IT_UIBColorProfileNameSettingInfos, 6},
    {G::IT_IBColorProfileSettingInfos, 6},
};

const QMap<G::InfosType, int> ProfileColorsSettingsBack::_requestedSettings = {
    {G::IT_Color_BColorPresetSettingInfos, 5},   {G::IT_IBColorProfileModeSettingInfos, 7},
    {G::IT_IBColorProfileCustomSettingInfos, 2}, {G::IT_IBColorProfileContentSettingInfos, 2},
    {G::IT_IBColorProfileSettingInfos, 7},       {G::IT_UIBColorProfileNameSettingInfos, 7},
    {G::IT_IFColorProfileModeSettingInfos, 6},   {G::IT_IFColorProfileCustomSettingInfos, 2},
    {G::IT_IFColorProfileContentSettingInfos, 2}, {G::IT_UIFColorProfileNameSettingInfos, 6},
    {G::IT_IFColorProfileSettingInfos, 6},
};

ProfileColorsSettings::ProfileColorsSettings(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler), _side(side)
{
    _modelName = handler.getModelName();
    _advancedOnly = handler.hasColorPresets() ? 1 : 0;
    ProfileColorsSettings::setupWidget();
    ProfileColorsSettings::translateUi();
    setConnections(_requestedSettings);

    connect(_loadButton, &QPushButton::pressed, this, &ProfileColorsSettings::loadCustomProfile);
    connect(_profileCombo, &NuvQComboBox::buttonClicked, this, &ProfileColorsSettings::profileTypeChanged);
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this,
                &ProfileColorsSettings::addInteractiveWidget);
    }
}

void ProfileColorsSettings::setupWidget()
{
    _container = new QWidget(this);
    _container->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(_container);
    column->setContentsMargins(0, 0, 0, 0);

    _titleLabel = new NuvQLabel(this, "Color profile", "ProfileColorsSettings");
    column->addWidget(_titleLabel);

    QList<std::pair<int, TranslationTuple*>> items;
    items.append({DoNotApply, new TranslationTuple("Do not apply", true)});
    items.append({StandardProfile, new ComposeTranslationTuple(QList<std::pair<TranslationTuple::TupleType, QString>>{
                                       {TranslationTuple::TranslatedKey, QStringLiteral("Standard profile (%1)")},
                                       {TranslationTuple::PlainText, _modelName}})});
    if (_handler.hasColorPresets()) {
        items.append({AdobeProfile, new TranslationTuple(
                                        "QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl",
                                        true)});
    }
    items.append({CustomProfile, new TranslationTuple("Custom profile", true)});
    _profileCombo = new NuvQComboBox(items, this);
    _profileCombo->setObjectName(QStringLiteral("colorProfileComboBox"));
    // The Front and Back classes translate in this class's context.
    _profileCombo->setTradFixedContext("ProfileColorsSettings");
    _profileCombo->translateUi();

    _loadButton = new NuvQPushButton(this, "ProfileColorsSettings", "Load profile");
    _loadButton->setObjectName(QStringLiteral("settingButton"));

    QHBoxLayout* row = addTitledHorizontalControls(
        column, nullptr, {{_profileCombo, 8, Qt::AlignLeft}, {_loadButton, 8, Qt::AlignVCenter}});
    row->addStretch(1);

    _fileNameLabel = new QLabel(this);
    _fileNameLabel->hide();
    column->addWidget(_fileNameLabel);
    column->addSpacing(12);

    mainLayout()->addWidget(_container);
    updateVisibilities();
}

void ProfileColorsSettings::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    updateVisibilities();
}

std::pair<int, int> ProfileColorsSettings::settingsOf(int id)
{
    switch (id) {
    case DoNotApply:
        return {0, 1};
    case StandardProfile:
        return {1, 1};
    case AdobeProfile:
        return {1, 0};
    case CustomProfile:
        return {2, 1};
    default:
        return {-1, -1};
    }
}

std::optional<QByteArray> ProfileColorsSettings::readProfileFile(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxProfileBytes ||
        !file.open(QIODevice::ReadOnly)) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Colour profile not loaded: %1 is not a readable file of at most %2 bytes")
                       .arg(path)
                       .arg(kMaxProfileBytes));
        return std::nullopt;
    }
    // The size is read again: the file may have grown since it was looked at.
    QByteArray content = file.read(kMaxProfileBytes + 1);
    if (content.size() > kMaxProfileBytes ||
        content.mid(kIccSignatureOffset, 4) != QByteArrayLiteral("acsp")) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Colour profile not loaded: %1 is not an ICC profile").arg(path));
        return std::nullopt;
    }
    return content;
}

QString ProfileColorsSettings::getCustomPresetKey() const
{
    if (_presetIndex == _handler.getBuiltInColorPresetCount()) {
        return colorpresets::autoSavedGroup(_handler.getPrinterName(), _side);
    }
    return colorpresets::customGroup(_modelName, _presetIndex);
}

void ProfileColorsSettings::_sendChoice(int mode, int profile, bool front)
{
    if (front) {
        emit SetIFColorProfileMode(NuvVariant(mode));
        emit SetIFColorProfile(NuvVariant(profile));
    } else {
        emit SetIBColorProfileMode(NuvVariant(mode));
        emit SetIBColorProfile(NuvVariant(profile));
    }
}

void ProfileColorsSettings::profileTypeChanged(int id)
{
    if (!_customProfileKnown && id == CustomProfile && !loadCustomProfile()) {
        _profileCombo->setID(StandardProfile, true);
        updateVisibilities();
        return;
    }
    const auto [mode, profile] = settingsOf(id);
    if (_side != 1) {
        _sendChoice(mode, profile, true);
    }
    if (_side != 0) {
        _sendChoice(mode, profile, false);
    }
    if (_customPresetSelected) {
        const QString key = getCustomPresetKey();
        NuvManagerSettings::setIntValue(key, QStringLiteral("profile"), id);
        if (id != CustomProfile) {
            NuvManagerSettings::setStringValue(key, QStringLiteral("profileName"), QString());
        }
    }
    updateVisibilities();
}

void ProfileColorsSettings::_sendProfile(const QString& path, const QByteArray& content, bool front)
{
    if (front) {
        emit SetUIFColorProfileName(NuvVariant(path));
        emit SetIFColorProfileContent(NuvVariant(content));
        emit SetIFColorProfileCustom(NuvVariant(QString::fromLatin1(kFrontCustomName)));
        emit SetIFColorProfileMode(NuvVariant(2));
    } else {
        emit SetUIBColorProfileName(NuvVariant(path));
        emit SetIBColorProfileContent(NuvVariant(content));
        emit SetIBColorProfileCustom(NuvVariant(QString::fromLatin1(kBackCustomName)));
        emit SetIBColorProfileMode(NuvVariant(2));
    }
}

bool ProfileColorsSettings::loadCustomProfile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Custom profile"), SystemDeviceManager::getDefaultProfileColorLocation(),
        tr("Color Profile %1").arg(SystemDeviceManager::getProfileColorFilters()), nullptr,
        QFileDialog::ReadOnly);
    const std::optional<QByteArray> content = path.isEmpty() ? std::nullopt : readProfileFile(path);
    if (!content.has_value()) {
        // A profile already in use keeps its path: a cancelled or refused
        // file changes nothing that was sent.
        if (!_customProfileKnown) {
            _customProfilePath.clear();
        }
        return false;
    }
    _customProfilePath = path;
    if (_customPresetSelected) {
        NuvManagerSettings::setStringValue(getCustomPresetKey(), QStringLiteral("profileName"), path);
    }
    if (_side != 1) {
        _sendProfile(path, *content, true);
    }
    if (_side != 0) {
        _sendProfile(path, *content, false);
    }
    _customProfileKnown = true;
    updateVisibilities();
    return true;
}

void ProfileColorsSettings::updateComboValue()
{
    if (_profileMode >= 0 && _profile >= 0) {
        if (_profileMode == 0) {
            _profileCombo->setID(DoNotApply, true);
        } else if (_profileMode == 1 && _profile == 1) {
            _profileCombo->setID(StandardProfile, true);
        } else if (_profileMode == 1 && _profile == 0) {
            // Without the Adobe item the selection stays as it is.
            _profileCombo->setID(AdobeProfile, true);
        } else if (_profileMode == 2) {
            _profileCombo->setID(CustomProfile, true);
        }
    }
    updateVisibilities();
}

void ProfileColorsSettings::updateVisibilities()
{
    const bool custom = _profileCombo->getID() == CustomProfile;
    _loadButton->setVisible(custom);
    _fileNameLabel->setVisible(custom && !_fileNameLabel->text().isEmpty());
}

void ProfileColorsSettings::_receiveMode(const GenericInfos& infos, bool front)
{
    if (!known(infos)) {
        return;
    }
    _profileMode = intValue(infos);
    if (_profileMode != 2 && _profileMode >= 0 && _profile >= 0) {
        if (front) {
            emit SetUIFColorProfileName(NuvVariant(QString()));
        } else {
            emit SetUIBColorProfileName(NuvVariant(QString()));
        }
    }
    updateComboValue();
}

void ProfileColorsSettings::GetIFColorProfileMode(const GenericInfos& infos)
{
    _receiveMode(infos, true);
}

void ProfileColorsSettings::GetIBColorProfileMode(const GenericInfos& infos)
{
    _receiveMode(infos, false);
}

void ProfileColorsSettings::_receiveProfile(const GenericInfos& infos)
{
    if (!known(infos)) {
        return;
    }
    _profile = intValue(infos);
    updateComboValue();
}

void ProfileColorsSettings::GetIFColorProfile(const GenericInfos& infos)
{
    _receiveProfile(infos);
}

void ProfileColorsSettings::GetIBColorProfile(const GenericInfos& infos)
{
    _receiveProfile(infos);
}

void ProfileColorsSettings::_receiveName(const GenericInfos& infos)
{
    if (!known(infos)) {
        return;
    }
    _customProfilePath = static_cast<const StringSettingInfos&>(infos)._value;
    _customProfileKnown = !_customProfilePath.isEmpty();
    const QString shown = _customProfilePath.mid(_customProfilePath.lastIndexOf(QLatin1Char('/')) + 1);
    _fileNameLabel->setText(shown.isEmpty() ? QString()
                                            : QStringLiteral("<span style=\"font-style:italic;\">%1</span>")
                                                  .arg(shown.toHtmlEscaped()));
    updateVisibilities();
}

void ProfileColorsSettings::GetUIFColorProfileName(const GenericInfos& infos)
{
    _receiveName(infos);
}

void ProfileColorsSettings::GetUIBColorProfileName(const GenericInfos& infos)
{
    _receiveName(infos);
}

void ProfileColorsSettings::_receivePreset(const GenericInfos& infos, bool front)
{
    _presetIndex = intValue(infos);
    _customPresetSelected = _presetIndex >= _handler.getBuiltInColorPresetCount();
    _profileMode = -1;
    _profile = -1;
    if (front) {
        emit AskIFColorProfileMode();
        emit AskIFColorProfile();
    } else {
        emit AskIBColorProfileMode();
        emit AskIBColorProfile();
    }
}

void ProfileColorsSettings::GetColor_FColorPreset(const GenericInfos& infos)
{
    _receivePreset(infos, true);
}

void ProfileColorsSettings::GetColor_BColorPreset(const GenericInfos& infos)
{
    _receivePreset(infos, false);
}

void ProfileColorsSettings::GetUIColorProfileName(const GenericInfos& infos)
{
    if (!known(infos) || Utils::appSettings()->value(QStringLiteral("ColorPresets/UpdateColorPresets"), false).toBool()) {
        return;
    }
    const QString name = static_cast<const StringSettingInfos&>(infos)._value;
    if (name.isEmpty() || name == QLatin1String(kNotInitialized)) {
        return;
    }
    emit SetUIFColorProfileName(NuvVariant(name));
    emit SetUIBColorProfileName(NuvVariant(name));
    emit SetUIColorProfileName(NuvVariant(QString()));
}

void ProfileColorsSettings::GetIGColorProfileContent(const GenericInfos& infos)
{
    if (!known(infos)) {
        return;
    }
    const QByteArray content = static_cast<const BlobSettingInfos&>(infos)._value;
    if (content.isEmpty()) {
        return;
    }
    emit SetIFColorProfileContent(NuvVariant(content));
    emit SetIFColorProfileCustom(NuvVariant(QString::fromLatin1(kFrontCustomName)));
    emit SetIBColorProfileContent(NuvVariant(content));
    emit SetIBColorProfileCustom(NuvVariant(QString::fromLatin1(kBackCustomName)));
    emit SetIGColorProfileContent(NuvVariant(QString()));
}

void ProfileColorsSettings::connectToVerso(bool separateSides)
{
    // The front block binds the back's profile settings for sending
    // already (its map), and unlinking keeps the sending part: only the
    // receiving part comes and goes, so each change is sent once.
    const G::InfosType received[] = {G::IT_IBColorProfileModeSettingInfos, G::IT_IBColorProfileSettingInfos,
                                     G::IT_UIBColorProfileNameSettingInfos};
    if (separateSides) {
        _side = 0;
        if (_backBound) {
            for (G::InfosType type : received) {
                disconnectSetting(_handler, type, 1);
            }
            _backBound = false;
        }
        return;
    }
    _side = 2;
    if (!_backBound) {
        for (G::InfosType type : received) {
            connectSetting(_handler, type, 1, true);
        }
        _backBound = true;
    }
    emit SetIBColorProfileMode(NuvVariant(_profileMode));
    emit SetIBColorProfile(NuvVariant(_profile));
    emit SetIBColorProfileCustom(NuvVariant(QString::fromLatin1(kFrontCustomName)));
    emit SetUIBColorProfileName(NuvVariant(_customProfilePath));
}

void ProfileColorsSettings::setSettings4CustomPreset(int preset)
{
    const QString key = colorpresets::customGroup(_modelName, preset);
    NuvManagerSettings::setIntValue(key, QStringLiteral("profile"), _profileCombo->getID());
    if (_customProfileKnown && _profileCombo->getID() == CustomProfile) {
        NuvManagerSettings::setStringValue(key, QStringLiteral("profileName"), _customProfilePath);
    }
}

void ProfileColorsSettings::addInteractiveWidget(QString deviceName)
{
    TutorialManager* tutorial = TutorialManager::get();
    if (tutorial == nullptr || deviceName != _handler.getDeviceName()) {
        return;
    }
    tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, InteractiveWidget::ColorProfileBlock,
                                        _container, this);
}

ProfileColorsSettingsFront::ProfileColorsSettingsFront(DeviceHandler& handler, QWidget* parent)
    : ProfileColorsSettings(handler, 0, parent)
{
    setConnections(_requestedSettings);
}

ProfileColorsSettingsBack::ProfileColorsSettingsBack(DeviceHandler& handler, QWidget* parent)
    : ProfileColorsSettings(handler, 1, parent)
{
    setConnections(_requestedSettings);
}
