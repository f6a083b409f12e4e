#pragma once

#include <nuvcore/type/dictionary/KVItemMatcherFactory.h>

namespace nuvcore::type::dictionary {

// On one entry (IKVContainer*, IGenericKVContainer*, StringStringPair*): the
// first matcher tests the key and the second the value. On a collection
// (an iterator over IKVContainer* or IGenericKVContainer*, or a
// StringStringDictionaryIterator*): both test the same item. And/or with
// the usual short cut; any other item is false.
class KVItemMatcher : public IItemMatcher<Poco::Any*>
{
public:
    KVItemMatcher(IItemMatcher<Poco::Any*>* first, KVItemMatcherFactory::KVItemMatcherOp op,
                  IItemMatcher<Poco::Any*>* second, bool ownsMatchers);
    ~KVItemMatcher() override;
    KVItemMatcher(const KVItemMatcher&) = delete;
    KVItemMatcher& operator=(const KVItemMatcher&) = delete;

    bool Match(Poco::Any* item) override;

private:
    bool combine(Poco::Any* forFirst, Poco::Any* forSecond);

    IItemMatcher<Poco::Any*>* first_;
    KVItemMatcherFactory::KVItemMatcherOp op_;
    IItemMatcher<Poco::Any*>* second_;
    bool ownsMatchers_;
};

} // namespace nuvcore::type::dictionary
