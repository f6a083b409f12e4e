#pragma once

#include "nuvemu/PrinterState.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// Answers one command text; may change the printer's state. Runs with the
// printer's lock held: it must not call back into the Printer.
using CommandHandler = std::function<std::string(const std::string& command, PrinterState& state)>;

// The printer's commands and how it answers each.
//
// A command is looked up by its whole text first, then by the text with its
// last ";" field dropped, and so on: "Rtp;d" has its own entry, "Rem;1" is
// answered by "Rem", "Psid;12;45" by "Psid". Entries set by a test replace the
// default entry of the same pattern; reset() brings the defaults back.
class CommandTable
{
public:
    CommandTable();

    void set(const std::string& pattern, CommandHandler handler);
    void setReply(const std::string& pattern, const std::string& reply);
    void remove(const std::string& pattern);
    void reset();

    // Null when no entry answers the command.
    const CommandHandler* find(std::string_view command) const;
    // The patterns of the entries, in order.
    std::vector<std::string> patterns() const;

    // A command text matches `pattern` when it equals it or begins with it and ";".
    static bool matches(std::string_view command, std::string_view pattern);

    // Reply texts of the default table.
    static constexpr const char* kOk = "OK";
    static constexpr const char* kBadParameter = "ERR BAD PARAMETER";
    static constexpr const char* kSessionBusy = "ERR SESSION BUSY";

private:
    std::map<std::string, CommandHandler, std::less<>> entries_;
};

} // namespace nuvemu
