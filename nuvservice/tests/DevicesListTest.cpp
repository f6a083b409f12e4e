// The devices list, its snapshot walk and the selection of a snapshot.

#include "slice/devices/list/MapDevicesListManager.h"
#include <nuvcore/type/dictionary/IsAnyKVItemMatcher.h>
#include <nuvcore/type/dictionary/KVItemMatcherFactory.h>
#include <nuvcore/type/dictionary/MultiItemMatcherFactory.h>
#include <nuvcore/type/dictionary/StringObjectPtrDictionarySelector.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using slice::devices::MapDevicesListManager;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using Ops = nuvcore::type::dictionary::MultiItemMatcherFactory;
using Matcher = nuvcore::IItemMatcher<Poco::Any*>;

Dictionary* device(const std::string& name, const std::string& type = "StdNuvara")
{
    auto* data = new Dictionary;
    data->add("Name", name);
    data->add("Id", "id-" + name);
    data->add("Type", type);
    return data;
}

// The names a walk hands out, to its end.
std::vector<std::string> names(MapDevicesListManager::Iterator& walk)
{
    std::vector<std::string> found;
    while (walk.HasNext())
        found.push_back(walk.Next()->getValue("Name", ""));
    return found;
}

// True for a dictionary with a pair whose key and value `op` accepts
// against the operands.
std::unique_ptr<Matcher> pairMatcher(Ops::MultiItemMatcherOp op, std::string* key, std::string* value)
{
    Poco::Any keyOperand(key), valueOperand(value);
    return std::unique_ptr<Matcher>(nuvcore::type::dictionary::IsAnyKVItemMatcherFactory::Build(
        nuvcore::type::dictionary::KVItemMatcherFactory::Build(
            Ops::Build(Ops::IS, op, &keyOperand), nuvcore::type::dictionary::KVItemMatcherFactory::AND,
            Ops::Build(Ops::IS, op, &valueOperand), true),
        true));
}

} // namespace

TEST(DevicesList, ANameIsTakenOnceAndARefusedDictionaryStaysTheCallers)
{
    MapDevicesListManager list;
    ASSERT_EQ(list.Add("P", device("P", "Montaro")), 0);
    std::unique_ptr<Dictionary> second(device("P"));
    EXPECT_EQ(list.Add("P", second.get()), 1);
    EXPECT_EQ(list.Add("Q", nullptr), 1);
    EXPECT_EQ(list.Get("P")->getValue("Type", ""), "Montaro");
    EXPECT_EQ(list.Get("Q"), nullptr);
    // Letter case makes another printer.
    EXPECT_EQ(list.Add("p", device("p")), 0);
    EXPECT_EQ(list.Get("p")->getValue("Type", ""), "StdNuvara");
    second->add("Type", "changed"); // still ours: usable after the refusal
}

TEST(DevicesList, WhatGoesInAndComesOutIsACopy)
{
    MapDevicesListManager list;
    ASSERT_EQ(list.Add("P", device("P")), 0);

    std::unique_ptr<Dictionary> update(device("P", "Montaro"));
    ASSERT_EQ(list.Update("P", update.get()), 0);
    update->add("Type", "Trivial");
    EXPECT_EQ(list.Get("P")->getValue("Type", ""), "Montaro");

    std::unique_ptr<Dictionary> copy = list.Get("P");
    copy->add("Type", "Trivial");
    copy.reset();
    EXPECT_EQ(list.Get("P")->getValue("Type", ""), "Montaro");

    EXPECT_EQ(list.Update("Absent", update.get()), 1);
    EXPECT_EQ(list.Update("P", nullptr), 1);
    list.Remove("Absent");
    list.Remove("P");
    EXPECT_EQ(list.Get("P"), nullptr);
}

TEST(DevicesList, SnapshotWalksCopiesInByteOrderAndOutlivesTheList)
{
    auto list = std::make_unique<MapDevicesListManager>();
    std::unique_ptr<MapDevicesListManager::Iterator> empty = list->CreateIterator();
    EXPECT_FALSE(empty->HasNext());
    EXPECT_EQ(empty->Current(), nullptr);

    for (const char* name : {"b", "B", "a"})
        ASSERT_EQ(list->Add(name, device(name)), 0);
    std::unique_ptr<MapDevicesListManager::Iterator> snapshot = list->CreateIterator();
    list->Remove("a");
    list.reset();
    EXPECT_EQ(snapshot->Current(), nullptr);
    EXPECT_EQ(names(*snapshot), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_EQ(snapshot->Current()->getValue("Name", ""), "b");
    EXPECT_EQ(snapshot->Next(), nullptr);
}

TEST(DevicesList, SelectionKeepsWhatTheMatcherAcceptsInOrder)
{
    MapDevicesListManager list;
    ASSERT_EQ(list.Add("C", device("C", "Montaro")), 0);
    ASSERT_EQ(list.Add("A", device("A", "Montaro")), 0);
    ASSERT_EQ(list.Add("B", device("B")), 0);

    std::string typeKey = "Type", montaro = "Montaro", trivial = "Trivial", nameKey = "Name";
    struct Case
    {
        Ops::MultiItemMatcherOp op;
        std::string* key;
        std::string* value;
        std::vector<std::string> selected;
    };
    const std::vector<Case> cases = {
        {Ops::EQUALS, &typeKey, &montaro, {"A", "C"}},
        {Ops::EQUALS, &typeKey, &trivial, {}},
        {Ops::EQUALS, &nameKey, &trivial, {}},
        {Ops::ALL, &nameKey, &trivial, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MapDevicesListManager::Iterator> snapshot = list.CreateIterator();
        std::unique_ptr<Matcher> matcher = pairMatcher(c.op, c.key, c.value);
        nuvcore::type::dictionary::StringObjectPtrDictionarySelector<Dictionary> selector(snapshot.get(),
                                                                                          matcher.get());
        std::unique_ptr<std::vector<Dictionary*>> selected = selector.select();
        ASSERT_NE(selected, nullptr);
        std::vector<std::string> found;
        for (Dictionary* data : *selected)
            found.push_back(data->getValue("Name", ""));
        EXPECT_EQ(found, c.selected) << c.op << " " << *c.key << "=" << *c.value;
        // The walk is used up; the selected objects stay the snapshot's.
        EXPECT_FALSE(snapshot->HasNext());
        EXPECT_EQ(snapshot->Current(), nullptr);
    }

    std::unique_ptr<MapDevicesListManager::Iterator> snapshot = list.CreateIterator();
    nuvcore::type::dictionary::StringObjectPtrDictionarySelector<Dictionary> noMatcher(snapshot.get(),
                                                                                       nullptr);
    EXPECT_EQ(noMatcher.select(), nullptr);
    EXPECT_TRUE(snapshot->HasNext()) << "nothing was walked";
}
