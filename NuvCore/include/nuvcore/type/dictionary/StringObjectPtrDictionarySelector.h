#pragma once

#include <nuvcore/IItemMatcher.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/type/dictionary/StringObjectPtrDictionaryIterator.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>

#include <Poco/Any.h>

#include <memory>
#include <vector>

namespace nuvcore::type::dictionary {

// Selects the objects of a snapshot walk that a matcher accepts. The matcher
// sees each object as a Poco::Any holding the object's own pair walk (what
// T::createIterator() answers), as IsAnyKVItemMatcher expects. Borrows both
// the walk and the matcher.
template <typename T>
class StringObjectPtrDictionarySelector
{
public:
    StringObjectPtrDictionarySelector(StringObjectPtrDictionaryIterator<T>* iterator,
                                      IItemMatcher<Poco::Any*>* matcher)
        : iterator_(iterator), matcher_(matcher)
    {
    }

    // The accepted objects from the walk's present position to its end, in
    // its order (empty when none is accepted); they still belong to the
    // snapshot. Consumes the walk: afterwards it is at its end with no
    // current object. Null, without walking, when the walk or the matcher is
    // missing.
    std::unique_ptr<std::vector<T*>> select()
    {
        if (iterator_ == nullptr || matcher_ == nullptr) {
            return nullptr;
        }
        auto selected = std::make_unique<std::vector<T*>>();
        while (iterator_->HasNext()) {
            T* object = iterator_->Next();
            if (object == nullptr) {
                continue;
            }
            auto* walk = object->createIterator();
            MemTrace::alloc(typeid(walk), walk);
            Poco::Any item(walk);
            if (matcher_->Match(&item)) {
                selected->push_back(object);
            }
            MemTrace::free(typeid(walk), walk);
            delete walk;
        }
        iterator_->ClearCurrent();
        return selected;
    }

private:
    StringObjectPtrDictionaryIterator<T>* iterator_;
    IItemMatcher<Poco::Any*>* matcher_;
};

} // namespace nuvcore::type::dictionary
