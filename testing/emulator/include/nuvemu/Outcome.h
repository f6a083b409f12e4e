#pragma once

#include "nuvemu/EmulatorClock.h"
#include "nuvemu/Exchange.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace nuvemu {

// What a transport does with the answer of one exchange.
struct Outcome
{
    std::string bytes; // to send (Delivery::Reply)
    Delivery delivery = Delivery::Reply;
    std::chrono::milliseconds delay{0}; // wait before sending
    std::chrono::milliseconds hold{0};  // Delivery::Silence: how long to keep the connection
    // The end of the delay (or of the hold), taken on the printer's clock when
    // the exchange was carried out, so that an advance right after it counts.
    EmulatorClock::Deadline waitEnd{};
    // The printer's outages (switch-offs, link cuts) when the exchange was
    // carried out: an answer that waited through one is lost with it, even
    // when the printer is back by the end of the wait.
    std::uint64_t outages = 0;
};

} // namespace nuvemu
