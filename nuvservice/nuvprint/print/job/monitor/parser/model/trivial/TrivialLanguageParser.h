#pragma once

#include "nuvprint/print/job/monitor/parser/AbstractLanguageParser.h"
#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"

#include <map>
#include <string>

namespace nuvprint::job::monitor::parser::model::trivial {

// The parser of a stream that is forwarded unread: ParseItem reports one
// complete item without looking at the buffer.
class TrivialLanguageParser : public AbstractLanguageParser
{
public:
    // The standard family's record.
    using tagParsingData = nuvara::NuvaraLanguageParser::tagParsingData;

    TrivialLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                          const std::map<std::string, std::string>* parameters);

    void InitializeParsing() override;
    void SetBuffer(unsigned char* data, unsigned int length) override;
    // Always 2.
    int ParseItem() override;
    Poco::Any GetParsingDataObject() override;

private:
    void debug(const char* format) const;

    tagParsingData data_{};
};

} // namespace nuvprint::job::monitor::parser::model::trivial
