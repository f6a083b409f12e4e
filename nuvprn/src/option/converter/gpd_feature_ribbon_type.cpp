#include "option/converter/gpd_feature_ribbon_type.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>
#include <optional>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

namespace {

void setMonochrome(OptionsConverterData* data)
{
    data->setBothFaces(K::FACE_COLOR_MODE, 13);
    data->setBothFaces(K::HALFTONING, 18);
}

int colourRibbonCode(OptionsConverterData* data, const char* name, int code)
{
    // Every matching prefix replaces the code, so the longest match of a
    // family wins.
    static constexpr OptionsConverterData::Choice kColour[] = {
        {"RC_YMCK", 1000},    {"RC_YMCKK", 1001},   {"RC_YMCKI", 1004},   {"RC_YMCKKI", 1005},
        {"RC_YMCFK", 1002},   {"RC_YMCKO", 0},      {"RC_YMCKOS", 3},     {"RC_YMCKOO", 13},
        {"RC_YMCKOOS", 15},   {"RC_YMCKOK", 4},     {"RC_YMCKOS13", 5},   {"RC_YMCKOKOS", 10},
        {"RC_YMCKOKS13", 9},  {"RC_YMCKK_A", 1001}, {"RC_YMCKI_A", 1004}, {"RC_YMCKH_A", 1003},
        {"RC_YMCFK_A", 1002}, {"RC_YMCKSI_A", 1005}};
    static constexpr const char* kShortPanel[] = {"RC_YMCKOS", "RC_YMCKOS13", "RC_YMCKOKOS", "RC_YMCKOKS13"};
    for (const auto& choice : kColour) {
        if (!OptionsConverterData::matches(name, choice.word)) {
            continue;
        }
        code = choice.value;
        for (const char* word : kShortPanel) {
            if (std::strcmp(word, choice.word) == 0) {
                data->setBothFaces(K::SHORT_PANEL_MANAGEMENT, 3);
            }
        }
    }
    return code;
}

} // namespace

void gpd_feature_ribbon_type::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const int model = data->model();
    data->setBothFaces(K::FACE_COLOR_MODE, 12);
    data->setBothFaces(K::HALFTONING, 0);
    const int start = data->isRetransfer() ? 1000 : 0;
    data->document()->setOption(K::RIBBON_CODE, start);
    const char* name = data->feature("GRibbonType");
    if (name == nullptr) {
        return;
    }
    int code = start;
    if (OptionsConverterData::matches(name, "RC_")) {
        code = colourRibbonCode(data, name, start);
    } else if (auto mono = OptionsConverterData::firstMatch(
                   name, {{"RM_KOO", 14}, {"RM_KO", 1}, {"RM_SOKO", 12}, {"RM_SO", 16}})) {
        code = *mono;
        setMonochrome(data);
    } else if (OptionsConverterData::matches(name, "RM_")) {
        setMonochrome(data);
        data->setBothFaces(K::OVERLAY_MANAGEMENT, 0);
        std::optional<int> found;
        if (model == 40) {
            found = OptionsConverterData::firstMatch(name, {{"RM_KBLACK_R", 1100}});
        } else {
            found = OptionsConverterData::firstMatch(name, {{"RM_KBLACK", 100},
                                                            {"RM_KWHITE", 105},
                                                            {"RM_KRED", 103},
                                                            {"RM_KGREEN", 102},
                                                            {"RM_KBLUE", 101},
                                                            {"RM_KSCRATCH", 108},
                                                            {"RM_KMETALSILVER", 107},
                                                            {"RM_KMETALGOLD", 106},
                                                            {"RM_KSIGNATURE", 114},
                                                            {"RM_KWAX", 112},
                                                            {"RM_KPREMIUM", 115},
                                                            {"RM_KRMS", 116},
                                                            {"RM_HOLO", 91}});
        }
        code = found.value_or(start);
    }
    data->document()->setOption(K::RIBBON_CODE, code);
}

} // namespace nuvprn::processor::raw::option::converter
