/*
 * Answers slice calls from memory so the monitor code can be run without a device or a resource
 * store. A call arrives as two ids; the slice looks both up in the shared object registry, reads
 * its input from one entry and places its answer in the other. Records written through the
 * Resource methods are kept and can be read back later, while the answers to Device methods are
 * set by the test beforehand. The bus class builds the registry, the bus and two such slices in
 * dependency order, and takes the slices off the bus before they are destroyed.
 */
#pragma once

// A recording stand-in for the Device and Resource slices on the real bus:
// it keeps what the monitor code sends and stores, and answers as told.

#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/IGenericKeyValueList.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/ForwardingSlice.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace monitortest {

using Bytes = std::vector<unsigned char>;

// One send as the slice saw it, with the bytes copied so that it stays readable after the caller's
// buffer is gone.
struct Sent
{
    std::string printer;
    std::string clientId;
    int action;
    Bytes data;
    unsigned int timeout;
};

class RecordingSlice : public nuvtest::ForwardingSlice
{
public:
    // The registry is borrowed and must outlive the slice. It may still be uninitialized here,
    // since its address is merely stored.
    explicit RecordingSlice(nuvcore::IObjectManager* registry) : registry_(registry) {}
    ~RecordingSlice() override
    {
        // An accepted write hands its bundle over to this slice, so whatever is still stored is
        // freed here.
        for (auto& entry : stored)
            delete entry.second.bundle;
    }

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        // Recorded before the lookup, so a push that fails with 23 still appears in the list.
        methods.push_back(method);
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        // Both ids must already be registered. The out entry is reached by pointer, so assigning
        // through it puts the answer where the caller will look.
        if (registry_->Get(inId, &in) != 0 || registry_->Get(outId, &out) != 0)
            return 23;
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Send:
            // The registry entry holds a pointer to the input object, and the cast needs exactly
            // that pointer type; Poco throws on a mismatch.
            return send(*Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_SendObject*>(*in), out);
        case nuvcore::slice::DeviceSlice_Opt_IsPresent: {
            auto* option = Poco::AnyCast<nuvcore::slice::SlicesDevices_Opt_BaseObject*>(*in);
            options.push_back(option->optionName);
            *out = new bool(optionPresent);
            return 0;
        }
        case nuvcore::slice::ResourceSlice_Resource_Write: {
            auto* write = Poco::AnyCast<nuvcore::slice::SlicesResource_WriteObject*>(*in);
            // Checked before the store is touched, so a refused write leaves an earlier record
            // intact and the bundle with the caller.
            if (writeAnswer != 0)
                return writeAnswer;
            auto& slot = stored[write->resourceId];
            // The old bundle is freed before the assignment overwrites its pointer. Each write
            // must therefore bring a bundle of its own, not the one already stored.
            delete slot.bundle;
            slot = *write;
            *out = new std::string(write->resourceId);
            return 0;
        }
        case nuvcore::slice::ResourceSlice_Resource_Read: {
            auto* read = Poco::AnyCast<nuvcore::slice::SlicesResource_BaseObject*>(*in);
            // Unknown ids answer 77. Known ones answer with a clone, so the reader can free its
            // copy while the stored record stays usable.
            auto found = stored.find(read->resourceId);
            if (found == stored.end())
                return 77;
            *out = found->second.bundle->clone();
            return 0;
        }
        // Other methods are still recorded above, but they fail with 1 and leave the out entry
        // untouched.
        default:
            return 1;
        }
    }
    using nuvtest::ForwardingSlice::Push;

    std::vector<int> methods;
    std::vector<Sent> sent;
    std::vector<std::string> options;
    bool optionPresent = false;
    // Answers of DCSA_SEND, in order (the last one repeats).
    std::vector<Bytes> answers;
    // A non-zero value makes sends fail with that code; the send is recorded all the same.
    int sendAnswer = 0;
    int writeAnswer = 0;
    std::map<std::string, nuvcore::slice::SlicesResource_WriteObject> stored;

private:
    int send(const nuvcore::slice::SlicesDevices_Mcl_SendObject& in, Poco::Any* out)
    {
        // Zero in the record means that no options, or no CmdTimeout among them, came with the
        // send.
        unsigned int timeout = 0;
        if (in.options != nullptr) {
            Poco::Any value = in.options->GetValue("CmdTimeout");
            if (!value.empty())
                timeout = Poco::AnyCast<unsigned int>(value);
        }
        sent.push_back({in.printerName, in.clientId, static_cast<int>(in.action),
                        Bytes(in.data, in.data + in.dataLength), timeout});
        if (sendAnswer != 0)
            return sendAnswer;
        auto* answer = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
        if (!answers.empty()) {
            // The send was recorded just above, so the count is at least 1 and the index cannot go
            // below 0. With two answers, sends 1, 2 and 3 take indexes 0, 1 and 1. The count runs
            // over the slice's whole life, including refused sends, so answers set late do not
            // start at the first one.
            const Bytes& bytes = answers[std::min(sent.size(), answers.size()) - 1];
            // The extra zeroed byte ends the data with a NUL, and the length set below does not
            // count it.
            answer->data = new char[bytes.size() + 1]();
            // An empty answer has no bytes to copy (its data() may be null).
            if (!bytes.empty())
                std::memcpy(answer->data, bytes.data(), bytes.size());
            answer->length = static_cast<unsigned int>(bytes.size());
        }
        *out = answer;
        return 0;
    }

    nuvcore::IObjectManager* registry_;
};

// The bus with the stand-in as "DeviceSlice" and "ResourceSlice", and a
// caller slice whose outbound side the code under test pushes through.
class MonitorBus
{
public:
    MonitorBus()
        : registry(nullptr), provider(nullptr), bus(nullptr, nullptr), slice(&registry), caller(&registry)
    {
        // The registry is set up before it is published in the provider, and the slices join the
        // bus before they are initialized with it.
        registry.Initialize();
        provider.Initialize();
        provider.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry));
        bus.Initialize();
        bus.AddItem("DeviceSlice", &slice);
        bus.AddItem("ResourceSlice", &slice);
        bus.AddItem("PrintSlice", &caller);
        slice.Initialize(&bus);
        caller.Initialize(&bus);
    }
    ~MonitorBus()
    {
        // Members are destroyed in reverse order, the slices before the bus, so the bus would
        // otherwise still hold pointers to dead slices.
        bus.RemoveItem("DeviceSlice");
        bus.RemoveItem("ResourceSlice");
        bus.RemoveItem("PrintSlice");
    }

    // Declaration order matters: both slices keep the address of this registry, so it has to be
    // built before them and destroyed after them.
    interslice::com::object::MapObjectManager registry;
    nuvcore::transversal::TransversalObjectProvider provider;
    interslice::com::ComManager bus;
    RecordingSlice slice;
    RecordingSlice caller;
};

} // namespace monitortest
