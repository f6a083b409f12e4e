#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace driver::util {

// The filter links only libcups, so it carries its own copy of the suite's
// fixed-path rule: when NUVARA_ROOT names a folder, that folder goes in front
// of every fixed system path ("/etc/printers/..."). Read on every call.
inline std::string systemPath(std::string_view fixedPath)
{
    std::string root;
    if (const char* value = std::getenv("NUVARA_ROOT")) {
        root = value;
    }
    while (!root.empty() && root.back() == '/') {
        root.pop_back();
    }
    if (fixedPath.empty() || fixedPath.front() != '/') {
        return std::string(fixedPath);
    }
    return root + std::string(fixedPath);
}

// True for a name that may stand for one entry of a folder: not null, not
// empty, no "/" and no "..". Printer, profile and resource names come from
// the job and must never reach outside their folder.
inline bool isSafeFileName(const char* name)
{
    if (name == nullptr || *name == '\0') {
        return false;
    }
    std::string_view text(name);
    return text.find('/') == std::string_view::npos && text.find("..") == std::string_view::npos;
}

} // namespace driver::util
