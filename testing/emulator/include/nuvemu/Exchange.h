#pragma once

#include "nuvemu/Fault.h"
#include "nuvemu/StatusWords.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// One unit of what the client sent: a command frame or a block of raw data.
struct Frame
{
    enum class Kind
    {
        Command,
        Data,
    };

    Kind kind = Kind::Command;
    std::string bytes;       // command text without ESC and CR, or the data without its terminating NUL
    bool terminated = false; // a NUL followed the frame
    std::string reply;       // the printer's reply text (commands only)
};

// How the answer left the printer.
enum class Delivery
{
    Reply,   // the bytes of `sent`, then a normal close
    Silence, // nothing; the connection was held, then closed
    Reset,   // nothing; closed with a reset
};

// A block of the record kept as its length and SHA-256 (digest mode) instead
// of its bytes.
struct BlockDigest
{
    static constexpr std::size_t kReceived = static_cast<std::size_t>(-1);

    std::size_t frame = kReceived; // the index of the frame, or kReceived for the raw request
    std::size_t length = 0;
    std::string sha256; // lower-case hexadecimal

    static std::string sha256Of(std::string_view bytes);
    bool operator==(const BlockDigest&) const = default;
};

// The record of one exchange: what came in, what the printer made of it and
// what it sent back.
struct Exchange
{
    std::uint64_t number = 0;        // 1 for the first exchange of the printer
    std::chrono::milliseconds at{0}; // on the emulator clock, since it started
    std::string transport;           // "tcp", "unix" or "direct"
    std::string received;            // the raw request bytes
    std::string protocol;            // the protocol that answered ("text")
    std::vector<Frame> frames;       // in the order received
    std::string replyText;           // the reply text, before its NUL
    bool statusAppended = false;
    std::uint16_t statusSession = 0; // the session the status showed
    StatusWords statusWords;         // the words the status showed
    std::optional<Fault> fault;      // the fault applied, if any
    Delivery delivery = Delivery::Reply;
    std::string sent; // the bytes written back
    // Digest mode: the raw request and the data frames longer than its limit,
    // whose bytes are left empty.
    std::vector<BlockDigest> digests;

    std::vector<std::string> commands() const; // texts of the command frames
    std::vector<std::string> data() const;     // bytes of the data frames

    // Replaces the raw request and every data frame longer than `limit` bytes
    // by its digest (0: none). Blocks already digested stay as they are.
    void digestAbove(std::size_t limit);
    // The digest of the raw request or of one frame, if it was digested.
    const BlockDigest* digestOf(std::size_t frame) const;
};

} // namespace nuvemu
