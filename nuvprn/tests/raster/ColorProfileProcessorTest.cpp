// The colour-profile step: refused parameters and profiles leave the bitmap as it was, rows are
// converted at their padded stride and never beyond the buffer.

#include "graphic/ColorProfileProcessor.h"
#include "graphic/IccRowTransform.h"
#include "raster/ProfileBytes.h"
#include <nuvprn/log/InternalLog.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using nuvprn::processor::raw::gprocessor::ColorProfileProcessor;
using testing::HasSubstr;

using nuvprn::test::profileBytes;

/// An RGB output profile that differs from sRGB: gamma 1.8 and other primaries.
std::vector<unsigned char> cardRgbProfile(double gamma = 1.8)
{
    // Red and blue sit where sRGB has them. The green at 0.21, 0.71 against sRGB's 0.30, 0.60, the
    // D50 white and the gamma are what make converted colours differ.
    cmsCIExyY white = {0.3457, 0.3585, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    // One curve serves all three channels. The profile stores its own copies, so the curve is
    // freed once, and only after the profile has been created.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return profileBytes(profile);
}

// Returns what the processor logged and puts its verdict in the last parameter. The log is
// switched on and standard error captured only around the call, so every path has to reach the end
// of this function to restore both.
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
        // 29 is odd, so the values repeat only after 256 bytes and neighbours always differ: 3,
        // 32, 61 and so on, wrapping at index 9 from 264 to 8. A shifted or skipped byte therefore
        // shows up in a comparison.
        v[i] = static_cast<unsigned char>(i * 29 + 3);
    }
    return v;
}

// A pixel takes 3 bytes and a row is rounded up to a multiple of 4: 5 pixels need 15 and get 16, 4
// pixels need exactly 12, and 1 pixel needs 3 and gets 4.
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
    // Five pixels by three rows fill the 48 bytes exactly, so each row of the table fails for its
    // own reason alone. The Lab profile can be loaded, unlike the garbage, but no transform to
    // three-byte colour pixels can be made with it.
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
        // Starts out as the opposite of what is expected, so the check below passes only if the
        // processor reported the failure itself.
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
    // Byte 15 of each 16-byte row is padding and must survive, while the 15 bytes before it must
    // change. Checking row by row catches a conversion that stops early or steps by 15 instead of
    // 16.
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
    // The 8 bytes are fewer than a single row of 16, but zero rows need no space, so the size
    // check must let this through.
    run(processor, none, 5, 0, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(none, pattern(8));
}

// With sRGB on both sides the conversion should change nothing, so a difference of 1 is allowed
// for rounding only. Four pixels fill their 12 bytes without padding, which lets every byte be
// compared.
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

/// The transforms are kept for the whole process and shared: threads converting at once with more
/// profiles than are kept (so that kept transforms are pushed out while others use them) each get
/// the bytes a single thread gets.
TEST(ColorProfileProcessorTest, ThreadsShareTheKeptTransforms)
{
    constexpr int PROFILES = 6, THREADS = 4, ROUNDS = 3;
    std::vector<std::vector<unsigned char>> profiles;
    std::vector<std::vector<unsigned char>> expected;
    // The expected bytes are worked out before any thread starts, one profile after another, with
    // gammas from 1.4 to 2.4. Six pixels take 18 bytes, padded to 20, so five rows make 100 bytes.
    for (int p = 0; p < PROFILES; ++p) {
        profiles.push_back(cardRgbProfile(1.4 + 0.2 * p));
        ColorProfileProcessor processor;
        processor.setOutputProfile(profiles[p].data(), static_cast<unsigned>(profiles[p].size()));
        processor.setRendering(ColorProfileProcessor::PERCEPTUAL);
        expected.push_back(pattern(5 * 20));
        unsigned char* data = expected[p].data();
        ASSERT_TRUE(processor.process(&data, static_cast<unsigned>(expected[p].size()), 6, 5));
    }
    // Sized before the threads start, so the outer vector never moves while they run. Each thread
    // appends only to its own element, which is why no lock is needed.
    std::vector<std::vector<std::vector<unsigned char>>> got(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The rest is
        // captured by reference and stays valid because the threads are joined before the function
        // ends.
        threads.emplace_back([&, t] {
            for (int k = 0; k < ROUNDS * PROFILES; ++k) {
                // Starting one profile further per thread makes them ask for different transforms
                // at the same moment: at step 0 they use profiles 0, 1, 2 and 3. The comparison at
                // the end must use the same formula.
                const int p = (k + t) % PROFILES;
                ColorProfileProcessor processor;
                processor.setOutputProfile(profiles[p].data(), static_cast<unsigned>(profiles[p].size()));
                processor.setRendering(ColorProfileProcessor::PERCEPTUAL);
                std::vector<unsigned char> bitmap = pattern(5 * 20);
                unsigned char* data = bitmap.data();
                if (!processor.process(&data, static_cast<unsigned>(bitmap.size()), 6, 5)) {
                    // A failure is recorded as an empty result, which matches no expected bitmap.
                    // The main thread then reports it with the thread and step.
                    bitmap.clear();
                }
                got[t].push_back(bitmap);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int t = 0; t < THREADS; ++t) {
        for (int k = 0; k < ROUNDS * PROFILES; ++k) {
            EXPECT_EQ(got[t][k], expected[(k + t) % PROFILES]) << "thread " << t << " face " << k;
        }
    }
}

/// The row transform against a plain Little CMS transform (TYPE_BGR_8 both sides, flags 0) on
/// every one of the 2^24 colours, by every walk this processor has: the sampled LUT profile in
/// both renderings must take the fastest table walk, the matrix profile the pipeline, and all
/// must give Little CMS's bytes exactly. Then runs of one colour (1 to 19 pixels, which the walks
/// shortcut), converted in place.
TEST(ColorProfileProcessorTest, RowTransformGivesLittleCmsBytesForEveryColour)
{
    using nuvprn::processor::raw::gprocessor::IccRowTransform;
    using Walk = IccRowTransform::Walk;
    struct Case
    {
        const char* profile;
        unsigned intent;
        bool walksTable;
    };
    const Case cases[] = {{"card-lut.icc", INTENT_PERCEPTUAL, true},
                          {"card-lut.icc", INTENT_SATURATION, true},
                          {"card-rgb.icc", INTENT_PERCEPTUAL, false}};
    // The enumerator values serve as a ranking from slowest to fastest and as indexes further
    // down, so reordering them would change what this test checks.
    const Walk walks[] = {Walk::PIPELINE, Walk::TABLE, Walk::TABLE_SSE41, Walk::TABLE_AVX2};
    for (const Case& c : cases) {
        std::ifstream in(std::string(NUVPRN_SAMPLES_DIR) + "/" + c.profile, std::ios::binary);
        // Reads the whole file. A missing one gives an empty vector instead of an error, which the
        // next check turns into a failure naming the profile.
        const std::vector<unsigned char> profile{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(profile.empty()) << c.profile;
        // Starts as true so that a successful create has to clear it.
        bool unreadable = true;
        std::unique_ptr<IccRowTransform> ours(IccRowTransform::create(
            profile.data(), static_cast<unsigned>(profile.size()), c.intent, unreadable));
        ASSERT_NE(ours, nullptr) << c.profile;
        EXPECT_FALSE(unreadable);
        EXPECT_EQ(ours->walksTable(), c.walksTable) << c.profile << " " << c.intent;
        EXPECT_EQ(ours->hasWalk(Walk::TABLE), c.walksTable);
        for (const Walk walk : walks) {
            if (ours->hasWalk(walk)) {
                EXPECT_GE(static_cast<int>(ours->walk()), static_cast<int>(walk)) << "not the fastest";
            }
        }
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE output =
            cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
        cmsHTRANSFORM plain = cmsCreateTransform(srgb, TYPE_BGR_8, output, TYPE_BGR_8, c.intent, 0);
        // The transform holds what it needs from the profiles, so both can be closed as soon as it
        // exists.
        cmsCloseProfile(srgb);
        cmsCloseProfile(output);
        ASSERT_NE(plain, nullptr);
        // One plane of 65536 colours (every blue and green) per red value.
        std::vector<unsigned char> colours(3 * 65536), expected(colours.size()), got(colours.size());
        // Mismatching bytes are counted rather than asserted one by one, as each pass covers 3 *
        // 2^24 of them, about 50 million. The index is the walk's numeric value, so values must
        // stay below 4; slot 0 also takes the mismatches of convert.
        long differing[4] = {};
        for (unsigned red = 0; red < 256; ++red) {
            for (unsigned k = 0; k < 65536; ++k) {
                // The low byte of the counter is blue and the high byte green, so 0x1234 gives
                // blue 0x34 and green 0x12. Together with the 256 red planes this reaches every
                // colour once.
                colours[3 * k] = static_cast<unsigned char>(k);
                colours[3 * k + 1] = static_cast<unsigned char>(k >> 8);
                colours[3 * k + 2] = static_cast<unsigned char>(red);
            }
            cmsDoTransform(plain, colours.data(), expected.data(), 65536);
            ours->convert(colours.data(), got.data(), 65536);
            for (size_t i = 0; i < got.size(); ++i) {
                differing[0] += got[i] != expected[i];
            }
            for (const Walk walk : walks) {
                // The transform's own walk was already covered by convert. For a walk it does not
                // have, convertWith returns false, and the buffer is then not compared, since it
                // would still hold earlier results.
                if (walk != ours->walk() && ours->convertWith(walk, colours.data(), got.data(), 65536)) {
                    for (size_t i = 0; i < got.size(); ++i) {
                        differing[static_cast<int>(walk)] += got[i] != expected[i];
                    }
                }
            }
        }
        EXPECT_EQ(differing[0], 0) << c.profile << " " << c.intent << " by its own walk";
        for (const Walk walk : walks) {
            EXPECT_EQ(differing[static_cast<int>(walk)], 0)
                << c.profile << " " << c.intent << " walk " << static_cast<int>(walk);
        }
        std::vector<unsigned char> runs;
        // Run lengths go from 1 to 19 and start over, 190 pixels a cycle. Twenty-one cycles give
        // 3990 pixels and runs of 1, 2, 3 and 4 complete the 4000. The factors are odd, so
        // consecutive runs never share a colour.
        for (unsigned length = 1, colour = 0; runs.size() < 3 * 4000; ++colour, length = length % 19 + 1) {
            for (unsigned k = 0; k < length; ++k) {
                runs.insert(runs.end(),
                            {static_cast<unsigned char>(colour * 37), static_cast<unsigned char>(colour * 11),
                             static_cast<unsigned char>(colour * 5)});
            }
        }
        const auto pixels = static_cast<unsigned>(runs.size() / 3);
        std::vector<unsigned char> runsExpected(runs.size());
        cmsDoTransform(plain, runs.data(), runsExpected.data(), pixels);
        for (const Walk walk : walks) {
            // Every walk gets a fresh copy, as source and destination are the same buffer and the
            // input is lost. A walk that wrote ahead of its reading would spoil pixels still to
            // come, which the comparison would show.
            std::vector<unsigned char> inPlace = runs;
            if (ours->convertWith(walk, inPlace.data(), inPlace.data(), pixels)) {
                EXPECT_EQ(inPlace, runsExpected) << c.profile << " runs, walk " << static_cast<int>(walk);
            }
        }
        cmsDeleteTransform(plain);
    }
}

} // namespace
