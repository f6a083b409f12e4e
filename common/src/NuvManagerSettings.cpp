#include <nuvcommon/NuvManagerSettings.h>

#include <nuvcommon/PathManager.h>

#include <QSettings>

namespace {

struct KeyRow
{
    NuvManagerSettings::FixedGroupSettingsKey key;
    const char* name;
    const char* group;
    QVariant defaultValue;
};

const KeyRow* rowOf(NuvManagerSettings::FixedGroupSettingsKey key)
{
    static const KeyRow rows[] = {
        {NuvManagerSettings::Language, "Language", "", QVariant(QStringLiteral("en"))},
        {NuvManagerSettings::EnableNotification, "EnableNotification", "", QVariant(true)},
        {NuvManagerSettings::LogEnabled, "logEnabled", "", QVariant(false)},
        {NuvManagerSettings::LogLevel, "logLevel", "", QVariant(7)},
        {NuvManagerSettings::TutorialShowPopUp, "ShowPopUp", "Tutorial", QVariant(false)},
        {NuvManagerSettings::TutorialClosePopUp, "ClosePopUp", "Tutorial", QVariant(false)},
        {NuvManagerSettings::TutorialSelectedDevice, "SelectedDevice", "Tutorial", QVariant(QString())},
    };
    for (const KeyRow& row : rows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

QString settingsPath()
{
    return QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
}

} // namespace

QString NuvManagerSettings::getName(FixedGroupSettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? QString(row->name) : QString();
}

QString NuvManagerSettings::getGroupName(FixedGroupSettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? QString(row->group) : QString();
}

QVariant NuvManagerSettings::getDefault(FixedGroupSettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? row->defaultValue : QVariant();
}

QString NuvManagerSettings::_path(FixedGroupSettingsKey key)
{
    const QString group = getGroupName(key);
    return group.isEmpty() ? getName(key) : group + "/" + getName(key);
}

void NuvManagerSettings::forceSync()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.sync();
}

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key)
{
    return getStringValue(key, getDefault(key).toString());
}

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key, const QString& defaultValue)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(_path(key), defaultValue).toString();
}

bool NuvManagerSettings::getBoolValue(FixedGroupSettingsKey key)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(_path(key), getDefault(key)).toBool();
}

int NuvManagerSettings::getIntValue(FixedGroupSettingsKey key)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(_path(key), getDefault(key)).toInt();
}

void NuvManagerSettings::setStringValue(FixedGroupSettingsKey key, const QString& value)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(_path(key), value);
    settings.sync();
}
