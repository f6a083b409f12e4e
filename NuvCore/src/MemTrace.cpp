#include <nuvcore/MemTrace.h>

#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>

namespace nuvcore {

namespace {

void write(const char* format, const std::type_info& type, const void* object)
{
    if (!Log::get("").passes(Poco::Message::PRIO_TRACE))
        return;
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << LifeLine::traceText(format, type, object);
}

} // namespace

void MemTrace::alloc(const std::type_info& pointerType, const void* object)
{
    write("~~~ [MEM] [ALLOC %s PTR: 0x%?X]", pointerType, object);
}

void MemTrace::free(const std::type_info& pointerType, const void* object)
{
    write("~~~ [MEM] [FREE %s PTR: 0x%?X]", pointerType, object);
}

} // namespace nuvcore
