#pragma once

#include <string>

namespace nuvcore {

// A keeper of items by name: told of each item that appears, changes or goes.
// Each call answers 0 when it took the change; the items passed stay the caller's.
template <typename T>
class IItemManagingEvent
{
public:
    virtual ~IItemManagingEvent() = default;
    virtual int OnAddingItem(T item) = 0;
    virtual int OnRemovingItem(std::string name) = 0;
    virtual int OnUpdatingItem(std::string name, T item) = 0;
};

} // namespace nuvcore
