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

// Writes the print streams the printer followed (JobState::streamReceived,
// without the client's block-ending NULs) to a file as they grow, so that
// what a program sent to the printer can be decoded as a print file. The
// file is truncated when it is opened.
class StreamCapture
{
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit StreamCapture(const std::string& path);

    void write(const PrinterState& state);

private:
    std::mutex mutex_;
    std::ofstream out_;
    std::size_t written_ = 0;
};

} // namespace nuvemu
