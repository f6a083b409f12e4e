#pragma once

#include <string>
#include <typeinfo>

namespace nuvcore {

// The object life-line trace lines of the service core, written on the logger
// with the empty name:
//   "~~~ [Object LifeLine] [CONSTRUCT +<class> 0x<address>]"
//   "~~~ [Object LifeLine] [START DESTRUCT <class> 0x<address>]"
//   "~~~ [Object LifeLine] [DESTRUCT -<class> PTR: 0x<address>]"
// <class> is the object's run-time class name in source form
// ("nuvcore::Bundle"), without any "class " prefix a compiler may add. Nothing
// is formatted when the logger filters trace lines out.
class LifeLine
{
public:
    static void construct(const std::type_info& type, const void* object);
    static void startDestruct(const std::type_info& type, const void* object);
    static void destruct(const std::type_info& type, const void* object);

    // The readable name of a type ("unsigned char*", "nuvcore::Bundle").
    static std::string typeName(const std::type_info& type);

    // The text of one such trace line: `format` with its "%s" replaced by
    // the type's readable name and its "%?X" by the address in upper-case
    // hexadecimal, as Poco::format writes them. The names are demangled once
    // per type and thread, not for every line.
    static std::string traceText(const char* format, const std::type_info& type, const void* object);
};

} // namespace nuvcore
