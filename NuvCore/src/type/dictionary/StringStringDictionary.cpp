/*
 * Keeps a string-to-string map behind a mutex that add, remove, containsKey and getValue hold for
 * the whole call. Keys and values go in and out by copy, so a caller's later changes do not reach
 * the map. The iterator from createIterator works on the map itself and must not outlive the
 * dictionary, while clone gives an independent dictionary with a mutex of its own.
 */
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>

namespace nuvcore::type::dictionary {

StringStringDictionary::StringStringDictionary() = default;
StringStringDictionary::~StringStringDictionary() = default;

void StringStringDictionary::add(std::string key, std::string value)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    // A key that is already present gets its value replaced.
    map_[key] = std::move(value);
}

void StringStringDictionary::remove(std::string key)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    map_.erase(key);
}

bool StringStringDictionary::containsKey(std::string key)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    return map_.count(key) != 0;
}

std::string StringStringDictionary::getValue(std::string key, std::string defaultValue)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    auto it = map_.find(key);
    return it == map_.end() ? defaultValue : it->second;
}

StringStringDictionaryIterator* StringStringDictionary::createIterator()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    return new StringStringDictionaryIterator(&map_);
}

StringStringDictionary* StringStringDictionary::clone()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    auto* copy = new StringStringDictionary;
    copy->map_ = map_;
    return copy;
}

} // namespace nuvcore::type::dictionary
