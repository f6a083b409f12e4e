#include "UpdaterFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t replay(const std::string& harness, void (*target)(const uint8_t*, size_t))
{
    return nuvtest::replayCorpus(std::string(NUVUPDATE_CORPUS_DIR) + "/" + harness, target);
}

} // namespace

TEST(UpdaterFuzzCorpus, EverySeedPassesItsChecks)
{
    EXPECT_GE(replay("updater_results", &nuvupdatefuzz::updaterResults), 6U);
    EXPECT_GE(replay("package_field", &nuvupdatefuzz::packageField), 6U);
}

TEST(SuitePackage, NameIsTakenFromOneValidLine)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"nuvara-velora-suite\n", "nuvara-velora-suite"},
        {"nuvara-velora-suite", "nuvara-velora-suite"},
        {"other-package\n", "other-package"},
        {"nuvara-velora-suite\nsecond\n", ""},
        {"Nuvara-Suite\n", ""},
        {"-suite\n", ""},
        {"a\n", ""},
        {"", ""},
    };
    for (const auto& [output, name] : cases) {
        SCOPED_TRACE(output);
        EXPECT_EQ(packageNameFromField(output).toStdString(), name);
    }
    EXPECT_TRUE(packageNameFromField(QByteArray(kPackageNameLimit + 1, 'a')).isEmpty());
}
