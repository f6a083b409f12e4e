#pragma once

namespace nuvemu {

class CommandTable;

// Adds the printer's setting commands to the table: for each setting a read
// command answering the value from the printer state and a write command
// that checks and stores it ("OK", or "ERR BAD PARAMETER" for a value the
// printer does not take). Entries already in the table under the same
// patterns are replaced.
void addSettingCommands(CommandTable& table);

} // namespace nuvemu
