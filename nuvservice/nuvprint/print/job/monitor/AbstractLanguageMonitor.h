#pragma once

#include "nuvprint/print/job/monitor/checkpoint/CheckpointContext.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"
#include "nuvprint/print/job/monitor/parser/ILanguageParser.h"
#include <nuvcore/Clock.h>
#include <nuvcore/type/DeviceComSessionAction.h>
#include <nuvcore/type/DeviceTypeEnum.h>
#include <nuvservice/nuvprint/print/job/monitor/ILanguageMonitor.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>

#include <Poco/ThreadPool.h>
#include <Poco/Timer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace nuvprint::job::monitor {

// What every family's monitor shares: the job's surroundings, the
// document's session client id and checkpoint data map, the interrupt timer
// that asks the Device slice to interrupt the session once the service
// stops, and the one send by which print data reaches the printer.
class AbstractLanguageMonitor : public ILanguageMonitor, public nuvprn::writer::IWriter<unsigned char*>
{
public:
    static const std::string _CstPrintJobLanguageMonitorDevComSessionClientIdRoot; // "$INTCLID_PJLM_"
    // The session action that asks the Device slice to interrupt a session.
    static constexpr auto DCSA_INTERRUPT = static_cast<nuvcore::type::DeviceComSessionAction>(3);
    // Time-out of every print data send.
    static constexpr unsigned int kSendTimeoutMs = 300000;
    // Period of the interrupt check.
    static constexpr long kInterruptPeriodMs = 50;
    // How long after the service's stop the card the printer is taking may
    // still be finished: the service ends within 10 s of its stop, and the
    // rest of its end needs what is left. A card whose end went by then is
    // followed kStopCardEndTime more, until the service saw it through: its
    // end may have printed it, and a card left uncounted would print twice.
    static constexpr std::chrono::milliseconds kStopCardTime{4000};
    static constexpr std::chrono::milliseconds kStopCardEndTime{2000};
    // Past the stop the card goes on only while this much of its time is
    // left: the answer to what is sent must have the time to come.
    static constexpr std::chrono::milliseconds kStopAnswerTime{1000};

    // States.
    static constexpr std::int32_t kNotInitialized = 0;
    static constexpr std::int32_t kReady = 1;
    static constexpr std::int32_t kDocumentOpen = 2;

    AbstractLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider,
                            nuvcore::type::DeviceTypeEnum deviceType);
    // Stops the interrupt timer and frees the parser. A family's destructor
    // ends an open document first.
    ~AbstractLanguageMonitor() override;
    AbstractLanguageMonitor(const AbstractLanguageMonitor&) = delete;
    AbstractLanguageMonitor& operator=(const AbstractLanguageMonitor&) = delete;

    int Initialize(Poco::Event* event, const std::string* deviceName,
                   nuvcore::type::dictionary::StringStringDictionary* jobDictionary,
                   nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                   nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier,
                   unexpected::IUnexpectedEventManager* eventManager) override;
    nuvprn::writer::IWriter<unsigned char*>* GetWriterCallblack() override { return this; }
    // The one operation of both bases, written by each family.
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override = 0;

    // The family's own initialisation (the parser); 0 on success.
    virtual int Initialize() = 0;
    // One DeviceSlice.Mcl_Send of `length` bytes: 0 with *sent = length (and
    // with wantAnswer a copy of the answer in *answer, freed by the caller
    // with nuvcore::Allocator::dealloc), 1 for null data, a length of 0, a
    // null `sent` or no registry (nothing sent), kDeviceNoCommunication
    // past the service's stop unless the send finishes the card the printer
    // is taking (see cardGoesOn; the time-out is then at most the time left
    // for it; nothing sent otherwise), or the Device slice's code (*sent
    // untouched). Blocks until the Device slice answers.
    virtual int SendDataToDevice(const std::string* clientId, unsigned char* data, unsigned int length,
                                 unsigned int* sent, bool wantAnswer, unsigned char** answer,
                                 unsigned int* answerLength, nuvcore::type::DeviceComSessionAction action,
                                 unsigned int timeoutMs);

    bool IsInitialized() const { return state_ == kReady || state_ == kDocumentOpen; }
    bool IsRequiredParametersDefined() const;
    std::int32_t state() const { return state_; }

    // One tick of the interrupt timer: while the interrupt event is
    // signalled and a document is open, one accepted interrupt request per
    // signal, a refused one asked again at the next tick.
    void onReceiveInterruptExecutionTimeoutTimer(Poco::Timer& timer);

    // What runs a checkpoint: CheckpointHandler::handle unless a test puts
    // another in its place (an empty one restores the handler).
    using CheckpointRunner =
        std::function<void(nuvcore::type::PrintJobCheckpointTypeEnum, checkpoint::CheckpointHandlerOutput&,
                           checkpoint::CheckpointContext&)>;
    void setCheckpointRunner(CheckpointRunner runner) { runner_ = std::move(runner); }

    // The period of the interrupt timer, set before Initialize; 0 starts no
    // timer (a test then calls the tick itself).
    void setInterruptTimerPeriod(long milliseconds) { interruptPeriodMs_ = milliseconds; }

    // The checkpoint data map as it stands (a copy).
    std::map<std::string, std::string> checkpointData() const;

protected:
    static void initCheckPtHandlerOutput(checkpoint::CheckpointHandlerOutput* output);

    // Runs one checkpoint on the checkpoint data map.
    checkpoint::CheckpointHandlerOutput runCheckpoint(nuvcore::type::PrintJobCheckpointTypeEnum kind);
    // The printer's states as the last checkpoint read them last; nothing
    // when it read none (or a test's runner stood in for the handler).
    const std::optional<unexpected::DeviceStatusMap>& statesReadLast() const { return statesReadLast_; }
    // Each reading of the printer's states that a checkpoint takes, once
    // statesReadLast() holds it: for a family that follows them.
    virtual void noteStates(const unexpected::DeviceStatusMap& /*states*/) {}

    // Whether this service's last document on the printer ended with every
    // card it began sent whole, so that the printer may still be printing
    // its last cards; false since the service started, when nothing is
    // known of what the printer holds. Thread-safe.
    static bool lastDocumentEndedWhole(const std::string& printer);
    static void noteDocumentEnd(const std::string& printer, bool whole);
    // Empties the map and stores a new session client id in it; the id.
    std::string openSession();
    // Empties the map.
    void closeSession();
    void setCheckpointValue(const std::string& key, const std::string& value);
    void eraseCheckpointValue(const std::string& key);

    // What became of a send that failed on the printer's link.
    enum class LinkResume
    {
        Resent,    // the printer answered again and took what was sent again
        Cancelled, // the checkpoint cancelled the job
        // The printer answers again but cannot tell whether the card whose
        // answer was lost printed: the job stops there, so that the card
        // is not printed again blind (the spooler holds the job).
        Untold,
    };
    // After a send that failed on the printer's link: `kind`'s checkpoint
    // (RAWCOMMANDERROR or MAGCOMMANDERROR) runs with LINK_LOST marked, so
    // that it waits while the printer does not answer (the operator may
    // cancel) and lets the job go on once it answers again; then `resend`
    // sends again what the printer lost (true when the printer answered all
    // of it). Repeats, kLinkRetryPause apart, until a resend goes through or
    // the checkpoint cancels. After kLinkAttempts failed resends the printer
    // answers but takes nothing: the checkpoint runs without the mark, which
    // raises an event for the operator, and its wait tries the resend at
    // every turn until one goes through (the job goes on) or the operator
    // cancels. Before each resend the job claims the printer again (a
    // printer switched off meanwhile dropped the job's session); a claim the
    // Device slice refuses counts as a failed resend. Blocks the job's
    // thread; `*code` is the cancel's result code.
    LinkResume resumeAfterLinkLoss(nuvcore::type::PrintJobCheckpointTypeEnum kind,
                                   const std::function<bool()>& resend, int* code);
    // The job's claim of the printer (its session client id, the job's
    // printer session) through the Device slice; true when it holds the printer.
    bool claimAgain();
    static constexpr int kLinkAttempts = 20;
    static constexpr std::chrono::milliseconds kLinkRetryPause{500};
    // The session client id ("" when missing, the entry then created).
    std::string sessionClientId();
    // The family parser of `parserType`, initialised; 0, or 1 with the parser freed.
    int createParser(const char* className, nuvcore::type::DeviceTypeEnum parserType);
    // The trivial and standard families' StartDoc and EndDoc. Past the
    // service's stop the document neither starts (kFailed) nor runs its end:
    // a kill leaves the job so, and its next run goes on from its record.
    int startDocument(const char* className, bool initializeParsing);
    int endDocument(const char* className);

    // True once the service stops (the interrupt event is signalled); the
    // moment is noted the first time it is seen.
    bool stopping();
    // Whether the job may go on: before the service's stop, always; past it,
    // only while the printer is taking a card (takingCard), within
    // kStopCardTime of the stop, or kStopCardEndTime more once the card's end
    // went (cardEndWent), and while kStopAnswerTime of it is left; *leftMs
    // (when given) then the time left.
    bool cardGoesOn(long long* leftMs = nullptr);
    // The family's part of cardGoesOn: the printer is taking a card, from
    // the card's start on the printer until the service has seen the card's
    // end answered.
    virtual bool takingCard() const { return false; }
    // The end of the card the printer is taking went, and the service has not
    // yet seen the card through.
    virtual bool cardEndWent() const { return false; }
    // The end of an open document past the service's stop: the document
    // closes (the monitor is ready again) without its end on the printer;
    // false, and nothing done, before the stop.
    bool leftAtStop(const char* className);
    // The code a job ends with when a checkpoint did not let it go on: the
    // service's stop (kInterrupted) leaves it as a kill would, kFailed; any
    // other verdict cancels it (kPrintJobCanceled).
    static int verdictCode(const checkpoint::CheckpointHandlerOutput& output);
    const char* deviceName() const;
    void log(const std::string& format, int priority = 7) const;

    std::int32_t state_ = kNotInitialized;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    Poco::Event* interruptEvent_ = nullptr;
    checkpoint::CheckpointContext checkpointContext_;
    nuvcore::IObjectManager* objectManager_ = nullptr;
    parser::ILanguageParser* parser_ = nullptr;
    const std::string* deviceName_ = nullptr;

private:
    std::map<std::string, std::string> checkpointData_;
    CheckpointRunner runner_;
    std::optional<unexpected::DeviceStatusMap> statesReadLast_;
    Poco::Any checkpointAny_;
    // Guards the job thread's changes of the map against the timer's
    // reading of the session client id, kept beside the map for it.
    mutable std::mutex checkpointDataLock_;
    std::string timerClientId_;
    bool interruptSent_ = false;
    long interruptPeriodMs_ = kInterruptPeriodMs;
    // When the service's stop was first seen (nuvcore::Clock ticks), or
    // kStopUnseen. Set by the job's thread or the interrupt timer's.
    static constexpr nuvcore::Clock::duration::rep kStopUnseen =
        std::numeric_limits<nuvcore::Clock::duration::rep>::min();
    std::atomic<nuvcore::Clock::duration::rep> stopSeenAt_{kStopUnseen};
    Poco::ThreadPool threadPool_;
    Poco::Timer timer_;
};

} // namespace nuvprint::job::monitor
