#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvtest/Concurrency.h>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

using nuvara::Ribbon;
using nuvara::Ribbons;

Ribbon::Type type(int value)
{
    return static_cast<Ribbon::Type>(value);
}

struct KivraRow
{
    int type;
    const char* reported;
    const char* command;
};

// The names Kivra-family printers report for their ribbon, and the names the
// KIV2 ribbon command takes.
const KivraRow kKivraRows[] = {
    {0, "ymcko", "ymcko"},     {3, "ymckos", "ymckos"},     {5, "ymckos13", "ymckos13"},
    {4, "ymckok", "ymckok"},   {100, "k Black", "k"},       {1, "ko", "ko"},
    {101, "k Blue", "kbl"},    {102, "k Green", "kgr"},     {103, "k Red", "kr"},
    {105, "k White", "kw"},    {106, "k Gold", "kgo"},      {107, "k Silver", "ksi"},
    {108, "k Scratch", "ksc"}, {114, "k Signature", "ksg"}, {91, "h", "h"},
};

void expectEmptyRibbon(const Ribbon& ribbon)
{
    EXPECT_EQ(ribbon.type, -1);
    EXPECT_EQ(ribbon.name, "");
    EXPECT_EQ(ribbon.gpdCode, "");
    EXPECT_EQ(ribbon.attributes, 0);
    EXPECT_EQ(ribbon.duplexes, 0);
    EXPECT_EQ(ribbon.defaultConfig, -1);
    EXPECT_TRUE(ribbon.configs.empty());
    EXPECT_FALSE(ribbon.isValid());
}

void expectUnknownEntry(const Ribbon& ribbon)
{
    EXPECT_EQ(ribbon.type, -1);
    EXPECT_EQ(ribbon.name, "UNKNOWN");
    EXPECT_EQ(ribbon.gpdCode, "UNKNOWN");
    EXPECT_FALSE(ribbon.isValid());
    ASSERT_EQ(ribbon.configs.size(), 1u);
    EXPECT_EQ(ribbon.configs.begin()->first, -1);
}

void expectSameRibbon(const Ribbon& actual, const Ribbon& expected)
{
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.gpdCode, expected.gpdCode);
    EXPECT_EQ(actual.attributes, expected.attributes);
    EXPECT_EQ(actual.duplexes, expected.duplexes);
    EXPECT_EQ(actual.defaultConfig, expected.defaultConfig);
    ASSERT_EQ(actual.configs.size(), expected.configs.size());
    for (auto a = actual.configs.begin(), e = expected.configs.begin(); a != actual.configs.end(); ++a, ++e) {
        EXPECT_EQ(a->first, e->first);
        EXPECT_EQ(a->second.label, e->second.label);
        EXPECT_EQ(a->second.duplex, e->second.duplex);
    }
}

// ---- Kivra-family names ------------------------------------------------

TEST(RibbonKivraTest, EveryRowTranslatesBothWays)
{
    int differing = 0;
    for (const KivraRow& row : kKivraRows) {
        EXPECT_EQ(Ribbons::kivraNameToType(row.reported), row.type) << row.reported;
        EXPECT_EQ(Ribbons::kivraRibbonCmdName(type(row.type)), row.command) << row.type;
        EXPECT_TRUE(Ribbons::exists(type(row.type))) << "every Kivra type is a catalogue ribbon";
        const bool startsWithK = std::string(row.reported).rfind("k ", 0) == 0;
        EXPECT_EQ(std::string(row.reported) != row.command, startsWithK) << row.reported;
        differing += startsWithK ? 1 : 0;
    }
    EXPECT_EQ(differing, 9);
}

TEST(RibbonKivraTest, ReportedNamesMatchWholeAndCaseSensitively)
{
    const char* misses[] = {
        "",         "KO",          "Ko",        "YMCKO",    "H",      "K Black",  "k black", "kBlack",
        "k  Black", "kblack",      "k Black\r", "k Black ", " ko",    "ko\n",     "k",       "kbl",
        "ksg",      "k Metalgold", "k gold",    "ymckos1",  "ymcko ", "RC_YMCKO", "UNKNOWN", "-1",
    };
    for (const char* name : misses) {
        EXPECT_EQ(Ribbons::kivraNameToType(name), -1) << '"' << name << '"';
    }
    EXPECT_EQ(Ribbons::kivraNameToType(std::string("ko\0", 3)), -1) << "an embedded NUL is part of the text";
    EXPECT_EQ(Ribbons::kivraNameToType("ko"), 1);
    EXPECT_EQ(Ribbons::kivraNameToType("h"), 91);
    EXPECT_EQ(Ribbons::kivraNameToType("k Black"), 100);
}

TEST(RibbonKivraTest, CommandNameMissIsEmptyAndAddsNothing)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (int t : {10, 1000, -1, 2, 2000, 9, INT_MIN, INT_MAX}) {
            EXPECT_EQ(Ribbons::kivraRibbonCmdName(type(t)), "") << t << " pass " << pass;
        }
    }
    // Still exactly the fifteen rows: every other catalogue type and every
    // number in the catalogue's range has no command name.
    int named = 0;
    for (int t = -10; t <= 2100; ++t) {
        if (!Ribbons::kivraRibbonCmdName(type(t)).empty())
            ++named;
    }
    EXPECT_EQ(named, 15);
    int catalogueTypesWithoutName = 0;
    for (const auto& [t, ribbon] : Ribbons::allRibbons()) {
        if (Ribbons::kivraRibbonCmdName(t).empty())
            ++catalogueTypesWithoutName;
    }
    EXPECT_EQ(catalogueTypesWithoutName, 19);
}

// ---- Catalogue lookups -------------------------------------------------

TEST(RibbonLookupTest, EveryEntryIsFoundByTypeCodeAndName)
{
    const Ribbons::Catalogue& catalogue = Ribbons::allRibbons();
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
        const Ribbon& entry = it->second;
        SCOPED_TRACE(entry.gpdCode);
        EXPECT_EQ(Ribbons::itByType(entry.type), it);
        EXPECT_EQ(Ribbons::itByGpdCode(entry.gpdCode), it);
        EXPECT_TRUE(Ribbons::exists(entry.type));
        EXPECT_TRUE(Ribbons::exists(entry.gpdCode));
        EXPECT_EQ(&Ribbons::getByType(entry.type), &entry);
        EXPECT_EQ(&Ribbons::getByGpdCode(entry.gpdCode), &entry);
        expectSameRibbon(Ribbons::findByType(entry.type), entry);
        expectSameRibbon(Ribbons::findByGpdCode(entry.gpdCode), entry);
        expectSameRibbon(Ribbons::getByString(entry.name), entry);
    }
}

TEST(RibbonLookupTest, UnknownEntryIsFoundLikeAnyOther)
{
    EXPECT_TRUE(Ribbons::exists(type(-1)));
    EXPECT_TRUE(Ribbons::exists(std::string("UNKNOWN")));
    EXPECT_EQ(Ribbons::itByType(type(-1)), Ribbons::allRibbons().begin());
    expectUnknownEntry(Ribbons::findByType(type(-1)));
    expectUnknownEntry(Ribbons::findByGpdCode("UNKNOWN"));
    expectUnknownEntry(Ribbons::getByString("UNKNOWN"));
    expectUnknownEntry(Ribbons::getByType(type(-1)));
    expectUnknownEntry(Ribbons::getByGpdCode("UNKNOWN"));
}

TEST(RibbonLookupTest, TypesOutsideTheCatalogueFindNothing)
{
    const auto end = Ribbons::allRibbons().end();
    for (int t : {2, 1006, -2, 17, 104, 1099, 2001, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Ribbons::itByType(type(t)), end);
        EXPECT_FALSE(Ribbons::exists(type(t)));
        expectEmptyRibbon(Ribbons::findByType(type(t)));
    }
}

TEST(RibbonLookupTest, TextsMatchWholeAndCaseSensitively)
{
    const auto end = Ribbons::allRibbons().end();
    // Codes are not names, and a code must match byte for byte.
    const char* codeMisses[] = {"YMCKO",    "rc_ymcko", "RC_YMCKO ", " RC_YMCKO", "RC_YMCKO\r", "RC_",
                                "RC_YMCK0", "",         "unknown",   "KBLACK",    "RM_KBLACK_", "RC_CLEAR"};
    for (const char* code : codeMisses) {
        SCOPED_TRACE(std::string("code \"") + code + '"');
        EXPECT_EQ(Ribbons::itByGpdCode(code), end);
        EXPECT_FALSE(Ribbons::exists(std::string(code)));
        expectEmptyRibbon(Ribbons::findByGpdCode(code));
    }
    EXPECT_TRUE(Ribbons::exists(std::string("RM_KBLACK")));

    const char* nameMisses[] = {"RC_YMCKO", "", "ymcko", "YMCKO ", "Ymcko", "KBLACK_", "RT_CLEAR"};
    for (const char* name : nameMisses) {
        SCOPED_TRACE(std::string("name \"") + name + '"');
        expectEmptyRibbon(Ribbons::getByString(name));
    }
    EXPECT_EQ(Ribbons::getByString("KBLACK_R").type, Ribbon::KBLACK_R);
    EXPECT_EQ(Ribbons::getByString("KBLACK").type, Ribbon::KBLACK);
}

TEST(RibbonLookupTest, ClearFilmByItsCode)
{
    const Ribbon clear = Ribbons::findByGpdCode("RT_CLEAR");
    EXPECT_EQ(clear.type, Ribbon::CLEAR);
    EXPECT_EQ(clear.type, 2000);
    EXPECT_EQ(clear.name, "CLEAR");
    EXPECT_TRUE(clear.isValid());
    EXPECT_TRUE(clear.configs.empty());
}

// A reference lookup of a missing entry must not read past the catalogue's
// end: it answers one shared empty ribbon, which is not the UNKNOWN entry.
TEST(RibbonLookupTest, ReferenceLookupsOfMissingEntriesGiveTheEmptyRibbon)
{
    const Ribbon& byType = Ribbons::getByType(type(2));
    expectEmptyRibbon(byType);
    EXPECT_EQ(&Ribbons::getByType(type(1006)), &byType);
    EXPECT_EQ(&Ribbons::getByType(type(INT_MAX)), &byType);
    for (const char* code : {"", "YMCKO", "rc_ymcko", "RC_YMCKO "}) {
        SCOPED_TRACE(code);
        const Ribbon& byCode = Ribbons::getByGpdCode(code);
        expectEmptyRibbon(byCode);
        EXPECT_EQ(&byCode, &byType);
    }
    EXPECT_NE(&byType, &Ribbons::getByType(type(-1)));
    EXPECT_EQ(Ribbons::getByType(type(-1)).name, "UNKNOWN");
}

TEST(RibbonLookupTest, CopiesDoNotReachBackIntoTheCatalogue)
{
    Ribbon copy = Ribbons::findByType(Ribbon::YMCKOK);
    copy.keepOnly({});
    copy.name = "changed";
    Ribbon byCode = Ribbons::findByGpdCode("RC_YMCKOK");
    byCode.configs.begin()->second.label = "changed";
    Ribbon byName = Ribbons::getByString("YMCKOK");
    byName.gpdCode.clear();

    const Ribbon& entry = Ribbons::getByType(Ribbon::YMCKOK);
    EXPECT_EQ(entry.name, "YMCKOK");
    EXPECT_EQ(entry.gpdCode, "RC_YMCKOK");
    EXPECT_EQ(entry.configs.size(), 6u);
    EXPECT_EQ(entry.configs.begin()->second.label, "YMCKO/YMCKO");
}

// The catalogue and the Kivra tables are built by whichever thread comes
// first. The race runs in a freshly started copy of this program, so that
// nothing has built them yet whatever ran before in this process.
TEST(RibbonsFirstUseDeathTest, ConcurrentFirstCallsSeeCompleteTables)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr int kThreads = 16;
            std::atomic<int> failures{0};
            std::atomic<const Ribbons::Catalogue*> seen{nullptr};
            nuvtest::runConcurrently(kThreads, [&](int t) {
                // Each kind of first call races with the others.
                switch (t % 4) {
                case 0:
                    (void)Ribbons::allRibbons();
                    break;
                case 1:
                    (void)Ribbons::findByGpdCode("RT_CLEAR");
                    break;
                case 2:
                    (void)Ribbons::kivraNameToType("k Signature");
                    break;
                default:
                    (void)Ribbons::kivraRibbonCmdName(Ribbon::KSIGNATURE);
                    break;
                }
                const Ribbons::Catalogue& catalogue = Ribbons::allRibbons();
                const Ribbons::Catalogue* expected = nullptr;
                if (!seen.compare_exchange_strong(expected, &catalogue) && expected != &catalogue)
                    ++failures;
                if (catalogue.size() != 34 || catalogue.rbegin()->second.gpdCode != "RT_CLEAR")
                    ++failures;
                std::size_t configs = 0;
                for (const auto& [key, ribbon] : catalogue)
                    configs += ribbon.configs.size();
                if (configs != 81)
                    ++failures;
                for (const KivraRow& row : kKivraRows) {
                    if (Ribbons::kivraNameToType(row.reported) != row.type ||
                        Ribbons::kivraRibbonCmdName(type(row.type)) != row.command)
                        ++failures;
                }
            });
            std::exit(failures.load() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
