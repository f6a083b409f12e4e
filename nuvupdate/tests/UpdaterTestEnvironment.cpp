#include "UpdaterTestEnvironment.h"

#include <nuvtest/ModalWindows.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

class UpdaterEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nuvupdate_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        nuvtest::guardModalWindows();
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new UpdaterEnvironment);

} // namespace

const nuvtest::TestRoot& testRoot()
{
    // Made before any preferences object: every one of them lies in it. It
    // outlives every static object (the preferences may still be written as
    // they go); its folder is removed at exit.
    static nuvtest::TestRoot* root = [] {
        auto* made = new nuvtest::TestRoot("nuvupdate");
        static const std::string folder = made->base();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        std::filesystem::create_directories(made->real("/opt/nuvara/etc"));
        std::filesystem::create_directories(made->real("/opt/nuvara/var/log"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(made->base() + "/xdg"));
        return made;
    }();
    return *root;
}

namespace {
[[maybe_unused]] const nuvtest::TestRoot& rootMadeFirst = testRoot();
}
