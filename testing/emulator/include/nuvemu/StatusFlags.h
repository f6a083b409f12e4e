#pragma once

#include "nuvemu/StatusWords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

enum class StatusWord
{
    Cfg,
    Inf,
    War,
    Err,
    Ex1,
    Ex2,
    Ex3,
    Ex4,
};

// One status flag: its name as the device library names it, without the
// "NUVARA_" prefix ("WAR_COVER_OPEN"), and the bit that carries it.
struct StatusFlag
{
    const char* name;
    StatusWord word;
    std::uint32_t mask;

    // Error flags ("ERR_...") latch: once raised they stay until the printer's
    // clear command ("Scs").
    bool latches() const;
    bool isOn(const StatusWords& words) const;
    void set(StatusWords& words, bool on) const;
};

// The 256 flags of the status words, in the library's flag order.
class StatusFlags
{
public:
    static const std::vector<StatusFlag>& all();
    // By name, with or without "NUVARA_", in any case; nothing for an unknown name.
    static std::optional<StatusFlag> find(std::string_view name);
    // The names of the flags that are on, in flag order.
    static std::vector<std::string> raised(const StatusWords& words);
    static std::uint32_t& wordOf(StatusWords& words, StatusWord word);
    static std::uint32_t wordOf(const StatusWords& words, StatusWord word);

    // Flags the job model and the control channel name.
    static constexpr const char* kCoverOpen = "WAR_COVER_OPEN";
    static constexpr const char* kFeederEmpty = "WAR_FEEDER_EMPTY";
    static constexpr const char* kRibbonEnded = "WAR_RIBBON_ENDED";
    static constexpr const char* kRibbonLow = "INF_RIBBON_LOW";
    static constexpr const char* kRibbonChanged = "INF_RIBBON_CHANGED";
    static constexpr const char* kCardAtPrint = "INF_CARD_PRINT";
    static constexpr const char* kClaim = "INF_CLAIM";
    static constexpr const char* kCardJam = "ERR_MECHANICAL";
};

} // namespace nuvemu
