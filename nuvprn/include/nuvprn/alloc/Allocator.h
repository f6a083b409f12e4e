#pragma once

namespace nuvprn::alloc {

// The one allocator of the processor's bundle, image and command buffers, so
// that every buffer's life shows in the internal log ("[Allocator::alloc]
// [MEM] ..." at TRACE, "[Allocator::desalloc] [MEM] [FREE] ..." at DEBUG).
// Large buffers given back are kept for the next ones of about the same size
// (the panels of the next face of a job), so that their pages are not faulted
// in afresh for every face; at most a bounded number of bytes is kept. Safe
// from any thread.
class Allocator
{
public:
    // Mark the allocator's lifetime for programs that bracket their work with
    // them: create() answers true, destroy() hands the kept buffers back to
    // the system heap.
    static bool create();
    static void destroy(bool);
    // `size` bytes from the system heap, or null (a WARNING line). A kept
    // buffer that is reused is cleared to zero first, so no earlier data shows.
    static unsigned char* alloc(unsigned size);
    // alloc() with every byte set to `fill` (one pass over a reused buffer).
    static unsigned char* allocFilled(unsigned size, unsigned char fill);
    // Frees a buffer of alloc (null is accepted); a large one may be kept.
    static void dealloc(unsigned char* buffer);
    // The system heap's reallocation, without a trace.
    static unsigned char* realloc(unsigned char* buffer, unsigned size);
};

} // namespace nuvprn::alloc
