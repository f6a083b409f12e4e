#pragma once

#include <nuvcore/Log.h>

namespace slice::resource {

// One fixed line of the Resource slice on the service's logger.
inline void sliceLogLine(Poco::Message::Priority priority, const char* file, int line, const char* text)
{
    nuvcore::LogMessage("NuvService", priority, file, line).log() << text;
}

} // namespace slice::resource
