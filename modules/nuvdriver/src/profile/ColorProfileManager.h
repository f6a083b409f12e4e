#pragma once

namespace driver::profile {

class ColorProfileManager
{
public:
    // A custom profile is "/etc/printers/<printer>/<name>", a system one
    // "/usr/share/color/icc/<name>.icc". True with a non-empty allocator
    // buffer that the caller frees; false for a null, empty or path-like
    // printer or name ("/" or "..") and for a missing or empty file.
    static bool getProfile(char* printer, char* name, unsigned char** data, unsigned int* size, bool custom);
};

} // namespace driver::profile
