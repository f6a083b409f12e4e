#pragma once

#include "slice/print/job/AbstractJobSupervisor.h"

namespace slice::print::job::model::trivial {

// A trivial printer runs no print job: its processor step always fails.
class TrivialJobSupervisor : public AbstractJobSupervisor
{
public:
    TrivialJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider, JobParts parts);
    ~TrivialJobSupervisor() override = default;
    TrivialJobSupervisor(const TrivialJobSupervisor&) = delete;
    TrivialJobSupervisor& operator=(const TrivialJobSupervisor&) = delete;

    using AbstractJobSupervisor::Initialize;

protected:
    int Initialize() override;
    int InitializePrintJobProcessor() override;
};

} // namespace slice::print::job::model::trivial
