#pragma once

#include <lcms2.h>

namespace nuvprn::processor::raw::gprocessor {

/// The transform of 24-bit blue-green-red rows from sRGB into an output profile, as Little CMS
/// makes it with TYPE_BGR_8 on both sides, the given intent and flags 0, and with Little CMS's
/// own results. Little CMS optimises such a transform into one sampled table with 8-bit
/// interpolation tables; this transform evaluates that same table row by row in one tight loop
/// instead of going through Little CMS's per-pixel formatters and cache. The table walk is used
/// only when it gives the bytes Little CMS gives on a spread of probe colours; otherwise every
/// pixel goes through the optimised Little CMS pipeline itself.
class IccRowTransform
{
public:
    /// The ways a row is converted, all with the same bytes: every pixel through the optimised
    /// pipeline, or the walk of its sampled table pixel by pixel (portable C++ or SSE4.1) or eight
    /// pixels at once (AVX2).
    enum class Walk
    {
        PIPELINE,
        TABLE,
        TABLE_SSE41,
        TABLE_AVX2
    };

    IccRowTransform(const IccRowTransform&) = delete;
    IccRowTransform& operator=(const IccRowTransform&) = delete;
    ~IccRowTransform();

    /// The transform from sRGB to `profile` (length bytes) with `intent`; null when Little CMS
    /// cannot read the profile or make the transform (`unreadable` then tells which).
    static IccRowTransform* create(const unsigned char* profile, unsigned length, unsigned intent,
                                   bool& unreadable);

    /// Converts `pixels` pixels of one row in place (or from `in` to `out`), by walk().
    void convert(const unsigned char* in, unsigned char* out, unsigned pixels) const;

    /// The walk convert takes: the fastest table walk of this processor when the table walks give
    /// the pipeline's bytes on the probe colours, else PIPELINE.
    Walk walk() const;
    /// True when the rows go through a table walk.
    bool walksTable() const { return walk() != Walk::PIPELINE; }
    /// True when convertWith can take `walk`: this processor has it, and a table walk needs a
    /// pipeline that has one.
    bool hasWalk(Walk walk) const;
    /// convert by the given walk; false, with nothing written, when hasWalk(walk) is false.
    bool convertWith(Walk walk, const unsigned char* in, unsigned char* out, unsigned pixels) const;

private:
    IccRowTransform() = default;
    cmsContext context_ = nullptr;
    cmsHTRANSFORM transform_ = nullptr;
};

} // namespace nuvprn::processor::raw::gprocessor
