/*
 * Follows a print stream that arrives in pieces over several exchanges and applies it to the
 * printer state as it comes. take cleans and records each piece, then either queues it behind a
 * waiting card or passes it to follow, which walks through escape commands, tags and sized
 * sections. JobState holds what must survive between calls: an item cut in two, a half-filled
 * section and the queued bytes. Pieces must therefore arrive in order.
 */
#include "StreamFollower.h"

#include "JobModel.h"
#include "PrintStream.h"
#include "TextUtil.h"

#include "nuvemu/TextProtocol.h"

#include <algorithm>
#include <limits>

namespace nuvemu {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kCr = 0x0D;
constexpr std::uint32_t kCfgRetransfer = 0x20000000u; // CFG_R02
constexpr std::string_view kBinary = "<BINARY Size=";
constexpr std::string_view kMag = "<MAG Size=";
constexpr std::string_view kHeader = "<HEADER>";

// Returns 0 for other tags and for a size that does not parse. In "<BINARY Size=120>" the 17
// characters less a head of 13 and the closing bracket leave the 3 digits "120".
std::uint64_t sectionSize(std::string_view tag)
{
    for (std::string_view head : {kBinary, kMag}) {
        if (tag.starts_with(head) && tag.size() > head.size()) {
            const auto size = text::decimal(tag.substr(head.size(), tag.size() - head.size() - 1),
                                            std::numeric_limits<std::uint32_t>::max());
            return size ? *size : 0;
        }
    }
    return 0;
}

} // namespace

bool StreamFollower::starts(std::string_view request)
{
    return PrintStream::isPrintStream(request) && request.find("<END>") == std::string_view::npos;
}

// Commands may precede the header, so they are skipped until commandLength returns 0.
bool StreamFollower::beginsDocument(std::string_view request)
{
    std::size_t pos = 0;
    while (const std::size_t n = PrintStream::commandLength(request, pos)) {
        pos += n;
    }
    return request.substr(pos).starts_with(kHeader);
}

// Accepts only whole commands, each running from ESC to a CR that a NUL follows. One missing NUL
// makes the entire request fail, and so does an empty request.
bool StreamFollower::isCommandExchange(std::string_view request)
{
    std::size_t pos = 0;
    while (pos < request.size()) {
        if (request[pos] != kEsc) {
            return false;
        }
        const std::size_t cr = request.find(kCr, pos);
        if (cr == std::string_view::npos || cr + 1 >= request.size() || request[cr + 1] != '\0') {
            return false;
        }
        pos = cr + 2;
    }
    return !request.empty();
}

bool StreamFollower::payloadAhead(const JobState& job)
{
    if (job.pending.empty()) {
        return job.sectionLeft > 0 && job.sectionAhead;
    }
    const std::string_view waiting(job.pending);
    for (std::string_view head : {kBinary, kMag}) {
        const std::size_t at = waiting.rfind(head);
        // The bracket must be the last waiting byte: the tag is complete and nothing of its
        // payload has arrived yet.
        if (at != std::string_view::npos && waiting.find('>', at) == waiting.size() - 1 &&
            sectionSize(waiting.substr(at)) > 0) {
            return true;
        }
    }
    return false;
}

void StreamFollower::take(std::string_view bytes, ExchangeContext& context)
{
    // The client ends every write with a NUL of its own (see the wire
    // behaviour): it closes the block and is no byte of the stream, least of
    // all inside a binary section cut across writes.
    if (!bytes.empty() && bytes.back() == '\0') {
        bytes.remove_suffix(1);
    }
    PrinterState& state = context.state;
    JobState& job = state.job;
    job.streamBytes += bytes.size();
    // streamBytes counts everything, but only the first kMaxStreamKept bytes are kept.
    if (job.streamReceived.size() < JobState::kMaxStreamKept) {
        job.streamReceived.append(bytes.substr(0, JobState::kMaxStreamKept - job.streamReceived.size()));
    }
    // A new document while one is still followed: its sender gave the old
    // one up before its end.
    if (job.following && beginsDocument(bytes)) {
        JobModel::abandonFollowedStream(state);
    }
    job.following = true;
    // A card that waits for the printer keeps everything behind it.
    if (!job.pending.empty()) {
        job.pending += bytes;
        return;
    }
    follow(bytes, context);
}

void StreamFollower::follow(std::string_view bytes, ExchangeContext& context)
{
    PrinterState& state = context.state;
    JobState& job = state.job;
    const std::string data = job.carry + std::string(bytes);
    job.carry.clear();
    const std::string_view all(data);
    std::size_t pos = 0;
    while (pos < all.size()) {
        if (job.sectionLeft > 0 && job.sectionAhead) {
            pos = PrintStream::payloadStart(all, pos);
            // When the piece ends before the payload begins, the flag stays set and the search
            // goes on in the next piece.
            job.sectionAhead = pos == all.size();
            continue;
        }
        if (job.sectionLeft > 0) {
            // Takes what this piece offers. With 120 bytes due and 50 here, 70 stay in sectionLeft
            // for later calls, and the section is decoded only when that reaches 0.
            const std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(job.sectionLeft, all.size() - pos));
            job.section.append(all.substr(pos, n));
            pos += n;
            job.sectionLeft -= n;
            if (job.sectionLeft == 0) {
                if (job.sectionIsMag) {
                    // The encoding commands of the card's magnetic tracks.
                    for (const PrintStream::Item& command : PrintStream::decode(job.section)) {
                        if (command.frame.kind == Frame::Kind::Command) {
                            TextProtocol::execute(command.frame.bytes, context);
                        }
                    }
                } else {
                    JobModel::addPanels(state, PrintStream::panels(job.section));
                }
                job.section.clear();
            }
            continue;
        }
        const char c = all[pos];
        if (c == '\0' || c == kCr || c == '\n') {
            ++pos;
            continue;
        }
        const char end = c == kEsc ? kCr : (c == '<' ? '>' : '\0');
        if (end == '\0') {
            ++pos; // a stray byte
            continue;
        }
        const std::size_t close = all.find(end, pos);
        if (close == std::string_view::npos) {
            // Cut by the end of the exchange: completed by the next one.
            if (all.size() - pos <= kMaxCarry) {
                job.carry = std::string(all.substr(pos));
            }
            return;
        }
        const std::string_view item = all.substr(pos, close + 1 - pos);
        if (c == kEsc) {
            const std::string command(item.substr(1, item.size() - 2));
            // If no card can be fed, this command and everything after it wait in pending, and
            // take adds later pieces behind them.
            if (command == "Ss" && !JobModel::feedCard(state)) {
                job.pending = std::string(all.substr(pos));
                job.pendingFollowed = true;
                return;
            }
            if (command == "Sv") {
                JobModel::turnCard(state);
            } else if (command == "Se") {
                JobModel::finishCard(state, (state.status.cfg & kCfgRetransfer) != 0);
            }
            TextProtocol::execute(command, context);
        } else if (item == "</CARD>") {
            JobModel::finishCard(state, (state.status.cfg & kCfgRetransfer) != 0);
        } else if (item == "<END>") {
            job.following = false;
        } else {
            // Tags without a size give 0, so they are passed over and no section opens.
            job.sectionLeft = sectionSize(item);
            job.sectionAhead = job.sectionLeft > 0;
            job.sectionIsMag = item.starts_with(kMag);
        }
        pos = close + 1;
    }
}

} // namespace nuvemu
