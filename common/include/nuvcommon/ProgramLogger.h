#pragma once

#include <string>

// The logger that the common units write to: the program's own ("NuvManager",
// "NuvService", "NuvNotify" or "Nuvupdate"). Until a program names it, it is
// "NuvNotify".
class ProgramLogger
{
public:
    // Call at the start of the program's entry, before any other thread runs.
    static void setName(const std::string& name);
    static const std::string& name();
};
