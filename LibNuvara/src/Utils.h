#pragma once

#include "States.h"

#include <string>

namespace nuvara {

// Small helpers of the device library: names of return codes and printer
// states. Every function may be called from any thread; the state tables are
// constant data, ready before any code of the process runs.
class Utils
{
public:
    Utils() = delete;

    // The identifier of a return code ("NUVARA_RC_ETIMEOUT"); for a value that
    // is not a return code, "NUVARA_RC_EUDEFINED(<value>)".
    static std::string rcCodeToString(int code);

    // The system's text for the error number `error` ("Connection refused").
    static std::string errorText(int error);
    // The system's text for the current errno; errno is left as it was.
    static std::string stderror();

    // Name of a state ("WARNING", "DEF_COVER_OPEN"), or null for a value that
    // is not a state. The text lives as long as the process.
    static const char* majorToString(MajorState state);
    static const char* minorToString(MinorState state);

    // The state whose name matches `name`, ignoring ASCII letter case and
    // taking a space and an underscore as the same character; OFF or
    // PRINTER_UNKNOWN when nothing matches or `name` is null.
    static MajorState majorFromString(const char* name);
    static MinorState minorFromString(const char* name);

    // The major state a minor state belongs to; OFF for a value that is not a
    // minor state.
    static MajorState majorFromMinor(MinorState state);
};

} // namespace nuvara
