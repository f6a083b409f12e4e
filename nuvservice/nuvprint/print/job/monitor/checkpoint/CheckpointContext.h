#pragma once

#include <nuvcore/IObservable.h>
#include <nuvcore/type/DeviceTypeEnum.h>

#include <Poco/Any.h>

#include <cstdint>
#include <functional>

namespace Poco {
class Event;
}
namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::print {
class IJobEvent;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}
namespace nuvprint::job::unexpected {
class DeviceStatusMap;
class IUnexpectedEventManager;
} // namespace nuvprint::job::unexpected

namespace nuvprint::job::monitor::checkpoint {

// What a checkpoint runs with, owned by the language monitor; the handler
// only reads it and every pointer is borrowed.
struct CheckpointContext
{
    // Signalled when the service stops; may be null.
    Poco::Event* interruptEvent = nullptr;
    nuvcore::type::DeviceTypeEnum deviceType = nuvcore::type::DeviceTypeEnum::DT_UNKNOWN;
    // The job's dictionary; the printer name is its "DeviceName".
    nuvcore::type::dictionary::StringStringDictionary* jobData = nullptr;
    nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier = nullptr;
    unexpected::IUnexpectedEventManager* eventManager = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* slicePoint = nullptr;
    nuvcore::IObjectManager* objectManager = nullptr;
    nuvcore::transversal::IProviderTransversalObject* transversal = nullptr;
    // An Any holding the monitor's std::map<std::string, std::string>*.
    Poco::Any* checkpointData = nullptr;
    // Set by a monitor whose printer answers but takes none of the job's
    // data: every turn of a wait for the operator's answer tries it, and
    // true (the printer took what it had lost) ends the wait as a condition
    // that went. Empty otherwise.
    std::function<bool()> dataTakenAgain;
    // Set by the monitor: true while the card the printer is taking may still
    // be finished after the service's stop (its data going, within the
    // stop's time for it). Empty: nothing goes on past a stop.
    std::function<bool()> cardGoesOn;
    // Called with every reading of the printer's states that the checkpoint
    // takes (its evaluation turns, its post actions), so that the monitor
    // knows what the printer showed last. Empty: nobody asks.
    std::function<void(const unexpected::DeviceStatusMap&)> statesRead;
};

// The verdict of one checkpoint, prepared by the monitor before each call as
// (false, false, true, 0, 0).
struct CheckpointHandlerOutput
{
    // The last stage completed; the stages run again only while it is true.
    bool handled = false;
    // True: the job goes on; false: the monitor cancels it.
    bool pass = false;
    // Run both stages again.
    bool repeat = true;
    // Carried through every action of the call (the keep-awake counter).
    std::int32_t count = 0;
    // 0, 62 cancelled, 63 the card cannot be retried, kInterrupted.
    std::int32_t resultCode = 0;
    // The service's stop ended the checkpoint: the job is left as a kill
    // leaves it, neither cancelled nor run to its end.
    static constexpr std::int32_t kInterrupted = 1;
};

} // namespace nuvprint::job::monitor::checkpoint
