// The configuration-file and one-file-per-setting stores in a private
// NUVARA_ROOT: what ends up in the printer's configuration folder.

#include "settings/NuvConfigurationFolder.h"
#include "settings/SettingIo/unix/Readers/ConfFileSettingReader.h"
#include "settings/SettingIo/unix/Readers/SoloFileSettingReader.h"
#include "settings/SettingIo/unix/Writers/ConfFileSettingWriter.h"
#include "settings/SettingIo/unix/Writers/SoloFileSettingWriter.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include "StatusTestSupport.h"

#include <Poco/Base64Encoder.h>

#include <gtest/gtest.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nuvara::Brand;
using nuvara::Setting;
namespace fs = std::filesystem;

// Contains blanks, so the tests also cover folder names with spaces.
constexpr const char* kPrinter = "Card Printer 1";

Setting global(nuvsettings_key_e key)
{
    return nuvara::AllSettings::GetGlobalSetting(key);
}

// Encodes bytes the way the overlay setting holds them, as one unbroken line.
std::string base64(const std::string& bytes)
{
    std::ostringstream out;
    Poco::Base64Encoder encoder(out);
    // Poco breaks its output into lines by default; 0 turns that off, and the text can then be
    // compared with a setting's value.
    encoder.rdbuf()->setLineLength(0);
    encoder << bytes;
    // Writes the last incomplete group and its padding. Reading the stream before this could lose
    // the end of the text.
    encoder.close();
    return out.str();
}

class FileSettingStores : public statustest::LogCapture
{
protected:
    // Builds the path independently of the stores, so the tests also pin down where the files lie.
    // real() moves the system path into the private root.
    std::string folderFile(const std::string& name) const
    {
        return root_.real("/etc/printers/") + kPrinter + "/" + name;
    }
    std::string read(const std::string& name) const { return nuvtest::readFile(folderFile(name)); }

    nuvtest::TestRoot root_{"nuvstores"};
};

TEST_F(FileSettingStores, ConfFilesHoldPrintOptionsAndPlainSettingsApartSorted)
{
    nuvara::ConfFileSettingWriter writer(kPrinter, Brand::KVD);
    Setting dualDeposite = global(NUVSETTINGS_KEY_FDualDeposite);
    Setting blackLevel = global(NUVSETTINGS_KEY_IBBlackLevelValue);
    Setting updated = global(NUVSETTINGS_KEY_UpdatedByDrv);
    Setting preset = global(NUVSETTINGS_KEY_IGDuplexPreset);
    ASSERT_TRUE(dualDeposite.SetValue(std::string("ON")));
    ASSERT_TRUE(blackLevel.SetValue(std::string("200")));
    ASSERT_TRUE(updated.SetValue(std::string("1")));
    ASSERT_TRUE(preset.SetValue(std::string("79")));
    // Written in the order FDualDeposite, IBBlackLevelValue, UpdatedByDrv, IGDuplexPreset. The
    // last two come out the other way round in Settings.nuvopt, which shows that the file is
    // sorted by key and not by time of writing.
    for (Setting* setting : {&dualDeposite, &blackLevel, &updated, &preset}) {
        ASSERT_TRUE(writer.Set(setting)) << setting->GetKeyName();
    }
    // The format is a line with the key followed by a line with the value. Which of the two files
    // a key goes to depends on the setting, not on the caller.
    EXPECT_EQ(read("PrintSettings.nuvopt"), "FDualDeposite\nON\nIBBlackLevelValue\n200\n");
    EXPECT_EQ(read("Settings.nuvopt"), "IGDuplexPreset\n79\nUpdatedByDrv\n1\n");

    nuvara::ConfFileSettingReader reader(kPrinter, Brand::KVD);
    Setting back = global(NUVSETTINGS_KEY_IGDuplexPreset);
    ASSERT_TRUE(reader.Get(&back));
    EXPECT_EQ(back.GetValue(), "79");
    // A key that is not in its file reads as the default.
    Setting speed = global(NUVSETTINGS_KEY_PLScanSpeed);
    // A missing key still counts as success, so the return value does not tell a stored value from
    // a default.
    ASSERT_TRUE(reader.Get(&speed));
    EXPECT_EQ(speed.GetValue(), "20");
    // Not a CONF setting.
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    EXPECT_FALSE(reader.Get(&brightness));
    EXPECT_FALSE(writer.Set(&brightness));
}

TEST_F(FileSettingStores, ConfRemovesDefaultsOfRemoveIfDefaultAndEmptyValues)
{
    nuvara::ConfFileSettingWriter writer(kPrinter, Brand::KVD);
    Setting track = global(NUVSETTINGS_KEY_Track1Data);
    ASSERT_TRUE(track.SetValue(std::string("ABC")));
    ASSERT_TRUE(writer.Set(&track));
    EXPECT_EQ(read("Settings.nuvopt"), "Track1Data\nABC\n");
    // Storing the default has to take out the entry written before; leaving the file alone would
    // keep ABC in force.
    track.ResetToDefault();
    ASSERT_TRUE(writer.Set(&track));
    EXPECT_EQ(read("Settings.nuvopt"), "");

    // Another setting at its default is stored; an empty value removes it.
    Setting updated = global(NUVSETTINGS_KEY_UpdatedBySrv);
    updated.ResetToDefault();
    ASSERT_TRUE(writer.Set(&updated));
    EXPECT_EQ(read("Settings.nuvopt"), "UpdatedBySrv\n0\n");
    Setting custom = global(NUVSETTINGS_KEY_IBBlackCustom);
    // A value is stored first so that the empty one has an entry to remove.
    ASSERT_TRUE(custom.SetValue(std::string("x")));
    ASSERT_TRUE(writer.Set(&custom));
    ASSERT_TRUE(custom.SetValue(std::string()));
    ASSERT_TRUE(writer.Set(&custom));
    EXPECT_EQ(read("PrintSettings.nuvopt"), "");
}

TEST_F(FileSettingStores, ConfRefusesStoredValuesTheSettingRefuses)
{
    // No writer has run in this test, so the folder is asked for before the file is put into it by
    // hand.
    ASSERT_NE(nuvara::NuvConfigurationFolder::getPrinterFolder(kPrinter, Brand::KVD), "");
    nuvtest::writeFile(folderFile("Settings.nuvopt"), "UpdatedByDrv\n7\n");
    nuvara::ConfFileSettingReader reader(kPrinter, Brand::KVD);
    Setting updated = global(NUVSETTINGS_KEY_UpdatedByDrv);
    // Starting from a known value shows that the refused 7 leaves the setting as it was.
    ASSERT_TRUE(updated.SetValue(std::string("1")));
    EXPECT_FALSE(reader.Get(&updated));
    EXPECT_EQ(updated.GetValue(), "1");
}

TEST_F(FileSettingStores, StoresOfAPrinterNamedByUriRefuseEverything)
{
    const std::string uri = "socket://127.0.0.1:9100";
    Setting preset = global(NUVSETTINGS_KEY_IGDuplexPreset);
    Setting address = global(NUVSETTINGS_KEY_srvAddress);
    // The same settings are accepted for a printer with a plain name in the other tests, so the
    // refusal here comes from the URI.
    EXPECT_FALSE(nuvara::ConfFileSettingReader(uri, Brand::KVD).Get(&preset));
    EXPECT_FALSE(nuvara::ConfFileSettingWriter(uri, Brand::KVD).Set(&preset));
    EXPECT_FALSE(nuvara::SoloFileSettingReader(uri, Brand::KVD).Get(&address));
    EXPECT_FALSE(nuvara::SoloFileSettingWriter(uri, Brand::KVD).Set(&address));
}

TEST_F(FileSettingStores, SoloFilesHoldRawBytesOrPlainText)
{
    nuvara::SoloFileSettingWriter writer(kPrinter, Brand::KVD);
    nuvara::SoloFileSettingReader reader(kPrinter, Brand::KVD);
    const std::string bytes("\x00\x01\xff overlay\n", 11);
    Setting overlay = global(NUVSETTINGS_KEY_IFOverlayDefaultContent);
    // The setting carries base64 while the file holds the decoded bytes: the writer decodes and
    // the reader encodes again.
    ASSERT_TRUE(overlay.SetValue(base64(bytes)));
    ASSERT_TRUE(writer.Set(&overlay));
    EXPECT_EQ(read("overlay"), bytes);
    Setting back = global(NUVSETTINGS_KEY_IFOverlayDefaultContent);
    ASSERT_TRUE(reader.Get(&back));
    EXPECT_EQ(back.GetValue(), base64(bytes));

    Setting address = global(NUVSETTINGS_KEY_srvAddress);
    ASSERT_TRUE(address.SetValue(std::string("Trmx2Server07")));
    ASSERT_TRUE(writer.Set(&address));
    EXPECT_EQ(read("srvAddress"), "Trmx2Server07");
    struct stat attributes;
    ASSERT_EQ(::stat(folderFile("srvAddress").c_str(), &attributes), 0);
    // The mask drops the file type bits. 0660 gives owner and group read and write access and
    // others none.
    EXPECT_EQ(attributes.st_mode & 0777, 0660u);
}

// The new content replaces the file whole: a reader that opened the old file
// (here a second name of it) still sees all of the old content, and no
// temporary file stays behind.
TEST_F(FileSettingStores, SoloWriteReplacesTheFileThroughARename)
{
    nuvara::SoloFileSettingWriter writer(kPrinter, Brand::KVD);
    Setting address = global(NUVSETTINGS_KEY_srvAddress);
    ASSERT_TRUE(address.SetValue(std::string("first")));
    ASSERT_TRUE(writer.Set(&address));
    // Lies outside the printer's folder, so the scan at the end does not meet it, but inside the
    // same root, as a hard link cannot cross file systems.
    const std::string old = root_.base() + "/old-name";
    // Both names lead to one file. A write in place would change what the old name reads; a rename
    // gives the new content a file of its own and leaves the old one alone.
    ASSERT_EQ(::link(folderFile("srvAddress").c_str(), old.c_str()), 0);
    ASSERT_TRUE(address.SetValue(std::string("second")));
    ASSERT_TRUE(writer.Set(&address));
    EXPECT_EQ(nuvtest::readFile(old), "first");
    EXPECT_EQ(read("srvAddress"), "second");
    for (const auto& entry : fs::directory_iterator(root_.real("/etc/printers/") + kPrinter)) {
        // Looks for names with a leading dot, the mark of a leftover temporary file.
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

TEST_F(FileSettingStores, FailedWritesAndMissingFilesAreFailures)
{
    nuvara::SoloFileSettingWriter writer(kPrinter, Brand::KVD);
    nuvara::SoloFileSettingReader reader(kPrinter, Brand::KVD);
    Setting managed = global(NUVSETTINGS_KEY_PrinterIsManaged);
    // Unlike a key missing from a configuration file, a missing single file is a failure and does
    // not read as the default.
    EXPECT_FALSE(reader.Get(&managed));
    EXPECT_TRUE(logged("Warning|" + root_.real("/opt/nuvara/printers/") + kPrinter +
                       "/PrinterIsManaged doesn't exist"))
        << logText();

    // A folder where the file should be: the replacement cannot take its place.
    fs::create_directory(folderFile("PrinterIsManaged"));
    // The value itself is accepted, so the failure that follows can only come from writing it.
    ASSERT_TRUE(managed.SetValue(std::string("0")));
    EXPECT_FALSE(writer.Set(&managed));

    // The configuration file turned into a folder: nothing can be read or saved.
    nuvara::ConfFileSettingWriter confWriter(kPrinter, Brand::KVD);
    // Removing a file that does not exist is no error for std::filesystem, so this works whether
    // or not Settings.nuvopt has been written.
    fs::remove(folderFile("Settings.nuvopt"));
    fs::create_directory(folderFile("Settings.nuvopt"));
    Setting updated = global(NUVSETTINGS_KEY_UpdatedByDrv);
    ASSERT_TRUE(updated.SetValue(std::string("1")));
    // The same key and value are stored without trouble in the first test, so the folder in the
    // file's place is what makes this fail.
    EXPECT_FALSE(confWriter.Set(&updated));
}

} // namespace
