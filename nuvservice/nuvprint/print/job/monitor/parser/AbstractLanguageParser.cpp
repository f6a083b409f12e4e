#include "nuvprint/print/job/monitor/parser/AbstractLanguageParser.h"

#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::parser {

AbstractLanguageParser::AbstractLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider)
    : provider_(provider)
{
}

int AbstractLanguageParser::Initialize(const std::string* deviceName)
{
    if (initialized_ == 1)
        return 0;
    if (initialized_ != 0) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[NuvPrint] [AbstractLanguageParser::Initialize] [fail] [deviceName: %s]",
                 std::string(this->deviceName()));
        return 1;
    }
    deviceName_ = deviceName;
    initialized_ = 1;
    return 0;
}

const char* AbstractLanguageParser::deviceName() const
{
    return deviceName_ != nullptr ? deviceName_->c_str() : "";
}

} // namespace nuvprint::job::monitor::parser
