#pragma once

// The brand the suite is built for: the names the programs show, the brand
// type and the features the build offers. Compile-time constants only, for
// every program; the brand's printer tables are in <nuvcommon/Brand.h>.
struct BrandIdentity
{
    // The optional features of this build.
    static constexpr bool kHasDocAndVideos = true;
    static constexpr bool kHasContactPage = true;
    static constexpr bool kHasURL = true;
    static constexpr bool kHasNetworkWizard = true;
    static constexpr bool kHasAutoUpdate = true;
    static constexpr bool kHasTuto = true;

    static constexpr const char* kName = "Nuvara";
    static constexpr const char* kSuiteName = "Nuvara Velora Suite 2";
    static constexpr const char* kSuiteNameFull = "Nuvara Velora Suite 2";
    // 2 and 3 are the two sibling brands; any other value is the maker's own brand.
    static constexpr int kType = 0;
};
