/*
 * Asks the scheduler for a queue's jobs in one IPP request and turns the flat list of attributes
 * in the reply into one QueueJob per job group, with the names of all its attributes and the
 * values of four.
 */
#include "nuvtest/QueueJobs.h"

#include <cups/cups.h>

namespace nuvtest {

std::vector<QueueJob> jobsOf(const std::string& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const std::string uri = "ipp://localhost/printers/" + queue;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    // Without this the scheduler lists only jobs not yet completed.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    // cupsDoRequest frees the request, so only the response is deleted below; a null response has
    // no attributes and gives an empty list.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::vector<QueueJob> jobs;
    // Each job is a group of its own; a nameless separator ends a group.
    bool groupStarts = true;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
        if (ippGetName(a) == nullptr) {
            groupStarts = true;
            continue;
        }
        if (ippGetGroupTag(a) != IPP_TAG_JOB) {
            continue;
        }
        // Adding the job at its first attribute, not at the separator, keeps the leading operation
        // group from leaving an empty job.
        if (groupStarts) {
            jobs.emplace_back();
            groupStarts = false;
        }
        const std::string name = ippGetName(a);
        QueueJob& job = jobs.back();
        job.attributes.insert(name);
        if (name == "copies") {
            job.copies = ippGetInteger(a, 0);
        } else if (name == "fit-to-page") {
            job.fitToPage = ippGetBoolean(a, 0) != 0;
        } else if (name == "orientation-requested") {
            job.orientation = ippGetInteger(a, 0);
        } else if (name == "sides") {
            job.sides = ippGetString(a, 0, nullptr);
        }
    }
    ippDelete(response);
    return jobs;
}

} // namespace nuvtest
