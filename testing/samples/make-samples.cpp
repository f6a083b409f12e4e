// Writes the processor's sample card designs and test ICC profiles into a folder:
//   make-samples <folder>
// The designs are small CR80-proportioned 24-bit BMP files (odd widths, rows padded to four
// bytes, bottom-up); the profiles are made with Little CMS from sRGB and a generated Lab table.

#include "../../LibNuvara/profiles/SaveProfile.h"

#include <lcms2.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Painter = std::function<void(int x, int y, int w, int h, unsigned char rgb[3])>;

// Appends the low 16 bits, low byte first as BMP fields need: 0x4D42 becomes 0x42 0x4D, the
// letters BM.
void put16(std::vector<unsigned char>& v, unsigned x)
{
    v.push_back(static_cast<unsigned char>(x));
    v.push_back(static_cast<unsigned char>(x >> 8));
}

void put32(std::vector<unsigned char>& v, unsigned x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// Builds the whole file in memory, a 54-byte header and then the pixel rows, asking paint for each
// pixel with y counted from the top. Gives false when the file cannot be opened.
bool writeBmp(const std::string& path, int w, int h, const Painter& paint)
{
    // Rounds the row length up to a multiple of four: 255 pixels take 765 bytes and get a stride
    // of 768, so 3 bytes of padding.
    const unsigned stride = (3u * w + 3) & ~3u;
    std::vector<unsigned char> file;
    put16(file, 0x4D42);
    put32(file, 54 + stride * h);
    put32(file, 0);
    put32(file, 54);
    put32(file, 40);
    put32(file, static_cast<unsigned>(w));
    put32(file, static_cast<unsigned>(h));
    put16(file, 1);
    put16(file, 24);
    put32(file, 0);
    put32(file, stride * h);
    // BMP counts pixels per metre: 300 / 0.0254 is about 11811.
    put32(file, 11811); // 300 dpi
    put32(file, 11811);
    put32(file, 0);
    put32(file, 0);
    // A positive height in the header means that the bottom row is stored first.
    for (int row = h - 1; row >= 0; --row) {
        for (int x = 0; x < w; ++x) {
            unsigned char rgb[3];
            paint(x, row, w, h, rgb);
            file.push_back(rgb[2]);
            file.push_back(rgb[1]);
            file.push_back(rgb[0]);
        }
        for (unsigned pad = 3u * w; pad < stride; ++pad) {
            file.push_back(0);
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

unsigned char clampByte(double v)
{
    // Adding 0.5 rounds to nearest; the clamp before it keeps the sum at 255.5 or less, which
    // still truncates to 255.
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5));
}

void photo(int x, int y, int w, int h, unsigned char rgb[3])
{
    const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
    const double face = std::exp(-((u - 0.3) * (u - 0.3) + (v - 0.5) * (v - 0.5)) * 18);
    // The noise depends on the position alone, so each run paints the same picture. The top five
    // bits give 0 to 31, hence a grain of -16 to 15.
    const std::uint32_t n =
        (static_cast<std::uint32_t>(x) * 2654435761u) ^ (static_cast<std::uint32_t>(y) * 40503u);
    const double grain = static_cast<double>(n >> 27) - 16;
    rgb[0] = clampByte(60 + 170 * face + 40 * u + grain);
    rgb[1] = clampByte(80 + 120 * face + 60 * std::sin(v * 6) + grain);
    rgb[2] = clampByte(150 - 100 * face + 80 * v + grain);
    if (u > 0.62 && u < 0.95 && static_cast<int>(v * 10) % 3 == 1 && x % 9 < 7) {
        rgb[0] = rgb[1] = rgb[2] = 0; // name lines in black
    }
}

void text(int x, int y, int, int, unsigned char rgb[3])
{
    rgb[0] = rgb[1] = rgb[2] = 255;
    const int line = y / 16, cell = x / 9;
    const int gx = x % 9, gy = y % 16;
    const bool glyph = gy >= 3 && gy < 13 && gx < 7 && ((cell * 7 + line * 3) % 5 != 0) &&
                       (gx == 0 || gy == 3 || gy == 12 || ((cell + gy) % 4 == 0));
    if (glyph) {
        const bool red = line == 1;
        rgb[0] = red ? 200 : 0;
        rgb[1] = red ? 20 : 0;
        rgb[2] = red ? 30 : 0;
    }
}

void logo(int x, int y, int w, int h, unsigned char rgb[3])
{
    const double dx = x - w * 0.5, dy = y - h * 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    rgb[0] = rgb[1] = rgb[2] = 255;
    if (r < h * 0.3) {
        rgb[0] = 20;
        // Inside the disc dy stays within 0.3 of the height: about 31 for the 104-pixel logo, so
        // green runs from 59 to 121 and fits a byte.
        rgb[1] = static_cast<unsigned char>(90 + dy);
        rgb[2] = 200;
    } else if (r < h * 0.38) {
        rgb[0] = rgb[1] = rgb[2] = 0;
    }
}

void fullBleed(int x, int y, int w, int h, unsigned char rgb[3])
{
    // Dividing by w - 1 lets the last column reach 255, so width and height must be above 1. Blue
    // wraps instead: x = 100, y = 0 gives 300, kept as 44.
    rgb[0] = static_cast<unsigned char>(255 * x / (w - 1));
    rgb[1] = static_cast<unsigned char>(255 - 255 * y / (h - 1));
    rgb[2] = static_cast<unsigned char>((x * 3 + y * 5) & 0xFF);
}

void black(int, int, int, int, unsigned char rgb[3])
{
    rgb[0] = rgb[1] = rgb[2] = 0;
}

void ramp(int x, int, int w, int, unsigned char rgb[3])
{
    rgb[0] = rgb[1] = rgb[2] = static_cast<unsigned char>(255 * x / (w - 1));
}

// The device curves of the generated printer profile: a little dot gain and a warm cast.
double toDevice(double v, int channel)
{
    const double gamma[3] = {1.15, 1.1, 1.25};
    return std::pow(v < 0 ? 0 : (v > 1 ? 1 : v), gamma[channel]);
}

// Inverse of toDevice for values from 0 to 1: in channel 0 that turns 0.5 into about 0.45, and
// this turns it back. Both gamma tables must stay equal, or the profile's two directions stop
// matching.
double fromDevice(double v, int channel)
{
    const double gamma[3] = {1.15, 1.1, 1.25};
    return std::pow(v < 0 ? 0 : (v > 1 ? 1 : v), 1 / gamma[channel]);
}

// Reaches the two samplers below as their cargo; writeLutProfile makes and deletes the handles.
struct Transforms
{
    cmsHTRANSFORM toLab;
    cmsHTRANSFORM toRgb;
};

// Called for each grid point of the table from Lab to device values: decodes the 16-bit Lab,
// converts it to sRGB and applies the device curves.
int labToDevice(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* t = static_cast<Transforms*>(cargo);
    cmsCIELab lab;
    cmsLabEncoded2Float(&lab, in);
    double rgb[3];
    cmsDoTransform(t->toRgb, &lab, rgb, 1);
    for (int c = 0; c < 3; ++c) {
        // toDevice clamps to 0 to 1, so the result stays within 0 to 65535 even for a Lab colour
        // outside sRGB.
        out[c] = static_cast<cmsUInt16Number>(toDevice(rgb[c], c) * 65535 + 0.5);
    }
    return 1;
}

int deviceToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* t = static_cast<Transforms*>(cargo);
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        rgb[c] = fromDevice(in[c] / 65535.0, c);
    }
    cmsCIELab lab;
    cmsDoTransform(t->toLab, rgb, &lab, 1);
    cmsFloat2LabEncoded(out, &lab);
    return 1;
}

// The creation date the committed sample profiles carry (SaveProfile.h).
const unsigned kCreated[6] = {2026, 12, 19, 11, 21, 27};

void describe(cmsHPROFILE profile, const char* text)
{
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", text);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, mlu);
    cmsWriteTag(profile, cmsSigCopyrightTag, mlu);
    cmsMLUfree(mlu);
}

bool writeLutProfile(const std::string& path)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // The double formats must match the double[3] and cmsCIELab buffers that the samplers pass.
    Transforms t{cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0),
                 cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_PERCEPTUAL, 0)};
    cmsHPROFILE p = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(p, 4.3);
    cmsSetDeviceClass(p, cmsSigOutputClass);
    cmsSetColorSpace(p, cmsSigRgbData);
    cmsSetPCS(p, cmsSigLabData);
    cmsSetHeaderRenderingIntent(p, INTENT_PERCEPTUAL);
    describe(p, "Nuvara test card printer RGB (generated)");
    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    for (int direction = 0; direction < 2; ++direction) {
        cmsPipeline* pipe = cmsPipelineAlloc(nullptr, 3, 3);
        // 17 points per axis make 17 * 17 * 17 = 4913 nodes of three values each, which the
        // sampler fills in.
        cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
        cmsStageSampleCLut16bit(clut, direction == 0 ? labToDevice : deviceToLab, &t, 0);
        // The table sits between identity curves, the layout the v4 LUT tag types store.
        cmsPipelineInsertStage(pipe, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        // The pipeline owns its stages once they are inserted, so cmsPipelineFree releases the
        // table too.
        cmsPipelineInsertStage(pipe, cmsAT_END, clut);
        cmsPipelineInsertStage(pipe, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        cmsWriteTag(p, direction == 0 ? cmsSigBToA0Tag : cmsSigAToB0Tag, pipe);
        cmsPipelineFree(pipe);
    }
    const bool ok = saveProfileCreatedOn(p, path, kCreated);
    cmsCloseProfile(p);
    cmsDeleteTransform(t.toLab);
    cmsDeleteTransform(t.toRgb);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    return ok;
}

bool writeMatrixProfile(const std::string& path)
{
    cmsCIExyY white = {0.3457, 0.3585, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    // One curve fills all three slots, so it is freed just once.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    describe(p, "Nuvara test wide-gamut RGB, gamma 1.8 (generated)");
    const bool ok = saveProfileCreatedOn(p, path, kCreated);
    cmsFreeToneCurve(curve);
    cmsCloseProfile(p);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    struct Sample
    {
        const char* name;
        int w, h;
        Painter paint;
    };
    // Each width gives a row length that is no multiple of four, so every file has padding: 1 byte
    // for 161 pixels, 3 for 255.
    const Sample samples[] = {{"photo", 255, 160, photo}, {"text", 203, 128, text},
                              {"logo", 161, 104, logo},   {"fullbleed", 127, 80, fullBleed},
                              {"black", 101, 64, black},  {"ramp", 257, 32, ramp}};
    bool ok = true;
    for (const Sample& s : samples) {
        // The call stands left of && so that later files are still written after a failure.
        ok = writeBmp(dir + "/" + s.name + ".bmp", s.w, s.h, s.paint) && ok;
    }
    ok = writeLutProfile(dir + "/card-lut.icc") && ok;
    ok = writeMatrixProfile(dir + "/card-rgb.icc") && ok;
    return ok ? 0 : 1;
}
