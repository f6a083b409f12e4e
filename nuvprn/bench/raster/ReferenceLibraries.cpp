/*
 * Converts an RGB face held in memory through an ICC profile, once with ImageMagick and once with
 * libvips. startReferenceLibraries has to run first, because it initialises both libraries and
 * sets their thread limits. Each conversion ends by writing its pixels to memory, so the whole
 * work is done within the call, and failure is reported as false.
 */
#include "ReferenceLibraries.h"

#include <Magick++.h>
#include <vips/vips.h>

namespace nuvprn::bench {

void startReferenceLibraries()
{
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::thread(1);
    if (VIPS_INIT("nuvprn_bench") != 0) {
        return;
    }
    vips_concurrency_set(1);
    // With the operation cache off, repeating the same transform computes it again instead of
    // returning the earlier result.
    vips_cache_set_max(0);
}

bool magickProfile(const RgbImage& image, const std::vector<unsigned char>& srgbProfile,
                   const std::vector<unsigned char>& outputProfile, bool dither)
{
    try {
        Magick::Image picture(image.width, image.height, "RGB", Magick::CharPixel, image.pixels.data());
        picture.renderingIntent(Magick::PerceptualIntent);
        // The raw pixels carry no profile, so the first call only attaches sRGB as the source; the
        // second then converts from it to the output profile.
        picture.profile("ICC", Magick::Blob(srgbProfile.data(), srgbProfile.size()));
        picture.profile("ICC", Magick::Blob(outputProfile.data(), outputProfile.size()));
        if (dither) {
            picture.channel(Magick::RedChannel);
            // A palette of one black and one white pixel, so mapping leaves just these two
            // colours.
            Magick::Image palette(Magick::Geometry(2, 1), Magick::Color("white"));
            palette.pixelColor(0, 0, Magick::Color("black"));
            picture.quantizeDitherMethod(Magick::FloydSteinbergDitherMethod);
            picture.map(palette, true);
        }
        Magick::Blob out;
        picture.write(&out, "RGB", 8);
        return out.length() > 0;
    } catch (const Magick::Exception&) {
        return false;
    }
}

bool vipsProfile(const RgbImage& image, const std::string& outputProfilePath)
{
    VipsImage* in =
        vips_image_new_from_memory(image.pixels.data(), image.pixels.size(), static_cast<int>(image.width),
                                   static_cast<int>(image.height), 3, VIPS_FORMAT_UCHAR);
    if (in == nullptr) {
        return false;
    }
    in->Type = VIPS_INTERPRETATION_sRGB;
    VipsImage* out = nullptr;
    const int failed = vips_icc_transform(in, &out, outputProfilePath.c_str(), "input_profile", "srgb",
                                          "intent", VIPS_INTENT_PERCEPTUAL, "depth", 8, nullptr);
    size_t size = 0;
    // libvips evaluates lazily: the pixels are computed by this write, not by the transform call
    // above.
    void* bytes = failed == 0 ? vips_image_write_to_memory(out, &size) : nullptr;
    g_free(bytes);
    if (out != nullptr) {
        g_object_unref(out);
    }
    g_object_unref(in);
    return bytes != nullptr && size > 0;
}

} // namespace nuvprn::bench
