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
// command texts and replies as JSON strings.
class RecordWriter
{
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit RecordWriter(const std::string& path);

    void write(const Exchange& exchange, const PrinterState& state);

    static std::string toJson(const Exchange& exchange, const PrinterState& state);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

} // namespace nuvemu
