#pragma once

#include "nuvemu/StatusWords.h"

#include <cstdint>
#include <string>

namespace nuvemu {

// Everything the emulated printer knows about itself and that tests set or
// read. The defaults are the ones of the "default" profile: an idle Corvel 2
// on Ethernet with flip and magnetic encoder, four extension words in use.
struct PrinterState
{
    std::string typeName = "Corvel 2";      // "Rtp"
    int typeId = 35;                        // "Rtp;d"
    int oemCode = 0;                        // "Roem"
    std::string firmwareVersion = "5.1.14"; // "Rfv"
    std::string serialNumber = "K2A00123";  // "Rsn"
    std::string printHeadKit = "KH-4521";   // "Rkn"
    std::string zone = "EU";                // "Rzp"

    StatusWords status{0x08520000u, 0, 0, 0, {0x80000000u, 0x80000000u, 0x80000000u, 0}, 4};

    // The session that holds the printer (0: free) and its time-out in
    // seconds; 0 means the session never expires. The printer drops a session
    // once its time-out passes without an exchange that carries a command or
    // data (status-only reads do not keep a session alive).
    std::uint16_t session = 0;
    int sessionTimeoutSeconds = 0;

    // Error management as "Rem" reports it: 0 the printer handles its errors,
    // 2 the software does; 38 can be reported but not set with "Pem".
    int errorManagement = 0;

    // The printer appends a status block to its replies ("Pps;1" / "Pps;0").
    bool statusEnabled = true;

    bool operator==(const PrinterState&) const = default;
};

} // namespace nuvemu
