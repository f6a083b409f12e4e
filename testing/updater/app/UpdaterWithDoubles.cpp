// nuvupdate on the doubles of its platform classes, for tests in which
// another program starts the updater (the notifier, from its download): the
// program's own entry, with the stand-in named by NUVTEST_MANAGER_NAME as the
// manager it closes, dpkg pointed at the private root NUVARA_ROOT names, and
// a restart that is only counted. Without both it refuses to run, so that it
// never reaches the machine's own dpkg database.

#include "UpdaterPlatform.h"
#include "UpdaterProgram.h"

#include <nuvtest/UpdaterDoubles.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* root = std::getenv("NUVARA_ROOT");
    const char* manager = std::getenv("NUVTEST_MANAGER_NAME");
    if (root == nullptr || *root == '\0' || manager == nullptr || *manager == '\0') {
        std::fprintf(stderr,
                     "%s: NUVARA_ROOT and NUVTEST_MANAGER_NAME must name the test's root and stand-in\n",
                     argc > 0 ? argv[0] : "nuvupdate");
        return 2;
    }
    nuvtest::NamedProcessFinder finder(QString::fromLocal8Bit(manager));
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner{std::string(root)};
    return updaterMain(argc, argv, {finder, quitter, restarter, runner, "nuvmanager"});
}
