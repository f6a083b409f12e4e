/*
 * Wraps new[] and delete[] with debug traces of the buffer address, so an allocation's log line
 * can be matched with its release.
 */
#include "alloc/Allocator.h"

#include "log/NuvLog.h"

#include <new>

namespace driver::alloc {

unsigned char* Allocator::alloc(unsigned int size)
{
    if (size == 0) {
        return nullptr;
    }
    auto* buffer = new (std::nothrow) unsigned char[size];
    if (buffer != nullptr) {
        NuvLog::print(LOG_DEBUG_T, "ALLOCATOR MEM - ALLOC: %d bytes\tPTR: %lx", size,
                      reinterpret_cast<unsigned long>(buffer));
    }
    return buffer;
}

void Allocator::dealloc(unsigned char* buffer)
{
    if (buffer == nullptr) {
        NuvLog::print(LOG_DEBUG_T, "ALLOCATOR - Null ptr cannot be deleted");
        return;
    }
    // Traced before the release, because the pointer's value must not be used once delete[] has
    // run.
    NuvLog::print(LOG_DEBUG_T, "ALLOCATOR FREE -\tPTR: %lx", reinterpret_cast<unsigned long>(buffer));
    delete[] buffer;
}

} // namespace driver::alloc
