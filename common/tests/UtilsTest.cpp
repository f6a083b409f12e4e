/*
 * Checks static helpers of Utils and NuvaraInstallInfos: display names, language codes, settings
 * objects and the installation type. Where files matter, a nuvtest::TestRoot comes first, then the
 * folder and file under it, then the helper, because PathManager's paths follow the current root.
 * Settings objects are compared by address as well as by file name, so sharing within one root is
 * part of what is checked.
 */
#include <nuvcommon/NuvaraInstallInfos.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <fstream>

TEST(Utils, DisplayNameByBrandType)
{
    struct Case
    {
        int brandType;
        const char* name;
        const char* shown;
    };
    // Types 2 and 3 lose the upper-case brand in front, for type 3 even when doubled; types 0 and
    // 1 keep it. The match is case-sensitive and only at the start, so "My NUVARA Corvel 2" comes
    // back whole.
    const Case cases[] = {
        {2, "NUVARA Corvel 2", "Corvel 2"},
        {3, "NUVARA NUVARA Corvel 2", "Corvel 2"},
        {2, "My NUVARA Corvel 2", "My NUVARA Corvel 2"},
        {2, "Nuvara Corvel 2", "Nuvara Corvel 2"},
        {0, "NUVARA Corvel 2", "NUVARA Corvel 2"},
        {1, "NUVARA Corvel 2", "NUVARA Corvel 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::handleDeviceDispName(c.name, c.brandType), QString(c.shown)) << c.name;
    }
    // The notifier is built for the maker's own brand.
    EXPECT_EQ(Utils::handleDeviceDispName("NUVARA Corvel 2"), QString("NUVARA Corvel 2"));
}

TEST(Utils, InstallationLanguageOfLocale)
{
    // Only Chinese keeps a region, written with a hyphen, and zh_HK falls to zh-CN. "C" and an
    // empty locale give English.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR", "fr"}, {"zh_TW", "zh-TW"}, {"zh_CN", "zh-CN"}, {"zh_HK", "zh-CN"},
        {"de", "de"},    {"C", "en"},        {"", "en"},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(NuvaraInstallInfos::installationLangageOf(locale), QString(code)) << locale;
    }
}

TEST(Utils, ServicePropertiesReadAsIni)
{
    nuvtest::TestRoot root;
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // settings read it.
    std::ofstream(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES))
        << "TRMXService.name = nuvservice\nRequestServer.pipeaddr = Trmx2Server07\n";
    EXPECT_EQ(Utils::serviceSettings()->value("RequestServer.pipeaddr").toString(), QString("Trmx2Server07"));
    EXPECT_EQ(Utils::serviceSettings(), Utils::serviceSettings());
}

// A process whose root moves (the suites of a test program) gets the new
// root's files, not the first root's.
TEST(Utils, SettingsObjectsFollowTheRoot)
{
    QSettings* first = nullptr;
    {
        nuvtest::TestRoot root;
        first = Utils::appSettings();
        EXPECT_EQ(Utils::appSettings(), first);
        EXPECT_EQ(first->fileName().toStdString(),
                  PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
    }
    nuvtest::TestRoot other;
    QSettings* second = Utils::appSettings();
    // Only the address of first is used here; its root is already gone.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->fileName().toStdString(),
              PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
    EXPECT_EQ(Utils::serviceSettings()->fileName().toStdString(),
              PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES));
}

TEST(Utils, NoSetupSettingsOnThisPlatform)
{
    EXPECT_EQ(Utils::setupSettings(), nullptr);
    EXPECT_EQ(Utils::setupSettings(), nullptr);
}

// Only a first line that reads exactly "true" marks the full installation.
TEST(Utils, MinimalInstallationFromTheFirstLine)
{
    struct Case
    {
        const char* content; // nullptr: no file
        bool minimal;
    };
    // Blanks around the word are trimmed and later lines ignored, but an empty first line counts
    // as not "true".
    const Case cases[] = {
        {" true \n", false},    {"true", false}, {"\ttrue\r\nfalse\n", false}, {"TRUE\n", true},
        {"True\n", true},       {"", true},      {"\ntrue\n", true},           {"yes\n", true},
        {"true false\n", true}, {nullptr, true},
    };
    for (const Case& c : cases) {
        // A new root for each case keeps an earlier file from reaching the case without one.
        nuvtest::TestRoot root;
        if (c.content != nullptr) {
            std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
            std::ofstream(PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE))
                << c.content;
        }
        EXPECT_EQ(NuvaraInstallInfos::isMinimalInstallationType(), c.minimal)
            << (c.content != nullptr ? c.content : "(no file)");
    }
}
