#include "slice/devices/list/DictionaryFilter.h"

#include <nuvcore/type/dictionary/IsAnyKVItemMatcher.h>
#include <nuvcore/type/dictionary/KVItemMatcherFactory.h>
#include <nuvcore/type/dictionary/MultiItemMatcherFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringPair.h>

namespace slice::devices::list {

namespace {

namespace dictionary = nuvcore::type::dictionary;
using Ops = dictionary::MultiItemMatcherFactory;
using Joins = dictionary::KVItemMatcherFactory;
using MatcherPtr = std::unique_ptr<DictionaryFilter::Matcher>;

// The comparisons a filter may name (the factory's IN and ALL are not offered).
const std::map<std::string, Ops::MultiItemMatcherOp> kFilterOperators = {
    {Ops::_CstStrOp1, Ops::CONTAINS},
    {Ops::_CstStrOp2, Ops::STARTSWITH},
    {Ops::_CstStrOp3, Ops::ENDSWITH},
    {Ops::_CstStrOp5, Ops::EQUALS},
};

// `joined` op `next`, or `next` alone when nothing was joined yet.
MatcherPtr join(MatcherPtr joined, Joins::KVItemMatcherOp op, MatcherPtr next)
{
    if (joined == nullptr) {
        return next;
    }
    return MatcherPtr(Joins::Build(joined.release(), op, next.release(), true));
}

} // namespace

MatcherPtr DictionaryFilter::condition(const std::string& key, int op, const Poco::Any& operand)
{
    operands_.push_back(key);
    Poco::Any keyOperand(&operands_.back());
    Poco::Any valueOperand(operand);
    MatcherPtr keyMatcher(Ops::Build(Ops::IS, Ops::EQUALS, &keyOperand));
    MatcherPtr valueMatcher(Ops::Build(Ops::IS, static_cast<Ops::MultiItemMatcherOp>(op), &valueOperand));
    MatcherPtr pair(Joins::Build(keyMatcher.release(), Joins::AND, valueMatcher.release(), true));
    return MatcherPtr(dictionary::IsAnyKVItemMatcherFactory::Build(pair.release(), true));
}

MatcherPtr DictionaryFilter::byList(const ListFilter& filter)
{
    MatcherPtr joined;
    for (const auto& [key, values] : filter) {
        if (values == nullptr) {
            return nullptr;
        }
        joined = join(std::move(joined), Joins::AND, condition(key, Ops::IN, Poco::Any(values)));
    }
    return joined;
}

MatcherPtr DictionaryFilter::byOperator(const OperatorFilter& filter, bool* refusedFirst)
{
    *refusedFirst = true;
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
            operands_.push_back(operand);
            anyOperator = join(std::move(anyOperator), Joins::OR,
                               condition(key, op->second, Poco::Any(&operands_.back())));
            *refusedFirst = false;
        }
        joined = join(std::move(joined), Joins::AND, std::move(anyOperator));
    }
    return joined;
}

std::unique_ptr<DictionaryFilter::TextMap>
DictionaryFilter::copyPairs(nuvcore::type::dictionary::StringStringDictionary& data)
{
    auto pairs = std::make_unique<TextMap>();
    std::unique_ptr<dictionary::StringStringDictionaryIterator> walk(data.createIterator());
    while (walk->moveNext()) {
        dictionary::StringStringPair* pair = walk->current();
        (*pairs)[*pair->key()] = *pair->value();
    }
    return pairs;
}

void DictionaryFilter::insertCopy(std::map<std::string, TextMap*>& answer, const std::string& nameKey,
                                  nuvcore::type::dictionary::StringStringDictionary& data)
{
    const std::string name = data.getValue(nameKey, "");
    if (answer.count(name) == 0) {
        answer.emplace(name, copyPairs(data).release());
    }
}

} // namespace slice::devices::list
