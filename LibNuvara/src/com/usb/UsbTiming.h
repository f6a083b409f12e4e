#pragma once

#include <chrono>

namespace nuvara {

// The fixed waits of the USB transport.
inline constexpr auto kUsbBusyDelay = std::chrono::milliseconds(30); // after a busy answer inside the service
inline constexpr auto kUsbPollDelay = std::chrono::milliseconds(10); // between polls and empty reads

} // namespace nuvara
