/*
 * Follows one connection's Print slice traffic to know which job would be orphaned if its client
 * vanished. After each call note() reads the method, the answer code and the in- and out-objects,
 * and hold() moves the remembered job and its CUPS id together. When a reply can't be delivered,
 * drop() turns that memory into one last PrintSlice.RemoveJob through the object registry.
 */
#include "slice/server/request/internal/HeldPrintJob.h"

#include "slice/server/request/SliceCallObjects.h"

#include "slice/ErrorCode.h"
#include "slice/print/JobCardRecord.h"
#include <nuvcore/Log.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>

#include <map>

namespace sliceServer {

namespace {

using TextMap = std::map<std::string, std::string>;

// The Print slice's answer for a supervisor that another call is using: the
// job is still there and its remover may try again.
constexpr int kSupervisorBusy = nuvcore::ErrorCode::kPrintActionInProgress;

// The pointer an Any holds, or null when it is empty or of another type; testing first keeps
// AnyCast from throwing on a mismatch.
template <typename T>
const T* held(const Poco::Any& any)
{
    return !any.empty() && any.type() == typeid(T*) ? Poco::AnyCast<T*>(any) : nullptr;
}

} // namespace

void HeldPrintJob::note(nuvcore::slice::SliceMethodType method, const Poco::Any& in, const Poco::Any& out,
                        int code)
{
    using namespace nuvcore::slice;
    const std::string& key = nuvcore::print::Global::_cstIJobDataManagerKeyTRMXJobId;
    switch (method) {
    case PrintSlice_AddJob:
        // Both a zero code and a text out-object are needed; a failed AddJob leaves the previously
        // held job as it was.
        if (const std::string* added = held<std::string>(out); code == 0 && added != nullptr) {
            jobId_ = *added;
            const TextMap* params = held<TextMap>(in);
            const auto uuid = params != nullptr ? params->find(slice::print::JobCardRecord::kJobUuidKey)
                                                : TextMap::const_iterator();
            // The params test comes first, since without params the iterator is a default one that
            // must not be compared.
            jobUuid_ = params != nullptr && uuid != params->end() ? uuid->second : std::string();
        }
        return;
    case PrintSlice_RemoveJob:
        // Any answer but busy, errors included, forgets the job, so drop() will not remove it
        // again.
        if (code != kSupervisorBusy)
            hold({});
        return;
    case PrintSlice_PrintFace:
        if (const std::string* job = held<std::string>(in))
            hold(*job);
        return;
    case PrintSlice_GetJobsList:
    case PrintSlice_RegisterObs:
    case PrintSlice_UnregisterObs:
    case PrintSlice_GetJobId:
    case PrintSlice_GetUnexpectedEvent:
    case PrintSlice_SetUnexpectedEventAction:
        return;
    default:
        break;
    }
    // The range test relies on the order of the enum: methods outside these two bounds may carry
    // the same map key without touching the held job.
    if (method < PrintSlice_GetJobsList || method > PrintSlice_SetUnexpectedEventAction)
        return;
    if (const TextMap* map = held<TextMap>(in)) {
        const auto job = map->find(key);
        if (job != map->end())
            hold(job->second);
    }
}

void HeldPrintJob::hold(const std::string& jobId)
{
    // With job "7" held, a call on "7" keeps the CUPS id, while one on "8", or hold({}), clears
    // it.
    if (jobId != jobId_)
        jobUuid_.clear();
    jobId_ = jobId;
}

void HeldPrintJob::drop(nuvcore::IObjectManager* registry, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint)
{
    if (jobId_.empty() || registry == nullptr || outEntryPoint == nullptr)
        return;
    // Copied before hold({}) empties jobId_; forgetting first means a second drop() sends nothing.
    const std::string jobId = jobId_;
    hold({});
    SliceCallObjects call(registry);
    call.in = new TextMap{{nuvcore::print::Global::_cstIJobDataManagerKeyTRMXJobId, jobId}};
    int code = nuvcore::ErrorCode::kFailed;
    if (call.registerBoth())
        code = outEntryPoint->Push("PrintSlice", nuvcore::slice::PrintSlice_RemoveJob, call.inId, call.outId);
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
        .log("[TRMXSlServer] [HeldPrintJob::drop] [client gone before its answer] [TRMXJobId: %s] [result: "
             "%d]",
             jobId, code);
}

} // namespace sliceServer
