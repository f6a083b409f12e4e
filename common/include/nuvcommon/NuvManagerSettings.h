#pragma once

#include <QString>
#include <QVariant>

// The preferences of the desktop programs in the shared INI file
// (PathManager entity 2): numbered keys with a fixed group, type and
// default. Each operation opens the file for that call only; main thread.
class NuvManagerSettings
{
public:
    // The fixed-group keys the notifier uses, by their numbers.
    enum FixedGroupSettingsKey
    {
        Language = 1,
        EnableNotification = 6,
        LogEnabled = 8,
        LogLevel = 9,
        TutorialShowPopUp = 14,
        TutorialClosePopUp = 15,
        TutorialSelectedDevice = 16,
    };

    // Syncs the file, so that the next reads see what other programs wrote.
    static void forceSync();

    // The value of the key, or the table default when the file lacks it.
    static QString getStringValue(FixedGroupSettingsKey key);
    static QString getStringValue(FixedGroupSettingsKey key, const QString& defaultValue);
    static bool getBoolValue(FixedGroupSettingsKey key);
    static int getIntValue(FixedGroupSettingsKey key);
    static void setStringValue(FixedGroupSettingsKey key, const QString& value);

    // Table lookups: the key's name, its group's name ("" for the top level) and default.
    static QString getName(FixedGroupSettingsKey key);
    static QString getGroupName(FixedGroupSettingsKey key);
    static QVariant getDefault(FixedGroupSettingsKey key);

private:
    // "<group>/<name>", or the name alone at the top level.
    static QString _path(FixedGroupSettingsKey key);
};
