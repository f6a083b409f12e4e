#pragma once

#include <nuvara/com/DeviceDesc.h>

namespace nuvara {

// A CUPS queue that uses a CUPS driver: `name` is the queue name and
// `driverName` its make-and-model text up to " CUPS"; the USB fields stay
// empty.
class CupsDeviceDesc : public DeviceDesc
{
public:
    CupsDeviceDesc(const std::string& queueName, const std::string& driver);
    ~CupsDeviceDesc() override;

    // Not used by CUPS queues.
    void setData(void* data) override;
    // Asks CUPS for the queue again and reads the printer's configuration
    // folder ("PrinterIsManaged", "srvAddress"); an empty record when the
    // queue no longer exists. Blocks for the CUPS server.
    Device makeDevice(nuvara_model_e model) const override;
};

} // namespace nuvara
