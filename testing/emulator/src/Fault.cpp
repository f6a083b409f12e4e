#include "nuvemu/Fault.h"

#include "TextUtil.h"

#include <limits>
#include <vector>

namespace nuvemu {

namespace {

constexpr std::uint64_t kMaxMilliseconds = 24ull * 3600ull * 1000ull;
constexpr std::uint64_t kMaxBytes = 1u << 30;

struct KindName
{
    FaultKind kind;
    const char* name;
};

constexpr KindName kKindNames[] = {
    {FaultKind::NoAnswer, "no-answer"},
    {FaultKind::Delay, "delay"},
    {FaultKind::CutReply, "cut-reply"},
    {FaultKind::Reset, "reset"},
    {FaultKind::Garbage, "garbage"},
    {FaultKind::Busy, "busy"},
    {FaultKind::CutStatus, "cut-status"},
    {FaultKind::NoStatus, "no-status"},
    {FaultKind::DropWhileWriting, "drop-while-writing"},
    {FaultKind::DropAfterCard, "drop-after-card"},
};

const char* nameOf(FaultKind kind)
{
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return "?";
}

} // namespace

Fault Fault::noAnswer(std::chrono::milliseconds hold)
{
    Fault f;
    f.kind = FaultKind::NoAnswer;
    f.duration = hold;
    return f;
}

Fault Fault::delay(std::chrono::milliseconds wait)
{
    Fault f;
    f.kind = FaultKind::Delay;
    f.duration = wait;
    return f;
}

Fault Fault::cutReply(std::size_t keep)
{
    Fault f;
    f.kind = FaultKind::CutReply;
    f.bytes = keep;
    return f;
}

Fault Fault::reset()
{
    Fault f;
    f.kind = FaultKind::Reset;
    return f;
}

Fault Fault::garbageReply(std::string bytes)
{
    Fault f;
    f.kind = FaultKind::Garbage;
    f.garbage = std::move(bytes);
    return f;
}

Fault Fault::busy(std::uint16_t otherSession)
{
    Fault f;
    f.kind = FaultKind::Busy;
    f.session = otherSession;
    return f;
}

Fault Fault::cutStatus(std::size_t keep)
{
    Fault f;
    f.kind = FaultKind::CutStatus;
    f.bytes = keep;
    return f;
}

Fault Fault::noStatus()
{
    Fault f;
    f.kind = FaultKind::NoStatus;
    return f;
}

Fault Fault::dropWhileWriting(std::size_t after)
{
    Fault f;
    f.kind = FaultKind::DropWhileWriting;
    f.bytes = after;
    return f;
}

Fault Fault::dropAfterCard()
{
    Fault f;
    f.kind = FaultKind::DropAfterCard;
    return f;
}

std::string Fault::defaultGarbage()
{
    std::string out;
    for (int b = 0xFF; b >= 0xE0; --b) {
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::optional<Fault> Fault::parse(std::string_view description, std::string* error)
{
    auto fail = [&](const std::string& message) -> std::optional<Fault> {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    const std::vector<std::string_view> words = text::words(description);
    if (words.empty()) {
        return fail("empty fault");
    }
    const std::string kind(words[0]);
    const bool hasValue = words.size() > 1;
    if (words.size() > 2) {
        return fail("too many values for fault \"" + kind + "\"");
    }
    const std::string value = hasValue ? std::string(words[1]) : std::string();

    auto needNumber = [&](std::uint64_t max, const char* what) -> std::optional<std::uint64_t> {
        const auto n = text::decimal(value, max);
        if (!n) {
            if (error) {
                *error = "fault \"" + kind + "\" needs " + what + ", got \"" + value + "\"";
            }
        }
        return n;
    };

    if (kind == "reset" || kind == "no-status" || kind == "drop-after-card") {
        if (hasValue) {
            return fail("fault \"" + kind + "\" takes no value");
        }
        return kind == "reset" ? reset() : kind == "no-status" ? noStatus() : dropAfterCard();
    }
    if (kind == "no-answer") {
        if (!hasValue) {
            return noAnswer();
        }
        const auto ms = needNumber(kMaxMilliseconds, "a hold time in milliseconds");
        return ms ? std::optional<Fault>(noAnswer(std::chrono::milliseconds(*ms))) : std::nullopt;
    }
    if (kind == "delay" || kind == "cut-reply") {
        if (!hasValue) {
            return fail(kind == "delay" ? "fault \"delay\" needs a time in milliseconds"
                                        : "fault \"cut-reply\" needs a byte count");
        }
        if (kind == "delay") {
            const auto ms = needNumber(kMaxMilliseconds, "a time in milliseconds");
            return ms ? std::optional<Fault>(delay(std::chrono::milliseconds(*ms))) : std::nullopt;
        }
        const auto n = needNumber(kMaxBytes, "a byte count");
        return n ? std::optional<Fault>(cutReply(static_cast<std::size_t>(*n))) : std::nullopt;
    }
    if (kind == "drop-while-writing") {
        if (!hasValue) {
            return dropWhileWriting();
        }
        const auto n = needNumber(kMaxBytes, "a byte count");
        return n ? std::optional<Fault>(dropWhileWriting(static_cast<std::size_t>(*n))) : std::nullopt;
    }
    if (kind == "cut-status") {
        if (!hasValue) {
            return cutStatus();
        }
        const auto n = needNumber(kMaxBytes, "a byte count");
        return n ? std::optional<Fault>(cutStatus(static_cast<std::size_t>(*n))) : std::nullopt;
    }
    if (kind == "busy") {
        if (!hasValue) {
            return busy();
        }
        const auto id = text::decimal(value, std::numeric_limits<std::uint16_t>::max());
        if (!id || *id == 0) {
            return fail("fault \"busy\" needs a session from 1 to 65535, got \"" + value + "\"");
        }
        return busy(static_cast<std::uint16_t>(*id));
    }
    if (kind == "garbage") {
        if (!hasValue) {
            return garbageReply();
        }
        const auto bytes = text::hexBytes(value);
        if (!bytes) {
            return fail("fault \"garbage\" needs hexadecimal bytes, got \"" + value + "\"");
        }
        return garbageReply(*bytes);
    }
    return fail("unknown fault \"" + kind + "\"");
}

std::string Fault::toString() const
{
    std::string out = nameOf(kind);
    switch (kind) {
    case FaultKind::NoAnswer:
    case FaultKind::Delay:
        out += " " + std::to_string(duration.count());
        break;
    case FaultKind::CutReply:
    case FaultKind::CutStatus:
    case FaultKind::DropWhileWriting:
        out += " " + std::to_string(bytes);
        break;
    case FaultKind::Busy:
        out += " " + std::to_string(session);
        break;
    case FaultKind::Garbage:
        if (!garbage.empty()) {
            out += " " + text::toHex(garbage);
        }
        break;
    case FaultKind::Reset:
    case FaultKind::NoStatus:
    case FaultKind::DropAfterCard:
        break;
    }
    return out;
}

} // namespace nuvemu
