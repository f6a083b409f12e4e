#include <nuvcore/bundle/LifeLine.h>

#include <nuvcore/Log.h>

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace nuvcore {

namespace {

void write(const char* format, const std::type_info& type, const void* object)
{
    // Checked here, before the class name is demangled for a line that would not be written.
    if (!Log::get("").passes(Poco::Message::PRIO_TRACE)) {
        return;
    }
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log(format, LifeLine::typeName(type), reinterpret_cast<std::uintptr_t>(object));
}

} // namespace

std::string LifeLine::typeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && readable) ? readable.get() : type.name();
    for (const char* prefix : {"class ", "struct "}) {
        if (name.rfind(prefix, 0) == 0) {
            name.erase(0, std::char_traits<char>::length(prefix));
        }
    }
    return name;
}

void LifeLine::construct(const std::type_info& type, const void* object)
{
    write("~~~ [Object LifeLine] [CONSTRUCT +%s 0x%?X]", type, object);
}

void LifeLine::startDestruct(const std::type_info& type, const void* object)
{
    write("~~~ [Object LifeLine] [START DESTRUCT %s 0x%?X]", type, object);
}

void LifeLine::destruct(const std::type_info& type, const void* object)
{
    write("~~~ [Object LifeLine] [DESTRUCT -%s PTR: 0x%?X]", type, object);
}

} // namespace nuvcore
