// The updater's process finder on the system's pgrep: this user's processes
// of exactly the name asked for, never another user's (the updater could not
// ask those to quit, and would wait for them in vain).

#include "ManagerStandIn.h"

#include <nuvcommon/ProcessFinder.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using updatertest::ManagerStandIn;

constexpr int kNobody = 65534;

TEST(ProcessFinder, FindsThisUsersProcessesOfExactlyTheName)
{
    nuvtest::TempDir folder{"nuvupdate-finder"};
    const QString own = updatertest::uniqueManagerName();
    const QString foreign = updatertest::uniqueManagerName();
    ManagerStandIn ownManager(folder, own, false);
    ASSERT_TRUE(ownManager.ready());
    std::unique_ptr<ManagerStandIn> foreignManager;
    if (::geteuid() == 0) {
        foreignManager = std::make_unique<ManagerStandIn>(folder, foreign, false, kNobody);
        ASSERT_TRUE(foreignManager->ready());
    }
    struct Case
    {
        const char* what;
        QString name;
        ProcessFinder::State state;
        QList<pid_t> pids;
    };
    const std::vector<Case> cases = {
        {"this user's process", own, ProcessFinder::State::Running, {ownManager.pid()}},
        {"the start of its name", own.chopped(1), ProcessFinder::State::NotRunning, {}},
        {"a process of another user", foreign, ProcessFinder::State::NotRunning, {}},
    };
    ProcessFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (foreignManager == nullptr && c.name == foreign) {
            continue; // only root starts a process as another user
        }
        const ProcessFinder::Result found = finder.find(c.name);
        EXPECT_EQ(found.state, c.state) << found.error.toStdString();
        EXPECT_EQ(found.pids, c.pids);
    }
}

} // namespace
