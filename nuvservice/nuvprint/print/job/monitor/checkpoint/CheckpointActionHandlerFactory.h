#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"
#include <nuvcore/type/PrintJobCheckpointActionTypeEnum.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace nuvcore {
class IObjectManager;
}

namespace nuvprint::job::monitor::checkpoint {

using Action = nuvcore::type::PrintJobCheckpointActionTypeEnum;

// One member of a chain: the action naming its handler class (21 to 41)
// and the member's fixed trigger.
struct ChainMember
{
    Action handler;
    Trigger trigger;
    bool operator==(const ChainMember&) const = default;
};
using Chain = std::vector<ChainMember>;

// Builds a new handler of one class (indexed by its action, 21 to 41) with
// (device type, trigger, next), or null.
using HandlerMaker = ICheckpointActionHandler* (*)(nuvcore::type::DeviceTypeEnum, Trigger,
                                                   ICheckpointActionHandler*);
struct HandlerMakers
{
    std::array<HandlerMaker, 42> make{};
};

// Builds the handler chain of a checkpoint action for a printer family.
class CheckpointActionHandlerFactory
{
public:
    // The head of a new chain owned by the caller, `next` attached behind its
    // last member; null for null arguments, no object registry in the
    // provider, an action without a handler for the family, or a member that
    // cannot be built (then `next` is freed too). Actions 21 to 30 give their
    // handler for every family; the standard family (2) and the Montaro
    // family (3) follow their tables; the trigger applies to the family
    // handlers 31 to 33 and 34 to 41 only. Montaro asks the printer's
    // "Laminator" option once for every action below 34 or above 41.
    static ICheckpointActionHandler* Build(nuvcore::type::DeviceTypeEnum deviceType, Action action,
                                           Trigger trigger, const std::string* deviceName,
                                           nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                           nuvcore::transversal::IProviderTransversalObject* transversal,
                                           ICheckpointActionHandler* next);
    // The same with other handler classes.
    static ICheckpointActionHandler* Build(nuvcore::type::DeviceTypeEnum deviceType, Action action,
                                           Trigger trigger, const std::string* deviceName,
                                           nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                           nuvcore::transversal::IProviderTransversalObject* transversal,
                                           ICheckpointActionHandler* next, const HandlerMakers& makers);

    // True when the Device slice reports the printer's option as present;
    // false for a null argument or a failed call.
    static bool IsDeviceOptionPresent(const std::string* deviceName,
                                      nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                      nuvcore::IObjectManager* objectManager, const char* option);

    // The chains of the standard family's post actions and event points,
    // head first.
    static const std::map<Action, Chain>& standardChains();
    // The Montaro family's, with and without a laminator.
    static const std::map<Action, Chain>& montaroChains(bool laminator);
    // The handler class of every action 21 to 41.
    static const HandlerMakers& handlerMakers();
};

} // namespace nuvprint::job::monitor::checkpoint
