/*
 * Checks the ribbon table that getRibbonConfigs() builds against literal rows, together with the
 * labels and panel queries of the objects it holds. The table leads from a printer model to its
 * ribbons by type, and from a ribbon to its configurations by type, with raw pointers at both
 * levels. Tests on the fixture get a fresh table each; the others build ribbons and configurations
 * by hand, read static name maps, or rebuild the table held by DeviceConfig. Rows and cases give
 * types as plain numbers, so renumbering an enumerator makes them fail.
 */
#include "DeviceConfig.h"
#include "RibbonConfig.h"
#include "RibbonReal.h"

#include <nuvara/utils/ribbons/Ribbons.h>

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <string>
#include <vector>

using R = nuvara::Ribbon;
using C = nuvara::Ribbon::Config;

namespace {

constexpr nuvara_model_e kCorvel2 = NUVARA_MODEL_CORVEL_2;
constexpr nuvara_model_e kQtx300 = NUVARA_MODEL_QTX300;
constexpr nuvara_model_e kBrisca = NUVARA_MODEL_BRISCA;
constexpr nuvara_model_e kTalmo2Classic = NUVARA_MODEL_TALMO_2_CLASSIC;
constexpr nuvara_model_e kTalmo2Expert = NUVARA_MODEL_TALMO_2_EXPERT;
constexpr nuvara_model_e kQtx200 = NUVARA_MODEL_QTX200;

// The flags of a ribbon, as letters: k black, c colour, o overlay, s short
// panels, d second overlay, h holographic, i inhibitor, u UV.
std::string flagsOf(const RibbonReal& r)
{
    // The letters come in one fixed order, so an expected string has to follow it: black, colour,
    // overlay and short panels give "kcos", and a row written "kocs" would never match.
    std::string flags;
    flags += r._hasBlack ? "k" : "";
    flags += r._isColor ? "c" : "";
    flags += r._hasOverlay ? "o" : "";
    flags += r._isShort ? "s" : "";
    flags += r._hasSecondOverlay ? "d" : "";
    flags += r._hasHolo ? "h" : "";
    flags += r._hasInhibitor ? "i" : "";
    flags += r._hasUV ? "u" : "";
    return flags;
}

// A table built for the test and freed after it.
class RibbonTableTest : public ::testing::Test
{
protected:
    // The table holds raw pointers, so dropping it alone would leak the ribbons and their
    // configurations. The destructor also runs after a failed ASSERT, which leaves only the test
    // body.
    ~RibbonTableTest() override { DeviceConfig::freeRibbonConfigs(table); }

    // Null means the model does not offer the type. An absent model yields an empty map and an
    // absent type a null pointer, and value() inserts nothing, so a lookup cannot change the table
    // under test.
    const RibbonReal* ribbon(nuvara_model_e model, R::Type type) const
    {
        return table.value(model).value(type);
    }
    // Null covers both a ribbon the model lacks and a configuration the ribbon lacks; callers that
    // must tell them apart ask ribbon() first.
    const RibbonConfig* config(nuvara_model_e model, R::Type type, C::Type configType) const
    {
        const RibbonReal* r = ribbon(model, type);
        return r ? r->_configs.value(configType) : nullptr;
    }

    // GoogleTest makes a new fixture object for each test, so this initialiser runs per test and
    // no ribbon object is shared between them.
    DeviceConfig::RibbonTable table = getRibbonConfigs();
};

} // namespace

// The contents of the table, ribbon by ribbon: marketing name, flags, duplex
// mask, configurations (the default first) and the models that offer it. Each
// model offers exactly the ribbons whose row names it, and each configuration
// is the catalogue's.
TEST_F(RibbonTableTest, ContentsEntryByEntry)
{
    struct Row
    {
        // Kept as int and cast to R::Type on use; -1 is the unknown ribbon.
        int type;
        const char* marketing;
        const char* flags;
        int duplexes;
        // Only the first position has a meaning, the default. YMCKOK lists 22 before 21 because 22
        // is its default; the order of the rest is free, since they are compared as a set.
        std::vector<int> configs;
        std::vector<nuvara_model_e> models;
    };
    const std::vector<nuvara_model_e> all{kCorvel2, kQtx300, kBrisca, kTalmo2Classic, kTalmo2Expert, kQtx200};
    // The same list without the Brisca, whose colour ribbons have types of their own from 1000 on.
    // Apart from the unknown ribbon, no row is shared between the Brisca and the other models.
    const std::vector<nuvara_model_e> direct{kCorvel2, kQtx300, kTalmo2Classic, kTalmo2Expert, kQtx200};
    const std::vector<nuvara_model_e> corvel{kCorvel2, kQtx300};
    const std::vector<nuvara_model_e> brisca{kBrisca};
    const std::vector<Row> rows{
        {-1, "UnknownRibbon", "", 0, {-1}, all},
        {0, "YMCKO", "kco", 15, {1, 2, 3, 4, 5, 6}, direct},
        {1, "KO", "ko", 8, {42}, direct},
        {3, "HALF YMCKO", "kcos", 15, {7, 8, 9, 10, 11, 12, 13}, direct},
        {4, "YMCKOK", "kco", 15, {22, 21, 23, 25, 26, 27}, corvel},
        {5, "SHORT YMCKO", "kcos", 15, {14, 15, 16, 17, 19, 20}, corvel},
        {10, "HALF YMCKOKO", "kcos", 15, {36, 35, 37, 38, 39, 40, 41}, corvel},
        {12, "SOKO", "ko", 8, {55}, corvel},
        {13, "YMCKOO", "kcod", 3, {56}, {kCorvel2, kQtx300, kTalmo2Expert}},
        {16, "SO", "ko", 8, {82}, corvel},
        {91, "HOLO", "kh", 8, {54}, direct},
        {100, "BLACK", "k", 8, {43}, direct},
        {101, "BLUE", "k", 8, {47}, direct},
        {102, "GREEN", "k", 8, {46}, direct},
        {103, "RED", "k", 8, {45}, direct},
        {105, "WHITE", "k", 8, {44}, direct},
        {106, "METAL GOLD", "k", 8, {50}, direct},
        {107, "METAL SILVER", "k", 8, {49}, direct},
        {108, "SCRATCH OFF", "k", 8, {48}, {kCorvel2, kQtx300, kTalmo2Classic, kTalmo2Expert}},
        {112, "BLACKFLEX", "k", 8, {52}, direct},
        {114, "SIGNATURE", "k", 8, {51}, direct},
        {1000, "YMCK", "kc", 15, {59, 60, 65, 66}, brisca},
        {1001, "YMCKK", "kc", 15, {61, 62, 63, 64}, brisca},
        {1004, "YMCKI", "kci", 15, {68, 67, 69, 70}, brisca},
        {1005, "YMCKKI", "kci", 15, {71, 72, 73, 74, 75, 76}, brisca},
        {1100, "BLACK", "k", 8, {81}, brisca},
    };

    // The lists are compared in order, so the keys must come out in this sequence and not merely
    // be the same set. A mismatch ends the test before any row is read.
    ASSERT_EQ(table.keys(),
              (QList<nuvara_model_e>{kCorvel2, kQtx300, kBrisca, kTalmo2Classic, kTalmo2Expert, kQtx200}));
    // Gathers what the rows promise per model. The row loop can only notice a ribbon that is
    // missing; the loop at the end uses this map to notice one too many.
    QMap<nuvara_model_e, QSet<R::Type>> offered;
    for (const Row& row : rows) {
        const auto type = static_cast<R::Type>(row.type);
        for (const nuvara_model_e model : row.models) {
            // The same assertions run for each pair of row and model, so a failure without this
            // trace would not tell which pair it belongs to.
            SCOPED_TRACE(std::to_string(row.type) + " on model " + std::to_string(model));
            offered[model].insert(type);
            const RibbonReal* r = ribbon(model, type);
            // Fatal, because the lines after it dereference the pointer.
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->_type, type);
            EXPECT_EQ(r->_model, model);
            EXPECT_EQ(r->_marketingName, row.marketing);
            EXPECT_EQ(flagsOf(*r), row.flags);
            EXPECT_EQ(r->_duplex, row.duplexes);
            // Built as a set because the row puts the default first while the map hands out its
            // keys in its own order.
            QSet<C::Type> expected;
            for (const int c : row.configs) {
                expected.insert(static_cast<C::Type>(c));
            }
            const QList<C::Type> held = r->_configs.keys();
            EXPECT_EQ(QSet<C::Type>(held.begin(), held.end()), expected);
            ASSERT_NE(r->_defaultConfig, nullptr);
            EXPECT_EQ(r->_defaultConfig->_configType, row.configs.front());
            for (const auto [configType, made] : r->_configs.asKeyValueRange()) {
                EXPECT_EQ(made->_configType, configType);
                // The link back to the ribbon must be this very object. The same type exists once
                // per model, so a configuration pointing at another model's ribbon would have the
                // right type and still fail here.
                EXPECT_EQ(made->_ribbon, r);
                // Compares two booleans, so it checks both directions: the default configuration
                // says it is the default, and its siblings say they are not.
                EXPECT_EQ(made->isDefault(), made == r->_defaultConfig) << configType;
                // The unknown ribbon is left out of the catalogue comparison; its single
                // configuration is examined in the next test.
                if (type == R::UNKNOWN) {
                    continue;
                }
                // Duplex and panel masks are compared with the catalogue, so the rows above need
                // only the configuration numbers.
                const C& catalogue = nuvara::Ribbons::getByType(type).configs.at(configType);
                EXPECT_EQ(made->_duplex, catalogue.duplex) << configType;
                EXPECT_EQ(made->_rectoMask, catalogue.rectoAttributes) << configType;
                EXPECT_EQ(made->_versoMask, catalogue.versoAttributes) << configType;
            }
        }
    }
    // The reverse check: a ribbon that the table offers but no row names for that model fails
    // here.
    for (const nuvara_model_e model : all) {
        const QList<R::Type> held = table.value(model).keys();
        EXPECT_EQ(QSet<R::Type>(held.begin(), held.end()), offered.value(model)) << model;
    }
}

// The cases the readers of the table depend on.
TEST_F(RibbonTableTest, ModelEntriesAndTheUnknownRibbon)
{
    EXPECT_EQ(table.value(kBrisca).keys(),
              (QList<R::Type>{R::UNKNOWN, R::YMCK, R::YMCKK, R::YMCKI, R::YMCKKI, R::KBLACK_R}));
    // Filled in the order of the types just checked, so each number belongs to one ribbon: 59 to
    // YMCK, 61 to YMCKK, 68 to YMCKI, 71 to YMCKKI and 81 to the black one. YMCKI shows that the
    // default need not be the lowest number, as 67 exists too.
    QList<int> defaults;
    for (const RibbonReal* r : table.value(kBrisca)) {
        if (r->_type != R::UNKNOWN) {
            defaults.append(r->_defaultConfig->_configType);
        }
    }
    EXPECT_EQ(defaults, (QList<int>{59, 61, 68, 71, 81}));

    // The unknown ribbon: colour on both faces on the Brisca, black elsewhere.
    struct Unknown
    {
        nuvara_model_e model;
        R::Duplex duplex;
        const char* label;
    };
    for (const Unknown& u : {Unknown{kBrisca, R::DUPLEX_CC, "YMCK"}, Unknown{kCorvel2, R::DUPLEX_MM, "K"}}) {
        SCOPED_TRACE(u.model);
        const RibbonReal* unknown = ribbon(u.model, R::UNKNOWN);
        ASSERT_NE(unknown, nullptr);
        EXPECT_EQ(unknown->_name, "UnknownRibbon");
        EXPECT_EQ(unknown->_marketingName, "UnknownRibbon");
        ASSERT_EQ(unknown->_configs.size(), 1);
        const RibbonConfig* c = unknown->_configs.value(C::NONE);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->_duplex, u.duplex);
        // Both masks are 1 on either model, yet the labels below differ, "YMCK" against "K". The
        // label of an unknown ribbon therefore does not follow from the mask alone.
        EXPECT_EQ(c->_rectoMask, 1);
        EXPECT_EQ(c->_versoMask, 1);
        EXPECT_EQ(c->getRectoLabel(false), u.label);
        EXPECT_EQ(c->getVersoLabel(false), u.label);
    }

    // The Corvel 2 and the QTX300 offer the same 21 ribbons.
    const DeviceConfig::ModelRibbons corvel = table.value(kCorvel2);
    const DeviceConfig::ModelRibbons qtx = table.value(kQtx300);
    // The count includes the unknown ribbon: 20 ribbons of the catalogue and the entry of type -1.
    ASSERT_EQ(corvel.size(), 21);
    // Fatal, because the loop looks up the types of one model in the other and dereferences what
    // it finds.
    ASSERT_EQ(corvel.keys(), qtx.keys());
    for (const R::Type type : corvel.keys()) {
        EXPECT_EQ(corvel.value(type)->_name, qtx.value(type)->_name) << type;
        EXPECT_EQ(corvel.value(type)->_configs.keys(), qtx.value(type)->_configs.keys()) << type;
        EXPECT_NE(corvel.value(type), qtx.value(type)) << "each model has objects of its own";
    }
    EXPECT_EQ(corvel.value(R::YMCKOO)->_configs.keys(), QList<C::Type>{C::YMCKOO_YMCKOO_YMCKOO});

    // Names are the description codes without their prefix.
    EXPECT_EQ(ribbon(kCorvel2, R::YMCKO)->_name, "YMCKO");
    EXPECT_EQ(ribbon(kBrisca, R::KBLACK_R)->_name, "KBLACK_R");

    // A model outside the brand's list has no entry, and looking it up adds none.
    EXPECT_FALSE(table.contains(NUVARA_MODEL_RUKLA));
    EXPECT_TRUE(table.value(NUVARA_MODEL_RUKLA).isEmpty());
    EXPECT_EQ(table.size(), 6);
}

// Face labels and panel queries of configurations of the table.
TEST_F(RibbonTableTest, LabelsAndPanels)
{
    struct Case
    {
        nuvara_model_e model;
        int ribbon;
        int config;
        // Asks for the "half" or "third" prefix, which appears only where the ribbon has short
        // panels: configuration 7 of ribbon 3 turns from "YMCKO" into "halfYMCKO", while
        // configuration 1 of ribbon 0 stays "YMCKO". The prefix goes with the colour panels, so
        // the back of configuration 36 is plain "KO".
        bool shortForm;
        const char* front;
        const char* back;
    };
    const Case cases[] = {
        {kCorvel2, 0, 3, false, "YMC", "KO"},
        {kCorvel2, 0, 1, true, "YMCKO", "YMCKO"},
        {kCorvel2, 3, 7, true, "halfYMCKO", "halfYMCKO"},
        {kCorvel2, 3, 7, false, "YMCKO", "YMCKO"},
        {kCorvel2, 10, 36, true, "halfYMCKO", "KO"},
        {kCorvel2, 5, 14, true, "thirdYMCKO", "thirdYMCKO"},
        {kCorvel2, 5, 14, false, "YMCKO", "YMCKO"},
        {kCorvel2, 13, 56, false, "YMCKOO", "YMCKOO"},
        {kCorvel2, 12, 55, false, "SO", "KO"},
        {kCorvel2, 16, 82, false, "SO", "SO"},
        {kCorvel2, 91, 54, false, "HOLO", "HOLO"},
        {kCorvel2, 100, 43, false, "BLACK", "BLACK"},
        {kCorvel2, 106, 50, false, "METAL GOLD", "METAL GOLD"},
        {kCorvel2, 4, 23, false, "K", "YMCKO"},
        {kBrisca, 1004, 68, false, "YMC", "KI"},
        {kBrisca, 1005, 74, false, "YMCKI", "YMCK"},
        {kBrisca, 1000, 65, false, "K", "YMC"},
        {kBrisca, 1100, 81, false, "BLACK", "BLACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ribbon) + "/" + std::to_string(c.config) +
                     (c.shortForm ? " short" : ""));
        // The call needs this-> because the variable being declared has the name of the fixture's
        // method and already hides it in its own initialiser.
        const RibbonConfig* config =
            this->config(c.model, static_cast<R::Type>(c.ribbon), static_cast<C::Type>(c.config));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->getRectoLabel(c.shortForm), c.front);
        EXPECT_EQ(config->getVersoLabel(c.shortForm), c.back);
    }

    // The front holds only the colour panels and the back only black and overlay, so each of the
    // three pairs of queries below is true on exactly one face.
    const RibbonConfig* halfColour = config(kCorvel2, R::YMCKO, C::YMCKO_YMC_KO);
    ASSERT_NE(halfColour, nullptr);
    EXPECT_TRUE(halfColour->isRectoColor());
    EXPECT_FALSE(halfColour->isVersoColor());
    EXPECT_FALSE(halfColour->isRectoK());
    EXPECT_TRUE(halfColour->isVersoK());
    EXPECT_FALSE(halfColour->isRectoOverlay());
    EXPECT_TRUE(halfColour->isVersoOverlay());
    EXPECT_EQ(halfColour->getRibbonType(), R::YMCKO);

    EXPECT_TRUE(config(kCorvel2, R::YMCKOO, C::YMCKOO_YMCKOO_YMCKOO)->isRectoDoubleOverlay());
    EXPECT_TRUE(config(kCorvel2, R::YMCKOO, C::YMCKOO_YMCKOO_YMCKOO)->isVersoDoubleOverlay());
    EXPECT_FALSE(halfColour->isVersoDoubleOverlay());
    EXPECT_TRUE(config(kCorvel2, R::HOLO, C::HOLO_KH_KH)->isRectoHolo());
    EXPECT_FALSE(halfColour->isRectoHolo());
    // The inhibitor sits on the back beside black, while the front has colour alone, so both
    // features are tested on the face that has them and on the one that does not.
    const RibbonConfig* inhibitor = config(kBrisca, R::YMCKI, C::YMCKI_YMC_KI);
    EXPECT_TRUE(inhibitor->isVersoInhibitor());
    EXPECT_FALSE(inhibitor->isRectoInhibitor());
    EXPECT_TRUE(inhibitor->isRectoColor());
    EXPECT_FALSE(inhibitor->isVersoColor());

    // These are the types whose rows carry the flag "s"; the full-length YMCKO after the loop is
    // the counterexample.
    for (const int type : {3, 5, 10}) {
        EXPECT_TRUE(ribbon(kCorvel2, static_cast<R::Type>(type))->_defaultConfig->isShort()) << type;
    }
    EXPECT_FALSE(ribbon(kCorvel2, R::YMCKO)->_defaultConfig->isShort());
}

// Configurations outside the table: the ribbon handler builds some, and a
// configuration may have no ribbon.
TEST(RibbonConfig, BuiltByHandAndWithoutRibbon)
{
    // Every panel bit in print order: colour, UV, black, overlay, second overlay, inhibitor.
    RibbonReal colour(kCorvel2, 1 | 4 | 128 | 512 | 1024, 1, R::YMCKO, "YMCKO");
    // The configuration keeps a pointer to the ribbon, so the ribbon is declared first: locals are
    // destroyed in reverse order, and it outlives the configuration.
    const RibbonConfig every(R::DUPLEX_CM, C::YMCKO_YMCKO_YMCKO, 1 | 4 | 128 | 512 | 1024, 1024, &colour,
                             false);
    EXPECT_EQ(every.getRectoLabel(false), "YMCFKOOI");
    // The back has the single bit 1024 and its label is the single letter "F", the same one that
    // stands between "YMC" and "K" on the front.
    EXPECT_EQ(every.getVersoLabel(false), "F");
    EXPECT_TRUE(every.isRectoUV());
    EXPECT_TRUE(every.isVersoUV());
    EXPECT_TRUE(colour._hasUV);
    EXPECT_TRUE(colour._hasInhibitor);
    EXPECT_TRUE(colour._hasSecondOverlay);
    // Being the only configuration built for a ribbon does not make it the default.
    EXPECT_FALSE(every.isDefault());

    // The badge printers' unknown ribbon prints white; the attributes of an
    // unknown ribbon are not read.
    for (const nuvara_model_e model :
         {NUVARA_MODEL_JARVO_ACCESS, NUVARA_MODEL_JARVO_FLEX, NUVARA_MODEL_JARVO_DUPLEX}) {
        // Every argument after the model would leave a trace if it were used: sixteen attribute
        // bits set, duplex mask 15 and a name. The expectations want no flags, duplex 0 and
        // "UnknownRibbon" instead.
        RibbonReal unknown(model, 0xFFFF, 15, R::UNKNOWN, "ignored");
        EXPECT_EQ(flagsOf(unknown), "");
        EXPECT_EQ(unknown._duplex, 0);
        EXPECT_EQ(unknown._name, "UnknownRibbon");
        const RibbonConfig c(R::DUPLEX_MM, C::NONE, 1, 1, &unknown, true);
        EXPECT_EQ(c.getKString(), "WHITE") << model;
        EXPECT_EQ(c.getRectoLabel(false), "WHITE") << model;
    }

    // Black panels of ribbons no handled model offers: named after the
    // ribbon, or plain "K".
    const std::pair<R::Type, const char*> blacks[] = {{R::KRMS, "BLACK RMS"}, {R::KPREMIUM, "K"}};
    for (const auto& [type, name] : blacks) {
        // The name passed in is empty, so the expected label cannot come from it; it has to follow
        // from the type.
        RibbonReal mono(kCorvel2, 3, 8, type, "");
        const RibbonConfig c(R::DUPLEX_MM, C::NONE, 1, 1, &mono, true);
        EXPECT_EQ(c.getRectoLabel(false), name) << type;
    }

    // With a null ribbon the queries fall back to fixed answers: type unknown, not short, black
    // called "K". As it is not short, asking for the short form adds no prefix.
    const RibbonConfig none(R::DUPLEX_CC, C::NONE, 5, 5, nullptr, false);
    EXPECT_EQ(none.getRibbonType(), R::UNKNOWN);
    EXPECT_FALSE(none.isShort());
    EXPECT_EQ(none.getKString(), "K");
    EXPECT_EQ(none.getYMCString(true), "YMC");
    EXPECT_EQ(none.getRectoLabel(true), "YMCKO");

    // A null name is an empty one; a type without a marketing name has a null one.
    const RibbonReal clear(kCorvel2, 256, 8, R::CLEAR, nullptr);
    EXPECT_TRUE(clear._name.isEmpty());
    // isNull() is the stricter test: a null QString is also empty, but an empty one need not be
    // null.
    EXPECT_TRUE(clear._marketingName.isNull());
}

TEST(RibbonReal, MarketingNamesEntryByEntry)
{
    // The names are not unique, "BLACK" standing for both 100 and 1100, so a marketing name cannot
    // be turned back into a type.
    const QMap<R::Type, QString> expected{
        {R::Type(0), "YMCKO"},         {R::Type(1), "KO"},           {R::Type(3), "HALF YMCKO"},
        {R::Type(4), "YMCKOK"},        {R::Type(5), "SHORT YMCKO"},  {R::Type(9), "SHORT YMCKOK"},
        {R::Type(10), "HALF YMCKOKO"}, {R::Type(12), "SOKO"},        {R::Type(13), "YMCKOO"},
        {R::Type(16), "SO"},           {R::Type(91), "HOLO"},        {R::Type(100), "BLACK"},
        {R::Type(101), "BLUE"},        {R::Type(102), "GREEN"},      {R::Type(103), "RED"},
        {R::Type(105), "WHITE"},       {R::Type(106), "METAL GOLD"}, {R::Type(107), "METAL SILVER"},
        {R::Type(108), "SCRATCH OFF"}, {R::Type(112), "BLACKFLEX"},  {R::Type(114), "SIGNATURE"},
        {R::Type(115), "BLACK PRIME"}, {R::Type(116), "BLACK RMS"},  {R::Type(1000), "YMCK"},
        {R::Type(1001), "YMCKK"},      {R::Type(1002), "YMCFK"},     {R::Type(1003), "YMCKH"},
        {R::Type(1004), "YMCKI"},      {R::Type(1005), "YMCKKI"},    {R::Type(1050), "HALF YMCK"},
        {R::Type(1051), "HALF YMCKK"}, {R::Type(1100), "BLACK"},
    };
    EXPECT_EQ(RibbonReal::_toMarketingName.size(), 32);
    EXPECT_EQ(RibbonReal::_toMarketingName, expected);
    // value() is used because operator[] on this shared static map would insert the missing key
    // and change it for later tests.
    EXPECT_TRUE(RibbonReal::_toMarketingName.value(R::CLEAR).isNull());
    // The marketing name comes from the type and not from the name argument: "YMCKOS" goes in and
    // "HALF YMCKO" comes out.
    EXPECT_EQ(RibbonReal(kCorvel2, 13, 15, R::YMCKOS, "YMCKOS")._marketingName, "HALF YMCKO");
}

TEST(DeviceConfig, NamesForLogLines)
{
    EXPECT_EQ(DeviceConfig::RibbonToString(R::UNKNOWN), "UNKNOWN");
    EXPECT_EQ(DeviceConfig::RibbonToString(R::KBLACK_R), "KBLACK_R");
    // A number without a name gives a null string, which is distinct from the text "UNKNOWN" of
    // the unknown ribbon.
    EXPECT_TRUE(DeviceConfig::RibbonToString(static_cast<R::Type>(9999)).isNull());
    EXPECT_EQ(DeviceConfig::ConfigRibbonToString(C::NONE), "UNKNOWN");
    // The ribbon's own part of the enumerator is dropped, leaving the front panels and the back
    // panels.
    EXPECT_EQ(DeviceConfig::ConfigRibbonToString(C::YMCKI_YMC_KI), "YMC_KI");
    // 18 is a gap inside the range in use: the SHORT YMCKO row goes from 17 to 19.
    EXPECT_TRUE(DeviceConfig::ConfigRibbonToString(static_cast<C::Type>(18)).isNull());
}

// The table owns its objects: building it again frees those of the table it
// replaces, ribbons and configurations alike, and freeing a table empties it.
TEST(DeviceConfig, ReplacedAndFreedTablesDeleteTheirObjects)
{
    // Replaces whatever table the process held before, so the objects counted below all belong to
    // this build.
    DeviceConfig::initRibbonConfig();
    ASSERT_EQ(DeviceConfig::_ribbons.size(), 6);
    int objects = 0;
    int destroyed = 0;
    for (const DeviceConfig::ModelRibbons& ribbons : std::as_const(DeviceConfig::_ribbons)) {
        for (RibbonReal* r : ribbons) {
            // The lambda writes to a local by reference, so the objects must die before this
            // function returns; the second initRibbonConfig() sees to that. No ASSERT stands
            // between the connections and that call, as an early return would leave dangling
            // references.
            QObject::connect(r, &QObject::destroyed, [&destroyed] { ++destroyed; });
            ++objects;
            for (RibbonConfig* c : std::as_const(r->_configs)) {
                QObject::connect(c, &QObject::destroyed, [&destroyed] { ++destroyed; });
                ++objects;
            }
        }
    }
    DeviceConfig::initRibbonConfig();
    // destroyed() fires once per object, so a smaller number means that something leaked. With the
    // contents listed in the first test there are 93 ribbons and 194 configurations, 287 objects
    // in all.
    EXPECT_EQ(destroyed, objects);
    EXPECT_EQ(DeviceConfig::_ribbons.size(), 6);
    EXPECT_EQ(DeviceConfig::_ribbons.value(kBrisca).size(), 6);

    // A table separate from the one in DeviceConfig; freeing it must also clear the map, or it
    // would be left holding dangling pointers.
    DeviceConfig::RibbonTable table = getRibbonConfigs();
    DeviceConfig::freeRibbonConfigs(table);
    EXPECT_TRUE(table.isEmpty());
    // The table of DeviceConfig stays for the end of the program, which frees it.
}
