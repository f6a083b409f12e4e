/*
 * Tracks brace depth and string state in one pass from the first byte, keeping nothing between
 * calls, so the caller passes everything received so far.
 */
#include "ReplyFraming.h"

namespace ReplyFraming {

State stateOf(QByteArrayView received)
{
    int depth = 0;
    bool opened = false;
    bool inString = false;
    bool escaped = false;
    for (const char c : received) {
        if (!opened) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                continue;
            }
            if (c != '{') {
                return State::NotJson;
            }
            // The opening brace is still counted below, taking the depth to 1.
            opened = true;
        }
        if (inString) {
            // An escaped quote does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            // For {"a":{}} the depth runs 1, 2, 1, 0; bytes after that brace are not examined.
            return State::Complete;
        }
    }
    return State::Incomplete;
}

} // namespace ReplyFraming
