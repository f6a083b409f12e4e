/*
 * Writes text as a JSON string and picks single members out of a service reply. No tree is built:
 * the readers search the reply for member text spelled without spaces, then decode the string or
 * count that follows, so a reply with a space after a colon is not matched. They return false when
 * the member is missing or malformed, and write the caller's output only on success.
 */
#include "backend/JsonText.h"

#include <cstdint>
#include <cstdio>

namespace driver::backend {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Needs exactly four digits within the text, of either case: "00e9" gives 233. The value may be
// partly built when this returns false, so it counts only after true.
bool readHex4(std::string_view text, std::size_t at, std::uint32_t& value)
{
    if (at + 4 > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Six bits go into each continuation byte and the rest into the lead byte: 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC. Surrogates are not checked here; readString() pairs or refuses them
// first.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

std::string JsonText::quote(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

namespace {

// The JSON string whose text begins at `from` (past its opening quote),
// decoded up to its closing quote.
bool readString(std::string_view reply, std::size_t from, std::string& text)
{
    // Collected apart and moved out only at the closing quote, so a string that is cut short or
    // badly escaped leaves the caller's text as it was.
    std::string out;
    for (std::size_t at = from; at < reply.size(); ++at) {
        const char c = reply[at];
        if (c == '"') {
            text = std::move(out);
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++at >= reply.size()) {
            return false;
        }
        switch (reply[at]) {
        case '"':
        case '\\':
        case '/':
            out.push_back(reply[at]);
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'u': {
            std::uint32_t code = 0;
            if (!readHex4(reply, at + 1, code)) {
                return false;
            }
            // Stops on the last hex digit, since the loop's own step moves past it.
            at += 4;
            // A character above U+FFFF comes as two escapes, a high half and then a low one; a
            // high half without its low one fails the whole string.
            if (code >= 0xD800 && code < 0xDC00) {
                std::uint32_t low = 0;
                if (at + 2 >= reply.size() || reply[at + 1] != '\\' || reply[at + 2] != 'u' ||
                    !readHex4(reply, at + 3, low) || low < 0xDC00 || low >= 0xE000) {
                    return false;
                }
                at += 6;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                return false;
            }
            appendUtf8(out, code);
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

// The decimal count that `text` begins with, of at most nine digits, into
// `value`: the digits read, 0 (value untouched) for none or for too many.
std::size_t readCount(std::string_view text, long& value)
{
    constexpr std::size_t kMaxDigits = 9;
    long number = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        // A tenth digit refuses the number instead of cutting it short. Nine digits reach at most
        // 999999999, which fits even a 32-bit long. Leading zeros count as digits too.
        if (digits == kMaxDigits) {
            return 0;
        }
        number = number * 10 + (text[digits] - '0');
    }
    if (digits > 0) {
        value = number;
    }
    return digits;
}

} // namespace

bool JsonText::content(std::string_view reply, std::string& text)
{
    // Matches only when content is the first member of result and is a string.
    static constexpr std::string_view kMember = "\"result\":{\"content\":\"";
    const std::size_t start = reply.find(kMember);
    return start != std::string_view::npos && readString(reply, start + kMember.size(), text);
}

bool JsonText::errorData(std::string_view reply, std::string_view key, std::string& text)
{
    constexpr std::string_view kError = "\"error\":{";
    constexpr std::string_view kData = "\"data\":{";
    const std::size_t error = reply.find(kError);
    if (error == std::string_view::npos) {
        return false;
    }
    // The error's own "data" member, not one of an object inside it or after it.
    std::size_t data = std::string_view::npos;
    // Depth 1 is the inside of the error object. The walk ends when that object closes, so a data
    // member further on in the reply is not taken.
    int depth = 1;
    bool quoted = false;
    // The data member is looked for before the quote test, because its text begins with a quote
    // that would otherwise open a string. Inside a string nothing is matched and brackets do not
    // count, so a message holding "}" leaves the depth alone.
    for (std::size_t at = error + kError.size(); at < reply.size() && depth > 0; ++at) {
        if (quoted) {
            // Skips the escaped character, so that \" does not end the string.
            if (reply[at] == '\\') {
                ++at;
            } else if (reply[at] == '"') {
                quoted = false;
            }
        } else if (depth == 1 && reply.compare(at, kData.size(), kData) == 0) {
            data = at;
            break;
        } else if (reply[at] == '"') {
            quoted = true;
        } else if (reply[at] == '{' || reply[at] == '[') {
            ++depth;
        } else if (reply[at] == '}' || reply[at] == ']') {
            --depth;
        }
    }
    if (data == std::string_view::npos) {
        return false;
    }
    // The data object holds strings only: its end is the first "}" outside them.
    const std::string member = "\"" + std::string(key) + "\":\"";
    std::size_t at = data + kData.size();
    bool inString = false;
    for (; at < reply.size(); ++at) {
        // Compared only outside strings, so a value that contains the key's text is passed over as
        // part of that value.
        if (!inString && reply.compare(at, member.size(), member) == 0) {
            return readString(reply, at + member.size(), text);
        }
        if (reply[at] == '\\' && inString) {
            ++at;
        } else if (reply[at] == '"') {
            inString = !inString;
        } else if (reply[at] == '}' && !inString) {
            break;
        }
    }
    return false;
}

bool JsonText::resultNumber(std::string_view reply, std::string_view key, long& value)
{
    constexpr std::string_view kResult = "\"result\":{";
    const std::size_t result = reply.find(kResult);
    if (result == std::string_view::npos) {
        return false;
    }
    const std::string member = "\"" + std::string(key) + "\":";
    const std::size_t at = reply.find(member, result + kResult.size());
    // The digits must follow the colon directly, so a quoted or negative number is refused. What
    // follows the digits is not looked at: "12," gives 12.
    return at != std::string_view::npos && readCount(reply.substr(at + member.size()), value) > 0;
}

bool JsonText::errorDataNumber(std::string_view reply, std::string_view key, long& value)
{
    std::string text;
    long count = 0;
    // The data's values are strings, so the count is read from decoded text and must fill it: "12"
    // is taken, "12a" is not. The empty text needs its own test, as its zero digits would equal
    // its zero length.
    if (!errorData(reply, key, text) || text.empty() || readCount(text, count) != text.size()) {
        return false;
    }
    value = count;
    return true;
}

bool JsonText::errorCode(std::string_view reply, long& code)
{
    constexpr std::string_view kError = "\"error\":{";
    constexpr std::string_view kCode = "\"code\":";
    const std::size_t error = reply.find(kError);
    if (error == std::string_view::npos) {
        return false;
    }
    const std::size_t at = reply.find(kCode, error + kError.size());
    if (at == std::string_view::npos) {
        return false;
    }
    std::string_view digits = reply.substr(at + kCode.size());
    // readCount() takes digits only, so the sign is removed first and put back at the end:
    // "-32601" is read as 32601 and returned as -32601. A lone "-" has no digits and fails.
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    long value = 0;
    if (readCount(digits, value) == 0) {
        return false;
    }
    code = negative ? -value : value;
    return true;
}

} // namespace driver::backend
