#pragma once

// The brand the desktop programs are built for.
struct Brand
{
    static constexpr const char* kName = "Nuvara";
    static constexpr const char* kSuiteName = "Nuvara Velora Suite 2";
    static constexpr const char* kSuiteNameFull = "Nuvara Velora Suite 2";
    // 2 and 3 are the two sibling brands; any other value is the maker's own brand.
    static constexpr int kType = 0;
};
