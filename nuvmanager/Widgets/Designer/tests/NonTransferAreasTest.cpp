// The no-transfer areas read back from a decoded print file's commands, and
// the designer's value through the real print-data processor and decoder.

#include "NonTransferAreas.h"
#include "DesignerFixture.h"

#include <nuvprn/PrnDecoding.h>
#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/decoder/RawDecoder.h>
#include <nuvprn/processor/JobProcessorFactory.h>
#include <nuvprn/writer/IWriter.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <QFile>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Owns the sets of a table.
struct Faces
{
    // The argument in the initializer is the parameter, which hides the member of the same name
    // there.
    explicit Faces(QHash<int, NonTransferAreas*> table) : table(std::move(table)) {}
    // The table holds plain pointers and this deletes what they point to, so a set taken from the
    // table is valid only while its Faces lives.
    ~Faces() { qDeleteAll(table); }
    QHash<int, NonTransferAreas*> table;
};

class NonTransferAreasTest : public DesignerTest
{
protected:
    // The root must stay declared before the log, because members are built in this order and the
    // log's path is made from root.base().
    nuvtest::TestRoot root{"nuvmanager-designer-nta"};
    nuvtest::LogCapture log{root.base() + "/log.txt"};
};

TEST_F(NonTransferAreasTest, FacesAndTheirAreas)
{
    // Areas go to the face named last: Sr opens key 0, Sv key 1, and an area before both lands
    // under -1. The fields are x1, y1, x2, y2, so the second front area has y1 = 6.
    const Faces faces(NonTransferAreas::getAreasHashOfText("Winh;1;1;2;2\nSr\nWinh;0;0;10;10\nWinh;5;6;7;8\n"
                                                           "Sv\nPwres;600;1200;1005\nWinh;9;9;20;20\n"));
    ASSERT_EQ(faces.table.size(), 3);
    EXPECT_EQ(faces.table[-1]->areas().size(), 1) << "areas before any face";
    ASSERT_EQ(faces.table[0]->areas().size(), 2);
    EXPECT_EQ(faces.table[0]->areas()[1].y1, 6);
    ASSERT_EQ(faces.table[1]->areas().size(), 1);
    EXPECT_EQ(faces.table[0]->cardSize(), QSize(2032, 1296));
    // The Pwres line comes after Sv and changes the back only. Its first number sets the height
    // and its second the width: 600 keeps 1296 rows, and 1200 doubles the 2032 columns to 4064.
    EXPECT_EQ(faces.table[1]->cardSize(), QSize(4064, 1296));

    const QImage picture = faces.table[0]->asImage();
    EXPECT_EQ(qGray(picture.pixel(0, 0)), 0);
    // The area 0;0;10;10 covers the dots 0 to 9 in both directions, so this is its last black dot.
    EXPECT_EQ(qGray(picture.pixel(9, 9)), 0);
    EXPECT_EQ(qGray(picture.pixel(10, 9)), 255) << "right and bottom edges are exclusive";
    EXPECT_EQ(qGray(picture.pixel(9, 10)), 255);
    // A set without areas still gives a picture, white where it is sampled here.
    EXPECT_EQ(qGray(NonTransferAreas().asImage().pixel(5, 5)), 255);

    // A resolution given before any face applies to the face that follows: 300 by 300 halves 2032
    // x 1296 to 1016 x 648.
    const Faces small(NonTransferAreas::getAreasHashOfText("Pwres;300;300;1005\nSr\nWinh;1;2;3;4\n"));
    EXPECT_EQ(small.table[0]->cardSize(), QSize(1016, 648));
}

TEST_F(NonTransferAreasTest, BadCommandsAreLoggedAndSkipped)
{
    // In order: an area with three fields is dropped, a resolution with two values is dropped, and
    // 700 is unknown. 99999999999 does not fit an int and is reported as 0. The area with x is
    // kept, and Sv without an area after it makes no entry.
    const Faces faces(NonTransferAreas::getAreasHashOfText(
        "Sr\r\nWinh;10;20;30\r\nPwres;600;600\r\nPwres;700;99999999999;1\r\nWinh;x;2;3;4\r\nSv\r\n"));
    ASSERT_EQ(faces.table.size(), 1) << "the face with only a bad area is still there";
    ASSERT_EQ(faces.table[0]->areas().size(), 1);
    EXPECT_EQ(faces.table[0]->areas()[0].x1, 0) << "a field that does not parse counts as 0";
    // None of the bad resolutions took effect, so the face has the same size as one without any
    // Pwres line.
    EXPECT_EQ(faces.table[0]->cardSize(), QSize(2032, 1296));
    // The closing quote follows the 30 directly, so the carriage return is cut off before the
    // command is checked and logged.
    EXPECT_TRUE(log.logged("E [NonTransferAreas::getAreasHash] Error parsing non transfer areas, imcomplete "
                           "command found :'Winh;10;20;30'!"))
        << log.text();
    EXPECT_TRUE(log.logged("E [NonTransferAreas::getAreasHash] Error parsing resolution, imcomplete command "
                           "found :'Pwres;600;600'!"));
    EXPECT_TRUE(log.logged("E [NonTransferAreas::getAreasHash] Unknown resolution '700'!"));
    EXPECT_TRUE(log.logged("E [NonTransferAreas::getAreasHash] Unknown resolution '0'!"));

    // The whole log is compared below, so the messages of the first part must go.
    log.clear();
    // An empty table holds no sets, so it needs no Faces to delete them.
    EXPECT_TRUE(
        NonTransferAreas::getAreasHash(QString::fromStdString(root.base() + "/missing.txt")).isEmpty());
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"E [NonTransferAreas::getAreasHash] Unable to open commands files !"});

    const std::string crlf = root.base() + "/crlf.txt";
    const std::string lf = root.base() + "/lf.txt";
    nuvtest::writeFile(crlf, "Sr\r\nWinh;1;2;3;4\r\nSv\r\nWinh;5;6;7;8\r\n");
    nuvtest::writeFile(lf, "Sr\nWinh;1;2;3;4\nSv\nWinh;5;6;7;8\n");
    const Faces a(NonTransferAreas::getAreasHash(QString::fromStdString(crlf)));
    const Faces b(NonTransferAreas::getAreasHash(QString::fromStdString(lf)));
    ASSERT_EQ(a.table.keys().size(), 2);
    // y2 is the last field of its line and so the one next to the line end, where a carriage
    // return left in place would show.
    EXPECT_EQ(a.table[1]->areas()[0].y2, b.table[1]->areas()[0].y2);
}

class MemoryWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char* data, unsigned length, unsigned* written) override
    {
        // Appends, as the processor may hand over the file in several calls.
        bytes.append(reinterpret_cast<const char*>(data), length);
        *written = length;
        // 0 means success to the processor, and the full length is always reported as written, so
        // there are no short writes to handle.
        return 0;
    }
    std::string bytes;
};

// Moves the encoder's buffer into a bundle that owns it (OWNED).
std::unique_ptr<nuvprn::bundle::Bundle> take(nuvprn::bundle::BufferBundleEncoder& encoder)
{
    auto made = std::make_unique<nuvprn::bundle::Bundle>(encoder.buffer, encoder.length,
                                                         nuvprn::bundle::Bundle::OWNED);
    // The buffer must have one owner, so the encoder lets go of it. It is also used again:
    // printFile encodes first the options and then the bitmap with the same encoder.
    encoder.buffer = nullptr;
    encoder.length = 0;
    return made;
}

// The print file of a white front face with the given options.
std::string printFile(const std::vector<std::pair<std::string, std::string>>& settings)
{
    using nuvprn::bundle::BufferBundleEncoder;
    // Declared before the processor, which keeps its address. Locals are destroyed in reverse
    // order, so the writer outlives the processor on the early returns too.
    MemoryWriter writer;
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor(nuvprn::processor::JobProcessorFactory::build(
        nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR,
        nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY));
    // Every failure in this function gives an empty string, which the caller must check before
    // using the file.
    if (processor == nullptr || processor->initialize(&writer) != 0) {
        return {};
    }
    std::string options;
    for (const auto& [key, value] : settings) {
        // The options are one run of key, zero byte, value, zero byte. The zeros are added as
        // single characters, since a "\0" literal would count as an empty string and add nothing.
        options += key + '\0' + value + '\0';
    }
    BufferBundleEncoder encoder(false);
    if (!encoder.digest(BufferBundleEncoder::OPTIONS, reinterpret_cast<unsigned char*>(options.data()),
                        static_cast<unsigned>(options.size()))) {
        return {};
    }
    const auto optionBundle = take(encoder);
    // Mind the two conventions: digest returns true on success, the processor's calls return 0.
    if (processor->setOptions(optionBundle.get()) != 0) {
        return {};
    }
    // Three bytes per pixel at 24 bits: 1016 x 648 x 3 = 1975104 bytes, all 0xff for white.
    std::string pixels(std::size_t(1016) * 648 * 3, '\xff');
    if (!encoder.digest(BufferBundleEncoder::BITMAP, reinterpret_cast<unsigned char*>(pixels.data()),
                        static_cast<unsigned>(pixels.size()), 1016, 648, 24)) {
        return {};
    }
    const auto face = take(encoder);
    if (processor->setBitmap(face.get()) != 0 || processor->processNewFace() != 0) {
        return {};
    }
    // The processor is destroyed before the bytes are read, so whatever it still writes at its end
    // is in the result.
    processor.reset();
    return writer.bytes;
}

TEST_F(NonTransferAreasTest, TheDesignersAreaComesBackFromTheDecodedPrintFile)
{
    auto designer = make(NuvCustomAreasWidget::SparedAreas);
    designer->setResolution(nuvara::Resolution::DPI300);
    designer->createNewArea();
    const QString value = designer->getAreasList(false);
    // The value is left, top, right and bottom. The new area reaches the card's lower right
    // corner, 381 x 243.
    ASSERT_EQ(value, "128x80x381x243");

    const std::string file =
        printFile({{"GRibbonType", "RC_YMCKI"}, {"IFNoTransferAreas", value.toStdString()}});
    ASSERT_FALSE(file.empty());
    const std::string prn = root.base() + "/card.prn";
    const std::string out = root.base() + "/decoded";
    nuvtest::writeFile(prn, file);
    std::filesystem::create_directories(out);
    nuvprn::processor::raw::decoder::RawDecoder decoder(
        nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY);
    ASSERT_EQ(PrnDecoding::decode(&decoder, prn.c_str(), out.c_str()), 0);
    const std::string commands = decoder.toPath(prn.c_str(), out.c_str()) + "_commands.txt";

    const Faces faces(NonTransferAreas::getAreasHash(QString::fromStdString(commands)));
    // Key 0 is the front face, the only one printed. The commands are shown on failure, as they
    // tell whether the area was lost in printing or in reading.
    ASSERT_TRUE(faces.table.contains(0)) << nuvtest::readFile(commands);
    ASSERT_EQ(faces.table[0]->areas().size(), 1);
    const QImage picture = faces.table[0]->asImage();
    // The right and bottom edges 381 and 243 are exclusive, while a QRect made from two points
    // includes both, hence 380 and 242.
    const QRect black(QPoint(128, 80), QPoint(380, 242));
    for (const QPoint& p : {black.topLeft(), black.bottomRight(), black.center()}) {
        EXPECT_EQ(qGray(picture.pixel(p)), 0) << p.x() << "," << p.y();
    }
    // One dot outside each edge: left, right, above and below. An area shifted or grown by a
    // single dot fails here.
    for (const QPoint& p : {QPoint(127, 80), QPoint(381, 242), QPoint(128, 79), QPoint(380, 243)}) {
        EXPECT_EQ(qGray(picture.pixel(p)), 255) << p.x() << "," << p.y();
    }
}

} // namespace
