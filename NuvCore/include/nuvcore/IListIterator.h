#pragma once

namespace nuvcore {

// A walk over a list. Takes no lock: the list must not change during the walk.
template <typename T>
class IListIterator
{
public:
    virtual ~IListIterator() = default;
    // Back to the first entry.
    virtual void Reset() = 0;
    // The next entry and a step forward, or null at the end.
    virtual T Next() = 0;
    virtual bool HasNext() = 0;
};

} // namespace nuvcore
