#pragma once

#include <cstddef>

namespace nuvara {

// Finds the end of the one JSON object that the service writes back on its
// request socket. The reply carries no length prefix and no terminator: it is
// complete when the braces of its top-level object balance. Braces inside
// JSON strings (and escaped quotes inside them) do not count, so a reply whose
// text holds "}" is not cut short, and a reply delivered in pieces of any size
// is found whole.
//
// Bytes are fed in the order received, in pieces of any size; the framer
// keeps its state between pieces and never looks at a byte twice. It does not
// check that the text is valid JSON; the parser does that afterwards.
class NuvServiceReplyFramer
{
public:
    enum class State
    {
        NeedMore,  // the object has not ended yet
        Complete,  // the object ends at length()
        Malformed, // the reply does not begin with "{" (after blanks)
    };

    // Scans `size` more bytes. Once Complete or Malformed, further bytes are
    // ignored and the state stays.
    State feed(const char* data, std::size_t size);

    State state() const { return state_; }
    // Bytes fed so far up to and including the closing brace once Complete;
    // while NeedMore, all bytes fed.
    std::size_t length() const { return length_; }

private:
    State state_ = State::NeedMore;
    std::size_t length_ = 0;
    std::size_t depth_ = 0;
    bool started_ = false;
    bool inString_ = false;
    bool escaped_ = false;
};

} // namespace nuvara
