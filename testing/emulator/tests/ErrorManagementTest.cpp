#include "RawClient.h"

#include "nuvemu/Printer.h"

#include <gtest/gtest.h>

using nuvemu::Printer;
using rawclient::frame;

namespace {

std::string reply(Printer& printer, const std::string& command)
{
    return rawclient::split(printer.exchange(frame(command)).bytes).text;
}

} // namespace

TEST(ErrorManagement, SetAndReadModes)
{
    struct Case
    {
        const char* command;
        const char* reply;
        int modeAfter;
    };
    const Case cases[] = {
        {"Pem;2", "OK", 2},
        {"Pem;0", "OK", 0},
        {"Pem;1", "ERR BAD PARAMETER", 2},
        {"Pem;38", "ERR BAD PARAMETER", 2}, // reported by some printers, never set
        {"Pem", "ERR BAD PARAMETER", 2},
        {"Pem;2;1", "ERR BAD PARAMETER", 2},
        {"Pem;x", "ERR BAD PARAMETER", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Printer printer;
        printer.setErrorManagement(2);
        EXPECT_EQ(reply(printer, c.command), c.reply);
        EXPECT_EQ(printer.state().errorManagement, c.modeAfter);
        EXPECT_EQ(reply(printer, "Rem;1"), std::to_string(c.modeAfter));
    }
}

TEST(ErrorManagement, LockerSequenceLeavesThePrinterAsItWas)
{
    Printer printer;
    EXPECT_EQ(reply(printer, "Rem;1"), "0");
    EXPECT_EQ(reply(printer, "Pem;2"), "OK");
    EXPECT_EQ(printer.state().errorManagement, 2);
    EXPECT_EQ(reply(printer, "Rem;1"), "2");
    EXPECT_EQ(reply(printer, "Pem;0"), "OK");
    EXPECT_EQ(printer.state().errorManagement, 0);
    EXPECT_EQ(printer.commands(), (std::vector<std::string>{"Rem;1", "Pem;2", "Rem;1", "Pem;0"}));
}

TEST(ErrorManagement, ReportsModeThirtyEight)
{
    Printer printer;
    printer.setErrorManagement(38);
    EXPECT_EQ(reply(printer, "Rem;1"), "38");
    EXPECT_EQ(reply(printer, "Rem"), "38");
}
