#include <nuvmanager/NuvaraUserTools.h>
#include <nuvmanager/PortablePCSC.h>

#include <nuvtest/Files.h>
#include <nuvtest/SmartCardReaders.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

// The driver's folders come from CUPS's cups-files.conf under the root, as
// cupsd reads it; CUPS's defaults, under the root, without it.
TEST(NuvaraUserTools, TheDriverFoldersAreThoseOfCups)
{
    const nuvtest::TestRoot root("nuvusertools");
    const std::string r = root.root();
    const std::string conf = root.real("/etc/cups/cups-files.conf");
    const std::string defaultTemp = r + "/var/spool/cups/tmp";
    const std::string defaultLog = r + "/var/log/cups/error_log";
    const struct
    {
        const char* what;
        std::optional<std::string> file;
        std::string tempDir;
        std::string errorLog;
    } cases[] = {
        {"no file", std::nullopt, defaultTemp, defaultLog},
        {"neither directive", "LogFileGroup adm\nPageLog /srv/page_log\n", defaultTemp, defaultLog},
        {"both directives", "TempDir /srv/cups/tmp\nErrorLog /srv/cups/log/error_log\n", "/srv/cups/tmp",
         "/srv/cups/log/error_log"},
        {"comments, blanks, any case, the last line wins",
         "# TempDir /commented\n  tempdir\t/first   # a remark\nTEMPDIR /second\nErrorLog   /log/e # x\n",
         "/second", "/log/e"},
        {"an escaped number sign", "TempDir /srv/a\\#b\n", "/srv/a#b", defaultLog},
        {"below ServerRoot", "ServerRoot /srv/root\nTempDir spool/tmp\nErrorLog log/error_log\n",
         "/srv/root/spool/tmp", "/srv/root/log/error_log"},
        {"below the default ServerRoot", "TempDir tmp\n", r + "/etc/cups/tmp", defaultLog},
        {"a directive without value", "TempDir\nErrorLog \n", defaultTemp, defaultLog},
        {"syslog", "ErrorLog syslog\n", defaultTemp, ""},
        {"standard error", "ErrorLog stderr\n", defaultTemp, ""},
        {"a file too large to be CUPS's", "TempDir /srv/big\n" + std::string(1024 * 1024, '#'), defaultTemp,
         defaultLog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root.real("/etc/cups"));
        if (c.file) {
            std::filesystem::create_directories(root.real("/etc/cups"));
            nuvtest::writeFile(conf, *c.file);
        }
        EXPECT_EQ(NuvaraUserTools::getTempFolderPath().path().toStdString(), c.tempDir);
        EXPECT_EQ(NuvaraUserTools::getCupsErrorLogPath().toStdString(), c.errorLog);
    }
    EXPECT_TRUE(NuvaraUserTools::isAdminUser());
}

// Only the driver's own files of the temporary folder, and the back end's
// bundle dump at its fixed place.
TEST(NuvaraUserTools, TheDriverFiles)
{
    const nuvtest::TestRoot root("nuvusertools");
    const QString temp = QString::fromStdString(root.real("/var/spool/cups/tmp"));
    EXPECT_EQ(NuvaraUserTools::getDriverFiles(),
              QStringList({temp + "/raster.log", temp + "/nuvsrv.log", temp + "/lmBundle.bdl"}));

    std::filesystem::create_directories(root.real("/etc/cups"));
    nuvtest::writeFile(root.real("/etc/cups/cups-files.conf"), "TempDir /srv/cups/tmp/\n");
    EXPECT_EQ(NuvaraUserTools::getDriverFiles(),
              QStringList({"/srv/cups/tmp/raster.log", "/srv/cups/tmp/nuvsrv.log", temp + "/lmBundle.bdl"}));
}

} // namespace
