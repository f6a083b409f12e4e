#include "nuvprint/print/job/monitor/parser/AbstractLanguageParser.h"

#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::parser {

using nuvcore::ErrorCode;

AbstractLanguageParser::AbstractLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider)
    : provider_(provider)
{
}

int AbstractLanguageParser::Initialize(const std::string* deviceName)
{
    if (initialized_ == 1)
        return ErrorCode::kOk;
    if (initialized_ != 0) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[NuvPrint] [AbstractLanguageParser::Initialize] [fail] [deviceName: %s]",
                 std::string(this->deviceName()));
        return ErrorCode::kFailed;
    }
    deviceName_ = deviceName;
    initialized_ = 1;
    return ErrorCode::kOk;
}

const char* AbstractLanguageParser::deviceName() const
{
    return deviceName_ != nullptr ? deviceName_->c_str() : "";
}

} // namespace nuvprint::job::monitor::parser
