#pragma once

#include <typeinfo>

namespace nuvcore {

// The allocation trace lines of the service core, written at trace priority
// on the logger with the empty name:
//   "~~~ [MEM] [ALLOC <pointer type> PTR: 0x<address>]"
//   "~~~ [MEM] [FREE <pointer type> PTR: 0x<address>]"
// Nothing is formatted when the logger filters trace lines out.
class MemTrace
{
public:
    static void alloc(const std::type_info& pointerType, const void* object);
    static void free(const std::type_info& pointerType, const void* object);
};

} // namespace nuvcore
