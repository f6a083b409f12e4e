#pragma once

#include <nuvcore/bundle/Bundle.h>

#include <memory>
#include <string>

namespace nuvprn::bundle {
class Bundle;
}

namespace slice::print::job {

// One bundle of a job's document, kept until the document ends (or a newer
// bundle of a single-entry type replaces it).
struct JobBundleContext
{
    // Owned.
    nuvcore::Bundle* bundle = nullptr;
    // The processor's view of the same record (borrows the bundle's buffer); owned.
    nuvprn::bundle::Bundle* view = nullptr;
    // Read from the Resource slice under a read lock still to be released.
    bool fromResource = false;
    // Delete the resource when the entry is dropped.
    bool autoDelete = false;
    // Empty for a bundle encoded from raw data.
    std::string resourceId;
};

} // namespace slice::print::job
