// The CUPS loader, destination holders, queue queries and queue enumerator,
// against a private cupsd (nuvtest::PrivateCupsd) with real queues.

#include "com/cups/CupsDestHolder.h"
#include "com/cups/CupsDestsHolder.h"
#include "com/cups/CupsDeviceDesc.h"
#include "com/cups/CupsDeviceEnumerator.h"
#include "com/cups/CupsUtils.h"
#include "settings/NuvConfigurationFolder.h"
#include <nuvara/com/Device.h>
#include <nuvara/com/cups/CupsLib.h>

#include "nuvtest/Skip.h"
#include "nuvtest/SuiteCupsd.h"
#include "nuvtest/TestRoot.h"
#include <nuvcore/SystemPaths.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nuvara::CupsDestHolder;
using nuvara::CupsDestsHolder;
using nuvara::CupsDeviceDesc;
using nuvara::CupsDeviceEnumerator;
using nuvara::CupsLib;
using nuvara::CupsUtils;
using nuvara::Device;
using nuvtest::PrivateCupsd;

namespace {

// The functions as the loader must resolve them, in order.
const std::vector<std::string> kFunctions = {
    "cupsDoFileRequest", "cupsEncodeOptions", "cupsFileClose",
    "cupsFilePrintf",    "cupsFreeDests",     "cupsFreeJobs",
    "cupsGetDest",       "cupsGetDests",      "cupsGetIntegerOption",
    "cupsGetJobs2",      "cupsGetNamedDest",  "cupsGetOption",
    "cupsGetPPD",        "cupsLastError",     "cupsLastErrorString",
    "cupsRemoveOption",  "cupsSetDests",      "cupsTempFile2",
    "cupsUser",          "httpAssembleURIf",  "ippAddString",
    "ippDelete",         "ippNewRequest",     "ippPort",
    "ppdOpenFile",       "ppdFindOption",     "ppdClose",
};

// The tests split this text themselves: the part before " CUPS" is the driver name a description
// carries ("Nuvara Corvel 2"), and the digits after the "v" are the driver version a device
// reports ("1.2.3"). Changing it means changing the literals in DeviceRecordOfACorvelQueue as
// well.
const std::string kCorvelMakeAndModel = "Nuvara Corvel 2 CUPS v1.2.3";

// One private scheduler and one NUVARA_ROOT for the whole test program (under
// ctest every test is a process of its own; run directly, the tests share
// them and every test uses queue names of its own).
class CupsQueuesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        nuvtest::SuiteCupsd::start("nuvcupstest");
        // Either text being set means there is no scheduler to test against, so the folders are
        // not created. Nothing is reported here, because SetUp repeats the check for each test.
        if (!nuvtest::SuiteCupsd::skipReason().empty() || !nuvtest::SuiteCupsd::startError().empty()) {
            return;
        }
        // The maker's brand root and the real printer folders must exist.
        fs::create_directories(nuvcore::SystemPaths::resolve(nuvara::Brand(nuvara::Brand::KVD).brandRoot()));
        fs::create_directories(nuvcore::SystemPaths::resolve(nuvcore::SystemPaths::kPrinters));
    }

    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }

    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with unresolved CUPS functions.
        ASSERT_TRUE(CupsLib::get().isAvailable());
    }

    static PrivateCupsd& cupsd() { return nuvtest::SuiteCupsd::cupsd(); }

    // The enumerated description of the queue, or null.
    static std::shared_ptr<nuvara::DeviceDesc> describe(const std::string& queue)
    {
        // A new enumeration per call, so a queue removed between two calls is no longer found. The
        // shared pointer handed out keeps the description alive after the list is gone, which
        // AQueueThatIsGoneGivesNothing relies on.
        for (const auto& desc : CupsDeviceEnumerator().enumerate()) {
            if (desc->name == queue) {
                return desc;
            }
        }
        return nullptr;
    }

    // Writes (or with nullopt removes) a file of the queue's configuration folder.
    static void setConfigFile(const std::string& queue, const std::string& file,
                              const std::optional<std::string>& content)
    {
        // The folder is that of the maker's brand, whatever model a test later passes to
        // makeDevice. A device of another brand therefore does not see what is written here.
        const std::string folder =
            nuvara::NuvConfigurationFolder::getPrinterFolder(queue, nuvara::Brand(nuvara::Brand::KVD));
        // A fatal assertion leaves just this helper. The calling test is marked as failed but goes
        // on with its next statement.
        ASSERT_FALSE(folder.empty()) << "no configuration folder for " << queue;
        const std::string path = folder + "/" + file;
        // An engaged optional with empty text writes an empty file, which is a different case from
        // nullopt, where the file is absent. The tables below use both.
        if (content) {
            // Truncating drops the content of the case before. The stream is a temporary, so it is
            // flushed and closed at the end of this statement and the next makeDevice reads the
            // complete file.
            std::ofstream(path, std::ios::trunc) << *content;
        } else {
            // Removing a file that does not exist is no error for fs::remove, so a nullopt case
            // may come first, before anything was written.
            fs::remove(path);
        }
    }
};

} // namespace

TEST(CupsLibTest, LoadsLibcupsAndResolvesEveryFunctionInOrder)
{
    EXPECT_STREQ(CupsLib::kLibraryName, "libcups.so.2");
    // Copying into strings makes the comparison go by text and position instead of by pointer, so
    // a swapped pair of names fails as well as a missing one.
    const std::vector<std::string> names(CupsLib::functionNames().begin(), CupsLib::functionNames().end());
    EXPECT_EQ(names, kFunctions);

    const CupsLib& cups = CupsLib::get();
    EXPECT_EQ(&cups, &CupsLib::get()) << "one loader per process";
    ASSERT_TRUE(cups.isAvailable());
    EXPECT_EQ(cups.resolvedCount(), kFunctions.size());
    // This has to be fatal, since the next line calls through the pointer.
    ASSERT_NE(cups.cupsUser, nullptr);
    EXPECT_NE(cups.cupsUser(), nullptr) << "a resolved pointer calls into libcups";
}

TEST(CupsLibTest, LoadFailureOrMissingFunctionsLeaveAllPointersEmpty)
{
    struct Case
    {
        const char* library;
        bool loaded; // a library without any CUPS function still loads
    };
    for (const Case& c : {Case{"libnuvara-no-such-cups.so.0", false}, Case{"libc.so.6", true}}) {
        SCOPED_TRACE(c.library);
        // A loader of its own, built from the library's name. The one behind CupsLib::get() stays
        // as it is for the other tests.
        const CupsLib cups(c.library);
        EXPECT_EQ(cups.isAvailable(), c.loaded);
        // For libc.so.6 the loader is available and yet has resolved nothing, so isAvailable()
        // alone does not tell that a function may be called. The pointers checked below include
        // the first and the last of kFunctions.
        EXPECT_EQ(cups.resolvedCount(), 0u);
        EXPECT_EQ(cups.cupsDoFileRequest, nullptr);
        EXPECT_EQ(cups.cupsGetDests, nullptr);
        EXPECT_EQ(cups.ppdClose, nullptr);
    }
}

TEST_F(CupsQueuesTest, WithoutTheLibraryNothingIsFound)
{
    cupsd().addQueue("NoLibQueue", "usb://Nuvara/Corvel%202?serial=NOLIB", kCorvelMakeAndModel);
    // The counter-check: with the process's own loader the queue is found. The empty results below
    // therefore come from the loader passed in and not from a queue that was not created.
    ASSERT_EQ(CupsUtils::findName("usb://Nuvara/Corvel%202?serial=NOLIB"), "NoLibQueue");

    // Both ways of having no functions: a library that cannot be opened, and one that opens but
    // has no CUPS symbols.
    for (const char* library : {"libnuvara-no-such-cups.so.0", "libc.so.6"}) {
        SCOPED_TRACE(library);
        const CupsLib cups(library);
        EXPECT_EQ(CupsDestHolder("NoLibQueue", cups).getDest(), nullptr);
        const CupsDestsHolder all(cups);
        EXPECT_EQ(all.getSize(), 0);
        EXPECT_EQ(all.getDests(), nullptr);
        EXPECT_EQ(CupsUtils::findName("usb://Nuvara/Corvel%202?serial=NOLIB", cups), "");
        // 77 is none of the states the tests expect from a queue (3, 4, 5 or -1), so finding it
        // unchanged shows that a failed getState does not write to the caller's variable.
        int state = 77;
        EXPECT_FALSE(CupsUtils::getState("NoLibQueue", &state, cups));
        EXPECT_EQ(state, 77);
        EXPECT_FALSE(CupsUtils::hasRunningJob("NoLibQueue", cups));
    }
}

TEST_F(CupsQueuesTest, HoldersTakeTheServersDestinations)
{
    cupsd().addQueue("HolderQueue", "socket://127.0.0.1:9", kCorvelMakeAndModel, "Holder info");

    const CupsDestHolder one("HolderQueue");
    ASSERT_NE(one.getDest(), nullptr);
    EXPECT_STREQ(one.getDest()->name, "HolderQueue");
    // In CUPS an instance is a named variant of a queue with options of its own. Null means that
    // the plain queue was taken.
    EXPECT_EQ(one.getDest()->instance, nullptr);
    EXPECT_EQ(CupsUtils::option(CupsLib::get(), one.getDest(), "printer-info"), "Holder info");
    // A missing option gives an empty string, not an error, so a caller cannot tell it from an
    // option set to nothing.
    EXPECT_EQ(CupsUtils::option(CupsLib::get(), one.getDest(), "no-such-option"), "");
    EXPECT_EQ(CupsDestHolder("NoSuchQueue").getDest(), nullptr);

    const CupsDestsHolder all;
    // A lower bound, because queues of other tests may still exist when the program is run
    // directly.
    ASSERT_GE(all.getSize(), 1);
    int found = 0;
    for (int i = 0; i < all.getSize(); ++i) {
        // Counting through to the end, instead of stopping at the first match, also catches a
        // queue that is listed twice.
        found += std::string(all.getDests()[i].name) == "HolderQueue" ? 1 : 0;
    }
    EXPECT_EQ(found, 1);
}

TEST_F(CupsQueuesTest, EnumeratesOnlyQueuesWithACupsDriver)
{
    struct Case
    {
        const char* queue;
        const char* makeAndModel; // "" makes a raw queue ("Local Raw Printer")
        std::optional<std::string> driverName;
    };
    // The driver name is the text before the first " CUPS", with the blank and the capitals
    // required. "Nuvara Talmo CUPS 2 CUPS v1.0" gives "Nuvara Talmo"; a cut at the last marker
    // would give "Nuvara Talmo CUPS 2". Nothing has to follow the marker, as EnumBare shows.
    const std::vector<Case> cases = {
        {"EnumCorvel", "Nuvara Corvel 2 CUPS v1.2.3", "Nuvara Corvel 2"},
        {"EnumMaker", "Maker Model CUPS v1.2.3", "Maker Model"},
        {"EnumTwice", "Nuvara Talmo CUPS 2 CUPS v1.0", "Nuvara Talmo"},
        {"EnumBare", "Nuvara Corvel 2 CUPS", "Nuvara Corvel 2"},
        {"EnumNoCups", "Nuvara Corvel 2 v1.2.3", std::nullopt},
        {"EnumLowerCase", "Nuvara Corvel 2 cups v1.2.3", std::nullopt},
        {"EnumNoBlank", "Nuvara Corvel 2-CUPS v1.2.3", std::nullopt},
        {"EnumRaw", "", std::nullopt},
    };
    // The queues are all created before the single enumeration, so the ones to be left out stand
    // among the ones to be listed.
    for (const Case& c : cases) {
        cupsd().addQueue(c.queue, "socket://127.0.0.1:9", c.makeAndModel);
    }

    std::map<std::string, std::shared_ptr<nuvara::DeviceDesc>> listed;
    for (const auto& desc : CupsDeviceEnumerator().enumerate()) {
        // emplace refuses a name that is already in the map and returns false in second, which
        // exposes a duplicate.
        EXPECT_TRUE(listed.emplace(desc->name, desc).second) << desc->name << " listed twice";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        const auto it = listed.find(c.queue);
        if (!c.driverName) {
            EXPECT_EQ(it, listed.end());
            continue;
        }
        // Fatal, because the iterator is dereferenced next.
        ASSERT_NE(it, listed.end());
        const nuvara::DeviceDesc& desc = *it->second;
        EXPECT_NE(dynamic_cast<const CupsDeviceDesc*>(&desc), nullptr);
        EXPECT_EQ(desc.driverName, *c.driverName);
        // A queue's description carries no USB data, so the driver name is what a model can be
        // looked up by.
        EXPECT_EQ(desc.vid, 0u);
        EXPECT_EQ(desc.pid, 0u);
        EXPECT_EQ(desc.product, "");
    }
}

TEST_F(CupsQueuesTest, DeviceRecordOfACorvelQueue)
{
    cupsd().addQueue("RecordCorvel", "socket://127.0.0.1:9", kCorvelMakeAndModel, "Front desk");
    const auto desc = describe("RecordCorvel");
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(desc->driverName, "Nuvara Corvel 2");
    // The steps from a queue to a device, done by hand: enumerate, look up the model by the
    // description's shortened driver name, then let the description make the device for that
    // model.
    const nuvara_model_e model = Device::findModel(desc->driverName, -1);
    ASSERT_EQ(model, NUVARA_MODEL_CORVEL_2);

    const Device device = desc->makeDevice(model);
    EXPECT_EQ(device.id(), "RecordCorvel");
    EXPECT_EQ(device.name(), "RecordCorvel");
    EXPECT_EQ(device.displayName(), "Front desk");
    // The device keeps the full make and model, while the description's driverName is the
    // shortened "Nuvara Corvel 2". The two must not be compared with each other.
    EXPECT_EQ(device.driverName(), kCorvelMakeAndModel);
    EXPECT_EQ(device.driverVersion(), "1.2.3");
    EXPECT_EQ(device.model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_TRUE(device.isSupervised()) << "no PrinterIsManaged file: managed";
    EXPECT_EQ(device.getSrvAddress(), "");
    EXPECT_TRUE(device.isOnline());
    EXPECT_EQ(device.link(), NUVARA_LINK_NETWORK);
    EXPECT_EQ(device.uri(), "socket://127.0.0.1:9");
}

TEST_F(CupsQueuesTest, DriverVersionAndLinkComeFromTheQueue)
{
    struct Case
    {
        const char* makeAndModel;
        const char* version;
        const char* uri;
        nuvara_link_e link;
    };
    const std::vector<Case> cases = {
        {"Maker Model CUPS v1.2.3", "1.2.3", "socket://127.0.0.1:9", NUVARA_LINK_NETWORK},
        {"Nuvara Corvel 2 CUPS 10.4", "10.4", "usb://Nuvara/Corvel%202?serial=VER1", NUVARA_LINK_USB},
        {"Nuvara Corvel 2 CUPS v2.1.0.7 (build 5)", "2.1.0.7", "ipp://127.0.0.1:9/ipp/print",
         NUVARA_LINK_USB},
        {"Nuvara Corvel 2 CUPS v3", "", "usb://Nuvara/Corvel%202?serial=VER2", NUVARA_LINK_USB},
        {"Nuvara Corvel 2 CUPS", "", "socket://127.0.0.1:9100", NUVARA_LINK_NETWORK},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.makeAndModel);
        const std::string queue = "Version" + std::to_string(n++);
        cupsd().addQueue(queue, c.uri, c.makeAndModel);
        // The description is built directly, without the enumerator. Its driver name is a dummy:
        // makeDevice reads the make and model from the queue again, as the check of driverName()
        // shows.
        const Device device = CupsDeviceDesc(queue, "unused").makeDevice(NUVARA_MODEL_CORVEL_2);
        EXPECT_EQ(device.driverName(), c.makeAndModel);
        EXPECT_EQ(device.driverVersion(), c.version);
        EXPECT_EQ(device.uri(), c.uri);
        EXPECT_EQ(device.link(), c.link);
        EXPECT_EQ(device.displayName(), queue) << "CUPS takes the queue name as printer-info";
    }
}

TEST_F(CupsQueuesTest, ManagedFlagAndServiceAddressFromTheConfigurationFolder)
{
    cupsd().addQueue("Managed", "socket://127.0.0.1:9", kCorvelMakeAndModel);
    // One description serves every case below. makeDevice reads the configuration files on each
    // call, so a changed file takes effect without a new description.
    const CupsDeviceDesc desc("Managed", "Nuvara Corvel 2");

    struct Case
    {
        std::optional<std::string> managedFile; // nullopt: no file
        nuvara_model_e model;
        bool supervised;
    };
    // The first character that is not white space decides: "0" switches management off and
    // anything else, or nothing at all, leaves it on. So "01" is unmanaged, "10" is managed, and
    // "yes 0" is managed because its first character is "y".
    const std::vector<Case> cases = {
        {std::nullopt, NUVARA_MODEL_CORVEL_2, true},
        {"0", NUVARA_MODEL_CORVEL_2, false},
        {"0\n", NUVARA_MODEL_CORVEL_2, false},
        {"  \n\t0 trailing words", NUVARA_MODEL_CORVEL_2, false},
        {"01", NUVARA_MODEL_CORVEL_2, false},
        {"1", NUVARA_MODEL_CORVEL_2, true},
        {"10", NUVARA_MODEL_CORVEL_2, true},
        {"", NUVARA_MODEL_CORVEL_2, true},
        {"yes 0", NUVARA_MODEL_CORVEL_2, true},
        // Brisca is never supervised, managed or not.
        {std::nullopt, NUVARA_MODEL_BRISCA, false},
        {"1", NUVARA_MODEL_BRISCA, false},
        // Brand 0 (Corvel) has no configuration folder, so the "0" written
        // for the maker's brand is not seen: managed.
        {"0", NUVARA_MODEL_CORVEL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file=" << (c.managedFile ? "'" + *c.managedFile + "'" : "none")
                                        << " model=" << c.model);
        setConfigFile("Managed", "PrinterIsManaged", c.managedFile);
        const Device device = desc.makeDevice(c.model);
        EXPECT_EQ(device.model(), c.model);
        EXPECT_EQ(device.isSupervised(), c.supervised);
    }

    struct AddressCase
    {
        std::optional<std::string> file;
        nuvara_model_e model;
        const char* address;
    };
    // The address is the first word of the file: leading blanks, the line end and further words
    // are dropped, so " Trmx2Server08 more" gives "Trmx2Server08". PrinterIsManaged still holds
    // the "0" of the last case above, so the address is read for an unmanaged printer too.
    for (const AddressCase& c : {AddressCase{std::nullopt, NUVARA_MODEL_CORVEL_2, ""},
                                 AddressCase{"Trmx2Server07\n", NUVARA_MODEL_CORVEL_2, "Trmx2Server07"},
                                 AddressCase{" Trmx2Server08 more", NUVARA_MODEL_CORVEL_2, "Trmx2Server08"},
                                 AddressCase{"", NUVARA_MODEL_CORVEL_2, ""},
                                 AddressCase{"Trmx2Server09", NUVARA_MODEL_CORVEL, ""}}) {
        SCOPED_TRACE(c.file ? *c.file : "no file");
        setConfigFile("Managed", "srvAddress", c.file);
        EXPECT_EQ(desc.makeDevice(c.model).getSrvAddress(), c.address);
    }
}

TEST_F(CupsQueuesTest, StateOnlineAndRunningJobFollowTheQueue)
{
    enum class Setup
    {
        Idle,
        IdleOffline,
        PausedOfflineAndOther,
        Paused,
        Processing
    };
    struct Case
    {
        const char* queue;
        Setup setup;
        // 3, 4 and 5 are the printer-state values of IPP: idle, processing and stopped. -1 is the
        // library's own value for offline.
        int state;
        bool online;
        bool running;
    };
    // State and online flag are worked out separately and may disagree. StateIdleOffline has state
    // 3 but is not online; StatePausedOffline has state -1 but is online, since "offline-report"
    // is not its only reason.
    const std::vector<Case> cases = {
        {"StateIdle", Setup::Idle, 3, true, false},
        // Idle is answered before the reasons are read.
        {"StateIdleOffline", Setup::IdleOffline, 3, false, false},
        // Offline together with another reason: still online, but offline state.
        {"StatePausedOffline", Setup::PausedOfflineAndOther, -1, true, false},
        {"StatePaused", Setup::Paused, 5, true, false},
        {"StateProcessing", Setup::Processing, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        switch (c.setup) {
        case Setup::Idle:
            cupsd().addQueue(c.queue, "socket://127.0.0.1:9", kCorvelMakeAndModel);
            break;
        case Setup::IdleOffline:
            cupsd().addQueue(c.queue, "socket://127.0.0.1:9", kCorvelMakeAndModel);
            cupsd().setStateReasons(c.queue, {"offline-report"});
            break;
        case Setup::PausedOfflineAndOther:
            cupsd().addQueue(c.queue, "socket://127.0.0.1:9", kCorvelMakeAndModel);
            cupsd().pauseQueue(c.queue);
            cupsd().setStateReasons(c.queue, {"offline-report", "media-empty-warning"});
            break;
        case Setup::Paused:
            cupsd().addQueue(c.queue, "socket://127.0.0.1:9", kCorvelMakeAndModel);
            cupsd().pauseQueue(c.queue);
            break;
        case Setup::Processing:
            cupsd().addProcessingQueue(c.queue, kCorvelMakeAndModel);
            break;
        }

        int state = 77;
        // The return value tells whether the queue could be asked, not how it is doing: it is true
        // for the offline state -1 as well.
        EXPECT_TRUE(CupsUtils::getState(c.queue, &state));
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(CupsUtils::hasRunningJob(c.queue), c.running);
        EXPECT_EQ(CupsDeviceDesc(c.queue, "Nuvara Corvel 2").makeDevice(NUVARA_MODEL_CORVEL_2).isOnline(),
                  c.online);
    }
}

TEST_F(CupsQueuesTest, AQueueThatIsGoneGivesNothing)
{
    cupsd().addQueue("GoneQueue", "usb://Nuvara/Corvel%202?serial=GONE", kCorvelMakeAndModel);
    // Taken while the queue exists, so that the description outlives it.
    const auto desc = describe("GoneQueue");
    ASSERT_NE(desc, nullptr);
    cupsd().removeQueue("GoneQueue");

    // makeDevice asks the server again. For a vanished queue it returns an empty device instead of
    // one built from what the description remembers.
    EXPECT_TRUE(desc->makeDevice(NUVARA_MODEL_CORVEL_2).isEmpty());
    EXPECT_EQ(describe("GoneQueue"), nullptr);
    int state = 77;
    EXPECT_FALSE(CupsUtils::getState("GoneQueue", &state));
    EXPECT_EQ(state, 77) << "state untouched";
    EXPECT_FALSE(CupsUtils::hasRunningJob("GoneQueue"));
    EXPECT_EQ(CupsUtils::findName("usb://Nuvara/Corvel%202?serial=GONE"), "");
}

TEST_F(CupsQueuesTest, FindNameComparesTheDeviceUriExactly)
{
    const std::string uri = "usb://Nuvara/Corvel%202?serial=FIND1";
    cupsd().addQueue("FindOne", uri, kCorvelMakeAndModel);

    EXPECT_EQ(CupsUtils::findName(uri), "FindOne");
    // Near misses of the URI: other letter case, no query, a serial cut short by one character,
    // and "%20" written as a blank. No decoding or normalising takes place before the comparison.
    for (const char* other :
         {"usb://nuvara/corvel%202?serial=FIND1", "usb://Nuvara/Corvel%202",
          "usb://Nuvara/Corvel%202?serial=FIND", "usb://Nuvara/Corvel 2?serial=FIND1", ""}) {
        EXPECT_EQ(CupsUtils::findName(other), "") << other;
    }
}

TEST_F(CupsQueuesTest, QueuesOfTheServiceBackEndNameTheirPrinterBehindIt)
{
    // CUPS takes the scheme of a device URI as the name of the back end program, so "nuvsrv" has
    // to be installed before a queue uses it. /bin/true stands in, as nothing is printed here.
    cupsd().installBackend("nuvsrv", "/bin/true");
    const struct
    {
        const char* queue;
        const char* printer;
        nuvara_link_e link;
    } cases[] = {
        {"ViaServiceNet", "socket://127.0.0.1:9?srv", NUVARA_LINK_NETWORK},
        {"ViaServiceUsb", "usb://Nuvara/Corvel%202?serial=SRV1", NUVARA_LINK_USB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const std::string deviceUri = std::string("nuvsrv:/") + c.printer;
        cupsd().addQueue(c.queue, deviceUri, kCorvelMakeAndModel);
        const Device device = CupsDeviceDesc(c.queue, "unused").makeDevice(NUVARA_MODEL_CORVEL_2);
        EXPECT_EQ(device.uri(), c.printer);
        EXPECT_EQ(device.link(), c.link);
        EXPECT_EQ(CupsUtils::findName(c.printer), c.queue);
        // findName compares with the URI behind the prefix, so the queue's full device URI, as
        // CUPS stores it, finds nothing.
        EXPECT_EQ(CupsUtils::findName(deviceUri), "");
        cupsd().removeQueue(c.queue);
    }
}

TEST_F(CupsQueuesTest, FindNameGivesTheFirstOfTwoQueuesWithOneUri)
{
    const std::string uri = "usb://Nuvara/Corvel%202?serial=DUP";
    // Created B first: the order that counts is cupsGetDests's (by name).
    cupsd().addQueue("DupB", uri, kCorvelMakeAndModel);
    cupsd().addQueue("DupA", uri, kCorvelMakeAndModel);

    // The order of the list is established first, so that the answer of findName can be tied to
    // it. Queues left by other tests are filtered out.
    std::vector<std::string> order;
    const CupsDestsHolder all;
    for (int i = 0; i < all.getSize(); ++i) {
        const std::string name = all.getDests()[i].name;
        if (name == "DupA" || name == "DupB") {
            order.push_back(name);
        }
    }
    // Fatal, because the expectation below means nothing if the list comes in another order.
    ASSERT_EQ(order, (std::vector<std::string>{"DupA", "DupB"}));
    EXPECT_EQ(CupsUtils::findName(uri), "DupA");
}
