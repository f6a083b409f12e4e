#pragma once

// The colour profiles compiled into the library (generated from the .icc
// files of LibNuvara/profiles at configure time).
namespace nuvara::profiles {

extern const unsigned char kAdobeRGB1998[];
extern const unsigned long kAdobeRGB1998Size;
extern const unsigned char kStandardProfileA[];
extern const unsigned long kStandardProfileASize;
extern const unsigned char kStandardProfileB[];
extern const unsigned long kStandardProfileBSize;
extern const unsigned char kStandardProfileC[];
extern const unsigned long kStandardProfileCSize;

} // namespace nuvara::profiles
