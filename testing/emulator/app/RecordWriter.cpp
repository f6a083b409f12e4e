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
    return "?";
}

} // namespace

RecordWriter::RecordWriter(const std::string& path) : out_(path, std::ios::app)
{
    if (!out_) {
        throw std::runtime_error("cannot open the record file " + path);
    }
}

void RecordWriter::write(const Exchange& exchange, const PrinterState& state)
{
    const std::string line = toJson(exchange, state);
    std::lock_guard lock(mutex_);
    out_ << line << '\n';
    out_.flush();
}

std::string RecordWriter::toJson(const Exchange& exchange, const PrinterState& state)
{
    std::string out = "{\"number\":" + std::to_string(exchange.number);
    out += ",\"transport\":" + jsonString(exchange.transport);
    out += ",\"received\":" + hex(exchange.received);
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
    for (const Frame& frame : exchange.frames) {
        if (frame.kind != Frame::Kind::Data) {
            continue;
        }
        out += first ? "" : ",";
        out += hex(frame.bytes);
        first = false;
    }
    out += "],\"reply\":" + jsonString(exchange.replyText);
    out += ",\"fault\":" + (exchange.fault ? jsonString(exchange.fault->toString()) : std::string("null"));
    out += ",\"delivery\":" + jsonString(deliveryName(exchange.delivery));
    out += ",\"sent\":" + hex(exchange.sent);
    out += ",\"state\":{\"session\":" + std::to_string(state.session);
    out += ",\"errorManagement\":" + std::to_string(state.errorManagement);
    out += std::string(",\"statusEnabled\":") + (state.statusEnabled ? "true" : "false") + "}}";
    return out;
}

} // namespace nuvemu
