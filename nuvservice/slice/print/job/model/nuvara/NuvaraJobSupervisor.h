#pragma once

#include "slice/print/job/AbstractJobSupervisor.h"

#include <string>

namespace slice::print::job::model::nuvara {

class NuvaraJobSupervisor : public AbstractJobSupervisor
{
public:
    NuvaraJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider, JobParts parts);
    ~NuvaraJobSupervisor() override = default;
    NuvaraJobSupervisor(const NuvaraJobSupervisor&) = delete;
    NuvaraJobSupervisor& operator=(const NuvaraJobSupervisor&) = delete;

    using AbstractJobSupervisor::Initialize;

    // The default options file of the job's printer model: the default
    // options folder, the model name without blanks and "DefaultOptions".
    static std::string defaultOptionsPath(int model);

protected:
    int Initialize() override;
    int InitializePrintJobProcessor() override;
};

} // namespace slice::print::job::model::nuvara
