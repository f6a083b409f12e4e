/*
 * Serves the Devices and Resource slices' own methods from memory: device data for printers that
 * were added, and bundles kept under resource ids. Control enters at answer(), which picks by
 * slice name and method, turns the two object ids into Poco::Any pointers through the registry and
 * passes resource methods on to _resourceMethod(). The code 0 means success, -1 means the method
 * is not answered here, and other codes are refusals. Resources, their lock counts and the id
 * counter are shared state guarded by resourcesLock_.
 */
#include <nuvtest/TestResourceStore.h>

#include <nuvcore/IObjectManager.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <set>

TestResourceStore::TestResourceStore() = default;

TestResourceStore::~TestResourceStore() = default;

// Takes no lock, so add printers before calls can arrive; the test slice does so while reading its
// rules in its constructor. A second rule for the same name replaces the id.
void TestResourceStore::addPrinter(const std::string& name, const std::string& id)
{
    printers_[name] = id;
}

int TestResourceStore::answer(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                              nuvcore::IObjectManager* registry, const std::string& inObjectId,
                              const std::string& outObjectId)
{
    const bool devices = sliceName == "DevicesSlice" && method == nuvcore::slice::DevicesSlice_GetDeviceData;
    // This is a range test, so the Resource methods from Write to GetTargetsList must stay
    // contiguous in the enumeration.
    const bool resource = sliceName == "ResourceSlice" &&
                          method >= nuvcore::slice::ResourceSlice_Resource_Write &&
                          method <= nuvcore::slice::ResourceSlice_Resource_GetTargetsList;
    if (!devices && !resource)
        return -1;
    if (registry == nullptr)
        return 1;
    // Both pointers stay null when their id is empty, and the branches below test for that before
    // using them.
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!inObjectId.empty())
        registry->Get(inObjectId, &in);
    if (!outObjectId.empty())
        registry->Get(outObjectId, &out);
    try {
        if (devices) {
            // AnyCast to a value throws BadCastException on another type, which the catch below
            // turns into 1; the null test here covers a null pointer of the right type.
            if (in == nullptr || out == nullptr || Poco::AnyCast<std::string*>(*in) == nullptr)
                return 1;
            auto printer = printers_.find(*Poco::AnyCast<std::string*>(*in));
            if (printer == printers_.end())
                return 21;
            // Poco::Any holds the bare pointer and will not delete the dictionary, so whoever
            // consumes the out-object has to free it.
            auto* data = new nuvcore::type::dictionary::StringStringDictionary;
            data->add("Name", printer->first);
            data->add("Id", printer->second);
            *out = data;
            return 0;
        }
        return _resourceMethod(method, in, out);
    } catch (const Poco::BadCastException&) {
        return 1;
    }
}

// A resource id in-object: the slice's const form or a plain text.
const std::string* TestResourceStore::resourceIdOf(Poco::Any* in)
{
    if (in == nullptr || in->empty())
        return nullptr;
    // To Poco::Any, const std::string* and std::string* are unrelated types, so each needs its own
    // cast.
    if (in->type() == typeid(const std::string*))
        return Poco::AnyCast<const std::string*>(*in);
    return Poco::AnyCast<std::string*>(*in);
}

// Answers -1 for an id that is not stored, which keeps it apart from 0, a stored resource without
// read locks.
int TestResourceStore::readLocks(const std::string& id)
{
    std::lock_guard<std::mutex> guard(resourcesLock_);
    auto stored = resources_.find(id);
    return stored == resources_.end() ? -1 : static_cast<int>(stored->second.readLocks);
}

int TestResourceStore::_resourceMethod(nuvcore::slice::SliceMethodType method, Poco::Any* in, Poco::Any* out)
{
    // Held for the whole method; the mutex is not recursive, so calling readLocks() from a case
    // below would deadlock.
    std::lock_guard<std::mutex> guard(resourcesLock_);
    switch (method) {
    case nuvcore::slice::ResourceSlice_Resource_Write: {
        auto* write =
            in == nullptr ? nullptr : Poco::AnyCast<nuvcore::slice::SlicesResource_WriteObject*>(*in);
        if (write == nullptr || write->bundle == nullptr || write->bundle->isUndefined())
            return 1;
        // With the counter at 4 the resource becomes "RES4" and the counter moves to 5. The id is
        // also written back into the caller's object.
        if (!write->isResourceIdDefined)
            write->resourceId = "RES" + std::to_string(nextResource_++);
        auto stored = resources_.find(write->resourceId);
        if (stored != resources_.end() && !write->isUpdateAllowed)
            return 1;
        StoredResource& slot = resources_[write->resourceId];
        slot.target = write->target;
        // The store owns the bundle from here on. The refusals above leave it with the caller, and
        // an update keeps the slot's lock count.
        slot.bundle.reset(write->bundle);
        if (out != nullptr)
            *out = new std::string(write->resourceId);
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_Read: {
        auto* base = in == nullptr ? nullptr : Poco::AnyCast<nuvcore::slice::SlicesResource_BaseObject*>(*in);
        if (base == nullptr || out == nullptr)
            return 1;
        auto stored = resources_.find(base->resourceId);
        if (stored == resources_.end())
            return 1;
        *out = stored->second.bundle->clone();
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_ReadWithLock: {
        const std::string* id = resourceIdOf(in);
        if (id == nullptr || out == nullptr)
            return 1;
        auto stored = resources_.find(*id);
        if (stored == resources_.end())
            return 1;
        ++stored->second.readLocks;
        *out = stored->second.bundle->clone();
        // The reader receives a clone, so the stored bundle stays with the store.
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_ReleaseReadWithLock: {
        const std::string* id = resourceIdOf(in);
        auto stored = id == nullptr ? resources_.end() : resources_.find(*id);
        // Refusing at zero keeps the count from dropping below it when releases outnumber locked
        // reads.
        if (stored == resources_.end() || stored->second.readLocks == 0)
            return 1;
        --stored->second.readLocks;
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_Delete: {
        const std::string* id = resourceIdOf(in);
        if (id == nullptr)
            return 1;
        return resources_.erase(*id) == 1 ? 0 : 1;
    }
    case nuvcore::slice::ResourceSlice_Resource_GetTargetsList: {
        auto* targets = in == nullptr ? nullptr : Poco::AnyCast<std::set<std::string>*>(*in);
        if (targets == nullptr)
            return 1;
        // Two resources with the same target give one entry, and entries the caller already had in
        // the set remain.
        for (const auto& [id, resource] : resources_)
            targets->insert(resource.target);
        return 0;
    }
    default:
        return 1;
    }
}
