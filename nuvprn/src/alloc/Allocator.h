#pragma once

namespace nuvprn::alloc {

// The one allocator of the processor's bundle, image and command buffers, so
// that every buffer's life shows in the internal log ("[Allocator::alloc]
// [MEM] ..." at TRACE, "[Allocator::desalloc] [MEM] [FREE] ..." at DEBUG). No
// state of its own: safe from any thread as far as the system heap is.
class Allocator
{
public:
    // Mark the allocator's lifetime for programs that bracket their work with
    // them: create() answers true, destroy() does nothing.
    static bool create();
    static void destroy(bool);
    // `size` bytes from the system heap, or null (a WARNING line).
    static unsigned char* alloc(unsigned size);
    // Frees a buffer of alloc (null is accepted).
    static void dealloc(unsigned char* buffer);
    // The system heap's reallocation, without a trace.
    static unsigned char* realloc(unsigned char* buffer, unsigned size);
};

} // namespace nuvprn::alloc
