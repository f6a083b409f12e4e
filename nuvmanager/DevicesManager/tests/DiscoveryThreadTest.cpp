// The discovery thread over the queues of a private cupsd whose devices are
// emulated printers, found by the real device finder: the records it makes,
// the messages it queues and delivers, the two-search rule for a printer
// gone, and its loop on the suite's test clock.
#include "DevicesListThread.h"
#include "DiscoveryRecorder.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using discoverytest::DiscoveryRecorder;
using namespace std::chrono_literals;

const std::string kCorvelPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
const std::string kMontaroPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-montaro.ppd";

class DiscoveryThreadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (auto& emulator : emulators_) {
            emulator.emplace();
        }
        nuvtest::SuiteCupsd::start("nuvmanagerdiscovery");
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        for (auto& emulator : emulators_) {
            emulator.reset();
        }
    }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }
    void TearDown() override
    {
        for (const std::string& queue : queues_) {
            cupsd().removeQueue(queue);
        }
    }

    static nuvtest::PrivateCupsd& cupsd() { return nuvtest::SuiteCupsd::cupsd(); }
    static std::string uri(int printer) { return emulators_.at(static_cast<std::size_t>(printer))->uri(); }

    // A queue of the brand's model `makeAndModel` (our Corvel 2 PPD) in front
    // of emulated printer `printer`; added again, it is modified.
    void addQueue(const std::string& name, int printer, const std::string& makeAndModel,
                  const std::string& info = {}, const std::string& ppd = kCorvelPpd)
    {
        cupsd().addQueueFromPpd(name, uri(printer), ppd, makeAndModel, info);
        queues_.insert(name);
    }
    void removeQueue(const std::string& name)
    {
        cupsd().removeQueue(name);
        queues_.erase(name);
    }

    // One search, then every message it left, one timer shot each.
    static std::vector<std::string> searchAndDeliver(DevicesListThread& thread, DiscoveryRecorder& recorder)
    {
        recorder.arrivals.clear();
        thread.search();
        recorder.drain(thread);
        return recorder.names();
    }

    static inline std::array<std::optional<nuvemu::Emulator>, 7> emulators_;
    std::set<std::string> queues_;
};

std::vector<std::string> names(std::initializer_list<const char*> texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}

TEST_F(DiscoveryThreadTest, RecordsOfTheBrandsPrintersAndNoMontaro)
{
    struct Expected
    {
        const char* queue;
        const char* makeAndModel;
        const char* info;
        nuvara_model_e model;
        const char* modelName;
        bool supervised; // the queues have no "PrinterIsManaged" file: managed, but never a Brisca
    };
    // In the order CUPS lists its queues (by name).
    const std::vector<Expected> expected = {
        {"DrBrisca", "Nuvara Brisca CUPS v1.0", "", NUVARA_MODEL_BRISCA, "Nuvara Brisca", false},
        {"DrCorvel", "Nuvara Corvel 2 CUPS v1.2.3", "Office counter", NUVARA_MODEL_CORVEL_2,
         "Nuvara Corvel 2", true},
        {"DrQtx200", "Nuvara QTX200 CUPS v1.0", "", NUVARA_MODEL_QTX200, "Nuvara QTX200", true},
        {"DrQtx300", "Nuvara QTX300 CUPS v1.0", "", NUVARA_MODEL_QTX300, "Nuvara QTX300", true},
        {"DrTalmoC", "Nuvara Talmo 2 Classic CUPS v2.0", "", NUVARA_MODEL_TALMO_2_CLASSIC,
         "Nuvara Talmo 2 Classic", true},
        {"DrTalmoE", "Nuvara Talmo 2 Expert CUPS v2.0", "", NUVARA_MODEL_TALMO_2_EXPERT,
         "Nuvara Talmo 2 Expert", true},
    };
    for (std::size_t index = 0; index < expected.size(); ++index) {
        addQueue(expected[index].queue, static_cast<int>(index), expected[index].makeAndModel,
                 expected[index].info);
    }
    // A printer of the brand's maker that this program does not handle.
    addQueue("DrMontaro", 6, "Nuvara Montaro CUPS v1.2.3", "", kMontaroPpd);

    DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    thread.search();
    EXPECT_EQ(thread.queuedMessages(), 6) << "one message per printer of the brand's models";
    EXPECT_EQ(recorder.drain(thread), 6) << "one timer shot per message";
    EXPECT_EQ(recorder.noDevice, std::vector<bool>{false});

    ASSERT_EQ(recorder.arrivals.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const Expected& want = expected[index];
        SCOPED_TRACE(want.queue);
        const discoverytest::Arrival& arrival = recorder.arrivals[index];
        ASSERT_TRUE(arrival.present);
        const DeviceOfflineInfos& record = *arrival.record;
        EXPECT_EQ(record._deviceID, want.queue);
        EXPECT_EQ(record._name, want.queue);
        EXPECT_EQ(record._displayName, *want.info != '\0' ? want.info : want.queue);
        EXPECT_EQ(record._brandName, "Nuvara");
        EXPECT_EQ(record._modelName, want.modelName);
        EXPECT_EQ(record._uri, QString::fromStdString(uri(static_cast<int>(index))));
        EXPECT_EQ(record._model, want.model);
        EXPECT_EQ(record._isSupervised, want.supervised);
        EXPECT_EQ(record._link, 2) << "a socket printer";
        EXPECT_FALSE(record.isValidData());
        EXPECT_FALSE(record.skipRecopy());
    }
}

TEST_F(DiscoveryThreadTest, PrinterIsGoneAfterTwoSearchesWithoutIt)
{
    DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    struct Step
    {
        const char* what;
        std::vector<const char*> add;
        std::vector<const char*> remove;
        std::vector<std::string> arrivals;
        bool empty;
    };
    const std::vector<Step> steps = {
        {"both found", {"GoA", "GoB"}, {}, names({"+GoA", "+GoB"}), false},
        {"B missed once: nothing about it", {}, {"GoB"}, names({"+GoA"}), false},
        {"B missed twice: gone", {}, {}, names({"+GoA", "-GoB"}), false},
        {"B stays gone without a word", {}, {}, names({"+GoA"}), false},
        {"B back: found again", {"GoB"}, {}, names({"+GoA", "+GoB"}), false},
        {"one empty search removes nothing", {}, {"GoA", "GoB"}, {}, true},
        {"A back after one miss: never gone; B missed twice", {"GoA"}, {}, names({"+GoA", "-GoB"}), false},
        {"A's earlier miss does not count", {}, {"GoA"}, {}, true},
        {"A missed twice", {}, {}, names({"-GoA"}), true},
        {"no printer, none known", {}, {}, {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const char* queue : step.add) {
            addQueue(queue, 0, "Nuvara Corvel 2 CUPS v1.2.3");
        }
        for (const char* queue : step.remove) {
            removeQueue(queue);
        }
        recorder.noDevice.clear();
        EXPECT_EQ(searchAndDeliver(thread, recorder), step.arrivals);
        EXPECT_EQ(recorder.noDevice, std::vector<bool>{step.empty});
        EXPECT_EQ(thread.queuedMessages(), 0);
    }
}

TEST_F(DiscoveryThreadTest, AtMostOneWaitingMessagePerPrinter)
{
    DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    addQueue("OneA", 0, "Nuvara Corvel 2 CUPS v1.2.3", "first");
    addQueue("OneB", 1, "Nuvara Brisca CUPS v1.0");

    // Searches faster than the messages are taken: each printer keeps one
    // message, holding the newest record.
    thread.search();
    addQueue("OneA", 0, "Nuvara Corvel 2 CUPS v1.2.3", "second");
    thread.search();
    addQueue("OneA", 2, "Nuvara Corvel 2 CUPS v1.2.3", "third");
    thread.search();
    EXPECT_EQ(thread.queuedMessages(), 2);
    EXPECT_EQ(recorder.drain(thread), 2);
    ASSERT_EQ(recorder.names(), names({"+OneA", "+OneB"}));
    EXPECT_EQ(recorder.arrivals[0].record->_displayName, "third");
    EXPECT_EQ(recorder.arrivals[0].record->_uri, QString::fromStdString(uri(2)));

    // A printer gone while its NewDevice waits: the waiting message goes, the
    // DeletedDevice takes the end of the queue.
    thread.search();
    removeQueue("OneA");
    thread.search();
    thread.search();
    EXPECT_EQ(thread.queuedMessages(), 2);
    recorder.arrivals.clear();
    recorder.drain(thread);
    EXPECT_EQ(recorder.names(), names({"+OneB", "-OneA"}));

    // Back while its DeletedDevice waits: it is found, not gone.
    thread.search();
    thread.search();
    removeQueue("OneB");
    thread.search();
    thread.search();
    addQueue("OneB", 1, "Nuvara Brisca CUPS v1.0");
    thread.search();
    EXPECT_EQ(thread.queuedMessages(), 1);
    recorder.arrivals.clear();
    recorder.drain(thread);
    EXPECT_EQ(recorder.names(), names({"+OneB"}));
}

TEST_F(DiscoveryThreadTest, QueuedMessagesAreFreedWithTheThread)
{
    // Undelivered messages and the records they hold go with the thread
    // object (the leak check of the sanitizer build sees any left).
    addQueue("FreeA", 0, "Nuvara Corvel 2 CUPS v1.2.3");
    addQueue("FreeB", 1, "Nuvara Corvel 2 CUPS v1.2.3");
    DiscoveryRecorder recorder;
    {
        DevicesListThread thread(&recorder);
        thread.search();
        thread.search();
        EXPECT_EQ(thread.queuedMessages(), 2);
    }
    EXPECT_TRUE(recorder.arrivals.empty());
}

TEST_F(DiscoveryThreadTest, LoopSearchesEveryPeriodUntilStopped)
{
    addQueue("LoopA", 0, "Nuvara Corvel 2 CUPS v1.2.3");
    addQueue("LoopB", 1, "Nuvara Talmo 2 Classic CUPS v2.0");
    DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    nuvtest::ManualClock clock;
    const auto start = clock.time();
    // Changes of the world at the end of a pause, on the discovery thread
    // before its next search: B goes after the first search; the loop is
    // stopped during the third pause and ends after it.
    clock.at(start + 2000ms, [this] { cupsd().removeQueue("LoopB"); });
    clock.at(start + 6000ms, [&thread] { thread.stopDetection(); });

    thread.startDetection();
    ASSERT_TRUE(thread.wait(60000)) << "a hang guard, never a measure";
    queues_.erase("LoopB");
    EXPECT_EQ(clock.pauses(), (std::vector<nuvtest::ManualClock::duration>(3, 2000ms)));

    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.noDevice, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(recorder.timerArmed) << "the queued newMessageAvaillable arms the timer";
    EXPECT_EQ(thread.queuedMessages(), 2);
    recorder.drain(thread);
    EXPECT_EQ(recorder.names(), names({"+LoopA", "-LoopB"}));
}

// Results a private cupsd cannot give, through the finder seam: a name twice
// in one search, and the links of USB and other printers.
TEST(DiscoveryThreadFinder, NameTwiceCountsOnceAndLinksMap)
{
    struct Found
    {
        const char* name;
        const char* uri;
        nuvara_link_e link;
    };
    const std::vector<Found> found = {
        {"Twin", "socket://first", NUVARA_LINK_NETWORK},
        {"Usb", "usb://u", NUVARA_LINK_USB},
        {"None", "x://n", NUVARA_LINK_NONE},
        {"Odd", "x://o", static_cast<nuvara_link_e>(7)},
        {"Twin", "usb://second", NUVARA_LINK_USB},
    };
    DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    thread.setFinder([&found] {
        std::vector<nuvara::Device> devices;
        for (const Found& entry : found) {
            nuvara::Device device;
            device.setName(entry.name);
            device.setUri(entry.uri);
            device.setLink(entry.link);
            device.setModel(NUVARA_MODEL_CORVEL_2);
            devices.push_back(device);
        }
        return devices;
    });
    thread.search();
    recorder.drain(thread);
    ASSERT_EQ(recorder.names(), names({"+Twin", "+Usb", "+None", "+Odd"}));

    struct Link
    {
        const char* name;
        const char* uri;
        int link;
    };
    const std::vector<Link> links = {
        {"Twin", "usb://second", 1}, {"Usb", "usb://u", 1}, {"None", "x://n", 0}, {"Odd", "x://o", 0}};
    for (std::size_t index = 0; index < links.size(); ++index) {
        SCOPED_TRACE(links[index].name);
        EXPECT_EQ(recorder.arrivals[index].record->_uri, links[index].uri) << "the later record wins";
        EXPECT_EQ(recorder.arrivals[index].record->_link, links[index].link);
    }
}

} // namespace
