#pragma once

#include <string>

namespace nuvcore::slice {

// Names the printer whose status is refreshed or read.
struct SlicesDevices_Status_BaseObject
{
    std::string printerName;
};

} // namespace nuvcore::slice
