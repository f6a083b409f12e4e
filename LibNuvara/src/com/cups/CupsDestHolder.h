#pragma once

#include <nuvara/com/cups/CupsLib.h>

#include <string>

namespace nuvara {

// Owns the destination record of one CUPS queue, taken from the default
// server (CUPS_SERVER, else the client configuration) without instance, for
// the lifetime of the holder. Holds nothing when the queue does not exist or
// the CUPS library (or one of the functions it needs) is missing. Blocks for
// the server's answer.
class CupsDestHolder
{
public:
    explicit CupsDestHolder(const std::string& name, const CupsLib& cups = CupsLib::get());
    ~CupsDestHolder();
    CupsDestHolder(const CupsDestHolder&) = delete;
    CupsDestHolder& operator=(const CupsDestHolder&) = delete;

    // The record, or null.
    cups_dest_s* getDest() const { return dest_; }

private:
    const CupsLib& cups_;
    cups_dest_s* dest_ = nullptr;
};

} // namespace nuvara
