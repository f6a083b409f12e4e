#pragma once

// Saving a profile made by a generator of committed profiles (make_profiles
// here, testing/samples/make-samples): Little CMS stamps a profile with the
// time it is saved, so the header's creation date (bytes 24-35: year, month,
// day, hour, minute and second, a big-endian u16 each) is set to a fixed one
// instead, and running the generator again makes the same bytes.

#include <lcms2.h>

#include <cstdio>
#include <string>
#include <vector>

inline bool saveProfileCreatedOn(cmsHPROFILE profile, const std::string& path, const unsigned (&created)[6])
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size) || size < 36)
        return false;
    std::vector<unsigned char> bytes(size);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        return false;
    for (int i = 0; i < 6; ++i) {
        bytes[24 + 2 * i] = static_cast<unsigned char>(created[i] >> 8);
        bytes[25 + 2 * i] = static_cast<unsigned char>(created[i] & 0xFF);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
