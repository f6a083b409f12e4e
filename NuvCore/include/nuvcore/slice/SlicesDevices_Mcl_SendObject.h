#pragma once

#include <cstdint>
#include <nuvcore/type/DeviceComSessionAction.h>
#include <nuvcore/type/dictionary/IGenericKeyValueList.h>
#include <string>

namespace nuvcore::slice {

// Sends, writes or reads printer bytes for a client. The data stay the
// caller's; the options (may be null) carry the context parameters of
// nuvcore::device::IMclStream.
struct SlicesDevices_Mcl_SendObject
{
    std::string printerName;
    std::string clientId;
    nuvcore::type::DeviceComSessionAction action = nuvcore::type::DeviceComSessionAction::DCSA_SEND;
    const unsigned char* data = nullptr;
    std::uint32_t dataLength = 0;
    nuvcore::type::dictionary::IGenericKeyValueList* options = nullptr;
};

} // namespace nuvcore::slice
