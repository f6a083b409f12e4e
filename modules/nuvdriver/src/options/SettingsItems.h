#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>
#include <cups/raster.h>

static_assert(sizeof(cups_page_header2_t) == 1796,
              "the PUBLIC_DEV_MODE bundle carries the 1796-byte page header");

namespace driver::options {

// The inputs of one job, built by the program entry. `header` is the live
// page header that the page loop refreshes for every page.
struct SettingsItems
{
    cups_option_t* options = nullptr;
    int count = 0;
    ppd_file_t* ppd = nullptr;
    cups_page_header2_t* header = nullptr;
    char* printer = nullptr;
};

} // namespace driver::options
