/*
 * Checks two key-value containers: a dictionary from text to text, and a list whose values are
 * held in Poco::Any. Both are walked in key order, and both can be cloned into a copy that later
 * changes to the original do not reach. Their iterators differ: the dictionary's stands before the
 * first entry and needs moveNext before current, while the list's Next returns an entry and
 * advances at once. The caller frees clones and iterators.
 */
#include <nuvcore/type/dictionary/GenericKeyValueList.h>
#include <nuvcore/type/dictionary/MapGenericKVContainerListIterator.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace nuvcore::type::dictionary;

TEST(StringStringDictionary, AddReplaceRemoveAndDefaults)
{
    StringStringDictionary dictionary;
    EXPECT_EQ(dictionary.getValue("Name", "none"), "none");
    dictionary.add("Name", "");
    EXPECT_TRUE(dictionary.containsKey("Name"));
    EXPECT_EQ(dictionary.getValue("Name", "none"), "") << "a present empty value is not the default";
    dictionary.add("Name", "Brisca");
    EXPECT_EQ(dictionary.getValue("Name", "none"), "Brisca");
    EXPECT_FALSE(dictionary.containsKey("name"));

    std::unique_ptr<StringStringDictionary> copy(dictionary.clone());
    dictionary.remove("Name");
    // Removing a key that is already gone does nothing.
    dictionary.remove("Name");
    EXPECT_FALSE(dictionary.containsKey("Name"));
    EXPECT_EQ(copy->getValue("Name", "none"), "Brisca") << "the clone keeps its own copy";

    std::unique_ptr<StringStringDictionaryIterator> walk(copy->createIterator());
    std::vector<std::pair<std::string, std::string>> seen;
    while (walk->moveNext())
        seen.emplace_back(*walk->current()->key(), *walk->current()->value());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"Name", "Brisca"}})) << "one entry";
}

TEST(StringStringDictionary, IteratorWalksInKeyOrderAndResets)
{
    StringStringDictionary dictionary;
    // Added in reverse, so a walk in insertion order would fail the checks below.
    dictionary.add("b", "2");
    dictionary.add("a", "1");
    std::unique_ptr<StringStringDictionaryIterator> walk(dictionary.createIterator());
    EXPECT_EQ(walk->current(), nullptr);
    ASSERT_TRUE(walk->moveNext());
    EXPECT_EQ(*walk->current()->key(), "a");
    ASSERT_TRUE(walk->moveNext());
    EXPECT_EQ(*walk->current()->value(), "2");
    EXPECT_FALSE(walk->moveNext());
    EXPECT_EQ(walk->current(), nullptr);
    // Reset returns to the position before the first entry, not onto it, so moveNext is needed
    // again.
    walk->reset();
    ASSERT_TRUE(walk->moveNext());
    EXPECT_EQ(*walk->current()->key(), "a");

    StringStringDictionary empty;
    std::unique_ptr<StringStringDictionaryIterator> none(empty.createIterator());
    EXPECT_FALSE(none->moveNext());
    EXPECT_EQ(none->current(), nullptr);
}

TEST(GenericKeyValueList, ValuesBoolsCloneAndWalk)
{
    std::unique_ptr<IGenericKeyValueList> list(GenericKeyValueListFactory::Build());
    EXPECT_TRUE(list->GetValue("CmdTimeout").empty());
    // The exact type matters: AnyCast must later name the same std::uint32_t, or it throws.
    list->SetValue("CmdTimeout", Poco::Any(std::uint32_t{5000}));
    list->SetValue("RetryReadStatus", Poco::Any(true));
    list->SetValue("ForceReadStatus", Poco::Any(std::string("true")));
    EXPECT_EQ(Poco::AnyCast<std::uint32_t>(list->GetValue("CmdTimeout")), 5000u);
    EXPECT_TRUE(list->GetBoolValue("RetryReadStatus", false));
    // GetBoolValue does not convert. The text "true" is no bool, so the caller's default, false,
    // comes back.
    EXPECT_FALSE(list->GetBoolValue("ForceReadStatus", false)) << "a text is another type";
    EXPECT_TRUE(list->GetBoolValue("Absent", true));
    list->SetValue("RetryReadStatus", Poco::Any(false));
    // A stored false wins over the default true; the default serves only absent keys and other
    // types.
    EXPECT_FALSE(list->GetBoolValue("RetryReadStatus", true));

    std::unique_ptr<IGenericKeyValueList> copy(list->Clone());
    list->SetValue("CmdTimeout", Poco::Any(std::uint32_t{1}));
    EXPECT_EQ(Poco::AnyCast<std::uint32_t>(copy->GetValue("CmdTimeout")), 5000u);

    std::unique_ptr<nuvcore::IListIterator<IGenericKVContainer*>> walk(copy->CreateIterator());
    std::vector<std::string> keys;
    while (walk->HasNext())
        keys.push_back(*walk->Next()->GetKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"CmdTimeout", "ForceReadStatus", "RetryReadStatus"}));
    EXPECT_EQ(walk->Next(), nullptr);
    walk->Reset();
    ASSERT_TRUE(walk->HasNext());
    EXPECT_EQ(*walk->Next()->GetKey(), "CmdTimeout");

    // An iterator built on a null map behaves like one on an empty map, and Reset has no effect on
    // it.
    std::unique_ptr<nuvcore::IListIterator<IGenericKVContainer*>> noMap(
        MapGenericKVContainerListIteratorFactory::Build(nullptr));
    EXPECT_FALSE(noMap->HasNext());
    EXPECT_EQ(noMap->Next(), nullptr);
    noMap->Reset();
}
