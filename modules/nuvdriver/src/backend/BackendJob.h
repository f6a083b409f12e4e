#pragma once

#include "backend/ServiceChannel.h"
#include "signals/Signals.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace driver::bundle {
class Bundle;
}

namespace driver::backend {

// One CUPS job carried to the service's Print slice: the job is added once
// the stream's first two bundles have named the service, every later bundle
// is stored through the resource socket and handed to the job by its method
// (a bitmap also prints its face), and the job is removed at the end.
class BackendJob
{
public:
    struct Info
    {
        std::string printer; // the CUPS queue, the service's printer name
        std::string jobId;   // the CUPS job id
        std::string user;
        std::string title;
        std::string jobUuid; // the CUPS job's job-uuid, kept across CUPS's restarts; may be empty
        // The copies asked of the job; CUPS makes them as cards of the stream.
        unsigned int copies = 1;
    };

    enum class Outcome
    {
        Continue,
        Failed,
        Canceled,      // the service answered 1705: the job was cancelled
        Unprintable,   // the stream can never print (no card, or the filter failed it)
        NotSupervised, // the service answered 1302: it does not supervise the printer
    };

    // The job's cards as far as the stream and the service told them.
    struct Progress
    {
        unsigned int cards = 0;   // in the stream so far
        unsigned int printed = 0; // the card's last face printed, as the service answered
        unsigned int handed = 0;  // the card's last face asked to print, answered or not
        // The cards that the printer delivered, as the service's last answer
        // to a face counted them (earlier runs included); nothing from a
        // service that does not count them. A card the printer took and still
        // holds (its cover open) is answered printed but not delivered.
        // Once readRecord() read the job's record, the record's count.
        std::optional<unsigned int> delivered;
        // The cards whose feed the printer was asked for, as the job's record
        // counts them (earlier runs included): a card past them never
        // reached the printer. Nothing before readRecord(), nor without a
        // record that counts them.
        std::optional<unsigned int> fed;
    };

    explicit BackendJob(Info info) : info_(std::move(info)) {}

    // The next bundle of the stream, with the socket paths that the stream's
    // first two bundles gave (fixed paths, before NUVARA_ROOT).
    Outcome take(const bundle::Bundle& bundle, const std::string& printServer,
                 const std::string& resourceServer);
    // How long a cancel may take: below the spooler's wait between its
    // SIGTERM and its SIGKILL.
    static constexpr int kCancelBudgetMs = 10000;
    // The pause between two removals that the service refused as busy.
    static constexpr int kCancelRetryMs = 200;

    // The stream ended: removes the job. Failed when no job was added (the
    // stream named no service) or the removal was refused.
    Outcome finish();
    // Removes the job, when one was added, after a failure.
    void abandon();
    // The job was cancelled (SIGTERM, see driver::signals), also while a
    // call waited for the service's answer, which the cancel stops waiting
    // for: when a job was added, the operator's event it waits on is
    // answered CANCEL and the job removed, again while the service is still
    // busy with it, for at most kCancelBudgetMs.
    void cancel();
    // The job stopped without a cancel (CUPS stopping, or about to run the
    // job again): the job is removed as cancel() removes it, but the event
    // it waits on is left unanswered and the cards it printed stay counted
    // at the service for the job's next run.
    void stopWithoutCancel();
    // The service refused the job at its start as one the operator had
    // cancelled in an earlier run.
    bool canceledBefore() const { return canceledBefore_; }

    const std::string& trmxJobId() const { return trmxJobId_; }
    const std::string& printer() const { return info_.printer; }
    // The printer's event that the operator answered CANCEL, as the
    // service's cancel named it, or else the one the face being printed was
    // last seen waiting on (its name, as the operator's notifier shows and
    // answers it); empty when none is known. A job that the service
    // cancelled while a face waited on one was cancelled by the operator's
    // answer to it.
    const std::string& waitedEvent() const { return canceledAt_.empty() ? waitedEvent_ : canceledAt_; }
    // The service's cancel said that the card of the face it answered may
    // have reached the printer (the cancel came once the card was sent).
    // False when it said the card was not sent, or said nothing.
    bool answeredCardMayHavePrinted() const { return answeredCardMayHavePrinted_; }
    // How often a face that waits for its answer looks at the event it waits on.
    static constexpr int kEventWatchMs = 1000;
    const Info& info() const { return info_; }

    // A bundle of the stream that is no longer sent (the job failed): its
    // face still counts among the job's cards.
    void tally(const bundle::Bundle& bundle);
    Progress progress() const;
    // Reads the card record that the service keeps for a CUPS job that
    // named its job-uuid, so that progress() counts what the record counts.
    // A service that went away while a call waited for it (killed, or
    // stopping, which may still finish a card and record it) is first
    // waited for until it has ended, at most kServiceEndMs or until a
    // SIGTERM. No record (none written, or one not trusted) changes nothing.
    void readRecord();
    static constexpr int kServiceEndMs = 15000;
    // The stream held the filter's error bundle: the filter gave CUPS the
    // job's reason.
    bool filterFailed() const { return filterFailed_; }

    // The Print slice method that takes a bundle of `type`; null for a type
    // the job does not send.
    static const char* methodOf(unsigned int type);

private:
    Outcome start(const std::string& printServer, const std::string& resourceServer);
    Outcome send(const bundle::Bundle& bundle);
    // A call that a cancel stops waiting for (`stop` in place of the cancel
    // when given).
    Outcome call(const char* method, const std::string& params, std::string* content = nullptr,
                 std::string* reply = nullptr, const std::function<bool()>* stop = nullptr);
    // RemoveJob's parameters; `end` ("completed", "canceled") tells the
    // service how the CUPS job ends, for a job that named its CUPS job.
    std::string removal(const char* end = nullptr) const;
    // Removes the job within kCancelBudgetMs, again while the service is
    // busy with it; with `answerEvent` the event it waits on is answered
    // CANCEL first.
    void removeWithin(bool answerEvent, const char* end);
    // Answers CANCEL to the event the job waits on, if it waits on one that
    // can be cancelled.
    void cancelWaitingEvent(const std::function<bool()>& late);
    // Notes the event the job waits on, asked on a channel of its own while
    // the face's call waits for its answer.
    void watchEvent();
    // Takes the face of a bitmap bundle into its card's identity; at the
    // card's last face, true when the card is a copy of the job's first card.
    bool copyOfFirstCard(const bundle::Bundle& bitmap, unsigned int card, bool cardEnds);

    Info info_;
    ServiceChannel service_;
    ServiceChannel watch_;
    std::string waitedEvent_;
    std::string canceledAt_;
    bool answeredCardMayHavePrinted_ = false;
    std::string printSocket_;
    std::string resourceSocket_;
    std::string trmxJobId_;
    bool added_ = false;
    bool filterFailed_ = false;
    bool canceledBefore_ = false;
    // Cards printed in earlier runs of the CUPS job, as the service counted
    // them: their faces are read from the stream and counted, never sent.
    unsigned int skipped_ = 0;
    unsigned int facesTaken_ = 0; // faces of the stream past the service, sent or skipped
    bool duplex_ = false;         // the page header asks for both faces of each card
    unsigned int faces_ = 0;      // faces in the stream so far
    unsigned int handed_ = 0;     // cards whose last face was asked to print
    unsigned int printed_ = 0;    // cards the service printed
    std::optional<unsigned int> delivered_;
    // A job of several copies: the faces of the card being read and of the
    // job's first card, as digests. CUPS sends a copy as the same pages
    // again, so a card whose faces are the first card's is a copy of it.
    std::uint64_t cardFaces_ = 0;
    std::optional<std::uint64_t> firstCardFaces_;
    std::optional<unsigned int> fed_;
    // The service's process, and whether a call lost it (its connection
    // ended before the answer).
    long servicePid_ = 0;
    bool serviceLost_ = false;
};

} // namespace driver::backend
