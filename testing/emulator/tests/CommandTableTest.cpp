// Every command of the default printer gets an answer that a printer gives:
// a value, "OK" or an error. A client that reads an empty reply cannot tell
// it from no reply and waits its whole time-out with the printer held.
#include "nuvemu/CommandTable.h"
#include "nuvemu/PrinterProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads whose key is a field of the command, not an entry of the table.
const std::vector<std::string> kKeyedReads = {"Rwifi;WLCH", "Rwifi;MDE", "Rwifi;WSI0", "Rwifi;WST0",
                                              "Rwifi;all"};

} // namespace

TEST(CommandTable, NoCommandOfTheDefaultPrinterAnswersAnEmptyText)
{
    const nuvemu::PrinterState printer = nuvemu::PrinterProfile::loadNamed("default").state;
    const nuvemu::CommandTable table;
    std::vector<std::string> commands = table.patterns();
    ASSERT_FALSE(commands.empty());
    commands.insert(commands.end(), kKeyedReads.begin(), kKeyedReads.end());
    for (const std::string& command : commands) {
        const nuvemu::CommandHandler* handler = table.find(command);
        ASSERT_NE(handler, nullptr) << command;
        nuvemu::PrinterState state = printer; // a command may change the printer
        EXPECT_FALSE((*handler)(command, state).empty()) << command;
    }
}

TEST(CommandTable, TheDefaultPrinterHasNoWifiNetworkSet)
{
    nuvemu::PrinterState state = nuvemu::PrinterProfile::loadNamed("default").state;
    const nuvemu::CommandTable table;
    EXPECT_EQ((*table.find("Rwifi;WSI0"))("Rwifi;WSI0", state), "NONE");
    EXPECT_EQ((*table.find("Rwifi;all"))("Rwifi;all", state), "WLCH=0\r\nMDE=0\r\nWSI0=NONE\r\nWST0=0");
}
