#pragma once

// An emulated Corvel 2 behind the queue "M" of a private cupsd, in a private
// NUVARA_ROOT, and the manager's request threads for it: the threads open
// the queue directly, and its settings live in the queue and the
// configuration folder. Requests are handed to a thread as the device
// handler does and come back through their signals.
#include "DeviceThread.h"
#include "InfosClasses.h"
#include "NuvRequest.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace devicetest {

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

enum class Outcome
{
    Done,
    Failed,
    NoAnswer,
};

// The answers a request got, counted on the main thread as a requester
// receives them (queued from the device thread).
class Answers : public QObject
{
public:
    explicit Answers(NuvRequest* request)
    {
        connect(request, &NuvRequest::requestDone, this, [this] { ++done; });
        connect(request, &NuvRequest::requestFail, this, [this] { ++failed; });
    }
    int count() const { return done + failed; }

    int done = 0;
    int failed = 0;
};

class DeviceThreadTest : public ::testing::Test
{
protected:
    static constexpr const char* kQueue = "M";

    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagerthreads", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd(kQueue, emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        printer().clearRecord();
        printer().clearFaults();
    }
    void TearDown() override
    {
        for (DeviceThread* thread :
             {static_cast<DeviceThread*>(infos_.get()), static_cast<DeviceThread*>(settings_.get()),
              static_cast<DeviceThread*>(status_.get())}) {
            if (thread != nullptr) {
                thread->prepareStop();
                thread->wait();
            }
        }
    }

    static nuvemu::Printer& printer() { return emu_->printer(); }

    std::unique_ptr<DeviceOfflineInfos> record(bool supervised = false) const
    {
        auto infos = std::make_unique<DeviceOfflineInfos>();
        DeviceOfflineInfos& record = *infos;
        record._deviceID = QString::fromLatin1(kQueue);
        record._name = QStringLiteral("Emulated");
        record._modelName = QStringLiteral("Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._isSupervised = supervised;
        return infos;
    }

    template <typename Thread>
    Thread& start(std::unique_ptr<Thread>& thread, bool serviceRunning = false, bool supervised = false)
    {
        thread = std::make_unique<Thread>(*record(supervised), serviceRunning);
        thread->startNuvThread();
        return *thread;
    }
    SettingsThread& settingsThread() { return settings_ ? *settings_ : start(settings_); }
    InfosThread& infosThread() { return infos_ ? *infos_ : start(infos_); }
    StatusThread& statusThread() { return status_ ? *status_ : start(status_); }

    // Queues the request on the thread and waits for its answer. The request
    // stays the caller's.
    static Outcome run(DeviceThread& thread, NuvRequest* request)
    {
        const Answers answers(request);
        thread.addInfosRequest(request);
        (void)QTest::qWaitFor([&] { return answers.count() > 0; }, kHangGuardMs);
        // Nothing more comes after the answer.
        QCoreApplication::processEvents();
        if (answers.count() != 1) {
            return Outcome::NoAnswer;
        }
        return answers.done == 1 ? Outcome::Done : Outcome::Failed;
    }

    static std::unique_ptr<NuvRequest> make(int type, NuvRequest::RequestType requestType)
    {
        return std::unique_ptr<NuvRequest>(
            NuvRequest::createNuvRequest(static_cast<GenericInfos::InfosType>(type), requestType));
    }

    static inline std::optional<nuvemu::Emulator> emu_;
    std::unique_ptr<InfosThread> infos_;
    std::unique_ptr<SettingsThread> settings_;
    std::unique_ptr<StatusThread> status_;
};

} // namespace devicetest
