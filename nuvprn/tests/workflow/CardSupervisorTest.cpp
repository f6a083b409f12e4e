// The card supervisors over recording face supervisors: the face flow of
// simplex and duplex cards, copies and the document head, the sink's busy
// and failing answers, magnetic tracks of both families, text rectangles,
// resource readers and the output buffer's bound.

#include "processor/FakeParts.h"
#include "workflow/RecordingFaces.h"

#include "montaro/MtarCommand.h"
#include "output/ExternalBufferAggregator.h"
#include "workflow/SinkRetry.h"
#include "workflow/card/CardSupervisor.h"
#include "workflow/card/CardSupervisorFactory.h"
#include "workflow/card/MtarCardSupervisor.h"
#include <nuvprn/option/GDataOptions.h>

#include <nuvprn/alloc/Allocator.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using nuvprn::test::FaceLog;
using nuvprn::test::RecordingSink;
using option::NuvGdiOptions;
using workflow::card::AbstractCardSupervisor;
using workflow::card::CardSupervisorFactory;
using workflow::card::ICardSupervisor;
using Persistence = nuvprn::type::AggregatePersistence;

// One location's entries as "text@weight" (a trailing '*' for persistence 1).
std::vector<std::string> entries(output::ExternalBufferAggregator& aggregator, int location)
{
    std::vector<std::string> list;
    // A location without an aggregator gives an empty list here, just like one without entries. An
    // entry of weight 8000 that goes after the card reads "<PASS>@8000*".
    output::InternalBufferAggregator* tagged = aggregator.get(location);
    for (auto* node = tagged != nullptr ? tagged->getFirst() : nullptr; node != nullptr; node = node->next) {
        list.push_back(std::string(reinterpret_cast<char*>(node->data), node->count) + "@" +
                       std::to_string(node->key) +
                       (node->persistence == Persistence::REMOVED_AFTER_CARD ? "*" : ""));
    }
    return list;
}

// Holds everything a card works with and lends it out by pointer: each test's card is local to the
// test and goes before these members do. A test alters faces_ or sink_ to make a step fail.
class CardSupervisorTest : public testing::Test
{
protected:
    CardSupervisorTest()
    {
        rectangles_.create(nullptr);
        media_.setResolution(300, 300, 1016, 648);
        // As the expected writes show, 0 and 1 frame the whole card, 2 and 3 the front face, 4 and
        // 5 the back face. Location 6, the document head, stays empty, so tests that want it put
        // it themselves.
        for (auto [location, text] : std::vector<std::pair<int, std::string>>{
                 {0, "<CH>"}, {1, "<CT>"}, {2, "<FH>"}, {3, "<FT>"}, {4, "<BH>"}, {5, "<BT>"}}) {
            put(location, text, 100, Persistence::KEPT);
        }
    }

    // Being a void function it can use ASSERT, which the constructor calling it could not. bytes
    // ends with the call while the entries are read later, so add has to copy the data.
    void put(int location, const std::string& text, unsigned short weight,
             Persistence::AggregatePersistenceType persistence)
    {
        std::string bytes = text;
        ASSERT_TRUE(aggregator_.get(location)->add(reinterpret_cast<unsigned char*>(bytes.data()),
                                                   static_cast<int>(bytes.size()), weight, persistence,
                                                   false));
    }

    // The result is null for a family the factory does not know. Each card gets new faces, but
    // they all write to the one log in faces_.
    std::unique_ptr<ICardSupervisor>
    build(PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY)
    {
        return std::unique_ptr<ICardSupervisor>(
            CardSupervisorFactory::build(&card_, &front_, &back_, &aggregator_, &readers_, &rectangles_,
                                         &media_, family, nuvprn::test::recordingFaces(faces_)));
    }

    // Null pixels stand for a face without a bitmap and pass size 0; otherwise two bytes are
    // announced as a 1 × 1 bitmap of 24 bits.
    int face(ICardSupervisor& card, const char* pixels = "px", bool last = false, unsigned index = 0)
    {
        return card.newFace(&sink_, nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(pixels)),
                            pixels != nullptr ? 2 : 0, 1, 1, 24, last, index);
    }

    // Shared with the recording faces, so it can still be read after the card has deleted them.
    std::shared_ptr<FaceLog> faces_ = std::make_shared<FaceLog>();
    option::GDataOptions card_, front_, back_;
    output::ExternalBufferAggregator aggregator_;
    nuvprn::test::FakeReaders readers_;
    graphic::rectangle::StdLGRectManager rectangles_;
    graphic::MediaDefinition media_;
    RecordingSink sink_;
};

TEST_F(CardSupervisorTest, FactoryBuildsTheFamilysCardWithTheFamilysFaces)
{
    // The card is a temporary and dies at the end of its statement, which is why the count of
    // destroyed faces is already 4 below.
    EXPECT_NE(dynamic_cast<workflow::card::CardSupervisor*>(build().get()), nullptr);
    EXPECT_NE(dynamic_cast<workflow::card::MtarCardSupervisor*>(build(PrinterFamily::MONTARO_FAMILY).get()),
              nullptr);
    EXPECT_EQ(build(static_cast<PrinterFamily::PrinterFamilyName>(2)), nullptr);
    // Two faces for each of the two cards built; the unknown family 2 created none.
    EXPECT_EQ(faces_->families, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(faces_->destroyed, 4) << "the card deletes both faces";
}

TEST_F(CardSupervisorTest, SimplexCardIsSentAtOnceWithTheDocumentHeadOnce)
{
    put(6, "<DH>", 100, Persistence::KEPT);
    auto card = build();
    card->setPrintingMode(30);
    card->setPrintingMode(31); // ignored
    // Without the duplex option a single face completes the card, so everything goes out in one
    // write. 4 is only the face number, passed through to the face supervisor.
    EXPECT_EQ(face(*card, "px", false, 4), ICardSupervisor::SENT);
    EXPECT_EQ(sink_.writes, (std::vector<std::string>{"<DH><CH><FH>[panels]<FT><CT>"}));
    EXPECT_EQ(aggregator_.get(6), nullptr) << "the document head goes out once per option set";
    EXPECT_EQ(card->getCommunicationStatus(), 0);
    EXPECT_EQ(faces_->faceNumbers, (std::vector<unsigned>{4}));
    EXPECT_EQ(faces_->calls.back(), "front.send");
    EXPECT_NE(std::find(faces_->calls.begin(), faces_->calls.end(), "front.mode 30"), faces_->calls.end());
    EXPECT_NE(std::find(faces_->calls.begin(), faces_->calls.end(), "front.process 2 1x1x24"),
              faces_->calls.end());
}

TEST_F(CardSupervisorTest, CopiesFlushTheSameCardAndTheHeadOnlyFirst)
{
    struct Row
    {
        int copies;
        std::vector<std::string> writes;
    };
    // A copy count of 0 acts like 1. With 3 the same card is written three times, each copy in a
    // write of its own.
    const std::vector<Row> rows = {
        {0, {"<DH><CH><FH>[panels]<FT><CT>"}},
        {1, {"<DH><CH><FH>[panels]<FT><CT>"}},
        {3, {"<DH><CH><FH>[panels]<FT><CT>", "<CH><FH>[panels]<FT><CT>", "<CH><FH>[panels]<FT><CT>"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.copies);
        sink_.writes.clear();
        // The aggregator is shared by all rows, so it is set up anew for each. After destroy,
        // location 6 has none and put would go through a null pointer, so cleanUp must come before
        // put. It also empties the other locations, or "<CH>" would be written twice. The back
        // face locations are not refilled, since a simplex card does not use them.
        aggregator_.destroy(6);
        ASSERT_EQ(aggregator_.get(6), nullptr);
        aggregator_.cleanUp();
        for (auto [location, text] : std::vector<std::pair<int, std::string>>{
                 {0, "<CH>"}, {1, "<CT>"}, {2, "<FH>"}, {3, "<FT>"}, {6, "<DH>"}}) {
            put(location, text, 100, Persistence::KEPT);
        }
        auto card = build();
        card->setCopyCount(row.copies);
        EXPECT_EQ(face(*card), ICardSupervisor::SENT);
        EXPECT_EQ(sink_.writes, row.writes);
    }
}

TEST_F(CardSupervisorTest, DuplexCardWaitsForItsBackFace)
{
    // With this value the card holds its front face back until a second newFace call.
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    auto card = build();
    EXPECT_EQ(face(*card, "f1", false, 0), ICardSupervisor::IN_PROGRESS);
    EXPECT_TRUE(sink_.writes.empty());
    EXPECT_EQ(face(*card, "b1", false, 1), ICardSupervisor::SENT);
    EXPECT_EQ(sink_.all(), "<CH><FH>[panels]<FT><BH>[panels]<BT><CT>");
    EXPECT_EQ(faces_->faceNumbers, (std::vector<unsigned>{0, 1}));
    const std::vector<std::string> expected = {"front.send", "back.send"};
    std::vector<std::string> sends;
    // Keeps the processing and sending calls and drops the others. Both faces are processed before
    // the first is sent, so no byte goes out before the back face has been processed.
    for (const std::string& call : faces_->calls) {
        if (call.ends_with(".send") || call.find(".process") != std::string::npos) {
            sends.push_back(call);
        }
    }
    EXPECT_EQ(sends, (std::vector<std::string>{"front.process 2 1x1x24", "back.process 2 1x1x24",
                                               "front.send", "back.send"}));
}

TEST_F(CardSupervisorTest, DuplexCardWithoutBackBitmapOrWithTheLastFaceFlagGoesOutFrontOnly)
{
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    {
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
        // A call without a bitmap still completes the card, but neither <BH> nor <BT> is written.
        EXPECT_EQ(face(*card, nullptr), ICardSupervisor::SENT);
        EXPECT_EQ(sink_.all(), "<CH><FH>[panels]<FT><CT>");
    }
    // The sink still holds the write of the first card, and all() would return it as well.
    sink_.writes.clear();
    auto card = build();
    EXPECT_EQ(face(*card, "px", true), ICardSupervisor::SENT) << "the last face of the document";
    EXPECT_EQ(sink_.all(), "<CH><FH>[panels]<FT><CT>");
}

TEST_F(CardSupervisorTest, FailuresAnswerZeroAndLeaveTheirStatus)
{
    {
        // Each block builds its own card, because the status belongs to the card, and puts the
        // result it changed back for the next block.
        faces_->processResult = false;
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
        EXPECT_EQ(card->getCommunicationStatus(), 0) << "processing failure keeps the previous status";
        EXPECT_TRUE(sink_.writes.empty());
        faces_->processResult = true;
    }
    {
        faces_->sendResult = 7;
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
        EXPECT_EQ(card->getCommunicationStatus(), 7) << "the face supervisor's code";
        faces_->sendResult = 0;
    }
    {
        sink_.result = 5;
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
        EXPECT_EQ(card->getCommunicationStatus(), 5) << "the sink's code";
        sink_.result = 0;
    }
    // Comes last, since the location is not restored. The absent tail is noticed before anything
    // is written: the sink is still empty, although the heads were there.
    aggregator_.destroy(1);
    auto card = build();
    EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
    EXPECT_EQ(card->getCommunicationStatus(), 61) << "no card tail";
    EXPECT_TRUE(sink_.writes.empty());
}

TEST_F(CardSupervisorTest, BusySinkIsRetriedABoundedNumberOfTimes)
{
    using workflow::kMaxBusyRetries;
    {
        // Three busy answers and then success make four attempts, of which one is recorded as a
        // write.
        sink_.busyAnswers = 3;
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::SENT);
        EXPECT_EQ(sink_.attempts, 4);
        EXPECT_EQ(sink_.writes.size(), 1u);
    }
    sink_.attempts = 0;
    sink_.writes.clear();
    // More busy answers than the limit allows, so the attempts end at their bound: the first one
    // plus kMaxBusyRetries.
    sink_.busyAnswers = 1000000;
    auto card = build();
    EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
    EXPECT_EQ(sink_.attempts, 1 + kMaxBusyRetries);
    EXPECT_EQ(card->getCommunicationStatus(), 61) << "a sink that stays busy fails the card";
    EXPECT_TRUE(sink_.writes.empty());
}

TEST_F(CardSupervisorTest, EntriesOfOneCardGoOnlyAfterASuccessfulCard)
{
    // The higher weight goes first: 8000 puts <PASS> before <FH> with its 100, and 50 puts <ONCE>
    // after <CH>.
    put(2, "<PASS>", 8000, Persistence::REMOVED_AFTER_CARD);
    put(0, "<ONCE>", 50, Persistence::REMOVED_AFTER_CARD);
    faces_->sendResult = 61;
    {
        auto card = build();
        EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
    }
    // After the failed card the entry is still there, so the next card can send it.
    EXPECT_EQ(entries(aggregator_, 2), (std::vector<std::string>{"<PASS>@8000*", "<FH>@100"}));
    faces_->sendResult = 0;
    auto card = build();
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    EXPECT_EQ(sink_.all(), "<CH><ONCE><PASS><FH>[panels]<FT><CT>");
    EXPECT_EQ(entries(aggregator_, 2), (std::vector<std::string>{"<FH>@100"}));
    EXPECT_EQ(entries(aggregator_, 0), (std::vector<std::string>{"<CH>@100"}));
    // The total goes down with the removed entry: of 10 bytes the 4 of <CH> are left.
    EXPECT_EQ(aggregator_.get(0)->getTotal(), 4u);
}

TEST_F(CardSupervisorTest, StandardMagneticTracks)
{
    auto card = build();
    unsigned char first[] = "OLD";
    // The data ends at the NUL: 8 bytes are passed, and only NEW is written.
    unsigned char second[] = "NEW\0tail";
    unsigned char third[] = "333";
    EXPECT_TRUE(card->addMagTrackData('1', 1, first, 3));
    EXPECT_TRUE(card->addMagTrackData('1', 2, second, 8)) << "replaces data and coding";
    EXPECT_TRUE(card->addMagTrackData('3', 3, third, 3));
    EXPECT_TRUE(card->addMagTrackData('2', 0, third, 3)) << "coding 0 is stored and not written";
    // Track '4' is refused, and so are null or empty data. The refusals leave track 1 as it was,
    // so NEW is still written below.
    EXPECT_FALSE(card->addMagTrackData('4', 1, third, 3));
    EXPECT_FALSE(card->addMagTrackData('1', 1, nullptr, 3));
    EXPECT_FALSE(card->addMagTrackData('1', 1, third, 0));
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    // The literal is split after \x1b because a hex escape takes in all hex digits that follow,
    // and D is one. Track 2 has coding 0 and does not appear.
    const std::string commands = "\x1b"
                                 "Dm;1;NEW\r\x1b"
                                 "Dm;3;333\r";
    // The size covers the two track commands of 10 bytes each and the 11 bytes of the Psync
    // command inside the section: 20 + 11 = 31. The first Psync stands before the section and is
    // not counted.
    EXPECT_EQ(sink_.all(), "<CH>\x1bPsync;7;1\r<MAG Size=" + std::to_string(commands.size() + 11) +
                               ">\x1bPsync;7;0\r" + commands + "</MAG><FH>[panels]<FT><CT>");
    EXPECT_EQ(entries(aggregator_, 2), (std::vector<std::string>{"<FH>@100"})) << "sent with one card only";
}

TEST_F(CardSupervisorTest, StandardMagneticTracksOfTheBackFaceAndOfTheLegacyDriver)
{
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    auto card = build();
    card->setIsLegacyDriver(true);
    unsigned char data[] = "T2";
    EXPECT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
    // Added after the front face was handed over, so the track belongs to the back face and is
    // written right before <BH>.
    EXPECT_TRUE(card->addMagTrackData('2', 2, data, 2));
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    EXPECT_EQ(sink_.all(), "<CH><FH>[panels]<FT>\x1b"
                           "Dm;2;T2\r<BH>[panels]<BT><CT>")
        << "no MAG section with the legacy driver";
    EXPECT_NE(std::find(faces_->calls.begin(), faces_->calls.end(), "back.legacy 1"), faces_->calls.end());
}

TEST_F(CardSupervisorTest, MontaroMagneticBlocks)
{
    auto card = build(PrinterFamily::MONTARO_FAMILY);
    unsigned char iso1[] = "ABC";
    unsigned char jis3[] = "12";
    unsigned char wrong[] = "99";
    ASSERT_TRUE(card->addMagTrackData('1', 1, iso1, 3));
    ASSERT_TRUE(card->addMagTrackData('3', 8, jis3, 2));
    ASSERT_TRUE(card->addMagTrackData('2', 3, wrong, 2)); // ISO 3 on track 2: no block
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    // Builds the expected block with MtarCommand itself, so the test pins the framing, the order
    // and the choice of character, not the encoding. The call allocates the command, which is
    // freed here once it has been copied.
    auto encoded = [](const char* data, unsigned size, unsigned char character) {
        unsigned char* command = nullptr;
        int length = 0;
        montaro::MtarCommand::getMagEncodingCommand(
            &command, &length, reinterpret_cast<const unsigned char*>(data), size, character);
        std::string bytes(reinterpret_cast<char*>(command), static_cast<std::size_t>(length));
        nuvprn::alloc::Allocator::dealloc(command);
        return "B," + std::to_string(length) + "," + bytes + "\n";
    };
    // JIS goes out before ISO although the ISO track was added first, and track 2 adds nothing.
    // The blocks precede <FT> because their weights are far above its 100.
    EXPECT_EQ(sink_.all(), "<CH><FH>[panels]D,MAG_JIS_BEGIN\n" + encoded("12", 2, '4') +
                               "D,MAG_JIS_END\nD,MAG_ISO_BEGIN\n" + encoded("ABC", 3, '0') +
                               "D,MAG_ISO_END\n<FT><CT>");
    // The weights fall from 14011 to 13999, so each BEGIN stands before its END, with one weight
    // free between them. The data blocks are gone with the card.
    EXPECT_EQ(entries(aggregator_, 3),
              (std::vector<std::string>{"D,MAG_JIS_BEGIN\n@14011", "D,MAG_JIS_END\n@14009",
                                        "D,MAG_ISO_BEGIN\n@14001", "D,MAG_ISO_END\n@13999", "<FT>@100"}))
        << "the declarations stay for the option set";
}

TEST_F(CardSupervisorTest, MontaroTrackWithACodingItDoesNotTakeWritesNoBlock)
{
    auto card = build(PrinterFamily::MONTARO_FAMILY);
    unsigned char data[] = "12";
    // Accepted when added: the pair of track and coding only takes effect when the card is
    // assembled, and then neither data nor declarations are entered.
    ASSERT_TRUE(card->addMagTrackData('2', 3, data, 2)); // ISO 3 on track 2
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    EXPECT_EQ(sink_.all(), "<CH><FH>[panels]<FT><CT>");
    EXPECT_EQ(entries(aggregator_, 3), (std::vector<std::string>{"<FT>@100"}));
}

TEST_F(CardSupervisorTest, MontaroTrackTypes)
{
    struct Row
    {
        unsigned char track, coding;
        bool accepted;
        unsigned char character;
        bool jis;
    };
    // In these rows coding 8 means JIS on tracks 1 and 3, and coding 6 does so on track 1 but is
    // refused on track 3. The ISO codings are taken only where they equal the track number.
    const Row rows[] = {
        {'1', 1, true, '0', false}, {'1', 8, true, '1', true},  {'1', 6, true, '5', true},
        {'2', 2, true, '2', false}, {'3', 3, true, '3', false}, {'3', 8, true, '4', true},
        {'2', 3, false, 0, false},  {'1', 2, false, 0, false},  {'3', 6, false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, static_cast<char>(row.track)) + " " + std::to_string(row.coding));
        unsigned char character = 0;
        bool jis = false;
        ASSERT_EQ(workflow::card::MtarCardSupervisor::getTrackType(row.track, row.coding, &character, &jis),
                  row.accepted);
        // The outputs are compared for accepted pairs only; for a refused one the test expects
        // nothing of them.
        if (row.accepted) {
            EXPECT_EQ(character, row.character);
            EXPECT_EQ(jis, row.jis);
        }
    }
}

TEST_F(CardSupervisorTest, MontaroTrackThatCannotBeEncodedFailsTheCard)
{
    auto card = build(PrinterFamily::MONTARO_FAMILY);
    // One byte above the limit. The track is stored all the same; the failure comes with newFace,
    // before anything is written.
    std::vector<unsigned char> data(montaro::MtarCommand::kMaxMagDataLength + 1, '7');
    ASSERT_TRUE(card->addMagTrackData('2', 2, data.data(), static_cast<unsigned>(data.size())));
    EXPECT_EQ(face(*card), ICardSupervisor::FAILED);
    EXPECT_TRUE(sink_.writes.empty());
}

TEST_F(CardSupervisorTest, TextRectanglesOfTheCurrentFaceOrDroppedInBlackComposite)
{
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    auto rect = [] { return new graphic::rectangle::GRect(0, 0, 10, 10, 0, 0); };
    {
        auto card = build();
        EXPECT_TRUE(card->addRectangle(rect()));
        // 50 to 60 is another extent than 0 to 10, and the band is 0, so the two are not joined
        // and the count stays 2.
        EXPECT_TRUE(card->addRectangle(new graphic::rectangle::GRect(50, 0, 60, 10, 0, 0)));
        EXPECT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
        // After the first newFace the back is the current face, so this one goes to the back list.
        EXPECT_TRUE(card->addRectangle(rect()));
        EXPECT_EQ(face(*card), ICardSupervisor::SENT);
        EXPECT_EQ(faces_->rectangleCounts, (std::vector<int>{2, 1}));
    }
    EXPECT_EQ(rectangles_.getFrontList()->getHead(), nullptr) << "the card's rectangles go with it";
    faces_->rectangleCounts.clear();
    // Set for the front face only: its rectangle is dropped while the back face still gets its
    // own, hence the counts 0 and 1.
    front_.setOption(NuvGdiOptions::REGION_PRINTING_MODE, 47);
    auto card = build();
    EXPECT_TRUE(card->addRectangle(rect())) << "accepted and dropped";
    EXPECT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
    EXPECT_TRUE(card->addRectangle(rect()));
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    EXPECT_EQ(faces_->rectangleCounts, (std::vector<int>{0, 1}));

    // create is never called on it, so there is no front list to add to.
    graphic::rectangle::StdLGRectManager empty;
    std::unique_ptr<ICardSupervisor> listless(
        CardSupervisorFactory::build(&card_, nullptr, nullptr, &aggregator_, &readers_, &empty, &media_,
                                     PrinterFamily::MONTARO_FAMILY, nuvprn::test::recordingFaces(faces_)));
    EXPECT_FALSE(listless->addRectangle(rect())) << "no list";
}

TEST_F(CardSupervisorTest, ResourceReadersOfEachFace)
{
    // Every resource type gets a reader, so a face that receives one it should not have is
    // noticed.
    for (int slot = 0; slot < input::ResourceReaders::kResourceTypeCount; ++slot) {
        static char source[] = "resource";
        readers_.set(source, static_cast<input::ResourceReaders::ResourceType>(slot),
                     input::IResourceReader::FILE_READER);
    }
    struct Row
    {
        int mode;
        std::vector<std::pair<int, int>> front; // face slot -> resource type
        std::vector<std::pair<int, int>> back;
        std::vector<std::string> order;
    };
    // The types come in pairs, the back face's one above the front's. Mode 30 differs from 29 in
    // two ways: slot 0 takes types 4 and 5 instead of 0 and 1, and slot 1 gets no reader.
    const std::vector<Row> rows = {
        {29,
         {{0, 0}, {2, 2}, {4, 6}, {1, 8}, {3, 10}, {5, 12}},
         {{0, 1}, {2, 3}, {4, 7}, {1, 9}, {3, 11}, {5, 13}},
         {"reader 0", "reader 2", "reader 4", "reader 1", "reader 3", "reader 5"}},
        {30,
         {{0, 4}, {2, 2}, {4, 6}, {3, 10}, {5, 12}},
         {{0, 5}, {2, 3}, {4, 7}, {3, 11}, {5, 13}},
         {"reader 0", "reader 2", "reader 4", "reader 3", "reader 5"}},
    };
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // The log is shared by all cards, so the entries of the previous row must go.
        faces_->readers.clear();
        faces_->calls.clear();
        auto card = build();
        card->setPrintingMode(row.mode);
        ASSERT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
        ASSERT_EQ(face(*card), ICardSupervisor::SENT);
        for (const auto& [faceName, expected] :
             {std::pair{std::string("front"), row.front}, std::pair{std::string("back"), row.back}}) {
            auto& got = faces_->readers[faceName];
            // Catches slots that were set without being expected; the loop below asks only for the
            // expected ones.
            EXPECT_EQ(got.size(), expected.size()) << faceName;
            for (auto [slot, type] : expected) {
                EXPECT_EQ(got[slot], readers_.get(static_cast<input::ResourceReaders::ResourceType>(type)))
                    << faceName << " slot " << slot;
            }
        }
        std::vector<std::string> order;
        for (const std::string& call : faces_->calls) {
            if (call.starts_with("front.reader")) {
                // Drops the six characters of "front." and leaves, for example, "reader 0". The
                // even slots are set before the odd ones.
                order.push_back(call.substr(6));
            }
        }
        EXPECT_EQ(order, row.order);
    }
}

TEST_F(CardSupervisorTest, CommandBuffersGoToTheCurrentFaceHead)
{
    card_.setOption(NuvGdiOptions::DUPLEX, 6);
    auto card = build();
    unsigned char text[] = "<F>";
    EXPECT_TRUE(card->addCommandBuffer(text, 3, 150));
    ASSERT_EQ(face(*card), ICardSupervisor::IN_PROGRESS);
    // Changing the caller's buffer must not alter the entry already added: <F> is still there at
    // the end, so the data was copied.
    text[1] = 'B';
    EXPECT_TRUE(card->addCommandBuffer(text, 3, 150));
    EXPECT_FALSE(card->addCommandBuffer(text, -1, 150));
    // Weight 150 places the command ahead of the face head with its 100. No second face is handed
    // over, so nothing has been sent or removed yet.
    EXPECT_EQ(entries(aggregator_, 2), (std::vector<std::string>{"<F>@150", "<FH>@100"}));
    EXPECT_EQ(entries(aggregator_, 4), (std::vector<std::string>{"<B>@150", "<BH>@100"}));
}

TEST_F(CardSupervisorTest, OptionsUpdateReachesTheFaces)
{
    auto card = build();
    card->updateOptionsManager(nullptr);
    EXPECT_TRUE(faces_->calls.empty());
    nuvprn::test::FakeJobOptions options;
    // The card was built as simplex. The update has to replace the card options as well, or the
    // next face would be sent at once.
    options.card.setOption(NuvGdiOptions::DUPLEX, 6);
    card->updateOptionsManager(&options);
    EXPECT_EQ(faces_->calls, (std::vector<std::string>{"front.updateOptions", "back.updateOptions"}));
    EXPECT_EQ(face(*card), ICardSupervisor::IN_PROGRESS) << "the new card set says duplex";
}

TEST_F(CardSupervisorTest, BufferBoundOfEachFamily)
{
    struct Row
    {
        PrinterFamily::PrinterFamilyName family;
        bool cardOptions;
        int duplex;
        bool faceOptions;
        int dpiX, dpiY;
        unsigned expected;
    };
    // Standard: P = 658,368 at 300 dpi: 3P + P + 3 (P / 8) + 8192.
    constexpr unsigned kStandard = 4 * 658368u + 3 * (658368u / 8) + 8192;
    // Montaro: P = 665,600 at 300 dpi, 2,662,400 at 600 dpi: 3P + 16 (P / 8) + 8192.
    constexpr unsigned kMontaro = 3 * 665600u + 16 * 83200u + 8192;
    // The bound doubles for a duplex card and when the card options are absent. Without a face set
    // the value for 300 dpi is used. 600 × 300 dpi doubles P to 1,316,736, and the absurd
    // resolution in the last row gives 0.
    const Row rows[] = {
        {PrinterFamily::STANDARD_FAMILY, true, 0, true, 300, 300, kStandard},
        {PrinterFamily::STANDARD_FAMILY, true, 6, true, 300, 300, 2 * kStandard},
        {PrinterFamily::STANDARD_FAMILY, false, 0, false, 0, 0, 2 * kStandard},
        {PrinterFamily::STANDARD_FAMILY, true, 0, true, 600, 300, 4 * 1316736u + 3 * (1316736u / 8) + 8192},
        {PrinterFamily::MONTARO_FAMILY, true, 0, false, 0, 0, 3336192},
        {PrinterFamily::MONTARO_FAMILY, false, 0, false, 0, 0, 2 * 3336192u},
        {PrinterFamily::MONTARO_FAMILY, true, 0, true, 600, 600, 5 * 2662400u + 8192},
        {PrinterFamily::STANDARD_FAMILY, true, 0, true, 2400000, 2400000, 0},
    };
    // Ties the literal in the table to the formula: 1,996,800 + 1,331,200 + 8,192.
    static_assert(kMontaro == 3336192);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.family) + " " + std::to_string(row.dpiX));
        option::GDataOptions cardSet;
        option::GDataOptions faceSet;
        cardSet.setOption(NuvGdiOptions::DUPLEX, row.duplex);
        const bool montaro = row.family == PrinterFamily::MONTARO_FAMILY;
        faceSet.setOption(NuvGdiOptions::DPI_X, row.dpiX);
        faceSet.setOption(NuvGdiOptions::DPI_Y, row.dpiY);
        faceSet.setOption(NuvGdiOptions::CARD_WIDTH, montaro ? 1024 : 1016);
        faceSet.setOption(NuvGdiOptions::CARD_HEIGHT, montaro ? 650 : 648);
        std::unique_ptr<ICardSupervisor> card(CardSupervisorFactory::build(
            row.cardOptions ? &cardSet : nullptr, row.faceOptions ? &faceSet : nullptr, nullptr, &aggregator_,
            &readers_, &rectangles_, &media_, row.family, nuvprn::test::recordingFaces(faces_)));
        auto* abstract = dynamic_cast<AbstractCardSupervisor*>(card.get());
        ASSERT_NE(abstract, nullptr);
        EXPECT_EQ(abstract->ComputeBufferSizeUpperBound(row.faceOptions ? &faceSet : nullptr), row.expected);
        // The capacity the card reports has to equal the bound computed on request.
        EXPECT_EQ(abstract->getOutputCapacity(), row.expected);
    }
}

TEST_F(CardSupervisorTest, HighQualityCardWithEveryPanelFitsItsBuffer)
{
    // What the standard face writes at 300 dpi with 256 levels: three colour
    // planes and the UV panel of one byte per pixel, black, overlay and second
    // overlay of one bit per pixel, each in its download command and binary
    // section.
    constexpr unsigned kPixels = 658368;
    const std::string colourHeader = "\x1b"
                                     "Db;y;256;";
    const std::string monoHeader = "\x1b"
                                   "Db;k;2;";
    const unsigned binary = static_cast<unsigned>(std::string("<BINARY Size=2633472></BINARY>").size());
    // The three colour planes share one section, whose tags take 30 bytes; UV and each one-bit
    // plane have their own. That gives 1,975,167 + 658,409 + 247,005 = 2,880,581 bytes. With 916
    // bytes of heads and tails the card has 2,881,497, below the bound of 2,888,552 for this size.
    const unsigned panels = 3 * static_cast<unsigned>(colourHeader.size() + kPixels + 1) + binary +
                            (static_cast<unsigned>(colourHeader.size()) + kPixels + 1 + binary) +
                            3 * (static_cast<unsigned>(monoHeader.size()) + kPixels / 8 + 1 + binary);
    front_.setOption(NuvGdiOptions::DPI_X, 300);
    front_.setOption(NuvGdiOptions::DPI_Y, 300);
    front_.setOption(NuvGdiOptions::CARD_WIDTH, 1016);
    front_.setOption(NuvGdiOptions::CARD_HEIGHT, 648);
    // The document head goes into the same buffer, so its 900 bytes use up part of the 8192 that
    // the bound adds.
    put(6, std::string(900, 'H'), 100, Persistence::KEPT);
    faces_->panelBytes = panels;
    auto card = build();
    EXPECT_EQ(face(*card), ICardSupervisor::SENT);
    ASSERT_EQ(sink_.writes.size(), 1u);
    // The document head, then <CH>, <FH>, the panels, <FT> and <CT>, the tags with 4 bytes each:
    // nothing was cut off.
    EXPECT_EQ(sink_.writes[0].size(), 900 + 4 + 4 + panels + 4 + 4);
}

} // namespace
