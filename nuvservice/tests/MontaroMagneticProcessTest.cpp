// Magnetic tracks and a silent printer on the Montaro retransfer family,
// through the real service: the emulated Montaro printer behind a private
// cupsd queue with our Montaro PPD, cards printed with PRINT requests whose
// options carry the track ("GMagT1Encoding" and "Track1Data") or handed as
// the CUPS back end hands them (the track as a MAGNETIC_TRACK bundle), and
// the operator answering on a second connection with SUPERVISION.GetEvent /
// SetEvent. The waits: a track for an encoder the printer lacks, an encoding
// the printer refuses, the printer falling silent before its card. Names and
// answers come from the transcribed definition tables.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include "nuvemu/Fault.h"
#include <nuvara/com/Device.h>
#include <nuvcore/bundle/Bundle.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"
#include "ResourceBundles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <spawn.h>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using nuvtest::ManagedPrinterService;

// "NAME:ANSWERS" of a Montaro row of the transcription, as the service shows
// a waiting event.
std::string montaroEvent(const std::string& name)
{
    std::ifstream in(std::string(NUVSERVICE_TEST_DATA_DIR) + "/unexpected_event_tables.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string family, kind, rowName, answers;
        fields >> family >> kind >> rowName;
        if (family != "montaro" || rowName != name)
            continue;
        while (fields >> answers) {
        }
        return rowName + ":" + answers;
    }
    return name + ":(no row)";
}

// A track in the job's options: its coding word, the escape command with
// which the printer encodes it, and the option and event of its encoder.
struct Track
{
    const char* coding;
    const char* encoding;
    const char* option;
    const char* event;
};
constexpr const char* kTrackData = "NUVARA42";
const Track kIso{"ISO1", "M0,8.NUVARA42", "ISOMagEncoder", "MONTARO_OPT_MAGNETIC"};
const Track kJis{"JIS2", "M5,8.NUVARA42", "JIS2MagEncoder", "MONTARO_OPT_MAGNETIC_JIS2"};

// The printer's cancel of its job (a restart), as the emulator records it.
constexpr const char* kCancel = "@2,1.";
// "(W) Cannot perform action: job canceled", the reply to a Print whose job
// the operator canceled.
constexpr int kJobCanceled = 1705;
// "(E) Invalid parameters", the reply to a Print slice request whose
// parameters the slice refuses.
constexpr int kInvalidParameters = 100152;
// "(W) Invalid printing session": the Print slice knows no such job.
constexpr int kNoSuchJob = 1701;

class MontaroMagneticProcessTest : public ::testing::Test
{
protected:
    bool startService()
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = ManagedPrinterService::realMontaroService();
        const std::string failure = service_->startSupervised();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    std::string ask(const std::string& method, const std::string& params) const
    {
        return service_->ask(method, params);
    }
    // A session (the job starts with it) of one-sided cards of a small
    // picture, with `options` after the ribbon; false when there is none.
    bool beginSession(const std::string& options = "")
    {
        session_ = ManagedPrinterService::resultText(ask("PRINT.Begin", R"({"device":"P"})"));
        if (session_.rfind("JOB", 0) != 0) {
            ADD_FAILURE() << "no session: " << session_;
            return false;
        }
        const std::string named = R"({"session":")" + session_ + "\"";
        const std::string set = ask("PRINT.Set", named + R"(,"data":"GRibbonType=RC_YMCK_A)" +
                                                     (options.empty() ? "" : ";" + options) + "\"}");
        EXPECT_EQ(ManagedPrinterService::errorCode(set), 0) << set;
        const std::string bitmap =
            ask("PRINT.SetBitmap", named + R"(,"face":"front","panel":"color","data":")" +
                                       printtest::base64Data(printtest::bmp24(64, 40, 0x30)) + "\"}");
        EXPECT_EQ(ManagedPrinterService::errorCode(bitmap), 0) << bitmap;
        return true;
    }
    static std::string trackOptions(const Track& track)
    {
        return std::string("GMagT1Encoding=") + track.coding + ";Track1Data=" + kTrackData;
    }
    // PRINT.Print of the session (one card), answered on a connection of its
    // own while the test plays the operator.
    std::future<std::string> print() const
    {
        const std::string params = R"({"session":")" + session_ + "\"}";
        return std::async(std::launch::async, [this, params] { return ask("PRINT.Print", params); });
    }
    void endSession() const
    {
        const std::string ended = ask("PRINT.End", R"({"session":")" + session_ + "\"}");
        EXPECT_EQ(ManagedPrinterService::resultText(ended), "OK") << ended;
    }
    // One card of a new session printed without a wait: its Print reply.
    std::string printOneCard(const std::string& options = "")
    {
        if (!beginSession(options))
            return "(no session)";
        const std::string reply = print().get();
        endSession();
        return reply;
    }

    // A job added as the CUPS back end adds one (PrintSlice.AddJob), with its
    // options (the ribbon, the coding of track 1), the track as a
    // MAGNETIC_TRACK bundle (the track's character, then its data) and a
    // small colour front, each stored over the resource socket and handed by
    // id: the job's id, empty when a step failed. With `inlineTrack` the
    // track's data goes inline instead, that value as its "TrackNb".
    std::string addBackEndJob(const std::string& inlineTrack = "") const
    {
        const std::string added =
            ask("PrintSlice.AddJob",
                R"({"contentMap":[{"DeviceName":")" + std::string(ManagedPrinterService::kPrinter) + "\"}]}");
        const std::string job = content(added);
        if (job.empty()) {
            ADD_FAILURE() << "AddJob: " << added;
            return std::string();
        }
        const std::string options = jobOptions();
        const std::string image = jobImage();
        const std::pair<const char*, std::string> steps[] = {
            {"PrintSlice.SetOptions", store(nuvcore::Bundle::OPTIONS, options)},
            {"PrintSlice.SetMagneticData",
             store(nuvcore::Bundle::MAGNETIC_TRACK, std::string("1") + kTrackData)},
            {"PrintSlice.SetBitmap", store(nuvcore::Bundle::BITMAP, image)},
        };
        for (const auto& [method, dataId] : steps) {
            const bool inlined = !inlineTrack.empty() && std::string(method) == "PrintSlice.SetMagneticData";
            const std::string reply =
                inlined ? setInlineTrack(job, inlineTrack)
                        : ask(method, R"({"contentMap":[{"TRMXJobId":")" + job + R"("},{"DataId":")" +
                                          dataId + R"("},{"AutoDelete":"true"}]})");
            if (dataId.empty() || ManagedPrinterService::errorCode(reply) != 0) {
                ADD_FAILURE() << method << " " << dataId << ": " << reply;
                return std::string();
            }
        }
        return job;
    }
    // PrintSlice.SetMagneticData of the job in its inline form: the track's
    // data in Base64 and its number as given.
    std::string setInlineTrack(const std::string& job, const std::string& trackNb) const
    {
        const std::string data(kTrackData);
        return ask("PrintSlice.SetMagneticData",
                   R"({"contentMap":[{"TRMXJobId":")" + job + R"("},{"Data":")" +
                       printtest::base64Data(std::vector<unsigned char>(data.begin(), data.end())) +
                       R"("},{"TrackNb":")" + trackNb + "\"}]}");
    }
    // The job's OPTIONS payload: a Montaro ribbon and an ISO1 first track.
    static std::string jobOptions()
    {
        std::string options;
        for (const char* text : {"GRibbonType", "RC_YMCK_A", "GMagT1Encoding", "ISO1", "GColorProfileMode",
                                 "NOPROFILE", "IGSendSpoolerSession", "OFF"})
            options.append(text).push_back('\0');
        return options;
    }
    // The job's BITMAP payload: width, height and depth, then the pixels.
    static std::string jobImage()
    {
        const std::vector<unsigned char> file = printtest::bmp24(64, 40, 0x30);
        std::string image(12, '\0');
        nuvcore::BundleRecord::writeWords(reinterpret_cast<unsigned char*>(image.data()), {64, 40, 24});
        image.append(file.begin() + 54, file.end());
        return image;
    }
    // The bundle stream the raster filter hands the CUPS back end for the
    // job addBackEndJob makes: the service's two naming bundles first.
    static std::string backEndStream()
    {
        const auto bundle = [](std::uint32_t type, const std::string& payload) {
            std::string out(8, '\0');
            nuvcore::BundleRecord::writeWords(reinterpret_cast<unsigned char*>(out.data()),
                                              {static_cast<std::uint32_t>(8 + payload.size()), type});
            return out + payload;
        };
        const std::string options = jobOptions();
        const std::string image = jobImage();
        return bundle(0, std::string("NuvCmdServer\0", 13)) + bundle(1, std::string("00\0\0", 4)) +
               bundle(nuvcore::Bundle::OPTIONS, options) +
               bundle(nuvcore::Bundle::MAGNETIC_TRACK, std::string("1") + kTrackData) +
               bundle(nuvcore::Bundle::BITMAP, image);
    }
    // The printer's job as PrintSlice.GetJobId names it; empty when it has none.
    std::string printerJob() const { return content(ask("PrintSlice.GetJobId", R"({"content":"P"})")); }

    std::string store(std::uint32_t type, const std::string& payload) const
    {
        return nuvtest::storeBundle(ManagedPrinterService::kPipe, ManagedPrinterService::kPrinter, type,
                                    payload);
    }
    // The "content" text of a slice's reply; empty for an error.
    static std::string content(const std::string& reply)
    {
        try {
            auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
            return object->getObject("result")->getValue<std::string>("content");
        } catch (const std::exception&) {
            return std::string();
        }
    }
    // PrintSlice.PrintFace of the job, answered on a connection of its own.
    std::future<std::string> printFace(const std::string& job) const
    {
        return std::async(std::launch::async, [this, job] {
            return ask("PrintSlice.PrintFace", "{\"content\":\"" + job + "\"}");
        });
    }
    void removeJob(const std::string& job) const
    {
        const std::string removed =
            ask("PrintSlice.RemoveJob", R"({"contentMap":[{"TRMXJobId":")" + job + "\"}]}");
        EXPECT_EQ(ManagedPrinterService::errorCode(removed), 0) << removed;
    }

    // Prints the face of a back end's job and removes the job: its card is
    // delivered, with its track encoded, after the cards of `before`.
    void expectPrintedWithItsTrack(const std::string& job, std::vector<std::string> before) const
    {
        const std::string reply = printFace(job).get();
        EXPECT_EQ(ManagedPrinterService::errorCode(reply), 0) << reply << service_->sliceLog();
        removeJob(job);
        before.push_back(nuvemu::JobState::kDelivered);
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == before; }))
            << service_->sliceLog();
        EXPECT_EQ(outcomes(), before);
        EXPECT_EQ(sent(kIso.encoding), 1);
        EXPECT_EQ(encodings(), 1);
    }

    // The first card was dropped unencoded; once the printer has the ISO
    // encoder, the next job of the back end prints with its track.
    void expectTheNextJobPrintsAfterTheDroppedCard()
    {
        EXPECT_EQ(encodings(), 0);
        EXPECT_EQ(outcomes(), std::vector<std::string>{nuvemu::JobState::kDropped}) << service_->sliceLog();
        setOption(kIso.option, true);
        const std::string next = addBackEndJob();
        ASSERT_FALSE(next.empty()) << service_->sliceLog();
        expectPrintedWithItsTrack(next, {nuvemu::JobState::kDropped});
    }

    std::string event() const
    {
        return ManagedPrinterService::resultText(ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
    }
    // Waits until the job waits on `expected` (another event may show first);
    // the event then shown.
    std::string waitForEvent(const std::string& expected) const
    {
        std::string shown;
        ManagedPrinterService::pollEvery([&] {
            shown = event();
            return shown == expected;
        });
        return shown;
    }
    std::string infosEvent() const
    {
        const std::string reply = ask("SUPERVISION.GetInfos", R"({"device":"P"})");
        try {
            auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
            return object->getObject("result")->getObject("P")->getValue<std::string>("event");
        } catch (const std::exception&) {
            return "(no event in " + reply + ")";
        }
    }
    int answer(const std::string& action) const
    {
        return ManagedPrinterService::errorCode(
            ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + action + "\"}"));
    }
    // The waiting event shown alike by GetEvent and GetInfos, and every
    // answer but CANCEL (which all these rows offer alone) refused.
    void expectWaitingOnlyForCancel(const std::string& expected)
    {
        ASSERT_EQ(waitForEvent(expected), expected) << service_->sliceLog();
        EXPECT_EQ(infosEvent(), expected);
        const std::string name = expected.substr(0, expected.find(':'));
        for (const char* refused : {"OK", "RETRY"})
            EXPECT_EQ(answer(name + ":" + refused), 1001) << refused;
        EXPECT_EQ(event(), expected) << "a refused answer ends nothing";
    }
    // CANCEL ends the wait and the job: Print answers the job canceled, no
    // event is left.
    void cancel(const std::string& name, std::future<std::string>& job) const
    {
        EXPECT_EQ(answer(name + ":CANCEL"), 0);
        const std::string reply = job.get();
        EXPECT_EQ(ManagedPrinterService::errorCode(reply), kJobCanceled) << reply;
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return event() == "NONE"; })) << event();
    }

    void setOption(const char* option, bool present)
    {
        service_->printer().update(
            [&](nuvemu::PrinterState& s) { EXPECT_TRUE(s.montaro.setOption(option, present)); });
    }
    // The printer falls silent once the session began; a job sent then
    // waits on PRINTER_OFFLINE, which offers CANCEL only. False when the
    // service never saw the printer offline (nothing was sent).
    bool printToASilentPrinter(std::future<std::string>* job)
    {
        service_->printer().faultAlways(nuvemu::Fault::noAnswer(std::chrono::milliseconds(0)));
        if (!serviceSeesOffline()) {
            ADD_FAILURE() << "the service never saw the printer offline\n" << service_->sliceLog();
            return false;
        }
        *job = print();
        expectWaitingOnlyForCancel(montaroEvent("PRINTER_OFFLINE"));
        return true;
    }
    // Waits until the service's supervision shows the printer offline.
    bool serviceSeesOffline() const
    {
        return ManagedPrinterService::pollEvery([&] {
            return ask("SUPERVISION.GetInfos", "").find(R"("minor":"PRINTER_OFFLINE")") != std::string::npos;
        });
    }
    long sent(const std::string& command) const
    {
        const std::vector<std::string> all = service_->printer().state().montaro.passThrough;
        return std::count(all.begin(), all.end(), command);
    }
    long encodings() const
    {
        const std::vector<std::string> all = service_->printer().state().montaro.passThrough;
        return std::count_if(all.begin(), all.end(),
                             [](const std::string& c) { return c.rfind("M", 0) == 0; });
    }
    std::vector<std::string> outcomes() const
    {
        std::vector<std::string> out;
        for (const nuvemu::CardRecord& card : service_->printer().state().job.ledger)
            out.push_back(card.outcome);
        return out;
    }
    int fed() const { return service_->printer().state().job.cardsFed; }

    std::unique_ptr<ManagedPrinterService> service_;
    std::string session_;
};

// A track for an encoder the printer lacks (the ISO one, the JIS2 one) stops
// the card at its encoder's checkpoint, after its panels were sent: only
// CANCEL ends the wait, the printer is told to cancel its job, and the card
// leaves it unprinted; nothing reaches the encoder. Once the printer has the
// encoder, the same job encodes the track and delivers its card.
TEST_F(MontaroMagneticProcessTest, TrackWithoutItsEncoderEndsOnlyByCancel)
{
    if (!startService())
        return;
    std::vector<std::string> ledger;
    for (const Track& track : {kIso, kJis}) {
        SCOPED_TRACE(track.event);
        ASSERT_TRUE(beginSession(trackOptions(track)));
        std::future<std::string> job = print();
        expectWaitingOnlyForCancel(montaroEvent(track.event));
        cancel(track.event, job);
        endSession();
        EXPECT_EQ(sent(kCancel), 1);
        EXPECT_EQ(encodings(), 0);
        ledger.push_back(nuvemu::JobState::kDropped);
        EXPECT_EQ(outcomes(), ledger) << service_->sliceLog();

        setOption(track.option, true);
        const std::string printed = printOneCard(trackOptions(track));
        EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
        ledger.push_back(nuvemu::JobState::kDelivered);
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == ledger; }));
        EXPECT_EQ(outcomes(), ledger);
        EXPECT_EQ(sent(track.encoding), 1);
        EXPECT_EQ(encodings(), 1);
        setOption(track.option, false);
        service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.passThrough.clear(); });
    }
    // A card without a track needs no encoder.
    EXPECT_EQ(ManagedPrinterService::resultText(printOneCard()), "OK") << service_->sliceLog();
    ledger.push_back(nuvemu::JobState::kDelivered);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == ledger; }));
    EXPECT_EQ(outcomes(), ledger);
    EXPECT_EQ(encodings(), 0);
}

// The printer refuses the encoding of the card's track: the job waits on
// ERR_MAGNETIC_DATA, which only CANCEL ends; the printer is told to cancel
// its job once and the card leaves it unprinted. The next job encodes the
// track and delivers its card.
TEST_F(MontaroMagneticProcessTest, RefusedEncodingWaitsOnMagneticDataUntilCancel)
{
    if (!startService())
        return;
    setOption(kIso.option, true);
    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.refusedCommands = {"M"}; });
    ASSERT_TRUE(beginSession(trackOptions(kIso)));
    std::future<std::string> job = print();
    expectWaitingOnlyForCancel(montaroEvent("ERR_MAGNETIC_DATA"));
    EXPECT_EQ(sent(kCancel), 0);
    cancel("ERR_MAGNETIC_DATA", job);
    endSession();
    EXPECT_EQ(sent(kCancel), 1);
    EXPECT_EQ(encodings(), 0);
    EXPECT_EQ(outcomes(), std::vector<std::string>{nuvemu::JobState::kDropped}) << service_->sliceLog();

    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.refusedCommands.clear(); });
    const std::string printed = printOneCard(trackOptions(kIso));
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
    const std::vector<std::string> ledger = {nuvemu::JobState::kDropped, nuvemu::JobState::kDelivered};
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == ledger; }))
        << service_->sliceLog();
    EXPECT_EQ(outcomes(), ledger);
    EXPECT_EQ(sent(kIso.encoding), 1);
}

// The printer falls silent once the job has started, before its card: the
// card waits on PRINTER_OFFLINE, which offers CANCEL only. Once the printer
// answers again the wait ends by itself, as a closed cover ends its own, and
// the card prints once; the printer is told to cancel nothing.
TEST_F(MontaroMagneticProcessTest, SilentPrinterMidJobGoesOnOnceItAnswersAgain)
{
    if (!startService() || !beginSession())
        return;
    std::future<std::string> job;
    ASSERT_TRUE(printToASilentPrinter(&job));

    service_->printer().clearFaults();
    const std::string reply = job.get();
    EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << reply << service_->sliceLog();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return event() == "NONE"; })) << event();
    endSession();
    const std::vector<std::string> ledger = {nuvemu::JobState::kDelivered};
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == ledger; }))
        << service_->sliceLog();
    EXPECT_EQ(outcomes(), ledger);
    EXPECT_EQ(fed(), 1);
    EXPECT_EQ(sent(kCancel), 0);
}

// The operator's CANCEL while the printer is silent ends the job canceled,
// and it stays so once the printer answers again: no card was fed, and the
// next job prints.
TEST_F(MontaroMagneticProcessTest, SilentPrinterMidJobCancelledDuringTheSilence)
{
    if (!startService() || !beginSession())
        return;
    std::future<std::string> job;
    ASSERT_TRUE(printToASilentPrinter(&job));

    EXPECT_EQ(answer("PRINTER_OFFLINE:CANCEL"), 0);
    const std::string reply = job.get();
    EXPECT_EQ(ManagedPrinterService::errorCode(reply), kJobCanceled) << reply;
    service_->printer().clearFaults();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return event() == "NONE"; })) << event();
    endSession();
    EXPECT_EQ(fed(), 0);

    const std::string printed = printOneCard();
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
    const std::vector<std::string> ledger = {nuvemu::JobState::kDelivered};
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return outcomes() == ledger; }))
        << service_->sliceLog();
    EXPECT_EQ(outcomes(), ledger);
}

// The back end's road: the track comes as a MAGNETIC_TRACK bundle beside the
// job's options, and the card waits for the missing ISO encoder as above;
// with the encoder, the track is encoded and the card delivered.
TEST_F(MontaroMagneticProcessTest, TrackBundleOfTheBackEndWaitsForItsEncoder)
{
    if (!startService())
        return;
    const std::string job = addBackEndJob();
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    std::future<std::string> printed = printFace(job);
    expectWaitingOnlyForCancel(montaroEvent(kIso.event));
    cancel(kIso.event, printed);
    removeJob(job);
    expectTheNextJobPrintsAfterTheDroppedCard();
}

// The track handed inline, its number as "TrackNb", is encoded on the card
// as the stored track bundle is; a "TrackNb" that names no track of the card
// is refused and leaves the job as it was.
TEST_F(MontaroMagneticProcessTest, InlineTrackIsEncodedLikeTheStoredOne)
{
    if (!startService())
        return;
    setOption(kIso.option, true);
    const std::string job = addBackEndJob("1");
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    for (const char* bad : {"0", "4", "x", ""}) {
        const std::string refused = setInlineTrack(job, bad);
        EXPECT_EQ(ManagedPrinterService::errorCode(refused), kInvalidParameters) << bad << ": " << refused;
    }
    expectPrintedWithItsTrack(job, {});
}

// CUPS cancels a job whose card waits for the missing ISO encoder: the back
// end, stopped by SIGTERM while it waits for the face's answer, answers the
// wait CANCEL and removes its job at the service before it exits. The card
// leaves the printer unprinted and the next job prints.
TEST_F(MontaroMagneticProcessTest, CancelledBackEndCancelsItsWaitingJob)
{
    if (!startService())
        return;
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    std::vector<std::string> args = {NUVSERVICE_BACKEND, "12", "alice", "card", "1", ""};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    setenv("PRINTER", ManagedPrinterService::kPrinter, 1);
    pid_t backEnd = 0;
    const int spawned = posix_spawn(&backEnd, NUVSERVICE_BACKEND, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("PRINTER");
    ::close(input[0]);
    ASSERT_EQ(spawned, 0);
    // The stream stays open, as while the filter still runs.
    const std::string stream = backEndStream();
    ASSERT_EQ(::write(input[1], stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
    const std::string waiting = montaroEvent(kIso.event);
    EXPECT_EQ(waitForEvent(waiting), waiting) << service_->sliceLog();
    const std::string job = printerJob();
    EXPECT_FALSE(job.empty());

    ::kill(backEnd, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(backEnd, &status, 0), backEnd);
    ::close(input[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(printerJob(), "") << service_->sliceLog();
    EXPECT_EQ(event(), "NONE");
    EXPECT_EQ(sent(kCancel), 1);
    expectTheNextJobPrintsAfterTheDroppedCard();
}

// A client that leaves while its face waits on the printer (a back end
// killed without a word) cannot be handed the answer: once the wait ends,
// the service ends the job itself and the printer takes the next one.
TEST_F(MontaroMagneticProcessTest, JobOfAClientGoneBeforeItsAnswerIsDropped)
{
    if (!startService())
        return;
    const std::string job = addBackEndJob();
    ASSERT_FALSE(job.empty()) << service_->sliceLog();
    {
        nuvtest::Client client = nuvtest::Client::unix(service_->socketPath());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(
            ManagedPrinterService::request("PrintSlice.PrintFace", "{\"content\":\"" + job + "\"}")));
        const std::string waiting = montaroEvent(kIso.event);
        ASSERT_EQ(waitForEvent(waiting), waiting) << service_->sliceLog();
    }
    EXPECT_EQ(printerJob(), job) << "the job waits on";
    EXPECT_EQ(answer(std::string(kIso.event) + ":CANCEL"), 0);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return printerJob().empty(); }))
        << service_->sliceLog();
    EXPECT_EQ(ManagedPrinterService::errorCode(
                  ask("PrintSlice.RemoveJob", R"({"contentMap":[{"TRMXJobId":")" + job + "\"}]}")),
              kNoSuchJob)
        << "nothing left to remove";
    expectTheNextJobPrintsAfterTheDroppedCard();
}

} // namespace
