#pragma once

#include "slice/print/IPrintWrapper.h"
#include <nuvservice/slice/print/job/JobParts.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace slice::print {

class PrintWrapper : public IPrintWrapper
{
public:
    PrintWrapper(nuvcore::transversal::IProviderTransversalObject* provider, job::JobParts parts);
    // The jobs manager first (its jobs notify through the notifier), then the notifier.
    ~PrintWrapper() override;
    PrintWrapper(const PrintWrapper&) = delete;
    PrintWrapper& operator=(const PrintWrapper&) = delete;

    // 1 for a null outbound side or a notifier that fails; the jobs
    // manager's own failure code when it fails.
    int Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound) override;
    IJobsManager* GetJobsManager() override;
    event::JobNotifier* GetJobNotifier() override;

    bool IsInitialized() const { return state_ == 1; }
    bool IsRequiredParametersDefined() const { return outbound_ != nullptr; }

private:
    int state_ = 0;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    job::JobParts parts_;
    Poco::Event* interruptEvent_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outbound_ = nullptr;
    IJobsManager* jobsManager_ = nullptr;
    event::JobNotifier* jobNotifier_ = nullptr;
};

class PrintWrapperFactory
{
public:
    // The parameters are not read.
    static IPrintWrapper* Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                const std::map<std::string, std::string>* parameters);
    static IPrintWrapper* Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                job::JobParts parts);
};

} // namespace slice::print
