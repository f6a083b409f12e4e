#pragma once

#include <Poco/Mutex.h>

#include <map>
#include <string>

namespace nuvcore::type::dictionary {

class StringStringDictionaryIterator;

// A map from text to text shared between threads: each operation holds the
// dictionary's recursive mutex. An iterator does not lock, so the dictionary
// must not change while one walks it.
class StringStringDictionary
{
public:
    StringStringDictionary();
    ~StringStringDictionary();

    // Inserts the pair, or replaces the value of a present key.
    void add(std::string key, std::string value);
    void remove(std::string key);
    bool containsKey(std::string key);
    // A copy of the value, or defaultValue when the key is absent.
    std::string getValue(std::string key, std::string defaultValue);
    // A new walk over this dictionary; the caller deletes it.
    StringStringDictionaryIterator* createIterator();
    // A new dictionary with copies of every pair; the caller owns it.
    StringStringDictionary* clone();

private:
    Poco::Mutex mutex_;
    std::map<std::string, std::string> map_;
};

} // namespace nuvcore::type::dictionary
