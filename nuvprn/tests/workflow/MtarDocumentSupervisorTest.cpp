// The Montaro document supervisor: its declarations and binary blocks in the
// command locations and the stream of simplex and duplex cards over
// recording face supervisors.

#include "workflow/RecordingFaces.h"

#include "output/ExternalBufferAggregator.h"
#include "workflow/document/MtarDocumentSupervisor.h"
#include <nuvprn/option/JobOptions.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using K = option::NuvGdiOptions;

// The blocks of the three commands the document supervisor writes.
const std::string kReset = std::string("B,10,\x1cP\0\0\0\x04\x1b@1.\n", 16);
// The explicit length is needed because the block holds NUL bytes, at which a plain C string would
// end. The count after "B," covers the binary part alone: 6 bytes of prefix plus the 2 of the
// command give 8, and with "B,8," and the newline the string has 13.
const std::string kFlip = std::string("B,8,\x1cP\0\0\0\x02\x1bT\n", 13);
const std::string kStart = std::string("B,8,\x1cP\0\0\0\x02\x1b>\n", 13);

// Lists one location from its first node on, as "bytes@key", so a comparison checks content,
// weight and order together. The string is built from the node's count since the data may contain
// NUL bytes.
std::vector<std::string> entries(output::ExternalBufferAggregator& aggregator, int location)
{
    std::vector<std::string> list;
    for (auto* node = aggregator.get(location)->getFirst(); node != nullptr; node = node->next) {
        list.push_back(std::string(reinterpret_cast<char*>(node->data), node->count) + "@" +
                       std::to_string(node->key));
    }
    return list;
}

class MtarDocumentSupervisorTest : public testing::Test
{
protected:
    MtarDocumentSupervisorTest()
    {
        media_.setResolution(600, 600, 1024, 650);
        rectangles_.create(nullptr);
    }
    // Options have to be set before this call: the declarations are derived from them and already
    // stand in the aggregator when the constructor returns.
    void build()
    {
        supervisor_ = std::make_unique<workflow::document::MtarDocumentSupervisor>(
            &options_, &readers_, &aggregator_, &rectangles_, &media_, nuvprn::test::recordingFaces(faces_));
    }
    // Pushes one tiny face through the supervisor and returns its code, 0 or 61 in these tests.
    // The pixel content is irrelevant, as the recording faces write "[panels]" whatever they are
    // given.
    int face()
    {
        static unsigned char pixels[] = "px";
        return supervisor_->newFace(&sink_, nullptr, pixels, 2, 1, 1, 24, false);
    }

    std::shared_ptr<nuvprn::test::FaceLog> faces_ = std::make_shared<nuvprn::test::FaceLog>();
    option::JobOptions options_;
    input::ResourceReaders readers_{PrinterFamily::MONTARO_FAMILY};
    output::ExternalBufferAggregator aggregator_;
    graphic::rectangle::StdLGRectManager rectangles_;
    graphic::MediaDefinition media_;
    nuvprn::test::RecordingSink sink_;
    // Declared last so that it is destroyed first, while the options, readers, aggregator and
    // media it was given pointers to still exist.
    std::unique_ptr<workflow::document::MtarDocumentSupervisor> supervisor_;
};

TEST_F(MtarDocumentSupervisorTest, LocationsOfADuplexDocument)
{
    options_.getCardOptions()->setOption(K::DUPLEX, 6);
    build();
    // A block is stored as two entries, the "B,n," prefix one weight above its bytes so that it
    // sorts directly ahead. The search starts at index 2 to skip the comma after "B": kReset at
    // 15000 gives "B,10,@15001" and then the binary part "@15000".
    auto block = [](const std::string& bytes, int weight) {
        const std::size_t comma = bytes.find(',', 2) + 1;
        return std::vector<std::string>{bytes.substr(0, comma) + "@" + std::to_string(weight + 1),
                                        bytes.substr(comma) + "@" + std::to_string(weight)};
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // The locations are checked in the order they reach the stream, 6, 0, 2, 3, 4, 5, 1, 7, and
    // within each one the higher weight comes first.
    EXPECT_EQ(entries(aggregator_, 6),
              (std::vector<std::string>{"D,HEADER_BEGIN\n@32536", "D,HEADER_END\n@20000",
                                        "D,DOC_BEGIN\n@15000", "D,DUPLEX\n@10000"}));
    EXPECT_EQ(entries(aggregator_, 0), join({{"D,CARD_BEGIN\n@20000"}, block(kReset, 15000)}));
    EXPECT_EQ(entries(aggregator_, 2), (std::vector<std::string>{"D,FACE_BEGIN\n@20000"}));
    // The flip belongs to the front's tail only, ahead of the start command; the next test shows
    // the magnetic track written between the two.
    EXPECT_EQ(entries(aggregator_, 3),
              join({block(kFlip, 15000), block(kStart, 10000), {"D,FACE_END\n@1000"}}));
    EXPECT_EQ(entries(aggregator_, 4), (std::vector<std::string>{"D,FACE_BEGIN\n@20000"}));
    EXPECT_EQ(entries(aggregator_, 5), (std::vector<std::string>{"D,FACE_END\n@1000"}));
    EXPECT_EQ(entries(aggregator_, 1), join({block(kStart, 1100), {"D,CARD_END\n@1000"}}));
    EXPECT_EQ(entries(aggregator_, 7), (std::vector<std::string>{"D,DOC_END\n@1000"}));
}

TEST_F(MtarDocumentSupervisorTest, DuplexCardWithIsoTrackIsWrittenInOrder)
{
    options_.getCardOptions()->setOption(K::DUPLEX, 6);
    options_.getDocumentOptions()->setOption(K::MAG_T2_ENCODING, 2);
    build();
    unsigned char track[] = "12345";
    ASSERT_TRUE(supervisor_->addMagTrackData('2', track, 5));
    EXPECT_EQ(face(), 0);
    EXPECT_EQ(face(), 0);
    // Both faces and the document's head arrive in a single Write.
    ASSERT_EQ(sink_.writes.size(), 1u);
    // The length byte 0x0b counts the 11 bytes from the escape to the last digit; with the 6 bytes
    // before them that makes the 17 announced by "B,17,".
    const std::string encoded = std::string("\x1cP\0\0\0\x0b\x1bM2,5.12345", 17);
    EXPECT_EQ(sink_.writes[0], "D,HEADER_BEGIN\nD,HEADER_END\nD,DOC_BEGIN\nD,DUPLEX\nD,CARD_BEGIN\n" +
                                   kReset + "D,FACE_BEGIN\n[panels]" + kFlip + "D,MAG_ISO_BEGIN\nB,17," +
                                   encoded + "\nD,MAG_ISO_END\n" + kStart +
                                   "D,FACE_END\nD,FACE_BEGIN\n[panels]D,FACE_END\n" + kStart +
                                   "D,CARD_END\n");
    EXPECT_TRUE(supervisor_->endDoc(&sink_));
    EXPECT_EQ(sink_.writes.back(), "D,DOC_END\n");
    // The builder is asked for four faces, family 1 each time, although only one card was sent.
    EXPECT_EQ(faces_->families, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(MtarDocumentSupervisorTest, SimplexCardsAndTheirMagneticDeclarations)
{
    options_.getDocumentOptions()->setOption(K::MAG_T1_ENCODING, 1);
    build();
    EXPECT_TRUE(supervisor_->endDoc(&sink_)) << "no card sent: nothing at the end";
    EXPECT_TRUE(sink_.writes.empty());
    unsigned char track[] = "AB";
    ASSERT_TRUE(supervisor_->addMagTrackData('1', track, 2));
    EXPECT_EQ(face(), 0);
    EXPECT_EQ(face(), 0);
    ASSERT_EQ(sink_.writes.size(), 2u);
    EXPECT_EQ(sink_.writes[0].find("D,DUPLEX"), std::string::npos);
    EXPECT_EQ(sink_.writes[0].find(kFlip), std::string::npos);
    EXPECT_TRUE(sink_.writes[0].ends_with("D,MAG_ISO_END\nD,FACE_END\n" + kStart + "D,CARD_END\n"));
    // Two characters give a block of 14: 6 bytes of prefix and 8 for the escape, "M1,2." and "AB".
    EXPECT_NE(sink_.writes[0].find("B,14,"), std::string::npos) << "the encoded track";
    EXPECT_EQ(sink_.writes[1], "D,CARD_BEGIN\n" + kReset +
                                   "D,FACE_BEGIN\n[panels]D,MAG_ISO_BEGIN\nD,MAG_ISO_END\nD,FACE_END\n" +
                                   kStart + "D,CARD_END\n")
        << "the declarations stay, the track went with the first card";
    EXPECT_TRUE(supervisor_->endDoc(&sink_));
    EXPECT_EQ(sink_.writes.back(), "D,DOC_END\n");
    EXPECT_EQ(sink_.writes.size(), 3u);
}

} // namespace

namespace {

TEST_F(MtarDocumentSupervisorTest, RefusedDeclarationFailsTheFacesInsteadOfABrokenStream)
{
    // With the card tail's location gone before construction, its declarations cannot be stored,
    // and the face has to return 61 without a single write.
    aggregator_.destroy(nuvprn::type::CARD_TAIL);
    build();
    EXPECT_EQ(face(), 61);
    EXPECT_TRUE(sink_.writes.empty());
    // The aggregator is restored first, then the options update fills in the declarations again;
    // in the other order the clean-up would follow the new entries.
    aggregator_.cleanUp();
    supervisor_->updateOptionsManager(&options_);
    EXPECT_EQ(face(), 0);
    EXPECT_TRUE(sink_.writes.at(0).ends_with("D,CARD_END\n"));
}

} // namespace
