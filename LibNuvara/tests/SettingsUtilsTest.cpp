#include <nuvara/settings/SettingsUtils.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using nuvara::SettingsUtils;

struct Connector
{
    int value;
    const char* name;
};

const Connector kConnectors[] = {
    {0, "UNKNOWN"}, {1, "COMPOSITE"}, {2, "PRINTER"}, {4, "DRIVER"},   {8, "PRN"},    {16, "DRV"},
    {32, "DRVP"},   {64, "DEV"},      {128, "DEVG"},  {256, "REG"},    {512, "REG2"}, {1024, "PC1"},
    {2048, "CUPS"}, {4096, "CONF"},   {8192, "SOLO"}, {16384, "HTTP"},
};

TEST(SettingsUtils, ConnectorNames)
{
    for (const Connector& c : kConnectors) {
        const auto value = static_cast<nuvsettings_connector_e>(c.value);
        ASSERT_NE(SettingsUtils::connectorToString(value), nullptr) << c.value;
        EXPECT_STREQ(SettingsUtils::connectorToString(value), c.name);
        EXPECT_EQ(SettingsUtils::connectorFromString(c.name), value);
    }
    for (const int unnamed : {3, 12, 32768, -1}) {
        EXPECT_EQ(SettingsUtils::connectorToString(static_cast<nuvsettings_connector_e>(unnamed)), nullptr);
    }
    EXPECT_EQ(SettingsUtils::connectorFromString("prn"), 0);
    EXPECT_EQ(SettingsUtils::connectorFromString("PRN "), 0);
}

TEST(SettingsUtils, ConnectorMasks)
{
    EXPECT_EQ(SettingsUtils::connectorsToString(0x2808), "PRN;CUPS;SOLO");
    EXPECT_EQ(SettingsUtils::connectorsToString(0), "");
    EXPECT_EQ(SettingsUtils::connectorsToString(0x7FFF),
              "COMPOSITE;PRINTER;DRIVER;PRN;DRV;DRVP;DEV;DEVG;REG;REG2;PC1;CUPS;CONF;SOLO;HTTP");
    EXPECT_EQ(SettingsUtils::connectorsToString(32768), "");

    EXPECT_EQ(SettingsUtils::connectorsFromString("PRN;CUPS"), 2056);
    EXPECT_EQ(SettingsUtils::connectorsFromString("PRN;cups"), 8);
    EXPECT_EQ(SettingsUtils::connectorsFromString("PRN; CUPS"), 8);
    EXPECT_EQ(SettingsUtils::connectorsFromString(""), 0);
    EXPECT_EQ(SettingsUtils::connectorsFromString("PRN;;SOLO;"), 0x2008);
}

TEST(SettingsUtils, AliasesWiden)
{
    struct Case
    {
        int mask;
        int expanded;
    };
    for (const Case c :
         {Case{4, 0x7B74}, Case{2, 10}, Case{6, 0x7B7E}, Case{8, 8}, Case{0, 0}, Case{0x80, 0x80}}) {
        int mask = c.mask;
        SettingsUtils::expandAliases(&mask);
        EXPECT_EQ(mask, c.expanded) << c.mask;
    }
    SettingsUtils::expandAliases(nullptr);
}

TEST(SettingsUtils, KeyAndTypeNames)
{
    EXPECT_EQ(SettingsUtils::keyFromString("Unknown"), NUVSETTINGS_KEY_Unknown);
    EXPECT_EQ(SettingsUtils::keyFromString("duplex"), NUVSETTINGS_KEY_Unknown);
    EXPECT_EQ(SettingsUtils::keyFromString("UIScannerActivation"), NUVSETTINGS_KEY_UIScannerActivation);
    EXPECT_EQ(SettingsUtils::keyToString(static_cast<nuvsettings_key_e>(167)), nullptr);
    EXPECT_EQ(SettingsUtils::keyToString(static_cast<nuvsettings_key_e>(-1)), nullptr);

    const char* const types[] = {"UNKNOWN", "BLOB", "LIST", "INT", "TEXT"};
    for (int type = 0; type < 5; ++type) {
        EXPECT_STREQ(SettingsUtils::typeToString(static_cast<nuvsettings_type_e>(type)), types[type]);
        EXPECT_EQ(SettingsUtils::typeFromString(types[type]), type);
    }
    EXPECT_EQ(SettingsUtils::typeFromString("INT"), NUVSETTINGS_TYPE_INT);
    EXPECT_EQ(SettingsUtils::typeToString(static_cast<nuvsettings_type_e>(5)), nullptr);
    EXPECT_EQ(SettingsUtils::typeFromString("int"), NUVSETTINGS_TYPE_UNKNOWN);
    EXPECT_FALSE(SettingsUtils::isDocSettingsEnabled("Duplex"));
}

} // namespace
