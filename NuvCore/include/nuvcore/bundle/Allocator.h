#pragma once

namespace nuvcore {

// The one place where the service allocates and frees the byte buffers of
// bundles and stored resources, so that every buffer's life shows in the log
// (trace lines "~~~ [MEM] [ALLOC ...]" and "~~~ [MEM] [FREE ...]" on the
// logger with the empty name). No state; safe from any thread as far as the
// system heap is.
class Allocator
{
public:
    // `size` bytes from the system heap, or null (logged at error priority)
    // when the heap refuses. alloc(0) answers whatever malloc(0) gives.
    static unsigned char* alloc(unsigned int size);
    // Accepts null.
    static void dealloc(unsigned char* block);
    // The system heap's realloc, without a log line.
    static unsigned char* realloc(unsigned char* block, unsigned int size);
};

} // namespace nuvcore
