#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Steps that several checkpoint action handlers take besides the command
// exchange.
namespace nuvprint::job::monitor::checkpoint::steps {

// The language monitor's checkpoint data map the context holds; null when
// there is none.
std::map<std::string, std::string>* checkpointMap(const CheckpointActionContext& context);

// True when the status map holds `value` and its entry is raised; a status
// missing from the map (or no map) reads as not raised.
bool isRaised(const DeviceStatusMap* status, int value);

// Frees a status map the Device slice answered, with its entries.
struct StatusMapDeleter
{
    void operator()(DeviceStatusMap* map) const;
};
using OwnedStatusMap = std::unique_ptr<DeviceStatusMap, StatusMapDeleter>;

// Refreshes and reads the printer's status through the Device slice; null
// when no map is answered.
OwnedStatusMap readDeviceStatus(const CheckpointActionContext& context);

// The print reservation request of a Montaro printer (5 s) and its one
// confirming answer; a standard printer has none to make (true), any other
// family fails, and so does a context without checkpoint data.
bool printReservation(const CheckpointActionContext& context, nuvcore::type::DeviceTypeEnum family,
                      const std::vector<unsigned char>& request, const std::vector<unsigned char>& answer);

// The Device slice's release and close of the document's session; true
// when it answered 0, false without a session client id.
bool mclRelease(const CheckpointActionContext& context);
bool mclClose(const CheckpointActionContext& context);

} // namespace nuvprint::job::monitor::checkpoint::steps
