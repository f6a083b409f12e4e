#pragma once

#include <Poco/Any.h>

#include <string>

namespace nuvcore::type::dictionary {

// One typed entry of a list; the pointers stay the list's.
class IGenericKVContainer
{
public:
    virtual ~IGenericKVContainer() = default;
    virtual std::string* GetKey() = 0;
    virtual Poco::Any* GetValue() = 0;
};

} // namespace nuvcore::type::dictionary
