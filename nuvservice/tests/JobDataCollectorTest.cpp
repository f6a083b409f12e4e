// The job data collector: its counters and unexpected events as the record
// shows them, its job chrono, its self-deletion and its one post per send.

#include "CollectorFixture.h"

#include "TelemetryManager.h"

#include <nuvtest/Poll.h>

#include <QJsonArray>

#include <chrono>
#include <regex>
#include <set>

namespace {

using collecttest::bytes;
using collecttest::CollectorTest;
using collecttest::JobDataCollectorImpl;
using E = nuvcore::type::UnexpectedEventEnum;
using A = nuvcore::type::ActionEventTypeEnum;
using T = nuvcore::type::print::EventType;

constexpr T kRaised = static_cast<T>(6);
constexpr T kCleared = static_cast<T>(7);

class JobDataCollectorTest : public CollectorTest
{
public:
    // The job section of a collector's record, built on this thread.
    QJsonObject jobInfos(JobDataCollectorImpl& collector)
    {
        QJsonObject record;
        EXPECT_TRUE(collector.fillJobInfos(record));
        return record.value("jobInfos").toObject();
    }
    QJsonArray events(JobDataCollectorImpl& collector)
    {
        return jobInfos(collector).value("unexpectedEvents").toObject().value("list").toArray();
    }
};

TEST_F(JobDataCollectorTest, LogLinesNameThePrinterTheCollectorAndTheThread)
{
    JobDataCollectorImpl* made = collector();
    made->planForDelete();
    const std::regex line(R"(^D \[DataCollector\]\[P\]\[ptr:0x[0-9A-F]{16}, thread:0x[0-9A-F]{16}\] (.*)$)");
    std::vector<std::string> texts;
    for (const std::string& written : log_.lines()) {
        std::smatch match;
        if (written.find("[DataCollector]") != std::string::npos) {
            ASSERT_TRUE(std::regex_match(written, match, line)) << written;
            texts.push_back(match[1]);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"JobDataCollectorImpl()", "planForDelete()",
                                               "~JobDataCollectorImpl()"}))
        << "an idle collector goes at once";
}

TEST_F(JobDataCollectorTest, FacesAndBundlesAreCounted)
{
    JobDataCollectorImpl* made = collector();
    made->incrProcessFace(false);
    made->incrProcessFace(true);
    made->incrProcessFace(false);
    for (int i = 0; i < 2; ++i) {
        made->incrFaceBitmap();
    }
    struct Counter
    {
        void (JobDataCollectorImpl::*incr)();
        const char* key;
        int times;
    };
    const Counter counters[] = {
        {&JobDataCollectorImpl::incrOverlay, "nOverlayBmp", 1},
        {&JobDataCollectorImpl::incrBlack, "nBlackBmp", 2},
        {&JobDataCollectorImpl::incrSilver, "nSilverBmp", 3},
        {&JobDataCollectorImpl::incrUv, "nUvBmp", 4},
        {&JobDataCollectorImpl::incrMagneticData, "nMagData", 5},
        {&JobDataCollectorImpl::incrTextRectangle, "nTextout", 6},
        {&JobDataCollectorImpl::incrPassthrough, "nPassthrough", 7},
    };
    for (const Counter& counter : counters) {
        for (int i = 0; i < counter.times; ++i) {
            (made->*counter.incr)();
        }
    }
    const QJsonObject job = jobInfos(*made);
    EXPECT_EQ(job.value("nFace").toInt(), 2) << "face bitmaps, not processed faces";
    EXPECT_EQ(job.value("nFaceFailed").toInt(), 1);
    EXPECT_EQ(job.value("nFaceSuccess").toInt(), 2);
    const QJsonObject bundles = job.value("bundles").toObject();
    EXPECT_EQ(bundles.size(), 7);
    for (const Counter& counter : counters) {
        EXPECT_EQ(bundles.value(counter.key).toInt(-1), counter.times) << counter.key;
    }
    EXPECT_TRUE(log_.loggedContaining("] incrProcessFace, failed=true"));
    EXPECT_TRUE(log_.loggedContaining("] incrProcessFace, failed=false"));
    made->planForDelete();
}

TEST_F(JobDataCollectorTest, EventsKeepTheFaceTheyCameWithAndTheNewestHundred)
{
    JobDataCollectorImpl* made = collector();
    EXPECT_EQ(jobInfos(*made).value("unexpectedEvents").toObject().value("nTruncated").toInt(-1), 0);
    made->incrProcessFace(false);
    made->incrProcessFace(true);
    made->addUnexpectedEvent(E::PRINTER_OFFLINE, kRaised, "P");
    EXPECT_TRUE(log_.loggedContaining("] add unexpected event, faceNo=3, ue=PRINTER_OFFLINE"));
    for (int i = 0; i < 100; ++i) {
        made->addUnexpectedEvent(i % 2 == 0 ? E::BUSY : E::INTERNALERROR, kRaised, "P");
    }
    QJsonObject unexpected = jobInfos(*made).value("unexpectedEvents").toObject();
    QJsonArray list = unexpected.value("list").toArray();
    ASSERT_EQ(list.size(), 100);
    EXPECT_EQ(unexpected.value("nTruncated").toInt(), 1) << "101 events";
    EXPECT_EQ(list.first().toObject().value("event").toString(), "BUSY") << "the oldest went";
    EXPECT_EQ(list.last().toObject().value("event").toString(), "INTERNALERROR");
    for (const QJsonValue& event : list) {
        EXPECT_EQ(event.toObject().value("faceNo").toInt(), 3);
        EXPECT_EQ(event.toObject().value("resolution").toString(), "UNDEFINED");
    }

    made->incrProcessFace(false);
    for (int i = 0; i < 4; ++i) {
        made->addUnexpectedEvent(E::BUSY, kRaised, "P");
    }
    unexpected = jobInfos(*made).value("unexpectedEvents").toObject();
    list = unexpected.value("list").toArray();
    ASSERT_EQ(list.size(), 100);
    EXPECT_EQ(unexpected.value("nTruncated").toInt(), 5) << "105 events";
    EXPECT_EQ(list.first().toObject().value("event").toString(), "BUSY");
    EXPECT_EQ(list.at(95).toObject().value("faceNo").toInt(), 3);
    EXPECT_EQ(list.at(96).toObject().value("faceNo").toInt(), 4);
    EXPECT_EQ(list.last().toObject().value("faceNo").toInt(), 4);
    made->planForDelete();
}

TEST_F(JobDataCollectorTest, ResolutionsOfTheNewestEvent)
{
    struct Step
    {
        enum Kind
        {
            Raise,
            Clear,
            Answer,
            RaiseElsewhere,
            Other,
        } kind;
        E event;
        int answer = 0;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> resolutions; // of the list, oldest first
    };
    const Case cases[] = {
        {"answered CANCEL, then cleared",
         {{Step::Raise, E::BUSY}, {Step::Answer, E::BUSY, 2}, {Step::Clear, E::BUSY}},
         {"ACTION_CANCEL"}},
        {"cleared without an answer", {{Step::Raise, E::BUSY}, {Step::Clear, E::BUSY}}, {"SOLVED_BY_USER"}},
        {"OK", {{Step::Raise, E::BUSY}, {Step::Answer, E::BUSY, 1}}, {"ACTION_OK"}},
        {"RETRY replaces OK",
         {{Step::Raise, E::BUSY}, {Step::Answer, E::BUSY, 1}, {Step::Answer, E::BUSY, 3}},
         {"ACTION_RETRY"}},
        {"an answer after the clearing replaces it",
         {{Step::Raise, E::BUSY}, {Step::Clear, E::BUSY}, {Step::Answer, E::BUSY, 1}},
         {"ACTION_OK"}},
        {"an answer outside 1 to 3 changes nothing",
         {{Step::Raise, E::BUSY}, {Step::Answer, E::BUSY, 1}, {Step::Answer, E::BUSY, 4}},
         {"ACTION_OK"}},
        {"no answer, no clearing", {{Step::Raise, E::BUSY}, {Step::Answer, E::BUSY, 0}}, {"UNDEFINED"}},
        {"only the newest record is resolved",
         {{Step::Raise, E::BUSY},
          {Step::Raise, E::PRINTER_OFFLINE},
          {Step::Answer, E::BUSY, 1},
          {Step::Clear, E::BUSY}},
         {"UNDEFINED", "UNDEFINED"}},
        {"nothing recorded yet", {{Step::Answer, E::BUSY, 1}, {Step::Clear, E::BUSY}}, {}},
        {"another printer's events", {{Step::RaiseElsewhere, E::BUSY}}, {}},
        {"another printer's clearing",
         {{Step::Raise, E::BUSY}, {Step::RaiseElsewhere, E::BUSY}},
         {"UNDEFINED"}},
        {"other event types", {{Step::Other, E::BUSY}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDataCollectorImpl* made = collector();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Raise:
                made->addUnexpectedEvent(step.event, kRaised, "P");
                break;
            case Step::Clear:
                made->addUnexpectedEvent(step.event, kCleared, "P");
                break;
            case Step::Answer:
                made->setUnexpectedEventAction(step.event, static_cast<A>(step.answer));
                break;
            case Step::RaiseElsewhere:
                made->addUnexpectedEvent(step.event, kRaised, "p");
                made->addUnexpectedEvent(step.event, kCleared, "P ");
                break;
            case Step::Other:
                for (int type : {0, 1, 2, 5, 8, 9}) {
                    made->addUnexpectedEvent(step.event, static_cast<T>(type), "P");
                }
                break;
            }
        }
        std::vector<std::string> resolutions;
        for (const QJsonValue& event : events(*made)) {
            resolutions.push_back(event.toObject().value("resolution").toString().toStdString());
        }
        EXPECT_EQ(resolutions, c.resolutions);
        made->planForDelete();
    }
}

TEST_F(JobDataCollectorTest, ResolutionTexts)
{
    const std::pair<int, const char*> texts[] = {
        {0, "UNDEFINED"},    {1, "SOLVED_BY_USER"}, {2, "ACTION_OK"},  {3, "ACTION_CANCEL"},
        {4, "ACTION_RETRY"}, {5, "UNDEFINED"},      {-1, "UNDEFINED"},
    };
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(JobDataCollectorImpl::ueResolutionToStr(value), text) << value;
    }
    const std::pair<int, JobDataCollectorImpl::UEResolution> answers[] = {
        {1, JobDataCollectorImpl::ACTION_OK},    {2, JobDataCollectorImpl::ACTION_CANCEL},
        {3, JobDataCollectorImpl::ACTION_RETRY}, {0, JobDataCollectorImpl::UNDEFINED},
        {4, JobDataCollectorImpl::UNDEFINED},
    };
    for (const auto& [answer, resolution] : answers) {
        EXPECT_EQ(JobDataCollectorImpl::ueActionToResolution(static_cast<A>(answer)), resolution) << answer;
    }
    EXPECT_EQ(JobDataCollectorImpl::ueToStr(E::NONE), "NONE");
    EXPECT_THROW(JobDataCollectorImpl::ueToStr(static_cast<E>(100000)), std::out_of_range);
}

TEST_F(JobDataCollectorTest, KeptBundlesAreCopiesAndNullChangesNothing)
{
    JobDataCollectorImpl* made = collector();
    {
        collecttest::TestBundle first(collecttest::kOptionsType, bytes("GRibbonType\0RC_YMCKO\0"));
        made->setOptions(first.get());
    }
    made->setOptions(nullptr);
    QJsonObject record;
    ASSERT_TRUE(made->fillNuvprnOptions(record));
    EXPECT_EQ(record.value("nuvprnOptions").toObject().value("GRibbonType").toString(), "RC_YMCKO")
        << "a copy outlives the caller's bundle";
    {
        collecttest::TestBundle second(collecttest::kOptionsType, bytes("GRibbonType\0RC_KO\0"));
        made->setOptions(second.get());
    }
    ASSERT_TRUE(made->fillNuvprnOptions(record));
    EXPECT_EQ(record.value("nuvprnOptions").toObject().value("GRibbonType").toString(), "RC_KO");
    made->setPublicDevMode(nullptr);
    EXPECT_FALSE(jobInfos(*made).contains("pdevMode"));
    made->planForDelete();
}

TEST_F(JobDataCollectorTest, TheRecordIsPostedAsJson)
{
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    https_.answer(200, R"({"accepted":true})");
    send(made);
    made->planForDelete();
    const std::vector<nuvtest::HttpsFixture::Request> requests = https_.requests();
    ASSERT_EQ(requests.size(), 1u) << log_.text();
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/telemetry");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_NE(requests[0].body.find("\n    \"version\": 3\n"), std::string::npos) << "indented";

    // The top-level members in ascending order of their names.
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(requests[0].body), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const std::vector<std::string> order = {"cleaningInfos", "clearInfos", "datetime",     "jobInfos",
                                            "nuvprnOptions", "osInfos",    "printerInfos", "ribbonInfos",
                                            "softwareInfos", "validity",   "version"};
    std::vector<std::string> keys;
    const std::regex member(R"re(\n    "([A-Za-z]+)": )re");
    for (std::sregex_iterator it(requests[0].body.begin(), requests[0].body.end(), member), end; it != end;
         ++it) {
        keys.push_back((*it)[1]);
    }
    EXPECT_EQ(keys, order);
    EXPECT_EQ(document.object().keys().size(), 11);

    const QJsonObject record = document.object();
    EXPECT_TRUE(record.value("version").isDouble());
    EXPECT_EQ(record.value("version").toInt(), 3);
    const std::string datetime = record.value("datetime").toString().toStdString();
    EXPECT_TRUE(std::regex_match(datetime, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << datetime;
    const QDateTime when = QDateTime::fromString(record.value("datetime").toString(), Qt::ISODateWithMs);
    EXPECT_EQ(record.value("validity").toInteger(),
              JobDataCollectorImpl::computeValidityToken(static_cast<std::uint32_t>(when.toSecsSinceEpoch())))
        << "taken from the same instant";
    EXPECT_TRUE(log_.loggedContaining(R"(] send json success, reply={"accepted":true})")) << log_.text();
}

TEST_F(JobDataCollectorTest, ValidityTokensDifferFromSecondToSecond)
{
    std::set<std::uint32_t> tokens;
    for (std::uint32_t second = 1700000000; second < 1700000100; ++second) {
        tokens.insert(JobDataCollectorImpl::computeValidityToken(second));
    }
    EXPECT_EQ(tokens.size(), 100u);
    EXPECT_EQ(JobDataCollectorImpl::computeValidityToken(1700000000),
              JobDataCollectorImpl::computeValidityToken(1700000000));
}

TEST_F(JobDataCollectorTest, NoDeviceManagerPostsNothing)
{
    JobDataCollectorImpl* made = new JobDataCollectorImpl(&provider_, "Z");
    collecttest::TestBundle options(collecttest::kOptionsType, bytes("GRibbonType\0RC_YMCKO\0"));
    made->setOptions(options.get());
    QJsonObject record;
    EXPECT_FALSE(made->fillJson(record));
    EXPECT_EQ(record.keys(), (QStringList{"datetime", "validity", "version"}));
    send(made);
    made->planForDelete();
    EXPECT_EQ(https_.requestCount(), 0u);
    EXPECT_EQ(logCount("] null DeviceManager"), 2u);
    EXPECT_TRUE(log_.loggedContaining("W [DataCollector][Z]")) << "failures at warning priority";
    EXPECT_EQ(logCount("] onProcessFinished()"), 1u) << "the worker ended normally";
    EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 1u);
}

TEST_F(JobDataCollectorTest, NoProviderOrNoDeviceSlicePostsNothing)
{
    JobDataCollectorImpl bare(nullptr, "P");
    QJsonObject record;
    EXPECT_FALSE(bare.fillDeviceInfos(record));
    EXPECT_TRUE(log_.loggedContaining("] null IProviderTransversalObject"));
    provider_.RemoveItem("DeviceSliceManager");
    JobDataCollectorImpl unpublished(&provider_, "P");
    EXPECT_FALSE(unpublished.fillDeviceInfos(record));
    EXPECT_TRUE(log_.loggedContaining("] null DeviceSliceManager"));
    EXPECT_TRUE(record.isEmpty());
}

TEST_F(JobDataCollectorTest, TelemetryOffSendsNothing)
{
    configure("TRMXService.telemetryUrl = " + https_.url("/telemetry") +
              "\nTRMXService.enableTelemetry = false\n");
    ASSERT_NE(TelemetryManager::getInstance(&application_), nullptr);
    JobDataCollectorImpl* made = reportable();
    made->sendData();
    EXPECT_TRUE(log_.loggedContaining("D [DataCollector][P]"));
    EXPECT_EQ(logCount("] telemetry disabled, do not send data"), 1u);
    made->planForDelete();
    EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 1u) << "no worker holds it";
    EXPECT_FALSE(log_.loggedContaining("] mainProcess()"));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(https_.requestCount(), 0u);
}

class NoEndpointTest : public JobDataCollectorTest
{
public:
    std::string properties() override { return "TRMXService.log = true\n"; }
};

TEST_F(NoEndpointTest, WithoutAnHttpsEndpointNothingIsSent)
{
    const struct
    {
        std::string url; // absent when empty
        const char* logged;
    } cases[] = {
        {"", "] no telemetry endpoint, do not send data"},
        {"TRMXService.telemetryUrl =", "] no telemetry endpoint, do not send data"},
        {"TRMXService.telemetryUrl = http://127.0.0.1:" + std::to_string(https_.port()) + "/telemetry",
         "] telemetry endpoint is not an https URL, do not send data"},
        {"TRMXService.telemetryUrl = https:///telemetry",
         "] telemetry endpoint is not an https URL, do not send data"},
        {"TRMXService.telemetryUrl = 127.0.0.1/telemetry",
         "] telemetry endpoint is not an https URL, do not send data"},
        {"TRMXService.telemetryUrl = https://127.0.0.1:99999/telemetry",
         "] telemetry endpoint is not an https URL, do not send data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        if (!c.url.empty()) {
            configure(c.url + "\n");
        }
        log_.clear();
        JobDataCollectorImpl* made = reportable();
        made->sendData();
        EXPECT_EQ(logCount(c.logged), 1u) << log_.text();
        EXPECT_TRUE(log_.loggedContaining("W [DataCollector][P]"));
        made->planForDelete();
        EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 1u) << "no worker holds it";
    }
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(https_.requestCount(), 0u);
}

TEST_F(JobDataCollectorTest, OneSendAtATimeAndDeletionAfterIt)
{
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    https_.hold();
    made->sendData();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return https_.requestCount() == 1; }, std::chrono::seconds(60)));
    made->sendData();
    EXPECT_EQ(logCount("] process already running, ignore"), 1u);
    made->planForDelete();
    EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 0u) << "the worker still posts";
    https_.release();
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(https_.requestCount(), 1u);
    std::vector<std::string> ends;
    for (const std::string& line : log_.lines()) {
        for (const char* text : {"] onProcessFinished()", "] ~JobDataCollectorImpl()"}) {
            if (line.find(text) != std::string::npos) {
                ends.push_back(text);
            }
        }
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"] onProcessFinished()", "] ~JobDataCollectorImpl()"}));
}

TEST_F(JobDataCollectorTest, EachFinishedSendPostsANewRecord)
{
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    send(made);
    made->incrFaceBitmap();
    send(made);
    made->planForDelete();
    ASSERT_EQ(https_.requestCount(), 2u);
    EXPECT_EQ(posted(0).value("jobInfos").toObject().value("nFace").toInt(), 0);
    EXPECT_EQ(posted(1).value("jobInfos").toObject().value("nFace").toInt(), 1);
}

TEST_F(JobDataCollectorTest, FailedPostsAreLoggedOnceAndNotRetried)
{
    refreshPrinter();
    {
        SCOPED_TRACE("untrusted certificate");
        nuvtest::HttpsFixture untrusted(nuvtest::HttpsFixture::Certificate::Untrusted);
        configure("TRMXService.telemetryUrl = " + untrusted.url("/telemetry") + "\n");
        log_.clear();
        JobDataCollectorImpl* made = reportable();
        send(made);
        made->planForDelete();
        EXPECT_EQ(logCount("] send json failed, error="), 1u) << log_.text();
        EXPECT_TRUE(log_.loggedContaining("W [DataCollector][P]"));
        EXPECT_EQ(untrusted.requestCount(), 0u) << "nothing goes to a server that is not trusted";
    }
    {
        SCOPED_TRACE("HTTP error status");
        configure("TRMXService.telemetryUrl = " + https_.url("/telemetry") + "\n");
        https_.answer(500, "{}");
        log_.clear();
        JobDataCollectorImpl* made = reportable();
        send(made);
        made->planForDelete();
        EXPECT_EQ(logCount("] send json failed, error="), 1u) << log_.text();
        EXPECT_EQ(https_.requestCount(), 1u);
        EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 1u);
    }
}

TEST_F(JobDataCollectorTest, TheChronoRunsFromTheFirstStartedDocument)
{
    refreshPrinter();
    using std::chrono::milliseconds;
    struct Case
    {
        const char* name;
        int startDocs;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"from construction", 0, 10000},
        {"from the first onStartDoc", 2, 5000},
    };
    std::size_t posts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDataCollectorImpl* made = reportable();
        clock_.advance(milliseconds(5000));
        for (int i = 0; i < c.startDocs; ++i) {
            made->onStartDoc();
            clock_.advance(milliseconds(2000));
        }
        clock_.advance(milliseconds(5000 - 2000 * c.startDocs));
        send(made);
        made->planForDelete();
        ASSERT_EQ(https_.requestCount(), ++posts);
        EXPECT_EQ(posted(posts - 1).value("jobInfos").toObject().value("durationMs").toInteger(), c.expected);
    }
    EXPECT_EQ(logCount("] start job chrono"), 1u);
    EXPECT_TRUE(log_.loggedContaining("] stop job chrono, jobDuration=5000ms"));

    JobDataCollectorImpl* made = reportable();
    clock_.advance(milliseconds(3000000123LL));
    send(made);
    made->planForDelete();
    ASSERT_EQ(https_.requestCount(), posts + 1);
    EXPECT_NE(https_.requests().back().body.find("\"durationMs\": 3000000123"), std::string::npos)
        << "past 2^31, exactly";
}

TEST_F(JobDataCollectorTest, AnEventWithoutANameAbandonsTheRecord)
{
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    made->addUnexpectedEvent(static_cast<E>(100000), kRaised, "P");
    EXPECT_TRUE(log_.loggedContaining("] add unexpected event, faceNo=1, ue=100000"));
    send(made);
    made->planForDelete();
    EXPECT_EQ(https_.requestCount(), 0u);
    EXPECT_EQ(logCount("] onProcessFinished()"), 1u);
    EXPECT_EQ(logCount("] ~JobDataCollectorImpl()"), 1u);
}

} // namespace
