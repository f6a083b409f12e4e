#include "option/converter/gpd_feature_uv_management.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_uv_management::updateUvManagementOptions(OptionsConverterData* data, const char* value,
                                                          int face)
{
    IGDataOptions* options = data->face(face);
    // A blank-panel YMCFK job on model group 40 always sends its UV panel,
    // except for a monochrome back face that asks for none.
    if (data->document()->getOption(K::RIBBON_CODE) == 1002 && data->model() == 40 &&
        data->face(0)->getOption(K::SEND_BLANK_PANEL) == 1 && data->isStandard() &&
        OptionsConverterData::matches(value, "NOUV")) {
        const bool monochromeBack = face == 1 && data->face(1)->getOption(K::FACE_COLOR_MODE) == 13;
        options->setOption(K::UV_MANAGEMENT, monochromeBack ? 0 : 23);
    }
    if (auto uv = OptionsConverterData::firstMatch(value, {{"FULLUV", 23}, {"BMPUV", 24}})) {
        options->setOption(K::UV_MANAGEMENT, *uv);
    }
    if (data->isRetransfer() && options->getOption(K::UV_MANAGEMENT) != 0) {
        data->setBothFaces(K::SILVER_MANAGEMENT, 0);
    }
}

void gpd_feature_uv_management::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    updateUvManagementOptions(data, data->feature("FUvManagement"), 0);
    updateUvManagementOptions(data, data->feature("BUvManagement"), 1);
}

} // namespace nuvprn::processor::raw::option::converter
