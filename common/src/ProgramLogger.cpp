/*
 * Keeps one program-wide name, NuvNotify until setName changes it; references from name() see the
 * change.
 */
#include <nuvcommon/ProgramLogger.h>

namespace {

std::string& loggerName()
{
    static std::string name = "NuvNotify";
    return name;
}

} // namespace

void ProgramLogger::setName(const std::string& name)
{
    loggerName() = name;
}

const std::string& ProgramLogger::name()
{
    return loggerName();
}
