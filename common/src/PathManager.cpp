#include <nuvcommon/PathManager.h>

#include <nuvcommon/Brand.h>
#include <nuvcore/SystemPaths.h>

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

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
        return getAppDataPath() + getSeparator() + Brand::kSuiteName;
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
    if (locations.isEmpty()) {
        return "";
    }
    return QDir::toNativeSeparators(locations.first()).toStdString();
}

std::string PathManager::getParentPath(const std::string& path)
{
    const std::size_t last = path.find_last_of(getSeparator());
    return last == std::string::npos ? path : path.substr(0, last);
}

std::string PathManager::getApplicationDirPath()
{
    char buffer[260];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}
