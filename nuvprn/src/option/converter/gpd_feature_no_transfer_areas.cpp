#include "option/converter/gpd_feature_no_transfer_areas.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cctype>
#include <string>
#include <vector>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

int gpd_feature_no_transfer_areas::parseAreas(const char* text, Area* areas)
{
    int count = 0;
    Area area{};
    int index = 0;
    long number = 0;
    bool digits = false;
    bool refused = false;
    for (const char* c = text;; ++c) {
        const bool end = *c == '\0';
        if (std::isdigit(static_cast<unsigned char>(*c)) != 0) {
            digits = true;
            refused = refused || index >= kMaxNumbers;
            number = number * 10 + (*c - '0');
            if (number > kMaxValue) {
                refused = true;
                number = 0;
            }
        } else if (*c == 'x' || *c == ':' || *c == ';' || end) {
            if (index < kMaxNumbers) {
                area.values[index] = static_cast<int>(number);
            }
            ++index;
            number = 0;
            if (*c == 'x') {
                refused = refused || index >= kMaxNumbers + 1;
                continue;
            }
            if (refused) {
                InternalLog::print(log::WARNING,
                                   L"[RAWPROCESSOR] [gpd_feature_no_transfer_areas::parseAreas] [WARNING - "
                                   L"area %d refused (%d numbers, at most %d, each at most %ld)]",
                                   count + 1, index, kMaxNumbers, kMaxValue);
            } else if (digits && count < kMaxAreas) {
                areas[count++] = area;
            }
            area = Area{};
            index = 0;
            digits = false;
            refused = false;
            if (end) {
                break;
            }
        }
    }
    return count;
}

void gpd_feature_no_transfer_areas::addNoTransferAreas(OptionsConverterData* data, int face)
{
    const char* value = data->featureNoDefault(face == 0 ? "IFNoTransferAreas" : "IBNoTransferAreas");
    const int ribbon = data->document()->getOption(K::RIBBON_CODE);
    if (value == nullptr || (ribbon != 1004 && ribbon != 1005)) {
        return;
    }
    Area areas[kMaxAreas];
    const int count = parseAreas(value, areas);
    if (count == 0) {
        return;
    }
    data->face(face)->setOption(K::DUAL_DEPOSIT, 0);
    for (int i = 0; i < count; ++i) {
        const int* v = areas[i].values;
        data->addFormatted(face == 0 ? 2 : 4, static_cast<unsigned short>(1000 - i), "Winh;%i;%i;%i;%i", v[0],
                           v[1], v[2], v[3]);
    }
    // The closing item is sent with its terminating NUL (14 bytes).
    static constexpr char kClose[] = "\x1bSp;i\r\x1bWcb;i\r";
    data->addCommand(face == 0 ? 3 : 5, kClose, sizeof(kClose), 15000, 0);
}

void gpd_feature_no_transfer_areas::MtarAddNoTransferAreas(OptionsConverterData* data, int face)
{
    const char* value = data->feature(face == 0 ? "IFNoTransferAreas" : "IBNoTransferAreas");
    if (value == nullptr) {
        return;
    }
    if (data->montaro == nullptr) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [gpd_feature_no_transfer_areas::MtarAddNoTransferAreas] [ERROR - "
                           L"no Montaro command table]");
        data->fail(OptionsConverterData::COMMAND_REFUSED);
        return;
    }
    const std::vector<unsigned char> command = data->montaro->noTransferArea(value);
    if (command.empty()) {
        return;
    }
    const int location = face == 0 ? 3 : 5;
    const std::string header = "B," + std::to_string(command.size() - 1) + ",";
    data->addCommand(location, header.data(), static_cast<int>(header.size()), 16001, 0);
    data->addCommand(location, command.data(), static_cast<int>(command.size()), 16000, 0);
}

void gpd_feature_no_transfer_areas::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    for (int face = 0; face < 2; ++face) {
        if (data->isStandard()) {
            addNoTransferAreas(data, face);
        } else if (data->isRetransfer()) {
            MtarAddNoTransferAreas(data, face);
        }
    }
}

} // namespace nuvprn::processor::raw::option::converter
