#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <Poco/Any.h>

#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// The print job that one connection's Print slice calls work on: the job
// its PrintSlice.AddJob made, or the job ("TRMXJobId", or the job id of
// PrintSlice.PrintFace) of its last call on one, until a PrintSlice.RemoveJob
// of the connection ended it. A client that went away before the answer of
// such a call could be handed to it (the CUPS back end of a cancelled job)
// leaves a job that nobody will end: drop() removes it. Used by the
// connection's thread only.
class HeldPrintJob
{
public:
    // Notes a call the Print slice answered `code`, with its in-object and
    // out-object as the slice left them.
    void note(nuvcore::slice::SliceMethodType method, const Poco::Any& in, const Poco::Any& out, int code);
    const std::string& jobId() const { return jobId_; }
    // The held job's CUPS job ("JobUuid" of its AddJob); empty when it named
    // none, or when the connection's calls moved to a job it did not add.
    const std::string& jobUuid() const { return jobUuid_; }
    // Removes the held job with PrintSlice.RemoveJob and forgets it; nothing
    // when no job is held. Its answer is only logged.
    void drop(nuvcore::IObjectManager* registry, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint);

private:
    void hold(const std::string& jobId);

    std::string jobId_;
    std::string jobUuid_;
};

} // namespace sliceServer
