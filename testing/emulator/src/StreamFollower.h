#pragma once

#include "nuvemu/Protocol.h"

#include <string_view>

namespace nuvemu {

// The printer's own reader of a text-family print stream that arrives over
// several exchanges, as a language monitor sends it: chunks cut at its
// items, a binary section in pieces, the last chunk of a buffer of commands
// only. The state lives in PrinterState::job (following, carry, section).
// Commands drive the job model as in a whole stream ("Ss" feeds, "Sv"
// turns, "Se" prints and delivers); a card still in the printer at its
// "</CARD>" is finished there; "<END>" ends the stream; a new document
// that begins before it ends the old one (see beginsDocument). Nothing is
// answered.
class StreamFollower
{
public:
    // Longest item (tag or command) kept across exchanges.
    static constexpr std::size_t kMaxCarry = 4096 + 2;

    // True when the exchange starts a stream to follow: tags after its
    // leading commands and no "<END>" in it.
    static bool starts(std::string_view request);
    // True when the exchange begins a document: its first tag, after leading
    // commands, is "<HEADER>".
    static bool beginsDocument(std::string_view request);
    // True when the exchange is only whole commands, each with the client's
    // NUL: a command sent while a stream is followed, answered as usual.
    static bool isCommandExchange(std::string_view request);
    // True when the stream's next bytes are a section's payload: the reader
    // stands right after its tag, or the stream waiting behind a card ends
    // with one (the reader has not read that far).
    static bool payloadAhead(const JobState& job);
    // Takes the next exchange of the stream (its final NUL, the client's
    // block end, left out): kept in JobState::streamReceived, then followed.
    static void take(std::string_view bytes, ExchangeContext& context);
    // Reads stream bytes from where the reader stands. A card that cannot be
    // fed stops it: the rest from that card's "Ss" waits in JobState::pending
    // (pendingFollowed) until TextProtocol::resume gives it back here.
    static void follow(std::string_view bytes, ExchangeContext& context);
};

} // namespace nuvemu
