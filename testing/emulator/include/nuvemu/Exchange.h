#pragma once

#include "nuvemu/Fault.h"
#include "nuvemu/StatusWords.h"

#include <cstdint>
#include <optional>
#include <string>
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

// The record of one exchange: what came in, what the printer made of it and
// what it sent back.
struct Exchange
{
    std::uint64_t number = 0;  // 1 for the first exchange of the printer
    std::string transport;     // "tcp", "unix" or "direct"
    std::string received;      // the raw request bytes
    std::string protocol;      // the protocol that answered ("text")
    std::vector<Frame> frames; // in the order received
    std::string replyText;     // the reply text, before its NUL
    bool statusAppended = false;
    std::uint16_t statusSession = 0; // the session the status showed
    StatusWords statusWords;         // the words the status showed
    std::optional<Fault> fault;      // the fault applied, if any
    Delivery delivery = Delivery::Reply;
    std::string sent; // the bytes written back

    std::vector<std::string> commands() const; // texts of the command frames
    std::vector<std::string> data() const;     // bytes of the data frames
};

} // namespace nuvemu
