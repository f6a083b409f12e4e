#pragma once

#include <map>
#include <string>

namespace nuvcore {
class Bundle;
}

namespace slice::resource {

// A store of bundles by resource id, each filed under a target. No lock of
// its own: the resource manager calls it only under its mutex. Results are
// 0 for success and 1 for a refusal; nothing is thrown.
class IStorageManager
{
public:
    virtual ~IStorageManager() = default;
    // Prepares the storage; `path` (may be null) is where a persistent
    // storage keeps its file, which it loads here. 0.
    virtual int initialize(const std::string* path) = 0;
    // Stores `bundle` (taken over on 0) under a new id; 1 when the id exists
    // (the bundle stays the caller's) or the storage cannot carry it.
    virtual int write(const std::string& target, const std::string& id, nuvcore::Bundle* bundle) = 0;
    // Replaces the bundle of an existing id (freed) by `bundle` (taken over
    // on 0), keeping the id's target; 1 when the id is not stored.
    virtual int update(const std::string& id, nuvcore::Bundle* bundle) = 0;
    // A new bundle for the caller: a copy with its own buffer (deepCopy) or
    // one that shares the stored buffer; 1 when the id is not stored or no
    // copy can be made.
    virtual int read(const std::string& id, bool deepCopy, nuvcore::Bundle** bundle) = 0;
    // 1 when the id is not stored.
    virtual int deleteResource(const std::string& id) = 0;
    // Deletes every resource of the target; 0.
    virtual int deleteResources(const std::string& target) = 0;
    // Adds id -> target of every entry, in id order; 1 (the pairs added before
    // stay) when the list already holds one of the ids; 0 for a null list.
    virtual int getList(std::map<std::string, std::string>* list) = 0;
    // Writes the persistent file; 0 written, 1 not written.
    virtual int saveResources() = 0;
};

} // namespace slice::resource
