/*
 * Steps through a string map from a position before the first entry, so moveNext has to succeed
 * before current gives a pair. Each step copies the entry into a new StringStringPair and deletes
 * the previous one, which makes a pair from current valid until the next moveNext, reset or
 * destruction. The map is borrowed, must not be null and has to outlive the iterator.
 */
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>

#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>

#include <cstdint>

namespace nuvcore::type::dictionary {

StringStringDictionaryIterator::StringStringDictionaryIterator(std::map<std::string, std::string>* map)
    : map_(map), next_(map->begin())
{
}

StringStringDictionaryIterator::~StringStringDictionaryIterator()
{
    freeCurrent();
}

void StringStringDictionaryIterator::freeCurrent()
{
    if (current_ == nullptr)
        return;
    MemTrace::free(typeid(current_), current_);
    delete current_;
    current_ = nullptr;
}

bool StringStringDictionaryIterator::moveNext()
{
    // Running off the end releases the last pair too, so current returns null afterwards.
    if (next_ == map_->end()) {
        freeCurrent();
        return false;
    }
    if (current_ != nullptr) {
        LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
            .log("[TRMXCore] [StringStringDictionaryIterator::moveNext] [MEM] [StringStringPair FREE - "
                 "\tPTR: %#?x]",
                 reinterpret_cast<std::uintptr_t>(current_));
        delete current_;
    }
    current_ = new StringStringPair(new std::pair<std::string, std::string>(next_->first, next_->second));
    MemTrace::alloc(typeid(current_), current_);
    ++next_;
    return true;
}

StringStringPair* StringStringDictionaryIterator::current()
{
    return current_;
}

void StringStringDictionaryIterator::reset()
{
    freeCurrent();
    next_ = map_->begin();
}

} // namespace nuvcore::type::dictionary
