#include <nuvcommon/PathManager.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcore/SystemPaths.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

// On this platform the programs of the suite lie side by side in one folder
// (the bundle's "Contents/MacOs" folder elsewhere); the suite's bundle is the
// desktop manager's executable. The data every program shares (the bundle's
// "Contents/Resources" folder elsewhere: the font resource file, the licence
// texts, the drivers' PPD files) lies under one share folder.
constexpr const char* kBinFolder = "/opt/nuvara/bin";
constexpr const char* kResourcesFolder = "/opt/nuvara/share";
constexpr const char* kLicenseFolder = "/opt/nuvara/share/foss";
constexpr const char* kEtcFolder = "/opt/nuvara/etc";
constexpr const char* kLogFolder = "/opt/nuvara/var/log";

struct Row
{
    const char* folder; // nullptr: the per-user log folder
    const char* file;   // nullptr: a folder-only entity
    bool fixed;         // a fixed system path, resolved through SystemPaths
};

const Row kRows[] = {
    {kBinFolder, "nuvmanager", true},
    {nullptr, "nuvmanager.log", false},
    {kEtcFolder, "settings.ini", true},
    {nullptr, "nuvnotify.log", false},
    {kBinFolder, "nuvservice", true},
    {kLogFolder, "nuvservice.log", true},
    {kEtcFolder, "nuvservice.properties", true},
    {kResourcesFolder, "kvdresource.rcc", true},
    {nullptr, "nuvmanager_netwiz.log", false},
    {kEtcFolder, "super.info", true},
    {kBinFolder, "nuvmanager", true},
    {"/etc/printers", "driver.conf", true},
    {kLicenseFolder, "License-Qt.txt", true},
    {kLicenseFolder, "License-Poco.txt", true},
    {kLicenseFolder, "License-LittleCMS.txt", true},
    {kLicenseFolder, "License-GoogleFonts.txt", true},
    {kLicenseFolder, "License-libusb.txt", true},
    {kLicenseFolder, "License-OpenSSL.txt", true},
    {"/opt/nuvara/etc/PermanentResources", "PermanentResources", true},
    {kBinFolder, "nuvupdate", true},
    {kLogFolder, "nuvupdate.log", true},
    {"/opt/nuvara/etc/autoupdt", nullptr, true},
    {"/opt/nuvara/etc/defaultOptions", nullptr, true},
};

// The per-user log folder of entities 1, 3 and 8, taken once during static
// initialisation: before the program names itself, so that the four programs
// agree on it; it is not recomputed when the application's name changes.
// (A function's static, so that another unit's static initialisation may
// ask for it first.)
const std::string& userLogFolder()
{
    static const std::string folder =
        PathManager::getAppDataPath() + PathManager::getSeparator() + BrandIdentity::kSuiteName;
    return folder;
}
[[maybe_unused]] const std::string& kUserLogFolderTaken = userLogFolder();

const Row* rowOf(PathManager::Entity entity)
{
    const int number = static_cast<int>(entity);
    if (number < 0 || number >= static_cast<int>(std::size(kRows))) {
        return nullptr;
    }
    return &kRows[number];
}

} // namespace

std::string PathManager::getPathOfFolderEntity(Entity entity)
{
    const Row* row = rowOf(entity);
    if (row == nullptr) {
        return "";
    }
    if (row->folder == nullptr) {
        return userLogFolder();
    }
    return nuvcore::SystemPaths::resolve(row->folder);
}

std::string PathManager::getFileOfEntity(Entity entity)
{
    const Row* row = rowOf(entity);
    return row != nullptr && row->file != nullptr ? row->file : "";
}

std::string PathManager::getPathOfEntity(Entity entity)
{
    const std::string folder = getPathOfFolderEntity(entity);
    const std::string file = getFileOfEntity(entity);
    if (folder.empty() && file.empty()) {
        return "";
    }
    return folder + getSeparator() + file;
}

std::string PathManager::getSeparator()
{
    return "/";
}

std::string PathManager::getAppDataPath()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    if (!locations.isEmpty()) {
        return QDir::toNativeSeparators(locations.first()).toStdString();
    }
    // No location reported: the usual per-user data folder of this platform.
    return QDir::toNativeSeparators(QDir::homePath() + "/.local/share/" + QCoreApplication::applicationName())
        .toStdString();
}

std::string PathManager::getParentPath(const std::string& path)
{
    const std::size_t last = path.find_last_of(getSeparator());
    return last == std::string::npos ? path : path.substr(0, last);
}

std::string PathManager::getApplicationDirPath()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}
