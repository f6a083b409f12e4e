#include "option/converter/gpd_feature_trackXdata.h"

#include "option/converter/OptionsConverterData.h"
#include "type/AggregatePersistence.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/MagneticTrack.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

namespace {

// The tracks go with the cards that carry them, not with whichever card
// comes first after the options.
constexpr int kWithTrackCards = type::AggregatePersistence::WITH_TRACK_CARDS;

} // namespace

void gpd_feature_trackXdata::addNuvMagData(OptionsConverterData* data, const char* const* tracks)
{
    std::string commands;
    for (int track = 0; track < 3; ++track) {
        if (tracks[track] != nullptr) {
            commands += "\x1b"
                        "Dm;" +
                        std::to_string(track + 1) + ";" + tracks[track] + "\r";
        }
    }
    if (commands.empty()) {
        return;
    }
    const int model = data->model();
    if (model != 42 && model != 43) {
        char open[64];
        const int length = std::snprintf(open, sizeof(open), "\x1bPsync;7;1\r<MAG Size=%lu>\x1bPsync;7;0\r",
                                         static_cast<unsigned long>(commands.size() + 11));
        data->addCommand(2, open, length, 8001, kWithTrackCards);
        data->addCommand(2, "</MAG>", 6, 7999, kWithTrackCards);
    }
    data->addCommand(2, commands.data(), static_cast<int>(commands.size()), 8000, kWithTrackCards);
}

void gpd_feature_trackXdata::addMtarMagData(OptionsConverterData* data, const char* const* tracks)
{
    if (tracks[0] == nullptr && tracks[1] == nullptr && tracks[2] == nullptr) {
        return;
    }
    if (data->montaro == nullptr) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [gpd_feature_trackXdata::addMtarMagData] [ERROR - no Montaro "
                           L"command table]");
        data->fail(OptionsConverterData::COMMAND_REFUSED);
        return;
    }
    struct Encoding
    {
        int track;
        int coding;
        char character;
        bool jis;
    };
    static constexpr Encoding kEncodings[] = {{0, 1, '0', false}, {0, 8, '1', true},  {0, 6, '5', true},
                                              {1, 2, '2', false}, {2, 3, '3', false}, {2, 8, '4', true}};
    static constexpr K::Keys kCodings[] = {K::MAG_T1_ENCODING, K::MAG_T2_ENCODING, K::MAG_T3_ENCODING};
    std::string items[2]; // ISO, JIS
    for (const Encoding& encoding : kEncodings) {
        const char* text = tracks[encoding.track];
        if (text == nullptr || data->document()->getOption(kCodings[encoding.track]) != encoding.coding) {
            continue;
        }
        const std::vector<unsigned char> encoded = data->montaro->magEncoding(
            reinterpret_cast<const unsigned char*>(text), static_cast<unsigned>(std::strlen(text)),
            static_cast<unsigned char>(encoding.character));
        std::string& buffer = items[encoding.jis ? 1 : 0];
        const std::string item =
            "B," + std::to_string(encoded.size()) + "," + std::string(encoded.begin(), encoded.end()) + "\n";
        if (encoded.empty() || buffer.size() + item.size() > kMontaroBufferSize) {
            InternalLog::print(log::ERROR,
                               L"[RAWPROCESSOR] [gpd_feature_trackXdata::addMtarMagData] [ERROR - track %d "
                               L"item of %lu bytes refused]",
                               encoding.track + 1, static_cast<unsigned long>(item.size()));
            data->fail(OptionsConverterData::COMMAND_REFUSED);
            return;
        }
        buffer += item;
    }
    struct Block
    {
        const char* begin;
        const char* end;
        unsigned short weight;
    };
    static constexpr Block kBlocks[] = {{"D,MAG_ISO_BEGIN\n", "D,MAG_ISO_END\n", 14100},
                                        {"D,MAG_JIS_BEGIN\n", "D,MAG_JIS_END\n", 14110}};
    for (int i = 0; i < 2; ++i) {
        if (items[i].empty()) {
            continue;
        }
        const Block& block = kBlocks[i];
        data->addCommand(3, block.begin, static_cast<int>(std::strlen(block.begin)),
                         static_cast<unsigned short>(block.weight + 1), 0);
        data->addCommand(3, items[i].data(), static_cast<int>(items[i].size()), block.weight,
                         kWithTrackCards);
        data->addCommand(3, block.end, static_cast<int>(std::strlen(block.end)),
                         static_cast<unsigned short>(block.weight - 1), 0);
    }
}

void gpd_feature_trackXdata::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* tracks[3] = {data->featureNoDefault("Track1Data"), data->featureNoDefault("Track2Data"),
                             data->featureNoDefault("Track3Data")};
    static constexpr const char* kEncodings[3] = {"GMagT1Encoding", "GMagT2Encoding", "GMagT3Encoding"};
    for (int track = 0; track < 3; ++track) {
        if (tracks[track] == nullptr) {
            continue;
        }
        const std::string problem = nuvprn::option::magneticTrackProblem(
            track + 1, data->featureNoDefault(kEncodings[track]), tracks[track]);
        if (!problem.empty()) {
            InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [gpd_feature_trackXdata::convert] [ERROR - %hs]",
                               problem.c_str());
            data->fail(OptionsConverterData::MAG_TRACK_TOO_LONG);
            return;
        }
    }
    if (data->isStandard()) {
        addNuvMagData(data, tracks);
    } else if (data->isRetransfer()) {
        addMtarMagData(data, tracks);
    }
}

} // namespace nuvprn::processor::raw::option::converter
