#pragma once

#include "slice/print/job/AbstractJobSupervisor.h"

#include <string>

namespace slice::print::job::model::montaro {

class MontaroJobSupervisor : public AbstractJobSupervisor
{
public:
    MontaroJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider, JobParts parts);
    ~MontaroJobSupervisor() override = default;
    MontaroJobSupervisor(const MontaroJobSupervisor&) = delete;
    MontaroJobSupervisor& operator=(const MontaroJobSupervisor&) = delete;

    using AbstractJobSupervisor::Initialize;

    // Below the service's "application.dir".
    static const std::string MONTARO_DEFAULT_OPTIONS_FILE;

protected:
    int Initialize() override;
    int InitializePrintJobProcessor() override;
};

} // namespace slice::print::job::model::montaro
