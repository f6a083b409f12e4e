#include <nuvcore/type/dictionary/GenericKeyValueList.h>

#include <nuvcore/MemTrace.h>
#include <nuvcore/type/dictionary/MapGenericKVContainerListIterator.h>

#include <new>

namespace nuvcore::type::dictionary {

Poco::Any GenericKeyValueList::GetValue(std::string key)
{
    auto it = values_.find(key);
    return it == values_.end() ? Poco::Any() : it->second;
}

bool GenericKeyValueList::GetBoolValue(std::string key, bool defaultValue)
{
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type() != typeid(bool))
        return defaultValue;
    return Poco::AnyCast<bool>(it->second);
}

void GenericKeyValueList::SetValue(std::string key, Poco::Any value)
{
    values_[key] = std::move(value);
}

IListIterator<IGenericKVContainer*>* GenericKeyValueList::CreateIterator()
{
    IListIterator<IGenericKVContainer*>* iterator = MapGenericKVContainerListIteratorFactory::Build(&values_);
    MemTrace::alloc(typeid(iterator), iterator);
    return iterator;
}

IGenericKeyValueList* GenericKeyValueList::Clone()
{
    auto* copy = new (std::nothrow) GenericKeyValueList;
    if (copy == nullptr)
        return nullptr;
    copy->values_ = values_;
    MemTrace::alloc(typeid(copy), copy);
    return copy;
}

IGenericKeyValueList* GenericKeyValueListFactory::Build()
{
    return new GenericKeyValueList;
}

} // namespace nuvcore::type::dictionary
