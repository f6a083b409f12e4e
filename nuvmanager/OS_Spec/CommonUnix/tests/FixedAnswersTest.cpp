#include <nuvmanager/NuvaraUserTools.h>
#include <nuvmanager/PortablePCSC.h>

#include <gtest/gtest.h>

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
