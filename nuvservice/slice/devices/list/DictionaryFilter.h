#pragma once

#include <nuvcore/IItemMatcher.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <Poco/Any.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace slice::devices::list {

// The matcher of a list request's filter over data dictionaries (devices,
// jobs), for the dictionary selection. Two forms: key to accepted values
// (every key must hold one of its values), and key to comparisons
// ("CONTAINS", "STARTSWITH", "ENDSWITH", "EQUALS") with their operands (any
// comparison of a key, every key). Comparisons are exact and case-sensitive.
// The matchers point into this object: it must outlive them.
class DictionaryFilter
{
public:
    using Matcher = nuvcore::IItemMatcher<Poco::Any*>;
    using TextMap = std::map<std::string, std::string>;
    using ListFilter = std::map<std::string, std::vector<std::string>*>;
    using OperatorFilter = std::map<std::string, TextMap*>;

    // Null for an empty filter or a key without its list.
    std::unique_ptr<Matcher> byList(const ListFilter& filter);
    // Null for an empty filter, a key without comparisons or a comparison
    // not offered; *refusedFirst tells whether that came before any test was built.
    std::unique_ptr<Matcher> byOperator(const OperatorFilter& filter, bool* refusedFirst);

    // A map with every pair of the dictionary.
    static std::unique_ptr<TextMap> copyPairs(nuvcore::type::dictionary::StringStringDictionary& data);
    // Inserts a copy of `data` under its value of `nameKey` ("" when absent);
    // a name already present keeps its first copy.
    static void insertCopy(std::map<std::string, TextMap*>& answer, const std::string& nameKey,
                           nuvcore::type::dictionary::StringStringDictionary& data);

    // A list answer (name to a copy of the data) that frees its copies
    // unless it was handed on.
    struct Answer
    {
        std::unique_ptr<std::map<std::string, TextMap*>> map =
            std::make_unique<std::map<std::string, TextMap*>>();
        Answer() = default;
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;
        ~Answer()
        {
            if (map != nullptr) {
                for (auto& entry : *map) {
                    delete entry.second;
                }
            }
        }
        std::map<std::string, TextMap*>* release() { return map.release(); }
    };

private:
    std::unique_ptr<Matcher> condition(const std::string& key, int op, const Poco::Any& operand);

    std::list<std::string> operands_;
};

} // namespace slice::devices::list
