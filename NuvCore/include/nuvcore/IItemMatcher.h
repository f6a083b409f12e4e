#pragma once

namespace nuvcore {

// Tells whether one item satisfies a criterion. Takes no lock.
template <typename T>
class IItemMatcher
{
public:
    virtual ~IItemMatcher() = default;
    virtual bool Match(T item) = 0;
};

} // namespace nuvcore
