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
};

} // namespace nuvcore
