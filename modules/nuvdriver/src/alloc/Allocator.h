#pragma once

namespace driver::alloc {

// The filter's traced byte allocator: every buffer that passes between its
// classes comes from alloc() and goes back through dealloc().
class Allocator
{
public:
    // Null for size 0 or when memory is short.
    static unsigned char* alloc(unsigned int size);
    static void dealloc(unsigned char* buffer);
};

} // namespace driver::alloc
