#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nuvcore::print {
class IJobEvent;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace nuvprint::job::unexpected {

class IUnexpectedEventManager;

// The checkpoints and checkpoint actions the handler names.
namespace checkpoint {
constexpr int STARTJOB = 0;
constexpr int STARTJOB_WO_ERROR = 1;
constexpr int BEFORECARDPRINT = 7;
constexpr int BEFORECARDPRINT_WO_ERROR = 8;
constexpr int AFTERCARDPRINT = 9;
constexpr int AFTERCARDPRINT_WO_ERROR = 10;
constexpr int ENDJOB_WO_ERROR = 16;
} // namespace checkpoint
namespace action {
constexpr int PJCAT_CANCEL_JOB = 25;
constexpr int PJCAT_REFRESH_RIBBON_CORE_INFO = 26;
constexpr int PJCAT_REFRESH_RIBBON_PROGRESS_INFO = 27;
constexpr int PJCAT_APPLY_RIBBON_SETTINGS_RULES = 29;
constexpr int PJCAT_NUVARA_READ_MECHANICAL_ERROR = 31;
constexpr int PJCAT_NUVARA_RESET_MECHANICAL_ERROR = 32;
constexpr int PJCAT_NUVARA_RETRY = 33;
constexpr int PJCAT_MONTARO_ERROR_RECOVERY = 34;
constexpr int PJCAT_MONTARO_LAM_CANCEL_JOB = 37;
} // namespace action

// What a checkpoint action reports back.
struct CheckpointActionOutcome
{
    bool handled = false;
    bool repeat = false;
};

// What the handler asks of the job's surroundings: the checkpoint actions,
// the job's observers, the printer's options, the spooler and the printer's
// unexpected-event record.
class IUnexpectedEventHandlerServices
{
public:
    virtual ~IUnexpectedEventHandlerServices() = default;
    // Builds and runs one checkpoint action of the job's family; handled
    // false when it cannot be built.
    virtual CheckpointActionOutcome runAction(int action, const DeviceStatusMap* statusMap) = 0;
    // Sends the job event to the job's observers; the caller keeps it.
    virtual void notifyObservers(nuvcore::print::IJobEvent* jobEvent) = 0;
    // false when the query fails.
    virtual bool isOptionPresent(const std::string& option) = 0;
    virtual bool isJobInDeletingState(const std::string& queue, unsigned jobId) = 0;
    // Whether the spooler is printing the job: its back end runs and ends
    // the job itself once the service answers it.
    virtual bool isJobProcessing(const std::string& queue, unsigned jobId) = 0;
    // atOnce: cancel now; otherwise only once the spooler lists it among the completed jobs.
    virtual void deleteJobFromSpooler(const std::string& queue, unsigned jobId, bool atOnce) = 0;
    // The printer's unexpected-event record; false when the printer's id or the record cannot be read.
    virtual bool readRecord(std::map<std::string, std::string>* record) = 0;
    // The record's clock, wallClockSeconds() in the service.
    virtual std::int64_t nowSeconds() = 0;
};

// Whole seconds since the epoch on the system clock: the clock of the time
// stamps in the printer's unexpected-event record, which must outlast the
// service process, and of the "now" they are compared with.
std::int64_t wallClockSeconds();

// One unexpected-event stage of a checkpoint; everything is borrowed.
struct UnexpectedEventContext
{
    int deviceType = 0; // 1 trivial, 2 standard, 3 Montaro
    int checkpointType = 0;
    nuvcore::type::dictionary::StringStringDictionary* jobData = nullptr; // "DeviceName", "OsJobId"
    IUnexpectedEventManager* eventManager = nullptr;
    IUnexpectedEventHandlerServices* services = nullptr;
};

// The verdict of one waiting turn, kept by the checkpoint handler for the stage.
struct UnexpectedEventHandlerOutput
{
    bool handled = false;        // the wait is over
    bool pass = false;           // the job may go on
    bool evaluateAgain = true;   // run the evaluator chain again
    std::int32_t resultCode = 0; // 62 cancelled, 63 the card cannot be retried
    bool retryPending = false;   // standard family: the printer is still owed its retry command
};

// Decides, once per waiting turn, whether the wait on an event is over and
// how the checkpoint goes on. No state; never throws.
class UnexpectedEventHandler
{
public:
    using Event = nuvcore::type::UnexpectedEventEnum;
    using Filtered = std::vector<Event>;

    static constexpr const char* kCanceledAtEventKey = "CanceledAtEvent";
    static constexpr const char* kCanceledCardMayHavePrintedKey = "CanceledCardMayHavePrinted";

    static void handle(Event event, UnexpectedEventHandlerOutput& output, UnexpectedEventContext& context,
                       const DeviceStatusMap* statusMap, Filtered& filteredEvents);

    static void handleNoCommunication(Event event, UnexpectedEventHandlerOutput& output,
                                      UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                      Filtered& filteredEvents);
    static void handleSpoolerDeletion(Event event, UnexpectedEventHandlerOutput& output,
                                      UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                      Filtered& filteredEvents);
    static void handleAlreadyCorrectedUE(Event event, UnexpectedEventHandlerOutput& output,
                                         UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                         Filtered& filteredEvents);
    static void handleLcdAction(Event event, UnexpectedEventHandlerOutput& output,
                                UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                Filtered& filteredEvents);
    static void handleNuvaraLcdAction(Event event, UnexpectedEventHandlerOutput& output,
                                      UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                      Filtered& filteredEvents);
    static void handleMontaroLcdAction(Event event, UnexpectedEventHandlerOutput& output,
                                       UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                       Filtered& filteredEvents);
    static void handleButtonAction(Event event, UnexpectedEventHandlerOutput& output,
                                   UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                   Filtered& filteredEvents);
    // The operator's CANCEL of the job: the wait is over and the job stops
    // (62), its spooler job is cancelled and the printer told. The checkpoint
    // handler also runs it for a CANCEL that came as a turn ended the wait.
    // It leaves in the job's data the event's name under kCanceledAtEventKey
    // and, under kCanceledCardMayHavePrintedKey, "false" when the cancel came
    // before the card at hand was sent (that card cannot have printed),
    // "true" otherwise: the job's sender tells its user from them.
    static void handleCancelAnswer(Event event, UnexpectedEventHandlerOutput& output,
                                   UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                   Filtered& filteredEvents);
    static void handleNuvaraRetryButtonAction(Event event, UnexpectedEventHandlerOutput& output,
                                              UnexpectedEventContext& context,
                                              const DeviceStatusMap* statusMap, Filtered& filteredEvents);
    static void handleMontaroRetryButtonAction(Event event, UnexpectedEventHandlerOutput& output,
                                               UnexpectedEventContext& context,
                                               const DeviceStatusMap* statusMap, Filtered& filteredEvents);
    static void handleAutoRecoverableUE(Event event, UnexpectedEventHandlerOutput& output,
                                        UnexpectedEventContext& context, const DeviceStatusMap* statusMap,
                                        Filtered& filteredEvents);

    // Tells the job's observers which action was taken ("Info1").
    static bool notifyUnexpectedEventAction(Event event, UnexpectedEventContext& context,
                                            const std::string* text);
    static CheckpointActionOutcome handlePrintJobCheckPointAction(int action, UnexpectedEventContext& context,
                                                                  const DeviceStatusMap* statusMap);
    static bool IsDeviceOptionPresent(UnexpectedEventContext& context, const char* option);
};

} // namespace nuvprint::job::unexpected
