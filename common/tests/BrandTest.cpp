/*
 * Holds the brand's constant tables, and the selection that reduces the ribbon catalogue to what a
 * model accepts, against values written out here. Most configurations are given as plain numbers,
 * so renumbering an enumerator fails as surely as dropping an entry. Small helpers flatten the
 * nested maps into lists of integers, which one EXPECT_EQ can compare and print. The tests share
 * no changing state: the one that needs a damaged catalogue works on its own copy and captures the
 * log in a folder of its own.
 */
#include <nuvcommon/Brand.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using R = nuvara::Ribbon;
using C = nuvara::Ribbon::Config;

namespace {

// The map's keys in ascending order, as plain integers: two selections can then be compared by
// their ribbon types alone, whatever their configurations.
std::vector<int> typesOf(const std::map<R::Type, R>& ribbons)
{
    std::vector<int> types;
    for (const auto& [type, ribbon] : ribbons) {
        types.push_back(type);
    }
    return types;
}

// Only the keys of the configurations are kept, in the container's own order, and the comparisons
// made with the result depend on that order.
std::vector<int> configsOf(const R& ribbon)
{
    std::vector<int> configs;
    for (const auto& [type, config] : ribbon.configs) {
        configs.push_back(type);
    }
    return configs;
}

// at() throws for a type the catalogue lacks, so the test fails there instead of comparing with an
// empty list.
std::vector<int> catalogueConfigsOf(R::Type type)
{
    return configsOf(nuvara::Ribbons::allRibbons().at(type));
}

} // namespace

TEST(Brand, ModelsInTheirOrder)
{
    // Vectors are compared element by element, so two models that change places fail here although
    // the set of models stays the same.
    const std::vector<nuvara_model_e> models(Brand::kModels.begin(), Brand::kModels.end());
    EXPECT_EQ(models, (std::vector<nuvara_model_e>{NUVARA_MODEL_CORVEL_2, NUVARA_MODEL_BRISCA,
                                                   NUVARA_MODEL_TALMO_2_CLASSIC, NUVARA_MODEL_TALMO_2_EXPERT,
                                                   NUVARA_MODEL_QTX300, NUVARA_MODEL_QTX200}));
    // Every model looked for has its ribbons, and only those models have.
    EXPECT_EQ(Brand::kRibbons.size(), Brand::kModels.size());
    // With equal sizes and six distinct models, a hit for each one leaves no room for a key in
    // kRibbons that kModels lacks.
    for (nuvara_model_e model : Brand::kModels) {
        EXPECT_EQ(Brand::kRibbons.count(model), 1u) << model;
    }
}

TEST(Brand, AcceptedRibbonsEntryByEntry)
{
    // One ribbon type with the configuration numbers accepted for it, and a flag for each model
    // that takes it. A model takes the whole list or nothing.
    struct Row
    {
        R::Type type;
        std::vector<int> configs;
        // Also decides for NUVARA_MODEL_QTX300, which has no column of its own: both models are
        // expected to accept the same ribbons.
        bool corvel2;
        bool talmo2Expert;
        bool talmo2Classic;
        bool qtx200;
        bool brisca;
    };
    const Row rows[] = {
        {R::YMCKO, {1, 2, 3, 4, 5, 6}, true, true, true, true, false},
        {R::KO, {42}, true, true, true, true, false},
        {R::YMCKOS, {7, 8, 9, 10, 11, 12, 13}, true, true, true, true, false},
        {R::YMCKOK, {21, 22, 23, 25, 26, 27}, true, false, false, false, false},
        {R::YMCKOS13, {14, 15, 16, 17, 19, 20}, true, false, false, false, false},
        {R::YMCKOKOS, {35, 36, 37, 38, 39, 40, 41}, true, false, false, false, false},
        {R::SOKO, {55}, true, false, false, false, false},
        {R::YMCKOO, {56}, true, true, false, false, false},
        {R::SO, {82}, true, false, false, false, false},
        {R::HOLO, {54}, true, true, true, true, false},
        {R::KBLACK, {43}, true, true, true, true, false},
        {R::KBLUE, {47}, true, true, true, true, false},
        {R::KGREEN, {46}, true, true, true, true, false},
        {R::KRED, {45}, true, true, true, true, false},
        {R::KWHITE, {44}, true, true, true, true, false},
        {R::KMETALGOLD, {50}, true, true, true, true, false},
        {R::KMETALSILVER, {49}, true, true, true, true, false},
        {R::KSCRATCH, {48}, true, true, true, false, false},
        {R::KWAX, {52}, true, true, true, true, false},
        {R::KSIGNATURE, {51}, true, true, true, true, false},
        {R::YMCK, {59, 60, 65, 66}, false, false, false, false, true},
        {R::YMCKK, {61, 62, 63, 64}, false, false, false, false, true},
        {R::YMCKI, {67, 68, 69, 70}, false, false, false, false, true},
        {R::YMCKKI, {71, 72, 73, 74, 75, 76}, false, false, false, false, true},
        {R::KBLACK_R, {81}, false, false, false, false, true},
    };
    // The rows are turned round here, from models per ribbon to ribbons per model, which is the
    // shape of Brand::kRibbons. The KSCRATCH row, for example, gives the list {48} to Corvel 2,
    // QTX300 and both Talmo 2 models, and nothing to QTX200 and Brisca.
    std::map<nuvara_model_e, Brand::RibbonConfigs> expected;
    for (const Row& row : rows) {
        std::list<C::Type> configs;
        for (int config : row.configs) {
            configs.push_back(static_cast<C::Type>(config));
        }
        const std::pair<nuvara_model_e, bool> models[] = {
            {NUVARA_MODEL_CORVEL_2, row.corvel2},
            {NUVARA_MODEL_QTX300, row.corvel2},
            {NUVARA_MODEL_TALMO_2_EXPERT, row.talmo2Expert},
            {NUVARA_MODEL_TALMO_2_CLASSIC, row.talmo2Classic},
            {NUVARA_MODEL_QTX200, row.qtx200},
            {NUVARA_MODEL_BRISCA, row.brisca},
        };
        for (const auto& [model, accepts] : models) {
            // The subscript creates the model's entry even if this row is not for it, so a model
            // without a single accepted row would still be compared, as an empty map.
            expected[model];
            if (accepts) {
                expected[model].emplace(row.type, configs);
            }
        }
    }
    for (const auto& [model, ribbons] : expected) {
        // Has to stop the test, since at() on the next line would throw for a missing model.
        ASSERT_EQ(Brand::kRibbons.count(model), 1u) << model;
        EXPECT_EQ(Brand::kRibbons.at(model), ribbons) << model;
    }
    // Each list holds all of the catalogue's configurations of its ribbon,
    // except YMCKOO's, which keeps only YMCKOO on both sides.
    for (const Row& row : rows) {
        // The one row where the two tables differ: the catalogue has 56, 57 and 58, the brand
        // accepts 56 alone. It is therefore the row that shows whether a selection really drops
        // configurations.
        if (row.type == R::YMCKOO) {
            EXPECT_EQ(catalogueConfigsOf(row.type), (std::vector<int>{56, 57, 58}));
        } else {
            EXPECT_EQ(catalogueConfigsOf(row.type), row.configs) << row.type;
        }
    }
}

TEST(Brand, RibbonsOfEachModel)
{
    // The held and absent types are only samples; the count is what catches an extra ribbon. It
    // follows from the rows of the test above: Talmo 2 Expert has 15, Classic 14 without YMCKOO,
    // QTX200 13 without KSCRATCH as well.
    struct Case
    {
        nuvara_model_e model;
        std::size_t count;
        std::vector<R::Type> held;
        std::vector<R::Type> absent;
    };
    const Case cases[] = {
        {NUVARA_MODEL_BRISCA, 5, {R::YMCK, R::YMCKK, R::YMCKI, R::YMCKKI, R::KBLACK_R}, {R::YMCKO}},
        {NUVARA_MODEL_TALMO_2_EXPERT, 15, {R::YMCKOO, R::KSCRATCH}, {R::YMCKOK, R::SO}},
        {NUVARA_MODEL_TALMO_2_CLASSIC, 14, {R::KSCRATCH}, {R::YMCKOO}},
        {NUVARA_MODEL_QTX200, 13, {R::YMCKO, R::KSIGNATURE}, {R::KSCRATCH, R::YMCKOO}},
        {NUVARA_MODEL_CORVEL_2, 20, {R::YMCKOO, R::SO, R::YMCKOKOS}, {R::YMCK, R::KBLACK_R}},
        {NUVARA_MODEL_QTX300, 20, {R::YMCKOO, R::SO, R::YMCKOKOS}, {R::YMCK, R::KBLACK_R}},
        // Models the brand does not look for have no ribbons.
        {NUVARA_MODEL_MONTARO, 0, {}, {R::YMCK}},
        {NUVARA_MODEL_MONTARO2, 0, {}, {R::YMCK}},
        {NUVARA_MODEL_RUKLA, 0, {}, {R::YMCKO}},
        {NUVARA_MODEL_INVALIDMODEL, 0, {}, {R::UNKNOWN}},
        {static_cast<nuvara_model_e>(-7), 0, {}, {R::YMCKO}},
    };
    for (const Case& c : cases) {
        // A model without ribbons must give an empty map and not throw, even for -7, which is no
        // enumerator. The loops over held types and over ribbons then have nothing to do, and the
        // count and the absent types make the check.
        const auto ribbons = Brand::getRibbons(c.model);
        EXPECT_EQ(ribbons.size(), c.count) << c.model;
        for (R::Type type : c.held) {
            EXPECT_EQ(ribbons.count(type), 1u) << c.model << " " << type;
        }
        for (R::Type type : c.absent) {
            EXPECT_EQ(ribbons.count(type), 0u) << c.model << " " << type;
        }
        // Each ribbon is the catalogue's, reduced to the model's configurations.
        for (const auto& [type, ribbon] : ribbons) {
            const R& original = nuvara::Ribbons::allRibbons().at(type);
            EXPECT_EQ(ribbon.type, type);
            EXPECT_EQ(ribbon.name, original.name);
            EXPECT_EQ(ribbon.gpdCode, original.gpdCode);
            EXPECT_EQ(ribbon.attributes, original.attributes);
            EXPECT_EQ(ribbon.duplexes, original.duplexes);
            EXPECT_EQ(ribbon.defaultConfig, original.defaultConfig);
            // Reached only for a model that returned ribbons, so the models without an entry in
            // kRibbons never get to this at().
            const auto& accepted = Brand::kRibbons.at(c.model).at(type);
            // The accepted list has to be in the same order as the ribbon's configurations, since
            // the vectors are compared by position.
            EXPECT_EQ(configsOf(ribbon), std::vector<int>(accepted.begin(), accepted.end()));
        }
    }
    // Brisca's ribbons keep every configuration of the catalogue.
    for (const auto& [type, ribbon] : Brand::getRibbons(NUVARA_MODEL_BRISCA)) {
        EXPECT_EQ(configsOf(ribbon), catalogueConfigsOf(type)) << type;
    }
    // The braces make a list with the single element 56, not 56 zeros.
    EXPECT_EQ(configsOf(Brand::getRibbons(NUVARA_MODEL_TALMO_2_EXPERT).at(R::YMCKOO)), std::vector<int>{56});
    EXPECT_EQ(typesOf(Brand::getRibbons(NUVARA_MODEL_CORVEL_2)),
              typesOf(Brand::getRibbons(NUVARA_MODEL_QTX300)));
    // Reducing the copies leaves the catalogue whole.
    EXPECT_EQ(catalogueConfigsOf(R::YMCKOO), (std::vector<int>{56, 57, 58}));
}

TEST(Brand, RibbonMissingFromTheCatalogueIsLoggedAndSkipped)
{
    nuvtest::TestRoot root{"nuvbrand"};
    // Must exist before selectRibbons() runs, to catch its warning, and after the root, whose
    // folder holds the log file. The pattern writes the first letter of the priority and then the
    // text, hence the "W" expected below.
    nuvtest::LogCapture log{root.base() + "/log.txt", Poco::Message::PRIO_TRACE, "%q %t",
                            Poco::Message::PRIO_INFORMATION};
    // A copy, so that erasing a ribbon does not reach the shared catalogue the other tests read.
    nuvara::Ribbons::Catalogue catalogue = nuvara::Ribbons::allRibbons();
    catalogue.erase(R::YMCKOO);
    const Brand::RibbonConfigs accepted{
        {R::YMCKO, {C::YMCKO_YMCKO_YMCKO, C::YMCKO_KO_KO}},
        {R::YMCKOO, {C::YMCKOO_YMCKOO_YMCKOO}},
        {R::KBLACK, {C::KBLACK_K_K}},
    };
    std::map<R::Type, R> ribbons;
    // The assignment sits inside the macro so that the result can still be examined afterwards. A
    // missing ribbon must cost only itself: YMCKO and KBLACK still come back.
    EXPECT_NO_THROW(ribbons = Brand::selectRibbons(accepted, catalogue));
    EXPECT_EQ(typesOf(ribbons), (std::vector<int>{R::YMCKO, R::KBLACK}));
    EXPECT_EQ(configsOf(ribbons.at(R::YMCKO)), (std::vector<int>{1, 5}));
    EXPECT_TRUE(log.logged("W Ribbon type 13 is not in the ribbon catalogue: skipped"));
    // A configuration the catalogue lacks for its ribbon is simply not there.
    const auto reduced = Brand::selectRibbons({{R::KO, {C::KO_KO_KO, C::YMCKO_KO_KO}}}, catalogue);
    // KO keeps 42, its own configuration; YMCKO_KO_KO is one of YMCKO's and drops out.
    EXPECT_EQ(configsOf(reduced.at(R::KO)), std::vector<int>{42});
    EXPECT_TRUE(Brand::selectRibbons({}, catalogue).empty());
}

TEST(Brand, DriversOemCodesAndLanguages)
{
    const std::map<std::string, Brand::DriverInfo> drivers{
        {"Brisca", {"Nuvara Brisca", "4097", "brisca", "", "nuvara-brisca.ppd"}},
        {"Corvel 2", {"Nuvara Corvel 2", "2848", "corvel2", "", "nuvara-corvel2.ppd"}},
        {"Talmo 2 Expert", {"Nuvara Talmo 2 Expert", "2593", "talmo2expert", "", "nuvara-talmo2expert.ppd"}},
    };
    EXPECT_EQ(Brand::kDriversInfo, drivers);
    // The first three are models with ribbons but no driver entry. "corvel 2" shows that the
    // lookup minds the case, and the empty name finds nothing either.
    for (const char* family : {"Talmo 2 Classic", "QTX300", "QTX200", "corvel 2", ""}) {
        EXPECT_EQ(Brand::kDriversInfo.count(family), 0u) << family;
    }

    EXPECT_EQ(Brand::kOemCodes, std::vector<int>{0});

    const std::vector<std::pair<int, std::string>> languages{
        {0, "English"},  {1, "Français"}, {2, "Nederlands"}, {3, "Deutsch"},    {4, "Español"},
        {5, "Italiano"}, {6, "日本語"},   {7, "한국어"},     {8, "Polski"},     {9, "Português"},
        {10, "Русский"}, {11, "Türkçe"},  {12, "中文 - 简"}, {13, "中文 - 繁"},
    };
    // Copied in iteration order, so the order of the languages is checked along with their numbers
    // and names.
    std::vector<std::pair<int, std::string>> actual;
    for (const auto& [number, name] : Brand::kLanguages) {
        actual.emplace_back(number, name);
    }
    EXPECT_EQ(actual, languages);
}
