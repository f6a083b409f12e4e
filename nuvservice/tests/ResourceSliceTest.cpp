#include "ResourceFileSupport.h"

#include "slice/resource/DevicesObserver.h"
#include "slice/resource/ResourceWrapper.h"
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/ResourceSliceEntryPoint.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

using resourcetest::bundle;
using resourcetest::payloadOf;

namespace {

namespace ids = nuvcore::slice;
using Event = slice::devices::DevicesEvent;

// The real Resource slice on a bus of its own, with a scriptable Devices
// slice stand-in, in a private root.
class ResourceSliceTest : public ::testing::Test
{
protected:
    ResourceSliceTest()
    {
        provider_.Initialize();
        registry_.Initialize();
        // The registry has to be under this name before start() passes the provider to both
        // slices, because the ids that push() sends exist only in this registry.
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        bus_.Initialize();
    }
    ~ResourceSliceTest() override
    {
        stop();
        if (devices_)
            bus_.RemoveItem("DevicesSlice");
    }

    // Starts the Devices stand-in with `rules`, then the Resource slice; its Initialize answer.
    int start(const std::string& rules = "")
    {
        devices_ = TestSliceEntryPoint::withRules("DevicesSlice", rules, &provider_);
        devices_->Initialize(&bus_);
        bus_.AddItem("DevicesSlice", devices_.get());
        resource_ = std::make_unique<slice::ResourceSliceEntryPoint>(&provider_, nullptr);
        const int answer = resource_->Initialize(&bus_);
        // The slice is added whatever Initialize answered; a test has to assert on the returned
        // code itself.
        bus_.AddItem("ResourceSlice", resource_.get());
        return answer;
    }
    void stop()
    {
        // Makes a second call harmless: tests that stop the slice themselves are followed by the
        // destructor's own stop().
        if (!resource_)
            return;
        // The bus was given a raw pointer, so the entry is removed before the slice is destroyed.
        bus_.RemoveItem("ResourceSlice");
        resource_.reset();
    }

    // Pushes `method` with the in-object (none when empty) and an out-object.
    int push(ids::SliceMethodType method, Poco::Any in, Poco::Any* out = nullptr)
    {
        Poco::Any spare;
        Poco::Any* result = out != nullptr ? out : &spare;
        std::string inId, outId;
        // An empty Any leaves inId empty, and the slice then finds no in-object. Otherwise the Any
        // holds a pointer whose exact type matters, since the slice refuses types it does not
        // expect.
        if (!in.empty())
            registry_.Register(&in, &inId);
        registry_.Register(result, &outId);
        const int answer = bus_.Push("ResourceSlice", method, inId, outId);
        // Both ids refer to Any objects on the stack, so they must be out of the registry before
        // this function returns.
        registry_.Unregister(outId);
        if (!inId.empty())
            registry_.Unregister(inId);
        // Without an out parameter nobody else can dispose of the result; a caller that passes one
        // takes over whatever the slice put in it.
        if (out == nullptr)
            registry_.Delete(&spare);
        return answer;
    }

    // Method 60; the out-object's id, or nothing.
    int write(ids::SlicesResource_WriteObject& object, std::optional<std::string>* id = nullptr)
    {
        Poco::Any out;
        const int answer = push(ids::ResourceSlice_Resource_Write, &object, &out);
        if (!out.empty()) {
            std::string* text = Poco::AnyCast<std::string*>(out);
            if (id != nullptr)
                *id = *text;
            // The id arrives as a heap string that belongs to the caller, so it is copied out
            // first and then freed. On a refusal the out-object stays empty and *id keeps its old
            // value.
            delete text;
        }
        return answer;
    }
    int store(const std::string& id, const std::string& target, const std::string& payload)
    {
        ids::SlicesResource_WriteObject object;
        object.resourceId = id;
        object.target = target;
        object.isResourceIdDefined = true;
        object.bundle = bundle(payload);
        const int answer = write(object);
        // The slice keeps the bundle only when it accepts the write; after any other answer it is
        // still ours to free.
        if (answer != 0)
            delete object.bundle;
        return answer;
    }
    // Method 61: the payload, or "code <n>" (the out-object holding a null bundle).
    std::string read(const std::string& id)
    {
        ids::SlicesResource_BaseObject object;
        object.resourceId = id;
        Poco::Any out;
        const int answer = push(ids::ResourceSlice_Resource_Read, &object, &out);
        // The type is checked even for failures: a failed read still holds a Bundle pointer, only
        // a null one, so the cast below works in both cases.
        EXPECT_EQ(out.type(), typeid(nuvcore::Bundle*));
        std::unique_ptr<nuvcore::Bundle> read(Poco::AnyCast<nuvcore::Bundle*>(out));
        if (answer != 0) {
            EXPECT_EQ(read, nullptr);
            return "code " + std::to_string(answer);
        }
        return payloadOf(read.get());
    }
    // Without an id the dictionary has no "Id" key at all, while an empty string gives a key with
    // an empty value; the removal test needs both forms.
    static Event* event(Event::Type type, const std::string& name, const std::optional<std::string>& id)
    {
        auto* data = new nuvcore::type::dictionary::StringStringDictionary;
        data->add("Name", name);
        if (id)
            data->add("Id", *id);
        return new Event(type, name, data);
    }
    std::size_t callsOf(int method) const
    {
        const auto calls = devices_->calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
                // Recorded calls begin with the method number and a space, as in "12
                // text:ResourceSlice.Notify". The space in the prefix keeps 12 from also matching
                // a number such as 120.
                return call.rfind(std::to_string(method) + " ", 0) == 0;
            }));
    }

    // Members are destroyed in reverse order, so the slices go before the bus, registry and
    // provider they point to, and the log capture goes before the root that holds its file.
    nuvtest::TestRoot root_{"resslice"};
    nuvtest::LogCapture log_{root_.base() + "/capture.log", Poco::Message::PRIO_TRACE, "%q %t",
                             Poco::Message::PRIO_TRACE};
    nuvcore::transversal::TransversalObjectProvider provider_{nullptr};
    interslice::com::object::MapObjectManager registry_{nullptr};
    interslice::com::ComManager bus_{nullptr, nullptr};
    std::unique_ptr<TestSliceEntryPoint> devices_;
    std::unique_ptr<slice::ResourceSliceEntryPoint> resource_;
};

} // namespace

TEST_F(ResourceSliceTest, PushesBeforeInitializeOrOfOtherMethodsGiveOne)
{
    slice::ResourceSliceEntryPoint idle(&provider_, nullptr);
    EXPECT_EQ(idle.Push(ids::ResourceSlice_Resource_Delete, "", ""), 1);
    EXPECT_EQ(idle.Push("DevicesSlice", ids::DevicesSlice_GetList, "", ""), 1);
    EXPECT_EQ(idle.Initialize(nullptr), 1);

    ASSERT_EQ(start(), 0);
    std::string id = "x";
    // A valid text is passed along, so the answer 1 comes from the method number and not from a
    // missing in-object.
    EXPECT_EQ(push(static_cast<ids::SliceMethodType>(58), &id), 1);
    EXPECT_EQ(push(static_cast<ids::SliceMethodType>(66), &id), 1);
    EXPECT_EQ(push(ids::ResourceSlice_Resource_Delete, Poco::Any()), 1) << "no in-object";
    EXPECT_TRUE(log_.loggedContaining("[methodID: 64] [cannot get in object pointer]"));
}

TEST_F(ResourceSliceTest, InObjectsOfAnotherTypeAreRefused)
{
    ASSERT_EQ(start(), 0);
    // No method takes a pointer to int. Notify answers 79 for it, the others 1.
    int number = 5;
    for (int method = ids::ResourceSlice_Notify; method <= ids::ResourceSlice_Resource_GetTargetsList;
         ++method) {
        SCOPED_TRACE(method);
        EXPECT_EQ(push(static_cast<ids::SliceMethodType>(method), &number),
                  method == ids::ResourceSlice_Notify ? 79 : 1);
    }
    EXPECT_TRUE(log_.loggedContaining("[methodID: 65] [incorrect type for in object]"));
}

TEST_F(ResourceSliceTest, ARemovedPrinterTakesItsResourcesAlong)
{
    ASSERT_EQ(start(), 0);
    ASSERT_EQ(store("x1", "X", "a"), 0);
    ASSERT_EQ(store("x2", "X", "b"), 0);
    ASSERT_EQ(store("y1", "Y", "c"), 0);
    ASSERT_EQ(store("g1", "", "d"), 0);
    struct Case
    {
        const char* what;
        Event::Type type;
        std::optional<std::string> id;
        // Ids that must read as code 77 after the event. The cases share one store, so the removal
        // that really deletes has to come last.
        std::set<std::string> gone;
    } cases[] = {
        {"added", Event::Added, "X", {}},
        {"updated", Event::Updated, "X", {}},
        {"removed without an id", Event::Removed, std::nullopt, {}},
        // An empty id would stand for the default target "Global".
        {"removed with an empty id", Event::Removed, "", {}},
        {"removed", Event::Removed, "X", {"x1", "x2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test keeps ownership of the event; the push only lends it to the slice.
        std::unique_ptr<Event> notified(event(c.type, "printer", c.id));
        EXPECT_EQ(push(ids::ResourceSlice_Notify, notified.get()), 0);
        // Compares two truths per id: after the last case x1 and x2 must be missing, while y1 and
        // g1, stored for other targets, must still be readable.
        for (const char* id : {"x1", "x2", "y1", "g1"})
            EXPECT_EQ(read(id) == "code 77", c.gone.count(id) == 1) << id;
    }
}

TEST_F(ResourceSliceTest, WritesReadsAndTargetsThroughTheBus)
{
    ASSERT_EQ(start(), 0);
    // With no id defined the slice generates one, and both the out-object and the written object's
    // resourceId carry it.
    ids::SlicesResource_WriteObject object;
    object.bundle = bundle("generated");
    std::optional<std::string> id;
    ASSERT_EQ(write(object, &id), 0);
    EXPECT_EQ(id, "RES000001");
    EXPECT_EQ(object.resourceId, "RES000001");
    EXPECT_EQ(read("RES000001"), "generated");

    ids::SlicesResource_WriteObject again;
    again.resourceId = "RES000001";
    again.isResourceIdDefined = true;
    // The id is already taken, so the write is refused with 76 and the bundle stays with the test,
    // which frees it here.
    std::unique_ptr<nuvcore::Bundle> refused(bundle("other"));
    again.bundle = refused.get();
    // Clears the id of the first write, which would otherwise look like an answer to the refused
    // one.
    id.reset();
    EXPECT_EQ(write(again, &id), 76);
    EXPECT_FALSE(id.has_value()) << "nothing answered on a refusal";
    EXPECT_EQ(read("unknown"), "code 77");

    ASSERT_EQ(store("p", "P1", "x"), 0);
    // The slice adds to the caller's set instead of replacing it: "kept" survives, "Global" comes
    // from RES000001, written without a target, and "P1" from the store above.
    std::set<std::string> targets{"kept"};
    EXPECT_EQ(push(ids::ResourceSlice_Resource_GetTargetsList, &targets), 0);
    EXPECT_EQ(targets, (std::set<std::string>{"Global", "P1", "kept"}));
}

TEST_F(ResourceSliceTest, AResourceReadWithLockCannotBeDeletedUntilReleased)
{
    ASSERT_EQ(start(), 0);
    ASSERT_EQ(store("bitmap", "P1", "pixels"), 0);
    const std::string id = "bitmap";
    // An Any distinguishes const std::string* from std::string*, so the two variables exercise
    // both pointer types.
    std::string mutableId = id;
    Poco::Any out;
    ASSERT_EQ(push(ids::ResourceSlice_Resource_ReadWithLock, &id, &out), 0);
    std::unique_ptr<nuvcore::Bundle> shared(Poco::AnyCast<nuvcore::Bundle*>(out));
    EXPECT_EQ(payloadOf(shared.get()), "pixels");
    // The lock makes the delete answer 68. After the release the same call gives 0, and repeating
    // it gives 77 because the resource is gone.
    EXPECT_EQ(push(ids::ResourceSlice_Resource_Delete, &id), 68);
    EXPECT_EQ(push(ids::ResourceSlice_Resource_Delete, &mutableId), 68)
        << "a text pointer of either constness";
    EXPECT_EQ(push(ids::ResourceSlice_Resource_ReleaseReadWithLock, &mutableId), 0);
    shared.reset();
    EXPECT_EQ(push(ids::ResourceSlice_Resource_Delete, &id), 0);
    EXPECT_EQ(push(ids::ResourceSlice_Resource_Delete, &id), 77);
}

// The observer registers once the Devices slice accepts, and unregisters
// when the slice goes; a refused registration is tried again until then.
TEST_F(ResourceSliceTest, DevicesObserverRegistersUntilAcceptedAndUnregistersAtTheEnd)
{
    ASSERT_EQ(start(), 0);
    slice::resource::DevicesObserver* observer = resource_->GetWrapper()->getDevicesObserver();
    // Registration is not finished when start() returns, so the test has to wait for it.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return observer->IsRegistered(); }));
    EXPECT_EQ(devices_->calls().front(), "12 text:ResourceSlice.Notify");
    stop();
    // Still one registration after the stop: once accepted, the observer does not register again.
    EXPECT_EQ(callsOf(ids::DevicesSlice_RegisterObs), 1u);
    EXPECT_EQ(devices_->calls().back(), "13 text:ResourceSlice.Notify");
}

TEST_F(ResourceSliceTest, ARefusedRegistrationIsRetriedAndNeverUnregistered)
{
    ASSERT_EQ(start("answer 12 1\n"), 0);
    // Three calls mean the first attempt and at least two retries.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return callsOf(ids::DevicesSlice_RegisterObs) >= 3; }));
    EXPECT_FALSE(resource_->GetWrapper()->getDevicesObserver()->IsRegistered());
    stop();
    EXPECT_EQ(callsOf(ids::DevicesSlice_UnregisterObs), 0u);
}
