#pragma once

#include <nuvcore/bundle/Bundle.h>
#include <string>

namespace nuvcore::slice {

// Stores a bundle as a resource. Without a defined id the Resource slice makes
// one; on success it owns the bundle, otherwise the caller keeps it.
struct SlicesResource_WriteObject
{
    std::string resourceId;
    std::string lockToken;
    std::string target;
    bool isResourceIdDefined = false;
    bool isPersistent = false;
    bool isUpdateAllowed = false;
    nuvcore::Bundle* bundle = nullptr;
};

} // namespace nuvcore::slice
