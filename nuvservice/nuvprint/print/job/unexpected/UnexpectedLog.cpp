/*
 * Writes the unexpected-event log lines, either a formatted line with the device name or a trace
 * of an object's allocation or release. Both paths ask the logger about the priority first and
 * build text once it passes.
 */
#include "nuvprint/print/job/unexpected/UnexpectedLog.h"

#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>

namespace nuvprint::job::unexpected {

namespace {

const char* const Logger = "NuvService";

void memLine(const char* format, const std::type_info& type, const void* object)
{
    if (!nuvcore::Log::get(Logger).passes(Poco::Message::PRIO_TRACE))
        return;
    nuvcore::LogMessage(Logger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << nuvcore::LifeLine::traceText(format, type, object);
}

} // namespace

void logLine(Poco::Message::Priority priority, const char* format, const std::string& deviceName)
{
    if (!nuvcore::Log::get(Logger).passes(priority))
        return;
    // __FILE__ and __LINE__ expand here, so the entry points at this helper; the format text has
    // to identify the caller.
    nuvcore::LogMessage(Logger, priority, __FILE__, __LINE__).log(format, deviceName);
}

void traceAlloc(const std::type_info& pointerType, const void* object)
{
    memLine("~~~ [MEM] [ALLOC %s PTR: 0x%?X]", pointerType, object);
}

void traceFree(const std::type_info& pointerType, const void* object)
{
    memLine("~~~ [MEM] [FREE %s PTR: 0x%?X]", pointerType, object);
}

} // namespace nuvprint::job::unexpected
