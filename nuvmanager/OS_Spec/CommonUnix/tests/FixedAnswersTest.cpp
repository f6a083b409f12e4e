#include <nuvmanager/NuvaraUserTools.h>
#include <nuvmanager/PortablePCSC.h>

#include <nuvtest/SmartCardReaders.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// No reader is ever looked for or opened: the encoding wizard lists none and
// no card test passes through a local reader.
TEST(PortablePCSC, NoReaderIsEverUsed)
{
    PortablePCSC pcsc;
    EXPECT_FALSE(pcsc.Initialize());
    ASSERT_NE(pcsc.Readers(), nullptr);
    EXPECT_TRUE(pcsc.Readers()->empty());
    EXPECT_EQ(pcsc.ReaderCount(), 0u);
    EXPECT_EQ(pcsc.FirstReader(), pcsc.LastReader());
    EXPECT_FALSE(pcsc.Connect("Reader 0"));
    EXPECT_FALSE(pcsc.Disconnect(true));
    EXPECT_EQ(pcsc.LastErrorMsg(), "");
}

// The readers of the test double stand in for the computer's while it
// lives: listed in order, a card opens in a listed reader except at the
// connections made to fail; the fixed answers come back after it.
TEST(PortablePCSC, TheReadersOfATestStandIn)
{
    {
        nuvtest::SmartCardReaders readers({"Reader A 00", "Reader B 01"});
        readers.failConnection(3);
        PortablePCSC pcsc;
        EXPECT_EQ(pcsc.ReaderCount(), 0u) << "nothing before Initialize";
        ASSERT_TRUE(pcsc.Initialize());
        EXPECT_EQ(std::vector<std::string>(pcsc.FirstReader(), pcsc.LastReader()),
                  (std::vector<std::string>{"Reader A 00", "Reader B 01"}));
        EXPECT_TRUE(pcsc.Connect("Reader B 01"));
        EXPECT_FALSE(pcsc.Connect("Reader Z 09")) << "not a reader of the list";
        EXPECT_FALSE(pcsc.Connect("Reader A 00")) << "the third connection fails";
        EXPECT_TRUE(pcsc.Connect("Reader A 00"));
        EXPECT_EQ(readers.connections(),
                  (std::vector<std::string>{"Reader B 01", "Reader Z 09", "Reader A 00", "Reader A 00"}));
    }
    PortablePCSC pcsc;
    EXPECT_FALSE(pcsc.Initialize());
    EXPECT_EQ(pcsc.ReaderCount(), 0u);
    EXPECT_FALSE(pcsc.Connect("Reader A 00"));
}

// The temporary folder is below the user's home, the "~" spelt out.
TEST(NuvaraUserTools, TemporaryFolderIsInTheHomeFolder)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/operator");
    EXPECT_EQ(NuvaraUserTools::getTempFolderPath().path(), "/home/operator/tmp/nuvara");
    qputenv("HOME", home);
    EXPECT_TRUE(NuvaraUserTools::isAdminUser());
}

} // namespace
