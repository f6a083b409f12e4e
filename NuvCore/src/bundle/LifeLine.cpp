#include <nuvcore/bundle/LifeLine.h>

#include <nuvcore/Log.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace nuvcore {

namespace {

void write(const char* format, const std::type_info& type, const void* object)
{
    // Checked here, before the class name is demangled for a line that would not be written.
    if (!Log::get("").passes(Poco::Message::PRIO_TRACE)) {
        return;
    }
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << LifeLine::traceText(format, type, object);
}

const std::string& knownName(const std::type_info& type)
{
    thread_local std::unordered_map<std::type_index, std::string> names;
    auto found = names.find(type);
    if (found == names.end()) {
        found = names.emplace(type, LifeLine::typeName(type)).first;
    }
    return found->second;
}

} // namespace

std::string LifeLine::traceText(const char* format, const std::type_info& type, const void* object)
{
    std::string text;
    text.reserve(128);
    for (const char* at = format; *at != '\0';) {
        if (std::strncmp(at, "%s", 2) == 0) {
            text += knownName(type);
            at += 2;
        } else if (std::strncmp(at, "%?X", 3) == 0) {
            char digits[2 * sizeof(std::uintptr_t)];
            const auto end =
                std::to_chars(digits, digits + sizeof(digits), reinterpret_cast<std::uintptr_t>(object), 16)
                    .ptr;
            for (const char* digit = digits; digit != end; ++digit) {
                text += *digit >= 'a' ? static_cast<char>(*digit - 'a' + 'A') : *digit;
            }
            at += 3;
        } else {
            text += *at++;
        }
    }
    return text;
}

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
