#pragma once

#include <nuvara/com/DeviceEnumerator.h>

namespace nuvara {

// The CUPS queues of the default server whose make-and-model text holds
// " CUPS" (the mark of a CUPS driver), as CupsDeviceDesc descriptions in the
// server's order. Empty without the CUPS library or server. Blocks for the
// server's answer.
class CupsDeviceEnumerator : public DeviceEnumerator
{
public:
    CupsDeviceEnumerator() = default;
    ~CupsDeviceEnumerator() override;

    std::vector<std::shared_ptr<DeviceDesc>> enumerate() const override;
};

} // namespace nuvara
