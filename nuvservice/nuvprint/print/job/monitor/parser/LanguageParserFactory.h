#pragma once

#include "nuvprint/print/job/monitor/parser/ILanguageParser.h"
#include <nuvcore/type/DeviceTypeEnum.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace nuvprint::job::monitor::parser {

class LanguageParserFactory
{
public:
    // A new parser owned by the caller: 3 Montaro, 2 standard, 1 trivial;
    // null for any other type. The parameters are not used.
    static ILanguageParser* Build(nuvcore::type::DeviceTypeEnum deviceType,
                                  nuvcore::transversal::IProviderTransversalObject* provider,
                                  const std::map<std::string, std::string>* parameters);
};

} // namespace nuvprint::job::monitor::parser
