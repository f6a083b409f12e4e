#include "backend/BackendJob.h"

#include "backend/JsonText.h"
#include "backend/ResourceChannel.h"
#include "bundle/Bundle.h"
#include "log/NuvLog.h"
#include "pipe/PipeAnswer.h"
#include "signals/Signals.h"
#include "util/SystemPath.h"

#include <nuvservice/slice/print/JobCardText.h>

#include <cups/raster.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace driver::backend {

namespace {

// "(W) Cannot perform action: action already in progress", the request
// server's error for a job that the service is still working on.
constexpr long kServiceBusy = 1702;
// "(W) Device not supervised": the service prints only to the printers it
// supervises, and this one it does not (a model it never supervises, or a
// printer whose supervision was stopped). Sending the job again changes nothing.
constexpr long kNotSupervised = 1302;

std::string pair(const char* key, const std::string& value)
{
    return "{" + JsonText::quote(key) + ":" + JsonText::quote(value) + "}";
}

// The content of a call's reply; empty when it has none.
std::string contentOf(const std::string& reply)
{
    std::string content;
    return JsonText::content(reply, content) ? content : std::string();
}

} // namespace

const char* BackendJob::methodOf(unsigned int type)
{
    switch (type) {
    case bundle::Bundle::OPTIONS:
        return "PrintSlice.SetOptions";
    case bundle::Bundle::PUBLIC_DEV_MODE:
        return "PrintSlice.SetPublicDevmode";
    case bundle::Bundle::MAGNETIC_TRACK:
        return "PrintSlice.SetMagneticData";
    case bundle::Bundle::PASSTHROUGH:
        return "PrintSlice.SetPassthroughData";
    case bundle::Bundle::RECTANGLE:
        return "PrintSlice.SetTextRectangle";
    case bundle::Bundle::BITMAP:
        return "PrintSlice.SetBitmap";
    case bundle::Bundle::OVERLAY:
        return "PrintSlice.SetOverlay";
    case bundle::Bundle::BLACK:
        return "PrintSlice.SetBlack";
    case bundle::Bundle::COLOR_PROFILE:
        return "PrintSlice.SetColorProfile";
    case bundle::Bundle::UV:
        return "PrintSlice.SetUv";
    default:
        return nullptr;
    }
}

void BackendJob::tally(const bundle::Bundle& bundle)
{
    if (bundle.getType() == bundle::Bundle::BITMAP) {
        ++faces_;
    } else if (bundle.getType() == bundle::Bundle::PUBLIC_DEV_MODE && bundle.getBuffer() != nullptr &&
               bundle.getSize() >= offsetof(cups_page_header2_t, Duplex) + sizeof(std::uint32_t)) {
        // Duplex is 0 or 1 in the header's type; the filter sends both faces
        // of every card then, a blank back included.
        std::uint32_t duplex = 0;
        std::memcpy(&duplex, bundle.getBuffer() + offsetof(cups_page_header2_t, Duplex), sizeof(duplex));
        duplex_ = duplex == 1;
    }
}

BackendJob::Progress BackendJob::progress() const
{
    Progress out;
    out.cards = duplex_ ? (faces_ + 1) / 2 : faces_;
    out.printed = printed_;
    out.handed = handed_;
    out.delivered = delivered_;
    out.fed = fed_;
    return out;
}

void BackendJob::readRecord()
{
    const std::string key = slice::print::JobCardText::Key(info_.jobUuid);
    if (key.empty()) {
        return;
    }
    if (serviceLost_ && servicePid_ > 0) {
        // The service records a card it finishes as it stops (it takes no
        // request then): its record is whole once its process has ended. A
        // service that takes requests is not stopping.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServiceEndMs);
        ServiceChannel probe;
        while (!(::kill(static_cast<pid_t>(servicePid_), 0) != 0 && errno == ESRCH) &&
               !probe.open(printSocket_)) {
            if (std::chrono::steady_clock::now() >= deadline || signals::isPrintJobCanceled()) {
                NuvLog::print(LOG_WARNING_T,
                              "[BackendJob::readRecord] [The service has not ended: its record "
                              "read as it stands]");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kCancelRetryMs));
        }
    }
    const std::string path = util::systemPath(slice::print::JobCardText::kFolder) + "/" + key;
    slice::print::JobCardText::Entry entry;
    std::string why;
    if (!slice::print::JobCardText::Load(path, key, &entry, &why)) {
        if (!why.empty()) {
            NuvLog::print(LOG_WARNING_T, "[BackendJob::readRecord] [The record %s is not trusted: %s]",
                          path.c_str(), why.c_str());
        }
        return;
    }
    delivered_ = entry.printed;
    fed_ = entry.fed;
    NuvLog::print(LOG_INFO_T, "[BackendJob::readRecord] [Job %s: %u cards printed, %s fed]",
                  trmxJobId_.c_str(), entry.printed,
                  entry.fed ? std::to_string(*entry.fed).c_str() : "unknown");
}

BackendJob::Outcome BackendJob::take(const bundle::Bundle& bundle, const std::string& printServer,
                                     const std::string& resourceServer)
{
    tally(bundle);
    switch (bundle.getType()) {
    case bundle::Bundle::SERVER_DEFINITION:
        return Outcome::Continue;
    case bundle::Bundle::SERVERID_DEFINITION:
        return added_ ? Outcome::Continue : start(printServer, resourceServer);
    case bundle::Bundle::DRIVER_TYPE:
        return Outcome::Continue; // the service knows its printer's driver
    case bundle::Bundle::ERROR:
        // Not an error line: the filter has given CUPS the job's reason. The
        // same stream would fail the same way again.
        NuvLog::print(LOG_WARNING_T, "[BackendJob::take] [The filter failed the job]");
        filterFailed_ = true;
        return Outcome::Unprintable;
    default:
        break;
    }
    if (!added_) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::take] [Bundle type %u before the service was named]",
                      bundle.getType());
        return Outcome::Failed;
    }
    return send(bundle);
}

BackendJob::Outcome BackendJob::start(const std::string& printServer, const std::string& resourceServer)
{
    printSocket_ = util::systemPath(printServer);
    if (printServer.empty() || !service_.open(printSocket_)) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::start] [Cannot reach the service at %s: %s]",
                      printSocket_.c_str(), std::strerror(errno));
        return Outcome::Failed;
    }
    servicePid_ = service_.peerPid();
    resourceSocket_ = util::systemPath(resourceServer);
    std::string params = "{\"contentMap\":[" + pair("DeviceName", info_.printer) + "," +
                         pair("DocumentName", info_.title) + "," + pair("OsJobId", info_.jobId) + "," +
                         pair("UserName", info_.user);
    if (!info_.jobUuid.empty()) {
        params += "," + pair("JobUuid", info_.jobUuid);
    }
    params += "]}";
    std::string jobId;
    std::string reply;
    // A cancel while the job is being added still waits for its answer (for
    // at most kCancelBudgetMs): without its id the job could not be removed,
    // and the service would keep the printer for a job nobody ends.
    std::chrono::steady_clock::time_point cutAt{};
    const std::function<bool()> late = [&cutAt] {
        if (!signals::isPrintJobCanceled()) {
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (cutAt == std::chrono::steady_clock::time_point{}) {
            cutAt = now + std::chrono::milliseconds(kCancelBudgetMs);
        }
        return now >= cutAt;
    };
    const Outcome outcome = call("PrintSlice.AddJob", params, &jobId, &reply, &late);
    // A job that the operator cancels at an event as it starts is answered
    // with that event; one cancelled in an earlier run, without one.
    if (outcome == Outcome::Canceled && !info_.jobUuid.empty() && canceledAt_.empty()) {
        canceledBefore_ = true;
    }
    if (outcome != Outcome::Continue) {
        return outcome;
    }
    long printed = 0;
    if (!info_.jobUuid.empty() && JsonText::resultNumber(reply, "printedCards", printed) && printed > 0) {
        skipped_ = static_cast<unsigned int>(printed);
        NuvLog::print(LOG_INFO_T, "[BackendJob::start] [%u cards printed in an earlier run: not sent again]",
                      skipped_);
    }
    if (jobId.empty()) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::start] [The service gave no job id]");
        return Outcome::Failed;
    }
    trmxJobId_ = jobId;
    added_ = true;
    NuvLog::print(LOG_INFO_T, "[BackendJob::start] [Job %s added for %s]", trmxJobId_.c_str(),
                  info_.printer.c_str());
    return Outcome::Continue;
}

BackendJob::Outcome BackendJob::send(const bundle::Bundle& bundle)
{
    const char* method = methodOf(bundle.getType());
    if (method == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::send] [No method takes bundle type %u]", bundle.getType());
        return Outcome::Failed;
    }
    if (bundle.getBuffer() == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::send] [Bundle type %u without payload]", bundle.getType());
        return Outcome::Failed;
    }
    bool copyOfFirst = false;
    if (bundle.getType() == bundle::Bundle::BITMAP) {
        const unsigned int card = duplex_ ? facesTaken_ / 2 : facesTaken_;
        ++facesTaken_;
        // Also for a card printed before: the first card is known on every run.
        copyOfFirst = copyOfFirstCard(bundle, card, !duplex_ || facesTaken_ % 2 == 0);
        if (card < skipped_) {
            // Printed in an earlier run: counted, not sent.
            if (!duplex_ || facesTaken_ % 2 == 0) {
                ++handed_;
                ++printed_;
            }
            return Outcome::Continue;
        }
    }
    std::string dataId;
    // The whole bundle: its two words, then the payload that getBuffer() points at.
    const int code = ResourceChannel(resourceSocket_)
                         .create(info_.printer, bundle.getBuffer() - 8, bundle.getSize() + 8, dataId);
    if (code != 0 || dataId.empty()) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::send] [Storing bundle type %u failed: %d]", bundle.getType(),
                      code);
        return Outcome::Failed;
    }
    // The service gives a copy of the first card the first card's tracks.
    const std::string params = "{\"contentMap\":[" + pair("TRMXJobId", trmxJobId_) + "," +
                               pair("DataId", dataId) + "," + pair("AutoDelete", "true") +
                               (copyOfFirst ? "," + pair("CopyOfFirstCard", "true") : std::string()) + "]}";
    Outcome outcome = call(method, params);
    if (outcome == Outcome::Continue && bundle.getType() == bundle::Bundle::BITMAP) {
        // The service keeps a duplex card's front until its back comes and
        // sends the card to the printer with it: only a card's last face
        // can print anything, and its answer says the card printed.
        const bool cardEnds = !duplex_ || facesTaken_ % 2 == 0;
        if (cardEnds) {
            ++handed_;
        }
        waitedEvent_.clear();
        auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventWatchMs);
        const std::function<bool()> stop = [this, &next] {
            if (signals::isPrintJobCanceled()) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= next) {
                watchEvent();
                next = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventWatchMs);
            }
            return signals::isPrintJobCanceled();
        };
        outcome = call("PrintSlice.PrintFace", "{\"content\":" + JsonText::quote(trmxJobId_) + "}", nullptr,
                       nullptr, &stop);
        if (outcome == Outcome::Continue && cardEnds) {
            ++printed_;
        }
    }
    return outcome;
}

bool BackendJob::copyOfFirstCard(const bundle::Bundle& bitmap, unsigned int card, bool cardEnds)
{
    if (info_.copies < 2) {
        return false;
    }
    // FNV-1a over the face's bundle (its size, then its bytes), on from the
    // card's earlier face.
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    // facesTaken_ counts this face already.
    const bool firstFace = !duplex_ || facesTaken_ % 2 == 1;
    std::uint64_t digest = firstFace ? kOffsetBasis : cardFaces_;
    const auto take = [&digest](const unsigned char* bytes, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) {
            digest = (digest ^ bytes[i]) * kPrime;
        }
    };
    const std::uint32_t size = bitmap.getSize();
    take(reinterpret_cast<const unsigned char*>(&size), sizeof size);
    if (bitmap.getBuffer() != nullptr) {
        take(bitmap.getBuffer(), size);
    }
    cardFaces_ = digest;
    if (!cardEnds) {
        return false;
    }
    if (card == 0) {
        firstCardFaces_ = digest;
        return false;
    }
    return firstCardFaces_ == digest;
}

BackendJob::Outcome BackendJob::call(const char* method, const std::string& params, std::string* content,
                                     std::string* raw, const std::function<bool()>* stop)
{
    std::string reply;
    if (!service_.call(method, params, reply,
                       stop != nullptr ? *stop : std::function<bool()>(signals::isPrintJobCanceled))) {
        NuvLog::print(LOG_ERROR_T, "[BackendJob::call] [%s: no answer from the service]", method);
        serviceLost_ = serviceLost_ || !signals::isPrintJobCanceled();
        return Outcome::Failed;
    }
    bool succeeded = false;
    bool canceled = false;
    std::vector<char> what(method, method + std::strlen(method) + 1);
    util::pipe::PipeAnswer::evaluate(reply.data(), reply.size(), &succeeded, &canceled, what.data());
    if (std::strcmp(method, "PrintSlice.PrintFace") == 0) {
        // The service counts the CUPS job's delivered cards beside a face's
        // answer, and as text in a cancel's data.
        long delivered = 0;
        if ((succeeded && JsonText::resultNumber(reply, "printedCards", delivered)) ||
            (canceled && JsonText::errorDataNumber(reply, "printedCards", delivered))) {
            delivered_ = static_cast<unsigned int>(delivered);
        }
    }
    if (canceled) {
        std::string text;
        if (JsonText::errorData(reply, "event", text) && !text.empty()) {
            canceledAt_ = text;
        }
        answeredCardMayHavePrinted_ =
            JsonText::errorData(reply, "cardMayHavePrinted", text) && text == "true";
        return Outcome::Canceled;
    }
    if (!succeeded) {
        long code = 0;
        return JsonText::errorCode(reply, code) && code == kNotSupervised ? Outcome::NotSupervised
                                                                          : Outcome::Failed;
    }
    if (content != nullptr && !JsonText::content(reply, *content)) {
        return Outcome::Failed;
    }
    if (raw != nullptr) {
        *raw = reply;
    }
    return Outcome::Continue;
}

std::string BackendJob::removal(const char* end) const
{
    std::string params = "{\"contentMap\":[" + pair("TRMXJobId", trmxJobId_);
    if (end != nullptr && !info_.jobUuid.empty()) {
        params += "," + pair("JobEnd", end);
    }
    return params + "]}";
}

BackendJob::Outcome BackendJob::finish()
{
    if (!added_) {
        // Nothing came of the filter (a document without a page, or one it
        // could not read): sending the job again gives the same nothing.
        NuvLog::print(LOG_ERROR_T, "[BackendJob::finish] [The stream named no service]");
        return Outcome::Unprintable;
    }
    const Outcome outcome = call("PrintSlice.RemoveJob", removal("completed"));
    // A removal that a cancel cut short leaves the job to cancel().
    if (outcome == Outcome::Continue || !signals::isPrintJobCanceled()) {
        added_ = false;
    }
    return outcome;
}

void BackendJob::abandon()
{
    if (!added_) {
        return;
    }
    added_ = false;
    if (!service_.isOpen() && !service_.open(printSocket_)) {
        NuvLog::print(LOG_WARNING_T, "[BackendJob::abandon] [Job %s not removed: service gone]",
                      trmxJobId_.c_str());
        return;
    }
    if (call("PrintSlice.RemoveJob", removal()) != Outcome::Continue) {
        NuvLog::print(LOG_WARNING_T, "[BackendJob::abandon] [Job %s not removed]", trmxJobId_.c_str());
    }
}

void BackendJob::cancelWaitingEvent(const std::function<bool()>& late)
{
    std::string reply;
    const std::string printer = "{\"content\":" + JsonText::quote(info_.printer) + "}";
    if (!service_.call("PrintSlice.GetJobId", printer, reply, late) || contentOf(reply) != trmxJobId_) {
        return;
    }
    // "NAME:ACTION,ACTION": the event the job waits on and its answers.
    if (!service_.call("PrintSlice.GetUnexpectedEvent", printer, reply, late)) {
        return;
    }
    const std::string event = contentOf(reply);
    const std::size_t colon = event.find(':');
    if (colon == std::string::npos ||
        ("," + event.substr(colon + 1) + ",").find(",CANCEL,") == std::string::npos) {
        return;
    }
    const std::string name = event.substr(0, colon);
    NuvLog::print(LOG_INFO_T, "[BackendJob::cancel] [Job %s waits on %s: answering CANCEL]",
                  trmxJobId_.c_str(), name.c_str());
    service_.call("PrintSlice.SetUnexpectedEventAction",
                  "{\"contentMap\":[" + pair("DeviceName", info_.printer) + "," + pair("Action", "CANCEL") +
                      "," + pair("Event", name) + "]}",
                  reply, late);
}

void BackendJob::watchEvent()
{
    if (!watch_.isOpen() && !watch_.open(printSocket_)) {
        return;
    }
    std::string reply;
    const std::string printer = "{\"content\":" + JsonText::quote(info_.printer) + "}";
    if (!watch_.call("PrintSlice.GetJobId", printer, reply, signals::isPrintJobCanceled) ||
        contentOf(reply) != trmxJobId_ ||
        !watch_.call("PrintSlice.GetUnexpectedEvent", printer, reply, signals::isPrintJobCanceled)) {
        return;
    }
    // "NAME:ACTION,ACTION" while the job waits on an event, "NONE" otherwise;
    // the last one seen stays, as the event is gone once it was answered.
    const std::string event = contentOf(reply);
    const std::string name = event.substr(0, event.find(':'));
    if (event.find(':') == std::string::npos || name.empty() || name == waitedEvent_) {
        return;
    }
    waitedEvent_ = name;
    NuvLog::print(LOG_INFO_T, "[BackendJob::watchEvent] [Job %s waits on %s]", trmxJobId_.c_str(),
                  name.c_str());
}

void BackendJob::cancel()
{
    removeWithin(true, "canceled");
}

void BackendJob::stopWithoutCancel()
{
    removeWithin(false, nullptr);
}

void BackendJob::removeWithin(bool answerEvent, const char* end)
{
    if (!added_) {
        return;
    }
    added_ = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCancelBudgetMs);
    const std::function<bool()> late = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
    while (!late()) {
        if (!service_.isOpen() && !service_.open(printSocket_)) {
            NuvLog::print(LOG_WARNING_T, "[BackendJob::cancel] [Job %s not removed: service gone]",
                          trmxJobId_.c_str());
            return;
        }
        if (answerEvent) {
            cancelWaitingEvent(late);
        }
        std::string reply;
        if (!service_.isOpen() || !service_.call("PrintSlice.RemoveJob", removal(end), reply, late)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kCancelRetryMs));
            continue;
        }
        long code = 0;
        if (!JsonText::errorCode(reply, code)) {
            NuvLog::print(LOG_INFO_T, "[BackendJob::cancel] [Job %s removed]", trmxJobId_.c_str());
            return;
        }
        if (code != kServiceBusy) {
            // Only a busy job is worth another try: the service ended the job
            // itself (it no longer knows it), or ended it failed.
            NuvLog::print(LOG_INFO_T, "[BackendJob::cancel] [Job %s not removed: %ld]", trmxJobId_.c_str(),
                          code);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kCancelRetryMs));
    }
    NuvLog::print(LOG_WARNING_T, "[BackendJob::cancel] [Job %s not removed in time]", trmxJobId_.c_str());
}

} // namespace driver::backend
