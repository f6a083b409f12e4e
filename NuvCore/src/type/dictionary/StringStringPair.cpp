/*
 * Owns the heap-allocated pair it is given and exposes pointers to its two strings, valid while
 * this object lives.
 */
#include <nuvcore/type/dictionary/StringStringPair.h>

namespace nuvcore::type::dictionary {

StringStringPair::StringStringPair(std::pair<std::string, std::string>* pair) : pair_(pair) {}

StringStringPair::~StringStringPair()
{
    delete pair_;
}

std::string* StringStringPair::key()
{
    return &pair_->first;
}

std::string* StringStringPair::value()
{
    return &pair_->second;
}

} // namespace nuvcore::type::dictionary
