#include "slice/devices/DevicesFinder.h"

#include <nuvara/com/DeviceFinder.h>

namespace slice::devices {

std::vector<nuvara_model_e> DevicesFinder::BrandModels()
{
    std::vector<nuvara_model_e> models;
    for (const nuvara::Device::ModelRow& row : nuvara::Device::modelTable()) {
        // The Montaro retransfer printer has no brand in the model table, yet
        // the service's Montaro job family prints on it: it is looked for too.
        if ((row.brand != nuvara::Brand::NONE && row.model != NUVARA_MODEL_INVALIDMODEL) ||
            row.model == NUVARA_MODEL_MONTARO) {
            models.push_back(row.model);
        }
    }
    return models;
}

std::vector<nuvara::Device> DevicesFinder::FindAll()
{
    static const std::vector<nuvara_model_e> models = BrandModels();
    return nuvara::DeviceFinder::findAll(models, false);
}

} // namespace slice::devices
