#pragma once

#include "nuvprint/print/job/monitor/parser/ILanguageParser.h"

#include <cstdint>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace nuvprint::job::monitor::parser {

// What the families' parsers share: the printer name of their log lines.
class AbstractLanguageParser : public ILanguageParser
{
public:
    explicit AbstractLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider);

    // 0 when initialised (again: no change); 1 with an error line when the
    // initialised flag holds a value other than 0 and 1.
    int Initialize(const std::string* deviceName) override;
    bool IsInitialized() const { return initialized_ == 1; }
    bool IsRequiredParametersDefined() const { return deviceName_ != nullptr; }

protected:
    // The printer name for log lines; empty before Initialize.
    const char* deviceName() const;

    std::int32_t initialized_ = 0;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    const std::string* deviceName_ = nullptr;
};

} // namespace nuvprint::job::monitor::parser
