#include <nuvcore/bundle/Allocator.h>

#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace nuvcore {

namespace {

const std::string& pointerTypeName()
{
    static const std::string name = LifeLine::typeName(typeid(unsigned char*));
    return name;
}

} // namespace

unsigned char* Allocator::alloc(unsigned int size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size));
    if (block == nullptr) {
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[Allocator::alloc] [fail] [ALLOC: %lu bytes]", static_cast<unsigned long>(size));
        return nullptr;
    }
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("~~~ [MEM] [ALLOC %s PTR: 0x%?X]", pointerTypeName(), reinterpret_cast<std::uintptr_t>(block));
    return block;
}

void Allocator::dealloc(unsigned char* block)
{
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("~~~ [MEM] [FREE %s PTR: 0x%?X]", pointerTypeName(), reinterpret_cast<std::uintptr_t>(block));
    std::free(block);
}

unsigned char* Allocator::realloc(unsigned char* block, unsigned int size)
{
    return static_cast<unsigned char*>(std::realloc(block, size));
}

} // namespace nuvcore
