#pragma once

#include <string>

namespace sliceServer {

// The record whose presence makes a print session id valid: the id of the
// session's printer, whether a Print of the session has succeeded, and the
// peer that began the session (RequestPeer::text()), stored as
// "<printer id>;<false|true>;<owner>". The fields are read from the right,
// so a printer id that holds ";" is kept whole.
struct PrintSessionRecord
{
    std::string printerId;
    bool printed = false;
    std::string owner;

    std::string text() const;

    // False (and *record untouched) for a text with fewer than three fields.
    // Only a flag of exactly "true" counts as printed.
    static bool parse(const std::string& text, PrintSessionRecord* record);
};

} // namespace sliceServer
