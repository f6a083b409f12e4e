#include "UpdaterTestEnvironment.h"

#include <nuvtest/OffscreenApplication.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

[[maybe_unused]] ::testing::Environment* const registered =
    nuvtest::addOffscreenApplication("nuvupdate_tests");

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
