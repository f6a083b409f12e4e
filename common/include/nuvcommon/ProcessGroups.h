#pragma once

#include <sys/types.h>

#include <vector>

// The groups this process runs in: its real and effective groups and its
// supplementary ones (a group the user was added to in the group database
// counts only from the user's next login).
std::vector<gid_t> processGroups();

// Whether `group` is one of `groups`.
bool hasGroup(const std::vector<gid_t>& groups, gid_t group);
