/*
 * Splits a request into command and data frames, runs the commands through the command table and
 * builds the reply bytes. respond() picks one of three paths: a stream spread over several
 * exchanges goes to StreamFollower, a plain request has its commands answered, and a whole print
 * stream drives JobModel block by block. What cannot run because no card can be fed waits in
 * JobState::pending until resume() reads it on. respond() finds the frames of a block by counting,
 * so it must split a request just as decode() did.
 */
#include "nuvemu/TextProtocol.h"

#include "nuvemu/StatusBlock.h"

#include "JobModel.h"
#include "PrintStream.h"
#include "StreamFollower.h"

#include <algorithm>

namespace nuvemu {

namespace {

constexpr std::uint32_t kCfgRetransfer = 0x20000000u; // CFG_R02

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool TextProtocol::accepts(std::string_view) const
{
    return true;
}

// Length of the command at `pos` from ESC through CR, or 0 when there is none: ESC "Ss" CR gives
// 4. A NUL behind the CR is not counted; decodeBlock() takes it separately.
std::size_t TextProtocol::commandFrameAt(std::string_view request, std::size_t pos)
{
    if (pos + 2 >= request.size() || request[pos] != kEsc || !isLetter(request[pos + 1])) {
        return 0;
    }
    // Leaves room for the ESC, kMaxCommandText characters and the CR; a CR further on does not
    // count.
    const std::size_t limit = std::min(request.size(), pos + 2 + kMaxCommandText);
    for (std::size_t i = pos + 1; i < limit; ++i) {
        const auto c = static_cast<unsigned char>(request[i]);
        // Tested before the range check below, which would refuse CR as a control character.
        if (c == static_cast<unsigned char>(kCr)) {
            return i - pos + 1;
        }
        if (c < 0x20 || c > 0x7E) {
            return 0;
        }
    }
    return 0;
}

std::vector<Frame> TextProtocol::decode(std::string_view request) const
{
    if (!PrintStream::isPrintStream(request)) {
        return decodeBlock(request);
    }
    std::vector<Frame> frames;
    // Frames are appended in block order, one per item, which respond() relies on when it steps
    // through them.
    for (const std::string_view block : PrintStream::blocks(request)) {
        if (PrintStream::isPrintStream(block)) {
            for (PrintStream::Item& item : PrintStream::decode(block)) {
                frames.push_back(std::move(item.frame));
            }
        } else {
            for (Frame& frame : decodeBlock(block)) {
                frames.push_back(std::move(frame));
            }
        }
    }
    return frames;
}

std::vector<Frame> TextProtocol::decodeBlock(std::string_view request)
{
    std::vector<Frame> frames;
    constexpr std::size_t kNone = std::string_view::npos;
    // Start of the open run of data bytes, or kNone when no run is open.
    std::size_t dataStart = kNone;

    auto flushData = [&](std::size_t end) {
        if (dataStart == kNone) {
            return;
        }
        Frame frame;
        frame.kind = Frame::Kind::Data;
        std::string_view bytes = request.substr(dataStart, end - dataStart);
        // Only one closing NUL is taken off and noted in `terminated`; NULs further inside stay
        // part of the data.
        if (!bytes.empty() && bytes.back() == '\0') {
            bytes.remove_suffix(1);
            frame.terminated = true;
        }
        frame.bytes = std::string(bytes);
        frames.push_back(std::move(frame));
        dataStart = kNone;
    };

    std::size_t pos = 0;
    bool blockStart = true;
    while (pos < request.size()) {
        // A command is recognised only at the start of the request, after a NUL or right behind
        // another command. An ESC in the middle of data therefore stays data.
        if (blockStart) {
            if (const std::size_t length = commandFrameAt(request, pos)) {
                flushData(pos);
                Frame frame;
                frame.kind = Frame::Kind::Command;
                // Leaves out the ESC in front and the CR at the end.
                frame.bytes = std::string(request.substr(pos + 1, length - 2));
                pos += length;
                if (pos < request.size() && request[pos] == '\0') {
                    frame.terminated = true;
                    ++pos;
                }
                frames.push_back(std::move(frame));
                continue;
            }
        }
        if (dataStart == kNone) {
            dataStart = pos;
        }
        blockStart = request[pos] == '\0';
        ++pos;
    }
    flushData(request.size());
    return frames;
}

std::string TextProtocol::execute(const std::string& command, ExchangeContext& context)
{
    // A busy fault answers "Psid" before the table is asked; other commands still reach their
    // handlers.
    if (context.fault && context.fault->kind == FaultKind::Busy && CommandTable::matches(command, "Psid")) {
        return CommandTable::kSessionBusy;
    }
    const CommandHandler* handler = context.commands.find(command);
    if (!handler) {
        return kUnknownCommand;
    }
    return (*handler)(command, context.state);
}

// Returns the offset of the "Ss" whose card could not be fed, or npos when the stream was read to
// its end. `record`, when given, must hold one frame per decoded item in the same order, as
// replies are stored by index.
std::size_t TextProtocol::runStream(std::string_view stream, ExchangeContext& context, Frame* record)
{
    PrinterState& state = context.state;
    const bool retransfer = (state.status.cfg & kCfgRetransfer) != 0;
    std::vector<PrintStream::Item> items = PrintStream::decode(stream);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PrintStream::Item& item = items[i];
        if (item.frame.kind == Frame::Kind::Data) {
            if (item.binary) {
                // Only binary sections carry panels; other data between commands has no effect on
                // the job.
                JobModel::addPanels(state, PrintStream::panels(item.frame.bytes));
            }
            continue;
        }
        const std::string& command = item.frame.bytes;
        // "Ss" takes a card in, "Sv" turns it to the back, "Se" prints and ejects it.
        if (command == "Ss" && !JobModel::feedCard(state)) {
            // The "Ss" has not been executed yet, and the offset points at it, so a later run
            // starts with feeding the same card again.
            return item.offset;
        }
        if (command == "Sv") {
            JobModel::turnCard(state);
        } else if (command == "Se") {
            JobModel::finishCard(state, retransfer);
        }
        std::string reply = execute(command, context);
        if (record) {
            record[i].reply = std::move(reply);
        }
    }
    return std::string_view::npos;
}

void TextProtocol::resume(ExchangeContext& context)
{
    JobState& job = context.state.job;
    if (job.pending.empty() || JobModel::stopped(context.state)) {
        return;
    }
    // Taken out before it is read, because reading may stop at another card and store a new rest
    // in job.pending.
    const std::string pending = std::move(job.pending);
    job.pending.clear();
    // A stream that came over several exchanges goes on with its own reader,
    // which knows where the waiting card's sections end.
    if (job.pendingFollowed) {
        job.pendingFollowed = false;
        StreamFollower::follow(pending, context);
        return;
    }
    const std::size_t stop = runStream(pending, context, nullptr);
    if (stop != std::string_view::npos) {
        // The offset counts from the start of `pending`, so what already ran is dropped and the
        // rest waits again.
        job.pending = pending.substr(stop);
    }
}

std::string TextProtocol::respond(Exchange& exchange, ExchangeContext& context) const
{
    std::string text;
    bool first = true;
    // Executes the commands among `count` frames and joins their replies. `first` lives outside,
    // so the separator also falls between replies from different blocks.
    auto carryOut = [&](Frame* frames, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Frame& frame = frames[i];
            if (frame.kind != Frame::Kind::Command) {
                continue;
            }
            frame.reply = execute(frame.bytes, context);
            if (!first) {
                text += kReplySeparator;
            }
            text += frame.reply;
            first = false;
        }
    };
    // A stream that goes on over several exchanges is followed by the
    // printer's own reader and answers nothing; commands sent in between are
    // answered as usual. A section's payload sent alone, right after its
    // tag, is the section's even where it reads like a command (a one-panel
    // section: the panel's header ESC "Db...", the pixels and the panel's
    // CR), also behind a card that waits; a command that comes once a
    // section's payload has begun (a cancel of a job cut inside it) is
    // answered.
    JobState& following = context.state.job;
    const bool payload = following.following && StreamFollower::payloadAhead(following) &&
                         exchange.received.starts_with("\033Db");
    if ((following.following && (payload || !StreamFollower::isCommandExchange(exchange.received))) ||
        (!following.following && StreamFollower::starts(exchange.received))) {
        StreamFollower::take(exchange.received, context);
        return answer(exchange, context, text);
    }
    if (!PrintStream::isPrintStream(exchange.received)) {
        carryOut(exchange.frames.data(), exchange.frames.size());
        return answer(exchange, context, text);
    }
    // Blocks of a print stream drive the job model and answer nothing; the
    // commands of the blocks between them are answered as usual.
    std::size_t at = 0;
    for (const std::string_view block : PrintStream::blocks(exchange.received)) {
        Frame* frames = exchange.frames.data() + at;
        if (!PrintStream::isPrintStream(block)) {
            // Decoded a second time only for the count, which tells how many entries of
            // exchange.frames belong to this block.
            const std::size_t count = decodeBlock(block).size();
            carryOut(frames, count);
            at += count;
            continue;
        }
        // Moved on before the block runs, so the next block finds its frames even when this one
        // has to wait.
        at += PrintStream::decode(block).size();
        // What comes while a card waits is read behind it.
        resume(context);
        JobState& job = context.state.job;
        // Still waiting after resume(): the block is queued behind the rest to keep the stream's
        // order, and its frames get no reply now.
        if (!job.pending.empty()) {
            job.pending += block;
        } else if (const std::size_t stop = runStream(block, context, frames);
                   stop != std::string_view::npos) {
            job.pending = std::string(block.substr(stop));
        }
    }
    return answer(exchange, context, text);
}

// Builds the bytes sent back: the text, a NUL, kGap and, unless switched off, the status block.
// With no text the NUL and the gap are still sent. The same values are stored in the exchange as
// its record.
std::string TextProtocol::answer(Exchange& exchange, ExchangeContext& context, const std::string& text)
{
    exchange.replyText = text;

    const Fault* fault = context.fault;
    const bool busy = fault && fault->kind == FaultKind::Busy;
    // Under a busy fault the status names the session given by the fault, not the printer's own.
    exchange.statusSession = busy ? fault->session : context.state.session;
    exchange.statusWords = context.state.status;
    exchange.statusAppended = context.state.statusEnabled && !(fault && fault->kind == FaultKind::NoStatus);

    std::string out = text;
    out.push_back('\0');
    out += kGap;
    if (exchange.statusAppended) {
        std::string block = StatusBlock::encode(exchange.statusWords, exchange.statusSession);
        // The fault only shortens the block; a size at or above the block's leaves it whole.
        if (fault && fault->kind == FaultKind::CutStatus && fault->bytes < block.size()) {
            block.resize(fault->bytes);
        }
        out += block;
    }
    return out;
}

} // namespace nuvemu
