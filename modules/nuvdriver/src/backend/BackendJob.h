#pragma once

#include "backend/ServiceChannel.h"

#include <string>

namespace driver::bundle {
class Bundle;
}

namespace driver::backend {

// One CUPS job carried to the service's Print slice: the job is added once
// the stream's first two bundles have named the service, every later bundle
// is stored through the resource socket and handed to the job by its method
// (a bitmap also prints its face), and the job is removed at the end.
class BackendJob
{
public:
    struct Info
    {
        std::string printer; // the CUPS queue, the service's printer name
        std::string jobId;   // the CUPS job id
        std::string user;
        std::string title;
    };

    enum class Outcome
    {
        Continue,
        Failed,
        Canceled, // the service answered 1705: the job was cancelled
    };

    explicit BackendJob(Info info) : info_(std::move(info)) {}

    // The next bundle of the stream, with the socket paths that the stream's
    // first two bundles gave (fixed paths, before NUVARA_ROOT).
    Outcome take(const bundle::Bundle& bundle, const std::string& printServer,
                 const std::string& resourceServer);
    // The stream ended: removes the job. Failed when no job was added (the
    // stream named no service) or the removal was refused.
    Outcome finish();
    // Removes the job, when one was added, after a failure or a cancel.
    void abandon();

    const std::string& trmxJobId() const { return trmxJobId_; }

    // The Print slice method that takes a bundle of `type`; null for a type
    // the job does not send.
    static const char* methodOf(unsigned int type);

private:
    Outcome start(const std::string& printServer, const std::string& resourceServer);
    Outcome send(const bundle::Bundle& bundle);
    Outcome call(const char* method, const std::string& params, std::string* content = nullptr);

    Info info_;
    ServiceChannel service_;
    std::string printSocket_;
    std::string resourceSocket_;
    std::string trmxJobId_;
    bool added_ = false;
};

} // namespace driver::backend
