/*
 * Thin access layer between the print code and the Device and Resource slices, the settings
 * library and CUPS. The device functions forward to the slice helpers and pass their result codes
 * back. The unexpected-event functions turn a map into text and back: writing joins the entries,
 * encodes them and stores the bundle under an id built from the printer key, and reading fetches
 * that id and hands the text to the parser. The job functions go through one helper that lists a
 * queue's jobs and one that sends the cancel request. Nothing is kept between calls, so each
 * answer reflects the moment of the call.
 */
#include "nuvprint/print/util/Utils.h"

#include "slice/ErrorCode.h"
#include <nuvara/com/cups/CupsLib.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/print/Global.h>

#include <memory>
#include <sstream>

namespace nuvprint::util {

using nuvcore::ErrorCode;

namespace helper = interslice::com::helper;
using nuvcore::print::Global;

// Like the device wrappers after it, this passes its pointers on without checking them and changes
// only the type of the result code.
unsigned int DeviceMclOpen(Registry* registry, Caller* caller,
                           nuvcore::slice::SlicesDevices_Mcl_OpenObject* in)
{
    return static_cast<unsigned int>(helper::DeviceMclOpen(registry, caller, in));
}

unsigned int DeviceMclClose(Registry* registry, Caller* caller,
                            nuvcore::slice::SlicesDevices_Mcl_BaseObject* in)
{
    return static_cast<unsigned int>(helper::DeviceMclClose(registry, caller, in));
}

unsigned int DeviceMclClaim(Registry* registry, Caller* caller,
                            nuvcore::slice::SlicesDevices_Mcl_ClaimObject* in)
{
    return static_cast<unsigned int>(helper::DeviceMclClaim(registry, caller, in));
}

unsigned int DeviceMclRelease(Registry* registry, Caller* caller,
                              nuvcore::slice::SlicesDevices_Mcl_BaseObject* in)
{
    return static_cast<unsigned int>(helper::DeviceMclRelease(registry, caller, in));
}

unsigned int DeviceMclSend(Registry* registry, Caller* caller,
                           nuvcore::slice::SlicesDevices_Mcl_SendObject* in,
                           std::vector<unsigned char>* answer)
{
    return static_cast<unsigned int>(helper::DeviceMclSend(registry, caller, in, answer));
}

unsigned int DeviceStatusRefresh(Registry* registry, Caller* caller,
                                 nuvcore::slice::SlicesDevices_Status_BaseObject* in)
{
    return static_cast<unsigned int>(helper::DeviceStatusRefresh(registry, caller, in));
}

unsigned int DeviceStatusGet(Registry* registry, Caller* caller,
                             nuvcore::slice::SlicesDevices_Status_BaseObject* in, DeviceStatusMap** status)
{
    return static_cast<unsigned int>(helper::DeviceStatusGet(registry, caller, in, status));
}

unsigned int DeviceInfColRefresh(Registry* registry, Caller* caller,
                                 nuvcore::slice::SliceDevice_Info_BaseObject* in)
{
    return static_cast<unsigned int>(helper::DeviceInfColRefresh(registry, caller, in));
}

unsigned int DeviceOptionIsPresent(Registry* registry, Caller* caller,
                                   nuvcore::slice::SlicesDevices_Opt_BaseObject* in, bool* present)
{
    return static_cast<unsigned int>(helper::DeviceOptionIsPresent(registry, caller, in, present));
}

unsigned int DeviceSettingsRulesApply(Registry* registry, Caller* caller,
                                      nuvcore::slice::SliceDevice_SettingsRules_BaseObject* in)
{
    return static_cast<unsigned int>(helper::DeviceSettingsRulesApply(registry, caller, in));
}

// Works backwards, cutting one entry off the end per round. With "a=1;b=2;" the final ";" goes
// first, then the last "=" yields value "2" and leaves "a=1;b", whose last ";" yields key "b" and
// leaves "a=1" for the next round. As the cut is at the last "=", a key may contain that character
// but a value may not.
bool buildMapForUnexpectedEventBundle(std::string* text, std::map<std::string, std::string>* map)
{
    if (text == nullptr || map == nullptr)
        return false;
    std::string rest = *text;
    // The last character is dropped whatever it is, so the text has to end with the entry
    // separator, as the writer below produces it.
    if (!rest.empty())
        rest.pop_back(); // the ";" that ends the last entry
    while (!rest.empty()) {
        auto equals = rest.rfind(Global::UE_BUNDLE_VALUES_SEP);
        if (equals == std::string::npos) {
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[NuvPrint] [buildMapFromString] [Unable to build Map]");
            return false;
        }
        std::string value = rest.substr(equals + 1);
        rest.resize(equals);
        std::string key;
        auto separator = rest.rfind(Global::UE_BUNDLE_KEYS_SEP);
        if (separator != std::string::npos && separator > 0) {
            key = rest.substr(separator + 1);
            rest.resize(separator);
        } else {
            // No separator left means this is the first entry of the text; clearing the rest ends
            // the loop.
            key = rest;
            rest.clear();
        }
        // Entries with an empty key or value are skipped without failing the parse, so "k=;"
        // leaves no trace in the map. insert() keeps what is already there, and since the parse
        // runs backwards, "a=1;a=2;" gives "2".
        if (!key.empty() && !value.empty())
            map->insert({key, value});
    }
    return true;
}

unsigned int readUnexpectedEventBundle(Registry* registry, Caller* caller, std::string printerKey,
                                       std::map<std::string, std::string>* map)
{
    nuvcore::slice::SlicesResource_BaseObject in;
    in.resourceId = Global::UE_BUNDLE_ID_PREFIX + printerKey;
    nuvcore::Bundle* bundle = nullptr;
    int read = helper::ResourceRead(registry, caller, &in, &bundle);
    if (read != 0)
        return static_cast<unsigned int>(read);
    std::string text;
    // The size is passed explicitly because the buffer need not end in a null byte. The copy has
    // to be made before the bundle is deleted below.
    if (bundle != nullptr && bundle->getBuffer() != nullptr)
        text.assign(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize());
    nuvcore::MemTrace::free(typeid(bundle), bundle);
    delete bundle;
    // The parser accepts empty text and returns true, so without this test an empty record would
    // pass for a successful read.
    if (text.empty())
        return ErrorCode::kFailed;
    return buildMapForUnexpectedEventBundle(&text, map) ? ErrorCode::kOk : ErrorCode::kFailed;
}

// The map is iterated in key order, so equal maps give identical text. Keys and values are written
// without escaping: neither may contain the entry separator.
unsigned int writeUnexpectedEventBundle(Registry* registry, Caller* caller, std::string printerKey,
                                        std::map<std::string, std::string> map)
{
    std::stringstream text;
    for (const auto& [key, value] : map)
        text << key << Global::UE_BUNDLE_VALUES_SEP << value << Global::UE_BUNDLE_KEYS_SEP;
    // An empty map is refused before anything is sent, so a stored record cannot be emptied
    // through this call.
    if (text.str().empty())
        return ErrorCode::kFailed;
    nuvcore::BufferBundleEncoder encoder(false);
    if (!encoder.digest(nuvcore::Bundle::PERIODICAL_EVENTS, &text))
        return ErrorCode::kFailed;
    auto* bundle = new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
    nuvcore::MemTrace::alloc(typeid(bundle), bundle);
    nuvcore::slice::SlicesResource_WriteObject in;
    // The id depends on the printer key alone and must be built exactly as in the read function,
    // or the record will not be found again.
    in.resourceId = Global::UE_BUNDLE_ID_PREFIX + printerKey;
    in.target = printerKey;
    in.isResourceIdDefined = true;
    in.isPersistent = true;
    in.isUpdateAllowed = true;
    in.bundle = bundle;
    std::string storedId;
    int written = helper::ResourceWrite(registry, caller, &in, &storedId);
    // The bundle is deleted here only when the write was refused; after a result of 0 this
    // function no longer touches it.
    if (written != 0) {
        nuvcore::MemTrace::free(typeid(bundle), bundle);
        delete bundle;
    }
    return static_cast<unsigned int>(written);
}

std::string getValueFromNuvSettings(std::string printerName, nuvsettings_key_e key)
{
    nuvsettings_ctx* settings = NuvSettings_Create(printerName.c_str(), nullptr);
    if (settings == nullptr)
        return {};
    std::string result;
    const char* value = nullptr;
    // The text is copied while the settings context still exists, so the result does not depend on
    // how long the pointer stays valid. A caller cannot tell a missing setting from an empty one.
    if (NuvSettings_GetValue(settings, key, &value) && value != nullptr)
        result = value;
    NuvSettings_Delete(settings);
    return result;
}

namespace {

// The queue's jobs as CUPS lists them (which: CUPS_WHICHJOBS_*), handed to
// `visit`; nothing when CUPS is missing or lists none.
template <typename Visit>
void forEachJob(const std::string& queue, int which, Visit visit)
{
    const auto& cups = nuvara::CupsLib::get();
    if (cups.cupsGetJobs2 == nullptr || cups.cupsFreeJobs == nullptr)
        return;
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, not just those of the current one. CUPS returns -1 on
    // failure, which the test below treats like an empty list.
    int count = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, which);
    if (count < 1 || jobs == nullptr) {
        if (jobs != nullptr)
            cups.cupsFreeJobs(count, jobs);
        return;
    }
    // The job entries live only until the list is freed, so a visitor must copy what it wants to
    // keep.
    for (int i = 0; i < count; ++i)
        visit(jobs[i]);
    cups.cupsFreeJobs(count, jobs);
}

// CUPS's Cancel-Job request for the job (job ids are unique to the server).
void cancelJob(unsigned int jobId)
{
    const auto& cups = nuvara::CupsLib::get();
    // All the functions are tested before the request is created, so no request is left half
    // built.
    if (cups.ippNewRequest == nullptr || cups.httpAssembleURIf == nullptr || cups.ippAddString == nullptr ||
        cups.cupsDoFileRequest == nullptr || cups.ippDelete == nullptr || cups.cupsUser == nullptr)
        return;
    char uri[1024];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%u",
                          jobId);
    ipp_t* request = cups.ippNewRequest(IPP_OP_CANCEL_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    // cupsDoFileRequest frees the request itself, so only the response is deleted here.
    ipp_t* response = cups.cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/jobs/", nullptr);
    if (response != nullptr)
        cups.ippDelete(response);
}

} // namespace

namespace {

// Whether the queue's job `jobId`, among the jobs `which`, is in `state`.
bool jobIsIn(const std::string* queueName, unsigned int jobId, int which, ipp_jstate_t state)
{
    if (queueName == nullptr)
        return false;
    bool found = false;
    forEachJob(*queueName, which, [&](const cups_job_t& job) {
        if (job.id == static_cast<int>(jobId) && job.state == state)
            found = true;
    });
    return found;
}

} // namespace

bool isJobInDeletingState(std::string* queueName, unsigned int jobId)
{
    // Canceled jobs are no longer active for CUPS, so the active list would miss them; hence all
    // jobs are asked for.
    return jobIsIn(queueName, jobId, CUPS_WHICHJOBS_ALL, IPP_JSTATE_CANCELED);
}

bool isJobProcessing(std::string* queueName, unsigned int jobId)
{
    // A processing job is by definition among the active ones, so the shorter list is enough.
    return jobIsIn(queueName, jobId, CUPS_WHICHJOBS_ACTIVE, IPP_JSTATE_PROCESSING);
}

void deleteJobFromSpooler(std::string* queueName, unsigned int jobId, bool cancelDirectly)
{
    if (queueName == nullptr)
        return;
    // The direct path does not need the queue name, yet a null name has already ended the call
    // above.
    if (cancelDirectly) {
        cancelJob(jobId);
        return;
    }
    bool listed = false;
    forEachJob(*queueName, CUPS_WHICHJOBS_COMPLETED, [&](const cups_job_t& job) {
        if (job.id == static_cast<int>(jobId))
            listed = true;
    });
    // The visitor only sets a flag; the cancel request goes out after the job list has been freed.
    if (listed)
        cancelJob(jobId);
}

} // namespace nuvprint::util
