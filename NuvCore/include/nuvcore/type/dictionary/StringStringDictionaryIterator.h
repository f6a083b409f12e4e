#pragma once

#include <nuvcore/type/dictionary/StringStringPair.h>

#include <map>
#include <string>

namespace nuvcore::type::dictionary {

// A walk over a dictionary's map (borrowed) that hands out one copied pair at
// a time. Takes no lock.
class StringStringDictionaryIterator
{
public:
    explicit StringStringDictionaryIterator(std::map<std::string, std::string>* map);
    ~StringStringDictionaryIterator();
    StringStringDictionaryIterator(const StringStringDictionaryIterator&) = delete;
    StringStringDictionaryIterator& operator=(const StringStringDictionaryIterator&) = delete;

    // Steps to the next entry (true), or frees the current pair at the end (false).
    bool moveNext();
    // The current pair, owned by the iterator and valid until the next
    // moveNext(), reset() or the iterator's end; null before the first step.
    StringStringPair* current();
    // Frees the current pair and goes back to the first entry.
    void reset();

private:
    void freeCurrent();

    StringStringPair* current_ = nullptr;
    std::map<std::string, std::string>* map_;
    std::map<std::string, std::string>::iterator next_;
};

} // namespace nuvcore::type::dictionary
