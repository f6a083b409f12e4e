/*
 * Checks the built-in option tables, which are plain text with a name line followed by a value
 * line for each option. One test compares each table with a stored golden and an independent pair
 * count, another checks which table a driver type selects, and the last pins the text of the
 * driver type constants that serve as keys.
 */
#include "DriverTestSupport.h"

#include "options/DefaultOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using driver::options::DefaultOptions;

namespace {

// Goldens in tests/data/defaults/<driver type>.txt; refresh them with
// NUVDRIVER_REFRESH_GOLDENS=1 after a deliberate change.
TEST(DefaultOptions, TablesMatchTheirGoldens)
{
    // The numbers are name and value pairs. HOLMA200 has no entry, because the next test requires
    // its table to equal that of HOLMA100.
    const std::vector<std::pair<std::string, size_t>> tables = {
        {"CORVEL", 46},   {"TALMO1", 32},     {"TALMO", 34},   {"TAVIK", 42},    {"TAVIK200", 33},
        {"TAVIK100", 33}, {"BRISCA", 54},     {"MONTARO", 31}, {"HOLMA100", 22}, {"JRVOACCESS", 17},
        {"JRVOFLEX", 26}, {"JRVODUPLEX", 39}, {"KIVRA", 28},   {"PIMRARW", 19}};
    const std::string folder = std::string(NUVDRIVER_DATA_DIR) + "/defaults/";
    // Being set is what counts, so even an empty value or 0 switches the refresh on.
    const bool refresh = std::getenv("NUVDRIVER_REFRESH_GOLDENS") != nullptr;
    for (const auto& [type, pairs] : tables) {
        SCOPED_TRACE(type);
        const std::string text = DefaultOptions::getDefaultOptions(type);
        // Two lines a pair: the 46 pairs of CORVEL give 92 newlines. This count does not come from
        // the goldens, so it still guards a refresh run.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(2 * pairs));
        // Writing comes before the comparison below, which therefore reads the new golden.
        if (refresh) {
            std::filesystem::create_directories(folder);
            nuvdrivertest::writeFile(folder + type + ".txt", text);
        }
        EXPECT_EQ(text, nuvdrivertest::readFile(folder + type + ".txt"));
    }
}

TEST(DefaultOptions, ChoiceOfTheTable)
{
    const std::string corvel = DefaultOptions::getDefaultOptions("CORVEL");
    EXPECT_EQ(DefaultOptions::getDefaultOptions(""), corvel);
    EXPECT_EQ(corvel.substr(0, 54), "BBlackManagement\nALLBLACKPOINT\nBColorBrightness\nVAL10\n");
    EXPECT_EQ(DefaultOptions::getDefaultOptions("HOLMA200"), DefaultOptions::getDefaultOptions("HOLMA100"));
    // An empty type falls back to the CORVEL table, but an unknown one gives empty text, and the
    // match is case-sensitive.
    EXPECT_EQ(DefaultOptions::getDefaultOptions("corvel"), "");
    EXPECT_EQ(DefaultOptions::getDefaultOptions("MENDO"), "");
    EXPECT_EQ(DefaultOptions::getDefaultOptions("TALMO").substr(0, 48),
              "DriverType\nTALMO\nFBlackManagement\nALLBLACKPOINT\n");
    const std::string pimra = DefaultOptions::getDefaultOptions("PIMRARW");
    // Equal first and last positions mean that the name does not occur twice.
    EXPECT_EQ(pimra.find("FRwManagement\n"), pimra.rfind("FRwManagement\n"));
}

TEST(DefaultOptions, DriverTypeTokens)
{
    const std::vector<std::pair<const std::string*, const char*>> tokens = {
        {&DefaultOptions::CORVEL2_PRINTER, "CORVEL"},
        {&DefaultOptions::MONTARO_PRINTER, "MONTARO"},
        {&DefaultOptions::BRISCA_PRINTER, "BRISCA"},
        {&DefaultOptions::TAVIK_PRINTER, "TAVIK"},
        {&DefaultOptions::TAVIK100_PRINTER, "TAVIK100"},
        {&DefaultOptions::TAVIK200_PRINTER, "TAVIK200"},
        {&DefaultOptions::TALMO1_PRINTER, "TALMO1"},
        {&DefaultOptions::TALMO_PRINTER, "TALMO"},
        {&DefaultOptions::HOLMA100_PRINTER, "HOLMA100"},
        {&DefaultOptions::HOLMA200_PRINTER, "HOLMA200"},
        {&DefaultOptions::JARVO_ACCESS_PRINTER, "JRVOACCESS"},
        {&DefaultOptions::JARVO_FLEX_PRINTER, "JRVOFLEX"},
        {&DefaultOptions::JARVO_DUPLEX_PRINTER, "JRVODUPLEX"},
        {&DefaultOptions::KIVRA2_PRINTER, "KIVRA"},
        {&DefaultOptions::PIMRARW_PRINTER, "PIMRARW"}};
    for (const auto& [member, text] : tokens) {
        // A std::string is compared with a C string here, so the contents count and not the
        // addresses.
        EXPECT_EQ(*member, text);
    }
}

} // namespace
