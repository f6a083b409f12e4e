#pragma once

// The ICC bytes of a Little CMS profile, for the tests and benchmarks that hand profiles over in
// memory.

#include <lcms2.h>

#include <vector>

namespace nuvprn::test {

/// The profile saved to memory; the profile is closed.
inline std::vector<unsigned char> profileBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<unsigned char> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

} // namespace nuvprn::test
