#include <nuvcore/type/dictionary/IsAnyKVItemMatcher.h>

#include "type/dictionary/IKVContainer.h"
#include <nuvcore/IListIterator.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/type/dictionary/IGenericKVContainer.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>

namespace nuvcore::type::dictionary {

namespace {

template <typename Entry>
bool anyOf(IListIterator<Entry>* list, IItemMatcher<Poco::Any*>* inner)
{
    if (list == nullptr)
        return false;
    list->Reset();
    while (list->HasNext()) {
        Poco::Any entry(list->Next());
        if (inner->Match(&entry))
            return true;
    }
    return false;
}

} // namespace

IsAnyKVItemMatcher::IsAnyKVItemMatcher(IItemMatcher<Poco::Any*>* inner, bool ownsMatcher)
    : inner_(inner), ownsMatcher_(ownsMatcher)
{
}

IsAnyKVItemMatcher::~IsAnyKVItemMatcher()
{
    LifeLine::startDestruct(typeid(*this), this);
    if (ownsMatcher_ && inner_ != nullptr) {
        MemTrace::free(typeid(inner_), inner_);
        delete inner_;
    }
}

bool IsAnyKVItemMatcher::Match(Poco::Any* item)
{
    if (inner_ == nullptr || item == nullptr || item->empty())
        return false;
    const std::type_info& type = item->type();
    if (type == typeid(IListIterator<IKVContainer*>*))
        return anyOf(Poco::AnyCast<IListIterator<IKVContainer*>*>(*item), inner_);
    if (type == typeid(IListIterator<IGenericKVContainer*>*))
        return anyOf(Poco::AnyCast<IListIterator<IGenericKVContainer*>*>(*item), inner_);
    if (type == typeid(StringStringDictionaryIterator*)) {
        auto* walk = Poco::AnyCast<StringStringDictionaryIterator*>(*item);
        if (walk == nullptr)
            return false;
        walk->reset();
        while (walk->moveNext()) {
            Poco::Any entry(walk->current());
            if (inner_->Match(&entry))
                return true;
        }
    }
    return false;
}

IItemMatcher<Poco::Any*>* IsAnyKVItemMatcherFactory::Build(IItemMatcher<Poco::Any*>* inner, bool ownsMatcher)
{
    return new IsAnyKVItemMatcher(inner, ownsMatcher);
}

} // namespace nuvcore::type::dictionary
