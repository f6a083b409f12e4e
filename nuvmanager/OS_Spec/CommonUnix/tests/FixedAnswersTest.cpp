#include <nuvmanager/NuvaraUserTools.h>
#include <nuvmanager/PortablePCSC.h>

#include <nuvtest/TestRoot.h>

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

// The support tools' log archive takes the loggers' default folder, which
// follows NUVARA_ROOT.
TEST(NuvaraUserTools, TemporaryFolderIsTheLoggersFolder)
{
    nuvtest::TestRoot root("nuvmgrtmplogs");
    EXPECT_EQ(NuvaraUserTools::getTempFolderPath().path().toStdString(), root.real("/tmp/nuvara"));
    EXPECT_TRUE(NuvaraUserTools::isAdminUser());
}

} // namespace
