#pragma once

#include "nuvemu/PrinterState.h"

namespace nuvemu {

class CommandTable;

// Adds the lamination tunnel "Clam;<module>;<command>" to the table, with the
// modules' commands "Rslam", "Pslam;<mode>;<automatic>" and "Se" (see
// LaminationModule). A module that is not fitted, or a module number other
// than 1 and 2, refuses every command with "ERR BAD PARAMETER"; a command a
// fitted module does not know gets "ERR UNKNOWN COMMAND". Entries already in
// the table under longer patterns ("Clam;1;Rfv") still answer first.
void addLaminatorCommands(CommandTable& table);

// The modules' bookkeeping for the Printer and its control channel. `module`
// is 1 or 2; every function answers false for another number.
namespace laminator {

bool isFitted(const PrinterState& state, int module);
// Fits or removes the module; a removed module loses its card and its jam, a
// newly fitted one starts empty with its settings as they were.
bool fit(PrinterState& state, int module, bool fitted);
// A card into the module (jammed: one that will not come out); false when the
// module is not fitted or already holds a card.
bool insertCard(PrinterState& state, int module, bool jammed = false);
// The printer ejects a card into a fitted module 1: with its automatic
// lamination on the module laminates it and lets it out, with it off the
// module keeps it. False (the card not taken) while module 1 holds a card.
// No module 1: the card simply leaves the printer (true).
bool receiveCard(PrinterState& state);

} // namespace laminator

} // namespace nuvemu
