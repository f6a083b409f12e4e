#pragma once

#include "nuvprint/print/job/monitor/checkpoint/CheckpointContext.h"
#include "nuvprint/print/job/monitor/checkpoint/ICheckpointActionHandler.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorTypeEnum.h"
#include <nuvcore/type/PrintJobCheckpointActionTypeEnum.h>
#include <nuvcore/type/PrintJobCheckpointTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvcore/type/print/EventType.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nuvprint::job::monitor::checkpoint {

// Decides at a checkpoint of the command stream whether the job goes on: the
// unexpected-event stage (status, evaluators, the wait for the operator's
// answer or the printer's recovery, event actions) and the post-action stage
// (claim, release, refreshes). No state; every operation runs on the job's
// thread, blocks while it waits (polls on nuvcore::Clock) and never throws.
class CheckpointHandler
{
public:
    using Kind = nuvcore::type::PrintJobCheckpointTypeEnum;
    using Action = nuvcore::type::PrintJobCheckpointActionTypeEnum;
    using Event = nuvcore::type::UnexpectedEventEnum;
    using StatusMap = DeviceStatusMap;

    // The evaluator chain and the post action of each kind, 0 to 17.
    static const std::map<Kind, unexpected::UnexpectedEventEvaluatorTypeEnum> _CstCheckpointEvaluatorMapping;
    static const std::map<Kind, Action> _CstCheckpointPostActionMapping;

    // Between evaluations of the raw-data and special-warning events.
    static constexpr std::chrono::milliseconds kEvaluateAgainPause{100};
    // One turn of the wait for an answer.
    static constexpr std::chrono::milliseconds kWaitTurn{500};
    // Before the second status read of a job start that found the printer offline.
    static constexpr std::chrono::milliseconds kOfflineRecheckPause{1000};
    // Between two runs of both stages asked for by an action (a refused claim).
    static constexpr std::chrono::milliseconds kRepeatPause{500};

    // Runs the checkpoint: both stages while an action asks for a repeat, at
    // most one run per kRepeatPause; the interrupt event ends the repeats and
    // the waits with pass false and resultCode kInterrupted, and a
    // checkpoint it stops (see stopped) asks nothing of the printer.
    static void handle(Kind kind, CheckpointHandlerOutput& output, CheckpointContext& context);
    static void handleUnexpectedEvent(Kind kind, CheckpointHandlerOutput& output, CheckpointContext& context);
    static void handlePostActions(Kind kind, CheckpointHandlerOutput& output, CheckpointContext& context);

    // A new status map (forced and retried reading), owned by the caller and
    // freed with deleteDeviceStatus; null when the Device slice answers none.
    // A reading is handed to the context's statesRead too.
    static StatusMap* getDeviceStatus(CheckpointContext& context);
    // Builds and runs one action; the output's handled, repeat and count go
    // through it. Without a handler for the family the output stays as it was.
    static void handlePrintJobCheckPointAction(Action action, Kind kind, Event event, bool pass,
                                               CheckpointHandlerOutput& output, CheckpointContext& context,
                                               StatusMap* status);
    // Adds the checkpoint's own filtered events (INF_HEATING after a face
    // with the cover or retransfer temperature error on, CFG_FLIP at a
    // simplex document).
    static void filterUnexpectedEvent(Kind kind, Poco::Any* checkpointData, std::vector<Event>* filtered,
                                      StatusMap* status);
    // Sends the job event of `event` to the job's observers and, unless
    // skipManager, to the event manager. False (and handled, pass and
    // evaluateAgain cleared) when no job event can be built.
    static bool notifyUnexpectedEvent(bool skipManager, nuvcore::type::print::EventType type, Event event,
                                      unexpected::UnexpectedEventHandlerOutput& handlerOutput,
                                      unexpected::UnexpectedEventContext& context, std::string* info1,
                                      std::string* info2);
    // Frees a status map and its entries; null is accepted.
    static void deleteDeviceStatus(StatusMap* status);

    // True when the context's interrupt event is signalled (zero wait).
    static bool interrupted(const CheckpointContext& context);
    // True when the service's stop ends the job at this checkpoint: the
    // interrupt event is signalled, and the checkpoint is not one within the
    // card the printer is taking (a face's start or end, the card's magnetic
    // data or its end) while the context's cardGoesOn says that card may
    // still be finished. Such a checkpoint goes on past the stop, but waits
    // for no event.
    static bool stopped(Kind kind, const CheckpointContext& context);
    // Whether the map holds `status` raised; a missing map or entry reads as not raised.
    static bool isRaised(const StatusMap* status, int number);
};

} // namespace nuvprint::job::monitor::checkpoint
