#pragma once

#include <nuvcore/Log.h>

// A log line of a channel operation: "<operation>: _uri=<uri>: " then the
// text. For members of the channels, where _uri is the channel's URI.
#define NUV_IO_LOG(priority, operation)                                                                      \
    NUV_LOG("LibNuvara", Poco::Message::priority) << operation << ": _uri=" << _uri << ": "
