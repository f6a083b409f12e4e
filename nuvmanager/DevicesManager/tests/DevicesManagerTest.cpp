// The device manager over the queues of a private cupsd whose devices are
// emulated printers, found by the real device finder: handlers created one
// per message timer shot (on the suite's test clock), announced once their
// offline infos are valid, a printer gone, the window's deletion with the
// printer's preferences, and the shutdown.
#include "DevicesManager.h"
#include "CapturedLog.h"
#include "DeviceHandler.h"
#include "DevicesListThread.h"
#include "InfosHandler.h"
#include "ServiceDetectorThread.h"
#include "TimerLooks.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvemu/Emulator.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/PreferencesFile.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using devicetest::CapturedLog;
using G = GenericInfos;

const std::string kCorvelPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
const std::string kMontaroPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-montaro.ppd";

// The manager with its discovery driven by the test: the service detector
// is stopped at once (its pauses would move the test clock), searches run
// when the test says.
class TestManager : public DevicesManager
{
public:
    TestManager() : DevicesManager(DeviceComStrategy::NuvManager)
    {
        serviceDetectorThread()->stopDetection();
        serviceDetectorThread()->wait();
        QCoreApplication::processEvents(); // its first report
    }
    void search() { devicesListThread()->search(); }
    DevicesListThread* listThread() const { return devicesListThread(); }
};

class DevicesManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (auto& emulator : emulators_) {
            emulator.emplace();
        }
        nuvtest::SuiteCupsd::start("nuvmanagerdevices");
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
            nuvtest::SuiteCupsd::cupsd().removeQueue(queue);
        }
    }

    void addQueue(const std::string& name, int printer, const std::string& makeAndModel,
                  const std::string& ppd = kCorvelPpd)
    {
        nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(name, emulators_.at(std::size_t(printer))->uri(), ppd,
                                                     makeAndModel);
        queues_.insert(name);
    }
    void removeQueue(const std::string& name)
    {
        nuvtest::SuiteCupsd::cupsd().removeQueue(name);
        queues_.erase(name);
    }

    // Asks the offline infos again, as the strategy does on onPrepareDevice:
    // their fixed handler publishes the record.
    static void prepareLikeTheStrategy(DeviceHandler* handler)
    {
        handler->getInfosHandlerContainer().getInfosHandler(G::IT_DeviceOfflineInfos)->UpdateInfos();
    }

    // Moves the test clock in 50 ms steps until `count` handlers exist (at
    // most `limit`), giving the message timer the real time to look at the
    // clock; the clock's time, from `start`, at which the discovery thread
    // sent each new printer's message. That time is taken as the message
    // goes, not when the test sees the handler: the handlers' own threads
    // move the same clock as they pause, so a handler seen late would shrink
    // the gap to the next one.
    static std::vector<long long> timesOfCreation(TestManager& manager, nuvtest::ManualClock& clock,
                                                  int count, std::chrono::milliseconds limit = 10000ms)
    {
        const auto start = clock.time();
        // Shared with the connection: a message sent as it is removed still
        // finds its record.
        struct Sent
        {
            std::mutex lock;
            std::vector<long long> times;
        };
        const auto sent = std::make_shared<Sent>();
        const QMetaObject::Connection connection = QObject::connect(
            manager.listThread(), &DevicesListThread::newDeviceDetected, manager.listThread(),
            [sent, &clock, start](DeviceOfflineInfos*) {
                const std::lock_guard<std::mutex> locked(sent->lock);
                sent->times.push_back(
                    std::chrono::duration_cast<std::chrono::milliseconds>(clock.time() - start).count());
            },
            Qt::DirectConnection);
        while (manager.devicesHandlerSize() < count && clock.time() - start < limit) {
            clock.advance(50ms);
            devicetest::letTimersLook();
        }
        QObject::disconnect(connection);
        const std::lock_guard<std::mutex> locked(sent->lock);
        return sent->times;
    }

    // Fires message timer shots (moving the test clock) until no message is
    // left; whether the queue emptied.
    static bool drain(TestManager& manager, nuvtest::ManualClock& clock)
    {
        QElapsedTimer guard; // against a hang, never a measure
        guard.start();
        while (manager.listThread()->queuedMessages() > 0 && guard.elapsed() < 60000) {
            clock.advance(250ms);
            devicetest::letTimersLook();
        }
        return manager.listThread()->queuedMessages() == 0;
    }

    static inline std::array<std::optional<nuvemu::Emulator>, 4> emulators_;
    std::set<std::string> queues_;
    CapturedLog log_;
    nuvtest::PreferencesFile prefs_{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(DevicesManagerTest, PrintersComeOnePerShotAndGoWhenTheWindowDeletesThem)
{
    // The QTX300 and the Talmo 2 Classic have our Corvel 2 PPD; the Montaro
    // is of a model this program does not handle.
    addQueue("A", 0, "Nuvara Corvel 2 CUPS v1.2.3");
    addQueue("B", 1, "Nuvara Talmo 2 Classic CUPS v2.0");
    addQueue("C", 2, "Nuvara QTX300 CUPS v1.0");
    addQueue("Mo", 3, "Nuvara Montaro CUPS v1.2.3", kMontaroPpd);
    nuvtest::ManualClock clock;
    auto* manager = new TestManager;
    QPointer<DevicesManager> alive(manager);
    std::vector<QString> announced;
    std::vector<QString> gone;
    QObject::connect(manager, &DevicesManager::newDeviceDetected,
                     [&](const DeviceOfflineInfos& infos) { announced.push_back(infos._deviceID); });
    QObject::connect(manager, &DevicesManager::oldDeviceDisapeared,
                     [&](const QString& name) { gone.push_back(name); });

    manager->search();
    // One per shot of the message timer: each at least 250 ms of the test
    // clock after the one before.
    const std::vector<long long> times = timesOfCreation(*manager, clock, 3);
    ASSERT_EQ(times.size(), 3u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i] - (i == 0 ? 0 : times[i - 1]), 250) << i;
    }
    ASSERT_EQ(manager->devicesHandlerSize(), 3);
    std::vector<QString> created;
    for (DeviceHandler* handler : manager->allDeviceHandler()) {
        created.push_back(handler->getDeviceName());
    }
    EXPECT_EQ(created, (std::vector<QString>{"A", "B", "C"})) << "in the order discovery returned them";
    // Each is announced once its strategy has asked its offline infos and
    // their handler published the record.
    EXPECT_EQ(announced, (std::vector<QString>{"A", "B", "C"}));
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(log_.linesWith(std::string("[") + name + "] << Detect new device << "), 1u) << name;
    }
    EXPECT_EQ(log_.linesWith("[Mo]"), 0u) << "the Montaro is never reported";
    EXPECT_EQ(manager->findDeviceHandler("Mo"), nullptr);
    EXPECT_EQ(manager->findDeviceHandler("a"), nullptr) << "names compare case-sensitively";

    // Found again: the handlers take the new records, nobody is created or
    // announced again, and an initialised handler stays quiet.
    manager->search();
    ASSERT_TRUE(drain(*manager, clock));
    for (DeviceHandler* handler : manager->allDeviceHandler()) {
        prepareLikeTheStrategy(handler);
    }
    EXPECT_EQ(manager->devicesHandlerSize(), 3);
    EXPECT_EQ(log_.linesWith("<< Detect new device << "), 3u);
    EXPECT_EQ(announced.size(), 3u);

    // C's queue goes: gone after two searches without it, announced once.
    NuvManagerSettings::setIntValue("C", NuvManagerSettings::DuplexModeD2T2, 1);
    NuvManagerSettings::setIntValue("A", NuvManagerSettings::DuplexModeD2T2, 1);
    removeQueue("C");
    manager->search();
    ASSERT_TRUE(drain(*manager, clock));
    EXPECT_TRUE(gone.empty());
    manager->search();
    ASSERT_TRUE(drain(*manager, clock));
    EXPECT_EQ(gone, std::vector<QString>{"C"});
    EXPECT_EQ(log_.linesWith("[C] >> Remove new device >> "), 1u);
    EXPECT_EQ(manager->devicesHandlerSize(), 3) << "the window deletes it";

    manager->uiDeviceDelete("C");
    EXPECT_EQ(manager->devicesHandlerSize(), 2);
    EXPECT_EQ(manager->findDeviceHandler("C"), nullptr);
    EXPECT_EQ(prefs_.text().find("[C]"), std::string::npos) << prefs_.text();
    EXPECT_NE(prefs_.text().find("[A]"), std::string::npos) << "the others keep theirs";
    EXPECT_EQ(log_.linesWith("Delete DeviceHandler : C"), 1u);

    // Shut down with a request in flight on A's infos thread.
    emulators_[0]->printer().faultNext(nuvemu::Fault::delay(300ms));
    emulators_[0]->printer().clearRecord();
    manager->findDeviceHandler("A")
        ->getInfosHandlerContainer()
        .getInfosHandler(G::IT_DeviceInfos)
        ->UpdateInfos();
    ASSERT_TRUE(emulators_[0]->printer().waitForExchanges(1, 60000ms));
    manager->shutdownManager();
    EXPECT_TRUE(manager->allDeviceHandler().isEmpty()) << "the list is emptied with the handlers";
    EXPECT_EQ(manager->devicesHandlerSize(), 0);
    for (const char* name : {"A", "B"}) {
        EXPECT_EQ(log_.linesWith(std::string("Delete DeviceHandler : ") + name), 1u) << name;
        EXPECT_EQ(log_.linesWith(std::string("Delete DeviceThread : ") + name), 3u) << name;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the manager deletes itself later";
}

// A printer named like one of the preferences file's own groups or
// top-level keys: deleting it keeps that entry; other names lose theirs.
TEST_F(DevicesManagerTest, WindowDeletionNeverRemovesTheFilesOwnEntries)
{
    using S = NuvManagerSettings;
    nuvtest::ManualClock clock;
    TestManager manager;
    const struct
    {
        QString name;
        bool removed;
    } cases[] = {
        {S::getGroupName(S::LaminationSettingsGroup), false},
        {S::getGroupName(S::LaminationCustomCardsGroup), false},
        {S::getGroupName(S::AutoUpdateGroup), false},
        {S::getGroupName(S::ScannerOptionsGroup), false},
        {S::getGroupName(S::RetransfertCustomConfigsGroup), false},
        {S::getGroupName(S::TutorialGroup), false},
        {S::getName(S::Language), false},
        {S::getName(S::CommandTimeout), false},
        {QStringLiteral("P"), true},
        {QStringLiteral("tutorial"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The entry of that name, as a group with a key.
        prefs_.write("[" + c.name.toStdString() + "]\nkept=1\n[Other]\nkept=1\n");
        auto* record = new DeviceOfflineInfos;
        record->_deviceID = c.name;
        record->_name = c.name;
        record->_model = NUVARA_MODEL_CORVEL_2;
        record->_uri = QString::fromStdString(emulators_[0]->uri());
        manager.newCreateNewDevice(record);
        ASSERT_NE(manager.findDeviceHandler(c.name), nullptr);
        manager.uiDeviceDelete(c.name);
        EXPECT_EQ(manager.findDeviceHandler(c.name), nullptr) << "the handler goes in every case";
        const std::string text = prefs_.text();
        EXPECT_EQ(text.find("[" + c.name.toStdString() + "]") == std::string::npos, c.removed) << text;
        EXPECT_NE(text.find("[Other]"), std::string::npos) << text;
    }
}

TEST_F(DevicesManagerTest, RemovedWhilePendingAndCreatedAnew)
{
    nuvtest::ManualClock clock;
    TestManager manager;
    std::vector<QString> announced;
    QObject::connect(&manager, &DevicesManager::newDeviceDetected,
                     [&](const DeviceOfflineInfos& infos) { announced.push_back(infos._deviceID); });
    auto record = [] {
        auto* infos = new DeviceOfflineInfos;
        infos->_deviceID = QStringLiteral("P");
        infos->_name = QStringLiteral("P");
        infos->_model = NUVARA_MODEL_CORVEL_2;
        infos->_uri = QString::fromStdString(emulators_[0]->uri());
        return infos;
    };
    manager.newCreateNewDevice(record());
    NuvManagerSettings::setIntValue("P", NuvManagerSettings::DuplexModeD2T2, 1);
    manager.removeDeviceHandler("P");
    manager.removeDeviceHandler("P"); // none left: nothing happens
    EXPECT_EQ(manager.devicesHandlerSize(), 0);
    EXPECT_NE(prefs_.text().find("[P]"), std::string::npos)
        << "a network page's removal keeps the preferences";

    // Each handler is announced once, when its strategy has its record:
    // the removed one at its creation, the new one at its own; asking the
    // record again announces nothing more.
    manager.newCreateNewDevice(record());
    ASSERT_EQ(manager.devicesHandlerSize(), 1);
    prepareLikeTheStrategy(manager.findDeviceHandler("P"));
    prepareLikeTheStrategy(manager.findDeviceHandler("P"));
    EXPECT_EQ(announced, (std::vector<QString>{"P", "P"}));

    // Names without a handler change nothing.
    manager.newDeviceInitialized("nobody");
    manager.deleteOldDevice("nobody");
    manager.uiDeviceDelete("nobody");
    EXPECT_EQ(manager.devicesHandlerSize(), 1);
    EXPECT_EQ(announced.size(), 2u);
}

// While the printer changes are held (a tour runs), a printer found is not
// created and one gone is not announced, except the exempt one; the release
// applies what is left of them from the event loop: a printer found and gone
// again during the hold is forgotten, one gone and back stays, a printer
// found twice is created once, from its newest record.
TEST_F(DevicesManagerTest, PrinterChangesHeldUntilTheRelease)
{
    nuvtest::ManualClock clock;
    TestManager manager;
    std::vector<QString> gone;
    QObject::connect(&manager, &DevicesManager::oldDeviceDisapeared,
                     [&](const QString& name) { gone.push_back(name); });
    auto record = [](const char* name, const char* displayName = "") {
        auto* infos = new DeviceOfflineInfos;
        infos->_deviceID = QString::fromLatin1(name);
        infos->_name = infos->_deviceID;
        infos->_displayName = QString::fromLatin1(displayName);
        infos->_model = NUVARA_MODEL_CORVEL_2;
        infos->_uri = QString::fromStdString(emulators_[0]->uri());
        return infos;
    };
    for (const char* known : {"Tour", "Gone", "Back"}) {
        manager.newCreateNewDevice(record(known));
    }
    ASSERT_EQ(manager.devicesHandlerSize(), 3);

    manager.holdPrinterChanges("Tour");
    EXPECT_TRUE(manager.printerChangesHeld());
    manager.newCreateNewDevice(record("New", "first"));
    manager.newCreateNewDevice(record("New", "newest"));
    manager.newCreateNewDevice(record("Brief"));
    manager.deleteOldDevice("Brief");
    manager.deleteOldDevice("Gone");
    manager.deleteOldDevice("Gone");
    manager.deleteOldDevice("Back");
    manager.newCreateNewDevice(record("Back"));
    manager.deleteOldDevice("nobody");
    EXPECT_EQ(manager.devicesHandlerSize(), 3) << "nobody created";
    EXPECT_EQ(log_.linesWith("<< Detect new device << "), 3u);
    EXPECT_TRUE(gone.empty());
    manager.deleteOldDevice("Tour");
    EXPECT_EQ(gone, std::vector<QString>{"Tour"}) << "the exempt printer's going is announced at once";
    manager.uiDeviceDelete("Tour");

    manager.releasePrinterChanges();
    EXPECT_FALSE(manager.printerChangesHeld());
    EXPECT_EQ(manager.devicesHandlerSize(), 2) << "applied from the event loop, not within the release";
    QCoreApplication::processEvents();
    EXPECT_EQ(gone, (std::vector<QString>{"Tour", "Gone"}));
    EXPECT_EQ(log_.linesWith("[Gone] >> Remove new device >> "), 1u);
    DeviceHandler* created = manager.findDeviceHandler("New");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getDeviceOfflineInfos()._displayName, QString("newest"));
    EXPECT_EQ(log_.linesWith("[New] << Detect new device << "), 1u);
    EXPECT_EQ(manager.findDeviceHandler("Brief"), nullptr);
    EXPECT_EQ(log_.linesWith("[Brief]"), 0u);
    EXPECT_NE(manager.findDeviceHandler("Back"), nullptr);

    // Without a hold, and after a hold begun again before the held changes
    // were applied, nothing more is applied.
    manager.releasePrinterChanges();
    manager.holdPrinterChanges({});
    manager.deleteOldDevice("Back");
    manager.releasePrinterChanges();
    manager.holdPrinterChanges({});
    QCoreApplication::processEvents();
    EXPECT_EQ(gone.size(), 2u) << "still held";
    manager.releasePrinterChanges();
    QCoreApplication::processEvents();
    EXPECT_EQ(gone, (std::vector<QString>{"Tour", "Gone", "Back"}));
}

TEST_F(DevicesManagerTest, ServiceStateReachesEveryHandler)
{
    nuvtest::ManualClock clock;
    TestManager manager;
    std::vector<bool> updates;
    QObject::connect(&manager, &DevicesManager::supervisionUpdated, [&](bool on) { updates.push_back(on); });
    auto* infos = new DeviceOfflineInfos;
    infos->_deviceID = QStringLiteral("P");
    infos->_model = NUVARA_MODEL_CORVEL_2;
    manager.newCreateNewDevice(infos);
    DeviceHandler* handler = manager.findDeviceHandler("P");
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->isServiceRunning());
    std::vector<bool> seen;
    QObject::connect(handler, &DeviceHandler::serviceRunningChange, [&](bool on) { seen.push_back(on); });
    manager.serviceDetectedChange(true);
    manager.serviceDetectedChange(false);
    EXPECT_EQ(updates, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // A handler created while the service runs is built knowing it.
    manager.serviceDetectedChange(true);
    auto* second = new DeviceOfflineInfos;
    second->_deviceID = QStringLiteral("Q");
    second->_model = NUVARA_MODEL_CORVEL_2;
    manager.newCreateNewDevice(second);
    ASSERT_NE(manager.findDeviceHandler("Q"), nullptr);
    EXPECT_TRUE(manager.findDeviceHandler("Q")->isServiceRunning());
}

} // namespace
