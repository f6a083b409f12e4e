#include "type/dictionary/GenericKVContainerManager.h"

namespace nuvcore::type::dictionary {

GenericKVContainerManager::GenericKVContainerManager(std::string* key, Poco::Any* value)
    : key_(key), value_(value)
{
}

std::string* GenericKVContainerManager::GetKey()
{
    return key_;
}

Poco::Any* GenericKVContainerManager::GetValue()
{
    return value_;
}

IGenericKVContainer* GenericKVContainerManagerFactory::Build(std::string* key, Poco::Any* value)
{
    return new GenericKVContainerManager(key, value);
}

} // namespace nuvcore::type::dictionary
