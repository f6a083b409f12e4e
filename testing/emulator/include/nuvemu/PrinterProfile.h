#pragma once

#include "nuvemu/Fault.h"
#include "nuvemu/PrinterState.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvemu {

// A printer as data: its state, replies that differ from the default command
// table, and the faults it always shows.
//
// File format: one "key = value" per line; blank lines and lines starting
// with "#" are ignored; values are trimmed. Keys:
//   name, type_name, type_id, oem_code, firmware_version, serial_number,
//   print_head_kit, zone                   texts and decimal numbers
//   cfg, inf, war, err, ex1 .. ex4          32-bit words, "0x" hexadecimal or decimal
//   extensions                              0 to 4 extension entries in the status
//   session, session_timeout                a session holding the printer at start (seconds, 0 = no expiry)
//   error_management                        0, 2 or 38
//   status_enabled                          true/false (also 1/0, yes/no, on/off)
//   family                                  text (the default) or montaro: the request family it answers
//   feeder_cards, hopper_cards              cards in the input trays (100 and 50 by default)
//   ribbon_count, ribbon_low_at             prints left on the ribbon; the ribbon-low flag from this count
//   down condition = <condition>                 a scheduled flag (Condition::parse forms); lines add up
//   options = <names>                       the options the printer has, of OptionLCD, OptionMag,
//                                           OptionFlip, OptionLaminator1 (the others of these off);
//                                           edits the cfg and ex1 words read so far
//   raise = <flag>                          a status flag on from the start (StatusFlags name); lines add up
//   reply.<command> = <text>                a fixed reply for that command pattern
//   fault = <fault>                         a fault on every exchange (Fault::parse forms)
//   fault.<command> = <fault>               a fault on every exchange that carries the command
// A repeated key replaces the earlier value; "reply." and "fault" lines add up.
struct PrinterProfile
{
    static constexpr const char* kTextFamily = "text";
    static constexpr const char* kMontaroFamily = "montaro";

    std::string name = "default";
    std::string family = kTextFamily;
    PrinterState state;
    std::vector<std::pair<std::string, std::string>> replies;
    std::vector<FaultRule> faults;

    // Throw ProfileError.
    static PrinterProfile parse(std::string_view text, const std::string& source = "<profile>");
    static PrinterProfile load(const std::string& path);
    static PrinterProfile loadNamed(const std::string& name); // <profileDir()>/<name>.conf

    // The folder of the profiles shipped with the emulator; the environment
    // variable NUVEMU_PROFILE_DIR overrides it.
    static std::string profileDir();
    static std::string pathOf(const std::string& name);
};

} // namespace nuvemu
