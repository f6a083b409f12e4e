#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nuvtest {

// What the scheduler holds of one job.
struct QueueJob
{
    int copies = -1;
    std::optional<bool> fitToPage;
    int orientation = -1;
    std::string sides;
    std::set<std::string> attributes;
};

// Every job of the queue (completed ones included) of the scheduler that
// libcups reaches, oldest first.
std::vector<QueueJob> jobsOf(const std::string& queue);

} // namespace nuvtest
