// The standard family's monitor on a Device slice stand-in: what reaches the
// printer, in which chunks, and which checkpoints run when.

#include "MonitorDrivers.h"

#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

#include <string>
#include <vector>

namespace {

using nuvcore::type::DeviceTypeEnum;
using nuvtest::monitor::Kind;
using nuvtest::monitor::MonitorRig;

const std::string kStream = "<HEADER></HEADER><DOC Duplex=1><CARD><FACE><BINARY Size=4>abcd</BINARY></FACE>"
                            "</CARD></DOC><END>";

// The print data written before the stand-in's `sends`th send.
std::string writtenBefore(const MonitorRig& rig, std::size_t sends)
{
    std::string all;
    for (std::size_t i = 0; i < sends; ++i) {
        if (rig.device.sends[i].action == 1)
            all.append(rig.device.sends[i].data.begin(), rig.device.sends[i].data.end());
    }
    return all;
}

// The printer's answer to the card counter read.
nuvtest::monitor::Bytes counterAnswer(long long count)
{
    const std::string text = "inserted_head: " + std::to_string(count) + "\ninserted_global: 1";
    return {text.begin(), text.end()};
}

const std::string kCounterRead = "\x1bRco;card\r";
const std::string kSingleCounterRead = "\x1bRco;c\r";

// The printer's counter reads answered `counter` in order, the last one
// repeated; none: every read answered an error. With `single`, firmware
// without the counter summaries: "Rco;card" answers an error and its single
// counter ("Rco;c") the count alone.
void answerCounter(MonitorRig& rig, const std::vector<long long>& counter, bool single)
{
    rig.device.answers.clear();
    for (long long count : counter) {
        const std::string text = std::to_string(count);
        rig.device.answers.push_back(single ? nuvtest::monitor::Bytes(text.begin(), text.end())
                                            : counterAnswer(count));
    }
    if (counter.empty())
        rig.device.answers = {{'E', 'R', 'R'}};
    if (single) {
        rig.device.answerOf = [](const nuvtest::monitor::Bytes& command) {
            const std::string error = "ERR UNKNOWN COMMAND";
            return std::string(command.begin(), command.end()) == kCounterRead
                       ? std::optional<nuvtest::monitor::Bytes>(
                             nuvtest::monitor::Bytes(error.begin(), error.end()))
                       : std::nullopt;
        };
    }
}

// The counter reads of each kind the monitor sent.
long counterReads(const MonitorRig& rig, const std::string& read)
{
    return std::count_if(rig.device.sends.begin(), rig.device.sends.end(), [&](const auto& send) {
        return send.action == 0 && std::string(send.data.begin(), send.data.end()) == read;
    });
}

TEST(NuvaraLanguageMonitor, StreamSplitAtEveryPositionReachesThePrinterUnchangedWithItsCheckpoints)
{
    const std::vector<Kind> expected = {Kind::STARTJOB,
                                        Kind::OPTIONDUPLEX,
                                        Kind::BEFORECARDPRINT,
                                        Kind::BEFORE_FACE_PRINT,
                                        Kind::AFTER_FACE_PRINT,
                                        Kind::AFTERCARDPRINT,
                                        Kind::ENDDOC,
                                        Kind::END,
                                        Kind::ENDJOB};
    for (std::uint32_t cut = 0; cut <= kStream.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.answers = {counterAnswer(5)};
        ASSERT_EQ(rig.initialized, 0);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        unsigned int written = 0;
        EXPECT_EQ(rig.write(kStream.substr(0, cut), &written), 0);
        EXPECT_EQ(written, cut);
        EXPECT_EQ(rig.write(kStream.substr(cut), &written), 0);
        EXPECT_EQ(written, kStream.size() - cut);
        ASSERT_EQ(rig.monitor->EndDoc(), 0);

        EXPECT_EQ(rig.device.written(), kStream);
        EXPECT_EQ(rig.kinds(), expected);
        const std::string clientId = rig.checkpoints.front().data.at("DEV_COM_SESSION_CLIENT_ID_TOKEN");
        EXPECT_EQ(clientId.rfind("$INTCLID_PJLM_", 0), 0u);
        // The print data are written; the printer's card counter is read
        // right before the card's end goes, and once more after the card's
        // checkpoint while the card is not seen printed (it stays at 5).
        std::vector<std::size_t> reads;
        for (std::size_t i = 0; i < rig.device.sends.size(); ++i) {
            const auto& send = rig.device.sends[i];
            EXPECT_EQ(send.clientId, clientId);
            EXPECT_FALSE(send.data.empty());
            if (send.action == 1) { // DCSA_WRITE
                EXPECT_EQ(send.timeout, 300000u);
                continue;
            }
            EXPECT_EQ(send.action, 0); // DCSA_SEND
            EXPECT_EQ(std::string(send.data.begin(), send.data.end()), kCounterRead);
            EXPECT_EQ(send.timeout, 30000u);
            reads.push_back(i);
        }
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(writtenBefore(rig, reads[0]).find("</CARD>"), std::string::npos);
        EXPECT_NE(writtenBefore(rig, reads[0] + 2).find("</CARD>"), std::string::npos);
        EXPECT_EQ(writtenBefore(rig, reads[1]).find("</DOC>"), std::string::npos);
        EXPECT_NE(writtenBefore(rig, reads[1]).find("</CARD>"), std::string::npos);
        EXPECT_EQ(rig.monitor->cardsDelivered(), std::optional<unsigned int>(0u));
        // Each item's checkpoint runs once the item has been sent whole.
        const std::vector<std::string> itemEnds = {"",        "<DOC Duplex=1>", "<CARD>", "<FACE>", "</FACE>",
                                                   "</CARD>", "</DOC>",         "<END>",  ""};
        for (std::size_t i = 1; i + 1 < rig.checkpoints.size(); ++i) {
            const std::string before = writtenBefore(rig, rig.checkpoints[i].sends);
            EXPECT_TRUE(before.ends_with(itemEnds[i])) << i << ": " << before;
        }
        EXPECT_EQ(rig.checkpoints[1].data.count("DUPLEX_MODE"), 1u);
        EXPECT_EQ(rig.checkpoints.back().data.at("DUPLEX_MODE"), "true");
        EXPECT_TRUE(rig.monitor->checkpointData().empty());
    }
}

// A card counts as delivered only once the printer's card counter moved
// past it: a card whose data the printer took but holds (its cover open)
// does not, nor does a count the counter moved by for anything else. Older
// firmware's single card counter serves the same way; a printer without
// any counter cannot tell.
TEST(NuvaraLanguageMonitor, ACardCountsAsDeliveredOnceThePrinterCounterShowsIt)
{
    const std::string head = "<HEADER></HEADER><DOC Duplex=0>";
    const std::string card = "<CARD><FACE>aa</FACE></CARD>";
    struct Case
    {
        const char* name;
        int cards;
        // The counter at each read, the last one repeated: before each
        // card's end and after its checkpoint while it is not seen printed.
        std::vector<long long> counter;
        std::optional<unsigned int> delivered;
        bool single = false; // older firmware: the single counter alone
    };
    const Case cases[] = {
        {"each card seen printed after its end", 2, {5, 6, 6, 7}, 2},
        {"each card seen printed by older firmware's single counter", 2, {5, 6, 6, 7}, 2, true},
        {"the second card held in the printer", 2, {5, 6, 6, 6}, 1},
        {"no card printed yet", 1, {5}, 0},
        {"a card seen printed only at the next card's end", 2, {5, 5, 6, 7}, 2},
        {"the counter moved by more than the cards that ended", 1, {5, 9}, 1},
        {"the counter went back", 2, {5, 6, 3, 3}, 1},
        {"no card counter", 2, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        answerCounter(rig, c.counter, c.single);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        std::string stream = head;
        for (int i = 0; i < c.cards; ++i)
            stream += card;
        ASSERT_EQ(rig.write(stream + "</DOC><END>"), 0);
        EXPECT_EQ(rig.monitor->cardsDelivered(), c.delivered);
        // Firmware that has no summaries is asked for them once.
        if (c.single) {
            EXPECT_EQ(counterReads(rig, kCounterRead), 1);
            EXPECT_EQ(counterReads(rig, kSingleCounterRead), static_cast<long>(c.counter.size()));
        }
        ASSERT_EQ(rig.monitor->EndDoc(), 0);
        // A new document counts its own cards: none before its first.
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.monitor->cardsDelivered(), std::optional<unsigned int>(0u));
        ASSERT_EQ(rig.monitor->EndDoc(), 0);
    }
}

TEST(NuvaraLanguageMonitor, DocumentItemsAndOptions)
{
    struct Case
    {
        std::string stream;
        int result;
        std::vector<Kind> checkpoints; // between STARTJOB and ENDJOB
        bool duplex;
    };
    const std::vector<Case> cases = {
        {"<DOC Duplex=0><CARD></CARD>",
         0,
         {Kind::OPTIONDUPLEX, Kind::BEFORECARDPRINT, Kind::AFTERCARDPRINT},
         false},
        {"<DOC Duplex=2><CARD>", 1, {}, false},
        {"<OPTION Dpi=600x300><OPTION Dpi=300x300><OPTION Other=1>",
         0,
         {Kind::OPTIONDPI, Kind::OPTIONDPI},
         false},
        {"<MAG Size=3>abc</MAG>", 0, {Kind::OPTIONMAG}, false},
        {"\x1bSs\rno tags at all", 0, {}, false},
        {"<RETRANSFER x=1><card>", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        unsigned int written = 0;
        EXPECT_EQ(rig.write(c.stream, &written), c.result);
        EXPECT_EQ(written, c.stream.size());
        std::vector<Kind> seen = rig.kinds();
        seen.erase(seen.begin());
        EXPECT_EQ(seen, c.checkpoints);
        if (c.result == 0) {
            EXPECT_EQ(rig.device.written(), c.stream);
        }
        EXPECT_EQ(rig.monitor->checkpointData().count("DUPLEX_MODE"), c.duplex ? 1u : 0u);
    }
}

TEST(NuvaraLanguageMonitor, CancelAtACardStopsTheDocumentUntilTheNextOne)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    rig.verdict = [](Kind kind) { return kind != Kind::BEFORECARDPRINT; };
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    const std::string first = rig.monitor->checkpointData().at("DEV_COM_SESSION_CLIENT_ID_TOKEN");
    unsigned int written = 99;
    EXPECT_EQ(rig.write("<DOC Duplex=0><CARD><FACE>", &written), 62);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(rig.device.written(), "<DOC Duplex=0><CARD>");
    const std::size_t sent = rig.device.sends.size();
    EXPECT_EQ(rig.write("</FACE></CARD>", &written), 0);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(rig.device.sends.size(), sent);
    EXPECT_EQ(rig.monitor->EndDoc(), 0);
    EXPECT_EQ(rig.kinds().back(), Kind::ENDJOB);

    rig.verdict = [](Kind) { return true; };
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    const std::string second = rig.monitor->checkpointData().at("DEV_COM_SESSION_CLIENT_ID_TOKEN");
    EXPECT_NE(second, first);
    EXPECT_EQ(second.rfind("$INTCLID_PJLM_", 0), 0u);
    EXPECT_EQ(rig.write("<CARD>", &written), 0);
    EXPECT_EQ(written, 6u);
    EXPECT_EQ(rig.device.sends.back().clientId, second);
}

// A send that fails on the printer's link: the send-error checkpoint runs
// with the loss marked (it waits while the printer does not answer), then
// what the printer gave up with its stream goes again, a new document's start
// and the card from its <CARD>, so that every card reaches the printer whole
// once; the write goes on with the rest of its buffer.
TEST(NuvaraLanguageMonitor, AChunkLostWithTheLinkGoesAgainWithTheCardItBelongsTo)
{
    const std::string head = "<HEADER></HEADER><DOC Duplex=0>";
    const std::string card = "<CARD><FACE>aa</FACE></CARD>";
    struct Case
    {
        const char* name;
        std::string failing;     // the chunk whose send fails once
        std::string printer;     // what reached the printer
        std::vector<Kind> after; // the checkpoints from the failed send on
        int code = 25;           // the Device slice's code for the failed send
        // The printer's card counter at each read, the last one repeated:
        // before the card's end, its answer, after the loss.
        std::vector<long long> counter = {5};
        int result = 0;      // the write's
        bool single = false; // older firmware: the single counter alone
    };
    const Case cases[] = {
        {"the document's start",
         "<DOC Duplex=0>",
         "<HEADER></HEADER>" + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::OPTIONDUPLEX}},
        {"a card's start",
         "<CARD>",
         head + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::BEFORECARDPRINT}},
        {"the middle of a card",
         "aa</FACE>",
         head + "<CARD><FACE>" + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::AFTER_FACE_PRINT}},
        // The write after a card's end is refused when that end was never
        // answered: the card went with it and goes again, its checkpoint too.
        {"the chunk after a card's end",
         "</DOC>",
         head + card + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::AFTERCARDPRINT, Kind::ENDDOC}},
        // The write failed on its own, the card's end answered before it
        // (the printer switched off right after the card): the card is
        // printed and does not go again.
        {"the chunk after a card's end that was answered",
         "</DOC>",
         head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::ENDDOC},
         26},
        // The card's end went, its answer lost: the printer's card counter,
        // read before the end and again now, tells whether the card
        // printed. One that printed never goes again.
        {"a card's end that printed",
         "</CARD>",
         head + "<CARD><FACE>aa</FACE></DOC>",
         {Kind::RAWCOMMANDERROR, Kind::AFTERCARDPRINT, Kind::ENDDOC},
         25,
         {5, 6}},
        {"a card's end that did not print",
         "</CARD>",
         head + "<CARD><FACE>aa</FACE>" + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::AFTERCARDPRINT, Kind::ENDDOC},
         25,
         {5}},
        {"the chunk after a card's end that printed",
         "</DOC>",
         head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::ENDDOC},
         25,
         {5, 6}},
        {"the chunk after a card's end that printed, older firmware",
         "</DOC>",
         head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::ENDDOC},
         25,
         {5, 6},
         0,
         true},
        {"a card's end that did not print, older firmware",
         "</CARD>",
         head + "<CARD><FACE>aa</FACE>" + head + card + "</DOC>",
         {Kind::RAWCOMMANDERROR, Kind::AFTERCARDPRINT, Kind::ENDDOC},
         25,
         {5},
         0,
         true},
        // A printer that gives no card counter cannot tell: the job stops
        // with the bytes sent before the chunk, the card not sent again.
        {"the chunk after a card's end, no counter",
         "</DOC>",
         head + card,
         {Kind::RAWCOMMANDERROR},
         25,
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        const std::string stream = head + card + "</DOC>";
        // The write number of the failing chunk, from a clean pass.
        int failAt = -1;
        {
            MonitorRig probe(DeviceTypeEnum::DT_NUVARA);
            ASSERT_EQ(probe.monitor->StartDoc(), 0);
            ASSERT_EQ(probe.write(stream), 0);
            int writes = 0;
            for (const auto& send : probe.device.sends) {
                if (send.action != 1)
                    continue;
                if (std::string(send.data.begin(), send.data.end()) == c.failing)
                    failAt = writes;
                ++writes;
            }
        }
        ASSERT_GE(failAt, 0) << "no chunk " << c.failing;
        rig.device.failingWrites = {failAt};
        rig.device.failingWriteResult = c.code;
        answerCounter(rig, c.counter, c.single);
        unsigned int written = 0;
        EXPECT_EQ(rig.write(stream, &written), c.result);
        if (c.result == 0)
            EXPECT_EQ(written, stream.size());
        else
            EXPECT_EQ(rig.write("</DOC>", &written), 1) << "the job stopped";
        EXPECT_EQ(rig.device.written(), c.printer);
        const std::vector<Kind> kinds = rig.kinds();
        const auto lost = std::find(kinds.begin(), kinds.end(), Kind::RAWCOMMANDERROR);
        ASSERT_NE(lost, kinds.end());
        EXPECT_EQ(std::vector<Kind>(lost, std::min(kinds.end(), lost + static_cast<long>(c.after.size()))),
                  c.after);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::RAWCOMMANDERROR), 1);
        EXPECT_EQ(rig.checkpoints[static_cast<std::size_t>(lost - kinds.begin())].data.count("LINK_LOST"),
                  1u);
        EXPECT_EQ(rig.monitor->checkpointData().count("LINK_LOST"), 0u);
        EXPECT_EQ(clock.sleeps(), 0);
    }
}

// A card that the printer still holds as a document starts (at its print
// position, in its flip-over module or at its contactless station, as the
// start checkpoint read it: a card the service's earlier run left half
// printed, say) is given up with the printer's cancel before the
// document's first byte, so that its first feed does not push that card
// out spoiled. Not a card waiting at the feeder, nor when this service's
// last document on the printer ended whole (its last card may still be
// printing). A cancel the printer does not take fails the document's first
// chunk as a lost link: the cancel goes again before the document does.
TEST(NuvaraLanguageMonitor, ACardLeftInsideIsGivenUpBeforeTheDocument)
{
    const std::string cancel = "\x1bScs\r";
    enum class Earlier
    {
        None,  // the service's first document on the printer
        Whole, // its last one ended whole
        Cut,   // its last one stopped inside a card
    };
    struct Case
    {
        const char* name;
        int state; // raised at the start (0: none)
        Earlier earlier;
        bool refused;                    // the first cancel cannot be sent
        std::vector<std::string> before; // the cancels sent before the document's first byte
    };
    const Case cases[] = {
        {"a card at the print position", 88, Earlier::None, false, {"taken"}},
        {"a card in the flip-over module", 85, Earlier::None, false, {"taken"}},
        {"a card at the contactless station", 86, Earlier::None, false, {"taken"}},
        {"no card inside", 0, Earlier::None, false, {}},
        {"a card waiting at the feeder", 84, Earlier::None, false, {}},
        {"the last document ended whole", 88, Earlier::Whole, false, {}},
        {"the last document stopped inside a card", 88, Earlier::Cut, false, {"taken"}},
        {"the cancel not sent at first", 88, Earlier::None, true, {"failed", "taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA, true, 0, std::string("Corvel ") + c.name);
        rig.readStates = true;
        if (c.earlier != Earlier::None) {
            ASSERT_EQ(rig.monitor->StartDoc(), 0);
            EXPECT_EQ(rig.write(c.earlier == Earlier::Whole ? kStream
                                                            : "<HEADER></HEADER><DOC Duplex=1><CARD><FACE>"),
                      0);
            EXPECT_EQ(rig.monitor->EndDoc(), 0);
            rig.device.sends.clear();
        }
        if (c.state != 0)
            rig.device.states[c.state] = true;
        if (c.refused)
            rig.device.failingCommands = {rig.device.commands};
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(kStream), 0);
        EXPECT_EQ(rig.monitor->EndDoc(), 0);
        std::vector<std::string> before;
        bool written = false;
        for (const auto& send : rig.device.sends) {
            const bool isCancel =
                send.action == 0 && std::string(send.data.begin(), send.data.end()) == cancel;
            EXPECT_FALSE(isCancel && written) << "a cancel inside the document";
            if (isCancel && !written)
                before.push_back(send.ok ? "taken" : "failed");
            written = written || (send.action == 1 && send.ok);
        }
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(rig.device.written(), kStream) << "the document reaches the printer once, whole";
    }
}

// While the printer takes nothing the resend waits and tries again. A
// printer that answers but takes none of it after the retries cannot print:
// the checkpoint runs once more without the mark (its event waits on the
// operator), and its wait tries the resend at every turn. The job goes on
// once the printer takes it, or ends cancelled by the operator's answer;
// never does it go on without the chunk.
TEST(NuvaraLanguageMonitor, ALostChunkIsTriedAgainUntilThePrinterTakesItOrTheOperatorCancels)
{
    struct Case
    {
        const char* name;
        int failures;  // sends that fail, the chunk's own first
        int waitTurns; // turns of the operator's wait
        int result;
        unsigned int written;
        int marked; // checkpoints with the loss marked
        int plain;  // and without
        int tries;  // resends tried in the operator's wait
    };
    const Case cases[] = {
        {"taken at the third resend", 3, 0, 0, 13, 3, 0, 0},
        // The chunk, then the first send of each of the 20 resends and of the
        // wait's first two tries fail.
        {"taken in the operator's wait", 23, 5, 0, 13, 20, 1, 3},
        {"never taken: the operator cancels", 1000, 4, 62, 0, 20, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.waitTurns = c.waitTurns;
        // The operator cancels the wait that the printer did not end.
        rig.verdict = [&rig](Kind kind) {
            return kind != Kind::RAWCOMMANDERROR || rig.checkpoints.back().data.count("LINK_LOST") != 0;
        };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        // Chunks: "<CARD>", then "</CARD>", which fails with every resend
        // (its card and it) until the printer takes it.
        for (int i = 1; i <= c.failures; ++i)
            rig.device.failingWrites.insert(i);
        // The printer's card counter shows the card never printed.
        rig.device.answers = {counterAnswer(5)};
        unsigned int written = 0;
        EXPECT_EQ(rig.write("<CARD></CARD>", &written), c.result);
        EXPECT_EQ(written, c.written);
        int marked = 0;
        int plain = 0;
        for (const auto& checkpoint : rig.checkpoints) {
            if (checkpoint.kind == Kind::RAWCOMMANDERROR)
                ++(checkpoint.data.count("LINK_LOST") != 0 ? marked : plain);
        }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(rig.dataTries, c.tries);
        EXPECT_EQ(clock.pauses(),
                  std::vector<nuvcore::Clock::duration>(static_cast<std::size_t>(marked + plain - 1),
                                                        std::chrono::milliseconds(500)));
        if (c.result == 0) {
            EXPECT_EQ(rig.device.written(), "<CARD><CARD></CARD>");
            EXPECT_EQ(rig.kinds().back(), Kind::AFTERCARDPRINT);
        } else {
            EXPECT_EQ(rig.device.written(), "<CARD>");
            EXPECT_EQ(rig.write("<CARD>", &written), 0);
            EXPECT_EQ(written, 0u);
        }
    }
}

// The operator's cancel at a send that failed, at once or at a resend once
// the printer answered again: the write answers the job cancelled (the
// processor would take a write of nothing for a failure), then stops.
TEST(NuvaraLanguageMonitor, RawCommandErrorCancelStopsWriting)
{
    struct Case
    {
        const char* name;
        std::set<int> failingWrites;
        int goOnFirst; // RAWCOMMANDERROR verdicts that let the job go on first
        int writes;    // sends tried
    };
    const Case cases[] = {
        {"a chunk of the buffer", {0}, 0, 1},
        {"the chunk sent again", {0, 1}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        int goOn = c.goOnFirst;
        rig.verdict = [&goOn](Kind kind) { return kind != Kind::RAWCOMMANDERROR || goOn-- > 0; };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        rig.device.failingWrites = c.failingWrites;
        unsigned int written = 5;
        EXPECT_EQ(rig.write("<CARD></CARD>", &written), 62);
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(rig.write("<CARD>", &written), 0);
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(rig.device.writes, c.writes);
    }
}

TEST(NuvaraLanguageMonitor, WriteOutsideADocumentAndTheTrivialFamily)
{
    MonitorRig nuvara(DeviceTypeEnum::DT_NUVARA);
    unsigned int written = 7;
    EXPECT_EQ(nuvara.write("<CARD>", &written), 1);
    EXPECT_EQ(written, 0u);
    EXPECT_TRUE(nuvara.device.sends.empty());

    MonitorRig trivial(DeviceTypeEnum::DT_TRIVIAL);
    ASSERT_EQ(trivial.initialized, 0);
    ASSERT_EQ(trivial.monitor->StartDoc(), 0);
    EXPECT_EQ(trivial.write("<CARD>whole</CARD>", &written), 0);
    EXPECT_EQ(written, 18u);
    ASSERT_EQ(trivial.device.sends.size(), 1u);
    EXPECT_EQ(trivial.device.written(), "<CARD>whole</CARD>");
    trivial.device.sendResult = 25;
    EXPECT_EQ(trivial.write("x", &written), 25);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(trivial.monitor->EndDoc(), 0);
    EXPECT_EQ(trivial.kinds(), (std::vector<Kind>{Kind::STARTJOB, Kind::ENDJOB}));
}

} // namespace
