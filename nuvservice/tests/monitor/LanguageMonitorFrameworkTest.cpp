// What every family's monitor shares: factories, initialisation, documents
// and their session client ids, the send, and the interrupt timer.

#include "MonitorDrivers.h"
#include "nuvprint/print/job/monitor/parser/LanguageParserFactory.h"
#include <nuvcore/bundle/Allocator.h>
#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using nuvcore::type::DeviceTypeEnum;
using nuvprint::job::monitor::AbstractLanguageMonitor;
using nuvtest::monitor::Kind;
using nuvtest::monitor::MonitorRig;

TEST(LanguageMonitorFramework, FactoriesBuildTheThreeFamiliesOnly)
{
    nuvcore::transversal::TransversalObjectProvider provider(nullptr);
    for (int type : {0, 4, -1}) {
        EXPECT_EQ(nuvprint::job::monitor::LanguageMonitorFactory::Build(static_cast<DeviceTypeEnum>(type),
                                                                        &provider, nullptr),
                  nullptr);
        EXPECT_EQ(nuvprint::job::monitor::parser::LanguageParserFactory::Build(
                      static_cast<DeviceTypeEnum>(type), &provider, nullptr),
                  nullptr);
    }
    for (int type : {1, 2, 3}) {
        std::unique_ptr<nuvprint::job::monitor::ILanguageMonitor> monitor(
            nuvprint::job::monitor::LanguageMonitorFactory::Build(static_cast<DeviceTypeEnum>(type),
                                                                  &provider, nullptr));
        EXPECT_NE(monitor, nullptr);
        std::unique_ptr<nuvprint::job::monitor::parser::ILanguageParser> parser(
            nuvprint::job::monitor::parser::LanguageParserFactory::Build(static_cast<DeviceTypeEnum>(type),
                                                                         &provider, nullptr));
        EXPECT_NE(parser, nullptr);
    }
}

TEST(LanguageMonitorFramework, InitializeNeedsTheJobsSurroundingsAndKeepsTheFirstOnes)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    ASSERT_EQ(rig.initialized, 0);
    EXPECT_EQ(rig.monitor->state(), AbstractLanguageMonitor::kReady);
    std::string other = "other";
    EXPECT_EQ(rig.monitor->Initialize(nullptr, &other, nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    EXPECT_EQ(rig.monitor->state(), AbstractLanguageMonitor::kDocumentOpen);
    EXPECT_EQ(rig.monitor->Initialize(&rig.interrupt, &rig.printer, &rig.jobData, &rig.caller, nullptr,
                                      &rig.manager),
              1);

    std::unique_ptr<AbstractLanguageMonitor> fresh(
        static_cast<AbstractLanguageMonitor*>(nuvprint::job::monitor::LanguageMonitorFactory::Build(
            DeviceTypeEnum::DT_NUVARA, &rig.provider, nullptr)));
    EXPECT_EQ(fresh->StartDoc(), 1);
    EXPECT_EQ(fresh->EndDoc(), 1);
    EXPECT_EQ(fresh->Initialize(nullptr, &rig.printer, nullptr, &rig.caller, nullptr, &rig.manager), 1);
    EXPECT_EQ(fresh->state(), AbstractLanguageMonitor::kNotInitialized);
    EXPECT_EQ(fresh->Initialize(nullptr, &rig.printer, &rig.jobData, &rig.caller, nullptr, nullptr), 1);
    EXPECT_EQ(fresh->Initialize(nullptr, &rig.printer, &rig.jobData, &rig.caller, nullptr, &rig.manager), 0);
}

TEST(LanguageMonitorFramework, DocumentsGetSessionsOfTheirOwn)
{
    for (auto family : {DeviceTypeEnum::DT_TRIVIAL, DeviceTypeEnum::DT_NUVARA, DeviceTypeEnum::DT_MONTARO}) {
        MonitorRig rig(family);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        const auto first = rig.monitor->checkpointData();
        EXPECT_EQ(rig.monitor->EndDoc(), 0);
        EXPECT_TRUE(rig.monitor->checkpointData().empty());
        EXPECT_EQ(rig.monitor->EndDoc(), 1);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        const auto second = rig.monitor->checkpointData();
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        const std::string a = first.at("DEV_COM_SESSION_CLIENT_ID_TOKEN");
        const std::string b = second.at("DEV_COM_SESSION_CLIENT_ID_TOKEN");
        EXPECT_NE(a, b);
        EXPECT_EQ(a.rfind("$INTCLID_PJLM_", 0), 0u);
        EXPECT_EQ(a.size(), 14u + 36u);
        // A monitor destroyed with an open document ends it first.
        rig.monitor.reset();
        EXPECT_EQ(rig.kinds().back(), family == DeviceTypeEnum::DT_MONTARO ? Kind::ENDJOB : Kind::ENDJOB);
        EXPECT_EQ(rig.kinds().size(), 4u);
    }
}

TEST(LanguageMonitorFramework, ACancelledStartLeavesTheMonitorReady)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    rig.verdict = [](Kind) { return false; };
    EXPECT_EQ(rig.monitor->StartDoc(), 62);
    EXPECT_EQ(rig.monitor->state(), AbstractLanguageMonitor::kReady);
    unsigned int written = 3;
    EXPECT_EQ(rig.write("<CARD>", &written), 1);
    EXPECT_EQ(written, 0u);
}

TEST(LanguageMonitorFramework, SendRefusesEmptyDataWithoutBusTrafficAndCopiesAnswers)
{
    MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
    unsigned char byte = 'x';
    unsigned int sent = 77;
    const std::string id = "id";
    EXPECT_EQ(rig.monitor->SendDataToDevice(&id, &byte, 0, &sent, false, nullptr, nullptr,
                                            nuvcore::type::DeviceComSessionAction::DCSA_WRITE, 1000),
              1);
    EXPECT_EQ(rig.monitor->SendDataToDevice(&id, nullptr, 1, &sent, false, nullptr, nullptr,
                                            nuvcore::type::DeviceComSessionAction::DCSA_WRITE, 1000),
              1);
    EXPECT_EQ(sent, 77u);
    EXPECT_TRUE(rig.device.sends.empty());

    rig.device.answers = {{1, 2, 3}};
    unsigned char* answer = nullptr;
    unsigned int length = 0;
    EXPECT_EQ(rig.monitor->SendDataToDevice(&id, &byte, 1, &sent, true, &answer, &length,
                                            nuvcore::type::DeviceComSessionAction::DCSA_SEND, 1234),
              0);
    EXPECT_EQ(sent, 1u);
    ASSERT_EQ(length, 3u);
    EXPECT_EQ(answer[2], 3);
    nuvcore::Allocator::dealloc(answer);
    EXPECT_EQ(rig.device.sends.back().timeout, 1234u);
    EXPECT_EQ(rig.device.sends.back().clientId, "id");

    rig.device.sendResult = 21;
    sent = 5;
    EXPECT_EQ(rig.monitor->SendDataToDevice(&id, &byte, 1, &sent, false, nullptr, nullptr,
                                            nuvcore::type::DeviceComSessionAction::DCSA_WRITE, 1),
              21);
    EXPECT_EQ(sent, 5u);
}

// Past the service's stop a family's monitor sends only the rest of the card
// the printer is taking, while the stop's time for it lasts, leaves the time
// to hear the printer's answer, and waits no longer than that time and the
// time a card's end is followed: no next card, no end of the document. The
// job is left (1), never cancelled (62), and the document closes without its
// end.
TEST(LanguageMonitorFramework, PastTheServicesStopOnlyTheCardBeingTakenGoesOn)
{
    const std::string command = std::string("\x1C\x50\x00\x00\x00\x00", 6);
    const std::string montaroCard = "D,CARD_BEGIN\nB,6," + command + "\nD,CARD_END\n";
    const std::string standardCard = "<CARD><FACE><BINARY Size=4>abcd</BINARY></FACE></CARD>";
    struct Case
    {
        const char* name;
        DeviceTypeEnum family;
        std::string before;               // written before the stop
        std::string after;                // written past it
        std::chrono::milliseconds passed; // since the stop, before the writes past it
        std::string sent;                 // the print data the printer gets past the stop
    };
    using std::chrono::milliseconds;
    const milliseconds over = AbstractLanguageMonitor::kStopCardTime;
    // Just the time to hear an answer left, and a little less.
    const milliseconds answerLeft = over - AbstractLanguageMonitor::kStopAnswerTime;
    const milliseconds lessLeft = answerLeft + milliseconds(1);
    const std::string standardRest = "<BINARY Size=4>abcd</BINARY></FACE></CARD>";
    const std::string montaroRest = "B,6," + command + "\nD,CARD_END\n";
    const Case cases[] = {
        {"standard, mid-card", DeviceTypeEnum::DT_NUVARA, "<DOC Duplex=0><CARD><FACE>",
         standardRest + standardCard, milliseconds(0), standardRest},
        {"standard, mid-card, the answer's time left", DeviceTypeEnum::DT_NUVARA,
         "<DOC Duplex=0><CARD><FACE>", standardRest + standardCard, answerLeft, standardRest},
        {"standard, mid-card, less left than an answer takes", DeviceTypeEnum::DT_NUVARA,
         "<DOC Duplex=0><CARD><FACE>", standardRest + standardCard, lessLeft, ""},
        {"standard, mid-card, its time over", DeviceTypeEnum::DT_NUVARA, "<DOC Duplex=0><CARD><FACE>",
         standardRest + standardCard, over, ""},
        {"standard, between cards", DeviceTypeEnum::DT_NUVARA, "<DOC Duplex=0>" + standardCard,
         standardCard + "</DOC><END>", milliseconds(0), ""},
        {"Montaro, mid-card", DeviceTypeEnum::DT_MONTARO, "D,DOC_BEGIN\nD,CARD_BEGIN\n",
         montaroRest + montaroCard, milliseconds(0), command},
        {"Montaro, mid-card, less left than an answer takes", DeviceTypeEnum::DT_MONTARO,
         "D,DOC_BEGIN\nD,CARD_BEGIN\n", montaroRest + montaroCard, lessLeft, ""},
        {"Montaro, mid-card, its time over", DeviceTypeEnum::DT_MONTARO, "D,DOC_BEGIN\nD,CARD_BEGIN\n",
         montaroRest + montaroCard, over, ""},
        {"Montaro, between cards", DeviceTypeEnum::DT_MONTARO, "D,DOC_BEGIN\n" + montaroCard,
         montaroCard + "D,DOC_END\n", milliseconds(0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(c.family);
        rig.device.answers = {{0x1C, 0x50, 0x00, 0x00, 0x00, 0x00}}; // a Montaro command's acknowledgement
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        ASSERT_EQ(rig.write(c.before), 0);
        const std::size_t sends = rig.device.sends.size();
        const std::size_t checkpoints = rig.checkpoints.size();
        rig.interrupt.set();
        // The interrupt timer's tick sees the stop first.
        Poco::Timer timer;
        rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
        clock.advance(c.passed);
        unsigned int written = 7;
        EXPECT_EQ(rig.write(c.after, &written), 1);
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(rig.monitor->EndDoc(), 1);
        std::string sent;
        for (std::size_t i = sends; i < rig.device.sends.size(); ++i) {
            const auto& send = rig.device.sends[i];
            const bool printData = c.family == DeviceTypeEnum::DT_MONTARO
                                       ? send.action == 0 && send.data.size() > 1 && send.data[1] == 0x50
                                       : send.action == 1;
            if (printData)
                sent.append(send.data.begin(), send.data.end());
            if (send.action != 3) {
                EXPECT_LE(send.timeout,
                          static_cast<unsigned>((AbstractLanguageMonitor::kStopCardTime +
                                                 AbstractLanguageMonitor::kStopCardEndTime - c.passed)
                                                    .count()));
            }
        }
        EXPECT_EQ(sent, c.sent);
        for (std::size_t i = checkpoints; i < rig.checkpoints.size(); ++i) {
            EXPECT_NE(rig.checkpoints[i].kind, Kind::BEFORECARDPRINT);
            EXPECT_NE(rig.checkpoints[i].kind, Kind::ENDJOB);
        }
    }
}

// Past the service's stop a card whose end went as the stop's time for it ran
// out is still seen through, kStopCardEndTime more: its end checkpoint runs,
// so that the job counts a card its end may have printed, and nothing of a
// next card goes. Past that time as well, the end checkpoint does not run.
TEST(LanguageMonitorFramework, PastTheServicesStopACardWhoseEndWentIsSeenThrough)
{
    const std::string ack = std::string("\x1C\x50\x00\x00\x00\x00", 6);
    const std::string print = std::string("\x1C\x50\x00\x00\x00\x02\x1B>", 8);
    struct Case
    {
        const char* name;
        DeviceTypeEnum family;
        std::string before;  // written before the stop
        std::string end;     // the card's end, and the next card
        std::string endSent; // the print data that ends the card
        bool endTimeOver;    // the card's end took its own time too
    };
    const Case cases[] = {
        {"standard", DeviceTypeEnum::DT_NUVARA,
         "<DOC Duplex=0><CARD><FACE><BINARY Size=4>abcd</BINARY></FACE>", "</CARD><CARD><FACE>", "</CARD>",
         false},
        {"standard, past its end's time", DeviceTypeEnum::DT_NUVARA,
         "<DOC Duplex=0><CARD><FACE><BINARY Size=4>abcd</BINARY></FACE>", "</CARD><CARD><FACE>", "</CARD>",
         true},
        {"Montaro", DeviceTypeEnum::DT_MONTARO, "D,DOC_BEGIN\nD,CARD_BEGIN\n",
         "B,8," + print + "\nD,CARD_END\nD,CARD_BEGIN\n", print, false},
        {"Montaro, past its end's time", DeviceTypeEnum::DT_MONTARO, "D,DOC_BEGIN\nD,CARD_BEGIN\n",
         "B,8," + print + "\nD,CARD_END\nD,CARD_BEGIN\n", print, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(c.family);
        // The stop's time for the card runs out as the card's end goes.
        const auto passes =
            c.endTimeOver ? AbstractLanguageMonitor::kStopCardTime + AbstractLanguageMonitor::kStopCardEndTime
                          : AbstractLanguageMonitor::kStopCardTime;
        const std::string endSent = c.endSent;
        rig.device.onWrite = [&clock, endSent, passes](const unsigned char* data, std::size_t length) {
            if (std::string(reinterpret_cast<const char*>(data), length) == endSent)
                clock.advance(passes);
        };
        rig.device.answerOf =
            [&clock, endSent, passes,
             ack](const nuvtest::monitor::Bytes& request) -> std::optional<nuvtest::monitor::Bytes> {
            if (std::string(request.begin(), request.end()) == endSent)
                clock.advance(passes);
            return nuvtest::monitor::Bytes(ack.begin(), ack.end());
        };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        ASSERT_EQ(rig.write(c.before), 0);
        rig.interrupt.set();
        Poco::Timer timer;
        rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
        const std::size_t checkpoints = rig.checkpoints.size();
        EXPECT_EQ(rig.write(c.end), 1);
        std::vector<Kind> after;
        for (std::size_t i = checkpoints; i < rig.checkpoints.size(); ++i)
            after.push_back(rig.checkpoints[i].kind);
        EXPECT_EQ(after, c.endTimeOver ? std::vector<Kind>{} : std::vector<Kind>{Kind::AFTERCARDPRINT});
        const bool endSentOnce =
            std::count_if(rig.device.sends.begin(), rig.device.sends.end(), [&](const auto& send) {
                return std::string(send.data.begin(), send.data.end()) == c.endSent;
            }) == 1;
        EXPECT_TRUE(endSentOnce);
    }
}

TEST(LanguageMonitorFramework, InterruptRequestsOncePerSignalWhileADocumentIsOpen)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    // The ticks are called here, not waited for; the timer stays in the past.
    Poco::Timer timer;
    auto interrupts = [&] {
        int n = 0;
        for (const auto& s : rig.device.sends)
            n += s.action == 3 ? 1 : 0;
        return n;
    };
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    rig.interrupt.set();
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    EXPECT_EQ(interrupts(), 0); // no document: nothing to interrupt

    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    rig.device.actionResults[3] = 1; // refused: asked again at every tick
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    EXPECT_EQ(interrupts(), 2);
    rig.device.actionResults[3] = 0;
    for (int i = 0; i < 3; ++i)
        rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    EXPECT_EQ(interrupts(), 3);
    EXPECT_EQ(rig.device.sends.back().clientId,
              rig.monitor->checkpointData().at("DEV_COM_SESSION_CLIENT_ID_TOKEN"));
    EXPECT_TRUE(rig.device.sends.back().data.empty());

    // A new signal, after the event was reset, is one more request.
    rig.interrupt.reset();
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    rig.interrupt.set();
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    EXPECT_EQ(interrupts(), 4);
    // Past the service's stop the document closes without its end.
    EXPECT_EQ(rig.monitor->EndDoc(), 1);
    EXPECT_EQ(rig.monitor->state(), AbstractLanguageMonitor::kReady);
    rig.monitor->onReceiveInterruptExecutionTimeoutTimer(timer);
    EXPECT_EQ(interrupts(), 4);
}

} // namespace

namespace {

TEST(LanguageMonitorFramework, TheInterruptTimerAsksOnItsOwnThread)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA, true, AbstractLanguageMonitor::kInterruptPeriodMs);
    rig.device.keep = false;
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    rig.interrupt.set();
    // Hang guard only: the timer's first tick comes after 50 ms.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (rig.device.interrupts.load() == 0 && std::chrono::steady_clock::now() < guard)
        std::this_thread::yield();
    EXPECT_EQ(rig.device.interrupts.load(), 1);
    rig.monitor.reset();
}

} // namespace
