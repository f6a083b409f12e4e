#pragma once

#include <nuvcore/type/dictionary/IGenericKVContainer.h>

namespace nuvcore::type::dictionary {

// One entry of a typed list, pointing into the list's map; frees nothing.
class GenericKVContainerManager : public IGenericKVContainer
{
public:
    GenericKVContainerManager(std::string* key, Poco::Any* value);
    std::string* GetKey() override;
    Poco::Any* GetValue() override;

private:
    std::string* key_;
    Poco::Any* value_;
};

class GenericKVContainerManagerFactory
{
public:
    static IGenericKVContainer* Build(std::string* key, Poco::Any* value);
};

} // namespace nuvcore::type::dictionary
