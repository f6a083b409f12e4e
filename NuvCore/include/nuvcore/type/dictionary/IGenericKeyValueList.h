#pragma once

#include <nuvcore/IListIterator.h>
#include <nuvcore/type/dictionary/IGenericKVContainer.h>

#include <Poco/Any.h>

#include <string>

namespace nuvcore::type::dictionary {

// A map from text to a typed value (a context). Takes no lock.
class IGenericKeyValueList
{
public:
    virtual ~IGenericKeyValueList() = default;
    // A copy of the stored value; empty when the key is absent.
    virtual Poco::Any GetValue(std::string key) = 0;
    // The stored bool, or defaultValue when absent or of another type.
    virtual bool GetBoolValue(std::string key, bool defaultValue) = 0;
    // Stores a copy, replacing an earlier value.
    virtual void SetValue(std::string key, Poco::Any value) = 0;
    // A new walk over the entries; the caller deletes it.
    virtual IListIterator<IGenericKVContainer*>* CreateIterator() = 0;
    // A new list with a copy of every entry; the caller owns it.
    virtual IGenericKeyValueList* Clone() = 0;
};

} // namespace nuvcore::type::dictionary
