#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <Poco/Any.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace nuvcore {
class Bundle;
class IObjectManager;
} // namespace nuvcore

// The Devices and Resource slices' own answers of the test slices, kept in
// memory. Devices: GetDeviceData (15) of a known printer writes its device
// data ("Name", "Id") into the out-object; 21 for an unknown printer.
// Resource: Resource_Write (60) stores a bundle under a new id when none is
// defined and refuses (1) to replace one unless replacing is allowed, or a
// write without a bundle; Resource_Read (61) answers a copy, 1 for an unknown
// id; Resource_ReadWithLock (62) answers a copy and counts a read lock that
// Resource_ReleaseReadWithLock (63) gives back (1 when none is held);
// Resource_Delete (64) 1 for an unknown id; Resource_GetTargetsList (65)
// fills the caller's set. The call objects are read through the registry; a
// missing registry or a bad object answers 1. answer() may be called from any
// thread; addPrinter() only before the first answer().
class TestResourceStore
{
public:
    TestResourceStore();
    ~TestResourceStore();
    TestResourceStore(const TestResourceStore&) = delete;
    TestResourceStore& operator=(const TestResourceStore&) = delete;

    void addPrinter(const std::string& name, const std::string& id);

    // The answer of `sliceName`'s `method`; -1 for a method the store does not answer.
    // The read locks held on a resource; -1 for an unknown id.
    int readLocks(const std::string& id);

    int answer(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
               nuvcore::IObjectManager* registry, const std::string& inObjectId,
               const std::string& outObjectId);

private:
    struct StoredResource
    {
        std::string target;
        std::unique_ptr<nuvcore::Bundle> bundle;
        unsigned int readLocks = 0;
    };

    static const std::string* resourceIdOf(Poco::Any* in);

    int _resourceMethod(nuvcore::slice::SliceMethodType method, Poco::Any* in, Poco::Any* out);

    std::map<std::string, std::string> printers_;
    std::mutex resourcesLock_;
    std::map<std::string, StoredResource> resources_;
    int nextResource_ = 1;
};
