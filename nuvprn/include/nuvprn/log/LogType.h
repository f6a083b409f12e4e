#pragma once

namespace nuvprn::log {

// The levels of the processor's internal log, lowest first. A line is printed
// when its level is at least the log's minimum level.
enum LogType
{
    TRACE = 0,
    DEBUG = 1,
    INFO = 2,
    WARNING = 3,
    ERROR = 4,
};

} // namespace nuvprn::log
