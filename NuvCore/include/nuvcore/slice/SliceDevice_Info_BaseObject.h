#pragma once

#include <cstdint>
#include <string>

namespace nuvcore::slice {

// Refreshes one information collection of a printer; the Device slice reads
// only the printer name.
struct SliceDevice_Info_BaseObject
{
    std::string printerName;
    std::int32_t infoCollection = 0;
    std::int32_t flag = 0;
    std::string clientId;
};

} // namespace nuvcore::slice
