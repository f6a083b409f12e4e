#pragma once

namespace Poco {
class Event;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace slice::print::event {
class JobNotifier;
}

namespace slice::print {

class IJobsManager;

// Owns the Print slice's jobs manager and job notifier.
class IPrintWrapper
{
public:
    virtual ~IPrintWrapper() = default;
    // Borrows both; 0 once both parts are made and initialised.
    virtual int Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound) = 0;
    // Null before a successful Initialize.
    virtual IJobsManager* GetJobsManager() = 0;
    virtual event::JobNotifier* GetJobNotifier() = 0;
};

} // namespace slice::print
