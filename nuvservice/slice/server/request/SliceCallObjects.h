#pragma once

#include <nuvcore/IObjectManager.h>

#include <Poco/Any.h>

#include <string>

namespace sliceServer {

// The in- and out-object of one inter-slice call made by the request server.
// Whatever way the call ends, the registered ids are unregistered (the
// out-object's first) and then both objects are freed through the registry,
// including an out-object the slice wrote on a failure.
struct SliceCallObjects
{
    explicit SliceCallObjects(nuvcore::IObjectManager* objectRegistry) : registry(objectRegistry) {}
    ~SliceCallObjects()
    {
        if (outRegistered)
            registry->Unregister(outId);
        if (inRegistered)
            registry->Unregister(inId);
        registry->Delete(&in);
        registry->Delete(&out);
    }
    SliceCallObjects(const SliceCallObjects&) = delete;
    SliceCallObjects& operator=(const SliceCallObjects&) = delete;

    // Registers both objects; false when the registry refuses one.
    bool registerBoth()
    {
        inRegistered = registry->Register(&in, &inId) == 0;
        if (!inRegistered)
            return false;
        outRegistered = registry->Register(&out, &outId) == 0;
        return outRegistered;
    }

    nuvcore::IObjectManager* registry;
    Poco::Any in;
    Poco::Any out;
    std::string inId;
    std::string outId;
    bool inRegistered = false;
    bool outRegistered = false;
};

} // namespace sliceServer
