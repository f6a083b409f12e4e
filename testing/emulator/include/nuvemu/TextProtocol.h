#pragma once

#include "nuvemu/Protocol.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// The printer's side of the text command protocol.
//
// Request: frames, each followed by a NUL. A command frame is ESC, a text of
// printable ASCII that begins with a letter (at most kMaxCommandText bytes),
// and CR; it is recognised where a block begins: at the start of the
// exchange, after a NUL or right after another command frame. Everything else
// is raw data: a data block runs up to the next block start that holds a
// command frame, or to the end; its final NUL is the block terminator.
//
// A request that holds tags after its leading commands carries a print-file
// stream: it is read as NUL-terminated blocks (a NUL inside a binary section
// does not count); a block with tags is part of the stream (see runStream),
// any other block is read as above and answered.
//
// Answer: the replies of the commands in order, joined by CR (an exchange
// without commands has an empty text), a NUL, the two bytes CR LF, and the
// status block while status is enabled.
class TextProtocol : public Protocol
{
public:
    static constexpr char kEsc = 0x1B;
    static constexpr char kCr = 0x0D;
    static constexpr const char* kGap = "\r\n"; // the two bytes between the NUL and the status block
    static constexpr const char* kReplySeparator = "\r";
    static constexpr std::size_t kMaxCommandText = 4096;
    static constexpr const char* kUnknownCommand = "ERR UNKNOWN COMMAND";

    std::string name() const override { return "text"; }
    bool accepts(std::string_view request) const override;
    std::vector<Frame> decode(std::string_view request) const override;
    std::string respond(Exchange& exchange, ExchangeContext& context) const override;

    // The reply to one command text.
    static std::string execute(const std::string& command, ExchangeContext& context);

    // Print streams (see PrintStream): an exchange that holds tags is read as
    // a print-file stream and drives the job model. A card that cannot be
    // printed ("Ss" while printing is stopped or without cards) stops the
    // stream there: the rest waits in PrinterState::job.pending, and so does
    // every print stream after it, until resume() finds nothing stopping.
    // Returns where the stream stopped (npos: carried out to its end);
    // `record`, when given, gets the replies of the frames decoded from it
    // (PrintStream::decode, in order).
    static std::size_t runStream(std::string_view stream, ExchangeContext& context, Frame* record);
    static void resume(ExchangeContext& context);

private:
    static std::vector<Frame> decodeBlock(std::string_view request);
    static std::string answer(Exchange& exchange, ExchangeContext& context, const std::string& text);
    // Length of the command frame at `pos` (ESC to CR inclusive), or 0.
    static std::size_t commandFrameAt(std::string_view request, std::size_t pos);
};

} // namespace nuvemu
