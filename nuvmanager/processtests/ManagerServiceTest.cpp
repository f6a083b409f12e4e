// The manager's request threads and requests against the real service
// program: the service in its private NUVARA_ROOT supervises an emulated
// printer behind the queue "P" of a private cupsd, and the threads reach the
// printer through it.
#include "DeviceThread.h"
#include "InfosClasses.h"
#include "InfosRequest.h"
#include "RequestClasses.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/LogCapture.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 60000;

// Runs manager requests on real request threads against a service started afresh for each test.
// SetUp starts the service and has it supervise the printer; a test then makes a thread with
// thread(), hands it requests through run(), and judges the result by the answer, the captured log
// or the commands the emulated printer recorded. TearDown ends the threads before it drops the
// service they talk to.
class ManagerServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { processtest::ensureApplication(); }

    void SetUp() override
    {
        // This may return from SetUp with service_ still empty. TearDown runs even then, and finds
        // no threads to stop and an empty optional to reset.
        PROCESSTEST_REQUIRE_SERVICE();
        service_.emplace("", "", NUVSERVICE_PROGRAM);
        const std::string failure = service_->start();
        ASSERT_TRUE(failure.empty()) << failure;
        const std::string supervised = service_->supervise();
        ASSERT_TRUE(supervised.empty()) << supervised;
    }
    void TearDown() override
    {
        // The fixture owns the threads that thread() made. Each must have ended, hence wait(),
        // before its object is deleted.
        for (DeviceThread* thread : threads_) {
            thread->prepareStop();
            thread->wait();
            delete thread;
        }
        service_.reset();
    }

    // The two flags are only what the new thread is told: the fixture's service runs and
    // supervises the printer whatever they say, so a test can start from a state that differs from
    // the real one.
    template <typename Thread>
    Thread& thread(bool serviceRunning, bool supervised)
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(ManagedPrinterService::kPrinter);
        record._name = QStringLiteral("P");
        record._modelName = QStringLiteral("Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._isSupervised = supervised;
        auto* made = new Thread(record, serviceRunning);
        made->startNuvThread();
        threads_.push_back(made);
        return *made;
    }

    static bool run(DeviceThread& thread, NuvRequest* request)
    {
        // Counted on this thread as a requester gets the answers (queued
        // from the device thread): a spy would count on the device thread
        // while this one reads.
        int done = 0;
        int failed = 0;
        // Declared after the counters, so it is destroyed first and its connections end before the
        // integers they write to are gone.
        QObject receiver;
        QObject::connect(request, &NuvRequest::requestDone, &receiver, [&done] { ++done; });
        QObject::connect(request, &NuvRequest::requestFail, &receiver, [&failed] { ++failed; });
        thread.addInfosRequest(request);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done + failed > 0; }, kHangGuardMs));
        // A time-out leaves both counters at 0, so it gives false as well as a failed expectation.
        return done == 1 && failed == 0;
    }

    // Searching backwards from position 0 can match only at the start: "Rem" finds "Rem;1" but not
    // "PRem".
    std::vector<std::string> printerCommands(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& command : service_->printer().commands()) {
            if (command.rfind(prefix, 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }

    // Must stay ahead of log_, whose path is built from it; in reverse order of destruction, the
    // log also goes before its folder is removed.
    QTemporaryDir dir_;
    nuvtest::LogCapture log_{(dir_.path() + QStringLiteral("/log.txt")).toStdString(),
                             Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    std::optional<ManagedPrinterService> service_;
    std::vector<DeviceThread*> threads_;
};

TEST_F(ManagerServiceTest, ASettingsChangeOfTheServiceListsEveryPrinterSetting)
{
    SettingsThread& settings = thread<SettingsThread>(true, true);
    // The service marks the settings it changed.
    nuvara_ctx* context = nuvara_open_with_mode(ManagedPrinterService::kPrinter, NUVARA_OPEN_MODE_SUPERVISED);
    ASSERT_NE(context, nullptr);
    nuvsettings_ctx* handle = NuvSettings_Create(ManagedPrinterService::kPrinter, context);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(NuvSettings_SetBoolValue(handle, NUVSETTINGS_KEY_UpdatedBySrv, true));

    CheckSettingChangesGetRequest check;
    ASSERT_TRUE(run(settings, &check)) << log_.text();
    const QList<GenericInfos::InfosType>& changed = check.getChangedKeys();
    // The numbers from 21 to 149 are only 129, so a list of 148 is not simply that range in order.
    ASSERT_EQ(changed.size(), 148);
    EXPECT_EQ(changed.first(), 21);
    EXPECT_EQ(changed.last(), 149);
    EXPECT_FALSE(check._infos._valueKnown);
    // Starts as true, so a read that left it untouched would fail the check below.
    bool flag = true;
    ASSERT_TRUE(NuvSettings_GetBoolValue(handle, NUVSETTINGS_KEY_UpdatedBySrv, &flag));
    EXPECT_FALSE(flag) << "the request clears the mark";

    // Without the mark: nothing changed.
    CheckSettingChangesGetRequest again;
    ASSERT_TRUE(run(settings, &again));
    EXPECT_TRUE(again.getChangedKeys().isEmpty());
    NuvSettings_Delete(handle);
    nuvara_close(context);
}

TEST_F(ManagerServiceTest, ErrorManagementIsLeftToTheService)
{
    DeviceContext context;
    context._nuvaraContext =
        nuvara_open_with_mode(ManagedPrinterService::kPrinter, NUVARA_OPEN_MODE_SUPERVISED);
    ASSERT_NE(context._nuvaraContext, nullptr);
    context._supervised = true;
    service_->printer().setErrorManagement(0);
    // Drops what the printer has recorded so far, so that the checks below see only commands sent
    // from here on.
    service_->printer().clearRecord();
    {
        // The inner block ends the requester's life before the checks, which thus cover its
        // destructor as well as its constructor.
        const ErrorManagmentRequester requester(context);
    }
    EXPECT_TRUE(printerCommands("Rem").empty());
    EXPECT_TRUE(printerCommands("Pem").empty());
    nuvara_close(context._nuvaraContext);
}

TEST_F(ManagerServiceTest, ASupervisionChangeReopensAtTheNextRequest)
{
    InfosThread& infos = thread<InfosThread>(true, false);
    SendFakeCommandRequest first;
    ASSERT_TRUE(run(infos, &first));
    EXPECT_TRUE(log_.loggedContaining(" Connecting to printer = true  supervised : false")) << log_.text();
    infos.newPrinterSupervisionStatus(true);
    // The new status alone opens nothing; the connection is logged once the second request has
    // run.
    EXPECT_FALSE(log_.loggedContaining(" Connecting to printer = true  supervised : true"));
    SendFakeCommandRequest second;
    ASSERT_TRUE(run(infos, &second));
    EXPECT_TRUE(log_.loggedContaining(" Connecting to printer = true  supervised : true")) << log_.text();

    // With the service stopped, a supervised printer is opened directly.
    infos.newServiceStatus(false);
    // The first request already logged the "supervised : false" line expected below, so without
    // clearing the log the last check would pass on that old line.
    log_.clear();
    SendFakeCommandRequest third;
    ASSERT_TRUE(run(infos, &third));
    EXPECT_TRUE(log_.loggedContaining(" Connecting to printer = true  supervised : false")) << log_.text();
}

} // namespace
