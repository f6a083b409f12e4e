#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <mutex>
#include <set>
#include <string>

#include <sys/types.h>

namespace sliceServer {

// "ADDON.Launch": runs a program of the add-on folder with at most one
// argument (no shell) and answers its exit code (-1 when it crashed). The
// request blocks its connection until the program ends. 1800 when the
// command holds "..", does not resolve to a regular executable file inside
// the add-on folder (symbolic links are followed first), or the program
// cannot be started.
class AddOnService : public TableService<AddOnService>
{
public:
    // The folder is made absolute against the current working folder.
    AddOnService(nuvcore::transversal::IProviderTransversalObject* provider, const std::string& addOnFolder);

    static bool ValidateLaunchReq(const Poco::JSON::Object& request);
    bool Launch(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    const std::string& folder() const { return folder_; }

    // The real path of the program a command names, or empty when it is not
    // a regular executable file inside the folder.
    std::string resolveProgram(const std::string& command) const;

    // At service stop: add-on programs still running get SIGTERM, those
    // still running after graceMs get SIGKILL; launches after this call are
    // refused with 1800. Blocks up to graceMs.
    static void stopAllPrograms(int graceMs);
    // The number of add-on programs running now.
    static std::size_t runningPrograms();

private:
    std::string folder_;
};

} // namespace sliceServer
