#pragma once

#include <Poco/Message.h>

#include <string>
#include <typeinfo>

namespace nuvprint::job::unexpected {

// Lines of the unexpected-event code on the service logger "NuvService".
// `format` holds one %s, filled with `deviceName`.
void logLine(Poco::Message::Priority priority, const char* format, const std::string& deviceName);
// "~~~ [MEM] [ALLOC|FREE <pointer type> PTR: 0x<address>]" at trace priority.
void traceAlloc(const std::type_info& pointerType, const void* object);
void traceFree(const std::type_info& pointerType, const void* object);

} // namespace nuvprint::job::unexpected
