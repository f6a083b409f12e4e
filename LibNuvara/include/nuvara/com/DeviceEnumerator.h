#pragma once

#include <nuvara/com/DeviceDesc.h>

#include <memory>
#include <vector>

namespace nuvara {

// One source of printer descriptions (on this platform: the CUPS queues).
// Implementations keep no state between calls and may be used from several
// threads at once.
class DeviceEnumerator
{
public:
    DeviceEnumerator() = default;
    DeviceEnumerator(const DeviceEnumerator&) = delete;
    DeviceEnumerator& operator=(const DeviceEnumerator&) = delete;
    virtual ~DeviceEnumerator();

    // The descriptions of the printers the source sees now, in the source's
    // order; new objects on every call. Never throws; empty when the source
    // cannot be asked.
    virtual std::vector<std::shared_ptr<DeviceDesc>> enumerate() const = 0;
};

} // namespace nuvara
