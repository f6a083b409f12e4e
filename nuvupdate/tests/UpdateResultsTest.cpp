#include "UpdateResults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Expected
{
    int type;
    const char* version;
    bool succeeded;
};

struct Case
{
    const char* argument;
    bool accepted;
    const char* printer;
    std::vector<Expected> results;
};

TEST(UpdateResults, ArgumentsAreReadOrSkipped)
{
    const std::vector<Case> cases = {
        {"Printer A=1:1.2.3:OK,4:2.0:KO", true, "Printer A", {{1, "1.2.3", true}, {4, "2.0", false}}},
        // The pattern wants upper-case OK/KO, no lower-case version letters, types 1 to 6.
        {"Printer A=1:1.2.3:ok", false, "", {}},
        {"Printer A=1:1.2a:OK", false, "", {}},
        {"Printer A=7:1.0:OK", false, "", {}},
        // Unanchored: "2:1.0:OK" inside "12:1.0:OK" lets it in with type 12.
        {"Printer A=12:1.0:OK", true, "Printer A", {{12, "1.0", true}}},
        // Every part is kept in order; the status text is compared exactly.
        {"Printer A=1:1.0:OK,2:3.0:KO,1:1.1:KO",
         true,
         "Printer A",
         {{1, "1.0", true}, {2, "3.0", false}, {1, "1.1", false}}},
        // Parts with fewer than three fields are skipped, not read past their end.
        {"Printer A=1:1.0:OK,2:3.0,,5", true, "Printer A", {{1, "1.0", true}}},
        // A type that is no number reads 0; text after a second "=" is not read.
        {"P=x:1.0:OK,3:1.0:OK=4:2.0:KO", true, "P", {{0, "1.0", true}, {3, "1.0", true}}},
        // Without "=" the whole argument is the printer name and nothing follows.
        {"1:1.0:OK", true, "1:1.0:OK", {}},
        {"", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const std::optional<PrinterResults> read = readPrinterResults(QString::fromUtf8(c.argument));
        ASSERT_EQ(read.has_value(), c.accepted);
        if (!read) {
            continue;
        }
        EXPECT_EQ(read->printerName.toStdString(), c.printer);
        ASSERT_EQ(read->results.size(), static_cast<qsizetype>(c.results.size()));
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            EXPECT_EQ(read->results[i].type, c.results[i].type);
            EXPECT_EQ(read->results[i].version.toStdString(), c.results[i].version);
            EXPECT_EQ(read->results[i].succeeded, c.results[i].succeeded);
        }
    }
}

} // namespace
