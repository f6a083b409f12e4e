/*
 * Exercises the registries that hand out string ids for Poco::Any objects, in a map kind and a
 * trivial kind with one slot. A registry has to be initialized before it accepts anything; calls
 * return 0 on success and 1 on refusal. It keeps the address of the registered object, which the
 * caller goes on owning. Delete is separate from registration: it frees what a pointer held in a
 * Poco::Any points to, and works on values that were never registered.
 */
#include "interslice/com/object/ObjectManagerFactory.h"
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using interslice::com::object::ObjectManagerFactory;
using nuvcore::IObjectManager;

namespace {

// The caller owns the result. Passing false leaves the registry uninitialized, to test its
// refusals.
std::unique_ptr<IObjectManager> makeRegistry(interslice::com::object::RegisteredObjectProviderType type,
                                             bool initialise = true)
{
    std::unique_ptr<IObjectManager> registry(ObjectManagerFactory::Build(type, nullptr, nullptr));
    if (initialise) {
        EXPECT_EQ(registry->Initialize(), 0);
        // A second Initialize must succeed as well. EXPECT is used because ASSERT cannot return
        // from a function that has a result.
        EXPECT_EQ(registry->Initialize(), 0);
    }
    return registry;
}

constexpr auto kMap = interslice::com::object::RegisteredObjectProviderType_Map;
constexpr auto kTrivial = interslice::com::object::RegisteredObjectProviderType_Trivial;

} // namespace

// For a kind it does not know the factory returns null and does not throw, so a caller passing a
// computed kind has to check the pointer.
TEST(ObjectManager, FactoryKinds)
{
    EXPECT_EQ(ObjectManagerFactory::Build(
                  static_cast<interslice::com::object::RegisteredObjectProviderType>(2), nullptr, nullptr),
              nullptr);
}

TEST(ObjectManager, RegistriesRefuseBeforeInitialize)
{
    for (auto type : {kMap, kTrivial}) {
        auto registry = makeRegistry(type, false);
        Poco::Any any;
        std::string id = "unchanged";
        Poco::Any* out = nullptr;
        EXPECT_EQ(registry->Register(&any, &id), 1);
        // A refused Register must leave the caller's id as it was.
        EXPECT_EQ(id, "unchanged");
        EXPECT_EQ(registry->Get(id, &out), 1);
        registry->Unregister(id);
    }
}

TEST(ObjectManager, MapRegistryGivesEachObjectItsOwnUuid)
{
    auto registry = makeRegistry(kMap);
    auto other = makeRegistry(kMap);
    Poco::Any in(std::string("x")), out;
    std::string inId, outId;
    ASSERT_EQ(registry->Register(&in, &inId), 0);
    ASSERT_EQ(registry->Register(&out, &outId), 0);
    EXPECT_NE(inId, outId);
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(inId, uuid)) << inId;
    Poco::Any* found = nullptr;
    ASSERT_EQ(registry->Get(inId, &found), 0);
    EXPECT_EQ(found, &in);
    // Ids are valid only in the registry that gave them, even between two of the same kind.
    EXPECT_EQ(other->Get(inId, &found), 1) << "an id of another registry";
    registry->Unregister(inId);
    EXPECT_EQ(registry->Get(inId, &found), 1);
    // Removing one object must not disturb the other.
    ASSERT_EQ(registry->Get(outId, &found), 0);
    EXPECT_EQ(found, &out);
}

TEST(ObjectManager, TrivialRegistryHasOneSlot)
{
    auto registry = makeRegistry(kTrivial);
    Poco::Any in, out;
    std::string inId, outId;
    ASSERT_EQ(registry->Register(&in, &inId), 0);
    ASSERT_EQ(registry->Register(&out, &outId), 0);
    EXPECT_EQ(inId, outId);
    Poco::Any* found = nullptr;
    ASSERT_EQ(registry->Get(inId, &found), 0);
    EXPECT_EQ(found, &out) << "the second registration replaced the first";
    EXPECT_EQ(registry->Get("another id", &found), 1);
    registry->Unregister("another id");
    ASSERT_EQ(registry->Get(inId, &found), 0);
    EXPECT_EQ(found, &out);
    // Here the kinds differ: after Unregister the map registry returns 1, while this one still
    // returns 0 and gives a null pointer. Callers have to check the pointer as well as the code.
    registry->Unregister(inId);
    ASSERT_EQ(registry->Get(inId, &found), 0);
    EXPECT_EQ(found, nullptr);
}

// Every listed kind is freed (LeakSanitizer reports what stays); unlisted
// kinds and the Poco::Any itself are left alone.
TEST(ObjectManager, DeleteFreesByHeldType)
{
    auto registry = makeRegistry(kMap);
    using VectorMap = std::map<std::string, std::vector<std::string>*>;
    using MapMap = std::map<std::string, std::map<std::string, std::string>*>;
    // The vectors are allocated separately from the map, so Delete has to free them before the map
    // itself; an empty one counts too.
    auto* vectors =
        new VectorMap{{"a", new std::vector<std::string>{"1"}}, {"b", new std::vector<std::string>}};
    auto* maps = new MapMap{{"a", new std::map<std::string, std::string>{{"k", "v"}}}};
    auto* answer = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
    // Allocated with new[] and not terminated, so the length has to be set beside it.
    answer->data = new char[4]{'O', 'K', '\r', '\n'};
    answer->length = 4;
    // Kept in a variable of its own because Delete frees the answer but not this map.
    auto* statusMap = new std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;
    auto* status = new nuvcore::slice::SlicesDevices_Status_AnswerFromGetObject;
    status->status = statusMap;

    std::vector<Poco::Any> values = {
        Poco::Any(new std::string("OK")),
        Poco::Any(new std::vector<std::string>{"x"}),
        Poco::Any(new std::map<std::string, std::string>{{"k", "v"}}),
        Poco::Any(vectors),
        Poco::Any(maps),
        Poco::Any(new std::vector<unsigned char>(16)),
        Poco::Any(new std::map<std::string, Poco::Any>{{"k", Poco::Any(1)}}),
        Poco::Any(new nuvcore::type::dictionary::StringStringDictionary),
        Poco::Any(new bool(true)),
        Poco::Any(answer),
        Poco::Any(status),
    };
    for (Poco::Any& value : values) {
        const std::type_info& before = value.type();
        registry->Delete(&value);
        // The type can still be read because the Poco::Any keeps its pointer, which now dangles
        // and must not be dereferenced.
        EXPECT_EQ(value.type(), before) << "the Poco::Any is not changed";
    }
    delete statusMap; // never freed by Delete: it belongs to whoever took it

    int number = 5;
    Poco::Any held(number), empty;
    // A plain int, an empty Poco::Any and a null pointer must pass through without effect.
    registry->Delete(&held);
    EXPECT_EQ(Poco::AnyCast<int>(held), 5);
    registry->Delete(&empty);
    registry->Delete(nullptr);
    EXPECT_TRUE(empty.empty());
}
