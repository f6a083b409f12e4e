/*
 * Turns each exchange and the printer state that goes with it into one line of JSON appended to a
 * record file, and copies the growing print stream of a job into a capture file. The line is built
 * by a static function that needs no open file, from small helpers that quote text, hex-encode
 * bytes and name the delivery. Both writers throw from the constructor if their file cannot be
 * opened, and each guards its output with its own mutex.
 */
#include "RecordWriter.h"

#include "TextUtil.h"

#include <cstdio>
#include <stdexcept>

namespace nuvemu {

namespace {

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed: without the cast, byte 0xE9 would be negative and would
        // sign-extend when formatted.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (b < 0x20 || b >= 0x7F) {
            // Bytes above ASCII are written as their code points so the line stays valid UTF-8.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(b));
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string hex(const std::string& bytes)
{
    return "\"" + text::toHex(bytes) + "\"";
}

const char* deliveryName(Delivery delivery)
{
    switch (delivery) {
    case Delivery::Reply:
        return "reply";
    case Delivery::Silence:
        return "silence";
    case Delivery::Reset:
        return "reset";
    }
    // Reached only by a value outside the enumerators handled above.
    return "?";
}

} // namespace

// Append mode keeps the records already in the file.
RecordWriter::RecordWriter(const std::string& path, std::size_t digestAbove)
    : digestAbove_(digestAbove), out_(path, std::ios::app)
{
    if (!out_) {
        throw std::runtime_error("cannot open the record file " + path);
    }
}

void RecordWriter::write(const Exchange& exchange, const PrinterState& state)
{
    // Formatted before the lock is taken, so threads wait for each other only during the file
    // write, and lines never interleave.
    const std::string line = toJson(exchange, state, digestAbove_);
    std::lock_guard lock(mutex_);
    out_ << line << '\n';
    out_.flush();
}

std::string RecordWriter::toJson(const Exchange& original, const PrinterState& state, std::size_t digestAbove)
{
    // A copy, because digestAbove() is applied to it while the caller's exchange is const.
    Exchange exchange = original;
    exchange.digestAbove(digestAbove);
    auto block = [&](std::size_t index, const std::string& bytes) {
        const BlockDigest* digest = exchange.digestOf(index);
        return digest ? "{\"length\":" + std::to_string(digest->length) + ",\"sha256\":\"" + digest->sha256 +
                            "\"}"
                      : hex(bytes);
    };
    std::string out = "{\"number\":" + std::to_string(exchange.number);
    out += ",\"at\":" + std::to_string(exchange.at.count());
    out += ",\"transport\":" + jsonString(exchange.transport);
    out += ",\"received\":" + block(BlockDigest::kReceived, exchange.received);
    out += ",\"commands\":[";
    bool first = true;
    for (const Frame& frame : exchange.frames) {
        if (frame.kind != Frame::Kind::Command) {
            continue;
        }
        out += first ? "" : ",";
        out += "{\"text\":" + jsonString(frame.bytes) + ",\"reply\":" + jsonString(frame.reply) +
               ",\"terminated\":" + (frame.terminated ? "true" : "false") + "}";
        first = false;
    }
    out += "],\"data\":[";
    first = true;
    // Counts over all frames, since digestOf() takes the position in the whole list: with a
    // command at 0 and data at 1, the data block asks for 1.
    for (std::size_t i = 0; i < exchange.frames.size(); ++i) {
        if (exchange.frames[i].kind != Frame::Kind::Data) {
            continue;
        }
        out += first ? "" : ",";
        out += block(i, exchange.frames[i].bytes);
        first = false;
    }
    out += "],\"reply\":" + jsonString(exchange.replyText);
    out += ",\"fault\":" + (exchange.fault ? jsonString(exchange.fault->toString()) : std::string("null"));
    out += ",\"delivery\":" + jsonString(deliveryName(exchange.delivery));
    out += ",\"sent\":" + hex(exchange.sent);
    out += ",\"state\":{\"session\":" + std::to_string(state.session);
    out += ",\"errorManagement\":" + std::to_string(state.errorManagement);
    // The std::string is needed because two character pointers cannot be added.
    out += std::string(",\"statusEnabled\":") + (state.statusEnabled ? "true" : "false") + "}}";
    return out;
}

StreamCapture::StreamCapture(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc)
{
    if (!out_) {
        throw std::runtime_error("cannot open the capture file " + path);
    }
}

void StreamCapture::write(const PrinterState& state)
{
    const std::string& followed = state.job.streamReceived;
    std::lock_guard lock(mutex_);
    // Observers may see the states of two connections out of order: an older,
    // shorter stream has nothing new.
    if (followed.size() <= written_) {
        return;
    }
    // Only the new tail is written: with 100 bytes written and 150 followed, the 50 from offset
    // 100.
    out_.write(followed.data() + written_, static_cast<std::streamsize>(followed.size() - written_));
    out_.flush();
    written_ = followed.size();
}

} // namespace nuvemu
