#pragma once

#include <string>

namespace nuvcore::transversal {

// The administration view of the shared-object registry: the service
// application registers and removes the objects it shares with the slices.
class IAdminTransversalObject
{
public:
    virtual ~IAdminTransversalObject() = default;
    // 1 when not initialised or the name is taken (the first object stays), else 0.
    virtual int AddItem(const std::string& name, void* object) = 0;
    // 1 when not initialised or the name is unknown, else 0. Deletes nothing.
    virtual int RemoveItem(const std::string& name) = 0;
    // 1 when not initialised or the name is unknown (nothing is added), else 0.
    virtual int UpdateItem(const std::string& name, void* object) = 0;
    // Marks the registry usable; always 0.
    virtual int Initialize() = 0;
};

} // namespace nuvcore::transversal
