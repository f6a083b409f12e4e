#pragma once

#include <string>

namespace nuvcore::type::dictionary {

// One text entry of a list; the pointers stay the list's.
class IKVContainer
{
public:
    virtual ~IKVContainer() = default;
    virtual std::string* GetKey() = 0;
    virtual std::string* GetValue() = 0;
};

} // namespace nuvcore::type::dictionary
