#pragma once

#include <Poco/Any.h>

#include <string>

namespace nuvcore {

// The registry of the in- and out-objects of inter-slice calls. It holds
// pointers to the callers' Poco::Any objects and owns none of them.
class IObjectManager
{
public:
    virtual ~IObjectManager() = default;
    // Makes the registry usable; always 0.
    virtual int Initialize() = 0;
    // Stores `any` under a new id written to *id; 1 when not initialised.
    virtual int Register(Poco::Any* any, std::string* id) = 0;
    // Forgets the id; nothing when unknown.
    virtual void Unregister(std::string id) = 0;
    // *out = the Poco::Any registered under id; 1 when not initialised or unknown.
    virtual int Get(std::string id, Poco::Any** out) = 0;
    // Frees the object the Poco::Any points to, chosen by the held pointer
    // type; an empty, null or unlisted value frees nothing. `any` itself is
    // left as it is.
    virtual void Delete(Poco::Any* any) = 0;
};

} // namespace nuvcore
