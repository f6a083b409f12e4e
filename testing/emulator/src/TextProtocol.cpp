#include "nuvemu/TextProtocol.h"

#include "nuvemu/StatusBlock.h"

#include <algorithm>

namespace nuvemu {

namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool TextProtocol::accepts(std::string_view) const
{
    return true;
}

std::size_t TextProtocol::commandFrameAt(std::string_view request, std::size_t pos)
{
    if (pos + 2 >= request.size() || request[pos] != kEsc || !isLetter(request[pos + 1])) {
        return 0;
    }
    const std::size_t limit = std::min(request.size(), pos + 2 + kMaxCommandText);
    for (std::size_t i = pos + 1; i < limit; ++i) {
        const auto c = static_cast<unsigned char>(request[i]);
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
    std::vector<Frame> frames;
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t dataStart = kNone;

    auto flushData = [&](std::size_t end) {
        if (dataStart == kNone) {
            return;
        }
        Frame frame;
        frame.kind = Frame::Kind::Data;
        std::string_view bytes = request.substr(dataStart, end - dataStart);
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
        if (blockStart) {
            if (const std::size_t length = commandFrameAt(request, pos)) {
                flushData(pos);
                Frame frame;
                frame.kind = Frame::Kind::Command;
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
    if (context.fault && context.fault->kind == FaultKind::Busy && CommandTable::matches(command, "Psid")) {
        return CommandTable::kSessionBusy;
    }
    const CommandHandler* handler = context.commands.find(command);
    if (!handler) {
        return kUnknownCommand;
    }
    return (*handler)(command, context.state);
}

std::string TextProtocol::respond(Exchange& exchange, ExchangeContext& context) const
{
    std::string text;
    bool first = true;
    for (Frame& frame : exchange.frames) {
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
    exchange.replyText = text;

    const Fault* fault = context.fault;
    const bool busy = fault && fault->kind == FaultKind::Busy;
    exchange.statusSession = busy ? fault->session : context.state.session;
    exchange.statusWords = context.state.status;
    exchange.statusAppended = context.state.statusEnabled && !(fault && fault->kind == FaultKind::NoStatus);

    std::string out = text;
    out.push_back('\0');
    out += kGap;
    if (exchange.statusAppended) {
        std::string block = StatusBlock::encode(exchange.statusWords, exchange.statusSession);
        if (fault && fault->kind == FaultKind::CutStatus && fault->bytes < block.size()) {
            block.resize(fault->bytes);
        }
        out += block;
    }
    return out;
}

} // namespace nuvemu
