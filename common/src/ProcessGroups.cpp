/*
 * Collects the group ids the process runs with and tests whether a group is among them.
 */
#include <nuvcommon/ProcessGroups.h>

#include <algorithm>

#include <unistd.h>

std::vector<gid_t> processGroups()
{
    // POSIX leaves open whether getgroups reports the effective group, so it is put in first; an
    // id may therefore appear twice.
    std::vector<gid_t> groups{getgid(), getegid()};
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> supplementary(static_cast<std::size_t>(count));
        const int read = getgroups(count, supplementary.data());
        if (read > 0) {
            groups.insert(groups.end(), supplementary.begin(), supplementary.begin() + read);
        }
    }
    return groups;
}

bool hasGroup(const std::vector<gid_t>& groups, gid_t group)
{
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}
