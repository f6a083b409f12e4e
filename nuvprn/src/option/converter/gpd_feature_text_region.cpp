#include "option/converter/gpd_feature_text_region.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cctype>
#include <cstring>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

namespace {

long long ceilDiv(long long value, long long divisor)
{
    return value <= 0 ? value : (value + divisor - 1) / divisor;
}

unsigned clampToZero(long long value)
{
    return value < 0 ? 0U : static_cast<unsigned>(value);
}

} // namespace

void gpd_feature_text_region::addTextRect(const long long* values, int tag, OptionsConverterData* data,
                                          int face)
{
    long long p = values[0];
    long long q = values[1];
    long long r = values[2];
    long long s = values[3];
    const int model = data->model();
    const bool portrait =
        OptionsConverterData::matches(data->featureNoDefault("IGRegionOrientation"), "PORTRAIT");
    IGDataOptions* front = data->face(0);
    if (data->pageHeader != nullptr && front->getOption(K::ORIENTATION_CC90) == 1) {
        const int dpiX = front->getOption(K::DPI_X);
        const long long k = model == 40 ? 1 : dpiX == 1200 ? 4 : dpiX == 600 ? 2 : 1;
        const long long height =
            k * ceilDiv(static_cast<long long>(front->getOption(K::CARD_HEIGHT)) * front->getOption(K::DPI_Y),
                        300);
        const long long turned[4] = {height - q, p, height - s, r};
        p = turned[0];
        q = turned[1];
        r = turned[2];
        s = turned[3];
    }
    const int resolution = data->face(face)->getOption(K::DPI_X);
    if (data->isStandard() && model != 40 && (resolution == 600 || resolution == 1200)) {
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [OptionsConverter::addTextRect] [600/1200 DPI management]");
        if (data->pageHeader != nullptr || portrait) {
            p = ceilDiv(p * 300, resolution);
            r = ceilDiv(r * 300, resolution);
        } else {
            q = ceilDiv(q * 300, resolution);
            s = ceilDiv(s * 300, resolution);
        }
    }
    const unsigned char band = static_cast<unsigned char>(tag % 256);
    switch (data->rectangles->add(face, clampToZero(p), clampToZero(r), clampToZero(q), clampToZero(s), band,
                                  -1)) {
    case ITextRectangles::ADDED:
        InternalLog::print(
            log::DEBUG, L"[RAWPROCESSOR] [OptionsConverter::addTextRect] [Rect (%u, %u, %u, %u) tag %u]",
            clampToZero(p), clampToZero(q), clampToZero(r), clampToZero(s), static_cast<unsigned>(band));
        break;
    case ITextRectangles::NO_LIST:
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [StdLGRectManager::Add] [WARNING - NULL list]");
        break;
    case ITextRectangles::FAILED:
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [OptionsConverter::addTextRect] [WARNING - Failed to add rectangle]");
        break;
    }
}

void gpd_feature_text_region::updateTextRegionOptions(OptionsConverterData* data, const char* text, int face)
{
    if (text == nullptr) {
        return;
    }
    if (data->rectangles == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [gpd_feature_text_region::updateTextRegionOptions] [WARNING - "
                           L"NULL rectangle manager]");
        return;
    }
    auto parseError = [text]() {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [OptionsConverter::updateTextRegionOptions] [WARNING - Parsing error (%hs)]",
            text);
    };
    // Read from the last character back: each number grows by its digits'
    // powers of ten, the numbers of an entry arrive s, r, q, p.
    long long numbers[kMaxNumbers] = {};
    int count = 0;
    long long current = 0;
    long long power = 1;
    int digits = 0;
    bool zeroed = false;
    bool inTag = false;
    bool tagged = false;
    int tag = 0;
    bool entryEmpty = true;
    for (long i = static_cast<long>(std::strlen(text)) - 1; i >= -1; --i) {
        const char c = i >= 0 ? text[i] : ':';
        if (c == ':' || c == ';') {
            if (inTag) {
                parseError();
                return;
            }
            long long values[kMaxNumbers] = {};
            if (!entryEmpty) {
                numbers[count++] = zeroed ? 0 : current;
                for (int n = 0; n < count; ++n) {
                    values[n] = numbers[count - 1 - n];
                }
            }
            addTextRect(values, tag, data, face);
            count = 0;
            current = 0;
            power = 1;
            digits = 0;
            zeroed = false;
            tag = 0;
            tagged = false;
            entryEmpty = true;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            if (++digits > kMaxDigits) {
                InternalLog::print(log::WARNING,
                                   L"[RAWPROCESSOR] [OptionsConverter::updateTextRegionOptions] [WARNING - "
                                   L"number of more than %d digits]",
                                   kMaxDigits);
                parseError();
                return;
            }
            current += (c - '0') * power;
            power *= 10;
        } else if (c == '-' && !inTag) {
            zeroed = true;
        } else if (c == ')' && entryEmpty && !tagged) {
            inTag = true;
        } else if (c == '(' && inTag) {
            tag = static_cast<int>(current);
            inTag = false;
            tagged = true;
            current = 0;
            power = 1;
            digits = 0;
            // The tag is not a number of the entry: the entry stays empty
            // until its first number character.
            continue;
        } else if (c == 'x' && !inTag) {
            if (count == kMaxNumbers - 1) {
                InternalLog::print(log::WARNING,
                                   L"[RAWPROCESSOR] [OptionsConverter::updateTextRegionOptions] [WARNING - "
                                   L"more than %d numbers in an entry]",
                                   kMaxNumbers);
                parseError();
                return;
            }
            numbers[count++] = zeroed ? 0 : current;
            current = 0;
            power = 1;
            digits = 0;
            zeroed = false;
        } else {
            parseError();
            return;
        }
        entryEmpty = entryEmpty && inTag;
    }
}

void gpd_feature_text_region::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    updateTextRegionOptions(data, data->feature("IFTextRegion"), 0);
    updateTextRegionOptions(data, data->feature("IBTextRegion"), 1);
}

} // namespace nuvprn::processor::raw::option::converter
