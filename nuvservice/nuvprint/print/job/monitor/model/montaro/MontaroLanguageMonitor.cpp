#include "nuvprint/print/job/monitor/model/montaro/MontaroLanguageMonitor.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/parser/model/montaro/MontaroLanguageParser.h"
#include "nuvprint/print/job/unexpected/model/montaro/MontaroEvaluators.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Clock.h>
#include <nuvcore/IObservable.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/reporting/Messages.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <algorithm>
#include <memory>

namespace nuvprint::job::monitor::model::montaro {

using nuvcore::ErrorCode;

using K = nuvcore::type::PrintJobCheckpointTypeEnum;
using nuvprint::job::monitor::parser::model::montaro::MtarParserData;
using EventType = nuvcore::type::print::EventType;
using M = nuvcore::reporting::Messages;

const std::vector<unsigned char> MontaroLanguageMonitor::ACK_PRINT_CMD = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x00};

const std::map<int, std::string> MontaroLanguageMonitor::MPRN_TOKENS = {
    {0, "HEADER_BEGIN"}, {2, "MAG_ISO_BEGIN"}, {3, "MAG_ISO_END"}, {4, "MAG_JIS_BEGIN"},
    {5, "MAG_JIS_END"},  {6, "DOC_BEGIN"},     {7, "DUPLEX"},      {8, "CARD_BEGIN"},
    {9, "FACE_BEGIN"},   {10, "FACE_END"},     {11, "CARD_END"},   {12, "DOC_END"},
};

namespace {

constexpr auto kSessionOpening = static_cast<EventType>(2);
constexpr auto kSessionOpened = static_cast<EventType>(3);
constexpr auto kSessionClosing = static_cast<EventType>(4);
constexpr auto kSessionClosed = static_cast<EventType>(5);
constexpr auto kCheckpointAsked = static_cast<EventType>(8);
constexpr auto kCheckpointResult = static_cast<EventType>(9);

const std::string& token(int key)
{
    return MontaroLanguageMonitor::MPRN_TOKENS.at(key);
}

// The first two bytes of the status record ('T'): its state byte, then the
// byte whose bit 0x02 is state 206, the last card ended (no card of the job
// in the printer). The printer follows it while it is reserved.
const std::vector<unsigned char> kCardStateGet = {0x1C, 0x54, 0x00, 0x00, 0x00, 0x02};
constexpr std::size_t kPrinterStateAt = 6; // the header's 6 bytes, then status byte 0
constexpr std::size_t kCardStateAt = 7;
constexpr unsigned char kPrinterInError = 0x04; // MERR
constexpr unsigned char kLastCardEnded = 0x02;
// The escape command that feeds a card, as a print request carries it.
const std::vector<unsigned char> kFeedRequest = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x04, 0x1B, '@', '1', '.'};
// The same state as the status map names it.
constexpr auto kLastCardEndedState = static_cast<nuvcore::type::DeviceStatusEnum>(206);
constexpr unsigned int kCommandTimeoutMs = 5000;
// How many times the job tries to take the printer back after the restart
// its cancel makes, kLinkRetryPause apart.
constexpr int kRestartClaims = 20;

// The escape command of a print request (1C 50, its length, ESC, the
// command): its first letter, 0 for none.
char commandLetter(const unsigned char* content, unsigned int length)
{
    return length >= 8 && content[0] == 0x1C && content[1] == 0x50 && content[6] == 0x1B
               ? static_cast<char>(content[7])
               : '\0';
}

// A cancel verdict always stops the job, even when the handler gave no code.
int cancelCode(const checkpoint::CheckpointHandlerOutput& output)
{
    return output.resultCode != 0 ? output.resultCode : int{ErrorCode::kPrintJobCanceled};
}

} // namespace

MontaroLanguageMonitor::MontaroLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider)
    : AbstractLanguageMonitor(provider, nuvcore::type::DeviceTypeEnum::DT_MONTARO)
{
}

MontaroLanguageMonitor::~MontaroLanguageMonitor()
{
    if (state_ == kDocumentOpen)
        EndDoc();
}

int MontaroLanguageMonitor::Initialize()
{
    return createParser("MontaroLanguageMonitor", nuvcore::type::DeviceTypeEnum::DT_MONTARO);
}

void MontaroLanguageMonitor::notifyObservers(EventType type, const std::string* info1,
                                             const std::string* info2)
{
    if (checkpointContext_.jobNotifier == nullptr) {
        log("[NuvPrint] [MontaroLanguageMonitor::notifyObservers] [cannot display printing log - Null "
            "notifier "
            "object][deviceName:%s]",
            Poco::Message::PRIO_WARNING);
        return;
    }
    auto* data = checkpointContext_.jobData != nullptr
                     ? checkpointContext_.jobData->clone()
                     : new nuvcore::type::dictionary::StringStringDictionary;
    if (info1 != nullptr) {
        data->add(nuvcore::print::Global::JOB_ADDITIONAL_INFO1, *info1);
        if (info2 != nullptr)
            data->add(nuvcore::print::Global::JOB_ADDITIONAL_INFO2, *info2);
    }
    const std::string name = data->getValue(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, "");
    std::unique_ptr<nuvcore::print::IJobEvent> event(
        nuvcore::print::JobEventFactory::build(type, name, data));
    if (!event) {
        log("[NuvPrint] [MontaroLanguageMonitor::notifyObservers] [cannot create jobEvent "
            "object][deviceName:%s]",
            Poco::Message::PRIO_ERROR);
        delete data;
        return;
    }
    checkpointContext_.jobNotifier->NotifyObservers(event.get());
}

int MontaroLanguageMonitor::StartDoc()
{
    log("[NuvPrint] [MontaroLanguageMonitor::StartDoc] [deviceName: %s]");
    if (state_ == kNotInitialized)
        return ErrorCode::kFailed;
    inCard_ = false;
    card_.clear();
    turned_ = false;
    frontOut_ = false;
    endWent_ = false;
    fedNothing_ = false;
    untold_ = false;
    stopped_ = false;
    cardsEnded_ = 0;
    cardsOut_ = 0;
    cardsInDoubt_ = false;
    firstFeedAhead_ = true;
    cardsFed_ = 0;
    cardFed_ = false;
    notifyObservers(kSessionOpening, nullptr, nullptr);
    checkpoint::CheckpointHandler::StatusMap* status =
        checkpoint::CheckpointHandler::getDeviceStatus(checkpointContext_);
    // A reading without the status (the Device slice gives no Montaro
    // states) reads as normal printing.
    parallelPrinting_ = checkpoint::CheckpointHandler::isRaised(status, kParallelPrintingStatus);
    checkpoint::CheckpointHandler::deleteDeviceStatus(status);

    const std::string kindName = parallelPrinting_ ? "STARTJOB_WO_ERROR" : "STARTJOB";
    const std::string name = parallelPrinting_ ? "START_DOC_WO_ERROR" : "START_DOC";
    const std::string prefix = "[NuvPrint] [MontaroLanguageMonitor::StartDoc] [Checkpoint: " + kindName + "]";
    log(prefix + " [deviceName: %s]");
    const std::string id = openSession();
    notifyObservers(kCheckpointAsked, &name, nullptr);
    const checkpoint::CheckpointHandlerOutput output =
        runCheckpoint(parallelPrinting_ ? K::STARTJOB_WO_ERROR : K::STARTJOB);
    if (!output.pass) {
        log(prefix + " [cancel] [deviceName: %s]");
        notifyObservers(kCheckpointResult, &name, &M::STR_LOGAPP_MSG_FAIL);
        notifyObservers(kSessionOpened, &M::STR_LOGAPP_MSG_FAIL, nullptr);
        return cancelCode(output);
    }
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log((prefix + " [pass] [dcscid: %s] [deviceName: %s]").c_str(), id, std::string(deviceName()));
    parser_->InitializeParsing();
    state_ = kDocumentOpen;
    notifyObservers(kCheckpointResult, &name, &M::STR_LOGAPP_MSG_PASS);
    notifyObservers(kSessionOpened, &M::STR_LOGAPP_MSG_PASS, nullptr);
    return ErrorCode::kOk;
}

int MontaroLanguageMonitor::EndDoc()
{
    log("[NuvPrint] [MontaroLanguageMonitor::EndDoc] [deviceName: %s]");
    if (state_ != kDocumentOpen)
        return ErrorCode::kFailed;
    if (leftAtStop("MontaroLanguageMonitor"))
        return ErrorCode::kFailed;
    notifyObservers(kSessionClosing, nullptr, nullptr);
    const std::string prefix = std::string("[NuvPrint] [MontaroLanguageMonitor::EndDoc] [Checkpoint: ") +
                               (parallelPrinting_ ? "ENDJOB_WO_ERROR" : "ENDJOB") + "]";
    log(prefix + " [deviceName: %s]");
    if (parallelPrinting_ && !stopped_)
        readCardsDelivered();
    // In parallel printing the cards may still be printing: the end
    // checkpoint waits for the printer to show the last one out, and on
    // what keeps it from printing it.
    const bool cardInside = parallelPrinting_ && !stopped_ && cardsOut_ < cardsEnded_;
    if (cardInside)
        setCheckpointValue(CARD_INSIDE, "true");
    watchingStates_ = parallelPrinting_ && !stopped_;
    const checkpoint::CheckpointHandlerOutput output =
        runCheckpoint(parallelPrinting_ ? K::ENDJOB_WO_ERROR : K::ENDJOB);
    watchingStates_ = false;
    eraseCheckpointValue(CARD_INSIDE);
    log(prefix + (output.pass ? " [pass]" : " [cancel]") + " [deviceName: %s]");
    notifyObservers(kSessionClosed, output.pass ? &M::STR_LOGAPP_MSG_PASS : &M::STR_LOGAPP_MSG_FAIL, nullptr);
    closeSession();
    state_ = kReady;
    // A job whose last cards never showed out is not done: the wait for
    // them cancelled (the operator, the printer gone silent) ends it so.
    const bool undone = parallelPrinting_ && !output.pass && !stopped_ && cardsOut_ < cardsEnded_;
    // Past an error that stopped the printer with one of them inside, it
    // cannot tell whether that card came out.
    const bool untold = parallelPrinting_ && output.pass && !stopped_ && cardsInDoubt_;
    if (untold)
        log("[NuvPrint] [MontaroLanguageMonitor::EndDoc] [the printer stopped on an error with a card of the "
            "job not shown out: whether it came out it cannot tell] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
    noteDocumentEnd(deviceName(), !stopped_ && !untold_ && !inCard_ && !undone && !untold);
    if (undone)
        return cancelCode(output);
    if (untold)
        return ErrorCode::kFailed;
    return ErrorCode::kOk;
}

int MontaroLanguageMonitor::Write(unsigned char* data, unsigned int length, unsigned int* written)
{
    log("[NuvPrint] [MontaroLanguageMonitor::Write] [enter] [deviceName: %s]");
    unsigned int ignored = 0;
    if (written == nullptr)
        written = &ignored;
    if (state_ != kDocumentOpen) {
        log("[NuvPrint] [MontaroLanguageMonitor::Write] [No writing] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
        *written = 0;
        return ErrorCode::kFailed;
    }
    if (untold_) {
        // The job stopped on a card the printer could not account for.
        *written = 0;
        return ErrorCode::kFailed;
    }
    *written = length;
    parser_->SetBuffer(data, length);
    Poco::Any any = parser_->GetParsingDataObject();
    MtarParserData* record = Poco::AnyCast<MtarParserData*>(any);
    int parsed = parser_->ParseItem();
    while (parsed == parser::ILanguageParser::ITEM_COMPLETE) {
        // Past the service's stop only the rest of the card the printer is
        // taking goes: no next card, no document's end.
        if (!cardGoesOn()) {
            log("[NuvPrint] [MontaroLanguageMonitor::Write] [the service stops: the job is left as it is] "
                "[deviceName: %s]");
            record->clear();
            stopped_ = true;
            *written = 0;
            return ErrorCode::kFailed;
        }
        const int result = treatItem();
        record->clear();
        if (result != 0) {
            // A card that goes again is no stop of the document.
            stopped_ = result != ErrorCode::kPrintCardAgain;
            if (result == ErrorCode::kPrintJobCanceled)
                *written = 0;
            return result;
        }
        parsed = parser_->ParseItem();
    }
    if (parsed == parser::ILanguageParser::PARSE_ERROR) {
        record->clear();
        stopped_ = true;
        return ErrorCode::kFailed;
    }
    // The buffer is used up; an item cut by its end stays in the record and
    // is completed from the next buffer.
    return ErrorCode::kOk;
}

int MontaroLanguageMonitor::treatItem()
{
    Poco::Any any = parser_->GetParsingDataObject();
    MtarParserData* record = Poco::AnyCast<MtarParserData*>(any);
    switch (record->itemType) {
    case parser::model::montaro::DEFINE_ITEM:
        return treatDefineItem(record->content, record->itemLength);
    case parser::model::montaro::COMMAND_ITEM:
        return treatCommandItem(record->content, record->itemLength);
    default:
        log("[NuvPrint] [MontaroLanguageMonitor::treatItem] [fail] [Unknown item type] [deviceName: %s]");
        return ErrorCode::kFailed;
    }
}

int MontaroLanguageMonitor::sendCommand(const unsigned char* content, unsigned int length, bool* acknowledged)
{
    const std::string clientId = sessionClientId();
    unsigned int sent = 0;
    unsigned char* answer = nullptr;
    unsigned int answerLength = 0;
    const int result =
        SendDataToDevice(&clientId, const_cast<unsigned char*>(content), length, &sent, true, &answer,
                         &answerLength, nuvcore::type::DeviceComSessionAction::DCSA_SEND, kSendTimeoutMs);
    *acknowledged = result == 0 && answer != nullptr && answerLength == ACK_PRINT_CMD.size() &&
                    std::equal(ACK_PRINT_CMD.begin(), ACK_PRINT_CMD.end(), answer);
    nuvcore::Allocator::dealloc(answer);
    return result;
}

MontaroLanguageMonitor::CardState MontaroLanguageMonitor::cardInPrinter(bool* inError)
{
    const std::string clientId = sessionClientId();
    unsigned int sent = 0;
    unsigned char* answer = nullptr;
    unsigned int answerLength = 0;
    const int result =
        SendDataToDevice(&clientId, const_cast<unsigned char*>(kCardStateGet.data()),
                         static_cast<unsigned int>(kCardStateGet.size()), &sent, true, &answer, &answerLength,
                         nuvcore::type::DeviceComSessionAction::DCSA_SEND, kCommandTimeoutMs);
    const bool read = result == 0 && answer != nullptr && answerLength > kCardStateAt && answer[0] == 0x1C &&
                      answer[1] == kCardStateGet[1];
    const bool ended = read && (answer[kCardStateAt] & kLastCardEnded) != 0;
    if (inError != nullptr)
        *inError = read && (answer[kPrinterStateAt] & kPrinterInError) != 0;
    nuvcore::Allocator::dealloc(answer);
    if (!read)
        return CardState::LinkFailed;
    return ended ? CardState::None : CardState::Inside;
}

void MontaroLanguageMonitor::checkCardFed()
{
    bool inError = false;
    if (fedNothing_ || cardInPrinter(&inError) != CardState::None || !inError)
        return;
    fedNothing_ = true;
    // The printer showed that the feed fed nothing: the card is not among
    // those that may have printed.
    if (cardsFed_ > 0)
        --cardsFed_;
    log("[NuvPrint] [MontaroLanguageMonitor::checkCardFed] [the printer is in error and fed no card: the "
        "card goes again once the job may go on] [deviceName: %s]",
        Poco::Message::PRIO_WARNING);
}

void MontaroLanguageMonitor::readCardsDelivered()
{
    if (cardsOut_ >= cardsEnded_)
        return;
    bool inError = false;
    if (cardInPrinter(&inError) == CardState::None && !inError)
        cardsOut_ = cardsEnded_;
}

void MontaroLanguageMonitor::noteStates(const unexpected::DeviceStatusMap& states)
{
    if (!watchingStates_ || cardsOut_ >= cardsEnded_ || !states.contains(kLastCardEndedState))
        return;
    if (unexpected::model::montaro::printerStopped(states)) {
        if (!cardsInDoubt_)
            log("[NuvPrint] [MontaroLanguageMonitor::noteStates] [the printer stopped on an error with a "
                "card of the job not shown out] [deviceName: %s]",
                Poco::Message::PRIO_WARNING);
        cardsInDoubt_ = true;
    } else if (states.isRaised(kLastCardEndedState) && !cardsInDoubt_) {
        cardsOut_ = cardsEnded_;
    }
}

int MontaroLanguageMonitor::cardEnded(int result)
{
    // Whatever the checkpoint saw, a card that was never fed is not printed:
    // once the job may go on, it goes again from its start.
    if (result != ErrorCode::kOk || !fedNothing_)
        return result;
    log("[NuvPrint] [MontaroLanguageMonitor::cardEnded] [the card was never fed: it goes again] "
        "[deviceName: %s]");
    return ErrorCode::kPrintCardAgain;
}

int MontaroLanguageMonitor::parallelCheckPoint(K kind, const std::string& name)
{
    watchingStates_ = true;
    const int result = performCheckPoint(kind, name);
    watchingStates_ = false;
    if (!cardsInDoubt_ || (result != ErrorCode::kOk && result != ErrorCode::kPrintCardAgain))
        return result;
    log("[NuvPrint] [MontaroLanguageMonitor::parallelCheckPoint] [the printer stopped on an error with a "
        "card of the job not shown out: whether it came out it cannot tell, the job stops] [deviceName: %s]",
        Poco::Message::PRIO_WARNING);
    untold_ = true;
    return ErrorCode::kFailed;
}

std::optional<unsigned int> MontaroLanguageMonitor::cardsDelivered() const
{
    if (!parallelPrinting_)
        return std::nullopt;
    return cardsOut_;
}

bool MontaroLanguageMonitor::giveUpCardInPrinter()
{
    const checkpoint::Command& cancel = checkpoint::CstMontaroCancelJobCmd;
    bool acknowledged = false;
    if (sendCommand(cancel.data(), static_cast<unsigned int>(cancel.size()), &acknowledged) != 0 ||
        !acknowledged) {
        log("[NuvPrint] [MontaroLanguageMonitor::giveUpCardInPrinter] [fail] [deviceName: %s]");
        return false;
    }
    log("[NuvPrint] [MontaroLanguageMonitor::giveUpCardInPrinter] [card in the printer given up] "
        "[deviceName: %s]");
    // The cancel restarts the printer: it is silent for a moment, and its
    // print reservation is gone with the restart; the job reserves it again.
    const checkpoint::Command& reserve = checkpoint::CstMontaroPrintReserveCmd;
    const checkpoint::Command& reserved = checkpoint::CstMontaroPrintReserveAnswer;
    for (int attempt = 0; attempt < kRestartClaims; ++attempt) {
        nuvcore::Clock::sleepFor(kLinkRetryPause);
        if (!claimAgain())
            continue;
        const std::string clientId = sessionClientId();
        unsigned int sent = 0;
        unsigned char* answer = nullptr;
        unsigned int answerLength = 0;
        const int result =
            SendDataToDevice(&clientId, const_cast<unsigned char*>(reserve.data()),
                             static_cast<unsigned int>(reserve.size()), &sent, true, &answer, &answerLength,
                             nuvcore::type::DeviceComSessionAction::DCSA_SEND, kCommandTimeoutMs);
        const bool taken = result == 0 && answer != nullptr && answerLength == reserved.size() &&
                           std::equal(reserved.begin(), reserved.end(), answer);
        nuvcore::Allocator::dealloc(answer);
        if (taken)
            return true;
    }
    log("[NuvPrint] [MontaroLanguageMonitor::giveUpCardInPrinter] [not back after the cancel] "
        "[deviceName: %s]");
    return false;
}

int MontaroLanguageMonitor::giveUpCardLeftInside()
{
    const std::optional<unexpected::DeviceStatusMap>& states = statesReadLast();
    // A reading without the printer's own states tells nothing. A document
    // of this service that ended whole may leave its last cards printing
    // (parallel printing does not wait for them).
    if (!states || !states->contains(kLastCardEndedState) || states->isRaised(kLastCardEndedState) ||
        lastDocumentEndedWhole(deviceName()))
        return ErrorCode::kOk;
    log("[NuvPrint] [MontaroLanguageMonitor::giveUpCardLeftInside] [the printer holds a card of a job: it "
        "is given up before the first card is fed] [deviceName: %s]",
        Poco::Message::PRIO_WARNING);
    if (giveUpCardInPrinter())
        return ErrorCode::kOk;
    const std::string name = "RAWCOMMANDERROR";
    notifyObservers(kCheckpointAsked, &name, nullptr);
    int code = 0;
    const LinkResume resumed = resumeAfterLinkLoss(
        K::RAWCOMMANDERROR, [this] { return giveUpCardInPrinter(); }, &code);
    notifyObservers(kCheckpointResult, &name,
                    resumed == LinkResume::Cancelled ? &M::STR_LOGAPP_MSG_FAIL : &M::STR_LOGAPP_MSG_PASS);
    if (resumed == LinkResume::Cancelled)
        return code != 0 ? code : int{ErrorCode::kPrintJobCanceled};
    return ErrorCode::kOk;
}

int MontaroLanguageMonitor::treatCommandItem(unsigned char* content, unsigned int length)
{
    const char letter = commandLetter(content, length);
    // The print command that ends the card: once the printer took it, the
    // card is printed.
    const bool endsCard = inCard_ && letter == '>' && (!turned_ || frontOut_);
    // The card's feed: from then on the card may print.
    if (inCard_ && !cardFed_ && letter == '@') {
        cardFed_ = true;
        ++cardsFed_;
        if (cardFeedListener_)
            cardFeedListener_();
    }
    bool acknowledged = false;
    const int result = sendCommand(content, length, &acknowledged);
    const std::string size = std::to_string(length);
    const bool magnetic =
        length >= 8 && content[0] == 0x1C && content[1] == 0x50 && content[6] == 0x1B && content[7] == 0x4D;
    const K kind = magnetic ? K::MAGCOMMANDERROR : K::RAWCOMMANDERROR;
    const std::string name = magnetic ? "MAG_COMMAND_ERROR" : "RAWCOMMANDERROR";
    if (!acknowledged && result != 0) {
        // No answer at all: the link failed, and the printer gave up the card
        // whose commands stopped coming. Once it answers again the card goes
        // again from its first command.
        log("[NuvPrint] [MontaroLanguageMonitor::treatCommandItem] [fail] [No answer to the print command "
            "(" +
            size + " bytes)] [deviceName: %s]");
        notifyObservers(kCheckpointAsked, &name, nullptr);
        int code = 0;
        // The card's print command that went unanswered may have printed the
        // card. A printer that still holds the card never printed it; one
        // that holds none may have printed it or given it up with its link,
        // which its answers cannot tell apart: that card is not sent again.
        bool undecided = endsCard;
        bool untold = false;
        bool earlierUntold = false;
        const LinkResume resumed = resumeAfterLinkLoss(
            kind,
            [&] {
                const CardState state = cardInPrinter();
                if (state == CardState::LinkFailed)
                    return false;
                if (undecided && state == CardState::None) {
                    untold = true;
                    return true;
                }
                undecided = false;
                // In parallel printing cards whose end went may still have
                // been printing when the link went: the printer may have
                // given them up with it (or would with its cancel), and
                // which of them came out it cannot tell.
                if (parallelPrinting_ && cardsOut_ < cardsEnded_) {
                    untold = true;
                    earlierUntold = true;
                    return true;
                }
                // A card left in the printer (its front on the film, say)
                // is given up before the card goes again, so that it never
                // comes out with one face.
                if (state == CardState::Inside && !giveUpCardInPrinter())
                    return false;
                bool taken = false;
                for (const Command& command : card_) {
                    if (sendCommand(command.data(), static_cast<unsigned int>(command.size()), &taken) != 0 ||
                        !taken)
                        return false;
                }
                return sendCommand(content, length, &taken) == 0 && taken;
            },
            &code);
        if (resumed == LinkResume::Resent && untold) {
            log(earlierUntold ? "[NuvPrint] [MontaroLanguageMonitor::treatCommandItem] [the printer cannot "
                                "tell which of the cards it was still printing came out: the job stops] "
                                "[deviceName: %s]"
                              : "[NuvPrint] [MontaroLanguageMonitor::treatCommandItem] [the printer cannot "
                                "tell whether the card whose print command went unanswered printed: the job "
                                "stops] [deviceName: %s]",
                Poco::Message::PRIO_WARNING);
            notifyObservers(kCheckpointResult, &name, &M::STR_LOGAPP_MSG_FAIL);
            untold_ = true;
            return ErrorCode::kFailed;
        }
        notifyObservers(kCheckpointResult, &name,
                        resumed == LinkResume::Cancelled ? &M::STR_LOGAPP_MSG_FAIL : &M::STR_LOGAPP_MSG_PASS);
        if (resumed == LinkResume::Cancelled)
            return code != 0 ? code : int{ErrorCode::kPrintJobCanceled};
        acknowledged = true;
    }
    if (acknowledged) {
        if (inCard_) {
            endWent_ = endWent_ || endsCard;
            card_.emplace_back(content, content + length);
            if (letter == 'T')
                turned_ = true;
            else if (letter == '>' && turned_)
                frontOut_ = true;
            if (length == kFeedRequest.size() &&
                std::equal(kFeedRequest.begin(), kFeedRequest.end(), content))
                checkCardFed();
        }
        log("[NuvPrint] [MontaroLanguageMonitor::treatCommandItem] [pass] [Print command successfully sent "
            "(" +
            size + " bytes)] [deviceName: %s]");
        return ErrorCode::kOk;
    }
    log("[NuvPrint] [MontaroLanguageMonitor::treatCommandItem] [fail] [Unable to send print command (" +
        size + " bytes)] [deviceName: %s]");
    return performCheckPoint(kind, name);
}

int MontaroLanguageMonitor::treatDefineItem(unsigned char* content, unsigned int length)
{
    log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [enter] [deviceName: %s]");
    if (content == nullptr || length == 0) {
        log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [fail] [invalid item] [deviceName: %s]");
        return ErrorCode::kFailed;
    }
    const std::string text(reinterpret_cast<const char*>(content), length);
    int result = ErrorCode::kOk;
    bool checked = true;
    if (parallelPrinting_) {
        // The after-card checkpoint does not wait for the card to come
        // out: the card state read at each card checkpoint tells which
        // cards did.
        if (text == token(8)) {
            result = parallelCheckPoint(K::BEFORECARDPRINT_WO_ERROR, "BEFORE_CARD_PRINT_WO_ERROR");
            if (result == ErrorCode::kOk)
                readCardsDelivered();
        } else if (text == token(11)) {
            result = cardEnded(parallelCheckPoint(K::AFTERCARDPRINT_WO_ERROR, "AFTER_CARD_PRINT_WO_ERROR"));
            if (result == ErrorCode::kOk && !untold_) {
                ++cardsEnded_;
                readCardsDelivered();
            }
        } else
            checked = false;
        if (!checked)
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [No check point required for: %s "
                     "token "
                     "with parallel printing enabled] [deviceName: %s]",
                     text, std::string(deviceName()));
    } else {
        if (text == token(8))
            result = performCheckPoint(K::BEFORECARDPRINT, "BEFORE_CARD_PRINT");
        else if (text == token(2))
            result = performCheckPoint(K::OPTIONMAG, "OPTION_ISO_MAG");
        else if (text == token(4))
            result = performCheckPoint(K::OPTIONJISMAG, "OPTION_JIS_MAG");
        else if (text == token(11))
            result = cardEnded(performCheckPoint(K::AFTERCARDPRINT, "AFTER_CARD_PRINT"));
        else if (text == token(12))
            result = performCheckPoint(K::ENDDOC, "END_DOC");
        else
            checked = false;
        if (!checked) {
            if (text == token(7)) {
                setCheckpointValue(DUPLEX_MODE, "true");
                nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                    .log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [Printing mode: %s] "
                         "[deviceName: %s]",
                         text, std::string(deviceName()));
            }
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [No check point required for: %s "
                     "token] [deviceName: %s]",
                     text, std::string(deviceName()));
        }
    }
    if (text == token(8) && result == ErrorCode::kOk && firstFeedAhead_) {
        firstFeedAhead_ = false;
        result = giveUpCardLeftInside();
    }
    if (text == token(8) || text == token(11)) {
        // The commands of the card being sent, should the printer lose it.
        inCard_ = text == token(8);
        cardFed_ = false;
        card_.clear();
        turned_ = false;
        frontOut_ = false;
        endWent_ = false;
        fedNothing_ = false;
    }
    log("[NuvPrint] [MontaroLanguageMonitor::treatDefineItem] [exit] [deviceName: %s]");
    return result;
}

int MontaroLanguageMonitor::performCheckPoint(K kind, const std::string& name)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[NuvPrint] [MontaroLanguageMonitor::performCheckPoint] [Checkpoint: %s] [deviceName: %s]", name,
             std::string(deviceName()));
    notifyObservers(kCheckpointAsked, &name, nullptr);
    const checkpoint::CheckpointHandlerOutput output = runCheckpoint(kind);
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(output.pass ? "[NuvPrint] [MontaroLanguageMonitor::performCheckPoint] [Checkpoint: %s] [pass] "
                           "[deviceName: %s]"
                         : "[NuvPrint] [MontaroLanguageMonitor::performCheckPoint] [Checkpoint: %s] [fail] "
                           "[deviceName: %s]",
             name, std::string(deviceName()));
    notifyObservers(kCheckpointResult, &name,
                    output.pass ? &M::STR_LOGAPP_MSG_PASS : &M::STR_LOGAPP_MSG_FAIL);
    return output.pass ? int{ErrorCode::kOk} : cancelCode(output);
}

} // namespace nuvprint::job::monitor::model::montaro
