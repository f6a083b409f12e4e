#include <nuvcommon/PathManager.h>

#include <nuvtest/TestRoot.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kUserLogFolder = "<user>";

struct EntityRow
{
    int number;
    std::string folder; // a fixed path, or kUserLogFolder
    std::string file;
};

// The table of entities, with this platform's program and shared-data folders.
const std::vector<EntityRow> kEntities{
    {0, "/opt/nuvara/bin", "nuvmanager"},
    {1, kUserLogFolder, "nuvmanager.log"},
    {2, "/opt/nuvara/etc", "settings.ini"},
    {3, kUserLogFolder, "nuvnotify.log"},
    {4, "/opt/nuvara/bin", "nuvservice"},
    {5, "/opt/nuvara/var/log", "nuvservice.log"},
    {6, "/opt/nuvara/etc", "nuvservice.properties"},
    {7, "/opt/nuvara/share", "kvdresource.rcc"},
    {8, kUserLogFolder, "nuvmanager_netwiz.log"},
    {9, "/opt/nuvara/etc", "super.info"},
    {10, "/opt/nuvara/bin", "nuvmanager"},
    {11, "/etc/printers", "driver.conf"},
    {12, "/opt/nuvara/share/foss", "License-Qt.txt"},
    {13, "/opt/nuvara/share/foss", "License-Poco.txt"},
    {14, "/opt/nuvara/share/foss", "License-LittleCMS.txt"},
    {15, "/opt/nuvara/share/foss", "License-GoogleFonts.txt"},
    {16, "/opt/nuvara/share/foss", "License-libusb.txt"},
    {17, "/opt/nuvara/share/foss", "License-OpenSSL.txt"},
    {18, "/opt/nuvara/etc/PermanentResources", "PermanentResources"},
    {19, "/opt/nuvara/bin", "nuvupdate"},
    {20, "/opt/nuvara/var/log", "nuvupdate.log"},
    {21, "/opt/nuvara/etc/autoupdt", ""},
    {22, "/opt/nuvara/etc/defaultOptions", ""},
};

} // namespace

TEST(PathManager, EveryEntityUnderTheRoot)
{
    nuvtest::TestRoot root;
    const std::string userFolder = PathManager::getAppDataPath() + "/Nuvara Velora Suite 2";
    for (const EntityRow& row : kEntities) {
        const auto entity = PathManager::Entity(row.number);
        const std::string folder = row.folder == kUserLogFolder ? userFolder : root.real(row.folder);
        EXPECT_EQ(PathManager::getPathOfFolderEntity(entity), folder) << row.number;
        EXPECT_EQ(PathManager::getFileOfEntity(entity), row.file) << row.number;
        EXPECT_EQ(PathManager::getPathOfEntity(entity), folder + "/" + row.file) << row.number;
    }
}

TEST(PathManager, NumbersOutsideTheTable)
{
    for (int number : {-1, 23, 100}) {
        EXPECT_EQ(PathManager::getPathOfEntity(PathManager::Entity(number)), "") << number;
        EXPECT_EQ(PathManager::getPathOfFolderEntity(PathManager::Entity(number)), "") << number;
        EXPECT_EQ(PathManager::getFileOfEntity(PathManager::Entity(number)), "") << number;
    }
    EXPECT_EQ(PathManager::getSeparator(), "/");
}

TEST(PathManager, ParentPath)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a/b/c", "a/b"}, {"a/b/", "a/b"}, {"/a", ""}, {"abc", "abc"}, {"", ""},
    };
    for (const auto& [path, parent] : cases) {
        EXPECT_EQ(PathManager::getParentPath(path), parent) << path;
    }
}

// The install list puts each file where its entity names it.
TEST(PathManager, InstallFoldersAreTheEntityFolders)
{
    const std::vector<std::pair<PathManager::Entity, std::string>> cases{
        {PathManager::NUVSERVICE_BIN, NUVCOMMON_INSTALL_BINDIR},
        {PathManager::NUVSERVICE_PROPERTIES, NUVCOMMON_INSTALL_ETCDIR},
        {PathManager::RESOURCE_FILE, NUVCOMMON_RESOURCE_FILE_FOLDER},
        {PathManager::DEFAULT_OPTIONS_FOLDER, NUVCOMMON_INSTALL_DEFAULT_OPTIONS_DIR},
    };
    nuvtest::TestRoot root;
    for (const auto& [entity, folder] : cases) {
        EXPECT_EQ(PathManager::getPathOfFolderEntity(entity), root.real(folder)) << entity;
    }
}

// The log folders are taken before the program names itself and stay so.
TEST(PathManager, LogFoldersKeepTheFolderOfTheStart)
{
    const std::string atStart = PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_LOG);
    const QString previousName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("nuvpathtest-renamed");
    const std::string renamed = PathManager::getAppDataPath();
    QCoreApplication::setApplicationName(previousName);

    EXPECT_NE(renamed + "/Nuvara Velora Suite 2", atStart);
    for (PathManager::Entity entity :
         {PathManager::NUVMANAGER_LOG, PathManager::NUVNOTIFIER_LOG, PathManager::NETWIZ_LOG}) {
        EXPECT_EQ(PathManager::getPathOfFolderEntity(entity), atStart) << entity;
    }
    EXPECT_TRUE(atStart.ends_with("/Nuvara Velora Suite 2")) << atStart;
}

TEST(PathManager, ApplicationDirPathIsTheWorkingDirectory)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    nuvtest::TempDir top("nuvpathcwd");
    // Far longer than the 260 bytes of a fixed buffer.
    std::filesystem::path deep = top.path();
    for (int i = 0; i < 12; ++i) {
        deep /= std::string(40, char('a' + i));
    }
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    const std::string inDeep = PathManager::getApplicationDirPath();
    // A working directory that is gone can no longer be read.
    const std::filesystem::path gone = top.path() + "/gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    const std::string inGone = PathManager::getApplicationDirPath();
    std::filesystem::current_path(previous);

    EXPECT_GT(deep.string().size(), 400U);
    EXPECT_EQ(inDeep, deep.string());
    EXPECT_EQ(inGone, "");
}
