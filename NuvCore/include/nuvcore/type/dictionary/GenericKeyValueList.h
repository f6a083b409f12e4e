#pragma once

#include <nuvcore/type/dictionary/IGenericKeyValueList.h>

#include <map>

namespace nuvcore::type::dictionary {

// A map from text to a copied Poco::Any. Takes no lock: one thread at a time.
class GenericKeyValueList : public IGenericKeyValueList
{
public:
    Poco::Any GetValue(std::string key) override;
    bool GetBoolValue(std::string key, bool defaultValue) override;
    void SetValue(std::string key, Poco::Any value) override;
    IListIterator<IGenericKVContainer*>* CreateIterator() override;
    IGenericKeyValueList* Clone() override;

private:
    std::map<std::string, Poco::Any> values_;
};

class GenericKeyValueListFactory
{
public:
    // A new empty list; the caller owns it.
    static IGenericKeyValueList* Build();
};

} // namespace nuvcore::type::dictionary
