#pragma once

#include <string>

namespace nuvcore::slice {

// The printer and the client of a printer I/O call (close, release, hardware
// status).
struct SlicesDevices_Mcl_BaseObject
{
    std::string printerName;
    std::string clientId;
};

} // namespace nuvcore::slice
