#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nuvara {

// How the printer reads and sets one setting over its text commands.
struct PrnCommand
{
    // Pairs of (setting value, printer value), in order: reading takes the first
    // pair whose printer value is the answer, writing the first pair whose
    // setting value is the value. A printer value may be empty (no command).
    using ValueList = std::vector<std::pair<std::string, std::string>>;

    std::string readCommand;
    // One "%s", replaced by the printer value.
    std::string writeFormat;
    ValueList values;
};

// The printer command table, by setting key name. A key without a row has no
// printer command: the printer store neither reads nor writes it.
const std::map<std::string, PrnCommand>& prnCommands();

// The row of a key name, or null.
const PrnCommand* findPrnCommand(const std::string& keyName);

} // namespace nuvara
