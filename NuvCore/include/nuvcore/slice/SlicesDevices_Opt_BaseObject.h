#pragma once

#include <string>

namespace nuvcore::slice {

// Asks whether a printer has an option.
struct SlicesDevices_Opt_BaseObject
{
    std::string printerName;
    std::string optionName;
};

} // namespace nuvcore::slice
