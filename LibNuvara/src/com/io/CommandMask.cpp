#include <nuvara/com/io/CommandMask.h>

#include <nuvcore/Base64Utils.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nuvara {

namespace {

constexpr char kEsc = '\x1B';
constexpr std::string_view kMask = "********";
// The Wi-Fi key, passphrase, enterprise login and password, as the printer
// names them in "Pwifi;<key>;<value>", "Rwifi;<key>" and "Rwifi;all".
constexpr std::string_view kSecretKeys[] = {"WKY0", "WPP0", "EUSN", "EPSW"};
constexpr std::string_view kSetPrefix = "Pwifi;";
constexpr std::string_view kReadPrefix = "Rwifi;";
constexpr std::string_view kTrackPrefix = "Dm;";
// The read of a magnetic track ("Rmb;<track>"): its reply is the track text.
constexpr std::string_view kTrackReadPrefix = "Rmb";
constexpr std::string_view kBase64Prefix = "base64:";
// The settings that hold a magnetic track's text.
constexpr std::string_view kTrackSettings[] = {"Track1Data", "Track2Data", "Track3Data"};
// What of a request's Base64 command is decoded to see whether it reads a
// secret back: the beginning of the command is enough.
constexpr std::size_t kReadCheckLetters = 4096;
// The JSON escapes of a control character other than "\u", with the
// character each stands for; any other escaped character stands for itself.
constexpr std::pair<char, char> kControlEscapes[] = {
    {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};

// A command ends at its CR, at the NUL that follows a frame, or where the
// next frame begins; a reply line at CR or LF.
bool endsCommand(char c)
{
    return c == '\r' || c == '\n' || c == '\0' || c == kEsc;
}

bool endsLine(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Letters in either case: a command typed at the prompt may be spelt
// otherwise, and the mask errs on the side of hiding.
bool hasAt(std::string_view text, std::size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    return true;
}

// The length of the secret key at `at`, or 0.
std::size_t secretKeyAt(std::string_view text, std::size_t at)
{
    for (const std::string_view key : kSecretKeys) {
        if (hasAt(text, at, key)) {
            return key.size();
        }
    }
    return 0;
}

// The length of "Pwifi;<secret key>;" at `at`, or 0.
std::size_t secretSetAt(std::string_view text, std::size_t at)
{
    if (!hasAt(text, at, kSetPrefix)) {
        return 0;
    }
    const std::size_t key = secretKeyAt(text, at + kSetPrefix.size());
    const std::size_t separator = at + kSetPrefix.size() + key;
    return key != 0 && separator < text.size() && text[separator] == ';' ? separator + 1 - at : 0;
}

template <typename End>
std::size_t endOf(std::string_view text, std::size_t from, End ends)
{
    while (from < text.size() && !ends(text[from])) {
        ++from;
    }
    return from;
}

// The mask in place of the value from `from` to `end`; nothing for an empty
// value, which hides nothing.
void appendMasked(std::string& shown, std::size_t from, std::size_t end)
{
    if (end > from) {
        shown.append(kMask);
    }
}

// The length of the command at `at` if it reads a secret back
// ("Rwifi;<secret key>", or a magnetic track's "Rmb"), else 0.
std::size_t secretReadAt(std::string_view text, std::size_t at)
{
    if (hasAt(text, at, kReadPrefix)) {
        const std::size_t key = secretKeyAt(text, at + kReadPrefix.size());
        return key != 0 ? kReadPrefix.size() + key : 0;
    }
    return hasAt(text, at, kTrackReadPrefix) ? kTrackReadPrefix.size() : 0;
}

// A command that reads a secret back, framed or not.
bool readsSecret(std::string_view command)
{
    std::size_t at = 0;
    while (at < command.size() && (command[at] == kEsc || isBlank(command[at]))) {
        ++at;
    }
    const std::size_t length = secretReadAt(command, at);
    if (length == 0) {
        return false;
    }
    const std::size_t after = at + length;
    return after == command.size() || endsCommand(command[after]) || isBlank(command[after]) ||
           command[after] == ';';
}

// One JSON text value or member name: from its opening quote to past its
// closing quote, or to the end of a text cut short, with its escapes undone.
struct JsonString
{
    std::size_t end = 0;
    bool closed = false;
    bool isName = false;
    std::string value;
};

void appendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

JsonString readString(std::string_view text, std::size_t quote)
{
    JsonString read;
    std::size_t i = quote + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            read.closed = true;
            ++i;
            break;
        }
        if (c != '\\') {
            read.value.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            i = text.size();
            break;
        }
        const char escaped = text[i + 1];
        i += 2;
        if (escaped != 'u') {
            char meant = escaped;
            for (const auto& [letter, control] : kControlEscapes) {
                if (letter == escaped) {
                    meant = control;
                }
            }
            read.value.push_back(meant);
            continue;
        }
        unsigned codePoint = 0;
        std::size_t digits = 0;
        while (digits < 4 && i + digits < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[i + digits])) != 0) {
            const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + digits])));
            codePoint = codePoint * 16 + static_cast<unsigned>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
            ++digits;
        }
        i += digits;
        if (digits == 4) {
            appendUtf8(read.value, codePoint);
        }
    }
    read.end = i;
    if (read.closed) {
        std::size_t after = i;
        while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after])) != 0) {
            ++after;
        }
        read.isName = after < text.size() && text[after] == ':';
    }
    return read;
}

void appendEscaped(std::string& out, std::string_view value)
{
    static const char* const hex = "0123456789ABCDEF";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out.append("\\u00");
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0F]);
        } else {
            out.push_back(c);
        }
    }
}

// The bytes of the Base64 after "base64:", or nothing for a value that is
// not "base64:" and Base64. A payload cut short gives the bytes of its whole
// groups.
std::optional<std::string> base64Bytes(std::string_view value, std::size_t maxLetters = std::string::npos)
{
    if (value.substr(0, kBase64Prefix.size()) != kBase64Prefix) {
        return std::nullopt;
    }
    std::string payload(value.substr(kBase64Prefix.size(), maxLetters));
    if (payload.find('=') == std::string::npos) {
        payload.resize(payload.size() / 4 * 4);
    }
    std::vector<unsigned char> bytes;
    if (!nuvcore::Base64Utils::decodeStrict(payload, bytes)) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

// `value` masked as a reply to `command`; nothing when that hides nothing.
std::optional<std::string> maskedValue(const std::string& value, std::string_view command)
{
    if (const std::optional<std::string> bytes = base64Bytes(value)) {
        const std::string masked = maskReply(command, *bytes);
        if (masked == *bytes) {
            return std::nullopt;
        }
        return std::string(kBase64Prefix) +
               nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(masked.data()),
                                            masked.size(), false);
    }
    std::string masked = maskReply(command, value);
    if (masked == value) {
        return std::nullopt;
    }
    return masked;
}

// The first command of a request's text values that reads a secret back, or "".
std::string secretReadIn(std::string_view request)
{
    std::size_t i = 0;
    while (i < request.size()) {
        if (request[i] != '"') {
            ++i;
            continue;
        }
        const JsonString read = readString(request, i);
        i = read.end;
        if (read.isName) {
            continue;
        }
        const std::optional<std::string> bytes = base64Bytes(read.value, kReadCheckLetters);
        const std::string& command = bytes ? *bytes : read.value;
        if (readsSecret(command)) {
            return command;
        }
    }
    return {};
}

} // namespace

std::string maskCommand(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    bool commandStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t prefix = secretSetAt(text, i); prefix != 0) {
            const std::size_t value = i + prefix;
            const std::size_t end = endOf(text, value, endsCommand);
            shown.append(text.substr(i, prefix));
            appendMasked(shown, value, end);
            i = end;
            commandStart = false;
            continue;
        }
        if (commandStart && text.compare(i, kTrackPrefix.size(), kTrackPrefix) == 0) {
            const std::size_t end = endOf(text, i, endsCommand);
            const std::size_t separator = text.substr(0, end).find(';', i + kTrackPrefix.size());
            if (separator != std::string_view::npos) {
                shown.append(text.substr(i, separator + 1 - i));
                shown.append(end - separator - 1, '*');
                i = end;
                commandStart = false;
                continue;
            }
        }
        const char c = text[i];
        shown.push_back(c);
        // Blanks before a command still stand before its start.
        commandStart = endsCommand(c) || (commandStart && isBlank(c));
        ++i;
    }
    return shown;
}

std::string maskReply(std::string_view command, std::string_view reply)
{
    if (readsSecret(command)) {
        return reply.empty() ? std::string() : std::string(kMask);
    }
    const std::string text = maskCommand(reply);
    std::string shown;
    shown.reserve(text.size());
    bool lineStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        if (lineStart) {
            std::size_t at = i;
            while (at < text.size() && isBlank(text[at])) {
                ++at;
            }
            if (const std::size_t key = secretKeyAt(text, at); key != 0) {
                at += key;
                while (at < text.size() && isBlank(text[at])) {
                    ++at;
                }
                if (at < text.size() && (text[at] == '=' || text[at] == ':')) {
                    const std::size_t value = at + 1;
                    const std::size_t end = endOf(text, value, endsLine);
                    shown.append(text, i, value - i);
                    appendMasked(shown, value, end);
                    i = end;
                    lineStart = false;
                    continue;
                }
            }
        }
        const char c = text[i];
        shown.push_back(c);
        lineStart = endsLine(c);
        ++i;
    }
    return shown;
}

std::string maskRpcText(std::string_view text, std::string_view request)
{
    const std::string readCommand = secretReadIn(request);
    std::string shown;
    shown.reserve(text.size());
    std::string name;
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i <= text.size()) {
        if (i < text.size() && text[i] != '"') {
            ++i;
            continue;
        }
        // The text between values: no command belongs there, but it hides
        // nothing to mask it too.
        shown.append(maskCommand(text.substr(copied, i - copied)));
        if (i == text.size()) {
            break;
        }
        const JsonString read = readString(text, i);
        std::optional<std::string> masked;
        if (read.isName) {
            name = read.value;
        } else {
            masked = maskedValue(read.value,
                                 name == "result" ? std::string_view(readCommand) : std::string_view());
        }
        if (masked) {
            shown.push_back('"');
            appendEscaped(shown, *masked);
            if (read.closed) {
                shown.push_back('"');
            }
        } else {
            shown.append(text.substr(i, read.end - i));
        }
        copied = i = read.end;
    }
    return shown;
}

std::string maskSettingValue(std::string_view name, std::string_view value)
{
    for (const std::string_view track : kTrackSettings) {
        if (name == track) {
            return std::string(value.size(), '*');
        }
    }
    return std::string(value);
}

} // namespace nuvara
