#include "nuvprint/print/job/monitor/parser/LanguageParserFactory.h"

#include "nuvprint/print/job/monitor/parser/model/montaro/MontaroLanguageParser.h"
#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"
#include "nuvprint/print/job/monitor/parser/model/trivial/TrivialLanguageParser.h"

namespace nuvprint::job::monitor::parser {

ILanguageParser* LanguageParserFactory::Build(nuvcore::type::DeviceTypeEnum deviceType,
                                              nuvcore::transversal::IProviderTransversalObject* provider,
                                              const std::map<std::string, std::string>* parameters)
{
    using nuvcore::type::DeviceTypeEnum;
    switch (deviceType) {
    case DeviceTypeEnum::DT_MONTARO:
        return new model::montaro::MontaroLanguageParser(provider, parameters);
    case DeviceTypeEnum::DT_NUVARA:
        return new model::nuvara::NuvaraLanguageParser(provider, parameters);
    case DeviceTypeEnum::DT_TRIVIAL:
        return new model::trivial::TrivialLanguageParser(provider, parameters);
    default:
        return nullptr;
    }
}

} // namespace nuvprint::job::monitor::parser
