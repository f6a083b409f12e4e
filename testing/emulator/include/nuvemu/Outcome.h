#pragma once

#include "nuvemu/Exchange.h"

#include <chrono>
#include <string>

namespace nuvemu {

// What a transport does with the answer of one exchange.
struct Outcome
{
    std::string bytes; // to send (Delivery::Reply)
    Delivery delivery = Delivery::Reply;
    std::chrono::milliseconds delay{0}; // wait before sending
    std::chrono::milliseconds hold{0};  // Delivery::Silence: how long to keep the connection
};

} // namespace nuvemu
