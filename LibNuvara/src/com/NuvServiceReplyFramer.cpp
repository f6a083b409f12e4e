/*
 * Finds where one JSON object ends in a stream that arrives in pieces, by balancing braces outside
 * strings; depth, string and escape state carry over from one feed to the next, so a cut may fall
 * anywhere.
 */
#include <nuvara/com/NuvServiceReplyFramer.h>

namespace nuvara {

NuvServiceReplyFramer::State NuvServiceReplyFramer::feed(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size && state_ == State::NeedMore; ++i) {
        const char c = data[i];
        // Leading blanks count too, bytes after the closing brace do not: ` {"a":"}"} x` ends with
        // a length of 10.
        ++length_;
        if (!started_) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                continue;
            }
            if (c != '{') {
                state_ = State::Malformed;
                break;
            }
            started_ = true;
            depth_ = 1;
            continue;
        }
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"') {
                inString_ = false;
            }
            continue;
        }
        if (c == '"') {
            inString_ = true;
        } else if (c == '{') {
            ++depth_;
        } else if (c == '}') {
            if (--depth_ == 0) {
                state_ = State::Complete;
            }
        }
    }
    return state_;
}

} // namespace nuvara
