/*
 * Wires a set of slices onto one bus for a gtest fixture, builds a checkpoint action's handler
 * chain on request and runs it against them. The fixture's constructor registers the slices and
 * fills the job and checkpoint data; a test may then switch the printer's profile or edit the data
 * before calling run. The context given to a chain points into the fixture, so later changes to
 * those members show up in it. Afterwards a test looks at the returned output and the recorded
 * device calls. StatusMap supplies the optional device statuses and owns them for the length of
 * the run.
 */
#pragma once

// The bus of the checkpoint actions' tests: the emulator's printer "P" behind
// a recording Device slice, test Devices and Resource slices (the printer's
// id "P-1", resources kept in memory, 77 for a missing one), the job's data and the document's
// checkpoint data, a manual clock for the handlers' pauses and a private
// system root.

#include "EmulatorDeviceSlice.h"
#include "MonitorBus.h"

#include "nuvemu/PrinterProfile.h"
#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"
#include <nuvcore/print/Global.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace monitortest {

namespace cp = nuvprint::job::monitor::checkpoint;

// Values are narrowed to one byte, modulo 256: 255 stays 255, 256 becomes 0 and -1 becomes 255.
inline Bytes bytes(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<unsigned char>(v));
    return out;
}

// Copies the characters without a terminating zero, so "ab" gives two bytes and an empty string
// gives none.
inline Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

class ActionBus : public ::testing::Test
{
public:
    static constexpr const char* kPrinter = "P";
    static constexpr const char* kClient = "$INTCLID_PJLM_1";

    ActionBus()
        : provider(nullptr), bus(&provider, nullptr), device(&registry, &printer), resource(&registry),
          caller(&registry)
    {
        registry.Initialize();
        provider.Initialize();
        provider.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry));
        bus.Initialize();
        // With kPrinter "P" the rule reads "printer P P-1".
        devices = TestSliceEntryPoint::withRules("DevicesSlice", std::string("printer ") + kPrinter + " P-1",
                                                 &provider);
        // The slices are put on the bus before the first of them is initialized, so one that looks
        // up another during Initialize can find it there.
        bus.AddItem("DeviceSlice", &device);
        bus.AddItem("DevicesSlice", devices.get());
        bus.AddItem("ResourceSlice", &resource);
        bus.AddItem("PrintSlice", &caller);
        device.Initialize(&bus);
        devices->Initialize(&bus);
        resource.Initialize(&bus);
        caller.Initialize(&bus);
        jobData.add(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, kPrinter);
        data[nuvprint::job::monitor::DEV_COM_SESSION_CLIENT_ID_TOKEN] = kClient;
    }
    ~ActionBus() override
    {
        // The slices are declared after the bus and so are destroyed before it. Removing them here
        // keeps the bus from holding pointers to dead slices. The names must match those added in
        // the constructor.
        for (const char* name : {"DeviceSlice", "DevicesSlice", "ResourceSlice", "PrintSlice"})
            bus.RemoveItem(name);
    }

    // The Device slice was built with the address of this same printer, so the profile is applied
    // in place and the slice needs no rewiring.
    void montaro() { printer.applyProfile(nuvemu::PrinterProfile::loadNamed("montaro")); }

    // The pointers refer to fixture members, so a context must not outlive the fixture.
    cp::CheckpointActionContext context()
    {
        cp::CheckpointActionContext c;
        c.jobData = &jobData;
        c.checkpointData = &checkpoint;
        c.slicePoint = &caller;
        c.objectManager = &registry;
        c.transversal = &provider;
        return c;
    }

    // Builds the action's chain for the family and runs it once.
    cp::CheckpointActionHandlerOutput run(nuvcore::type::DeviceTypeEnum family, cp::Action action, bool pass,
                                          cp::DeviceStatusMap* status = nullptr,
                                          cp::CheckpointActionHandlerOutput output = {})
    {
        cp::CheckpointActionContext c = context();
        return run(family, action, pass, c, status, output);
    }
    // Takes the caller's context, so a test can alter it beforehand or keep it across several
    // runs; the other overload starts from a fresh one. EXPECT_NE does not stop the test, hence
    // the second check: with a null chain the output comes back as it was passed in.
    cp::CheckpointActionHandlerOutput run(nuvcore::type::DeviceTypeEnum family, cp::Action action, bool pass,
                                          cp::CheckpointActionContext& c, cp::DeviceStatusMap* status,
                                          cp::CheckpointActionHandlerOutput output = {})
    {
        // Declared before the chain, so the string whose address the factory receives outlives the
        // handlers.
        const std::string name = kPrinter;
        std::unique_ptr<cp::ICheckpointActionHandler> chain(cp::CheckpointActionHandlerFactory::Build(
            family, action, nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum::PJCAHTT_ALWAYS,
            &name, &caller, &provider, nullptr));
        EXPECT_NE(chain, nullptr);
        if (chain)
            chain->Handle(pass, output, c, status);
        return output;
    }

    // The calls of the Device slice other than option tests.
    std::vector<std::string> deviceCalls() const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches at the start only: "option x" is dropped, while "get
        // option x" is kept.
        for (const std::string& call : device.calls)
            if (call.rfind("option ", 0) != 0)
                out.push_back(call);
        return out;
    }

    // Order matters from here on: members are built top to bottom and destroyed in reverse. The
    // provider must precede the bus, and the registry and printer must precede the Device slice,
    // which takes their addresses.
    nuvtest::TestRoot root{"nuvactions"};
    nuvtest::ManualClock clock;
    nuvemu::Printer printer;
    interslice::com::object::MapObjectManager registry{nullptr};
    nuvcore::transversal::TransversalObjectProvider provider;
    interslice::com::ComManager bus;
    EmulatorDeviceSlice device;
    std::unique_ptr<TestSliceEntryPoint> devices;
    // Keeps the records written; 77 for a record never written.
    RecordingSlice resource;
    RecordingSlice caller;
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::map<std::string, std::string> data;
    // Holds a pointer to the map, not a copy, so entries a test adds to data later are seen
    // through it.
    Poco::Any checkpoint{&data};
};

// A status map of the given (status, raised) pairs; freed with the object.
class StatusMap
{
public:
    StatusMap(std::initializer_list<std::pair<int, bool>> states)
        : StatusMap(std::vector<std::pair<int, bool>>(states))
    {
    }
    explicit StatusMap(const std::vector<std::pair<int, bool>>& states)
    {
        // The number serves as both the key and the status inside the object: {3, true} stores a
        // raised status 3 under key 3.
        for (const auto& [value, raised] : states)
            map_[static_cast<nuvcore::type::DeviceStatusEnum>(value)] =
                new slice::device::DeviceStatus(static_cast<nuvcore::type::DeviceStatusEnum>(value), raised);
    }
    ~StatusMap()
    {
        for (auto& entry : map_)
            delete entry.second;
    }
    // The map holds owning raw pointers, so a copy would delete the same statuses twice.
    StatusMap(const StatusMap&) = delete;
    StatusMap& operator=(const StatusMap&) = delete;
    // Ownership stays here: the pointer is valid while this object lives, and its entries must not
    // be deleted by the user.
    cp::DeviceStatusMap* get() { return &map_; }
    // Frees the status before dropping its entry, so the destructor does not meet it again; a
    // value not in the map is ignored.
    void erase(int value)
    {
        auto found = map_.find(static_cast<nuvcore::type::DeviceStatusEnum>(value));
        if (found == map_.end())
            return;
        delete found->second;
        map_.erase(found);
    }

private:
    cp::DeviceStatusMap map_;
};

} // namespace monitortest
