#pragma once

#include <Poco/Dynamic/Var.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sliceServer {

// The long string values of a JSON request, set aside while POCO parses the
// rest. POCO's parser holds a string value several times over (its token
// buffer, grown by doubling, then a std::string, then the Var's own copy), so
// a request carrying tens of MiB of data (a firmware file, a bundle) made the
// service's memory peak at five to six times its size. A value set aside is
// copied once out of the request's text and moved into the parsed request
// afterwards; the rest of the request parses as before.
class LargeJsonStrings
{
public:
    // Values shorter than this are left to the parser.
    static constexpr std::size_t kMinimumSize = 64 * 1024;

    // `minimumSize` other than kMinimumSize: for the fuzzing harness, which
    // sets aside short values too.
    explicit LargeJsonStrings(std::size_t minimumSize = kMinimumSize) : minimumSize_(minimumSize) {}

    // Sets aside every string value of `json` of at least the minimum size
    // that is plain printable ASCII (no escape, no control character, no byte
    // above 0x7E) and is not an object key: *compact receives the text with a
    // marker string in each such value's place. False, with *compact left as
    // it was, when there is no such value. The text's tokens are unchanged,
    // so the compact text parses (or fails) exactly as `json` would.
    bool setAside(std::string_view json, std::string* compact);

    // Puts each value set aside back in place of its marker in the parsed
    // request (objects and arrays at any depth), moving it there.
    void restore(Poco::Dynamic::Var& parsed);

    // How many values are set aside and not yet restored.
    std::size_t pending() const { return pending_; }

private:
    bool restoreString(Poco::Dynamic::Var& value);

    std::size_t minimumSize_;
    std::vector<std::string> values_;
    std::size_t pending_ = 0;
};

} // namespace sliceServer
