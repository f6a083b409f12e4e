/*
 * Evaluators that are not tied to one printer model, each a link in a chain that turns a device
 * status reading into an unexpected event. Connectivity and busy supply evaluateOwn, which looks
 * at the reading, while the two error links override Evaluate and answer with a fixed event. The
 * spooler link passes control on once it has job data.
 */
#include "nuvprint/print/job/unexpected/common/CommonEvaluators.h"

#include "nuvprint/print/job/unexpected/EvaluatorChecks.h"

namespace nuvprint::job::unexpected::common {

using E = nuvcore::type::UnexpectedEventEnum;

E DeviceMgmtConnectivityUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // List order sets the priority, so a disabled status is looked at before full sleep, and that
    // before offline.
    E e = firstRaised(m, f,
                      {{dse::DSE_DEVICE_STATUS_DISABLED, E::PRINTER_STATUS_DISABLED},
                       {dse::DSE_DEVICE_FULL_SLEEP_MODE, E::INF_SLEEP_MODE_FULL},
                       {dse::DSE_DEVICE_OFFLINE, E::PRINTER_OFFLINE}});
    // The test is inverted: the event stands for a status that is not raised. Being managed is
    // checked before supervision being initialised, so a printer lacking both is reported as not
    // supervised first.
    if (e == E::NONE)
        e = raiseIf(!m.isRaised(dse::DSE_DEVICE_MANAGED), E::PRINTER_NOT_SUPERVISED, f);
    if (e == E::NONE)
        e = raiseIf(!m.isRaised(dse::DSE_DEVICE_SUPERVISION_INITIALIZED),
                    E::PRINTER_SUPERVISION_UNINITIALIZED, f);
    return e;
}

E DeviceBusyUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return raiseIf(m.isRaised(dse::DSE_DEVICE_SUPERVISION_INITIALIZING) || m.isRaised(dse::DSE_DEVICE_BUSY),
                   E::BUSY, f);
}

// Neither the reading, which may be null, nor the filter is used, and no next link is asked, so
// the chain stops here.
E DeviceInternalErrorUnEventEvaluator::Evaluate(const DeviceStatusMap*, Filtered&)
{
    return E::INTERNALERROR;
}

E DeviceInternalErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered&)
{
    return E::INTERNALERROR;
}

E DeviceMagCmdErrorUnEventEvaluator::Evaluate(const DeviceStatusMap*, Filtered&)
{
    return E::ERR_MAGNETIC_DATA;
}

E DeviceMagCmdErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered&)
{
    return E::ERR_MAGNETIC_DATA;
}

SpoolerJobDeletionUnEventEvaluator::SpoolerJobDeletionUnEventEvaluator(
    const std::string* deviceName, IEvaluatorServices* services, IUnexpectedEventEvaluator* next,
    nuvcore::type::dictionary::StringStringDictionary* jobData)
    : AbstractUnEventEvaluator(deviceName, services, next), jobData_(jobData)
{
}

E SpoolerJobDeletionUnEventEvaluator::Evaluate(const DeviceStatusMap* statusMap, Filtered& filteredEvents)
{
    // Without job data the chain ends here with NONE and the links behind are not asked.
    if (jobData_ == nullptr)
        return E::NONE;
    return evaluateNext(statusMap, filteredEvents);
}

E SpoolerJobDeletionUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered&)
{
    return E::NONE;
}

} // namespace nuvprint::job::unexpected::common
