#include <nuvcommon/NuvManagerSettings.h>

#include <nuvcommon/PathManager.h>

#include <QSettings>

namespace {

using Settings = NuvManagerSettings;

struct KeyRow
{
    int key;
    const char* name;
    // 0 for the per-printer keys, whose group is the printer's name.
    int group;
    int type;
    QVariant defaultValue;
};

const QVariant kNoText{QString()};

const KeyRow* rowOf(int key)
{
    static const KeyRow rows[] = {
        {1, "Language", Settings::TopLevelGroup, Settings::StringType, QVariant(QStringLiteral("en"))},
        {2, "DebugModeActivated", Settings::TopLevelGroup, Settings::BoolType, QVariant(false)},
        {3, "LogFilePath", Settings::TopLevelGroup, Settings::StringType, kNoText},
        {4, "DisplayAdvancedMode", Settings::TopLevelGroup, Settings::BoolType, QVariant(false)},
        {5, "DisplaySupportTools", Settings::TopLevelGroup, Settings::BoolType, QVariant(false)},
        {6, "EnableNotification", Settings::TopLevelGroup, Settings::BoolType, QVariant(true)},
        {7, "CommandTimeout", Settings::TopLevelGroup, Settings::IntType, QVariant(60)},
        {8, "logEnabled", Settings::TopLevelGroup, Settings::BoolType, QVariant(false)},
        {9, "logLevel", Settings::TopLevelGroup, Settings::IntType, QVariant(7)},
        {14, "ShowPopUp", Settings::TutorialGroup, Settings::BoolType, QVariant(false)},
        {15, "ClosePopUp", Settings::TutorialGroup, Settings::BoolType, QVariant(false)},
        {16, "SelectedDevice", Settings::TutorialGroup, Settings::StringType, kNoText},
        {19, "Custom", Settings::LaminationCustomCardsGroup, Settings::StringType, kNoText},
        {22, "DuplexModeD2T2", 0, Settings::IntType, QVariant(0)},
        {23, "DuplexModeRW", 0, Settings::IntType, QVariant(0)},
        {24, "Varnish_FApplicationId", 0, Settings::IntType, QVariant(1)},
        {25, "Varnish_BApplicationId", 0, Settings::IntType, QVariant(1)},
        {26, "Varnish_FInvertImage", 0, Settings::BoolType, QVariant(false)},
        {27, "Varnish_BInvertImage", 0, Settings::BoolType, QVariant(false)},
        {28, "Varnish_FRotate180", 0, Settings::BoolType, QVariant(false)},
        {29, "Varnish_BRotate180", 0, Settings::BoolType, QVariant(false)},
        {30, "Varnish_FUvEffectItem", 0, Settings::IntType, QVariant(0)},
        {31, "Varnish_BUvEffectItem", 0, Settings::IntType, QVariant(0)},
        {32, "Varnish_FImagePath", 0, Settings::StringType, kNoText},
        {33, "Varnish_BImagePath", 0, Settings::StringType, kNoText},
        {34, "Varnish_FAppliedUvAlgo", 0, Settings::IntType, QVariant(1)},
        {35, "Varnish_BAppliedUvAlgo", 0, Settings::IntType, QVariant(1)},
        {36, "Varnish_FTextAreas", 0, Settings::StringType, kNoText},
        {37, "Varnish_BTextAreas", 0, Settings::StringType, kNoText},
        {38, "Varnish_FUvSparedArea", 0, Settings::IntType, QVariant(0)},
        {39, "Varnish_BUvSparedArea", 0, Settings::IntType, QVariant(0)},
        {40, "Varnish_FUvCustomSparedAreas", 0, Settings::StringType, kNoText},
        {41, "Varnish_BUvCustomSparedAreas", 0, Settings::StringType, kNoText},
        {42, "Varnish_FCustomSparedAreas", 0, Settings::StringType, kNoText},
        {43, "Varnish_BCustomSparedAreas", 0, Settings::StringType, kNoText},
        {44, "Varnish_FAppliedUvOnBothPanels", 0, Settings::BoolType, QVariant(false)},
        {45, "Varnish_BAppliedUvOnBothPanels", 0, Settings::BoolType, QVariant(false)},
        {46, "Varnish_FBmpVarnishType", 0, Settings::IntType, QVariant(0)},
        {47, "Varnish_BBmpVarnishType", 0, Settings::IntType, QVariant(0)},
        {48, "Uv_FCustomImagePath", 0, Settings::StringType, kNoText},
        {49, "Uv_BCustomImagePath", 0, Settings::StringType, kNoText},
        {50, "Uv_FUvDesign", 0, Settings::IntType, QVariant(1)},
        {51, "Uv_BUvDesign", 0, Settings::IntType, QVariant(1)},
        {52, "Uv_FTextAreas", 0, Settings::StringType, kNoText},
        {53, "Uv_BTextAreas", 0, Settings::StringType, kNoText},
        {54, "Uv_FInvertImage", 0, Settings::BoolType, QVariant(false)},
        {55, "Uv_BInvertImage", 0, Settings::BoolType, QVariant(false)},
        {56, "Uv_FRotate180", 0, Settings::BoolType, QVariant(false)},
        {57, "Uv_BRotate180", 0, Settings::BoolType, QVariant(false)},
        {58, "NoTransfer_FCustomAreas", 0, Settings::StringType, kNoText},
        {59, "NoTransfer_BCustomAreas", 0, Settings::StringType, kNoText},
        {60, "RW_FCustomAreas", 0, Settings::StringType, kNoText},
        {61, "RW_BCustomAreas", 0, Settings::StringType, kNoText},
        {62, "Color_GApplyConfigOnBothPanels", 0, Settings::BoolType, QVariant(false)},
        {63, "Color_FColorPreset", 0, Settings::IntType, QVariant(0)},
        {64, "Color_BColorPreset", 0, Settings::IntType, QVariant(0)},
        {65, "GraphicalTestCard", 0, Settings::IntType, QVariant(0)},
    };
    for (const KeyRow& row : rows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

QString groupNameOf(int group)
{
    switch (group) {
    case Settings::LaminationSettingsGroup:
        return QStringLiteral("LaminationSettings");
    case Settings::LaminationCustomCardsGroup:
        return QStringLiteral("LaminationCustomCards");
    case Settings::AutoUpdateGroup:
        return QStringLiteral("AutoUpdate");
    case Settings::ScannerOptionsGroup:
        return QStringLiteral("ScannerOptions");
    case Settings::RetransfertCustomConfigsGroup:
        return QStringLiteral("RetransfertCustomConfigs");
    case Settings::TutorialGroup:
        return QStringLiteral("Tutorial");
    default:
        // The top level, and any number outside the table.
        return QString();
    }
}

QString settingsPath()
{
    return QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
}

// The file for one call; a writing call syncs before it closes.
class SettingsFile
{
public:
    explicit SettingsFile(bool writes) : _settings(settingsPath(), QSettings::IniFormat), _writes(writes) {}
    ~SettingsFile()
    {
        if (_writes) {
            _settings.sync();
        }
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QSettings* operator->() { return &_settings; }

private:
    QSettings _settings;
    bool _writes;
};

// "<group>/<key>", or the key alone at the top level.
QString pathIn(const QString& group, const QString& key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// Qt's INI reader gives a list for an unquoted value that holds commas.
QString textOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

QVariant readIn(const QString& group, const QString& key, const QVariant& defaultValue)
{
    SettingsFile file(false);
    return file->value(pathIn(group, key), defaultValue);
}

void writeIn(const QString& group, const QString& key, const QVariant& value)
{
    SettingsFile file(true);
    file->setValue(pathIn(group, key), value);
}

void removeIn(const QString& group, const QString& key)
{
    SettingsFile file(true);
    file->remove(pathIn(group, key));
}

} // namespace

bool NuvManagerSettings::isUsableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString NuvManagerSettings::getName(SettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? QString::fromLatin1(row->name) : QString();
}

QString NuvManagerSettings::getName(FixedGroupSettingsKey key)
{
    return getName(SettingsKey(int(key)));
}

QString NuvManagerSettings::getName(PrinterSettingsKey key)
{
    return getName(SettingsKey(int(key)));
}

int NuvManagerSettings::getType(SettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? row->type : BoolType;
}

QVariant NuvManagerSettings::getDefault(SettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? row->defaultValue : QVariant();
}

QVariant NuvManagerSettings::getDefault(FixedGroupSettingsKey key)
{
    return getDefault(SettingsKey(int(key)));
}

QString NuvManagerSettings::getGroupName(FixedGroupSettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? groupNameOf(row->group) : QString();
}

QString NuvManagerSettings::getGroupName(SettingsGroup group)
{
    return groupNameOf(group);
}

QString NuvManagerSettings::_path(FixedGroupSettingsKey key)
{
    return pathIn(getGroupName(key), getName(key));
}

void NuvManagerSettings::forceSync()
{
    SettingsFile file(true);
}

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key)
{
    return getStringValue(key, getDefault(key).toString());
}

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key, const QString& defaultValue)
{
    const QString group = getGroupName(key);
    const QVariant value = readIn(group, getName(key), defaultValue);
    // Only a value inside a group has its list items joined.
    return group.isEmpty() ? value.toString() : textOf(value);
}

bool NuvManagerSettings::getBoolValue(FixedGroupSettingsKey key)
{
    SettingsFile file(false);
    return file->value(_path(key), getDefault(key)).toBool();
}

int NuvManagerSettings::getIntValue(FixedGroupSettingsKey key)
{
    SettingsFile file(false);
    return file->value(_path(key), getDefault(key)).toInt();
}

void NuvManagerSettings::setStringValue(FixedGroupSettingsKey key, const QString& value)
{
    writeIn(getGroupName(key), getName(key), value);
}

void NuvManagerSettings::setBoolValue(FixedGroupSettingsKey key, bool value)
{
    writeIn(getGroupName(key), getName(key), value);
}

void NuvManagerSettings::setIntValue(FixedGroupSettingsKey key, int value)
{
    writeIn(getGroupName(key), getName(key), value);
}

QString NuvManagerSettings::getStringValue(const QString& printer, PrinterSettingsKey key)
{
    const QVariant defaultValue = getDefault(SettingsKey(int(key)));
    if (!isUsableName(printer)) {
        return defaultValue.toString();
    }
    return textOf(readIn(printer, getName(key), defaultValue));
}

bool NuvManagerSettings::getBoolValue(const QString& printer, PrinterSettingsKey key)
{
    const QVariant defaultValue = getDefault(SettingsKey(int(key)));
    if (!isUsableName(printer)) {
        return defaultValue.toBool();
    }
    return readIn(printer, getName(key), defaultValue).toBool();
}

int NuvManagerSettings::getIntValue(const QString& printer, PrinterSettingsKey key)
{
    const QVariant defaultValue = getDefault(SettingsKey(int(key)));
    if (!isUsableName(printer)) {
        return defaultValue.toInt();
    }
    return readIn(printer, getName(key), defaultValue).toInt();
}

void NuvManagerSettings::setStringValue(const QString& printer, PrinterSettingsKey key, const QString& value)
{
    if (isUsableName(printer)) {
        writeIn(printer, getName(key), value);
    }
}

void NuvManagerSettings::setBoolValue(const QString& printer, PrinterSettingsKey key, bool value)
{
    if (isUsableName(printer)) {
        writeIn(printer, getName(key), value);
    }
}

void NuvManagerSettings::setIntValue(const QString& printer, PrinterSettingsKey key, int value)
{
    if (isUsableName(printer)) {
        writeIn(printer, getName(key), value);
    }
}

void NuvManagerSettings::remove(const QString& printer, PrinterSettingsKey key)
{
    const QString name = getName(key);
    if (isUsableName(printer) && !name.isEmpty()) {
        removeIn(printer, name);
    }
}

void NuvManagerSettings::remove(const QString& name)
{
    // An empty name would empty the whole file.
    if (isUsableName(name)) {
        removeIn(QString(), name);
    }
}

QString NuvManagerSettings::getCustomStringValueByGroup(SettingsGroup group, const QString& key,
                                                        const QString& defaultValue)
{
    if (!isUsableName(key)) {
        return defaultValue;
    }
    return textOf(readIn(groupNameOf(group), key, defaultValue));
}

bool NuvManagerSettings::setCustomStringValueByGroup(SettingsGroup group, const QString& key,
                                                     const QString& value)
{
    if (!isUsableName(key)) {
        return false;
    }
    writeIn(groupNameOf(group), key, value);
    return true;
}

void NuvManagerSettings::removeCustomByGroup(SettingsGroup group, const QString& key)
{
    if (isUsableName(key)) {
        removeIn(groupNameOf(group), key);
    }
}

QStringList NuvManagerSettings::getChildKeysByGroup(SettingsGroup group)
{
    const QString name = groupNameOf(group);
    SettingsFile file(false);
    if (name.isEmpty() || !file->childGroups().contains(name)) {
        return {};
    }
    file->beginGroup(name);
    const QStringList keys = file->childKeys();
    file->endGroup();
    return keys;
}
