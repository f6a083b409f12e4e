#include "FontManager.h"

#include <gtest/gtest.h>

TEST(FontManager, FontsInTheirOrder)
{
    const char* const expected[] = {
        ":/fonts/NotoSans/NotoSans-Bold.ttf",
        ":/fonts/NotoSans/NotoSans-Medium.ttf",
        ":/fonts/NotoSans/NotoSans-Regular.ttf",
        ":/fonts/NotoSans/NotoSans-SemiBold.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Bold.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Medium.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Regular.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-SemiBold.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Bold.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Medium.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Regular.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-SemiBold.ttf",
        ":/fonts/NotoSansKR/NotoSansKR-Bold.otf",
        ":/fonts/NotoSansKR/NotoSansKR-Medium.otf",
        ":/fonts/NotoSansKR/NotoSansKR-Regular.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Bold.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Medium.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Regular.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Bold.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Medium.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Regular.otf",
        ":/fonts/Poppins/Poppins-Bold.ttf",
        ":/fonts/Poppins/Poppins-Medium.ttf",
        ":/fonts/Poppins/Poppins-Regular.ttf",
        ":/fonts/Poppins/Poppins-SemiBold.ttf",
    };
    ASSERT_EQ(FontManager::allFonts().size(), static_cast<qsizetype>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(FontManager::allFonts().at(static_cast<qsizetype>(i)), QString(expected[i])) << i;
    }
}
