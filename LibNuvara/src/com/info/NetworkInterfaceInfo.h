#pragma once

#include <nuvara/c/nuvara_info.h>

#include <string>

namespace nuvara {

// One network interface of a printer. Never cached: it is only worth
// anything while the printer answers. A new record is the Ethernet type with
// every text empty.
struct NetworkInterfaceInfo
{
    nuvara_network_interface_type_e type = NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET;
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string mip;       // the printer's Rmip answer, unparsed
    std::string reserved1; // always left empty by the connections
    std::string reserved2;
    std::string reserved3;
    std::string macAddress;
};

} // namespace nuvara
