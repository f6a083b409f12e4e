/*
 * Reads and writes the program's preferences in one INI file that other processes may use too. The
 * public accessors turn a key into a group and a name, by a table for the numbered keys, and pass
 * them to a few helpers. Each helper checks the names, then opens a short-lived SettingsFile,
 * which holds an exclusive lock for as long as its QSettings object lives. No values are cached
 * between calls, so each one goes back to QSettings. Names that fail the check never reach the
 * file: reads give the default, and writes and removals do nothing.
 */
#include <nuvcommon/NuvManagerSettings.h>

#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>
#include <nuvcore/Log.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Settings = NuvManagerSettings;

// Describes one numbered key. Keys 1 to 21 have a fixed group, and 22 to 65 are stored once per
// printer.
struct KeyRow
{
    int key;
    const char* name;
    // 0 for the per-printer keys, whose group is the printer's name.
    int group;
    // Only reported through getType; the accessors do not compare a value with it, so the caller
    // has to pick the matching one.
    int type;
    QVariant defaultValue;
};

// A valid variant holding a null string, unlike the invalid QVariant that getDefault gives for an
// unknown key.
const QVariant kNoText{QString()};

// Takes a plain int so that the three key enums can share one table; their values must therefore
// agree with the numbers here. The table is built on the first call. The names are what stands in
// users' files, so renaming one makes the stored values unreachable.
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
        {10, "ShowWindow", Settings::TopLevelGroup, Settings::BoolType, QVariant(false)},
        {11, "ShowPrinter", Settings::TopLevelGroup, Settings::StringType, kNoText},
        {12, "UpdateFirmware", Settings::TopLevelGroup, Settings::StringType, kNoText},
        {13, "startTuto", Settings::TutorialGroup, Settings::BoolType, QVariant(false)},
        {14, "ShowPopUp", Settings::TutorialGroup, Settings::BoolType, QVariant(false)},
        {15, "ClosePopUp", Settings::TutorialGroup, Settings::BoolType, QVariant(false)},
        {16, "SelectedDevice", Settings::TutorialGroup, Settings::StringType, kNoText},
        {17, "CardType1", Settings::LaminationSettingsGroup, Settings::StringType, kNoText},
        {18, "CardType2", Settings::LaminationSettingsGroup, Settings::StringType, kNoText},
        {19, "Custom", Settings::LaminationCustomCardsGroup, Settings::StringType, kNoText},
        {20, "CheckForUpdates", Settings::AutoUpdateGroup, Settings::IntType, QVariant(0)},
        {21, "ScannedImagesRepository", Settings::ScannerOptionsGroup, Settings::StringType, kNoText},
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

// Gives the section name for a fixed group. An empty result stands for the top level, so a new
// group needs its own case here, or its keys would be stored among the top-level ones.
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

// Meant to be called only after an error was seen: NoError would also come out as "format error".
const char* statusText(QSettings::Status status)
{
    return status == QSettings::AccessError ? "access error" : "format error";
}

// The file for one call. A writing call syncs before it closes and logs a
// write that did not reach the file; a syncing call (the presence tests, the
// forced sync) only takes in what other programs wrote.
class SettingsFile
{
public:
    enum Mode
    {
        // Reads without an explicit sync at the end, unlike the other two modes.
        Read,
        Sync,
        Write,
    };

    // Waits until the lock is free. Never open a second one, or call an accessor that does, while
    // one is alive in the same thread: each opens the folder anew, and flock treats the two as
    // rivals, so the second would wait forever.
    explicit SettingsFile(Mode mode, QString change = QString())
        : _lock(settingsPath()), _settings(settingsPath(), QSettings::IniFormat), _mode(mode),
          _change(std::move(change))
    {
        Settings::writeInPlace(_settings);
    }
    ~SettingsFile()
    {
        if (_mode == Read) {
            return;
        }
        // Done here and not left to the QSettings destructor, because status() reports a failed
        // write only after the sync, and by then this object could no longer log it.
        _settings.sync();
        if (_mode == Write && _settings.status() != QSettings::NoError) {
            nuvcore::LogMessage(ProgramLogger::name().c_str(), Poco::Message::PRIO_WARNING, __FILE__,
                                __LINE__)
                    .log()
                << "Preferences file " << _settings.fileName().toStdString() << " could not be written ("
                << statusText(_settings.status()) << "): the change of " << _change.toStdString()
                << " is lost";
        }
    }
    // A copy would carry the same lock descriptor, and the first of the two to end would release
    // the lock.
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QSettings* operator->() { return &_settings; }

private:
    // Taken before the settings object reads the file and released after
    // it has written it (members end in reverse order). Even a reading call
    // takes it whole: the object may write changes still pending in another
    // settings object of this process on the same file.
    Settings::FileLock _lock;
    QSettings _settings;
    Mode _mode;
    // The path of the changed key, used only in the warning about a lost write.
    QString _change;
};

// "<group>/<key>", or the key alone at the top level.
QString pathIn(const QString& group, const QString& key)
{
    // For example, "Tutorial" and "startTuto" give "Tutorial/startTuto", while an empty group
    // leaves "Language" as it is. QSettings takes the slash as the group separator.
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// The group may be empty, meaning the top level, but the key may not.
bool usable(const QString& group, const QString& key)
{
    return Settings::isUsableGroupName(group) && Settings::isUsableName(key);
}

// Qt's INI reader gives a list for an unquoted value that holds commas.
QString textOf(const QVariant& value)
{
    // An entry written as a,b arrives as a list of two items and is joined to "a,b" again;
    // toString on such a list would give an empty string.
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

// The default covers a missing key or a refused name, not a badly formed value: the callers
// convert afterwards, so a CommandTimeout of "abc" becomes 0 and not 60.
QVariant readIn(const QString& group, const QString& key, const QVariant& defaultValue)
{
    if (!usable(group, key)) {
        return defaultValue;
    }
    SettingsFile file(SettingsFile::Read);
    return file->value(pathIn(group, key), defaultValue);
}

void writeIn(const QString& group, const QString& key, const QVariant& value)
{
    if (!usable(group, key)) {
        return;
    }
    const QString path = pathIn(group, key);
    SettingsFile file(SettingsFile::Write, path);
    file->setValue(path, value);
}

void removeIn(const QString& group, const QString& key)
{
    // This check matters most for an empty key: QSettings::remove with an empty string deletes
    // everything in the current group, which here is the whole file. An unknown numbered key has
    // an empty name and is stopped here too.
    if (!usable(group, key)) {
        return;
    }
    const QString path = pathIn(group, key);
    SettingsFile file(SettingsFile::Write, path);
    file->remove(path);
}

// Looks for a direct child key, so the name of a group alone does not count as an existing key.
bool existsIn(const QString& group, const QString& key)
{
    if (!usable(group, key)) {
        return false;
    }
    SettingsFile file(SettingsFile::Sync);
    if (group.isEmpty()) {
        return file->childKeys().contains(key);
    }
    if (!file->childGroups().contains(group)) {
        return false;
    }
    // childKeys works relative to the current group, so beginGroup and endGroup have to stay
    // paired around it.
    file->beginGroup(group);
    const bool found = file->childKeys().contains(key);
    file->endGroup();
    return found;
}

// Lists the direct keys of one named group. The top level is refused, so an empty group name gives
// an empty list even when top-level keys exist.
QStringList childKeysOf(const QString& group)
{
    if (group.isEmpty() || !Settings::isUsableName(group)) {
        return {};
    }
    SettingsFile file(SettingsFile::Read);
    if (!file->childGroups().contains(group)) {
        return {};
    }
    file->beginGroup(group);
    const QStringList keys = file->childKeys();
    file->endGroup();
    return keys;
}

} // namespace

// Takes the lock, then notes who owns the settings file and its mode, so that the destructor can
// restore them. If the folder cannot be opened or locked, _fd stays at -1, nothing is noted and
// the destructor does nothing.
NuvManagerSettings::FileLock::FileLock(const QString& path) : _path(path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The lock sits on the folder because the file may not exist yet, or may be replaced by a new
    // one, which would leave a lock on the old inode. Close-on-exec keeps a started program from
    // inheriting the descriptor and holding the lock on. The lock is advisory and binds only
    // programs that also take it.
    _fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(_fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(_fd);
        _fd = -1;
        return;
    }
    struct stat file = {};
    // lstat does not follow a link, so only a regular file is noted. For a link or a missing file
    // the inode stays unset, and the destructor then leaves owner and mode alone.
    if (::lstat(QFile::encodeName(path).constData(), &file) == 0 && S_ISREG(file.st_mode)) {
        _before.device = file.st_dev;
        _before.inode = file.st_ino;
        _before.owner = file.st_uid;
        _before.group = file.st_gid;
        // Keeps the permission bits and drops the file type: 0100664 becomes 0664.
        _before.mode = file.st_mode & 07777;
    }
}

// Runs after the settings object has written. If the save put a new file in place of the old one,
// that file may have the writer's owner and default mode; the noted ones are put back before the
// lock is released, so the next holder finds them restored.
NuvManagerSettings::FileLock::~FileLock()
{
    if (_fd < 0) {
        return;
    }
    struct stat now = {};
    const QByteArray name = QFile::encodeName(_path);
    // All parts must hold: a file was noted, a regular file is there now, it is a different file
    // by inode or device, and its owner, group or mode differs. A file written in place keeps its
    // inode and is left untouched.
    if (_before.inode != 0 && ::lstat(name.constData(), &now) == 0 && S_ISREG(now.st_mode) &&
        (now.st_ino != _before.inode || now.st_dev != _before.device) &&
        (now.st_uid != _before.owner || now.st_gid != _before.group ||
         (now.st_mode & 07777) != _before.mode)) {
        // Working on a descriptor ties both changes to one file, and O_NOFOLLOW refuses a link put
        // there since the check. The owner is set before the mode because changing the owner can
        // clear the set-user and set-group bits. Both are attempts whose result is ignored, since
        // changing an owner usually needs privileges.
        const int replaced = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (replaced >= 0) {
            (void)::fchown(replaced, _before.owner, _before.group);
            (void)::fchmod(replaced, _before.mode);
            ::close(replaced);
        }
    }
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
}

// Permits Qt to write straight into the file where it cannot create a new one beside it, such as
// in a folder the user may not write to. It does not forbid replacing the file, so the restoring
// in the FileLock destructor is still needed.
void NuvManagerSettings::writeInPlace(QSettings& settings)
{
    settings.setAtomicSyncRequired(false);
}

// Refuses separators because QSettings would read them as a path: a key "a/b" would end up in
// group "a". "Corvel 2" passes, "usb/1" does not.
bool NuvManagerSettings::isUsableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool NuvManagerSettings::isUsableGroupName(const QString& group)
{
    return group.isEmpty() || isUsableName(group);
}

// Table lookups.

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

// Answers BoolType for an unknown key, so this result does not show whether a key exists.
int NuvManagerSettings::getType(SettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? row->type : BoolType;
}

int NuvManagerSettings::getType(FixedGroupSettingsKey key)
{
    return getType(SettingsKey(int(key)));
}

int NuvManagerSettings::getType(PrinterSettingsKey key)
{
    return getType(SettingsKey(int(key)));
}

// For an unknown key the variant is invalid and converts to 0, false or an empty string.
QVariant NuvManagerSettings::getDefault(SettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return row != nullptr ? row->defaultValue : QVariant();
}

QVariant NuvManagerSettings::getDefault(FixedGroupSettingsKey key)
{
    return getDefault(SettingsKey(int(key)));
}

QVariant NuvManagerSettings::getDefault(PrinterSettingsKey key)
{
    return getDefault(SettingsKey(int(key)));
}

NuvManagerSettings::SettingsGroup NuvManagerSettings::getGroup(FixedGroupSettingsKey key)
{
    const KeyRow* row = rowOf(key);
    return SettingsGroup(row != nullptr ? row->group : 0);
}

QString NuvManagerSettings::getGroupName(FixedGroupSettingsKey key)
{
    return groupNameOf(getGroup(key));
}

QString NuvManagerSettings::getGroupName(SettingsGroup group)
{
    return groupNameOf(group);
}

// The work happens as the object goes out of scope: its destructor syncs while the lock is still
// held.
void NuvManagerSettings::forceSync()
{
    SettingsFile file(SettingsFile::Sync);
}

// Free-named keys at the top level.

void NuvManagerSettings::setIntValue(const QString& key, int value)
{
    writeIn(QString(), key, value);
}

void NuvManagerSettings::setBoolValue(const QString& key, bool value)
{
    writeIn(QString(), key, value);
}

void NuvManagerSettings::setStringValue(const QString& key, const QString& value)
{
    writeIn(QString(), key, value);
}

int NuvManagerSettings::getIntValue(const QString& key, int defaultValue)
{
    return readIn(QString(), key, defaultValue).toInt();
}

bool NuvManagerSettings::getBoolValue(const QString& key, bool defaultValue)
{
    return readIn(QString(), key, defaultValue).toBool();
}

QString NuvManagerSettings::getStringValue(const QString& key, const QString& defaultValue)
{
    return readIn(QString(), key, defaultValue).toString();
}

bool NuvManagerSettings::exists(const QString& key)
{
    return existsIn(QString(), key);
}

void NuvManagerSettings::remove(const QString& name)
{
    // Qt's removal takes the key and, when it is also a group's name, the
    // group with everything in it (a printer's whole group).
    removeIn(QString(), name);
}

// Free-named keys in a named group.

void NuvManagerSettings::setIntValueByGroup(const QString& group, const QString& key, int value)
{
    writeIn(group, key, value);
}

void NuvManagerSettings::setBoolValueByGroup(const QString& group, const QString& key, bool value)
{
    writeIn(group, key, value);
}

void NuvManagerSettings::setStringValueByGroup(const QString& group, const QString& key, const QString& value)
{
    writeIn(group, key, value);
}

// A stored text that is not a number gives 0; the default is used only when the key is missing or
// a name is refused.
int NuvManagerSettings::getIntValueByGroup(const QString& group, const QString& key, int defaultValue)
{
    return readIn(group, key, defaultValue).toInt();
}

bool NuvManagerSettings::getBoolValueByGroup(const QString& group, const QString& key, bool defaultValue)
{
    return readIn(group, key, defaultValue).toBool();
}

// Joins list items again, so a value with commas, as in a list of areas, comes back as one text.
QString NuvManagerSettings::getStringValueByGroup(const QString& group, const QString& key,
                                                  const QString& defaultValue)
{
    return textOf(readIn(group, key, defaultValue));
}

void NuvManagerSettings::removeByGroup(const QString& group, const QString& key)
{
    removeIn(group, key);
}

bool NuvManagerSettings::existsByGroup(const QString& group, const QString& key)
{
    return existsIn(group, key);
}

QStringList NuvManagerSettings::getChildKeysByGroup(const QString& group)
{
    return childKeysOf(group);
}

void NuvManagerSettings::setIntValue(const QString& group, const QString& key, int value)
{
    setIntValueByGroup(group, key, value);
}

void NuvManagerSettings::setBoolValue(const QString& group, const QString& key, bool value)
{
    setBoolValueByGroup(group, key, value);
}

// The number of arguments decides the meaning: with two strings the first is a top-level key, with
// three it is the group.
void NuvManagerSettings::setStringValue(const QString& group, const QString& key, const QString& value)
{
    setStringValueByGroup(group, key, value);
}

int NuvManagerSettings::getIntValue(const QString& group, const QString& key, int defaultValue)
{
    return getIntValueByGroup(group, key, defaultValue);
}

bool NuvManagerSettings::getBoolValue(const QString& group, const QString& key, bool defaultValue)
{
    return getBoolValueByGroup(group, key, defaultValue);
}

QString NuvManagerSettings::getStringValue(const QString& group, const QString& key,
                                           const QString& defaultValue)
{
    return getStringValueByGroup(group, key, defaultValue);
}

// Fixed-group keys: the group operation in the key's group, the top-level
// one for the keys of the top level.

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key)
{
    return getStringValue(key, getDefault(key).toString());
}

QString NuvManagerSettings::getStringValue(FixedGroupSettingsKey key, const QString& defaultValue)
{
    const QString group = getGroupName(key);
    // Only a value inside a group has its list items joined.
    return group.isEmpty() ? getStringValue(getName(key), defaultValue)
                           : getStringValueByGroup(group, getName(key), defaultValue);
}

// Passes the table default on as it is, and the conversion to bool is applied to a stored value
// and to the default alike.
bool NuvManagerSettings::getBoolValue(FixedGroupSettingsKey key)
{
    return readIn(getGroupName(key), getName(key), getDefault(key)).toBool();
}

int NuvManagerSettings::getIntValue(FixedGroupSettingsKey key)
{
    return getIntValue(key, getDefault(key).toInt());
}

int NuvManagerSettings::getIntValue(FixedGroupSettingsKey key, int defaultValue)
{
    // An empty group name leads to the top level, so one call serves both grouped and top-level
    // keys.
    return readIn(getGroupName(key), getName(key), defaultValue).toInt();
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

// For a top-level key this also removes a group of the same name, as QSettings removes a key
// together with its children.
void NuvManagerSettings::remove(FixedGroupSettingsKey key)
{
    removeIn(getGroupName(key), getName(key));
}

bool NuvManagerSettings::exists(FixedGroupSettingsKey key)
{
    return existsIn(getGroupName(key), getName(key));
}

// A key that was never written starts from its table default, so with a default of 0 the first
// call stores 1. The read has closed its file and lock before the write opens its own; nesting
// them would block.
void NuvManagerSettings::incrementCounter(FixedGroupSettingsKey key)
{
    setIntValue(key, getIntValue(key) + 1);
}

// Per-printer keys.

QString NuvManagerSettings::getStringValue(const QString& printer, PrinterSettingsKey key)
{
    return getStringValue(printer, key, getDefault(key).toString());
}

// The printer's name is the group. It is tested with isUsableName and not left to the helpers,
// because they accept an empty group as the top level: an empty printer name would otherwise read
// a top-level key.
QString NuvManagerSettings::getStringValue(const QString& printer, PrinterSettingsKey key,
                                           const QString& defaultValue)
{
    return isUsableName(printer) ? getStringValueByGroup(printer, getName(key), defaultValue) : defaultValue;
}

bool NuvManagerSettings::getBoolValue(const QString& printer, PrinterSettingsKey key)
{
    const bool defaultValue = getDefault(key).toBool();
    return isUsableName(printer) ? getBoolValueByGroup(printer, getName(key), defaultValue) : defaultValue;
}

int NuvManagerSettings::getIntValue(const QString& printer, PrinterSettingsKey key)
{
    return getIntValue(printer, key, getDefault(key).toInt());
}

int NuvManagerSettings::getIntValue(const QString& printer, PrinterSettingsKey key, int defaultValue)
{
    return isUsableName(printer) ? getIntValueByGroup(printer, getName(key), defaultValue) : defaultValue;
}

// An unusable printer name drops the value without notice, so callers that must know have to test
// the name first. Without the test, an empty name would store the value at the top level, shared
// by no printer in particular.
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

// Removes one key of the printer. The whole group goes only through remove with the printer's name
// as a top-level key.
void NuvManagerSettings::remove(const QString& printer, PrinterSettingsKey key)
{
    if (isUsableName(printer)) {
        removeIn(printer, getName(key));
    }
}

// Tells a stored value from a table default, which the getters cannot do.
bool NuvManagerSettings::exists(const QString& printer, PrinterSettingsKey key)
{
    return isUsableName(printer) && existsIn(printer, getName(key));
}

// Free-named values in the fixed groups.

QString NuvManagerSettings::getCustomStringValueByGroup(SettingsGroup group, const QString& key,
                                                        const QString& defaultValue)
{
    return isUsableName(key) ? getStringValueByGroup(groupNameOf(group), key, defaultValue) : defaultValue;
}

// True means that the key was accepted, not that it reached the file; a failed write shows up only
// as a warning in the log.
bool NuvManagerSettings::setCustomStringValueByGroup(SettingsGroup group, const QString& key,
                                                     const QString& value)
{
    if (!isUsableName(key)) {
        return false;
    }
    writeIn(groupNameOf(group), key, value);
    return true;
}

// An unusable key is refused inside removeIn, so no test is needed here.
void NuvManagerSettings::removeCustomByGroup(SettingsGroup group, const QString& key)
{
    removeIn(groupNameOf(group), key);
}

// Gives the names stored in a fixed group, for use with the custom getters. The top-level group
// has an empty name and so gives an empty list.
QStringList NuvManagerSettings::getChildKeysByGroup(SettingsGroup group)
{
    return childKeysOf(groupNameOf(group));
}
