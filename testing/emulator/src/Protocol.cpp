/*
 * Gives protocols without a clock of their own one shared steady clock.
 */
#include "nuvemu/Protocol.h"

namespace nuvemu {

const EmulatorClock& Protocol::clock() const
{
    static const EmulatorClock steady(EmulatorClock::Mode::Steady);
    return clock_ ? *clock_ : steady;
}

} // namespace nuvemu
