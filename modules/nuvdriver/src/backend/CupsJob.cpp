/*
 * Asks the scheduler over IPP about one job: its uuid, and whether it is over. Both questions go
 * through one request helper that yields null on any failure, which the callers turn into an empty
 * uuid or "not ended". Each response belongs to the caller that received it and is deleted there
 * once its value has been copied out.
 */
#include "backend/CupsJob.h"

#include "log/NuvLog.h"

#include <cups/cups.h>

#include <cstdlib>
#include <string>

namespace driver::backend {

namespace {

// Get-Job-Attributes of the job, answered within `timeoutMs`; null when
// the scheduler cannot be reached or does not answer.
ipp_t* jobAttributes(const std::string& jobId, const char* wanted, int timeoutMs)
{
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
    if (http == nullptr) {
        return nullptr;
    }
    // A scheduler that took the connection but answers nothing (it is
    // stopping) is given up on.
    httpSetTimeout(
        http, timeoutMs / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + jobId;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, wanted);
    // cupsDoRequest frees the request itself, so no path here deletes it. The response does not
    // depend on the connection, which can be closed before it is read.
    ipp_t* response = cupsDoRequest(http, request, "/");
    httpClose(http);
    // The successful IPP statuses end at this one; a higher status, such as an unknown job, counts
    // as no answer.
    if (response != nullptr && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

} // namespace

std::string CupsJob::uuid(const std::string& jobId, const char* options, int timeoutMs)
{
    cups_option_t* parsed = nullptr;
    const int count = cupsParseOptions(options != nullptr ? options : "", 0, &parsed);
    const char* given = cupsGetOption("job-uuid", count, parsed);
    // Copied here because the option's text belongs to the parsed array, which is freed next.
    std::string out = given != nullptr ? given : "";
    cupsFreeOptions(count, parsed);
    if (!out.empty() || jobId.empty()) {
        return out;
    }
    ipp_t* response = jobAttributes(jobId, "job-uuid", timeoutMs);
    if (response == nullptr) {
        return {};
    }
    if (ipp_attribute_t* attribute = ippFindAttribute(response, "job-uuid", IPP_TAG_URI)) {
        out = ippGetString(attribute, 0, nullptr);
    }
    ippDelete(response);
    return out;
}

bool CupsJob::ended(const std::string& jobId, int timeoutMs)
{
    ipp_t* response = jobAttributes(jobId, "job-state", timeoutMs);
    if (response == nullptr) {
        NuvLog::print(LOG_INFO_T, "[CupsJob::ended] [Job %s: the scheduler does not answer]", jobId.c_str());
        return false;
    }
    // IPP job states begin at 3, so an answer without the attribute leaves 0, matches no final
    // state and reads as not ended. statusOf() then stops the job without cancelling it.
    int state = 0;
    if (ipp_attribute_t* attribute = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
        state = ippGetInteger(attribute, 0);
    }
    ippDelete(response);
    NuvLog::print(LOG_INFO_T, "[CupsJob::ended] [Job %s: job-state %d]", jobId.c_str(), state);
    return state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_COMPLETED;
}

} // namespace driver::backend
