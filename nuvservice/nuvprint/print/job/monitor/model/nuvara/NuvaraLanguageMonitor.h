#pragma once

#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"
#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"

#include <optional>
#include <string>
#include <vector>

namespace nuvprint::job::monitor::model::nuvara {

// The standard family's monitor: forwards the tagged stream unchanged, in
// chunks cut at its items, and runs the document, card and face checkpoints
// once an item is complete and sent. The stream is sent straight from the
// caller's buffers; items and payloads may be cut anywhere between buffers.
class NuvaraLanguageMonitor : public AbstractLanguageMonitor
{
public:
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpi;       // "Dpi"
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpiValue1; // "600x300"
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpiValue2; // "1200x300"

    explicit NuvaraLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider);
    ~NuvaraLanguageMonitor() override;

    using AbstractLanguageMonitor::Initialize;
    int Initialize() override;
    // 0, 1 not initialised, 62 the start checkpoint cancelled.
    int StartDoc() override;
    // 0, or 1 without an open document. The code of the cancel (62, or 1 for
    // the service's stop) when the document's end waited on a card the
    // printer held and was cancelled there.
    int EndDoc() override;
    // 0 with written = length: the buffer was parsed and sent. 0 with
    // written 0: writing is stopped (a cancel earlier in the document). 62
    // with written 0: an item's checkpoint, or the one that followed a failed
    // send, cancelled the job (the bytes up to that item were sent); 1 with
    // written 0 when the service's stop ended it there, or before a chunk
    // that does not finish the card the printer is taking (writing stopped,
    // the job left as a kill leaves it). 1 with
    // written = length: a parsing error, the rest of the buffer
    // dropped. A chunk that could not be sent (the printer's link failed)
    // waits in the RAWCOMMANDERROR checkpoint until the printer answers
    // again, then goes again after the document's start and the card it
    // belongs to, so that the card is printed once; 1 with written = bytes
    // sent before it: the printer answers but never took it. 1 with written
    // 0: no document open.
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override;
    // The inherited send with the time-out forced to kSendTimeoutMs.
    int SendDataToDevice(const std::string* clientId, unsigned char* data, unsigned int length,
                         unsigned int* sent, bool wantAnswer, unsigned char** answer,
                         unsigned int* answerLength, nuvcore::type::DeviceComSessionAction action,
                         unsigned int timeoutMs) override;
    // The printer's card counter tells: a card counts once the counter moved
    // past it, since the counter read before the document's first card
    // ended. Nothing for a printer without the counter.
    std::optional<unsigned int> cardsDelivered() const override;
    // The counter at the document's first read, and the cards whose end went
    // or is about to go.
    std::optional<CounterMark> counterMark() const override;
    void setCardEndListener(std::function<void()> listener) override
    {
        cardEndListener_ = std::move(listener);
    }
    std::optional<long long> readCardCounterNow() override;
    // Nothing for a stream without items (the legacy driver's), whose cards
    // the monitor does not see.
    std::optional<unsigned int> cardsFed() const override
    {
        return tagged_ ? std::optional<unsigned int>(cardsFed_) : std::nullopt;
    }
    void setCardFeedListener(std::function<void()> listener) override
    {
        cardFeedListener_ = std::move(listener);
    }

private:
    using ParsingData = parser::model::nuvara::NuvaraLanguageParser::tagParsingData;

    ParsingData* parsingData();
    // Sends `length` bytes under the session; the Device slice's code (0 when sent).
    int sendChunk(unsigned char* data, unsigned int length);
    using Chunk = std::vector<unsigned char>;
    // Notes a chunk that was sent (`item` the id of the item it ends, 0 for
    // none): the chunks before the first card, and those of the card being sent.
    void keep(Chunk chunk, std::uint32_t item);
    // After `failed` could not be sent (`startsCard`: it begins a card;
    // `endsCard`: it ends one; `endWent`: that end may have reached the
    // printer;
    // `earlierAnswered`: the printer had answered everything sent before
    // it, a card that ended last included): the printer's return, then what
    // it lost sent again. A card whose end may have reached the printer
    // unanswered goes again only when the printer's card counter shows it
    // did not print; Resent without a send when it did (`failed` then
    // counts as sent); Untold when the counter cannot tell.
    // `*code`: the verdict's code (verdictCode) when Cancelled.
    LinkResume resendLostDocument(const Chunk& failed, bool startsCard, bool endsCard, bool endWent,
                                  bool earlierAnswered, int* code);
    // The printer's count of the cards it printed ("Rco;card",
    // inserted_head; on firmware without it the single counter "Rco;c")
    // into *count.
    enum class CounterRead
    {
        Read,
        LinkFailed, // no answer: the printer is out of reach again
        Untold,     // the printer answered without the count
    };
    CounterRead readCardCounter(long long* count);
    // Sends a counter read under the session; the Device slice's code, and
    // its answer's text in *text (empty without one).
    int askCounter(const std::string& command, std::string* text);
    // After a card's end and its checkpoint: the counter read again while
    // a card that ended is not yet seen delivered (the printer may still
    // print it, or hold it behind an open cover).
    void confirmDelivered();
    // Gives up the card the printer may still hold from a stream that broke
    // (its cancel); false when the printer did not answer.
    bool giveUpCardInPrinter();
    // Whether the printer holds a card (in its flip-over module, its
    // encoders or its print position, as the start checkpoint read it) that
    // this service's last document on the printer does not account for: it
    // is given up before the document's first byte, so that the document's
    // first feed does not push it out half printed.
    bool cardInsideAtStart() const;
    // The item's checkpoint: 0 when the job goes on, else the verdict's code
    // (verdictCode).
    int itemCheckpoint(ParsingData& d);
    // From the sent <CARD> until the service saw the card's </CARD> answered
    // (its checkpoint and counter read done).
    bool takingCard() const override { return inCard_ || endChecked_; }
    bool cardEndWent() const override { return endChecked_; }
    void line(const std::string& text) const;

    // The document's start (its chunks before the first card), the chunks
    // of the card being sent since its <CARD>, and those of the card whose
    // </CARD> went last (no write after it has shown that it was answered).
    std::vector<Chunk> head_;
    std::vector<Chunk> card_;
    std::vector<Chunk> ended_;
    bool headDone_ = false;
    bool inCard_ = false;
    // The card counter read right before the end of the card being sent
    // last went (empty: the printer could not tell it then).
    std::optional<long long> counterBefore_;
    // The printer answered the counter read without the count: it is asked
    // no more in this document.
    bool counterUntold_ = false;
    // The printer answered "Rco;card" without the count: its single card
    // counter is read instead for the rest of the document.
    bool singleCounter_ = false;
    // The first counter read of the document (before its first card's end),
    // the cards whose end went, and those of them the counter showed
    // printed since that first read.
    std::optional<long long> counterAtStart_;
    unsigned int cardsEnded_ = 0;
    unsigned int cardsDelivered_ = 0;
    // Set while a card's end is about to go (it counts among the ends sent).
    bool endGoing_ = false;
    // Set from a card's end sent until its checkpoint and counter read are done.
    bool endChecked_ = false;
    std::function<void()> cardEndListener_;
    // The cards whose feed went, and whether the card being sent has had
    // its feed.
    unsigned int cardsFed_ = 0;
    bool cardFed_ = false;
    bool tagged_ = false; // an item of the stream was seen
    std::function<void()> cardFeedListener_;
    // The job stopped on a card the printer could not account for: nothing
    // more of the document goes.
    bool untold_ = false;
    // A card left inside, to be given up before the document goes.
    bool cardLeftInside_ = false;
    // The cancel's code where the document's end was cancelled while the
    // printer held a card of it; 0 otherwise.
    int endCanceled_ = 0;
};

} // namespace nuvprint::job::monitor::model::nuvara
