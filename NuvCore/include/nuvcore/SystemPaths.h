#pragma once

#include <string>
#include <string_view>

namespace nuvcore {

// The one place that maps the suite's fixed system paths to real paths.
//
// Code keeps writing the fixed paths as the system knows them ("/etc/printers",
// "/var/run", "/opt/nuvara", "/tmp/nuvara/", ...) and passes them through
// resolve() right before it touches the file system. When the environment
// variable NUVARA_ROOT is set to a folder, that folder is put in front of every
// fixed path, so a test or an unprivileged user runs the whole suite inside it.
// The variable is read on every call; unset or empty, the real paths hold.
class SystemPaths
{
public:
    static constexpr const char* kRootVariable = "NUVARA_ROOT";

    // Fixed folders named by the suite.
    static constexpr const char* kPrinters = "/etc/printers";
    static constexpr const char* kRun = "/var/run";
    static constexpr const char* kTmpLogs = "/tmp/nuvara/";
    static constexpr const char* kOpt = "/opt";

    // The NUVARA_ROOT folder without a trailing "/", or "" when unset.
    static std::string root();

    // `fixedPath` prefixed with the root. An empty path stays empty, and a
    // relative path is returned unchanged (it is not a fixed system path).
    static std::string resolve(std::string_view fixedPath);

    // resolve(a + "/" + b) with exactly one "/" between the two.
    static std::string resolve(std::string_view folder, std::string_view name);
};

} // namespace nuvcore
