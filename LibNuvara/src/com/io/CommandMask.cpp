#include <nuvara/com/io/CommandMask.h>

#include <cctype>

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

// "Rwifi;<secret key>", framed or not.
bool readsSecret(std::string_view command)
{
    std::size_t at = 0;
    while (at < command.size() && (command[at] == kEsc || isBlank(command[at]))) {
        ++at;
    }
    if (!hasAt(command, at, kReadPrefix)) {
        return false;
    }
    at += kReadPrefix.size();
    const std::size_t key = secretKeyAt(command, at);
    if (key == 0) {
        return false;
    }
    const std::size_t after = at + key;
    return after == command.size() || endsCommand(command[after]) || isBlank(command[after]) ||
           command[after] == ';';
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
        commandStart = endsCommand(c);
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

} // namespace nuvara
