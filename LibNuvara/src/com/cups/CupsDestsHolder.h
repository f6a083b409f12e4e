#pragma once

#include <nuvara/com/cups/CupsLib.h>

namespace nuvara {

// Owns every destination of the default CUPS server (queues and the
// instances of the user's lpoptions), in the order cupsGetDests gives them,
// for the lifetime of the holder. Empty when the CUPS library (or one of the
// functions it needs) is missing or the server cannot be reached. Blocks for
// the server's answer.
class CupsDestsHolder
{
public:
    explicit CupsDestsHolder(const CupsLib& cups = CupsLib::get());
    ~CupsDestsHolder();
    CupsDestsHolder(const CupsDestsHolder&) = delete;
    CupsDestsHolder& operator=(const CupsDestsHolder&) = delete;

    // The array (null when empty) and its count.
    cups_dest_s* getDests() const { return dests_; }
    int getSize() const { return size_; }

private:
    const CupsLib& cups_;
    cups_dest_s* dests_ = nullptr;
    int size_ = 0;
};

} // namespace nuvara
