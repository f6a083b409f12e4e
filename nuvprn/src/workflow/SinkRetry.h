#pragma once

namespace nuvprn::processor::raw::workflow {

// The sink's answer "nothing taken for now, try again" (writer::IWriter).
constexpr int kSinkBusy = 63;
// How many more times an operation is tried after the sink answered busy; a
// sink that stays busy longer fails the operation instead of hanging the job.
constexpr int kMaxBusyRetries = 100;

// Runs `attempt` (an int() operation that hands bytes to the sink) and runs it
// again while it answers kSinkBusy, at most kMaxBusyRetries more times; its
// last answer, still kSinkBusy when the sink never took the bytes.
template <class Attempt>
int retryWhileBusy(Attempt&& attempt)
{
    int result = attempt();
    for (int retry = 0; result == kSinkBusy && retry < kMaxBusyRetries; ++retry) {
        result = attempt();
    }
    return result;
}

} // namespace nuvprn::processor::raw::workflow
