// The Devices slice's answers about the whole list: GetList with its two
// filter forms and GetNotifInfo.

#include "slice/DevicesSliceEntryPoint.h"

#include "IObjectManager.h"
#include "MemTrace.h"
#include "slice/devices/DevicesManager.h"
#include "slice/devices/DevicesWrapper.h"
#include "type/DeviceDataManagerFactory.h"
#include "type/dictionary/IsAnyKVItemMatcher.h"
#include "type/dictionary/KVItemMatcherFactory.h"
#include "type/dictionary/MultiItemMatcherFactory.h"
#include "type/dictionary/StringObjectPtrDictionarySelector.h"
#include "type/dictionary/StringStringDictionary.h"
#include "type/dictionary/StringStringDictionaryIterator.h"

#include <Poco/DateTimeFormatter.h>
#include <Poco/Exception.h>
#include <Poco/Timestamp.h>

#include <list>
#include <optional>
#include <vector>

namespace slice {

namespace {

using Keys = nuvcore::type::DeviceDataManagerFactory;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using TextMap = std::map<std::string, std::string>;
using DevicesMap = std::map<std::string, TextMap*>;
using ListFilter = std::map<std::string, std::vector<std::string>*>;
using OperatorFilter = std::map<std::string, TextMap*>;
using Matcher = nuvcore::IItemMatcher<Poco::Any*>;
using MatcherPtr = std::unique_ptr<Matcher>;
namespace dictionary = nuvcore::type::dictionary;
using Ops = dictionary::MultiItemMatcherFactory;

// The operators a filter may name (the factory's IN and ALL are not offered).
const std::map<std::string, Ops::MultiItemMatcherOp> kFilterOperators = {
    {Ops::_CstStrOp1, Ops::CONTAINS},
    {Ops::_CstStrOp2, Ops::STARTSWITH},
    {Ops::_CstStrOp3, Ops::ENDSWITH},
    {Ops::_CstStrOp5, Ops::EQUALS},
};

// A devices map that frees its entries unless it was handed on.
struct DevicesMapOwner
{
    std::unique_ptr<DevicesMap> map = std::make_unique<DevicesMap>();
    ~DevicesMapOwner()
    {
        if (map != nullptr) {
            for (auto& entry : *map) {
                delete entry.second;
            }
        }
    }
    DevicesMap* release() { return map.release(); }
};

// A text map with every pair of the dictionary.
std::unique_ptr<TextMap> copyPairs(Dictionary& data)
{
    auto pairs = std::make_unique<TextMap>();
    std::unique_ptr<dictionary::StringStringDictionaryIterator> walk(data.createIterator());
    while (walk->moveNext()) {
        dictionary::StringStringPair* pair = walk->current();
        (*pairs)[*pair->key()] = *pair->value();
    }
    return pairs;
}

// Inserts the entry under the printer's name; an equal name keeps its first entry.
void insertEntry(DevicesMap& devices, const std::string& name, std::unique_ptr<TextMap> entry)
{
    if (devices.emplace(name, entry.get()).second) {
        entry.release();
    }
}

void insertDevice(DevicesMap& devices, Dictionary& data)
{
    insertEntry(devices, data.getValue(Keys::_cstIDeviceDataKeyName, ""), copyPairs(data));
}

// The matchers of one filter condition and the operands they point to,
// which must live as long as they do.
class Conditions
{
public:
    // True for a dictionary holding `key` with a value that `op` accepts
    // against `operand` (a std::string* or std::vector<std::string>* kept
    // alive by the caller or by this object).
    MatcherPtr condition(const std::string& key, Ops::MultiItemMatcherOp op, const Poco::Any& operand)
    {
        keys_.push_back(key);
        Poco::Any keyOperand(&keys_.back());
        Poco::Any valueOperand(operand);
        MatcherPtr keyMatcher(Ops::Build(Ops::IS, Ops::EQUALS, &keyOperand));
        MatcherPtr valueMatcher(Ops::Build(Ops::IS, op, &valueOperand));
        MatcherPtr pair(dictionary::KVItemMatcherFactory::Build(
            keyMatcher.release(), dictionary::KVItemMatcherFactory::AND, valueMatcher.release(), true));
        return MatcherPtr(dictionary::IsAnyKVItemMatcherFactory::Build(pair.release(), true));
    }
    std::string* keep(const std::string& text)
    {
        keys_.push_back(text);
        return &keys_.back();
    }

private:
    std::list<std::string> keys_;
};

// `joined` op `next`, or `next` alone when nothing was joined yet.
MatcherPtr join(MatcherPtr joined, dictionary::KVItemMatcherFactory::KVItemMatcherOp op, MatcherPtr next)
{
    if (joined == nullptr) {
        return next;
    }
    return MatcherPtr(dictionary::KVItemMatcherFactory::Build(joined.release(), op, next.release(), true));
}

// Every key with one of its listed values; nothing for an empty filter or a
// key without a list.
MatcherPtr listMatcher(const ListFilter& filter, Conditions& conditions)
{
    MatcherPtr joined;
    for (const auto& [key, values] : filter) {
        if (values == nullptr) {
            return nullptr;
        }
        joined = join(std::move(joined), dictionary::KVItemMatcherFactory::AND,
                      conditions.condition(key, Ops::IN, Poco::Any(values)));
    }
    return joined;
}

// Every key with a value that one of its operators accepts; nothing for an
// empty filter, a key without operators or an operator not offered.
MatcherPtr operatorMatcher(const OperatorFilter& filter, Conditions& conditions)
{
    MatcherPtr joined;
    for (const auto& [key, operators] : filter) {
        if (operators == nullptr || operators->empty()) {
            return nullptr;
        }
        MatcherPtr anyOperator;
        for (const auto& [name, operand] : *operators) {
            const auto op = kFilterOperators.find(name);
            if (op == kFilterOperators.end()) {
                return nullptr;
            }
            anyOperator = join(std::move(anyOperator), dictionary::KVItemMatcherFactory::OR,
                               conditions.condition(key, op->second, Poco::Any(conditions.keep(operand))));
        }
        joined = join(std::move(joined), dictionary::KVItemMatcherFactory::AND, std::move(anyOperator));
    }
    return joined;
}

} // namespace

int DevicesSliceEntryPoint::_GetListHandler(nuvcore::IObjectManager* registry,
                                            nuvcore::slice::SliceMethodType method,
                                            const std::string& inObjectId, const std::string& outObjectId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_GetInOut(registry, method, inObjectId, outObjectId, &in, &out)) {
        return 17;
    }
    const bool whole = in->empty();
    const bool byList =
        !whole && in->type() == typeid(ListFilter*) && Poco::AnyCast<ListFilter*>(*in) != nullptr;
    const bool byOperator =
        !whole && in->type() == typeid(OperatorFilter*) && Poco::AnyCast<OperatorFilter*>(*in) != nullptr;
    if (!whole && !byList && !byOperator) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
        return 17;
    }
    const char* exception = whole ? "[exception 1]" : (byList ? "[exception 2]" : "[exception 3]");
    return _Guarded(method, exception, 15, [&] {
        DevicesMapOwner devices;
        Conditions conditions;
        MatcherPtr matcher;
        if (byList) {
            matcher = listMatcher(*Poco::AnyCast<ListFilter*>(*in), conditions);
        } else if (byOperator) {
            matcher = operatorMatcher(*Poco::AnyCast<OperatorFilter*>(*in), conditions);
        }
        if (!whole && matcher == nullptr) {
            _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method,
                     byList ? "[cannot create object 1]" : "[cannot create object 5]");
            return 15;
        }
        // While the manager is stopping or being destroyed there is no
        // snapshot: the answer is an empty map.
        std::unique_ptr<devices::DevicesManager::Iterator> snapshot = _Manager().BuildIterator();
        if (snapshot != nullptr && whole) {
            while (Dictionary* data = snapshot->Next()) {
                insertDevice(*devices.map, *data);
            }
        } else if (snapshot != nullptr) {
            dictionary::StringObjectPtrDictionarySelector<Dictionary> selector(snapshot.get(), matcher.get());
            std::unique_ptr<std::vector<Dictionary*>> selected = selector.select();
            if (selected == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method,
                         byList ? "[cannot create object 3]" : "[cannot create object 7]");
                return 15;
            }
            for (Dictionary* data : *selected) {
                insertDevice(*devices.map, *data);
            }
        }
        *out = devices.release();
        return 0;
    });
}

int DevicesSliceEntryPoint::_GetNotifInfoHandler(nuvcore::IObjectManager* registry,
                                                 nuvcore::slice::SliceMethodType method,
                                                 const std::string& inObjectId,
                                                 const std::string& outObjectId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_GetInOut(registry, method, inObjectId, outObjectId, &in, &out)) {
        return 17;
    }
    if (!in->empty()) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
        return 17;
    }
    return _Guarded(method, "[exception 1]", 16, [&] {
        DevicesMapOwner devices;
        std::unique_ptr<devices::DevicesManager::Iterator> snapshot = _Manager().BuildIterator();
        while (Dictionary* data = snapshot == nullptr ? nullptr : snapshot->Next()) {
            const std::string timeStamp =
                Poco::DateTimeFormatter::format(Poco::Timestamp(), "%Y-%m-%dT%H:%M:%S%z");
            std::string name = data->getValue(Keys::_cstIDeviceDataKeyName, "");
            std::unique_ptr<TextMap> entry = _Manager().GetDeviceState(&name);
            if (entry == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[Cannot get Device State]");
                return 16;
            }
            std::unique_ptr<std::string> event = _Manager().GetDeviceUnexpectedEvent(&name);
            if (event == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[Cannot get Device Unexpected Event]");
                return 16;
            }
            entry->emplace("Model", data->getValue(Keys::_cstIDeviceDataKeyDrvName, ""));
            entry->emplace("Id", data->getValue(Keys::_cstIDeviceDataKeyId, ""));
            entry->emplace("UnexpectedEvent", *event);
            entry->emplace("UeTimeStamp", timeStamp);
            insertEntry(*devices.map, name, std::move(entry));
        }
        *out = devices.release();
        return 0;
    });
}

} // namespace slice
