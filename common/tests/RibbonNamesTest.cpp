#include <nuvcommon/RibbonNames.h>

#include <nuvara/utils/ribbons/Ribbons.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using R = nuvara::Ribbon;
using C = nuvara::Ribbon::Config;

TEST(RibbonNames, RibbonTypesEntryByEntry)
{
    const std::vector<std::pair<int, const char*>> rows{
        {-1, "UNKNOWN"}, {0, "YMCKO"},        {1, "KO"},           {3, "YMCKOS"},         {4, "YMCKOK"},
        {5, "YMCKOS13"}, {9, "YMCKOKS13"},    {10, "YMCKOKOS"},    {12, "SOKO"},          {13, "YMCKOO"},
        {16, "SO"},      {91, "HOLO"},        {100, "KBLACK"},     {101, "KBLUE"},        {102, "KGREEN"},
        {103, "KRED"},   {105, "KWHITE"},     {106, "KMETALGOLD"}, {107, "KMETALSILVER"}, {108, "KSCRATCH"},
        {112, "KWAX"},   {114, "KSIGNATURE"}, {115, "KPREMIUM"},   {116, "KRMS"},         {1000, "YMCK"},
        {1001, "YMCKK"}, {1002, "YMCFK"},     {1003, "YMCKH"},     {1004, "YMCKI"},       {1005, "YMCKKI"},
        {1050, "YMCKS"}, {1051, "YMCKKS"},    {1100, "KBLACK_R"},  {2000, "CLEAR"},
    };
    QMap<R::Type, QString> expected;
    for (const auto& [type, name] : rows) {
        expected.insert(static_cast<R::Type>(type), name);
    }
    EXPECT_EQ(ribbonTypeNames().size(), 34);
    EXPECT_EQ(ribbonTypeNames(), expected);
    for (int missing : {2, 6, 1006, -2}) {
        EXPECT_EQ(ribbonTypeNames().value(static_cast<R::Type>(missing)), QString()) << missing;
    }
    // The names are the catalogue's, for every ribbon it holds.
    for (const auto& [type, ribbon] : nuvara::Ribbons::allRibbons()) {
        EXPECT_EQ(ribbonTypeNames().value(type), QString::fromStdString(ribbon.name)) << type;
    }
}

TEST(RibbonNames, ConfigurationTypesEntryByEntry)
{
    const std::vector<std::pair<int, const char*>> rows{
        {-1, "UNKNOWN"},     {1, "YMCKO_YMCKO"},  {2, "YMCO_K"},         {3, "YMC_KO"},
        {4, "YMCKO_KO"},     {5, "KO_KO"},        {6, "KO_YMCKO"},       {7, "YMCKO_YMCKO"},
        {8, "YMCO_K"},       {9, "YMC_KO"},       {10, "YMCO_YMCO"},     {11, "YMCO_KO"},
        {12, "KO_KO"},       {13, "KO_YMCO"},     {14, "YMCKO_YMCKO"},   {15, "YMCO_K"},
        {16, "YMCO_KO"},     {17, "YMCO_YMCO"},   {19, "KO_KO"},         {20, "KO_YMCO"},
        {21, "YMCKO_YMCKO"}, {22, "YMCKO_K"},     {23, "K_YMCKO"},       {25, "KO_YMCKO"},
        {26, "KO_KO"},       {27, "YMCKO_KO"},    {28, "YMCKO_YMCKO"},   {29, "YMCKO_K"},
        {30, "K_YMCKO"},     {31, "YMCO_YMCO"},   {32, "YMCO_KO"},       {33, "KO_KO"},
        {34, "KO_YMCO"},     {35, "YMCKO_YMCKO"}, {36, "YMCKO_KO"},      {37, "KO_YMCKO"},
        {38, "YMCO_YMCO"},   {39, "YMCO_KO"},     {40, "KO_KO"},         {41, "KO_YMCO"},
        {42, "KO_KO"},       {43, "K_K"},         {44, "K_K"},           {45, "K_K"},
        {46, "K_K"},         {47, "K_K"},         {48, "K_K"},           {49, "K_K"},
        {50, "K_K"},         {51, "K_K"},         {52, "K_K"},           {53, "K_K"},
        {54, "KH_KH"},       {55, "KO_KO"},       {56, "YMCKOO_YMCKOO"}, {57, "YMCOO_K"},
        {58, "YMCO_KO"},     {59, "YMCK_YMCK"},   {60, "YMC_K"},         {61, "YMCK_K"},
        {62, "YMCK_YMCK"},   {63, "K_YMCK"},      {64, "K_K"},           {65, "K_YMC"},
        {66, "K_K"},         {67, "YMCKI_YMCKI"}, {68, "YMC_KI"},        {69, "YMC_K"},
        {70, "YMCK_YMCKI"},  {71, "YMCK_KI"},     {72, "YMCKI_YMCKI"},   {73, "YMCK_YMCK"},
        {74, "YMCKI_YMCK"},  {75, "YMCK_YMCKI"},  {76, "YMCK_K"},        {77, "YMCFK_YMCFK"},
        {78, "YMCF_K"},      {79, "YMC_FK"},      {80, "K_K"},           {81, "K_K"},
        {82, "KO_KO"},
    };
    QMap<C::Type, QString> expected;
    for (const auto& [type, name] : rows) {
        expected.insert(static_cast<C::Type>(type), name);
    }
    EXPECT_EQ(ribbonConfigNames().size(), 81);
    EXPECT_EQ(ribbonConfigNames(), expected);
    for (int missing : {18, 24, 0, 83}) {
        EXPECT_EQ(ribbonConfigNames().value(static_cast<C::Type>(missing)), QString()) << missing;
    }
    // Each name is the catalogue's label of the configuration, "_" for "/"
    // (the unknown ribbon's empty configuration has no label).
    int configurations = 0;
    for (const auto& [type, ribbon] : nuvara::Ribbons::allRibbons()) {
        for (const auto& [configType, config] : ribbon.configs) {
            if (configType == C::NONE) {
                continue;
            }
            EXPECT_EQ(ribbonConfigNames().value(configType),
                      QString::fromStdString(config.label).replace('/', '_'))
                << configType;
            ++configurations;
        }
    }
    EXPECT_EQ(configurations, 80);
}
