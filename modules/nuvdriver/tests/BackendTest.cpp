// The back end that carries the filter's bundle stream to the service: the
// job loop against stand-ins of the service's request and resource sockets,
// and the nuvsrv program as CUPS runs it.

#include "backend/BackendRun.h"
#include "backend/JsonText.h"
#include "log/NuvLog.h"
#include "util/LittleEndian.h"

#include "nuvtest/ChildProcess.h"
#include "nuvtest/Poll.h"
#include "nuvtest/ResourceServerStandIn.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"

#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <cups/raster.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using driver::backend::BackendJob;
using driver::backend::JsonText;
using driver::backend::runBackendJob;
using nuvtest::ResourceServerStandIn;
using nuvtest::ServiceAnswer;
using nuvtest::ServiceRequest;
using nuvtest::ServiceStandIn;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bundle(unsigned int type, const std::string& payload)
{
    unsigned char header[8];
    driver::util::putLe32(header, static_cast<uint32_t>(8 + payload.size()));
    driver::util::putLe32(header + 4, type);
    Bytes out(header, header + 8);
    out.reserve(8 + payload.size());
    for (const char c : payload) {
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

// The filter's first two bundles: service "Trmx2Server", identifier "00".
Bytes serviceBundles()
{
    Bytes out = bundle(0, std::string("Trmx2Server\0", 12));
    const Bytes id = bundle(1, std::string("00\0\0", 4));
    out.insert(out.end(), id.begin(), id.end());
    return out;
}

// The filter's page-header bundle (type 3): both faces of every card
// (Duplex = 1) or the front only.
Bytes pageHeader(bool twoSided)
{
    Bytes header(sizeof(cups_page_header2_t), 0);
    const uint32_t duplex = twoSided ? 1 : 0;
    std::memcpy(header.data() + offsetof(cups_page_header2_t, Duplex), &duplex, sizeof duplex);
    return bundle(3, std::string(header.begin(), header.end()));
}

Bytes join(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// "<method> <params>" of every request, the params as the stand-in parsed them.
std::vector<std::string> trace(const ServiceStandIn& service)
{
    std::vector<std::string> out;
    for (const ServiceRequest& request : service.requests()) {
        std::ostringstream params;
        if (request.params) {
            request.params->stringify(params);
        }
        out.push_back(request.method + " " + params.str());
    }
    return out;
}

std::string setParams(const std::string& dataId)
{
    return R"({"contentMap":[{"TRMXJobId":"JOB000007"},{"DataId":")" + dataId +
           R"("},{"AutoDelete":"true"}]})";
}

class Backend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("BACKEND_TEST_LOG")) {
            std::ofstream(root_.real("/etc/printers/driver.conf")) << "KVDLM = 1\n";
            NuvLog::init("/dev/stderr", TAG_MONITOR);
        }
        resources_.addInstance("Q");
        service_.answer("PrintSlice.AddJob", ServiceAnswer::result(content("JOB000007")));
        service_.answerOthers(ServiceAnswer::result(content("OK")));
    }

    static Poco::JSON::Object::Ptr content(const std::string& text)
    {
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        result->set("content", text);
        return result;
    }

    // Runs the job loop on `stream`, written into a pipe in pieces of `piece` bytes.
    int run(const Bytes& stream, std::size_t piece = 1 << 20, const std::string& title = "card.pdf",
            const std::string& jobUuid = "", unsigned int copies = 1)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        std::thread writer([&] {
            for (std::size_t at = 0; at < stream.size(); at += piece) {
                const std::size_t n = std::min(piece, stream.size() - at);
                if (::write(fds[1], stream.data() + at, n) != static_cast<ssize_t>(n)) {
                    break;
                }
            }
            ::close(fds[1]);
        });
        const int status =
            runBackendJob(fds[0], BackendJob::Info{"Q", "42", "alice", title, jobUuid, copies});
        writer.join();
        ::close(fds[0]);
        return status;
    }

    nuvtest::TestRoot root_;
    ServiceStandIn service_{root_};
    ResourceServerStandIn resources_{root_.real("/var/run/Trmx2ServerResources00.sock")};
};

TEST_F(Backend, CarriesADuplexJobBundleByBundle)
{
    const Bytes front = bundle(7, std::string(30, 'F'));
    const Bytes back = bundle(7, std::string(30, 'B'));
    const Bytes stream =
        join({serviceBundles(), bundle(13, std::string("CORVEL\0\0", 8)), bundle(3, std::string(16, 'h')),
              bundle(2, std::string("a\0001\0", 4)), front, back});
    for (const std::size_t piece : {std::size_t(1) << 20, std::size_t(3)}) {
        SCOPED_TRACE(piece);
        service_.clearRequests();
        ASSERT_EQ(run(stream, piece), driver::backend::kBackendOk);
        const std::string none;
        EXPECT_EQ(trace(service_),
                  (std::vector<std::string>{
                      R"(PrintSlice.AddJob {"contentMap":[{"DeviceName":"Q"},{"DocumentName":"card.pdf"},)"
                      R"({"OsJobId":"42"},{"UserName":"alice"}]})",
                      "PrintSlice.SetPublicDevmode " + setParams(piece == 3 ? "RES000005" : "RES000001"),
                      "PrintSlice.SetOptions " + setParams(piece == 3 ? "RES000006" : "RES000002"),
                      "PrintSlice.SetBitmap " + setParams(piece == 3 ? "RES000007" : "RES000003"),
                      R"(PrintSlice.PrintFace {"content":"JOB000007"})",
                      "PrintSlice.SetBitmap " + setParams(piece == 3 ? "RES000008" : "RES000004"),
                      R"(PrintSlice.PrintFace {"content":"JOB000007"})",
                      R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"}]})",
                  }));
    }
    // Each stored resource is the whole bundle, for the printer of the job.
    EXPECT_EQ(resources_.record("Q", "RES000003"), front);
    EXPECT_EQ(resources_.record("Q", "RES000004"), back);
    for (const auto& request : resources_.requests()) {
        EXPECT_EQ(request.type, ResourceServerStandIn::Create);
        EXPECT_EQ(request.instanceName, "Q");
        EXPECT_EQ(request.resourceId, "");
    }
}

TEST_F(Backend, JobTextsReachTheServiceAsTheyStand)
{
    const std::string title = "card \"one\" \\ two\n\x01";
    ASSERT_EQ(run(join({serviceBundles()}), 1 << 20, title), driver::backend::kBackendOk);
    const auto requests = service_.requests("PrintSlice.AddJob");
    ASSERT_EQ(requests.size(), 1u);
    const auto map = requests[0].params->getArray("contentMap");
    EXPECT_EQ(map->getObject(1)->getValue<std::string>("DocumentName"), title);
}

TEST_F(Backend, FailuresRemoveTheJobFirst)
{
    const Bytes face = bundle(7, std::string(30, 'F'));
    struct Case
    {
        const char* name;
        Bytes stream;
        const char* failingMethod; // answered with the error below, or null
        int code;
        int status;
        std::size_t faces; // PrintFace requests
    };
    Bytes cut = join({serviceBundles(), face});
    cut.resize(cut.size() - 5);
    const Case cases[] = {
        {"cancel on a face", join({serviceBundles(), face, face}), "PrintSlice.SetBitmap", 1705,
         driver::backend::kBackendCancel, 0},
        {"cancel while printing", join({serviceBundles(), face}), "PrintSlice.PrintFace", 1705,
         driver::backend::kBackendCancel, 1},
        {"refused options", join({serviceBundles(), bundle(2, "k\0v\0"), face}), "PrintSlice.SetOptions",
         1703, driver::backend::kBackendFailed, 0},
        {"filter error bundle", join({serviceBundles(), face, bundle(14, "oops"), face}), nullptr, 0,
         driver::backend::kBackendCancel, 1},
        {"stream cut inside a bundle", cut, nullptr, 0, driver::backend::kBackendFailed, 0},
        {"unknown bundle type", join({serviceBundles(), bundle(11, "x")}), nullptr, 0,
         driver::backend::kBackendFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        if (c.failingMethod != nullptr) {
            service_.answer(c.failingMethod, ServiceAnswer::error(c.code, "refused"));
        }
        EXPECT_EQ(run(c.stream), c.status);
        const auto all = trace(service_);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back(), R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"}]})");
        EXPECT_EQ(service_.requestCount("PrintSlice.RemoveJob"), 1u);
        EXPECT_EQ(service_.requestCount("PrintSlice.PrintFace"), c.faces);
    }
}

// CUPS may send a failed job again whole: the status and the line it keeps
// as the job's reason say whether that could print a card twice. Faces are
// printed by PrintSlice.PrintFace; the one numbered `lostAt` (from 1) is
// answered as the case says.
TEST_F(Backend, TheEndOfAJobSaysWhetherItMaySafelyBeSentAgain)
{
    const Bytes face = bundle(7, std::string(30, 'F'));
    const Bytes duplex = pageHeader(true);
    Bytes cut = join({serviceBundles(), face, face, face});
    cut.resize(cut.size() - 5);
    struct Case
    {
        const char* name;
        Bytes stream;
        int lostAt; // 0: every face printed
        ServiceAnswer lost;
        bool removalLost; // the job's removal gets no answer either
        int status;
        const char* reason; // the "ERROR:" line, "" for none of this back end's
    };
    const Case cases[] = {
        {"service gone at the second card", join({serviceBundles(), face, face, face}), 2,
         ServiceAnswer::hangUp(), false, driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held, so "
         "that no card is printed twice\n"},
        {"second card refused", join({serviceBundles(), face, face, face}), 2,
         ServiceAnswer::error(1704, "(W) Cannot perform action: processing error"), false,
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 of 3 cards printed (card 2 may have printed too): job held, so "
         "that no card is printed twice\n"},
        {"service gone at the first face", join({serviceBundles(), face, face}), 1, ServiceAnswer::hangUp(),
         false, driver::backend::kBackendHold,
         "ERROR: The job stopped with 0 of 2 cards printed (card 1 may have printed too): job held, so "
         "that no card is printed twice\n"},
        {"two-sided, service gone at the second card's front",
         join({serviceBundles(), duplex, face, face, face, face}), 3, ServiceAnswer::hangUp(), false,
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 of 2 cards printed: job held, so that no card is printed twice\n"},
        {"service gone, then the stream cut", cut, 2, ServiceAnswer::hangUp(), false,
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 card printed (card 2 may have printed too): job held, so that no "
         "card is printed twice\n"},
        {"every card printed, the service gone at the end", join({serviceBundles(), face}), 0,
         ServiceAnswer::hangUp(), true, driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 of 1 card printed: job held, so that no card is printed twice\n"},
        {"no card: nothing came of the filter", Bytes(), 0, ServiceAnswer::hangUp(), false,
         driver::backend::kBackendCancel, "ERROR: The job has no card to print: job canceled\n"},
        {"the filter failed the job before a card: its reason stands",
         join({serviceBundles(), bundle(14, "oops")}), 0, ServiceAnswer::hangUp(), false,
         driver::backend::kBackendCancel, ""},
        {"the filter failed the job after a card", join({serviceBundles(), face, bundle(14, "oops")}), 0,
         ServiceAnswer::hangUp(), false, driver::backend::kBackendCancel,
         "ERROR: The job cannot print whole, 1 card printed: job canceled\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        std::atomic<int> faces{0}; // counted on the stand-in's connection thread
        const ServiceAnswer lost = c.lost;
        const int lostAt = c.lostAt;
        service_.handle("PrintSlice.PrintFace", [&faces, lost, lostAt](const ServiceRequest&) {
            return ++faces == lostAt ? lost : ServiceAnswer::result(content("OK"));
        });
        if (c.removalLost) {
            service_.answer("PrintSlice.RemoveJob", ServiceAnswer::hangUp());
        }
        testing::internal::CaptureStderr();
        const int status = run(c.stream);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        const std::size_t at = said.find("ERROR: The job");
        EXPECT_EQ(at == std::string::npos ? std::string() : said.substr(at), c.reason) << said;
        // No face is asked to print after the one lost.
        if (c.lostAt > 0) {
            EXPECT_EQ(service_.requestCount("PrintSlice.PrintFace"), static_cast<std::size_t>(c.lostAt));
        }
    }
    // A failure before any face was asked to print can print nothing twice:
    // CUPS may send the job again.
    service_.clearScripts();
    service_.clearRequests();
    SetUp();
    service_.answer("PrintSlice.SetBitmap", ServiceAnswer::hangUp());
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(join({serviceBundles(), face})), driver::backend::kBackendFailed);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("ERROR: The job"), std::string::npos);
}

// The service's own end of a job is the job's message in CUPS: a printer
// that it does not supervise cancels the job (sending it again would change
// nothing) naming the printer, and a cancel answered while the face waited
// on a printer's event names that event, as the operator answered it.
TEST_F(Backend, AJobTheServiceEndsSaysWhy)
{
    const Bytes face = bundle(7, std::string(30, 'F'));
    const std::string notSupervised =
        "ERROR: The printer Q is not supervised by the Nuvara service, so the service does not print to it "
        "through CUPS (a printer whose supervision was stopped can be supervised again from the Nuvara "
        "manager; a Brisca never is)";
    struct Case
    {
        const char* name;
        const char* method; // answered with `code`
        int code;
        bool waitsOnAnEvent; // the face's answer comes once the back end looked at the event
        std::string reason;
        std::size_t faces; // PrintFace requests
        // The cancel's own word on the event answered and the card at hand.
        std::vector<std::pair<std::string, std::string>> data = {};
    };
    const Case cases[] = {
        {"the job's start refused: not supervised", "PrintSlice.AddJob", 1302, false,
         notSupervised + ": job canceled\n", 0},
        {"the face refused: not supervised", "PrintSlice.PrintFace", 1302, false,
         notSupervised + ", 0 cards printed: job canceled\n", 1},
        {"canceled by the service", "PrintSlice.PrintFace", 1705, false,
         "ERROR: Job canceled by the service, 0 cards printed\n", 1},
        {"canceled at the printer's event", "PrintSlice.PrintFace", 1705, true,
         "ERROR: Job canceled by the operator at the printer's event DEF_COVER_OPEN, 0 cards printed\n", 1},
        {"canceled at once at the event the cancel names, the card's end sent",
         "PrintSlice.PrintFace",
         1705,
         false,
         "ERROR: Job canceled by the operator at the printer's event INTERNALERROR, 0 cards printed (card 1 "
         "may have printed too)\n",
         1,
         {{"cardMayHavePrinted", "true"}, {"event", "INTERNALERROR"}}},
        {"canceled at the event the cancel names, before the card was sent",
         "PrintSlice.PrintFace",
         1705,
         false,
         "ERROR: Job canceled by the operator at the printer's event PRINTER_OFFLINE, 0 cards printed\n",
         1,
         {{"cardMayHavePrinted", "false"}, {"event", "PRINTER_OFFLINE"}}},
        {"the event the cancel names wins over the one last watched",
         "PrintSlice.PrintFace",
         1705,
         true,
         "ERROR: Job canceled by the operator at the printer's event DEF_JAM, 0 cards printed\n",
         1,
         {{"cardMayHavePrinted", "false"}, {"event", "DEF_JAM"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        service_.answer("PrintSlice.GetJobId", ServiceAnswer::result(content("JOB000007")));
        service_.answer("PrintSlice.GetUnexpectedEvent",
                        ServiceAnswer::result(content("DEF_COVER_OPEN:CANCEL,RESUME")));
        const ServiceAnswer refused = ServiceAnswer::error(c.code, "refused", c.data);
        if (c.waitsOnAnEvent) {
            service_.handle(c.method, [this, refused](const ServiceRequest&) {
                nuvtest::pollUntil([&] { return service_.requestCount("PrintSlice.GetUnexpectedEvent") > 0; },
                                   std::chrono::seconds(30));
                return refused;
            });
        } else {
            service_.answer(c.method, refused);
        }
        testing::internal::CaptureStderr();
        const int status = run(join({serviceBundles(), face}));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, driver::backend::kBackendCancel);
        const std::size_t at = said.find("ERROR: ");
        EXPECT_EQ(at == std::string::npos ? std::string() : said.substr(at), c.reason) << said;
        EXPECT_EQ(service_.requestCount("PrintSlice.PrintFace"), c.faces);
        EXPECT_EQ(service_.requestCount("PrintSlice.RemoveJob"), c.faces);
    }
}

// The held job's line counts the job's cards, one-sided or two-sided, and
// the cards whose printing the service answered; a card may have printed
// without an answer only where its last face was asked to print (the
// service keeps a two-sided card's front until its back comes).
TEST_F(Backend, TheHeldJobCountsItsCardsOneOrTwoSided)
{
    const Bytes face = bundle(7, std::string(30, 'F'));
    const Bytes twoSided = pageHeader(true);
    const Bytes oneSided = pageHeader(false);
    struct Case
    {
        const char* name;
        bool duplex;
        int cards;
        int lostAt; // the face whose printing gets no answer (from 1); 0: the removal's
        int status;
        const char* counted; // the line's count, "" for no line
    };
    const Case cases[] = {
        {"one-sided, 1 card, lost during it", false, 1, 1, driver::backend::kBackendHold,
         "0 of 1 card printed (card 1 may have printed too)"},
        {"one-sided, 1 card, lost after it", false, 1, 0, driver::backend::kBackendHold,
         "1 of 1 card printed"},
        {"one-sided, 3 cards, lost during the second", false, 3, 2, driver::backend::kBackendHold,
         "1 of 3 cards printed (card 2 may have printed too)"},
        {"one-sided, 3 cards, lost after the last", false, 3, 0, driver::backend::kBackendHold,
         "3 of 3 cards printed"},
        {"two-sided, 1 card, lost before it (its front)", true, 1, 1, driver::backend::kBackendFailed, ""},
        {"two-sided, 1 card, lost during it (its back)", true, 1, 2, driver::backend::kBackendHold,
         "0 of 1 card printed (card 1 may have printed too)"},
        {"two-sided, 1 card, lost after it", true, 1, 0, driver::backend::kBackendHold,
         "1 of 1 card printed"},
        {"two-sided, 3 cards, lost before the second", true, 3, 3, driver::backend::kBackendHold,
         "1 of 3 cards printed"},
        {"two-sided, 3 cards, lost during the second", true, 3, 4, driver::backend::kBackendHold,
         "1 of 3 cards printed (card 2 may have printed too)"},
        {"two-sided, 3 cards, lost after the last", true, 3, 0, driver::backend::kBackendHold,
         "3 of 3 cards printed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        std::vector<Bytes> parts = {serviceBundles(), c.duplex ? twoSided : oneSided};
        for (int i = 0; i < c.cards * (c.duplex ? 2 : 1); ++i) {
            parts.push_back(face);
        }
        std::atomic<int> faces{0}; // counted on the stand-in's connection thread
        const int lostAt = c.lostAt;
        service_.handle("PrintSlice.PrintFace", [&faces, lostAt](const ServiceRequest&) {
            return ++faces == lostAt ? ServiceAnswer::hangUp() : ServiceAnswer::result(content("OK"));
        });
        if (c.lostAt == 0) {
            service_.answer("PrintSlice.RemoveJob", ServiceAnswer::hangUp());
        }
        testing::internal::CaptureStderr();
        const int status = run(join(parts));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        const std::string expected = *c.counted == '\0'
                                         ? std::string()
                                         : std::string("ERROR: The job stopped with ") + c.counted +
                                               ": job held, so that no card is printed twice\n";
        const std::size_t at = said.find("ERROR: The job");
        EXPECT_EQ(at == std::string::npos ? std::string() : said.substr(at), expected) << said;
    }
}

// Where the service counts the CUPS job's delivered cards beside each face's
// answer, the job's line counts those: a card the printer took but still
// holds (its cover open) was answered, yet a run of the job again prints it,
// so it is one that may have printed, not one printed.
TEST_F(Backend, TheJobsLineCountsTheCardsTheServiceSawDelivered)
{
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const Bytes face = bundle(7, std::string(30, 'F'));
    const Bytes oneSided = pageHeader(false);
    struct Case
    {
        const char* name;
        std::vector<int>
            delivered; // per answered face, -1: no count; past its end, the face's answer is lost
        int status;
        const char* reason;
        // The last face answered by the operator's cancel, with its data.
        std::vector<std::pair<std::string, std::string>> canceled = {};
    };
    const Case cases[] = {
        {"each card delivered as it was answered",
         {1, 2},
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 2 of 3 cards printed (card 3 may have printed too): job held, so that "
         "no card is printed twice\n"},
        {"card 2 answered but held in the printer",
         {1, 1},
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 1 of 3 cards printed (cards 2 to 3 may have printed too): job held, so "
         "that no card is printed twice\n"},
        {"card 1 not yet shown delivered",
         {0},
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 0 of 3 cards printed (cards 1 to 2 may have printed too): job held, so "
         "that no card is printed twice\n"},
        {"a service that gives no count",
         {-1, -1},
         driver::backend::kBackendHold,
         "ERROR: The job stopped with 2 of 3 cards printed (card 3 may have printed too): job held, so that "
         "no card is printed twice\n"},
        {"cancelled at card 3, card 2 held in the printer",
         {1, 1, 1},
         driver::backend::kBackendCancel,
         "ERROR: Job canceled by the operator at the printer's event DEF_COVER_OPEN, 1 card printed (card 2 "
         "may have printed too)\n",
         {{"cardMayHavePrinted", "false"}, {"event", "DEF_COVER_OPEN"}, {"printedCards", "1"}}},
        {"cancelled at card 3, its card delivered",
         {1, 2, 3},
         driver::backend::kBackendCancel,
         "ERROR: Job canceled by the operator at the printer's event DEF_COVER_OPEN, 3 cards printed\n",
         {{"cardMayHavePrinted", "false"}, {"event", "DEF_COVER_OPEN"}, {"printedCards", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        std::atomic<std::size_t> faces{0}; // counted on the stand-in's connection thread
        service_.handle("PrintSlice.PrintFace", [&faces, &c](const ServiceRequest&) {
            const std::size_t at = faces++;
            if (at >= c.delivered.size()) {
                return ServiceAnswer::hangUp();
            }
            if (!c.canceled.empty() && at + 1 == c.delivered.size()) {
                return ServiceAnswer::error(1705, "canceled", c.canceled);
            }
            Poco::JSON::Object::Ptr answer = content("OK");
            if (c.delivered[at] >= 0) {
                answer->set("printedCards", c.delivered[at]);
            }
            return ServiceAnswer::result(answer);
        });
        testing::internal::CaptureStderr();
        const int status =
            run(join({serviceBundles(), oneSided, face, face, face}), 1 << 20, "card.pdf", uuid);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        const std::size_t at = said.find("ERROR: ");
        EXPECT_EQ(at == std::string::npos ? std::string() : said.substr(at), c.reason) << said;
    }
}

// The service gone as the second card of three was on its way: the job's
// line counts what the service's card record of the CUPS job says (the
// cards delivered, and those whose feed the printer was asked for), not the
// last answer: a card whose feed never went did not print, and one that the
// service's stop finished did. A record that others could have written
// counts for nothing.
TEST_F(Backend, TheJobsLineCountsWhatTheCardRecordSays)
{
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const std::string key = "4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const std::string record = root_.real("/opt/nuvara/var/lib/nuvservice/jobs/" + key);
    const Bytes face = bundle(7, std::string(30, 'F'));
    struct Case
    {
        const char* name;
        const char* counts; // the record's lines after its uuid
        mode_t mode;
        const char* counted;
    };
    const Case cases[] = {
        {"card 2's feed never asked", "printed 1\nstate printing\nfed 1\n", 0644, "1 of 3 cards printed"},
        {"card 2 fed, not seen out", "printed 1\nstate printing\nfed 2\n", 0644,
         "1 of 3 cards printed (card 2 may have printed too)"},
        {"card 2 finished by the service's stop", "printed 2\nstate printing\nfed 2\n", 0644,
         "2 of 3 cards printed"},
        {"an older service's record, the feeds not counted", "printed 1\nstate printing\n", 0644,
         "1 of 3 cards printed (card 2 may have printed too)"},
        {"a record others could have written", "printed 2\nstate printing\nfed 2\n", 0666,
         "1 of 3 cards printed (card 2 may have printed too)"},
    };
    std::filesystem::create_directories(std::filesystem::path(record).parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        std::atomic<int> faces{0};
        service_.handle("PrintSlice.PrintFace", [&faces](const ServiceRequest&) {
            if (++faces == 2) {
                return ServiceAnswer::hangUp();
            }
            Poco::JSON::Object::Ptr answer = content("OK");
            answer->set("printedCards", 1);
            return ServiceAnswer::result(answer);
        });
        std::ofstream(record, std::ios::trunc) << "nuvara-job-cards 1\nuuid " << key << "\n" << c.counts;
        ASSERT_EQ(::chmod(record.c_str(), c.mode), 0);
        testing::internal::CaptureStderr();
        const int status =
            run(join({serviceBundles(), pageHeader(false), face, face, face}), 1 << 20, "card.pdf", uuid);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, driver::backend::kBackendHold);
        const std::size_t at = said.find("ERROR: The job");
        EXPECT_EQ(at == std::string::npos ? std::string() : said.substr(at),
                  std::string("ERROR: The job stopped with ") + c.counted +
                      ": job held, so that no card is printed twice\n")
            << said;
    }
}

// A CUPS job run again (after CUPS's restart, or released once held) names
// itself by its job-uuid; the service answers how many of its cards earlier
// runs printed, and their faces are read from the stream and counted, never
// sent. A completed job tells the service its end, so that its record goes.
TEST_F(Backend, ARunAgainGoesOnAfterThePrintedCards)
{
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const Bytes twoSided = pageHeader(true);
    const Bytes oneSided = pageHeader(false);
    struct Case
    {
        const char* name;
        bool duplex;
        int printedBefore;             // as AddJob answers; -1: the answer has no count
        std::vector<std::string> sent; // the faces stored and printed
    };
    const Case cases[] = {
        {"one-sided, one card printed before", false, 1, {"2", "3"}},
        {"two-sided, one card printed before", true, 1, {"2f", "2b", "3f", "3b"}},
        {"one-sided, every card printed before", false, 3, {}},
        {"one-sided, nothing printed before", false, 0, {"1", "2", "3"}},
        {"a service that gives no count", false, -1, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        const std::size_t stored = resources_.requests().size();
        SetUp();
        Poco::JSON::Object::Ptr added = content("JOB000007");
        if (c.printedBefore >= 0) {
            added->set("printedCards", c.printedBefore);
        }
        service_.answer("PrintSlice.AddJob", ServiceAnswer::result(added));
        std::vector<Bytes> parts = {serviceBundles(), c.duplex ? twoSided : oneSided};
        for (int card = 1; card <= 3; ++card) {
            for (const char* face :
                 c.duplex ? std::vector<const char*>{"f", "b"} : std::vector<const char*>{""}) {
                parts.push_back(bundle(7, std::to_string(card) + face));
            }
        }
        EXPECT_EQ(run(join(parts), 1 << 20, "card.pdf", uuid), driver::backend::kBackendOk);
        const auto adds = service_.requests("PrintSlice.AddJob");
        ASSERT_EQ(adds.size(), 1u);
        EXPECT_EQ(adds[0].params->getArray("contentMap")->getObject(4)->getValue<std::string>("JobUuid"),
                  uuid);
        std::vector<std::string> sent;
        const auto requests = resources_.requests();
        for (std::size_t i = stored; i < requests.size(); ++i) {
            const Bytes& record = requests[i].data;
            if (record.size() > 8 && driver::util::getLe32(record.data() + 4) == 7) {
                sent.emplace_back(record.begin() + 8, record.end());
            }
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(service_.requestCount("PrintSlice.PrintFace"), c.sent.size());
        EXPECT_EQ(trace(service_).back(), R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"},)"
                                          R"({"JobEnd":"completed"}]})");
    }

    // Held again after a card of its own: the cards of the earlier run count as printed.
    service_.clearScripts();
    service_.clearRequests();
    SetUp();
    Poco::JSON::Object::Ptr added = content("JOB000007");
    added->set("printedCards", 1);
    service_.answer("PrintSlice.AddJob", ServiceAnswer::result(added));
    std::atomic<int> faces{0};
    service_.handle("PrintSlice.PrintFace", [&faces](const ServiceRequest&) {
        return ++faces == 2 ? ServiceAnswer::hangUp() : ServiceAnswer::result(content("OK"));
    });
    const Bytes face = bundle(7, std::string(30, 'F'));
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(join({serviceBundles(), oneSided, face, face, face, face}), 1 << 20, "card.pdf", uuid),
              driver::backend::kBackendHold);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ERROR: The job stopped with 2 of 4 cards printed (card 3 may have printed too): job "
                        "held, so that no card is printed twice\n"),
              std::string::npos)
        << said;
    // The failed run's removal keeps the record: it names no end.
    EXPECT_EQ(trace(service_).back(), R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"}]})");
}

// The copies CUPS makes of a job are its pages again: a card whose faces are
// those of the job's first card, in a job of several copies, is a copy of it,
// and the bitmap of its last face says so ("CopyOfFirstCard"), so that the
// service gives it the first card's tracks. The first card is known on every
// run, also one that goes on after it; different cards are never marked, nor
// the same page twice in a job of one copy. Faces: a letter per page, 'f'/'b'
// the two faces of a duplex card; `marked`: per face sent.
TEST_F(Backend, TheCopiesOfTheFirstCardAreMarkedWhereverTheRunBegins)
{
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    struct Case
    {
        const char* name;
        unsigned int copies;
        bool duplex;
        int printedBefore;
        std::vector<std::string> faces;
        std::vector<bool> marked;
    };
    const Case cases[] = {
        {"two copies of a card", 2, false, 0, {"A", "A"}, {false, true}},
        {"two copies of a card, the first printed before", 2, false, 1, {"A", "A"}, {true}},
        {"three different cards", 1, false, 0, {"A", "B", "C"}, {false, false, false}},
        {"the same page twice in one copy", 1, false, 0, {"A", "A"}, {false, false}},
        {"two uncollated copies of two cards",
         2,
         false,
         0,
         {"A", "A", "B", "B"},
         {false, true, false, false}},
        {"two collated copies of three cards, from card 3",
         2,
         false,
         2,
         {"A", "B", "C", "A", "B", "C"},
         {false, true, false, false}},
        {"two copies of a duplex card", 2, true, 0, {"Af", "Ab", "Af", "Ab"}, {false, false, false, true}},
        {"a duplex card of the same front and another back",
         2,
         true,
         0,
         {"Af", "Ab", "Af", "Xb"},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        SetUp();
        Poco::JSON::Object::Ptr added = content("JOB000007");
        added->set("printedCards", c.printedBefore);
        service_.answer("PrintSlice.AddJob", ServiceAnswer::result(added));
        std::vector<Bytes> parts = {serviceBundles(), pageHeader(c.duplex)};
        for (const std::string& face : c.faces)
            parts.push_back(bundle(7, face + std::string(40, 'x')));
        EXPECT_EQ(run(join(parts), 1 << 20, "card.pdf", uuid, c.copies), driver::backend::kBackendOk);
        std::vector<bool> marked;
        for (const ServiceRequest& request : service_.requests("PrintSlice.SetBitmap")) {
            std::ostringstream params;
            request.params->stringify(params);
            marked.push_back(params.str().find(R"({"CopyOfFirstCard":"true"})") != std::string::npos);
        }
        EXPECT_EQ(marked, c.marked);
    }
}

// A job the operator cancelled at the printer stays cancelled: the service
// refuses its run again, and the back end cancels it in CUPS with its reason.
// A job's start answered with its cancel: one the operator cancelled in an
// earlier run stays cancelled; one the operator cancels at the event it
// waits on as it starts (the printer off) says so, with the event.
TEST_F(Backend, ARunAgainOfACancelledJobEndsCanceled)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> data; // the cancel's own word
        const char* reason;
    };
    const Case cases[] = {
        {"cancelled in an earlier run",
         {},
         "ERROR: The job was canceled at the printer: job canceled (send it again to print it whole)\n"},
        {"cancelled at the event it starts on",
         {{"cardMayHavePrinted", "false"}, {"event", "PRINTER_OFFLINE"}},
         "ERROR: Job canceled by the operator at the printer's event PRINTER_OFFLINE, 0 cards printed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.clearScripts();
        service_.clearRequests();
        service_.answer("PrintSlice.AddJob", ServiceAnswer::error(1705, "(W) Job canceled", c.data));
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(join({serviceBundles(), bundle(7, "face")}), 1 << 20, "card.pdf",
                      "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f"),
                  driver::backend::kBackendCancel);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(service_.requestCount("PrintSlice.SetBitmap"), 0u);
    }
}

TEST_F(Backend, NothingIsAddedWithoutAServiceOrABundleStore)
{
    // A bundle before the stream named the service.
    EXPECT_EQ(run(join({bundle(7, "face")})), driver::backend::kBackendFailed);
    EXPECT_EQ(service_.requestCount("PrintSlice.AddJob"), 0u);

    // The service refuses the job.
    service_.answer("PrintSlice.AddJob", ServiceAnswer::error(-32603, "(E) Internal error"));
    EXPECT_EQ(run(join({serviceBundles(), bundle(7, "face")})), driver::backend::kBackendFailed);
    EXPECT_EQ(service_.requestCount("PrintSlice.RemoveJob"), 0u);
    service_.clearScripts();
    SetUp();

    // The resource socket does not know the printer: nothing is handed on.
    service_.clearRequests();
    ResourceServerStandIn other(root_.real("/var/run/OtherResources00.sock"));
    Bytes stream = bundle(0, "Other");
    const Bytes id = bundle(1, "00");
    stream.insert(stream.end(), id.begin(), id.end());
    ServiceStandIn otherService(root_, "Other00");
    otherService.answer("PrintSlice.AddJob", ServiceAnswer::result(content("JOB000001")));
    otherService.answerOthers(ServiceAnswer::result(content("OK")));
    const Bytes face = bundle(7, "face");
    stream.insert(stream.end(), face.begin(), face.end());
    EXPECT_EQ(run(stream), driver::backend::kBackendFailed);
    EXPECT_EQ(otherService.requestCount("PrintSlice.SetBitmap"), 0u);
    EXPECT_EQ(otherService.requestCount("PrintSlice.RemoveJob"), 1u);
}

TEST_F(Backend, ServiceThatIsNotThereFailsTheJob)
{
    Bytes stream = bundle(0, "Absent");
    const Bytes id = bundle(1, "00");
    stream.insert(stream.end(), id.begin(), id.end());
    EXPECT_EQ(run(stream), driver::backend::kBackendFailed);
}

TEST(BackendJson, ContentIsReadWithItsEscapes)
{
    struct Case
    {
        const char* reply;
        bool found;
        const char* content;
    };
    const Case cases[] = {
        {R"({"id":"1","jsonrpc":"2.0","result":{"content":"JOB000001"}})", true, "JOB000001"},
        {R"({"result":{"content":"a\"b\\c\/d\n\u00e9\ud83d\ude00"}})", true,
         "a\"b\\c/d\n\xc3\xa9\xf0\x9f\x98\x80"},
        {R"({"result":{"content":""}})", true, ""},
        {R"({"error":{"code":1705,"message":"x"},"id":"1"})", false, ""},
        {R"({"result":{"contentMap":[]}})", false, ""},
        {R"({"result":{"content":"open)", false, ""},
        {R"({"result":{"content":"\x"}})", false, ""},
        {R"({"result":{"content":"\ud83d"}})", false, ""},
        {R"({"result":{"content":"\u12"}})", false, ""},
    };
    for (const Case& c : cases) {
        std::string text = "unchanged";
        EXPECT_EQ(JsonText::content(c.reply, text), c.found) << c.reply;
        if (c.found) {
            EXPECT_EQ(text, c.content) << c.reply;
        }
    }
    EXPECT_EQ(JsonText::quote("a\"\\\n\x1f\xc3\xa9"), "\"a\\\"\\\\\\n\\u001f\xc3\xa9\"");
}

TEST(BackendJson, ErrorCodeIsRead)
{
    struct Case
    {
        const char* reply;
        bool found;
        long code;
    };
    const Case cases[] = {
        {R"({"error":{"code":100159,"message":"busy"},"id":"1","jsonrpc":"2.0"})", true, 100159},
        {R"({"error":{"code":-32602,"message":"x"}})", true, -32602},
        {R"({"id":"1","result":{"content":"OK"}})", false, 0},
        {R"({"error":{"message":"x"}})", false, 0},
        {R"({"error":{"code":"1705"}})", false, 0},
        {R"({"error":{"code":-}})", false, 0},
        {R"({"error":{"code":1234567890}})", false, 0},
    };
    for (const Case& c : cases) {
        long code = 0;
        EXPECT_EQ(JsonText::errorCode(c.reply, code), c.found) << c.reply;
        if (c.found) {
            EXPECT_EQ(code, c.code) << c.reply;
        }
    }
}

TEST(BackendJson, ErrorDataIsRead)
{
    struct Case
    {
        const char* reply;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {R"({"error":{"code":1705,"data":{"cardMayHavePrinted":"true","event":"DEF_JAM"},"message":"x"}})",
         true, "DEF_JAM"},
        {R"({"error":{"code":1705,"data":{"note":""event":"no"","event":"AB"}}})", true, "AB"},
        {R"({"error":{"code":1705,"data":{"cardMayHavePrinted":"true"},"event":"DEF_JAM"}})", false, ""},
        {R"({"error":{"code":1705,"message":"x"},"result":{"data":{"event":"DEF_JAM"}}})", false, ""},
        {R"({"result":{"data":{"event":"DEF_JAM"}}})", false, ""},
        {R"({"error":{"code":1705,"data":{"event":"open)", false, ""},
    };
    for (const Case& c : cases) {
        std::string text = "unchanged";
        EXPECT_EQ(JsonText::errorData(c.reply, "event", text), c.found) << c.reply;
        EXPECT_EQ(text, c.found ? c.text : "unchanged") << c.reply;
    }
    // A count in the data is a string of digits and nothing else.
    const std::pair<const char*, long> counts[] = {{"3", 3},   {"0", 0},   {"", -1},
                                                   {"3a", -1}, {"-3", -1}, {"1234567890", -1}};
    for (const auto& [count, expected] : counts) {
        const std::string reply = std::string(R"({"error":{"code":1705,"data":{"printedCards":")") + count +
                                  R"("},"message":"x"}})";
        long value = -1;
        EXPECT_EQ(JsonText::errorDataNumber(reply, "printedCards", value), expected >= 0) << reply;
        EXPECT_EQ(value, expected) << reply;
    }
}

TEST(BackendJson, EveryBundleTypeHasItsMethod)
{
    const std::pair<unsigned, const char*> table[] = {
        {2, "PrintSlice.SetOptions"},       {3, "PrintSlice.SetPublicDevmode"},
        {4, "PrintSlice.SetMagneticData"},  {5, "PrintSlice.SetPassthroughData"},
        {6, "PrintSlice.SetTextRectangle"}, {7, "PrintSlice.SetBitmap"},
        {8, "PrintSlice.SetOverlay"},       {9, "PrintSlice.SetBlack"},
        {12, "PrintSlice.SetColorProfile"}, {17, "PrintSlice.SetUv"},
    };
    for (const auto& [type, method] : table) {
        ASSERT_NE(BackendJob::methodOf(type), nullptr) << type;
        EXPECT_STREQ(BackendJob::methodOf(type), method) << type;
    }
    for (const unsigned type : {0u, 1u, 10u, 11u, 13u, 14u, 15u, 16u, 18u}) {
        EXPECT_EQ(BackendJob::methodOf(type), nullptr) << type;
    }
}

class BackendProgram : public Backend
{
protected:
    // nuvsrv for the queue Q, its standard input a pipe whose write end goes
    // to *input; the program's pid, 0 when it could not start.
    static pid_t spawn(int* input, const std::string& options = "", const char* cupsServer = nullptr)
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            return 0;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string program = NUVDRIVER_BACKEND;
        std::vector<std::string> args = {program, "1", "alice", "t", "1", options};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        setenv("PRINTER", "Q", 1);
        if (cupsServer != nullptr) {
            setenv("CUPS_SERVER", cupsServer, 1);
        }
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        unsetenv("PRINTER");
        unsetenv("CUPS_SERVER");
        ::close(fds[0]);
        *input = fds[1];
        return pid;
    }
    // nuvsrv (see spawn) given a one-face job whose stream stays open, once
    // it has asked for the face to be printed; 0 when it got not so far.
    pid_t spawnUpToTheFace(int* input, const std::string& options = "",
                           const char* cupsServer = nullptr) const
    {
        const pid_t pid = spawn(input, options, cupsServer);
        const Bytes stream = join({serviceBundles(), bundle(7, "face")});
        if (pid == 0 ||
            ::write(*input, stream.data(), stream.size()) != static_cast<ssize_t>(stream.size()) ||
            !nuvtest::pollUntil([&] { return service_.requestCount("PrintSlice.PrintFace") == 1; })) {
            if (pid != 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            return 0;
        }
        return pid;
    }
    // Waits for the program; its exit status, -1 when it did not exit.
    static int exitStatus(pid_t pid)
    {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
};

TEST_F(BackendProgram, ListsItselfAndChecksItsArguments)
{
    const auto list = nuvtest::runProgram(NUVDRIVER_BACKEND, {});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, "network nuvsrv \"Unknown\" \"Nuvara Velora Suite 2 service\"\n");

    setenv("PRINTER", "Q", 1);
    EXPECT_EQ(nuvtest::runProgram(NUVDRIVER_BACKEND, {"1", "alice", "t", "1"}).exitCode, 1);
    EXPECT_EQ(
        nuvtest::runProgram(NUVDRIVER_BACKEND, {"1", "alice", "t", "1", "", root_.real("/missing")}).exitCode,
        1);
    unsetenv("PRINTER");
    const std::string file = root_.real("/job.bdl");
    const Bytes stream = serviceBundles();
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    }
    EXPECT_EQ(nuvtest::runProgram(NUVDRIVER_BACKEND, {"1", "alice", "t", "1", "", file}).exitCode,
              1); // no PRINTER
    setenv("PRINTER", "Q", 1);
    EXPECT_EQ(nuvtest::runProgram(NUVDRIVER_BACKEND, {"1", "alice", "t", "1", "", file}).exitCode, 0);
    unsetenv("PRINTER");
    EXPECT_EQ(service_.requestCount("PrintSlice.AddJob"), 1u);
    EXPECT_EQ(service_.requestCount("PrintSlice.RemoveJob"), 1u);
}

TEST_F(BackendProgram, SigtermRemovesTheJob)
{
    // The job is on its way when the face has been printed; the stream stays open.
    int input = -1;
    const pid_t pid = spawnUpToTheFace(&input);
    ASSERT_NE(pid, 0);
    ::kill(pid, SIGTERM);
    // The signal ends the wait for the stream at once, whenever it comes:
    // the stream stays open until the job has been removed.
    const bool removedAtOnce =
        nuvtest::pollUntil([&] { return service_.requestCount("PrintSlice.RemoveJob") == 1; });
    ::close(input);
    EXPECT_EQ(exitStatus(pid), 0);
    EXPECT_EQ(service_.requestCount("PrintSlice.RemoveJob"), 1u);
    EXPECT_TRUE(removedAtOnce);
}

// A SIGTERM while the back end waits for a face's answer: it stops waiting,
// answers CANCEL to the event its job waits on and removes the job, again
// while the service answers that it is still busy with it.
TEST_F(BackendProgram, SigtermWhileWaitingCancelsTheJobAtTheService)
{
    service_.answer("PrintSlice.PrintFace", ServiceAnswer::silence());
    service_.answer("PrintSlice.GetJobId", ServiceAnswer::result(content("JOB000007")));
    service_.answer("PrintSlice.GetUnexpectedEvent",
                    ServiceAnswer::result(content("MONTARO_OPT_MAGNETIC:OK,CANCEL")));
    service_.answerOnce("PrintSlice.RemoveJob",
                        ServiceAnswer::error(1702, "(W) Cannot perform action: action already in progress"));
    int input = -1;
    const pid_t pid = spawnUpToTheFace(&input);
    ASSERT_NE(pid, 0);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitStatus(pid), 0);
    ::close(input);
    const std::string cancel = R"(PrintSlice.SetUnexpectedEventAction {"contentMap":[{"DeviceName":"Q"},)"
                               R"({"Action":"CANCEL"},{"Event":"MONTARO_OPT_MAGNETIC"}]})";
    const std::string removal = R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"}]})";
    const std::vector<std::string> all = trace(service_);
    const auto face = std::find(all.begin(), all.end(), R"(PrintSlice.PrintFace {"content":"JOB000007"})");
    ASSERT_NE(face, all.end());
    const std::vector<std::string> turn = {R"(PrintSlice.GetJobId {"content":"Q"})",
                                           R"(PrintSlice.GetUnexpectedEvent {"content":"Q"})", cancel,
                                           removal};
    std::vector<std::string> expected = turn;
    expected.insert(expected.end(), turn.begin(), turn.end());
    EXPECT_EQ(std::vector<std::string>(face + 1, all.end()), expected);
}

// A SIGTERM that the scheduler did not send as the job's cancel (CUPS
// stopping, whose socket no longer answers): the job is removed without an
// answer to its event and without an end, so that the service keeps its
// printed cards for the job's next run. With the scheduler's job-uuid in the
// options, the back end names its CUPS job.
TEST_F(BackendProgram, SigtermOfAStoppingSchedulerKeepsTheJobForItsNextRun)
{
    service_.answer("PrintSlice.PrintFace", ServiceAnswer::silence());
    service_.answer("PrintSlice.GetJobId", ServiceAnswer::result(content("JOB000007")));
    service_.answer("PrintSlice.GetUnexpectedEvent",
                    ServiceAnswer::result(content("MONTARO_OPT_MAGNETIC:OK,CANCEL")));
    service_.answerOnce("PrintSlice.RemoveJob",
                        ServiceAnswer::error(1702, "(W) Cannot perform action: action already in progress"));
    const std::string gone = root_.real("/var/run/cups-gone.sock");
    int input = -1;
    const pid_t pid = spawnUpToTheFace(
        &input, "job-uuid=urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f copies=1", gone.c_str());
    ASSERT_NE(pid, 0);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitStatus(pid), 0);
    ::close(input);
    const auto adds = service_.requests("PrintSlice.AddJob");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].params->getArray("contentMap")->getObject(4)->getValue<std::string>("JobUuid"),
              "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f");
    const std::string removal = R"(PrintSlice.RemoveJob {"contentMap":[{"TRMXJobId":"JOB000007"}]})";
    const std::vector<std::string> all = trace(service_);
    const auto face = std::find(all.begin(), all.end(), R"(PrintSlice.PrintFace {"content":"JOB000007"})");
    ASSERT_NE(face, all.end());
    EXPECT_EQ(std::vector<std::string>(face + 1, all.end()), (std::vector<std::string>{removal, removal}));
}

} // namespace
