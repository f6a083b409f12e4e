// libFuzzer harness of the job options: the bytes after the first are an
// OPTIONS bundle's key/value payload, converted by every feature converter
// into a job's option sets, command lists and text rectangles. The first
// byte picks the printer family (bit 0) and whether a CUPS page header is
// given (bit 1). Every command handed over must lie inside its location's
// range and have a sane size.

#include "option/ExternalInterSettings.h"
#include "option/OptionsConverter.h"
#include <nuvprn/option/JobOptions.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

class Locations : public option::converter::ICommandLocations
{
public:
    bool add(int location, const unsigned char* data, int size, unsigned short, int persistence,
             bool) override
    {
        require(location >= 0 && location < 8);
        require(data != nullptr && size > 0 && size <= option::ExternalInterSettings::kMaxSize + 64);
        require(persistence >= 0 && persistence <= 2);
        volatile unsigned char sum = 0;
        for (int i = 0; i < size; ++i) {
            sum = sum + data[i];
        }
        return true;
    }
};

class Rectangles : public option::converter::ITextRectangles
{
public:
    AddResult add(int face, unsigned, unsigned, unsigned, unsigned, unsigned char, int) override
    {
        require(face == 0 || face == 1);
        return ++count_ % 7 == 0 ? FAILED : ADDED;
    }

private:
    int count_ = 0;
};

class Montaro : public option::converter::IMontaroCommands
{
public:
    std::vector<unsigned char> magEncoding(const unsigned char* data, unsigned size,
                                           unsigned char coding) override
    {
        std::vector<unsigned char> out{0x1C, 0x50, 0, 0, 0, 0, 0x1B, 'M', coding};
        out.insert(out.end(), data, data + size);
        return out;
    }
    std::vector<unsigned char> noTransferArea(const char* areas) override
    {
        std::vector<unsigned char> out(areas, areas + std::strlen(areas));
        out.push_back('\n');
        return out;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto family = (data[0] & 1) != 0 ? PrinterFamily::MONTARO_FAMILY : PrinterFamily::STANDARD_FAMILY;
    cups_page_header2_t header{};
    header.HWResolution[0] = 600;
    header.HWResolution[1] = 300;
    header.Duplex = CUPS_TRUE;
    std::strcpy(header.cupsPageSizeName, "CR80");
    option::JobOptions jobOptions;
    Locations locations;
    Rectangles rectangles;
    Montaro montaro;
    const std::string defaults = "GRibbonType\nRC_YMCKO\nIFTextRegion\n1x2x3x4\n";
    option::OptionsConverter converter(data + 1, static_cast<unsigned>(size - 1), &jobOptions, &locations,
                                       &rectangles, (data[0] & 2) != 0 ? &header : nullptr, family, &defaults,
                                       nullptr, &montaro);
    const int result = converter.convert();
    require(result >= 0 && result <= 3);

    // The settings buffer itself: update every pair into a second reader
    // (three NULs end the last pair and the list whatever the bytes hold).
    std::vector<char> copy(data + 1, data + size);
    copy.insert(copy.end(), 3, '\0');
    option::ExternalInterSettings settings;
    settings.updatePCSettingsFromBuffer(copy.data());
    require(settings.length() >= 1 && settings.length() <= option::ExternalInterSettings::kMaxContent);
    char out[option::ExternalInterSettings::kMaxSize];
    int outSize = static_cast<int>(sizeof(out));
    settings.writePCSettingsToBuffer(out, &outSize);
    return 0;
}
