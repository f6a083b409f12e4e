#pragma once

#include <nuvservice/slice/devices/IDevicesFinder.h>

namespace slice::devices {

// The device library's finder over the printing system's queues, restricted
// to the models of the build's brand, without asking a supervising service.
class DevicesFinder : public IDevicesFinder
{
public:
    std::vector<nuvara::Device> FindAll() override;

    // Every model of the model table that belongs to a brand, and the
    // Montaro retransfer printer.
    static std::vector<nuvara_model_e> BrandModels();
};

} // namespace slice::devices
