#include "nuvprint/print/job/monitor/parser/model/trivial/TrivialLanguageParser.h"

#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::parser::model::trivial {

TrivialLanguageParser::TrivialLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                                             const std::map<std::string, std::string>*)
    : AbstractLanguageParser(provider)
{
}

void TrivialLanguageParser::debug(const char* format) const
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(format, std::string(deviceName()));
}

void TrivialLanguageParser::InitializeParsing()
{
    debug("[NuvPrint] [TrivialLanguageParser::InitializeParsing] [deviceName: %s]");
    data_ = tagParsingData{};
    data_.positionValid = true;
    data_.state = nuvara::NuvaraLanguageParser::START;
    data_.payloadRemaining = -1;
    data_.sizeValue = -1;
}

void TrivialLanguageParser::SetBuffer(unsigned char* data, unsigned int length)
{
    debug("[NuvPrint] [TrivialLanguageParser::SetBuffer] [deviceName: %s]");
    data_.data = data;
    data_.size = length;
    data_.position = 0;
    data_.sendOffset = 0;
    data_.chunkLength = 0;
    data_.previousChunkLength = 0;
    data_.sendBase = 0;
}

int TrivialLanguageParser::ParseItem()
{
    debug("[NuvPrint] [TrivialLanguageParser::ParseItem] [deviceName: %s]");
    return ITEM_COMPLETE;
}

Poco::Any TrivialLanguageParser::GetParsingDataObject()
{
    debug("[NuvPrint] [TrivialLanguageParser::GetParsingDataObject] [deviceName: %s]");
    return Poco::Any(&data_);
}

} // namespace nuvprint::job::monitor::parser::model::trivial
