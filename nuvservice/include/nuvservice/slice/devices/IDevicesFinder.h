#pragma once

#include <nuvara/com/Device.h>

#include <vector>

namespace slice::devices {

// Where the detector learns which printers the system has.
class IDevicesFinder
{
public:
    virtual ~IDevicesFinder() = default;
    // The printers of the build's brand, in the finder's order. May block.
    virtual std::vector<nuvara::Device> FindAll() = 0;
};

} // namespace slice::devices
