#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The preferences of the desktop programs in the shared INI file
// (PathManager entity 2): numbered keys with a fixed group, type and
// default, per-printer keys in a group named after the printer, and
// free-named values in the fixed groups. Each operation opens the file for
// that call only and every write reaches the file before the call returns;
// no failure is reported to the caller (a write that cannot be made is lost
// and logged as a warning, a file that cannot be read gives the defaults).
// Any thread.
//
// Printer names, group names and free key names are refused when they hold
// "/" or "\" (they would address a sub-group), key and printer names also
// when empty (they would address the whole file or its top level); an empty
// group name is the top level. A refused write or removal changes nothing, a
// refused read gives the default and a refused presence test false.
//
// The file is written in place: its folder belongs to root and is not the
// programs' to write (no temporary file, no lock file beside it). Every call
// holds FileLock around its read, change and write, so that programs writing
// at the same time keep each other's changes.
class NuvManagerSettings
{
public:
    // The preferences file's lock: an exclusive flock on an open descriptor
    // of the folder the file is in, held for the object's life. The folder,
    // not the file: a process that may write the folder (root) writes a new
    // file and renames it over the old one, and a lock on the old file would
    // not hold off a program that opened the new one. Blocks while another
    // process or object holds it; never take two in one thread at once. A
    // folder that cannot be opened is not locked; the caller goes on and its
    // own access fails there. When the file was replaced while the lock was
    // held, the new file gets the old one's owner, group and mode back (which
    // only root, the one that replaces it, may do).
    class FileLock
    {
    public:
        explicit FileLock(const QString& path);
        ~FileLock();
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;

        // Whether the lock is held.
        bool held() const { return _fd >= 0; }

    private:
        QString _path;
        int _fd = -1;
        // The file as it was when the lock was taken; inode 0 when missing.
        struct
        {
            unsigned long long device = 0;
            unsigned long long inode = 0;
            unsigned owner = 0;
            unsigned group = 0;
            unsigned mode = 0;
        } _before;
    };

    // Makes `settings` (on the preferences file) write the file in place,
    // without a temporary file or a lock file beside it, when the folder is
    // not writable.
    static void writeInPlace(QSettings& settings);

    // All keys share one numbering: 1 to 21 fixed-group keys, 22 to 65
    // per-printer keys.
    enum SettingsKey : int
    {
        FirstSettingsKey = 1,
        LastSettingsKey = 65,
    };

    enum FixedGroupSettingsKey : int
    {
        Language = 1,
        DebugModeActivated = 2,
        LogFilePath = 3,
        DisplayAdvancedMode = 4,
        DisplaySupportTools = 5,
        EnableNotification = 6,
        CommandTimeout = 7,
        LogEnabled = 8,
        LogLevel = 9,
        ShowWindow = 10,
        ShowPrinter = 11,
        UpdateFirmware = 12,
        StartTuto = 13,
        TutorialShowPopUp = 14,
        TutorialClosePopUp = 15,
        TutorialSelectedDevice = 16,
        LaminationCardType1 = 17,
        LaminationCardType2 = 18,
        LaminationCustom = 19,
        CheckForUpdates = 20,
        ScannedImagesRepository = 21,
    };

    enum PrinterSettingsKey : int
    {
        DuplexModeD2T2 = 22,
        DuplexModeRW = 23,
        Varnish_FApplicationId = 24,
        Varnish_BApplicationId = 25,
        Varnish_FInvertImage = 26,
        Varnish_BInvertImage = 27,
        Varnish_FRotate180 = 28,
        Varnish_BRotate180 = 29,
        Varnish_FUvEffectItem = 30,
        Varnish_BUvEffectItem = 31,
        Varnish_FImagePath = 32,
        Varnish_BImagePath = 33,
        Varnish_FAppliedUvAlgo = 34,
        Varnish_BAppliedUvAlgo = 35,
        Varnish_FTextAreas = 36,
        Varnish_BTextAreas = 37,
        Varnish_FUvSparedArea = 38,
        Varnish_BUvSparedArea = 39,
        Varnish_FUvCustomSparedAreas = 40,
        Varnish_BUvCustomSparedAreas = 41,
        Varnish_FCustomSparedAreas = 42,
        Varnish_BCustomSparedAreas = 43,
        Varnish_FAppliedUvOnBothPanels = 44,
        Varnish_BAppliedUvOnBothPanels = 45,
        Varnish_FBmpVarnishType = 46,
        Varnish_BBmpVarnishType = 47,
        Uv_FCustomImagePath = 48,
        Uv_BCustomImagePath = 49,
        Uv_FUvDesign = 50,
        Uv_BUvDesign = 51,
        Uv_FTextAreas = 52,
        Uv_BTextAreas = 53,
        Uv_FInvertImage = 54,
        Uv_BInvertImage = 55,
        Uv_FRotate180 = 56,
        Uv_BRotate180 = 57,
        NoTransfer_FCustomAreas = 58,
        NoTransfer_BCustomAreas = 59,
        RW_FCustomAreas = 60,
        RW_BCustomAreas = 61,
        Color_GApplyConfigOnBothPanels = 62,
        Color_FColorPreset = 63,
        Color_BColorPreset = 64,
        GraphicalTestCard = 65,
    };

    enum SettingsGroup : int
    {
        TopLevelGroup = 1,
        LaminationSettingsGroup = 2,
        LaminationCustomCardsGroup = 3,
        AutoUpdateGroup = 4,
        ScannerOptionsGroup = 5,
        RetransfertCustomConfigsGroup = 6,
        TutorialGroup = 7,
    };

    // Type codes of getType.
    enum KeyType : int
    {
        BoolType = 0,
        IntType = 1,
        StringType = 2,
    };

    // Syncs the file, so that the next reads see what other programs wrote.
    static void forceSync();

    // Free-named keys at the top level of the file.
    static void setIntValue(const QString& key, int value);
    static void setBoolValue(const QString& key, bool value);
    static void setStringValue(const QString& key, const QString& value);
    static int getIntValue(const QString& key, int defaultValue);
    static bool getBoolValue(const QString& key, bool defaultValue);
    // The value as Qt converts it to text: a list of two items or more (an
    // unquoted value with commas) gives the empty text.
    static QString getStringValue(const QString& key, const QString& defaultValue);
    // Whether the top level holds a key of exactly that name (child groups
    // and "group/key" paths never count).
    static bool exists(const QString& key);

    // Free-named keys in a named group (empty: the top level).
    static void setIntValueByGroup(const QString& group, const QString& key, int value);
    static void setBoolValueByGroup(const QString& group, const QString& key, bool value);
    static void setStringValueByGroup(const QString& group, const QString& key, const QString& value);
    static int getIntValueByGroup(const QString& group, const QString& key, int defaultValue);
    static bool getBoolValueByGroup(const QString& group, const QString& key, bool defaultValue);
    // A value the file holds as a list reads as its items joined with ",".
    static QString getStringValueByGroup(const QString& group, const QString& key,
                                         const QString& defaultValue);
    static void removeByGroup(const QString& group, const QString& key);
    static bool existsByGroup(const QString& group, const QString& key);
    // The keys directly in the top-level group of exactly that name, as Qt
    // lists them (sorted); empty when the file has no such group.
    static QStringList getChildKeysByGroup(const QString& group);
    // The same operations under their shorter names.
    static void setIntValue(const QString& group, const QString& key, int value);
    static void setBoolValue(const QString& group, const QString& key, bool value);
    static void setStringValue(const QString& group, const QString& key, const QString& value);
    static int getIntValue(const QString& group, const QString& key, int defaultValue);
    static bool getBoolValue(const QString& group, const QString& key, bool defaultValue);
    static QString getStringValue(const QString& group, const QString& key, const QString& defaultValue);

    // Fixed-group keys: the value of the key in its group, or the table
    // default (or the given one) when the file lacks it.
    static QString getStringValue(FixedGroupSettingsKey key);
    static QString getStringValue(FixedGroupSettingsKey key, const QString& defaultValue);
    static bool getBoolValue(FixedGroupSettingsKey key);
    static int getIntValue(FixedGroupSettingsKey key);
    static int getIntValue(FixedGroupSettingsKey key, int defaultValue);
    static void setStringValue(FixedGroupSettingsKey key, const QString& value);
    static void setBoolValue(FixedGroupSettingsKey key, bool value);
    static void setIntValue(FixedGroupSettingsKey key, int value);
    static void remove(FixedGroupSettingsKey key);
    static bool exists(FixedGroupSettingsKey key);
    // Reads the int value (the table default when absent) and writes it back
    // plus 1, in two openings of the file: not atomic between programs.
    static void incrementCounter(FixedGroupSettingsKey key);

    // Per-printer keys, in the group named exactly as the printer.
    static QString getStringValue(const QString& printer, PrinterSettingsKey key);
    static QString getStringValue(const QString& printer, PrinterSettingsKey key,
                                  const QString& defaultValue);
    static bool getBoolValue(const QString& printer, PrinterSettingsKey key);
    static int getIntValue(const QString& printer, PrinterSettingsKey key);
    static int getIntValue(const QString& printer, PrinterSettingsKey key, int defaultValue);
    static void setStringValue(const QString& printer, PrinterSettingsKey key, const QString& value);
    static void setBoolValue(const QString& printer, PrinterSettingsKey key, bool value);
    static void setIntValue(const QString& printer, PrinterSettingsKey key, int value);
    // Removes the key from the printer's group: the next read gives the default.
    static void remove(const QString& printer, PrinterSettingsKey key);
    static bool exists(const QString& printer, PrinterSettingsKey key);

    // Removes the top-level key or group of that name with everything beneath it.
    static void remove(const QString& name);

    // Free-named string values in a fixed group. A value the file holds as a
    // list (unquoted commas) reads as its items joined with ",".
    static QString getCustomStringValueByGroup(SettingsGroup group, const QString& key,
                                               const QString& defaultValue);
    // False, and nothing written, for a refused key name.
    static bool setCustomStringValueByGroup(SettingsGroup group, const QString& key, const QString& value);
    static void removeCustomByGroup(SettingsGroup group, const QString& key);
    // The keys directly in the group, as Qt lists them (sorted by name);
    // empty when the file has no such group (always for the top level).
    static QStringList getChildKeysByGroup(SettingsGroup group);

    // Table lookups; a number without a row gives "", an invalid QVariant,
    // type 0 (bool) and the top level.
    static QString getName(SettingsKey key);
    static QString getName(FixedGroupSettingsKey key);
    static QString getName(PrinterSettingsKey key);
    static int getType(SettingsKey key);
    static int getType(FixedGroupSettingsKey key);
    static int getType(PrinterSettingsKey key);
    static QVariant getDefault(SettingsKey key);
    static QVariant getDefault(FixedGroupSettingsKey key);
    static QVariant getDefault(PrinterSettingsKey key);
    static SettingsGroup getGroup(FixedGroupSettingsKey key);
    static QString getGroupName(FixedGroupSettingsKey key);
    static QString getGroupName(SettingsGroup group);

    // Whether a printer or free key name may be used (see above).
    static bool isUsableName(const QString& name);
    // Whether a group name may be used: the empty top level or a usable name.
    static bool isUsableGroupName(const QString& group);
};
