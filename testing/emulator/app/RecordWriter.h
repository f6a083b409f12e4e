#pragma once

#include "nuvemu/Exchange.h"
#include "nuvemu/PrinterState.h"

#include <fstream>
#include <mutex>
#include <string>

namespace nuvemu {

// Appends one JSON object per exchange to a file, flushed at once, so that a
// test of a whole program can read what the printer received and did while
// the emulator still runs. Byte strings are written as hexadecimal text;
// command texts and replies as JSON strings; "at" is the exchange's time on
// the printer's clock in ms. With a digest limit, the raw request and data
// blocks longer than it are written as {"length":<n>,"sha256":"<hex>"}.
class RecordWriter
{
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit RecordWriter(const std::string& path, std::size_t digestAbove = 0);

    void write(const Exchange& exchange, const PrinterState& state);

    static std::string toJson(const Exchange& exchange, const PrinterState& state,
                              std::size_t digestAbove = 0);

private:
    const std::size_t digestAbove_;
    std::mutex mutex_;
    std::ofstream out_;
};

} // namespace nuvemu
