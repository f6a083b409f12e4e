#include <nuvcore/type/dictionary/KVItemMatcher.h>

#include "type/dictionary/IKVContainer.h"
#include <nuvcore/IListIterator.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/type/dictionary/IGenericKVContainer.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringPair.h>

namespace nuvcore::type::dictionary {

namespace {

std::string* keyOf(IKVContainer* entry)
{
    return entry->GetKey();
}
std::string* valueOf(IKVContainer* entry)
{
    return entry->GetValue();
}
std::string* keyOf(StringStringPair* entry)
{
    return entry->key();
}
std::string* valueOf(StringStringPair* entry)
{
    return entry->value();
}
std::string* keyOf(IGenericKVContainer* entry)
{
    return entry->GetKey();
}
Poco::Any* valueOf(IGenericKVContainer* entry)
{
    return entry->GetValue();
}

} // namespace

IItemMatcher<Poco::Any*>* KVItemMatcherFactory::Build(IItemMatcher<Poco::Any*>* first, KVItemMatcherOp op,
                                                      IItemMatcher<Poco::Any*>* second, bool ownsMatchers)
{
    return new KVItemMatcher(first, op, second, ownsMatchers);
}

KVItemMatcher::KVItemMatcher(IItemMatcher<Poco::Any*>* first, KVItemMatcherFactory::KVItemMatcherOp op,
                             IItemMatcher<Poco::Any*>* second, bool ownsMatchers)
    : first_(first), op_(op), second_(second), ownsMatchers_(ownsMatchers)
{
}

KVItemMatcher::~KVItemMatcher()
{
    LifeLine::startDestruct(typeid(*this), this);
    if (ownsMatchers_) {
        for (IItemMatcher<Poco::Any*>* matcher : {first_, second_}) {
            if (matcher == nullptr)
                continue;
            MemTrace::free(typeid(matcher), matcher);
            delete matcher;
        }
    }
    LifeLine::destruct(typeid(*this), this);
}

bool KVItemMatcher::combine(Poco::Any* forFirst, Poco::Any* forSecond)
{
    switch (op_) {
    case KVItemMatcherFactory::AND:
        return first_->Match(forFirst) && second_->Match(forSecond);
    case KVItemMatcherFactory::OR:
        return first_->Match(forFirst) || second_->Match(forSecond);
    default:
        return false;
    }
}

bool KVItemMatcher::Match(Poco::Any* item)
{
    if (first_ == nullptr || second_ == nullptr || item == nullptr || item->empty())
        return false;
    // One entry: the first matcher sees its key, the second its value.
    auto entry = [&](auto* container) {
        if (container == nullptr)
            return false;
        Poco::Any key(keyOf(container));
        Poco::Any value(valueOf(container));
        return combine(&key, &value);
    };
    const std::type_info& type = item->type();
    if (type == typeid(IKVContainer*))
        return entry(Poco::AnyCast<IKVContainer*>(*item));
    if (type == typeid(StringStringPair*))
        return entry(Poco::AnyCast<StringStringPair*>(*item));
    if (type == typeid(IGenericKVContainer*))
        return entry(Poco::AnyCast<IGenericKVContainer*>(*item));
    if (type == typeid(IListIterator<IKVContainer*>*) ||
        type == typeid(IListIterator<IGenericKVContainer*>*) ||
        type == typeid(StringStringDictionaryIterator*))
        return combine(item, item);
    return false;
}

} // namespace nuvcore::type::dictionary
