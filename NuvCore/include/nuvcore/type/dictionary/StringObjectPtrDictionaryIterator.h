#pragma once

#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::type::dictionary {

// A walk in name order over a snapshot of named objects (a map from name to
// object). The iterator owns the snapshot and every object in it and frees
// them when it goes, so the objects it hands out stay valid until then.
// Takes no lock: one thread uses it.
template <typename T>
class StringObjectPtrDictionaryIterator
{
public:
    using Items = std::map<std::string, T*>;

    // Takes over `items` (may be null: an empty walk) with its objects.
    explicit StringObjectPtrDictionaryIterator(Items* items) : items_(items != nullptr ? items : new Items)
    {
        position_ = items_->begin();
        LifeLine::construct(typeid(*this), this);
    }
    ~StringObjectPtrDictionaryIterator()
    {
        LifeLine::startDestruct(typeid(*this), this);
        for (auto& entry : *items_) {
            MemTrace::free(typeid(T*), entry.second);
            delete entry.second;
        }
        LifeLine::destruct(typeid(*this), this);
    }
    StringObjectPtrDictionaryIterator(const StringObjectPtrDictionaryIterator&) = delete;
    StringObjectPtrDictionaryIterator& operator=(const StringObjectPtrDictionaryIterator&) = delete;

    bool HasNext() const { return position_ != items_->end(); }
    // The next object (then current) and a step on; null at the end.
    T* Next()
    {
        if (position_ == items_->end()) {
            current_ = nullptr;
            return nullptr;
        }
        current_ = position_->second;
        ++position_;
        return current_;
    }
    // The object Next() returned last; null before the first step and after
    // ClearCurrent().
    T* Current() const { return current_; }
    void ClearCurrent() { current_ = nullptr; }
    std::size_t Count() const { return items_->size(); }

private:
    T* current_ = nullptr;
    std::unique_ptr<Items> items_;
    typename Items::iterator position_;
};

} // namespace nuvcore::type::dictionary
