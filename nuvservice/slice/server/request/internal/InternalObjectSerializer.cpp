/*
 * Turns slice call objects into JSON members and request params back into newly allocated objects.
 * Both directions work by trying the forms one after another: Serialize() compares the pointer
 * type held in the Any, Deserialize() looks for the member key whose value has the right JSON
 * type. The helpers below pass failure upwards as an empty optional or null pointer, so one
 * unusable element rejects the whole container before an object is allocated.
 */
#include "slice/server/request/internal/InternalObjectSerializer.h"

#include <Poco/JSON/Array.h>
#include <Poco/JSON/Parser.h>

#include <memory>
#include <optional>
#include <vector>

namespace sliceServer {

namespace {

using Text = std::string;
using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;
using ListMap = std::map<std::string, std::vector<std::string>*>;
using MapMap = std::map<std::string, std::map<std::string, std::string>*>;
using AnyMap = std::map<std::string, Poco::Any>;

// An empty list becomes an empty array, not null.
Poco::JSON::Array::Ptr listToJson(const TextList& list)
{
    Poco::JSON::Array::Ptr array = new Poco::JSON::Array;
    for (const std::string& text : list)
        array->add(text);
    return array;
}

// The array of one-member objects of a map, in key order; `value` gives the
// JSON value of each mapped value.
template <typename Map, typename Value>
Poco::JSON::Array::Ptr mapToJson(const Map& map, Value value)
{
    Poco::JSON::Array::Ptr array = new Poco::JSON::Array;
    for (const auto& [key, mapped] : map) {
        Poco::JSON::Object::Ptr member = new Poco::JSON::Object;
        member->set(key, value(mapped));
        array->add(member);
    }
    return array;
}

// Matches the exact pointer type. A null pointer of the right type also comes back as null, so
// Serialize() ends in kNotConverted for it. The Any pointer itself must not be null.
template <typename T>
T* held(Poco::Any* any)
{
    return any->type() == typeid(T*) ? Poco::AnyCast<T*>(*any) : nullptr;
}

// The text of a non-null JSON string, or nothing.
std::optional<std::string> jsonText(const Poco::Dynamic::Var& value)
{
    // No number is converted to text: "5" is accepted, 5 is not.
    if (value.isEmpty() || !value.isString())
        return std::nullopt;
    return value.extract<std::string>();
}

// An empty array gives an empty list, which is a success; nothing is returned when an element is
// not text.
std::optional<TextList> jsonList(const Poco::JSON::Array& array)
{
    TextList list;
    for (std::size_t i = 0; i < array.size(); ++i) {
        std::optional<std::string> text = jsonText(array.get(static_cast<unsigned int>(i)));
        if (!text)
            return std::nullopt;
        list.push_back(*text);
    }
    return list;
}

// The one member of an object element of a map array, or nothing.
std::optional<std::pair<std::string, Poco::Dynamic::Var>> singleMember(const Poco::Dynamic::Var& element)
{
    // extract() throws on a type mismatch, so the type is compared first and a wrong element
    // becomes an ordinary failure.
    if (element.type() != typeid(Poco::JSON::Object::Ptr))
        return std::nullopt;
    Poco::JSON::Object::Ptr object = element.extract<Poco::JSON::Object::Ptr>();
    // Both {} and {"a":"1","b":"2"} are refused: an element stands for exactly one pair.
    if (object.isNull() || object->size() != 1)
        return std::nullopt;
    auto member = object->begin();
    return std::make_pair(member->first, member->second);
}

// The pairs of an array of one-member objects whose values `convert` accepts.
// With keepFirst a repeated key keeps its first value, else its last.
template <typename Mapped, typename Convert>
std::optional<std::map<std::string, Mapped>> jsonMap(const Poco::JSON::Array& array, bool keepFirst,
                                                     Convert convert)
{
    std::map<std::string, Mapped> map;
    for (std::size_t i = 0; i < array.size(); ++i) {
        auto member = singleMember(array.get(static_cast<unsigned int>(i)));
        if (!member)
            return std::nullopt;
        std::optional<Mapped> value = convert(member->second);
        if (!value)
            return std::nullopt;
        // For [{"a":"1"},{"a":"2"}] emplace leaves a = "1", insert_or_assign leaves a = "2".
        if (keepFirst)
            map.emplace(member->first, std::move(*value));
        else
            map.insert_or_assign(member->first, std::move(*value));
    }
    return map;
}

// The array a value holds, or null for anything else, including the empty value of an absent
// member; callers use null to mean that this form is not there.
Poco::JSON::Array::Ptr arrayOf(const Poco::Dynamic::Var& value)
{
    if (value.type() != typeid(Poco::JSON::Array::Ptr))
        return nullptr;
    return value.extract<Poco::JSON::Array::Ptr>();
}

// Lets jsonMap() convert a mapped value that is itself a list; a value that is no array fails the
// surrounding map.
std::optional<TextList> jsonListValue(const Poco::Dynamic::Var& value)
{
    Poco::JSON::Array::Ptr array = arrayOf(value);
    if (array.isNull())
        return std::nullopt;
    return jsonList(*array);
}

// The map counterpart of jsonListValue(), with the choice for repeated keys handed on to
// jsonMap().
std::optional<TextMap> jsonTextMapValue(const Poco::Dynamic::Var& value, bool keepFirst)
{
    Poco::JSON::Array::Ptr array = arrayOf(value);
    if (array.isNull())
        return std::nullopt;
    return jsonMap<std::string>(*array, keepFirst, jsonText);
}

// *in = a new map holding a new copy of each value: kConverted; kNotConverted
// (nothing made) when the conversion failed.
template <typename Inner>
int takeOwnedMap(std::optional<std::map<std::string, Inner>> values, Poco::Any* in)
{
    // Tested before the first allocation, so a failed conversion leaves nothing to free and *in
    // unchanged.
    if (!values)
        return InternalObjectSerializer::kNotConverted;
    auto* object = new std::map<std::string, Inner*>;
    // The keys come from a map and are unique, so no inner pointer is overwritten here. The raw
    // pointers belong to the new map's owner from now on.
    for (auto& [key, value] : *values)
        (*object)[key] = new Inner(std::move(value));
    *in = object;
    return InternalObjectSerializer::kConverted;
}

} // namespace

InternalObjectSerializer::InternalObjectSerializer(nuvcore::transversal::IProviderTransversalObject* provider,
                                                   const std::map<std::string, std::string>& properties)
    : provider_(provider), properties_(properties)
{
}

InternalObjectSerializer::~InternalObjectSerializer() = default;

// The JSON value is built completely before set() runs, so neither kNotConverted nor an exception
// from a "contentMap3" value leaves a partial member in *result.
int InternalObjectSerializer::Serialize(Poco::Any* out, Poco::SharedPtr<Poco::JSON::Object> result)
{
    if (out == nullptr || out->empty() || result.isNull())
        return kNotConverted;
    if (Text* text = held<Text>(out)) {
        result->set("content", *text);
    } else if (TextList* list = held<TextList>(out)) {
        result->set("contentList", listToJson(*list));
    } else if (TextMap* map = held<TextMap>(out)) {
        result->set("contentMap", mapToJson(*map, [](const std::string& value) { return value; }));
    } else if (ListMap* lists = held<ListMap>(out)) {
        // A null inner list keeps its key and is written as an empty array.
        result->set("contentMap1", mapToJson(*lists, [](const TextList* list) {
                        return list == nullptr ? listToJson({}) : listToJson(*list);
                    }));
    } else if (MapMap* maps = held<MapMap>(out)) {
        // As with the lists, a null inner map becomes an empty array under its key.
        result->set("contentMap2", mapToJson(*maps, [](const TextMap* inner) {
                        return mapToJson(inner == nullptr ? TextMap() : *inner,
                                         [](const std::string& value) { return value; });
                    }));
    } else if (AnyMap* anys = held<AnyMap>(out)) {
        // A value that holds no text throws Poco::BadCastException.
        result->set("contentMap3", mapToJson(*anys, [](const Poco::Any& value) {
                        // An empty Any becomes JSON null, which keeps it apart from an empty text.
                        return value.empty() ? Poco::Dynamic::Var()
                                             : Poco::Dynamic::Var(Poco::AnyCast<std::string>(value));
                    }));
    } else {
        return kNotConverted;
    }
    return kConverted;
}

// Accepts the first form that fits, in the order of the tests below. A method without parameters
// is normal, so empty params succeed and leave the in-object empty.
int InternalObjectSerializer::Deserialize(std::string* params, Poco::Any* in)
{
    if (params == nullptr || params->empty())
        return kConverted;
    if (in == nullptr)
        return kNotConverted;
    Poco::JSON::Parser parser;
    // Text that is valid JSON but no object, such as an array, makes extract() throw to the
    // caller.
    Poco::JSON::Object::Ptr object = parser.parse(*params).extract<Poco::JSON::Object::Ptr>();
    if (object.isNull())
        return kNotConverted;
    // An absent key reads as an empty value, which jsonText() and arrayOf() both turn down.
    auto member = [&](const char* key) { return object->has(key) ? object->get(key) : Poco::Dynamic::Var(); };

    // A "content" that is not text does not end the search: {"content":5,"contentList":["a"]}
    // still gives the list.
    if (std::optional<std::string> text = jsonText(member("content"))) {
        *in = new Text(*text);
        return kConverted;
    }
    if (Poco::JSON::Array::Ptr array = arrayOf(member("contentList")); !array.isNull()) {
        // Once the member is an array the form is settled; a bad element fails the call and later
        // forms are not tried.
        std::optional<TextList> list = jsonList(*array);
        if (!list)
            return kNotConverted;
        *in = new TextList(std::move(*list));
        return kConverted;
    }
    if (Poco::JSON::Array::Ptr array = arrayOf(member("contentMap")); !array.isNull()) {
        // A repeated key takes its last value here.
        std::optional<TextMap> map = jsonMap<std::string>(*array, false, jsonText);
        if (!map)
            return kNotConverted;
        *in = new TextMap(std::move(*map));
        return kConverted;
    }
    if (Poco::JSON::Array::Ptr array = arrayOf(member("contentMap1")); !array.isNull())
        return takeOwnedMap(jsonMap<TextList>(*array, false, jsonListValue), in);
    // Repeated keys differ by level: the outer map keeps the last, an inner map the first. So
    // [{"a":[{"k":"1"},{"k":"2"}]}] gives a = {k = "1"}.
    if (Poco::JSON::Array::Ptr array = arrayOf(member("contentMap2")); !array.isNull()) {
        return takeOwnedMap(
            jsonMap<TextMap>(*array, false,
                             [](const Poco::Dynamic::Var& value) { return jsonTextMapValue(value, true); }),
            in);
    }
    // "contentObjectType" names a form that makes no object: a failure, as is
    // params that name no form at all.
    return kNotConverted;
}

} // namespace sliceServer
