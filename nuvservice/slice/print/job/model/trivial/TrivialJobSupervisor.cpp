#include "slice/print/job/model/trivial/TrivialJobSupervisor.h"

namespace slice::print::job::model::trivial {

TrivialJobSupervisor::TrivialJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                                           JobParts parts)
    : AbstractJobSupervisor(provider, std::move(parts))
{
    setLanguageMonitorReady(false);
}

int TrivialJobSupervisor::Initialize()
{
    return CommonInitialize(nuvcore::type::DeviceTypeEnum::DT_TRIVIAL, "TrivialJobSupervisor");
}

int TrivialJobSupervisor::InitializePrintJobProcessor()
{
    return CommonPrintJobProcessorStep("TrivialJobSupervisor", -1, 0, [] { return std::string(); });
}

} // namespace slice::print::job::model::trivial
