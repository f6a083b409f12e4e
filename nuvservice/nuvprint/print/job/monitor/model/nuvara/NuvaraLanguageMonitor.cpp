#include "nuvprint/print/job/monitor/model/nuvara/NuvaraLanguageMonitor.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace nuvprint::job::monitor::model::nuvara {

using nuvcore::ErrorCode;

using Parser = parser::model::nuvara::NuvaraLanguageParser;
using K = nuvcore::type::PrintJobCheckpointTypeEnum;

const std::string NuvaraLanguageMonitor::_CstNuvaraLanguageMonitorItemOptionDpi = "Dpi";
const std::string NuvaraLanguageMonitor::_CstNuvaraLanguageMonitorItemOptionDpiValue1 = "600x300";
const std::string NuvaraLanguageMonitor::_CstNuvaraLanguageMonitorItemOptionDpiValue2 = "1200x300";

namespace {

// Item ids of the parser's table.
constexpr std::uint32_t kDoc = 3;
constexpr std::uint32_t kDocEnd = 4;
constexpr std::uint32_t kCard = 5;
constexpr std::uint32_t kCardEnd = 6;
constexpr std::uint32_t kBinary = 7;
constexpr std::uint32_t kMag = 9;
constexpr std::uint32_t kFace = 11;
constexpr std::uint32_t kOption = 14;

const char* itemName(std::uint32_t id)
{
    static const char* const names[] = {"Unknown", "HEADER", "/HEADER", "DOC",    "/DOC", "CARD",
                                        "/CARD",   "BINARY", "/BINARY", "MAG",    "/MAG", "FACE",
                                        "/FACE",   "END",    "OPTION",  "/OPTION"};
    return id < sizeof names / sizeof names[0] ? names[id] : "Unknown";
}

// The checkpoint of an item and its name in the log lines; false for none.
bool checkpointOf(std::uint32_t id, K* kind, const char** name)
{
    switch (id) {
    case 3:
        *kind = K::OPTIONDUPLEX, *name = "OPTIONDUPLEX";
        return true;
    case 4:
        *kind = K::ENDDOC, *name = "ENDDOC";
        return true;
    case 5:
        *kind = K::BEFORECARDPRINT, *name = "BEFORECARDPRINT";
        return true;
    case 6:
        *kind = K::AFTERCARDPRINT, *name = "AFTERCARDPRINT";
        return true;
    case 9:
        *kind = K::OPTIONMAG, *name = "OPTIONMAG";
        return true;
    case 11:
        *kind = K::BEFORE_FACE_PRINT, *name = "BEFORE_FACE_PRINT";
        return true;
    case 12:
        *kind = K::AFTER_FACE_PRINT, *name = "AFTER_FACE_PRINT";
        return true;
    case 13:
        *kind = K::END, *name = "END";
        return true;
    case 14:
        *kind = K::OPTIONDPI, *name = "OPTIONDPI";
        return true;
    default:
        return false;
    }
}

// The card counters: "inserted_head: <n>" among "key: value" lines; older
// firmware answers its single card counter, the same count, alone ("<n>").
// The counter read and the cancel wait no longer than a command of the
// checkpoints does.
const std::string kCardCounterCmd = "\x1b"
                                    "Rco;card\r";
const std::string kSingleCardCounterCmd = "\x1b"
                                          "Rco;c\r";
const std::string kCardCounterKey = "inserted_head:";
constexpr unsigned int kCommandTimeoutMs = 30000;
// Digits past this many would overflow the count.
constexpr std::size_t kCounterDigits = 18;

// The decimal count at `at` in `text` (spaces before it skipped) into
// *count; `at` moved past it. False without a digit there.
bool numberAt(const std::string& text, std::size_t* at, long long* count)
{
    std::size_t i = *at;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long long value = 0;
    const std::size_t first = i;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0 &&
           i - first < kCounterDigits;
         ++i)
        value = value * 10 + (text[i] - '0');
    if (i == first)
        return false;
    *at = i;
    *count = value;
    return true;
}

bool counterIn(const std::string& text, long long* count)
{
    const std::size_t found = text.find(kCardCounterKey);
    if (found == std::string::npos)
        return false;
    std::size_t at = found + kCardCounterKey.size();
    return numberAt(text, &at, count);
}

// The single counter's answer is the count and nothing else but the line's end.
bool singleCounterIn(const std::string& text, long long* count)
{
    std::size_t at = 0;
    if (!numberAt(text, &at, count))
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       [](char c) { return c == '\0' || std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The card's feed command; the commands of a card before its first face
// hold no binary data.
const std::string kFeedCmd = "\x1b"
                             "Ss\r";

bool carriesFeed(const unsigned char* data, unsigned int length)
{
    const char* text = reinterpret_cast<const char*>(data);
    return std::search(text, text + length, kFeedCmd.begin(), kFeedCmd.end()) != text + length;
}

std::string range(std::uint32_t offset, std::uint32_t length)
{
    return "(" + std::to_string(offset) + ":" + std::to_string(length) + ")";
}

} // namespace

NuvaraLanguageMonitor::NuvaraLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider)
    : AbstractLanguageMonitor(provider, nuvcore::type::DeviceTypeEnum::DT_NUVARA)
{
}

NuvaraLanguageMonitor::~NuvaraLanguageMonitor()
{
    if (state_ == kDocumentOpen)
        EndDoc();
}

int NuvaraLanguageMonitor::Initialize()
{
    return createParser("NuvaraLanguageMonitor", nuvcore::type::DeviceTypeEnum::DT_NUVARA);
}

int NuvaraLanguageMonitor::StartDoc()
{
    head_.clear();
    card_.clear();
    ended_.clear();
    headDone_ = false;
    inCard_ = false;
    counterBefore_.reset();
    counterUntold_ = false;
    singleCounter_ = false;
    counterAtStart_.reset();
    cardsEnded_ = 0;
    cardsDelivered_ = 0;
    endGoing_ = false;
    cardsFed_ = 0;
    cardFed_ = false;
    tagged_ = false;
    untold_ = false;
    endCanceled_ = 0;
    const int result = startDocument("NuvaraLanguageMonitor", true);
    cardLeftInside_ = result == ErrorCode::kOk && cardInsideAtStart();
    if (cardLeftInside_)
        log("[NuvPrint] [NuvaraLanguageMonitor::StartDoc] [the printer holds a card: it is given up before "
            "the document] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
    return result;
}

int NuvaraLanguageMonitor::EndDoc()
{
    const ParsingData* d = state_ == kDocumentOpen && parser_ != nullptr ? parsingData() : nullptr;
    const bool whole = d != nullptr && !d->stopWriting && !untold_ && !inCard_;
    const int result = endDocument("NuvaraLanguageMonitor");
    if (result == ErrorCode::kOk)
        noteDocumentEnd(deviceName(), whole);
    // Its end waited on a card the printer held and was cancelled there: the
    // job is not done, its card missing.
    if (result == ErrorCode::kOk && endCanceled_ != 0)
        return endCanceled_;
    return result;
}

bool NuvaraLanguageMonitor::cardInsideAtStart() const
{
    using namespace unexpected::dse;
    const std::optional<unexpected::DeviceStatusMap>& states = statesReadLast();
    if (!states || lastDocumentEndedWhole(deviceName()))
        return false;
    return states->isRaised(DSE_STDNUVARA_INF_CARD_FLIP) ||
           states->isRaised(DSE_STDNUVARA_INF_CARD_CONTACTLESS) ||
           states->isRaised(DSE_STDNUVARA_INF_CARD_SMART) || states->isRaised(DSE_STDNUVARA_INF_CARD_PRINT);
}

int NuvaraLanguageMonitor::SendDataToDevice(const std::string* clientId, unsigned char* data,
                                            unsigned int length, unsigned int* sent, bool wantAnswer,
                                            unsigned char** answer, unsigned int* answerLength,
                                            nuvcore::type::DeviceComSessionAction action, unsigned int)
{
    return AbstractLanguageMonitor::SendDataToDevice(clientId, data, length, sent, wantAnswer, answer,
                                                     answerLength, action, kSendTimeoutMs);
}

NuvaraLanguageMonitor::ParsingData* NuvaraLanguageMonitor::parsingData()
{
    Poco::Any any = parser_->GetParsingDataObject();
    auto* const* data = Poco::AnyCast<ParsingData*>(&any);
    return data != nullptr ? *data : nullptr;
}

void NuvaraLanguageMonitor::line(const std::string& text) const
{
    log("[NuvPrint] [NuvaraLanguageMonitor::Write] " + text + " [deviceName: %s]");
}

int NuvaraLanguageMonitor::sendChunk(unsigned char* data, unsigned int length)
{
    const std::string clientId = sessionClientId();
    unsigned int sent = 0;
    return SendDataToDevice(&clientId, data, length, &sent, false, nullptr, nullptr,
                            nuvcore::type::DeviceComSessionAction::DCSA_WRITE, kSendTimeoutMs);
}

void NuvaraLanguageMonitor::keep(Chunk chunk, std::uint32_t item)
{
    // A chunk that went after a card's end: the printer answered that end.
    ended_.clear();
    if (item == kCard) {
        headDone_ = true;
        inCard_ = true;
        cardFed_ = false;
        card_.clear();
        card_.push_back(std::move(chunk));
    } else if (!headDone_) {
        head_.push_back(std::move(chunk));
    } else if (inCard_) {
        card_.push_back(std::move(chunk));
        if (item == kCardEnd) {
            ++cardsEnded_;
            inCard_ = false;
            ended_ = std::move(card_);
            card_.clear();
        }
    }
}

int NuvaraLanguageMonitor::askCounter(const std::string& command, std::string* text)
{
    const std::string clientId = sessionClientId();
    unsigned int sent = 0;
    unsigned char* answer = nullptr;
    unsigned int answerLength = 0;
    const int result = AbstractLanguageMonitor::SendDataToDevice(
        &clientId, reinterpret_cast<unsigned char*>(const_cast<char*>(command.data())),
        static_cast<unsigned int>(command.size()), &sent, true, &answer, &answerLength,
        nuvcore::type::DeviceComSessionAction::DCSA_SEND, kCommandTimeoutMs);
    *text = result == ErrorCode::kOk && answer != nullptr
                ? std::string(reinterpret_cast<const char*>(answer), answerLength)
                : std::string();
    nuvcore::Allocator::dealloc(answer);
    return result;
}

NuvaraLanguageMonitor::CounterRead NuvaraLanguageMonitor::readCardCounter(long long* count)
{
    if (counterUntold_)
        return CounterRead::Untold;
    std::string text;
    if (!singleCounter_) {
        if (askCounter(kCardCounterCmd, &text) != ErrorCode::kOk)
            return CounterRead::LinkFailed;
        if (!counterIn(text, count)) {
            // Older firmware has no counter summaries (its answer is an
            // error) but may count the cards the head printed alone.
            singleCounter_ = true;
            line("[card counters not given: the single card counter serves]");
        }
    }
    if (singleCounter_) {
        if (askCounter(kSingleCardCounterCmd, &text) != ErrorCode::kOk)
            return CounterRead::LinkFailed;
        if (!singleCounterIn(text, count)) {
            counterUntold_ = true;
            line("[card counter not given]");
            return CounterRead::Untold;
        }
    }
    // The head counts every card it printed: those printed since the
    // document's first read are this document's, in their order, and none
    // of them is one whose end has not gone yet.
    if (!counterAtStart_)
        counterAtStart_ = *count;
    const long long printed = std::min<long long>(*count - *counterAtStart_, cardsEnded_);
    if (printed > static_cast<long long>(cardsDelivered_))
        cardsDelivered_ = static_cast<unsigned int>(printed);
    return CounterRead::Read;
}

void NuvaraLanguageMonitor::confirmDelivered()
{
    if (counterUntold_ || cardsDelivered_ >= cardsEnded_)
        return;
    // A read that fails leaves the card unconfirmed: the link's loss shows
    // at the next chunk, whose resend asks the counter again.
    long long count = 0;
    readCardCounter(&count);
}

std::optional<NuvaraLanguageMonitor::CounterMark> NuvaraLanguageMonitor::counterMark() const
{
    if (counterUntold_ || !counterAtStart_)
        return std::nullopt;
    return CounterMark{*counterAtStart_, cardsEnded_ + (endGoing_ ? 1u : 0u)};
}

std::optional<long long> NuvaraLanguageMonitor::readCardCounterNow()
{
    long long count = 0;
    return readCardCounter(&count) == CounterRead::Read ? std::optional<long long>(count) : std::nullopt;
}

std::optional<unsigned int> NuvaraLanguageMonitor::cardsDelivered() const
{
    if (counterUntold_)
        return std::nullopt;
    return cardsDelivered_;
}

bool NuvaraLanguageMonitor::giveUpCardInPrinter()
{
    const std::string clientId = sessionClientId();
    const checkpoint::Command& cancel = checkpoint::CstNuvaraCancelJobCmd;
    unsigned int sent = 0;
    const int result = AbstractLanguageMonitor::SendDataToDevice(
        &clientId, const_cast<unsigned char*>(cancel.data()), static_cast<unsigned int>(cancel.size()), &sent,
        false, nullptr, nullptr, nuvcore::type::DeviceComSessionAction::DCSA_SEND, kCommandTimeoutMs);
    line(result == ErrorCode::kOk ? "[card in the printer given up]"
                                  : "[card in the printer given up] [fail]");
    return result == ErrorCode::kOk;
}

AbstractLanguageMonitor::LinkResume NuvaraLanguageMonitor::resendLostDocument(const Chunk& failed,
                                                                              bool startsCard, bool endsCard,
                                                                              bool endWent,
                                                                              bool earlierAnswered, int* code)
{
    *code = ErrorCode::kPrintJobCanceled;
    // The printer answered the card's end: that card is printed, and goes
    // no more (the printer switched off right after it, before this chunk).
    if (earlierAnswered)
        ended_.clear();
    // A card's end that reached the printer without its answer (the card
    // whose end went last, or the failed chunk itself) may have printed the
    // card: the printer's card counter, read before that end went and again
    // now, tells. A card that printed never goes again.
    const bool endedUnanswered = !ended_.empty();
    bool undecided = endedUnanswered || endWent;
    bool printed = false;
    bool untold = false;
    bool cardEndAgain = false;
    int cancelled = 0;
    line("[RAWCOMMANDERROR checkpoint check]");
    const LinkResume resumed = resumeAfterLinkLoss(
        K::RAWCOMMANDERROR,
        [&] {
            if (undecided) {
                long long now = 0;
                const CounterRead read = readCardCounter(&now);
                if (read == CounterRead::LinkFailed)
                    return false;
                if (read == CounterRead::Untold || !counterBefore_ || now < *counterBefore_ ||
                    now > *counterBefore_ + 1) {
                    untold = true;
                    return true;
                }
                printed = now > *counterBefore_;
                undecided = false;
                line(printed ? "[the card whose end went unanswered printed]"
                             : "[the card whose end went unanswered did not print]");
                if (printed && endedUnanswered)
                    ended_.clear();
            }
            if (printed && endWent)
                return true; // the failed end printed its card: nothing goes again
            // The printer gives up the card whose stream broke, and the place
            // in the document with it: it is sent a new document, its start
            // and the card again from its beginning. The Device slice refuses
            // a write while the one before it was never answered, so a card
            // whose end went last is lost with it. Between cards and after
            // the last one the lost chunk alone goes again.
            std::vector<const Chunk*> lost;
            if (!headDone_ || inCard_ || startsCard || !ended_.empty()) {
                for (const Chunk& chunk : head_)
                    lost.push_back(&chunk);
            }
            for (const Chunk& chunk : ended_)
                lost.push_back(&chunk);
            const bool cardAgain = !ended_.empty() || (inCard_ && !startsCard);
            if (inCard_ && !startsCard) {
                for (const Chunk& chunk : card_)
                    lost.push_back(&chunk);
            }
            lost.push_back(&failed);
            // A card the printer may still hold from the broken stream (or
            // one left inside before the document, not yet given up) is
            // given up first, so that it never comes out with part of its
            // print; the counter before the card's end goes again is read
            // after it.
            if ((cardAgain || cardLeftInside_) && !giveUpCardInPrinter())
                return false;
            cardLeftInside_ = false;
            cardEndAgain = !ended_.empty();
            if (cardEndAgain || endsCard) {
                long long before = 0;
                const CounterRead read = readCardCounter(&before);
                if (read == CounterRead::LinkFailed)
                    return false;
                counterBefore_ = read == CounterRead::Read ? std::optional<long long>(before) : std::nullopt;
            }
            for (const Chunk* chunk : lost) {
                if (sendChunk(const_cast<unsigned char*>(chunk->data()),
                              static_cast<unsigned int>(chunk->size())) != ErrorCode::kOk)
                    return false;
            }
            return true;
        },
        &cancelled);
    line(resumed == LinkResume::Cancelled ? "[Checkpoint: RAWCOMMANDERROR] [cancel]"
                                          : "[Checkpoint: RAWCOMMANDERROR] [pass]");
    if (resumed == LinkResume::Cancelled) {
        checkpoint::CheckpointHandlerOutput verdict;
        verdict.resultCode = cancelled;
        *code = verdictCode(verdict);
    }
    if (resumed == LinkResume::Resent && untold) {
        // The printer is back but cannot tell whether the card printed:
        // the job stops here, its card neither counted nor sent again.
        log("[NuvPrint] [NuvaraLanguageMonitor::Write] [the printer cannot tell whether the card whose end "
            "went unanswered printed: the job stops] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
        return LinkResume::Untold;
    }
    if (resumed == LinkResume::Resent && cardEndAgain) {
        // The card's end went again: its checkpoint looks at the card again.
        line("[Checkpoint: AFTERCARDPRINT]");
        const checkpoint::CheckpointHandlerOutput verdict = runCheckpoint(K::AFTERCARDPRINT);
        if (!verdict.pass) {
            line("[Checkpoint: AFTERCARDPRINT] [cancel]");
            *code = verdictCode(verdict);
            return LinkResume::Cancelled;
        }
        line("[Checkpoint: AFTERCARDPRINT] [pass]");
        confirmDelivered();
    }
    return resumed;
}

int NuvaraLanguageMonitor::itemCheckpoint(ParsingData& d)
{
    K kind{};
    const char* name = nullptr;
    if (!checkpointOf(d.itemId, &kind, &name))
        return ErrorCode::kOk;
    if (d.itemId == kDoc) {
        if (d.boolValue) {
            setCheckpointValue(DUPLEX_MODE, "true");
            line("[Checkpoint: OPTIONDUPLEX] [Duplex mode detected]");
        } else {
            line("[Checkpoint: OPTIONDUPLEX] [Simplex mode detected]");
        }
    }
    if (d.itemId == kOption) {
        if (d.parameterName != _CstNuvaraLanguageMonitorItemOptionDpi)
            return ErrorCode::kOk;
        if (d.token == _CstNuvaraLanguageMonitorItemOptionDpiValue1 ||
            d.token == _CstNuvaraLanguageMonitorItemOptionDpiValue2)
            line("[High resolution detected (600x300 or 1200x300)]");
    }
    // The document's end while a card whose end went is not seen out (or
    // the printer cannot show it): the printer may hold it, and the end
    // waits on what holds it.
    const bool cardInside = d.itemId == kDocEnd && cardsEnded_ > cardsDelivered_;
    if (cardInside) {
        setCheckpointValue(CARD_INSIDE, "true");
        line("[Checkpoint: ENDDOC] [a card may still be in the printer]");
    }
    const std::string checkpoint = std::string("[Checkpoint: ") + name + "]";
    line(checkpoint);
    const checkpoint::CheckpointHandlerOutput verdict = runCheckpoint(kind);
    if (cardInside)
        eraseCheckpointValue(CARD_INSIDE);
    if (!verdict.pass) {
        line(checkpoint + " [cancel]");
        if (cardInside)
            endCanceled_ = verdict.resultCode != 0 ? verdict.resultCode : int{ErrorCode::kPrintJobCanceled};
        return verdictCode(verdict);
    }
    line(checkpoint + " [pass]");
    return ErrorCode::kOk;
}

int NuvaraLanguageMonitor::Write(unsigned char* data, unsigned int length, unsigned int* written)
{
    log("[NuvPrint] [NuvaraLanguageMonitor::Write] [deviceName: %s]");
    unsigned int ignored = 0;
    if (written == nullptr)
        written = &ignored;
    ParsingData* record = state_ == kDocumentOpen && parser_ != nullptr ? parsingData() : nullptr;
    if (record == nullptr) {
        log("[NuvPrint] [NuvaraLanguageMonitor::Write] [No writing] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
        *written = 0;
        return ErrorCode::kFailed;
    }
    ParsingData& d = *record;
    line("[Enter]");
    if (untold_) {
        // The job stopped on a card the printer could not account for.
        *written = 0;
        line("[Exit]");
        return ErrorCode::kFailed;
    }
    if (d.stopWriting) {
        line("[StopWritePort]");
        *written = 0;
        return ErrorCode::kOk;
    }
    if (length == 0 || data == nullptr) {
        *written = 0;
        line("[Exit]");
        return ErrorCode::kOk;
    }

    parser_->SetBuffer(data, length);
    for (;;) {
        line("[ParseItem]");
        const int result = parser_->ParseItem();
        std::string path;
        if (result == Parser::PARSE_ERROR) {
            line("[ParseItem] [Parsing error]");
            d.state = Parser::START;
            *written = length;
            line("[ParseItem] [Exit]");
            return ErrorCode::kFailed;
        }
        if (result == Parser::BUFFER_EXHAUSTED && d.state == Parser::START) {
            path = "[End of packet]";
            line("[ParseItem] " + path);
            d.position = d.size;
        } else if (result == Parser::BUFFER_EXHAUSTED) {
            path = "[Incomplete item parsed]";
            line("[ParseItem] " + path);
            d.position += 1;
        } else if (result == Parser::PAYLOAD_COMPLETE) {
            path = "[Complete item parsed]";
            line("[ParseItem] [End processing size]");
            d.position += 1;
        } else {
            path = "[Complete item parsed]";
            line("[ParseItem] " + path);
            std::string item = std::string("[Item '") + itemName(d.itemId);
            if (d.itemId == kDoc)
                item += std::string(" Duplex=") + (d.boolValue ? "1" : "0");
            else if (d.itemId == kBinary || d.itemId == kMag)
                item += " Size=" + std::string(d.token);
            else if (d.itemId == kOption)
                item += std::string(" ") + d.parameterName + "=" + d.token;
            line("[ParseItem] " + path + " " + item + "']");
            if (result == Parser::ITEM_COMPLETE)
                d.position += 1;
        }

        d.sendOffset += d.previousChunkLength;
        const std::string send =
            "[ParseItem] " + path + " [Send data to WritePort " + range(d.sendOffset, d.chunkLength) + "]";
        line(send);
        const bool whole = result == Parser::ITEM_COMPLETE || result == Parser::ITEM_WITH_PAYLOAD;
        // Past the service's stop only the rest of the card the printer is
        // taking goes: no next card, no document's end.
        if (!cardGoesOn()) {
            line(send + " [the service stops: the job is left as it is]");
            d.stopWriting = true;
            *written = 0;
            line("[Exit]");
            return ErrorCode::kFailed;
        }
        tagged_ = tagged_ || whole;
        Chunk chunk(data + d.sendOffset, data + d.sendOffset + d.chunkLength);
        const bool endsCard = whole && d.itemId == kCardEnd && d.chunkLength != 0;
        // The chunk that carries the card's feed ("Ss", among the card's
        // commands before its first face; the face's start at the latest):
        // from then on the card may print.
        if (inCard_ && !cardFed_ && d.chunkLength != 0 &&
            (carriesFeed(data + d.sendOffset, d.chunkLength) || (whole && d.itemId == kFace))) {
            cardFed_ = true;
            ++cardsFed_;
            if (cardFeedListener_)
                cardFeedListener_();
        }
        // The card counter before the card's end goes: should its answer be
        // lost, the counter tells whether the card printed.
        bool endWent = endsCard;
        int sendResult = ErrorCode::kOk;
        if (endsCard) {
            long long before = 0;
            const CounterRead read = readCardCounter(&before);
            counterBefore_ = read == CounterRead::Read ? std::optional<long long>(before) : std::nullopt;
            if (read == CounterRead::LinkFailed) {
                endWent = false;
                sendResult = ErrorCode::kDeviceNoCommunication;
            }
        }
        if (endWent) {
            endGoing_ = true;
            if (cardEndListener_)
                cardEndListener_();
        }
        // A card left inside goes before the document's first byte; a
        // give-up the printer does not take fails the chunk as a lost link.
        if (sendResult == ErrorCode::kOk && cardLeftInside_) {
            if (giveUpCardInPrinter())
                cardLeftInside_ = false;
            else
                sendResult = ErrorCode::kDeviceNoCommunication;
        }
        if (sendResult == ErrorCode::kOk && d.chunkLength != 0)
            sendResult = sendChunk(data + d.sendOffset, d.chunkLength);
        endGoing_ = false;
        if (sendResult != ErrorCode::kOk) {
            line(send + " [Fail (bytes sent 0)]");
            int code = 0;
            const LinkResume resumed =
                resendLostDocument(chunk, whole && d.itemId == kCard, endsCard, endWent,
                                   sendResult == ErrorCode::kDeviceWriteLostAlone, &code);
            if (resumed == LinkResume::Cancelled) {
                // Cancelled, as an item's checkpoint cancels: the caller
                // must tell a cancelled job from one that failed.
                d.stopWriting = true;
                *written = 0;
                line("[Exit]");
                return code;
            }
            if (resumed == LinkResume::Untold) {
                untold_ = true;
                *written = d.sendBase;
                line("[Exit]");
                return ErrorCode::kFailed;
            }
            line(send + " [Pass (sent again with the document's start)]");
        } else {
            line(send + " [Pass (bytes sent " + std::to_string(d.chunkLength) + ")]");
        }
        if (d.chunkLength != 0)
            keep(std::move(chunk), whole ? d.itemId : 0);
        d.sendBase += d.chunkLength;
        d.previousChunkLength = d.chunkLength;

        // The card's end went: the card is the printer's until its
        // checkpoint and the counter have seen it through.
        endChecked_ = endsCard;
        // Past the service's stop an item's checkpoint runs only while the
        // card it belongs to may still be seen through.
        const int verdict = !whole         ? int{ErrorCode::kOk}
                            : cardGoesOn() ? itemCheckpoint(d)
                                           : int{ErrorCode::kFailed};
        if (verdict != ErrorCode::kOk) {
            endChecked_ = false;
            d.stopWriting = true;
            *written = 0;
            line("[Exit]");
            return verdict;
        }
        if (endsCard)
            confirmDelivered();
        endChecked_ = false;
        if (d.position >= d.size) {
            *written = length;
            line("[Exit]");
            return ErrorCode::kOk;
        }
    }
}

} // namespace nuvprint::job::monitor::model::nuvara
