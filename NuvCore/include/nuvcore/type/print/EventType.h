#pragma once

#include <cstdint>

namespace nuvcore::type::print {

// The kind of a print job event: 1 a job was added to the jobs list, 0 a job
// was removed or its resources freed, 6 the answer to an unexpected event was
// notified; the job monitor sends further values of its own.
enum class EventType : std::int32_t
{
    JobRemoved = 0,
    JobAdded = 1,
    UnexpectedEventAnswered = 6,
};

} // namespace nuvcore::type::print
