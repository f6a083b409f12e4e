#pragma once

// Job data collectors of the emulated printer "P" of a real Device slice,
// posting to the HTTPS server of the tests, whose CA this process trusts.
// The service's properties name that server as the telemetry endpoint.

#include "DeviceSliceFixture.h"
#include <nuvtest/ThreadSanitizer.h>

#include "BundleBytes.h"
#include "TRMXService.h"
#include "TelemetryManager.h"
#include "slice/print/collect/JobDataCollectorImpl.h"
#include <nuvprn/bundle/Bundle.h>

#include <nuvtest/Files.h>
#include <nuvtest/HttpsFixture.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

#include <memory>
#include <string>
#include <vector>

namespace collecttest {

// Qt is not built with ThreadSanitizer: its network access hands objects and
// wake-ups between its threads through locks that it cannot see, so every
// post shows races inside Qt. Tests that post over HTTPS run in the other
// builds; the collector's worker and its deletion stay checked by the tests
// whose record stops before the post.
using nuvtest::kThreadSanitized;
#define COLLECTTEST_SKIP_POSTS_UNDER_TSAN()                                                                  \
    if (collecttest::kThreadSanitized)                                                                       \
    GTEST_SKIP() << "posts through Qt's network access, whose threads ThreadSanitizer cannot follow"

using slice::print::collect::JobDataCollectorImpl;

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// A bundle over bytes of its own; the collector keeps copies.
class TestBundle
{
public:
    TestBundle(std::uint32_t type, const nuvprn::test::Bytes& payload)
        : bytes_(nuvprn::test::record(type, payload)),
          bundle_(bytes_.data(), static_cast<unsigned>(bytes_.size()), nuvprn::bundle::Bundle::BORROWED)
    {
    }
    TestBundle(std::uint32_t type, const std::string& payload)
        : TestBundle(type, nuvprn::test::Bytes(payload.begin(), payload.end()))
    {
    }
    nuvprn::bundle::Bundle* get() { return &bundle_; }

private:
    nuvprn::test::Bytes bytes_;
    nuvprn::bundle::Bundle bundle_;
};

constexpr std::uint32_t kOptionsType = 2;
constexpr std::uint32_t kPageHeaderType = 3;

class CollectorTest : public devicetest::DeviceSliceTest
{
public:
    void SetUp() override
    {
        ASSERT_EQ(startSlice(), 0);
        manager().AddDevice("P", false);
        ASSERT_NE(manager().GetDevice(QString("P")), nullptr);
        nuvtest::HttpsFixture::trustTestCa();
        configure(properties());
    }
    // The properties the service starts with: the test server as the endpoint.
    virtual std::string properties()
    {
        return "TRMXService.telemetryUrl = " + https_.url("/telemetry") + "\n";
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitForWorkers());
        // A test that made the process-wide telemetry switch for application_ ends it with it.
        TelemetryManager::release();
    }

    // The service's properties file, loaded again; its keys go in front of
    // those loaded before.
    void configure(const std::string& properties)
    {
        nuvtest::writeFile(dir_.path() + "/nuvservice.properties", properties);
        application_.setCustomConfigPath(dir_.path() + "/nuvservice.properties");
        ASSERT_TRUE(application_.reloadConfiguration());
    }

    // Reads the printer's information, ribbon, film and cleaning records into
    // the manager's cache, as the device thread does.
    void refreshPrinter()
    {
        auto printer = manager().GetDevice(QString("P"));
        ASSERT_TRUE(printer->Open(std::string("collect")));
        ASSERT_TRUE(printer->Claim(std::string("collect"), 2, 45));
        printer->RefreshInfos(std::string("collect"));
        printer->RefreshRibbonInfos(std::string("collect"));
        printer->RefreshClearInfos(std::string("collect"));
        printer->RefreshCleaningInfos(std::string("collect"));
        ASSERT_TRUE(printer->Release(std::string("collect")));
    }

    // A new collector; it deletes itself after planForDelete().
    JobDataCollectorImpl* collector(const std::string& printer = "P")
    {
        return new JobDataCollectorImpl(&provider_, printer);
    }
    // A collector with options, as a job that can be reported.
    JobDataCollectorImpl* reportable(const std::string& options = bytes("GRibbonType\0RC_YMCKO\0"))
    {
        JobDataCollectorImpl* made = collector();
        TestBundle bundle(kOptionsType, options);
        made->setOptions(bundle.get());
        return made;
    }

    // Every worker of the global pool has ended (a generous hang guard).
    static bool waitForWorkers() { return QThreadPool::globalInstance()->waitForDone(60000); }
    // sendData, then the end of its worker.
    static void send(JobDataCollectorImpl* collector)
    {
        collector->sendData();
        ASSERT_TRUE(waitForWorkers());
    }

    // The body of the i-th post as a JSON object.
    QJsonObject posted(std::size_t i = 0) const
    {
        const std::vector<nuvtest::HttpsFixture::Request> requests = https_.requests();
        if (i >= requests.size()) {
            ADD_FAILURE() << "no post " << i;
            return {};
        }
        return QJsonDocument::fromJson(QByteArray::fromStdString(requests[i].body)).object();
    }

    std::size_t logCount(const std::string& part) const
    {
        std::size_t count = 0;
        for (const std::string& line : log_.lines()) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    nuvtest::TempDir dir_{"nuvcollect"};
    TRMXService application_;
    nuvtest::HttpsFixture https_;
};

} // namespace collecttest
