#pragma once

#include <nuvara/States.h>
#include <nuvara/c/nuvara_family.h>
#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/StateEvaluator.h>
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvara {

// What is known about a printer turned into one major and one minor state.
//
// The inputs are the family's hardware status, the family's own extras (the
// I/O status of the last read for the text-protocol family) and the unexpected
// events that the service raises while it runs jobs. The family registers its
// evaluators in a fixed order; on each refresh the first one that recognises
// a condition gives the minor state, and the major state is the one that minor
// state belongs to. When none does, the printer is PRINTER_READY.
//
// A new state is OFF / PRINTER_OFFLINE and stays so until the first refresh.
// No lock: the owner guards a state that several threads use.
class DeviceState
{
public:
    virtual ~DeviceState();
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;

    virtual nuvara_type_e type() const = 0;
    // The status the evaluators read.
    virtual const HardwareStatus& hwStatus() const = 0;
    // Takes a copy of `status` and refreshes; ignored for another family.
    virtual void setHwStatus(const HardwareStatus& status) = 0;

    // An event that was never set is off.
    bool isOn(nuvcore::type::UnexpectedEventEnum event) const;
    // Raises or clears the event, then refreshes. Events stay until cleared; a
    // new hardware status does not clear them.
    void set(nuvcore::type::UnexpectedEventEnum event, bool on);

    MajorState majorState() const { return majorState_; }
    MinorState minorState() const { return minorState_; }
    // The state's name; empty for a value that has none.
    std::string majorStateString() const;
    std::string minorStateString() const;
    // Overwrite the stored state without evaluating, until the next refresh.
    void setMajorState(MajorState state) { majorState_ = state; }
    void setMinorState(MinorState state) { minorState_ = state; }

protected:
    DeviceState();

    // Re-evaluates major and minor state from the registered evaluators.
    void _refresh();
    // Appends an evaluator; the state owns it from now on. Null is ignored.
    void _registerEvaluator(StateEvaluator* evaluator);

private:
    std::vector<std::unique_ptr<StateEvaluator>> evaluators_;
    std::map<nuvcore::type::UnexpectedEventEnum, bool> events_;
    MajorState majorState_ = MajorState::OFF;
    MinorState minorState_ = MinorState::PRINTER_OFFLINE;
};

} // namespace nuvara
