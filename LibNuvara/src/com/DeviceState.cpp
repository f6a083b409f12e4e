/*
 * Keeps a set of on/off events and derives a minor and a major state from them. Each set() reruns
 * the registered evaluators, so the states follow the events without a separate update call.
 */
#include <nuvara/com/DeviceState.h>

#include "Utils.h"

namespace nuvara {

DeviceState::DeviceState() = default;

DeviceState::~DeviceState() = default;

bool DeviceState::isOn(nuvcore::type::UnexpectedEventEnum event) const
{
    // An event that was never set counts as off; find avoids inserting it.
    const auto found = events_.find(event);
    return found != events_.end() && found->second;
}

void DeviceState::set(nuvcore::type::UnexpectedEventEnum event, bool on)
{
    events_[event] = on;
    _refresh();
}

std::string DeviceState::majorStateString() const
{
    const char* name = Utils::majorToString(majorState_);
    // A std::string must not be built from a null pointer, hence the empty text for a state
    // without a name.
    return name != nullptr ? name : "";
}

std::string DeviceState::minorStateString() const
{
    const char* name = Utils::minorToString(minorState_);
    return name != nullptr ? name : "";
}

void DeviceState::_refresh()
{
    minorState_ = MinorState::PRINTER_UNKNOWN;
    // Registration order is priority: the first evaluator that answers something other than
    // PRINTER_UNKNOWN decides, and later ones are not run.
    for (const std::unique_ptr<StateEvaluator>& evaluator : evaluators_) {
        minorState_ = evaluator->evaluate(*this);
        if (minorState_ != MinorState::PRINTER_UNKNOWN) {
            majorState_ = Utils::majorFromMinor(minorState_);
            return;
        }
    }
    // No evaluator objected, or none is registered, so the printer counts as ready.
    minorState_ = MinorState::PRINTER_READY;
    majorState_ = Utils::majorFromMinor(minorState_);
}

// Takes ownership of the evaluator and ignores null. The states are not recomputed until the next
// set().
void DeviceState::_registerEvaluator(StateEvaluator* evaluator)
{
    if (evaluator != nullptr) {
        evaluators_.emplace_back(evaluator);
    }
}

} // namespace nuvara
