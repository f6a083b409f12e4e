// The colour-profile step: refused parameters and profiles leave the bitmap as it was, rows are
// converted at their padded stride and never beyond the buffer.

#include "graphic/ColorProfileProcessor.h"
#include "log/InternalLog.h"
#include "raster/ProfileBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>
#include <vector>

namespace {

using nuvprn::processor::raw::gprocessor::ColorProfileProcessor;
using testing::HasSubstr;

using nuvprn::test::profileBytes;

/// An RGB output profile that differs from sRGB: gamma 1.8 and other primaries.
std::vector<unsigned char> cardRgbProfile()
{
    cmsCIExyY white = {0.3457, 0.3585, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return profileBytes(profile);
}

std::string run(ColorProfileProcessor& processor, std::vector<unsigned char>& bitmap, unsigned width,
                unsigned rows, bool& result)
{
    nuvprn::log::InternalLog::enable();
    testing::internal::CaptureStderr();
    unsigned char* data = bitmap.data();
    result = processor.process(&data, static_cast<unsigned>(bitmap.size()), width, rows);
    std::string text = testing::internal::GetCapturedStderr();
    nuvprn::log::InternalLog::disable();
    return text;
}

std::vector<unsigned char> pattern(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) {
        v[i] = static_cast<unsigned char>(i * 29 + 3);
    }
    return v;
}

TEST(ColorProfileProcessorTest, RowStrideIsPaddedToFourBytes)
{
    EXPECT_EQ(ColorProfileProcessor::stride(5), 16u);
    EXPECT_EQ(ColorProfileProcessor::stride(4), 12u);
    EXPECT_EQ(ColorProfileProcessor::stride(1), 4u);
}

TEST(ColorProfileProcessorTest, RefusalsLogTheirLineAndLeaveTheBitmap)
{
    std::vector<unsigned char> rgb = cardRgbProfile();
    std::vector<unsigned char> garbage(200, 0x5A);
    std::vector<unsigned char> lab = profileBytes(cmsCreateLab4Profile(nullptr));
    struct Case
    {
        std::vector<unsigned char>* profile;
        ColorProfileProcessor::RenderingType rendering;
        unsigned width, rows;
        const char* line;
    };
    const Case cases[] = {
        {&rgb, ColorProfileProcessor::NONE, 5, 3,
         "[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid profile parameters]"},
        {nullptr, ColorProfileProcessor::PERCEPTUAL, 5, 3, "[Invalid profile parameters]"},
        {&garbage, ColorProfileProcessor::PERCEPTUAL, 5, 3,
         "[RAWPROCESSOR] [ColorProfileProcessor::process] [Unable to load input or output profile]"},
        {&lab, ColorProfileProcessor::PERCEPTUAL, 5, 3,
         "[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid Transformation]"},
        {&rgb, ColorProfileProcessor::PERCEPTUAL, 5, 4,
         "[Invalid bitmap size]"}, // 4 rows of 16 bytes do not fit 48
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ColorProfileProcessor processor;
        if (c.profile != nullptr) {
            processor.setOutputProfile(c.profile->data(), static_cast<unsigned>(c.profile->size()));
        }
        processor.setRendering(c.rendering);
        std::vector<unsigned char> bitmap = pattern(48);
        const std::vector<unsigned char> before = bitmap;
        bool result = true;
        EXPECT_THAT(run(processor, bitmap, c.width, c.rows, result), HasSubstr(c.line));
        EXPECT_FALSE(result);
        EXPECT_EQ(bitmap, before);
    }
}

TEST(ColorProfileProcessorTest, ConvertsEveryRowAndKeepsPaddingAndTrailingBytes)
{
    std::vector<unsigned char> profile = cardRgbProfile();
    ColorProfileProcessor processor;
    processor.setOutputProfile(profile.data(), static_cast<unsigned>(profile.size()));
    processor.setRendering(ColorProfileProcessor::PERCEPTUAL);
    // 5 pixels a row: 15 bytes of pixels and one of padding; 3 rows and 5 trailing bytes.
    std::vector<unsigned char> bitmap = pattern(3 * 16 + 5);
    const std::vector<unsigned char> before = bitmap;
    bool result = false;
    run(processor, bitmap, 5, 3, result);
    ASSERT_TRUE(result);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(bitmap[r * 16 + 15], before[r * 16 + 15]) << r;
        EXPECT_NE(std::vector<unsigned char>(bitmap.begin() + r * 16, bitmap.begin() + r * 16 + 15),
                  std::vector<unsigned char>(before.begin() + r * 16, before.begin() + r * 16 + 15))
            << r;
    }
    EXPECT_EQ(std::vector<unsigned char>(bitmap.end() - 5, bitmap.end()),
              std::vector<unsigned char>(before.end() - 5, before.end()));
    // No rows: nothing converted, still a success.
    std::vector<unsigned char> none = pattern(8);
    run(processor, none, 5, 0, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(none, pattern(8));
}

TEST(ColorProfileProcessorTest, SrgbOutputKeepsTheColours)
{
    std::vector<unsigned char> profile = profileBytes(cmsCreate_sRGBProfile());
    ColorProfileProcessor processor;
    processor.setOutputProfile(profile.data(), static_cast<unsigned>(profile.size()));
    processor.setRendering(ColorProfileProcessor::SATURATION);
    std::vector<unsigned char> bitmap = pattern(4 * 12);
    const std::vector<unsigned char> before = bitmap;
    bool result = false;
    run(processor, bitmap, 4, 4, result);
    ASSERT_TRUE(result);
    for (size_t i = 0; i < bitmap.size(); ++i) {
        EXPECT_NEAR(bitmap[i], before[i], 1) << i;
    }
}

} // namespace
