#include <nuvara/utils/ribbons/Ribbon.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nuvara::Ribbon;
using nuvara::Ribbons;
using nuvara::ribbon::Attribute;
using Config = nuvara::Ribbon::Config;

// Duplex values and attribute bits as plain numbers, so that the golden
// tables below do not lean on the enumerations they check.
constexpr int NONE = 0, CC = 1, CM = 2, MC = 4, MM = 8;

struct GoldenConfig
{
    int type;
    int ribbonType;
    const char* label;
    int duplex;
    int front;
    int back;
};

// The 81 panel configurations, in ascending type order.
const GoldenConfig kConfigs[] = {
    {-1, -1, "", NONE, 0, 0},
    {1, 0, "YMCKO/YMCKO", CC, 5, 5},
    {2, 0, "YMCO/K", CM, 4, 1},
    {3, 0, "YMC/KO", CM, 0, 5},
    {4, 0, "YMCKO/KO", CM, 5, 5},
    {5, 0, "KO/KO", MM, 5, 5},
    {6, 0, "KO/YMCKO", MC, 5, 5},
    {7, 3, "YMCKO/YMCKO", CC, 5, 5},
    {8, 3, "YMCO/K", CM, 4, 1},
    {9, 3, "YMC/KO", CM, 0, 5},
    {10, 3, "YMCO/YMCO", CC, 4, 4},
    {11, 3, "YMCO/KO", CM, 4, 5},
    {12, 3, "KO/KO", MM, 5, 5},
    {13, 3, "KO/YMCO", MC, 5, 4},
    {14, 5, "YMCKO/YMCKO", CC, 5, 5},
    {15, 5, "YMCO/K", CM, 4, 1},
    {16, 5, "YMCO/KO", CM, 4, 5},
    {17, 5, "YMCO/YMCO", CC, 4, 4},
    {19, 5, "KO/KO", MM, 5, 5},
    {20, 5, "KO/YMCO", MC, 5, 4},
    {21, 4, "YMCKO/YMCKO", CC, 5, 5},
    {22, 4, "YMCKO/K", CM, 5, 1},
    {23, 4, "K/YMCKO", MC, 1, 5},
    {25, 4, "KO/YMCKO", CM, 5, 5},
    {26, 4, "KO/KO", MM, 5, 5},
    {27, 4, "YMCKO/KO", MC, 5, 5},
    {28, 9, "YMCKO/YMCKO", CC, 5, 5},
    {29, 9, "YMCKO/K", CM, 5, 1},
    {30, 9, "K/YMCKO", MC, 1, 5},
    {31, 9, "YMCO/YMCO", CC, 4, 4},
    {32, 9, "YMCO/KO", CM, 4, 5},
    {33, 9, "KO/KO", MM, 5, 5},
    {34, 9, "KO/YMCO", MC, 5, 4},
    {35, 10, "YMCKO/YMCKO", CC, 5, 5},
    {36, 10, "YMCKO/KO", CM, 5, 5},
    {37, 10, "KO/YMCKO", MC, 5, 5},
    {38, 10, "YMCO/YMCO", CC, 4, 4},
    {39, 10, "YMCO/KO", CM, 4, 5},
    {40, 10, "KO/KO", MM, 5, 5},
    {41, 10, "KO/YMCO", MC, 5, 4},
    {42, 1, "KO/KO", MM, 5, 5},
    {43, 100, "K/K", MM, 1, 1},
    {44, 105, "K/K", MM, 1, 1},
    {45, 103, "K/K", MM, 1, 1},
    {46, 102, "K/K", MM, 1, 1},
    {47, 101, "K/K", MM, 1, 1},
    {48, 108, "K/K", MM, 1, 1},
    {49, 107, "K/K", MM, 1, 1},
    {50, 106, "K/K", MM, 1, 1},
    {51, 114, "K/K", MM, 1, 1},
    {52, 112, "K/K", MM, 1, 1},
    {53, 115, "K/K", MM, 1, 1},
    {54, 91, "KH/KH", MM, 17, 17},
    {55, 12, "KO/KO", MM, 5, 5},
    {56, 13, "YMCKOO/YMCKOO", CC, 133, 133},
    {57, 13, "YMCOO/K", CM, 132, 1},
    {58, 13, "YMCO/KO", CM, 4, 5},
    {59, 1000, "YMCK/YMCK", CC, 1, 1},
    {60, 1000, "YMC/K", CM, 0, 1},
    {61, 1001, "YMCK/K", CM, 1, 1},
    {62, 1001, "YMCK/YMCK", CC, 1, 1},
    {63, 1001, "K/YMCK", MC, 1, 1},
    {64, 1001, "K/K", MM, 1, 1},
    {65, 1000, "K/YMC", MC, 1, 0},
    {66, 1000, "K/K", MM, 1, 1},
    {67, 1004, "YMCKI/YMCKI", CC, 513, 513},
    {68, 1004, "YMC/KI", CM, 0, 513},
    {69, 1004, "YMC/K", CM, 0, 1},
    {70, 1004, "YMCK/YMCKI", CC, 1, 513},
    {71, 1005, "YMCK/KI", CM, 1, 513},
    {72, 1005, "YMCKI/YMCKI", CC, 513, 513},
    {73, 1005, "YMCK/YMCK", CC, 1, 1},
    {74, 1005, "YMCKI/YMCK", CC, 513, 1},
    {75, 1005, "YMCK/YMCKI", CC, 1, 513},
    {76, 1005, "YMCK/K", CM, 1, 1},
    {77, 1002, "YMCFK/YMCFK", CC, 1025, 1025},
    {78, 1002, "YMCF/K", CM, 1024, 1},
    {79, 1002, "YMC/FK", CM, 0, 1025},
    {80, 116, "K/K", MM, 1, 1},
    {81, 1100, "K/K", MM, 1, 1},
    {82, 16, "KO/KO", MM, 5, 5},
};

struct GoldenRibbon
{
    int type;
    const char* name;
    const char* code;
    int attributes;
    int duplexes;
    int defaultConfig;
    std::vector<int> held;
};

// The 34 ribbons in catalogue order, with the configurations each one holds.
const GoldenRibbon kRibbons[] = {
    {-1, "UNKNOWN", "UNKNOWN", 0, 0, -1, {-1}},
    {0, "YMCKO", "RC_YMCKO", 5, 15, 1, {1, 2, 3, 4, 5, 6}},
    {1, "KO", "RM_KO", 7, 8, 42, {42}},
    {3, "YMCKOS", "RC_YMCKOS", 13, 15, 7, {7, 8, 9, 10, 11, 12, 13}},
    {4, "YMCKOK", "RC_YMCKOK", 5, 15, 22, {21, 22, 23, 25, 26, 27}},
    {5, "YMCKOS13", "RC_YMCKOS13", 13, 15, 14, {14, 15, 16, 17, 19, 20}},
    {9, "YMCKOKS13", "RC_YMCKOKS13", 13, 15, 29, {28, 29, 30, 31, 32, 33, 34}},
    {10, "YMCKOKOS", "RC_YMCKOKOS", 13, 15, 36, {35, 36, 37, 38, 39, 40, 41}},
    {12, "SOKO", "RM_SOKO", 7, 8, 55, {55}},
    {13, "YMCKOO", "RC_YMCKOO", 133, 3, 56, {56, 57, 58}},
    {16, "SO", "RM_SO", 7, 8, 82, {82}},
    {91, "HOLO", "RM_HOLO", 19, 8, 54, {54}},
    {100, "KBLACK", "RM_KBLACK", 3, 8, 43, {43}},
    {101, "KBLUE", "RM_KBLUE", 3, 8, 47, {47}},
    {102, "KGREEN", "RM_KGREEN", 3, 8, 46, {46}},
    {103, "KRED", "RM_KRED", 3, 8, 45, {45}},
    {105, "KWHITE", "RM_KWHITE", 3, 8, 44, {44}},
    {106, "KMETALGOLD", "RM_KMETALGOLD", 3, 8, 50, {50}},
    {107, "KMETALSILVER", "RM_KMETALSILVER", 3, 8, 49, {49}},
    {108, "KSCRATCH", "RM_KSCRATCH", 3, 8, 48, {48}},
    {112, "KWAX", "RM_KWAX", 3, 8, 52, {52}},
    {114, "KSIGNATURE", "RM_KSIGNATURE", 3, 8, 51, {51}},
    {115, "KPREMIUM", "RM_KPREMIUM", 3, 8, 53, {53}},
    {116, "KRMS", "RM_KRMS", 3, 8, 80, {80}},
    {1000, "YMCK", "RC_YMCK", 1, 15, 59, {59, 60, 65, 66}},
    {1001, "YMCKK", "RC_YMCKK", 1, 15, 61, {61, 62, 63, 64}},
    {1002, "YMCFK", "RC_YMCFK", 1025, 15, 77, {77, 78, 79}},
    {1003, "YMCKH", "RC_YMCKH", 17, 15, -1, {}},
    {1004, "YMCKI", "RC_YMCKI", 513, 15, 68, {67, 68, 69, 70}},
    {1005, "YMCKKI", "RC_YMCKKI", 513, 15, 71, {71, 72, 73, 74, 75, 76}},
    {1050, "YMCKS", "RC_YMCKS", 9, 15, -1, {}},
    {1051, "YMCKKS", "RC_YMCKKS", 9, 15, -1, {}},
    {1100, "KBLACK_R", "RM_KBLACK_R", 3, 8, 81, {81}},
    {2000, "CLEAR", "RT_CLEAR", 256, 0, -1, {}},
};

Attribute attr(int bits)
{
    return static_cast<Attribute>(bits);
}

Ribbon::Duplex dup(int value)
{
    return static_cast<Ribbon::Duplex>(value);
}

Config::Type cfg(int type)
{
    return static_cast<Config::Type>(type);
}

const GoldenConfig& goldenConfig(int type)
{
    for (const GoldenConfig& config : kConfigs) {
        if (config.type == type)
            return config;
    }
    throw std::out_of_range("no golden configuration " + std::to_string(type));
}

void expectConfig(const Config& actual, const GoldenConfig& expected)
{
    SCOPED_TRACE("configuration " + std::to_string(expected.type));
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.ribbonType, expected.ribbonType);
    EXPECT_EQ(actual.label, expected.label);
    EXPECT_EQ(actual.duplex, expected.duplex);
    EXPECT_EQ(actual.rectoAttributes, expected.front);
    EXPECT_EQ(actual.versoAttributes, expected.back);
}

void expectEmptyConfig(const Config& config)
{
    EXPECT_EQ(config.type, -1);
    EXPECT_EQ(config.ribbonType, -1);
    EXPECT_EQ(config.label, "");
    EXPECT_EQ(config.duplex, 0);
    EXPECT_EQ(config.rectoAttributes, 0);
    EXPECT_EQ(config.versoAttributes, 0);
    EXPECT_FALSE(config.isValid());
}

// The full configuration table as the catalogue hands it to every ribbon.
std::map<Config::Type, Config> allConfigs()
{
    std::map<Config::Type, Config> configs;
    for (const GoldenConfig& g : kConfigs) {
        configs.emplace(cfg(g.type), Config(cfg(g.type), static_cast<Ribbon::Type>(g.ribbonType), g.label,
                                            dup(g.duplex), g.front, g.back));
    }
    return configs;
}

std::vector<int> keysOf(const Ribbon& ribbon)
{
    std::vector<int> keys;
    for (const auto& [key, config] : ribbon.configs)
        keys.push_back(key);
    return keys;
}

// ---- Records -----------------------------------------------------------

TEST(RibbonRecordTest, EmptyRibbonIsInvalidAndHoldsNothing)
{
    const Ribbon empty;
    EXPECT_EQ(empty.type, -1);
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.gpdCode, "");
    EXPECT_EQ(empty.attributes, 0);
    EXPECT_EQ(empty.duplexes, 0);
    EXPECT_EQ(empty.defaultConfig, -1);
    EXPECT_TRUE(empty.configs.empty());

    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.has(nuvara::ribbon::BLACK));
    EXPECT_TRUE(empty.has(attr(0)));
    EXPECT_TRUE(empty.has(Ribbon::NoDuplex));
    EXPECT_FALSE(empty.has(Ribbon::DUPLEX_CC));
    expectEmptyConfig(empty.findDefaultConfig());
}

TEST(RibbonRecordTest, ConfigValidityDependsOnItsTypeOnly)
{
    expectEmptyConfig(Config());
    EXPECT_FALSE(Config(cfg(-1), Ribbon::YMCKO, "YMCKO/YMCKO", Ribbon::DUPLEX_CC, 5, 5).isValid());
    EXPECT_TRUE(Config(cfg(5), Ribbon::UNKNOWN, "KO/KO", Ribbon::DUPLEX_MM, 5, 5).isValid());
}

TEST(RibbonRecordTest, NullTextsBecomeEmptyTexts)
{
    const Config config(cfg(2), Ribbon::YMCKO, nullptr, Ribbon::DUPLEX_CM, 4, 1);
    EXPECT_EQ(config.label, "");
    const Ribbon ribbon(Ribbon::YMCKO, nullptr, nullptr, 5, 15, cfg(1), {});
    EXPECT_EQ(ribbon.name, "");
    EXPECT_EQ(ribbon.gpdCode, "");
    EXPECT_TRUE(ribbon.isValid());
}

// Every ribbon is built from the one table of all configurations and must keep
// only its own.
TEST(RibbonRecordTest, ConstructorKeepsOnlyTheConfigurationsOfItsType)
{
    const std::map<Config::Type, Config> all = allConfigs();
    ASSERT_EQ(all.size(), 81u);

    struct Case
    {
        int type;
        int defaultConfig;
        std::vector<int> held;
        bool defaultIsValid;
    };
    const Case cases[] = {
        {0, 1, {1, 2, 3, 4, 5, 6}, true},
        {1050, -1, {}, false},
        {-1, -1, {-1}, false},                    // the empty configuration belongs to type -1
        {4, 24, {21, 22, 23, 25, 26, 27}, false}, // a default it does not hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ribbon type " + std::to_string(c.type));
        const Ribbon ribbon(static_cast<Ribbon::Type>(c.type), "N", "RC_N", 1, 15, cfg(c.defaultConfig), all);
        EXPECT_EQ(keysOf(ribbon), c.held);
        for (const auto& [key, config] : ribbon.configs) {
            EXPECT_EQ(config.type, key);
            EXPECT_EQ(config.ribbonType, c.type);
        }
        EXPECT_EQ(ribbon.defaultConfig, c.defaultConfig);
        const Config def = ribbon.findDefaultConfig();
        EXPECT_EQ(def.isValid(), c.defaultIsValid);
        EXPECT_EQ(def.type, c.defaultIsValid ? c.defaultConfig : -1);
        if (c.type == -1) {
            // The held empty configuration is found, and it is the empty one.
            expectEmptyConfig(def);
        }
    }
    EXPECT_EQ(all.size(), 81u) << "the caller's map must stay whole";
}

TEST(RibbonRecordTest, KeepOnlyNarrowsByTheConfigurationsOwnType)
{
    const Ribbon ymckok(Ribbon::YMCKOK, "YMCKOK", "RC_YMCKOK", 5, 15, cfg(22), allConfigs());

    Ribbon narrowed = ymckok;
    narrowed.keepOnly({cfg(21), cfg(23)});
    EXPECT_EQ(keysOf(narrowed), (std::vector<int>{21, 23}));
    EXPECT_EQ(narrowed.defaultConfig, 22);
    expectEmptyConfig(narrowed.findDefaultConfig());
    EXPECT_EQ(keysOf(ymckok), (std::vector<int>{21, 22, 23, 25, 26, 27})) << "a copy owns its map";

    Ribbon reordered = ymckok;
    reordered.keepOnly({cfg(27), cfg(22), cfg(27), cfg(99)});
    EXPECT_EQ(keysOf(reordered), (std::vector<int>{22, 27}));
    EXPECT_EQ(reordered.findDefaultConfig().type, 22);

    Ribbon emptied = ymckok;
    emptied.keepOnly({});
    EXPECT_TRUE(emptied.configs.empty());

    // The configuration's own type decides, not the key it is stored under.
    Ribbon misfiled(Ribbon::YMCKOK, "YMCKOK", "RC_YMCKOK", 5, 15, cfg(21),
                    {{cfg(7), Config(cfg(21), Ribbon::YMCKOK, "YMCKO/YMCKO", Ribbon::DUPLEX_CC, 5, 5)}});
    Ribbon byKey = misfiled;
    byKey.keepOnly({cfg(7)});
    EXPECT_TRUE(byKey.configs.empty());
    misfiled.keepOnly({cfg(21)});
    EXPECT_EQ(keysOf(misfiled), (std::vector<int>{7}));
}

TEST(RibbonRecordTest, RibbonHasNeedsEveryAskedBit)
{
    const std::map<Config::Type, Config> none;
    const Ribbon ymcko(Ribbon::YMCKO, "YMCKO", "RC_YMCKO", 5, 15, cfg(1), none);
    const Ribbon kblack(Ribbon::KBLACK, "KBLACK", "RM_KBLACK", 3, 8, cfg(43), none);
    const Ribbon ymckos(Ribbon::YMCKOS, "YMCKOS", "RC_YMCKOS", 13, 15, cfg(7), none);
    const Ribbon ymckoo(Ribbon::YMCKOO, "YMCKOO", "RC_YMCKOO", 133, 3, cfg(56), none);

    struct Case
    {
        const Ribbon* ribbon;
        int bits;
        bool has;
    };
    const Case attributeCases[] = {
        {&ymcko, 1 | 4, true},    {&kblack, 1 | 4, false},    {&kblack, 1 | 2, true}, {&ymckos, 8, true},
        {&ymcko, 8, false},       {&ymcko, 0, true},          {&ymcko, 2, false},     {&ymckoo, 128, true},
        {&ymckoo, 1 | 128, true}, {&ymckoo, 128 | 16, false},
    };
    for (const Case& c : attributeCases) {
        EXPECT_EQ(c.ribbon->has(attr(c.bits)), c.has) << c.ribbon->name << " attribute " << c.bits;
    }

    const Case duplexCases[] = {
        {&ymckoo, 1, true}, {&ymckoo, 2, true},   {&ymckoo, 4, false}, {&ymckoo, 8, false},
        {&ymckoo, 3, true}, {&ymckoo, 0, true},   {&kblack, 8, true},  {&kblack, 1, false},
        {&ymcko, 15, true}, {&ymckoo, 15, false},
    };
    for (const Case& c : duplexCases) {
        EXPECT_EQ(c.ribbon->has(dup(c.bits)), c.has) << c.ribbon->name << " duplex " << c.bits;
    }
}

TEST(RibbonRecordTest, ConfigHasLooksAtOneSideAtATime)
{
    const Config ymcoK(cfg(2), Ribbon::YMCKO, "YMCO/K", Ribbon::DUPLEX_CM, 4, 1);
    EXPECT_TRUE(ymcoK.has(nuvara::ribbon::OVERLAY));
    EXPECT_TRUE(ymcoK.has(nuvara::ribbon::BLACK));
    EXPECT_FALSE(ymcoK.has(attr(1 | 4))) << "the two bits are on different sides";
    EXPECT_FALSE(ymcoK.rectoHas(nuvara::ribbon::BLACK));
    EXPECT_TRUE(ymcoK.versoHas(nuvara::ribbon::BLACK));
    EXPECT_TRUE(ymcoK.rectoHas(nuvara::ribbon::OVERLAY));
    EXPECT_FALSE(ymcoK.versoHas(nuvara::ribbon::OVERLAY));
    EXPECT_FALSE(ymcoK.has(nuvara::ribbon::HOLO));
    EXPECT_TRUE(ymcoK.rectoHas(attr(0)));

    const Config ko(cfg(5), Ribbon::YMCKO, "KO/KO", Ribbon::DUPLEX_MM, 5, 5);
    EXPECT_TRUE(ko.has(attr(1 | 4)));
}

TEST(RibbonRecordTest, ConfigHasDuplexIsEqualityOrNoDuplex)
{
    const Config cm(cfg(2), Ribbon::YMCKO, "YMCO/K", Ribbon::DUPLEX_CM, 4, 1);
    EXPECT_TRUE(cm.has(Ribbon::DUPLEX_CM));
    EXPECT_FALSE(cm.has(Ribbon::DUPLEX_CC));
    EXPECT_FALSE(cm.has(Ribbon::DUPLEX_MC));
    EXPECT_FALSE(cm.has(Ribbon::DUPLEX_MM));
    EXPECT_FALSE(cm.has(dup(3)));

    // NoDuplex is held by every configuration, the empty one included.
    EXPECT_TRUE(Config().has(Ribbon::NoDuplex));
    EXPECT_FALSE(Config().has(Ribbon::DUPLEX_CC));
    for (const auto& [key, config] : allConfigs()) {
        EXPECT_TRUE(config.has(Ribbon::NoDuplex)) << "configuration " << key;
    }
}

TEST(RibbonRecordTest, DuplexNames)
{
    const std::pair<const char*, int> fromString[] = {
        {"NoDuplex", 0},   {"DUPLEX_CC", 1}, {"DUPLEX_CM", 2},  {"DUPLEX_MC", 4},  {"DUPLEX_MM", 8},
        {"duplex_mc", 0},  {"", 0},          {"DUPLEX_MC ", 0}, {" DUPLEX_MC", 0}, {"DUPLEX_", 0},
        {"DUPLEX_CCC", 0}, {"Duplex_CC", 0}, {"2", 0},
    };
    for (const auto& [name, value] : fromString) {
        EXPECT_EQ(Ribbon::duplexFromString(name), value) << '"' << name << '"';
    }

    const std::pair<int, const char*> toString[] = {
        {0, "NoDuplex"}, {1, "DUPLEX_CC"}, {2, "DUPLEX_CM"}, {4, "DUPLEX_MC"}, {8, "DUPLEX_MM"},
        {3, nullptr},    {15, nullptr},    {16, nullptr},    {-1, nullptr},    {5, nullptr},
    };
    for (const auto& [value, name] : toString) {
        const char* actual = Ribbon::duplexToString(dup(value));
        if (name == nullptr) {
            EXPECT_EQ(actual, nullptr) << value;
        } else {
            ASSERT_NE(actual, nullptr) << value;
            EXPECT_STREQ(actual, name);
            EXPECT_EQ(actual, Ribbon::duplexToString(dup(value))) << "the table's own characters";
        }
    }
}

// ---- Catalogue ---------------------------------------------------------

TEST(RibbonCatalogueTest, MatchesTheRibbonAndConfigurationTables)
{
    const Ribbons::Catalogue& catalogue = Ribbons::allRibbons();
    ASSERT_EQ(catalogue.size(), std::size(kRibbons));
    ASSERT_EQ(catalogue.size(), 34u);

    auto it = catalogue.begin();
    for (const GoldenRibbon& g : kRibbons) {
        SCOPED_TRACE(std::string("ribbon ") + g.name);
        ASSERT_NE(it, catalogue.end());
        const auto& [key, ribbon] = *it++;
        EXPECT_EQ(key, g.type);
        EXPECT_EQ(ribbon.type, g.type);
        EXPECT_EQ(ribbon.name, g.name);
        EXPECT_EQ(ribbon.gpdCode, g.code);
        EXPECT_EQ(ribbon.attributes, g.attributes);
        EXPECT_EQ(ribbon.duplexes, g.duplexes);
        EXPECT_EQ(ribbon.defaultConfig, g.defaultConfig);
        EXPECT_EQ(keysOf(ribbon), g.held);
        for (const auto& [configKey, config] : ribbon.configs) {
            EXPECT_EQ(config.type, configKey);
            expectConfig(config, goldenConfig(configKey));
        }
        const Config def = ribbon.findDefaultConfig();
        if (g.defaultConfig == -1 || g.held.empty()) {
            expectEmptyConfig(def);
        } else {
            expectConfig(def, goldenConfig(g.defaultConfig));
        }
    }
}

TEST(RibbonCatalogueTest, HoldsEachOfThe81ConfigurationsOnce)
{
    std::multiset<int> held;
    for (const auto& [type, ribbon] : Ribbons::allRibbons()) {
        for (const auto& [key, config] : ribbon.configs)
            held.insert(key);
    }
    EXPECT_EQ(held.size(), 81u);
    std::set<int> expected;
    for (const GoldenConfig& g : kConfigs)
        expected.insert(g.type);
    EXPECT_EQ(std::set<int>(held.begin(), held.end()), expected);
    for (int type : expected) {
        EXPECT_EQ(held.count(type), 1u) << "configuration " << type;
    }
    EXPECT_EQ(expected.count(18), 0u);
    EXPECT_EQ(expected.count(24), 0u);
}

TEST(RibbonCatalogueTest, EveryCallReturnsTheSameMap)
{
    const Ribbons::Catalogue* first = &Ribbons::allRibbons();
    EXPECT_EQ(first, &Ribbons::allRibbons());
    EXPECT_EQ(first->begin()->second.name, "UNKNOWN");
    EXPECT_EQ(first->rbegin()->second.name, "CLEAR");
}

TEST(RibbonCatalogueTest, NotableEntries)
{
    const Ribbons::Catalogue& catalogue = Ribbons::allRibbons();

    const Ribbon& ymckok = catalogue.at(Ribbon::YMCKOK);
    const Config def = ymckok.findDefaultConfig();
    EXPECT_EQ(def.type, 22);
    EXPECT_EQ(def.label, "YMCKO/K");
    EXPECT_EQ(def.duplex, Ribbon::DUPLEX_CM);
    // Both are the opposite of what their labels suggest; kept as listed.
    EXPECT_EQ(ymckok.configs.at(cfg(25)).label, "KO/YMCKO");
    EXPECT_EQ(ymckok.configs.at(cfg(25)).duplex, Ribbon::DUPLEX_CM);
    EXPECT_EQ(ymckok.configs.at(cfg(27)).label, "YMCKO/KO");
    EXPECT_EQ(ymckok.configs.at(cfg(27)).duplex, Ribbon::DUPLEX_MC);

    const Ribbon& ymcks = catalogue.at(Ribbon::YMCKS);
    EXPECT_TRUE(ymcks.configs.empty());
    expectEmptyConfig(ymcks.findDefaultConfig());
    EXPECT_TRUE(ymcks.has(nuvara::ribbon::SHORT_PANEL));

    const Ribbon& unknown = catalogue.at(Ribbon::UNKNOWN);
    EXPECT_FALSE(unknown.isValid());
    ASSERT_EQ(unknown.configs.size(), 1u);
    expectEmptyConfig(unknown.configs.begin()->second);
    EXPECT_EQ(unknown.configs.begin()->first, -1);
    expectEmptyConfig(unknown.findDefaultConfig());

    const Ribbon& clear = catalogue.at(Ribbon::CLEAR);
    EXPECT_TRUE(clear.isValid());
    EXPECT_TRUE(clear.has(nuvara::ribbon::CLEAR_FILM));
    EXPECT_FALSE(clear.has(nuvara::ribbon::BLACK));
    EXPECT_EQ(clear.duplexes, 0);
    EXPECT_TRUE(clear.configs.empty());
    expectEmptyConfig(clear.findDefaultConfig());
}

TEST(RibbonCatalogueTest, MonoIsExactlyTheMonochromeCodes)
{
    int mono = 0;
    for (const auto& [type, ribbon] : Ribbons::allRibbons()) {
        const bool monochromeCode = ribbon.gpdCode.rfind("RM_", 0) == 0;
        EXPECT_EQ(ribbon.has(nuvara::ribbon::MONO), monochromeCode) << ribbon.gpdCode;
        mono += monochromeCode ? 1 : 0;
    }
    EXPECT_EQ(mono, 17);
}

} // namespace
