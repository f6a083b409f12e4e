#pragma once

#include <nuvara/States.h>

namespace nuvara {

class DeviceState;

// One rule group of a device state: looks at the state's hardware status, its
// I/O status and its events, and names the condition it recognises.
class StateEvaluator
{
public:
    virtual ~StateEvaluator();

    // The minor state of the first rule that holds; PRINTER_UNKNOWN (0) when
    // none does or the state is of another printer family.
    virtual MinorState evaluate(const DeviceState& state) const = 0;
};

} // namespace nuvara
