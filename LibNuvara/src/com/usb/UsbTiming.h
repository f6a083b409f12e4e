#pragma once

#include "utils/Timeout.h"

#include <chrono>

namespace nuvara {

// The fixed waits of the USB transport.
inline constexpr auto kUsbBusyDelay = std::chrono::milliseconds(30); // after a busy answer inside the service
inline constexpr auto kUsbPollDelay = std::chrono::milliseconds(10); // between polls and empty reads

// What is left of a deadline for the next step. Once it is over the step
// gets 1 ms rather than 0, which every step would read as 30000 ms.
inline int usbStepTime(const Timeout& timeout)
{
    const int left = *timeout;
    return left > 0 ? left : 1;
}

} // namespace nuvara
