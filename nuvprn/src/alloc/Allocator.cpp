#include "alloc/Allocator.h"

#include "log/InternalLog.h"

#include <cstdint>
#include <cstdlib>

namespace nuvprn::alloc {

namespace {

// The trace lines show the address's low 32 bits ("0x%0X").
unsigned int shortAddress(const void* pointer)
{
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(pointer));
}

} // namespace

bool Allocator::create()
{
    return true;
}

void Allocator::destroy(bool) {}

unsigned char* Allocator::alloc(unsigned size)
{
    auto* buffer = static_cast<unsigned char*>(std::malloc(size));
    if (buffer == nullptr) {
        log::InternalLog::print(log::WARNING, L"[Allocator::alloc] [fail] [ALLOC: %lu bytes]",
                                static_cast<unsigned long>(size));
        return nullptr;
    }
    log::InternalLog::print(log::TRACE, L"[Allocator::alloc] [MEM] [ALLOC: %lu bytes] [PTR: 0x%0X]",
                            static_cast<unsigned long>(size), shortAddress(buffer));
    return buffer;
}

void Allocator::dealloc(unsigned char* buffer)
{
    log::InternalLog::print(log::DEBUG, L"[Allocator::desalloc] [MEM] [FREE] [PTR: 0x%0X]",
                            shortAddress(buffer));
    std::free(buffer);
}

unsigned char* Allocator::realloc(unsigned char* buffer, unsigned size)
{
    return static_cast<unsigned char*>(std::realloc(buffer, size));
}

} // namespace nuvprn::alloc
