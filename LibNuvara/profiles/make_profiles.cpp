// Writes the library's built-in colour profiles: an Adobe RGB (1998)
// compatible display profile and three sRGB-based printer profiles (RGB
// device, Lab connection space, one B2A0 table each), all made with Little
// CMS. Built with the tests as nuvara_make_profiles; run it to remake the
// .icc files next to it (the test GeneratedLibraryProfiles checks that it
// still makes them):
//   build/testing/generated/nuvara_make_profiles LibNuvara/profiles
#include "SaveProfile.h"

#include <lcms2.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The creation date the committed profiles carry (SaveProfile.h).
const unsigned kCreated[6] = {2026, 12, 19, 13, 45, 11};

bool adobeRgb(const std::string& path)
{
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.6400, 0.3300, 1.0}, {0.2100, 0.7100, 1.0}, {0.1500, 0.0600, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(gamma);
    if (profile == nullptr)
        return false;
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", "Adobe RGB (1998) compatible");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    const bool ok = saveProfileCreatedOn(profile, path, kCreated);
    cmsCloseProfile(profile);
    return ok;
}

struct Tweak
{
    double saturation;
    double gamma;
};

// Lab in, sRGB out with a slight saturation and tone change per printer.
cmsInt32Number sampleLabToRgb(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* context = static_cast<std::pair<cmsHTRANSFORM, Tweak>*>(cargo);
    cmsCIELab lab;
    cmsLabEncoded2Float(&lab, in);
    lab.a *= context->second.saturation;
    lab.b *= context->second.saturation;
    double rgb[3];
    cmsDoTransform(context->first, &lab, rgb, 1);
    for (int i = 0; i < 3; ++i) {
        const double clipped = rgb[i] < 0 ? 0 : (rgb[i] > 1 ? 1 : rgb[i]);
        out[i] =
            static_cast<cmsUInt16Number>(std::lround(std::pow(clipped, context->second.gamma) * 65535.0));
    }
    return TRUE;
}

bool printerProfile(const std::string& path, const char* name, Tweak tweak)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM labToRgb = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    if (labToRgb == nullptr)
        return false;
    std::pair<cmsHTRANSFORM, Tweak> cargo{labToRgb, tweak};

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigRgbData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);

    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
    // A B-to-A table holds curves, a grid and curves: identity curves here.
    bool ok = pipeline != nullptr && clut != nullptr &&
              cmsStageSampleCLut16bit(clut, sampleLabToRgb, &cargo, 0) &&
              cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr)) &&
              cmsPipelineInsertStage(pipeline, cmsAT_END, clut) &&
              cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsDeleteTransform(labToRgb);
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", name);
    ok = ok && cmsWriteTag(profile, cmsSigProfileDescriptionTag, text) &&
         cmsWriteTag(profile, cmsSigBToA0Tag, pipeline) &&
         cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsMLUfree(text);
    cmsPipelineFree(pipeline);
    ok = ok && saveProfileCreatedOn(profile, path, kCreated);
    cmsCloseProfile(profile);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_profiles <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok =
        adobeRgb(folder + "/AdobeRGB1998.icc") &&
        printerProfile(folder + "/StandardProfileA.icc", "Nuvara standard profile A", {1.00, 1.00}) &&
        printerProfile(folder + "/StandardProfileB.icc", "Nuvara standard profile B", {1.05, 0.97}) &&
        printerProfile(folder + "/StandardProfileC.icc", "Nuvara standard profile C", {0.95, 1.03});
    if (!ok)
        std::fprintf(stderr, "make_profiles: a profile could not be written\n");
    return ok ? 0 : 1;
}
