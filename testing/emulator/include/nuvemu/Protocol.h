#pragma once

#include "nuvemu/CommandTable.h"
#include "nuvemu/EmulatorClock.h"
#include "nuvemu/Exchange.h"
#include "nuvemu/Fault.h"
#include "nuvemu/PrinterState.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// What a protocol may touch while it answers one exchange; the printer's lock
// is held throughout.
struct ExchangeContext
{
    PrinterState& state;
    const CommandTable& commands;
    const Fault* fault; // the fault of this exchange, or null
};

// One request family of the printer. The printer hands each exchange to the
// first protocol that accepts its request bytes; the text protocol accepts
// everything and is tried last, so a binary family that starts with its own
// lead byte is added in front of it.
class Protocol
{
public:
    virtual ~Protocol() = default;

    virtual std::string name() const = 0;
    virtual bool accepts(std::string_view request) const = 0;
    virtual std::vector<Frame> decode(std::string_view request) const = 0;

    // Carries out the decoded frames of `exchange` (filling each command's
    // reply and the status fields of the record) and returns the answer bytes.
    virtual std::string respond(Exchange& exchange, ExchangeContext& context) const = 0;

    // The printer's clock, set by the printer that the protocol is added to;
    // a protocol on its own uses a steady clock of its own.
    void setClock(const EmulatorClock* clock) { clock_ = clock; }
    const EmulatorClock& clock() const;

private:
    const EmulatorClock* clock_ = nullptr;
};

} // namespace nuvemu
