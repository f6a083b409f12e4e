#include "nuvemu/FirmwareDownload.h"

#include "nuvemu/CommandTable.h"

namespace nuvemu {

namespace {

constexpr std::string_view kHead = "\x1b"
                                   "Df;";

} // namespace

FirmwareDownload::FirmwareDownload() : FirmwareDownload(Options{}) {}

FirmwareDownload::FirmwareDownload(Options options) : options_(std::move(options)) {}

bool FirmwareDownload::isDownload(std::string_view request)
{
    return request.substr(0, kHead.size()) == kHead;
}

bool FirmwareDownload::parse(std::string_view request, std::string* file)
{
    if (!isDownload(request)) {
        return false;
    }
    std::size_t pos = kHead.size();
    std::size_t size = 0;
    const std::size_t digits = pos;
    while (pos < request.size() && request[pos] >= '0' && request[pos] <= '9' && pos - digits < 10) {
        size = size * 10 + static_cast<std::size_t>(request[pos] - '0');
        ++pos;
    }
    if (pos == digits || pos >= request.size() || request[pos] != ';') {
        return false;
    }
    ++pos;
    // The file, ";", the checksum, CR, and the block's NUL when it came.
    if (request.size() - pos < size + 3) {
        return false;
    }
    const std::string_view body = request.substr(pos, size);
    std::string_view tail = request.substr(pos + size);
    if (tail.size() == 4 && tail.back() == '\0') {
        tail.remove_suffix(1);
    }
    unsigned char sum = 0;
    for (char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    if (tail.size() != 3 || tail[0] != ';' || static_cast<unsigned char>(tail[1]) != sum || tail[2] != '\r') {
        return false;
    }
    *file = std::string(body);
    return true;
}

bool FirmwareDownload::accepts(std::string_view request) const
{
    std::lock_guard lock(mutex_);
    return phase_ != Phase::Idle || isDownload(request);
}

std::vector<Frame> FirmwareDownload::decode(std::string_view request) const
{
    if (!isDownload(request)) {
        return text_.decode(request);
    }
    Frame frame;
    frame.kind = Frame::Kind::Data;
    frame.bytes = std::string(request);
    if (!frame.bytes.empty() && frame.bytes.back() == '\0') {
        frame.bytes.pop_back();
        frame.terminated = true;
    }
    return {frame};
}

void FirmwareDownload::advancePhase(PrinterState& state) const
{
    if (phase_ == Phase::Updating && clock().passed(updatingEnd_)) {
        phase_ = Phase::Restarting;
    }
    if (phase_ == Phase::Restarting && clock().passed(backAt_)) {
        phase_ = Phase::Idle;
        state.status.inf &= ~kInfUpdatingFirmware;
        state.firmwareVersion = newVersion_;
    }
}

std::string FirmwareDownload::respond(Exchange& exchange, ExchangeContext& context) const
{
    std::unique_lock lock(mutex_);
    advancePhase(context.state);
    if (phase_ == Phase::Restarting) {
        // Restarting: the link drops without an answer.
        ++droppedWhileRestarting_;
        return {};
    }
    if (!isDownload(exchange.received)) {
        if (phase_ == Phase::Updating) {
            ++answeredWhileUpdating_;
        }
        lock.unlock();
        return text_.respond(exchange, context);
    }

    std::string file;
    if (refusing_ || !parse(exchange.received, &file)) {
        ++refused_;
        lock.unlock();
        return answerDownload(exchange, context, CommandTable::kBadParameter);
    }
    ++downloads_;
    lastFile_ = file;
    newVersion_ = context.state.firmwareVersion;
    if (!options_.reportedVersion.empty()) {
        newVersion_ = options_.reportedVersion;
    } else if (file.size() >= 21) {
        auto at = [&](std::size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(file[i]) |
                                         (static_cast<unsigned char>(file[i + 1]) << 8));
        };
        newVersion_ = std::to_string(at(15)) + "." + std::to_string(at(17)) + "." + std::to_string(at(19));
    }
    phase_ = Phase::Updating;
    // Both ends are set now, so the restart ends at the same moment however
    // late the first exchange after the updating time comes.
    updatingEnd_ = clock().after(options_.updating);
    backAt_ = clock().after(options_.updating + options_.restart);
    context.state.status.inf |= kInfUpdatingFirmware;
    const std::string reply = options_.downloadReply;
    lock.unlock();
    if (reply.empty()) {
        return text_.respond(exchange, context);
    }
    return answerDownload(exchange, context, reply);
}

std::string FirmwareDownload::answerDownload(Exchange& exchange, ExchangeContext& context,
                                             const std::string& reply) const
{
    // The answer rides on one the text protocol shapes, as if "Df" were a
    // command with this reply.
    Exchange answered = exchange;
    answered.frames = {Frame{Frame::Kind::Command, "Df", true, {}}};
    CommandTable table;
    table.setReply("Df", reply);
    ExchangeContext answerContext{context.state, table, context.fault};
    std::string answer = text_.respond(answered, answerContext);
    exchange.replyText = answered.replyText;
    exchange.statusAppended = answered.statusAppended;
    exchange.statusWords = answered.statusWords;
    exchange.statusSession = answered.statusSession;
    return answer;
}

void FirmwareDownload::refuseFiles(bool refuse)
{
    std::lock_guard lock(mutex_);
    refusing_ = refuse;
}

int FirmwareDownload::downloads() const
{
    std::lock_guard lock(mutex_);
    return downloads_;
}

int FirmwareDownload::refused() const
{
    std::lock_guard lock(mutex_);
    return refused_;
}

std::string FirmwareDownload::lastFile() const
{
    std::lock_guard lock(mutex_);
    return lastFile_;
}

FirmwareDownload::Phase FirmwareDownload::phase() const
{
    std::lock_guard lock(mutex_);
    return phase_;
}

int FirmwareDownload::answeredWhileUpdating() const
{
    std::lock_guard lock(mutex_);
    return answeredWhileUpdating_;
}

int FirmwareDownload::droppedWhileRestarting() const
{
    std::lock_guard lock(mutex_);
    return droppedWhileRestarting_;
}

} // namespace nuvemu
