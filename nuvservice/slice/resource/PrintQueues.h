#pragma once

#include <functional>
#include <string>

namespace slice::resource {

// What the printing system answers about a queue name.
enum class QueueState
{
    Present, // the queue exists
    Absent,  // the printing system answered that it has no such queue
    Unknown, // it could not be asked (no library, server not answering)
};

using QueueLookup = std::function<QueueState(const std::string& name)>;

// Asks the default CUPS server for the queue; blocks for its answer.
QueueState cupsQueueState(const std::string& name);

} // namespace slice::resource
