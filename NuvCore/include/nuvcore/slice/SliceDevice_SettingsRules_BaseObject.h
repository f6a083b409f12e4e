#pragma once

#include <string>

namespace nuvcore::slice {

// Asks the Device slice to apply the settings rules of a printer.
struct SliceDevice_SettingsRules_BaseObject
{
    std::string printerName;
};

} // namespace nuvcore::slice
