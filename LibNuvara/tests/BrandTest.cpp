/*
 * Checks the brand table and the Brand objects that answer from it. Keys 0 to 5 are compared with
 * typed-in rows, both as raw records and through the accessors, so a wrong row and a wrong
 * accessor show up apart. Keys 6 to 15 are held to rules instead: no text shared with another
 * brand, and fixed prefixes and compositions. The remaining tests cover the default brand, keys
 * with no row, and a first use of the table by many threads at once.
 */
#include <nuvara/com/Brand.h>

#include <gtest/gtest.h>
#include <nuvtest/Concurrency.h>

#include <set>
#include <string>
#include <vector>

namespace {

using nuvara::Brand;

// The key is cast unchecked, so a test can also build a Brand for a number that has no row, such
// as 16.
Brand brand(int key)
{
    return Brand(static_cast<Brand::Name>(key));
}

// Rows 0 to 5 typed in from the brand list.
struct GoldenBrand
{
    int key;
    const char* brandCode;
    const char* displayName;
    const char* groupName;
    const char* lowerCaseName;
    // Tail of the default address: "Trmx2Server" and "HOLMA01" give "Trmx2ServerHOLMA01". Row 0 is
    // the exception, since both its texts are empty.
    const char* serviceNumber;
    const char* rootFolder;
    const char* serviceName;
    const char* serviceDefaultAddress;
};

// clang-format off
const GoldenBrand kGoldenBrands[] = {
    {0, "", "", "", "", "", "", "", ""},
    {1, "HLMS", "Holma", "_holma", "holma", "HOLMA01", "/opt/holma", "com.holma.nuvservice", "Trmx2ServerHOLMA01"},
    {2, "JVRS", "Jarvo", "_jarvo", "jarvo", "JARVO01", "/opt/jarvo", "com.jarvo.nuvservice", "Trmx2ServerJARVO01"},
    {3, "KVD", "Nuvara", "_nuvara", "nuvara", "00", "/opt/nuvara", "com.nuvara.nuvservice", "Trmx2Server00"},
    {4, "KVDSP", "Nuvara", "_nuvara", "nuvara", "00", "/opt/nuvara", "com.nuvara.nuvservice", "Trmx2Server00"},
    {5, "KVD_DEV", "Nuvara", "_nuvara", "nuvara", "00", "/opt/nuvara", "com.nuvara.nuvservice", "Trmx2Server00"},
};
// clang-format on

TEST(BrandTable, HoldsExactlyKeys0To15)
{
    const auto& table = Brand::table();
    ASSERT_EQ(table.size(), 16u);
    // The size alone would pass with a gap in the keys. Counting along also needs the table to
    // iterate in rising order, from 0 up to 15.
    int expected = 0;
    for (const auto& [key, record] : table) {
        EXPECT_EQ(key, expected++);
    }
}

TEST(BrandTable, GivenRowsMatchFieldByField)
{
    for (const GoldenBrand& g : kGoldenBrands) {
        SCOPED_TRACE("brand " + std::to_string(g.key));
        // at() throws on a missing key, so a lost row fails here instead of being compared as an
        // empty record.
        const Brand::Record& record = Brand::table().at(static_cast<Brand::Name>(g.key));
        EXPECT_EQ(record.brandCode, g.brandCode);
        EXPECT_EQ(record.displayName, g.displayName);
        EXPECT_EQ(record.groupName, g.groupName);
        EXPECT_EQ(record.lowerCaseName, g.lowerCaseName);
        EXPECT_EQ(record.serviceNumber, g.serviceNumber);
        EXPECT_EQ(record.alternateLabel, 0);
        EXPECT_EQ(record.alternateCompany, "");
        EXPECT_EQ(record.rootFolder, g.rootFolder);

        // The same row again, now through the object. The two service texts are checked only here,
        // as the record part above does not cover them.
        const Brand b = brand(g.key);
        EXPECT_EQ(b.name(), g.key);
        EXPECT_EQ(b.brandName(), g.brandCode);
        EXPECT_EQ(b.groupName(), g.groupName);
        EXPECT_EQ(b.brandRoot(), g.rootFolder);
        EXPECT_EQ(b.serviceName(), g.serviceName);
        EXPECT_EQ(b.serviceDefaultAddress(), g.serviceDefaultAddress);
    }
}

// Each OEM brand has texts of its own, so that its service, group and folders
// never collide with another brand's.
TEST(BrandTable, OemBrandsAreCompleteAndDistinct)
{
    // The sets start with the texts of keys 1 to 5. There are five codes but three of each other
    // text, because keys 3, 4 and 5 share theirs.
    std::set<std::string> codes = {"HLMS", "JVRS", "KVD", "KVDSP", "KVD_DEV"};
    std::set<std::string> services = {"com.holma.nuvservice", "com.jarvo.nuvservice",
                                      "com.nuvara.nuvservice"};
    std::set<std::string> addresses = {"Trmx2ServerHOLMA01", "Trmx2ServerJARVO01", "Trmx2Server00"};
    std::set<std::string> groups = {"_holma", "_jarvo", "_nuvara"};
    std::set<std::string> roots = {"/opt/holma", "/opt/jarvo", "/opt/nuvara"};
    for (int key = 6; key <= 15; ++key) {
        SCOPED_TRACE("brand " + std::to_string(key));
        const Brand b = brand(key);
        const Brand::Record& record = Brand::table().at(b.name());
        EXPECT_FALSE(record.displayName.empty());
        EXPECT_EQ(record.alternateLabel, 0);
        // insert().second is false for a text already in the set, so a clash with a seeded brand
        // or with an earlier key of this loop fails.
        EXPECT_TRUE(codes.insert(b.brandName()).second) << b.brandName();
        EXPECT_TRUE(services.insert(b.serviceName()).second) << b.serviceName();
        EXPECT_TRUE(addresses.insert(b.serviceDefaultAddress()).second) << b.serviceDefaultAddress();
        EXPECT_TRUE(groups.insert(b.groupName()).second) << b.groupName();
        EXPECT_TRUE(roots.insert(b.brandRoot()).second) << b.brandRoot();
        // rfind with start 0 can match only at position 0, which makes it a prefix test.
        EXPECT_EQ(b.groupName().rfind('_', 0), 0u) << b.groupName();
        EXPECT_EQ(b.brandRoot().rfind("/opt/", 0), 0u) << b.brandRoot();
        EXPECT_EQ(b.serviceName(), "com." + record.lowerCaseName + ".nuvservice");
        EXPECT_EQ(b.serviceDefaultAddress(), "Trmx2Server" + record.serviceNumber);
    }
}

TEST(Brand, DefaultBrandAnswersEmptyTexts)
{
    // Key NONE must give wholly empty texts, not bare compositions such as "Trmx2Server" with no
    // number behind it.
    const Brand none;
    EXPECT_EQ(none.name(), Brand::NONE);
    EXPECT_EQ(none.serviceName(), "");
    EXPECT_EQ(none.serviceDefaultAddress(), "");
    EXPECT_EQ(none.brandRoot(), "");
    EXPECT_EQ(none.brandName(), "");
    EXPECT_EQ(none.groupName(), "");
}

TEST(Brand, MakersBrandAndItsVariants)
{
    EXPECT_EQ(Brand(Brand::KVD).serviceName(), "com.nuvara.nuvservice");
    EXPECT_EQ(brand(3).serviceDefaultAddress(), "Trmx2Server00");
    EXPECT_EQ(brand(3).groupName(), "_nuvara");
    EXPECT_EQ(brand(3).brandRoot(), "/opt/nuvara");
    EXPECT_EQ(brand(3).brandName(), "KVD");
    // Key 5 differs from key 3 in its code only, so both lead to the same service address.
    EXPECT_EQ(brand(5).serviceDefaultAddress(), brand(3).serviceDefaultAddress());
    EXPECT_EQ(brand(5).brandName(), "KVD_DEV");
    EXPECT_EQ(brand(2).serviceName(), "com.jarvo.nuvservice");
    EXPECT_EQ(brand(2).serviceDefaultAddress(), "Trmx2ServerJARVO01");
}

TEST(Brand, KeyOutsideTheTableAnswersLikeKey0)
{
    // -1 and 16 lie directly beside the valid range 0 to 15. name() still gives back the key asked
    // for, although the texts are those of row 0.
    for (int key : {-1, 16, 1000}) {
        SCOPED_TRACE(key);
        const Brand b = brand(key);
        EXPECT_EQ(b.name(), key);
        EXPECT_EQ(b.brandName(), "");
        EXPECT_EQ(b.groupName(), "");
        EXPECT_EQ(b.brandRoot(), "");
        EXPECT_EQ(b.serviceName(), "");
        EXPECT_EQ(b.serviceDefaultAddress(), "");
    }
}

// Each test runs in a process of its own, so this is the table's first use.
TEST(BrandConcurrency, FirstUseFromManyThreads)
{
    constexpr int kThreads = 16;
    // One counter for each thread, so the threads write to separate elements and need no lock.
    std::vector<int> wrong(kThreads, 0);
    nuvtest::runConcurrently(kThreads, [&wrong](int t) {
        for (int i = 0; i < 200; ++i) {
            // Gives keys 1 to 3 in rotation: thread 0 starts with 1, thread 1 with 2 and thread 2
            // with 3, so the first lookups ask for different rows.
            const Brand b = brand((t + i) % 3 + 1);
            const std::string address = b.serviceDefaultAddress();
            const bool ok = (b.name() == Brand::HLMS && address == "Trmx2ServerHOLMA01") ||
                            (b.name() == Brand::JVRS && address == "Trmx2ServerJARVO01") ||
                            (b.name() == Brand::KVD && address == "Trmx2Server00");
            wrong[t] += ok ? 0 : 1;
        }
    });
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
    }
}

} // namespace
