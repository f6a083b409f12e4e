#pragma once

#include <string>

namespace nuvcore::slice {

// Names a stored resource: its id, the lock token and its target.
struct SlicesResource_BaseObject
{
    std::string resourceId;
    std::string lockToken;
    std::string target;
};

} // namespace nuvcore::slice
