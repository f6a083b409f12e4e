#pragma once

#include <nuvara/com/Device.h>

#include <cstdint>
#include <string>

namespace nuvara {

// The description of one printer as one source of printers sees it. The
// device finder reads the fields to recognise the model, then lets the
// description build the complete device record for that model.
class DeviceDesc
{
public:
    DeviceDesc() = default;
    DeviceDesc(const DeviceDesc&) = default;
    DeviceDesc& operator=(const DeviceDesc&) = default;
    virtual ~DeviceDesc();

    // Source-specific data; what it points to belongs to the source.
    virtual void setData(void* data) = 0;
    // The printer's record for the model the finder recognised, its managed
    // flag included; an empty record when the printer is gone.
    virtual Device makeDevice(nuvara_model_e model) const = 0;

    std::uint32_t vid = 0;  // USB vendor id, 0 when the source has none
    std::uint32_t pid = 0;  // USB product id, 0 when the source has none
    std::string product;    // product name matched with the USB ids; may be empty
    std::string name;       // the printer's name (for CUPS the queue name)
    std::string driverName; // the driver's make-and-model text
};

} // namespace nuvara
