// The CUPS setting store, and a settings manager of a printer with a CUPS
// queue, against a private cupsd whose queues use a PPD of our own.

#include "com/cups/CupsDestHolder.h"
#include "com/cups/CupsUtils.h"
#include "settings/SettingIo/unix/Readers/CupsSettingReader.h"
#include "settings/SettingIo/unix/Writers/CupsSettingWriter.h"
#include <nuvara/com/cups/CupsLib.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/SystemPaths.h>

#include "nuvtest/LogCapture.h"
#include "nuvtest/NoCupsServer.h"
#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Skip.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>
#include <nuvtest/Files.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using nuvara::Setting;
using nuvtest::PrivateCupsd;
namespace fs = std::filesystem;

const std::string kSettingsPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd";

Setting global(nuvsettings_key_e key)
{
    Setting setting = nuvara::AllSettings::GetGlobalSetting(key);
    setting.ResetToDefault();
    return setting;
}

// One private scheduler and one NUVARA_ROOT for the whole test program;
// every test uses queue names of its own.
class CupsSettingStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        skipReason_ = PrivateCupsd::unavailableReason();
        if (!skipReason_.empty()) {
            return;
        }
        // The store saves the queue's options as the user's defaults
        // (~/.cups/lpoptions): the scheduler gives the tests a HOME of its own.
        cupsd_ = new PrivateCupsd();
        try {
            cupsd_->start();
            root_.emplace("nuvcupsstore");
        } catch (const std::exception& e) {
            startError_ = e.what();
            return;
        }
        fs::create_directories(nuvcore::SystemPaths::resolve(nuvara::Brand(nuvara::Brand::KVD).brandRoot()));
    }

    static void TearDownTestSuite()
    {
        delete cupsd_;
        cupsd_ = nullptr;
        root_.reset();
    }

    void SetUp() override
    {
        if (!skipReason_.empty()) {
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + skipReason_);
        }
        ASSERT_TRUE(startError_.empty()) << startError_;
        log_.emplace(root_->base() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                         ".log",
                     Poco::Message::PRIO_TRACE, "%p|%t");
    }

    void TearDown() override { log_.reset(); }

    static void addQueue(const std::string& name, const std::string& makeAndModel = "Nuvara Brisca CUPS v1.0")
    {
        cupsd_->addQueueFromPpd(name, "socket://127.0.0.1:9", kSettingsPpd, makeAndModel);
    }

    // The queue's PPD as the server now has it.
    static std::string installedPpd(const std::string& queue)
    {
        const char* path = nuvara::CupsLib::get().cupsGetPPD(queue.c_str());
        if (path == nullptr) {
            return {};
        }
        const std::string text = nuvtest::readFile(path);
        ::unlink(path);
        return text;
    }

    static bool hasLine(const std::string& text, const std::string& line)
    {
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }

    // Saves options of the queue as the user's defaults (lpoptions).
    static void saveOptions(const std::string& queue, const std::string& options)
    {
        const std::string home = std::getenv("HOME");
        fs::create_directories(home + "/.cups");
        std::ofstream(home + "/.cups/lpoptions", std::ios::app) << "Dest " << queue << " " << options << "\n";
    }

    // libcups takes HOME (where the saved options are) once per thread, on
    // its first call there: run whole, the program's earlier tests called it
    // on the main thread with a HOME of their own. Reads that must see this
    // suite's home run on a thread of their own.
    static void onAThreadOfItsOwn(const std::function<void()>& reads) { std::thread(reads).join(); }

    bool logged(const std::string& line) const { return log_ && log_->logged(line); }
    std::string logText() const { return log_ ? log_->text() : std::string(); }

    static PrivateCupsd& cupsd() { return *cupsd_; }
    // A file of the tests' own, outside every printer folder.
    static std::string scratchFile(const std::string& name) { return root_->base() + "/" + name; }

private:
    std::optional<nuvtest::LogCapture> log_;
    static inline PrivateCupsd* cupsd_ = nullptr;
    static inline std::string skipReason_;
    static inline std::string startError_;
    static inline std::optional<nuvtest::TestRoot> root_;
};

TEST_F(CupsSettingStore, ReadsTheSavedOptionFirstThenThePpdDefault)
{
    onAThreadOfItsOwn([] {
        addQueue("read-queue");
        nuvara::CupsSettingReader reader("read-queue");
        Setting smoothing = global(NUVSETTINGS_KEY_GSmoothing);
        ASSERT_TRUE(smoothing.SetValue(std::string("STDSMOOTH")));
        ASSERT_TRUE(reader.Get(&smoothing));
        EXPECT_EQ(smoothing.GetValue(), "ADVSMOOTH");

        // A saved option wins over the PPD; one the setting refuses does not.
        saveOptions("read-queue", "GSmoothing=NOSMOOTH BHalftoning=NOSUCHVALUE");
        ASSERT_TRUE(reader.Get(&smoothing));
        EXPECT_EQ(smoothing.GetValue(), "NOSMOOTH");
        Setting halftoning = global(NUVSETTINGS_KEY_BHalftoning);
        ASSERT_TRUE(halftoning.SetValue(std::string("FLOYD")));
        ASSERT_TRUE(reader.Get(&halftoning));
        EXPECT_EQ(halftoning.GetValue(), "THRESHOLD");

        // PaperSize is the PPD's PageSize; Duplex and the marked numbers convert.
        Setting paper = global(NUVSETTINGS_KEY_PaperSize);
        ASSERT_TRUE(paper.SetValue(std::string("ISOCR80")));
        ASSERT_TRUE(reader.Get(&paper));
        EXPECT_EQ(paper.GetValue(), "CR80");
        Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
        ASSERT_TRUE(brightness.SetValue(std::string("3")));
        ASSERT_TRUE(reader.Get(&brightness));
        EXPECT_EQ(brightness.GetValue(), "10");
    });
}

TEST_F(CupsSettingStore, WritingDuplexInstallsThePpdWithTheNewDefault)
{
    addQueue("duplex-queue");
    saveOptions("duplex-queue", "Duplex=None");
    nuvara::CupsSettingWriter writer("duplex-queue");
    Setting duplex = global(NUVSETTINGS_KEY_Duplex);
    ASSERT_TRUE(duplex.SetValue(std::string("HORIZONTAL")));
    ASSERT_TRUE(writer.Set(&duplex)) << logText();
    const std::string ppd = installedPpd("duplex-queue");
    EXPECT_TRUE(hasLine(ppd, "*DefaultDuplex: DuplexNoTumble")) << ppd;
    // The saved option that would hide the new default is gone.
    Setting back = global(NUVSETTINGS_KEY_Duplex);
    ASSERT_TRUE(nuvara::CupsSettingReader("duplex-queue").Get(&back));
    EXPECT_EQ(back.GetValue(), "HORIZONTAL");
}

TEST_F(CupsSettingStore, WriteRewritesOnlyTheWholeKeywordsLine)
{
    addQueue("gamma-queue");
    nuvara::CupsSettingWriter writer("gamma-queue");
    Setting gamma = global(NUVSETTINGS_KEY_FGamma);
    ASSERT_TRUE(gamma.SetValue(std::string("ON")));
    ASSERT_TRUE(writer.Set(&gamma));
    Setting brightness = global(NUVSETTINGS_KEY_BColorBrightness);
    ASSERT_TRUE(brightness.SetValue(std::string("12")));
    ASSERT_TRUE(writer.Set(&brightness));
    const std::string ppd = installedPpd("gamma-queue");
    EXPECT_TRUE(hasLine(ppd, "*DefaultFGamma: ON")) << ppd;
    EXPECT_TRUE(hasLine(ppd, "*DefaultFGammaFactor: 10")) << ppd;
    EXPECT_TRUE(hasLine(ppd, "*DefaultBGamma: OFF")) << ppd;
    EXPECT_TRUE(hasLine(ppd, "*DefaultBColorBrightness: VAL12")) << ppd;
    Setting back = global(NUVSETTINGS_KEY_BColorBrightness);
    ASSERT_TRUE(nuvara::CupsSettingReader("gamma-queue").Get(&back));
    EXPECT_EQ(back.GetValue(), "12");
}

TEST_F(CupsSettingStore, SettingMissingFromThePpdIsAFailure)
{
    // The fixture's plain PPD carries no setting options.
    cupsd().addQueue("plain-queue", "socket://127.0.0.1:9", "Nuvara Brisca CUPS v1.0");
    const std::string before = installedPpd("plain-queue");
    Setting smoothing = global(NUVSETTINGS_KEY_GSmoothing);
    EXPECT_FALSE(nuvara::CupsSettingReader("plain-queue").Get(&smoothing));
    nuvara::CupsSettingWriter writer("plain-queue");
    EXPECT_FALSE(writer.Set(&smoothing));
    EXPECT_EQ(writer.LastError().code, NUVSETTINGS_WRITE_ENOOPTION);
    EXPECT_EQ(writer.LastError().store, NUVSETTINGS_CONNECTOR_CUPS);
    EXPECT_TRUE(
        logged("Error|Set: setting GSmoothing (formatted: GSmoothing) was not found in configuration for "
               "plain-queue"))
        << logText();
    EXPECT_EQ(installedPpd("plain-queue"), before);
}

TEST_F(CupsSettingStore, BusyOrMissingQueueRefusesTheWrite)
{
    cupsd().addProcessingQueue("busy-queue", "Nuvara Brisca CUPS v1.0");
    const std::string before = installedPpd("busy-queue");
    Setting gamma = global(NUVSETTINGS_KEY_FGamma);
    nuvara::CupsSettingWriter busy("busy-queue");
    EXPECT_FALSE(busy.Set(&gamma));
    EXPECT_EQ(busy.LastError().code, NUVSETTINGS_WRITE_EBUSY);
    EXPECT_TRUE(logged("Warning|Set: can't set setting on busy-queue while printing")) << logText();
    EXPECT_EQ(installedPpd("busy-queue"), before);

    nuvara::CupsSettingWriter missing("no-such-queue");
    EXPECT_FALSE(missing.Set(&gamma));
    EXPECT_EQ(missing.LastError().code, NUVSETTINGS_WRITE_ENOTFOUND) << missing.LastError().detail;
    EXPECT_TRUE(logged("Error|Set: error while opening no-such-queue")) << logText();
    EXPECT_FALSE(nuvara::CupsSettingReader("no-such-queue").Get(&gamma));
    // Not a CUPS setting at all.
    Setting preset = global(NUVSETTINGS_KEY_IGDuplexPreset);
    EXPECT_FALSE(nuvara::CupsSettingReader("busy-queue").Get(&preset));
}

// With no server to ask, a write says so, not that the queue is missing;
// once the server answers again the same writer writes.
TEST_F(CupsSettingStore, UnreachableServerIsToldFromAMissingQueue)
{
    addQueue("lonely-queue");
    nuvara::CupsSettingWriter writer("lonely-queue");
    Setting gamma = global(NUVSETTINGS_KEY_FGamma);
    ASSERT_TRUE(gamma.SetValue(std::string("ON")));
    {
        const nuvtest::NoCupsServer none;
        EXPECT_FALSE(writer.Set(&gamma));
        EXPECT_EQ(writer.LastError().code, NUVSETTINGS_WRITE_EUNREACHABLE) << writer.LastError().detail;
        EXPECT_EQ(writer.LastError().store, NUVSETTINGS_CONNECTOR_CUPS);
        EXPECT_FALSE(writer.LastError().detail.empty());
    }
    EXPECT_TRUE(writer.Set(&gamma)) << logText();
    EXPECT_EQ(writer.LastError().code, NUVSETTINGS_WRITE_OK);
    EXPECT_TRUE(hasLine(installedPpd("lonely-queue"), "*DefaultFGamma: ON"));
}

// A setting's write installs the PPD with CUPS-Add-Modify-Printer, which
// makes the queue when it is gone: a queue removed between the write's read
// and its install comes back on no device. The write then removes it again.
TEST_F(CupsSettingStore, AQueueTheWriteMadeAgainIsRemovedAgain)
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    // What the write sends: the queue's PPD, without a device.
    const auto installPpd = [&](const std::string& queue) {
        ipp_t* request = cups.ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
        const std::string uri = "ipp://localhost/printers/" + queue;
        cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
        cups.ippDelete(cups.cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/admin/", kSettingsPpd.c_str()));
        ASSERT_LT(cups.cupsLastError(), IPP_STATUS_REDIRECTION_OTHER_SITE) << cups.cupsLastErrorString();
    };
    const auto deviceOf = [&](const std::string& queue) {
        const nuvara::CupsDestHolder holder(queue);
        return holder.getDest() == nullptr ? std::string("(none)")
                                           : nuvara::CupsUtils::option(cups, holder.getDest(), "device-uri");
    };
    struct Case
    {
        const char* queue;
        bool removedBeforeTheInstall;
        const char* deviceWhenRead;
        bool removedAgain;
    };
    const Case cases[] = {
        {"kept-queue", false, "socket://127.0.0.1:9", false},
        {"remade-queue", true, "socket://127.0.0.1:9", true},
        // A queue read on no device is the write's to leave as it was.
        {"deviceless-queue", true, "file:///dev/null", false},
        {"unread-queue", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        addQueue(c.queue);
        // The device of a queue is in what the write reads.
        EXPECT_EQ(deviceOf(c.queue), "socket://127.0.0.1:9");
        if (c.removedBeforeTheInstall) {
            cupsd().removeQueue(c.queue);
        }
        installPpd(c.queue);
        ASSERT_EQ(deviceOf(c.queue), c.removedBeforeTheInstall ? "file:///dev/null" : "socket://127.0.0.1:9");
        EXPECT_EQ(nuvara::CupsSettingWriter::RemoveQueueMadeByTheWrite(c.queue, c.deviceWhenRead),
                  c.removedAgain);
        EXPECT_EQ(deviceOf(c.queue) == "(none)", c.removedAgain);
    }
    EXPECT_FALSE(nuvara::CupsSettingWriter::RemoveQueueMadeByTheWrite("never-queue", "socket://127.0.0.1:9"));
}

// A manager of a printer that has a queue: its CUPS, configuration-file and
// one-file stores hold every setting of the model between a push and a pull.
TEST_F(CupsSettingStore, ManagerPushesAndPullsEverySettingOfTheModel)
{
    addQueue("BriscaQueue");
    nuvara::SettingsManager manager;
    ASSERT_TRUE(manager.Initialize(std::string("BriscaQueue"))) << logText();
    ASSERT_EQ(manager.GetModel(), static_cast<nuvara_model_e>(45));
    EXPECT_FALSE(manager.Initialize(std::string("BriscaQueue")));
    EXPECT_TRUE(logged("Error|Trying to initialize a second time: initialization will fail"));
    // Records start empty: every store gets the defaults first.
    ASSERT_TRUE(manager.ResetToDefault()) << logText();
    ASSERT_TRUE(manager.WriteSetting(NUVSETTINGS_KEY_GSmoothing, "NOSMOOTH")) << logText();
    ASSERT_TRUE(manager.WriteSetting(NUVSETTINGS_KEY_IGDuplexPreset, "79"));
    ASSERT_TRUE(manager.WriteSetting(NUVSETTINGS_KEY_srvAddress, "Trmx2Server05"));
    ASSERT_TRUE(manager.Push()) << logText();

    nuvara::SettingsManager other;
    ASSERT_TRUE(other.Initialize(std::string("BriscaQueue")));
    ASSERT_TRUE(other.Pull()) << logText();
    for (std::size_t i = 0; i < manager.GetCollectionSize(); ++i) {
        const nuvsettings_key_e key = manager.GetKey(i);
        if (manager.IsReadable(key)) {
            EXPECT_EQ(other.GetSetting(key)->GetValue(), manager.GetSetting(key)->GetValue())
                << manager.GetSetting(key)->GetKeyName();
        }
    }
    EXPECT_EQ(other.GetSetting(NUVSETTINGS_KEY_GSmoothing)->GetValue(), "NOSMOOTH");

    // A data setting that cannot be read falls back to its default; the pull
    // still succeeds. Any other setting that cannot be read fails it.
    const std::string folder =
        nuvcore::SystemPaths::resolve(nuvcore::SystemPaths::kPrinters) + "/BriscaQueue/";
    ASSERT_TRUE(other.GetSetting(NUVSETTINGS_KEY_IBColorProfileContent)->SetValue(std::string("AAAA")));
    ASSERT_TRUE(fs::remove(folder + "custom_backColorProfile"));
    EXPECT_TRUE(other.Pull()) << logText();
    EXPECT_TRUE(
        logged("Warning|Couldn't obtain data setting IBColorProfileContent, using default value instead"));
    EXPECT_TRUE(other.GetSetting(NUVSETTINGS_KEY_IBColorProfileContent)->IsDefaultValue());
    ASSERT_TRUE(fs::remove(folder + "srvAddress"));
    EXPECT_FALSE(other.Pull());
    EXPECT_TRUE(logged("Error|Pull: error pulling key srvAddress")) << logText();
    EXPECT_EQ(other.GetSetting(NUVSETTINGS_KEY_srvAddress)->GetValue(), "Trmx2Server05");
    EXPECT_EQ(other.GetSetting(NUVSETTINGS_KEY_IGDuplexPreset)->GetValue(), "79");
}

// A queue whose PPD lacks one setting: that setting's write fails and is
// reported, every other setting is still written, and the call says failure.
TEST_F(CupsSettingStore, PushAndResetWriteEverySettingPastOneThePpdLacks)
{
    const std::string ppd = scratchFile("no-black-management.ppd");
    {
        std::ifstream in(kSettingsPpd);
        std::ofstream out(ppd);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("*DefaultBBlackManagement:", 0) != 0) {
                out << line << "\n";
            }
        }
    }
    cupsd().addQueueFromPpd("LackingQueue", "socket://127.0.0.1:9", ppd, "Nuvara Brisca CUPS v1.0");
    nuvara::SettingsManager manager;
    ASSERT_TRUE(manager.Initialize(std::string("LackingQueue"))) << logText();
    const std::string folder =
        nuvcore::SystemPaths::resolve(nuvcore::SystemPaths::kPrinters) + "/LackingQueue/";

    // The first setting of the model fails; the queue, the configuration file
    // and the one-file store still get every later one.
    nuvara::Setting* smoothing = manager.GetSetting(NUVSETTINGS_KEY_GSmoothing);
    ASSERT_TRUE(smoothing->SetValue(std::string("NOSMOOTH")));
    ASSERT_TRUE(manager.GetSetting(NUVSETTINGS_KEY_IGDuplexPreset)->SetValue(std::string("79")));
    ASSERT_TRUE(manager.GetSetting(NUVSETTINGS_KEY_srvAddress)->SetValue(std::string("Trmx2Server07")));
    EXPECT_FALSE(manager.Push());
    EXPECT_TRUE(logged("Error|Push: error pushing key BBlackManagement")) << logText();
    EXPECT_TRUE(hasLine(installedPpd("LackingQueue"), "*DefaultGSmoothing: NOSMOOTH"));
    EXPECT_NE(nuvtest::readFile(folder + "Settings.nuvopt").find("IGDuplexPreset\n79\n"), std::string::npos);
    EXPECT_EQ(nuvtest::readFile(folder + "srvAddress"), "Trmx2Server07");

    EXPECT_FALSE(manager.ResetToDefault());
    EXPECT_TRUE(
        hasLine(installedPpd("LackingQueue"), "*DefaultGSmoothing: " + smoothing->GetDefaultStringValue()));
    nuvara::SettingsManager other;
    ASSERT_TRUE(other.Initialize(std::string("LackingQueue")));
    other.Pull();
    for (nuvsettings_key_e key : {NUVSETTINGS_KEY_GSmoothing, NUVSETTINGS_KEY_IGDuplexPreset}) {
        EXPECT_TRUE(other.GetSetting(key)->IsDefaultValue()) << other.GetSetting(key)->GetKeyName();
    }
}

} // namespace
