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
    IccRowTransform(const IccRowTransform&) = delete;
    IccRowTransform& operator=(const IccRowTransform&) = delete;
    ~IccRowTransform();

    /// The transform from sRGB to `profile` (length bytes) with `intent`; null when Little CMS
    /// cannot read the profile or make the transform (`unreadable` then tells which).
    static IccRowTransform* create(const unsigned char* profile, unsigned length, unsigned intent,
                                   bool& unreadable);

    /// Converts `pixels` pixels of one row in place (or from `in` to `out`).
    void convert(const unsigned char* in, unsigned char* out, unsigned pixels) const;

    /// True when the rows go through the table walk.
    bool walksTable() const;

private:
    IccRowTransform() = default;
    cmsContext context_ = nullptr;
    cmsHTRANSFORM transform_ = nullptr;
};

} // namespace nuvprn::processor::raw::gprocessor
