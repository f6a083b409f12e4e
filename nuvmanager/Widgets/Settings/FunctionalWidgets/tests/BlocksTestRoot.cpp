// One private NUVARA_ROOT for the whole test program: the shared preferences
// object of the blocks is made on first use and keeps its file for the
// process's life, so every test and the private cupsd use this one root.
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>

#include <nuvtest/TestRoot.h>

#include "LanguageKept.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <filesystem>
#include <memory>

namespace {

class RootEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        root_ = std::make_unique<nuvtest::TestRoot>("nuvsettingsblocks");
        std::filesystem::create_directories(
            std::filesystem::path(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING))
                .parent_path());
        Utils::appSettings()->sync();
    }
    void TearDown() override { root_.reset(); }

private:
    std::unique_ptr<nuvtest::TestRoot> root_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new RootEnvironment);

// Blocks' tests switch the interface language; each test finds the one of before.
[[maybe_unused]] const bool languageKept = LanguageKept::forEachTest();

} // namespace
