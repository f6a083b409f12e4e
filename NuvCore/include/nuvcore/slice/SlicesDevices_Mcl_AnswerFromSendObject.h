#pragma once

#include <cstdint>

namespace nuvcore::slice {

// Answer of DeviceSlice.Mcl_Send: the answer bytes (allocated as an array
// with new[], owned by the record) and their count. Freed by the receiver
// through IObjectManager::Delete.
struct SlicesDevices_Mcl_AnswerFromSendObject
{
    char* data = nullptr;
    std::uint64_t length = 0;
};

} // namespace nuvcore::slice
