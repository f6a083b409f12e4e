#pragma once

#include <nuvcore/IItemMatcher.h>

#include <Poco/Any.h>

namespace nuvcore::type::dictionary {

// True when some entry of a collection (an iterator over IKVContainer* or
// IGenericKVContainer*, or a StringStringDictionaryIterator*) satisfies the
// inner matcher. The walk is reset first and left after the matching entry
// or at its end. Any other item is false.
class IsAnyKVItemMatcher : public IItemMatcher<Poco::Any*>
{
public:
    IsAnyKVItemMatcher(IItemMatcher<Poco::Any*>* inner, bool ownsMatcher);
    ~IsAnyKVItemMatcher() override;
    IsAnyKVItemMatcher(const IsAnyKVItemMatcher&) = delete;
    IsAnyKVItemMatcher& operator=(const IsAnyKVItemMatcher&) = delete;

    bool Match(Poco::Any* item) override;

private:
    IItemMatcher<Poco::Any*>* inner_;
    bool ownsMatcher_;
};

class IsAnyKVItemMatcherFactory
{
public:
    // The caller owns the result; with ownsMatcher it deletes the inner matcher.
    static IItemMatcher<Poco::Any*>* Build(IItemMatcher<Poco::Any*>* inner, bool ownsMatcher);
};

} // namespace nuvcore::type::dictionary
