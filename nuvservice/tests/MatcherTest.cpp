/*
 * Checks matchers from three factories: comparison of single values, the joining of a key matcher
 * with a value matcher, and the search of a dictionary for an entry that satisfies both. Values
 * travel as Poco::Any objects that mostly hold pointers, so the tests keep the objects pointed to
 * alive until the last Match. The pair test uses call counters as inner matchers to see which side
 * is asked. The last test joins all three factories into one tree that moves an iterator over a
 * dictionary.
 */
#include <nuvcore/MclStreamSessionModeType.h>
#include <nuvcore/type/DeviceComSessionState.h>
#include <nuvcore/type/dictionary/IsAnyKVItemMatcher.h>
#include <nuvcore/type/dictionary/KVItemMatcher.h>
#include <nuvcore/type/dictionary/MultiItemMatcher.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringPair.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace nuvcore::type::dictionary;
using F = MultiItemMatcherFactory;
using Matcher = nuvcore::IItemMatcher<Poco::Any*>;

namespace {

// The strings are taken by value to get non-const addresses: an Any tells types apart exactly, so
// a const std::string* would not count as a std::string*. Both outlive the matcher, which is
// destroyed on return.
bool matchText(F::MultiItemMatcherNotOp negation, F::MultiItemMatcherOp op, std::string reference,
               std::string item)
{
    Poco::Any value(&reference);
    std::unique_ptr<Matcher> matcher(F::Build(negation, op, &value));
    Poco::Any probe(&item);
    return matcher->Match(&probe);
}

// Counts its calls and answers a fixed result.
class CountingMatcher : public Matcher
{
public:
    explicit CountingMatcher(bool answer) : answer_(answer) {}
    bool Match(Poco::Any*) override
    {
        ++calls;
        return answer_;
    }
    // Stays 0 when the matcher was skipped, which is how a test sees that evaluation stopped
    // early.
    int calls = 0;

private:
    bool answer_;
};

} // namespace

TEST(MultiItemMatcher, OperatorNames)
{
    // Each number is used both as the enum value and as the index into typeMultiItemMatcherOp, so
    // the two orders must change together.
    const std::pair<const char*, int> names[] = {{"CONTAINS", 0}, {"STARTSWITH", 1}, {"ENDSWITH", 2},
                                                 {"IN", 3},       {"EQUALS", 4},     {"ALL", 5}};
    ASSERT_EQ(F::_CstMultiItemMatcherOp.size(), 6u);
    for (const auto& [name, value] : names) {
        EXPECT_EQ(static_cast<int>(F::_CstMultiItemMatcherOp.at(name)), value) << name;
        EXPECT_EQ(*F::typeMultiItemMatcherOp[value], name);
    }
    EXPECT_EQ(F::_CstStrOp1, "CONTAINS");
    EXPECT_EQ(F::_CstStrOp6, "ALL");
    EXPECT_EQ(F::_CstMultiItemMatcherOp.count("contains"), 0u);
}

TEST(MultiItemMatcher, TextCases)
{
    struct Case
    {
        F::MultiItemMatcherNotOp negation;
        F::MultiItemMatcherOp op;
        const char* reference;
        const char* item;
        bool expected;
    };
    // ENDSWITH "ab" on "abxab" needs the occurrence at index 3, so stopping at the first one, at
    // index 0, would fail. "longer" on "ger" covers a reference longer than the item, where 3 - 6
    // would wrap around in unsigned arithmetic. IN with a single text as reference finds nothing,
    // even for equal texts, and NOT turns that into true. The negation value 7 gives false for
    // equal texts, as NOT does.
    const Case cases[] = {
        {F::IS, F::CONTAINS, "isc", "Brisca", true},
        {F::IS, F::CONTAINS, "", "Brisca", true},
        {F::IS, F::CONTAINS, "brisca", "Brisca", false},
        {F::IS, F::STARTSWITH, "Bri", "Brisca", true},
        {F::IS, F::STARTSWITH, "ris", "Brisca", false},
        {F::IS, F::STARTSWITH, "", "", true},
        {F::IS, F::ENDSWITH, "ab", "abxab", true},
        {F::IS, F::ENDSWITH, "ab", "abx", false},
        {F::IS, F::ENDSWITH, "longer", "ger", false},
        {F::IS, F::ENDSWITH, "", "x", true},
        {F::IS, F::EQUALS, "USB", "USB", true},
        {F::IS, F::EQUALS, "USB", "USB ", false},
        {F::IS, F::ALL, "x", "anything", true},
        {F::IS, F::IN, "USB", "USB", false},
        {F::NOT, F::IN, "USB", "USB", true},
        {F::NOT, F::EQUALS, "USB", "USB", false},
        {F::NOT, F::EQUALS, "USB", "IP", true},
        {static_cast<F::MultiItemMatcherNotOp>(7), F::EQUALS, "USB", "USB", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchText(c.negation, c.op, c.reference, c.item), c.expected)
            << c.op << " " << c.negation << " '" << c.reference << "' on '" << c.item << "'";
}

TEST(MultiItemMatcher, OtherKinds)
{
    std::string usb = "USB";
    Poco::Any reference(&usb);
    std::unique_ptr<Matcher> negated(F::Build(F::NOT, F::EQUALS, &reference));
    Poco::Any number(42);
    EXPECT_TRUE(negated->Match(&number)) << "an integer gives false, inverted";
    // A null item counts as no match before the negation is applied, so NOT answers true here as
    // well.
    EXPECT_TRUE(negated->Match(nullptr));

    std::vector<std::string> list = {"IP", "USB"};
    Poco::Any listValue(&list);
    std::unique_ptr<Matcher> in(F::Build(F::IS, F::IN, &listValue));
    std::string item = "USB", other = "FILE";
    Poco::Any hit(&item), miss(&other);
    EXPECT_TRUE(in->Match(&hit));
    EXPECT_FALSE(in->Match(&miss));
    std::vector<std::string> none;
    Poco::Any noneValue(&none);
    std::unique_ptr<Matcher> inNone(F::Build(F::IS, F::IN, &noneValue));
    EXPECT_FALSE(inNone->Match(&hit));
    // EQUALS does not look inside a list: the answer is false although "USB" is one of the
    // elements.
    std::unique_ptr<Matcher> equalsList(F::Build(F::IS, F::EQUALS, &listValue));
    EXPECT_FALSE(equalsList->Match(&hit));

    using State = nuvcore::type::DeviceComSessionState;
    using Mode = nuvcore::MclStreamSessionModeType;
    State two = static_cast<State>(2);
    std::vector<State> states = {static_cast<State>(1), static_cast<State>(2)};
    Poco::Any oneState(&two), manyStates(&states);
    // Enum items are wrapped twice: the probe holds a pointer to an Any that holds the value
    // itself. The references above point straight at a State or at a vector of them.
    Poco::Any heldTwo(static_cast<State>(2)), heldThree(static_cast<State>(3));
    Poco::Any probeTwo(&heldTwo), probeThree(&heldThree);
    std::unique_ptr<Matcher> stateEquals(F::Build(F::IS, F::EQUALS, &oneState));
    std::unique_ptr<Matcher> stateIn(F::Build(F::IS, F::IN, &manyStates));
    EXPECT_TRUE(stateEquals->Match(&probeTwo));
    EXPECT_FALSE(stateEquals->Match(&probeThree));
    EXPECT_TRUE(stateIn->Match(&probeTwo));
    EXPECT_FALSE(stateIn->Match(&probeThree));
    EXPECT_FALSE(stateEquals->Match(&hit)) << "a text against a state";

    Mode modeTwo = static_cast<Mode>(2);
    Poco::Any oneMode(&modeTwo);
    // The mode has the same number, 2, as the state probed above, so the last check can only fail
    // to match because of the type.
    Poco::Any heldMode(static_cast<Mode>(2));
    Poco::Any probeMode(&heldMode);
    std::unique_ptr<Matcher> modeEquals(F::Build(F::IS, F::EQUALS, &oneMode));
    std::unique_ptr<Matcher> modeAll(F::Build(F::IS, F::ALL, &oneMode));
    EXPECT_TRUE(modeEquals->Match(&probeMode));
    EXPECT_TRUE(modeAll->Match(&probeMode));
    EXPECT_FALSE(modeEquals->Match(&probeTwo)) << "a state is not a mode";
}

TEST(KVItemMatcher, OrStopsAtTheFirstMatchAndAndNeedsBoth)
{
    std::string key = "Name", value = "Brisca";
    StringStringPair pair(new std::pair<std::string, std::string>(key, value));
    Poco::Any item(&pair);
    struct Case
    {
        // An int rather than the enum, so that the table can also hold 2, which is neither OR nor
        // AND.
        int op;
        bool first;
        bool second;
        bool expected;
        int secondCalls;
    };
    // With OR (0) a true first side settles the answer, with AND (1) a false one does, and the
    // second side then gets 0 calls. Operator 2 gives false without asking the second side, even
    // though both would answer true.
    const Case cases[] = {
        {0, true, false, true, 0}, {0, false, true, true, 1},  {0, false, false, false, 1},
        {1, true, true, true, 1},  {1, false, true, false, 0}, {1, true, false, false, 1},
        {2, true, true, false, 0},
    };
    for (const Case& c : cases) {
        CountingMatcher first(c.first), second(c.second);
        // The last argument is false because the inner matchers live on the stack and must not be
        // deleted by the matcher that uses them.
        std::unique_ptr<Matcher> matcher(KVItemMatcherFactory::Build(
            &first, static_cast<KVItemMatcherFactory::KVItemMatcherOp>(c.op), &second, false));
        EXPECT_EQ(matcher->Match(&item), c.expected) << c.op << c.first << c.second;
        EXPECT_EQ(second.calls, c.secondCalls) << c.op << c.first << c.second;
    }
    CountingMatcher first(true);
    // Without a second matcher the answer is false, even though the first one answers true and
    // would settle an OR.
    std::unique_ptr<Matcher> missing(
        KVItemMatcherFactory::Build(&first, KVItemMatcherFactory::OR, nullptr, false));
    EXPECT_FALSE(missing->Match(&item));
    Poco::Any number(3);
    CountingMatcher second(true);
    std::unique_ptr<Matcher> both(
        KVItemMatcherFactory::Build(&first, KVItemMatcherFactory::OR, &second, false));
    EXPECT_FALSE(both->Match(&number));
}

TEST(IsAnyKVItemMatcher, SelectsADictionaryByOneCriterion)
{
    auto criterion = [](std::string* key, F::MultiItemMatcherOp op, std::string* value) {
        // These two Any objects end with the lambda, while the matchers are used afterwards. Only
        // the strings behind the pointers live on in the test.
        Poco::Any keyValue(key), refValue(value);
        return IsAnyKVItemMatcherFactory::Build(
            KVItemMatcherFactory::Build(F::Build(F::IS, F::EQUALS, &keyValue), KVItemMatcherFactory::AND,
                                        F::Build(F::IS, op, &refValue), true),
            true);
    };
    std::string portType = "PortType", usb = "US", name = "Name";
    StringStringDictionary device;
    device.add("Name", "Brisca-1");
    device.add("PortType", "USB");
    std::unique_ptr<StringStringDictionaryIterator> walk(device.createIterator());
    // The item holds a pointer to the test's own iterator, so Match moves it, and its position
    // afterwards tells where the search stopped.
    Poco::Any item(walk.get());

    std::unique_ptr<Matcher> byPort(criterion(&portType, F::STARTSWITH, &usb));
    EXPECT_TRUE(byPort->Match(&item));
    EXPECT_EQ(*walk->current()->key(), "PortType") << "left at the matching entry";
    std::unique_ptr<Matcher> byName(criterion(&name, F::EQUALS, &usb));
    EXPECT_FALSE(byName->Match(&item));
    EXPECT_EQ(walk->current(), nullptr) << "left at the end";

    StringStringDictionary empty;
    std::unique_ptr<StringStringDictionaryIterator> none(empty.createIterator());
    Poco::Any noneItem(none.get());
    EXPECT_FALSE(byPort->Match(&noneItem));
    // A text in place of an iterator is answered with false, not with an exception.
    Poco::Any text(&usb);
    EXPECT_FALSE(byPort->Match(&text));
}
