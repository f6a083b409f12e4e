/*
 * Checks the readers that deliver bitmaps and colour profiles from files or from in-memory
 * bundles. ResourceReaders keeps one reader for each slot: set() replaces it, get() returns it,
 * and the reader's read() gives a pointer and a size. File tests run against a temporary root
 * holding a printer folder, with a second folder outside it for paths that must be refused. Bundle
 * tests build the bytes themselves and mostly call BundleResourceReader directly. A failed read()
 * returns null and sets the size to 0.
 */
#include "BmpBytes.h"

#include "graphic/MediaDefinition.h"
#include "input/BundleResourceReader.h"
#include "input/FileResourceReader.h"
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/input/ResourceReaders.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

using namespace nuvprn::processor::raw;
using input::ResourceReaders;

void writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The members are built before the constructor body runs, so both folders exist when the files are
// written. front.icc is deliberately a valid BMP, and notes.txt is no image at all.
class FileResourceReaderTest : public ::testing::Test
{
protected:
    FileResourceReaderTest()
    {
        media.setResolution(300, 300, 1016, 648);
        writeFile(root.real("/etc/printers/Queue1/black.bmp"), bmpBytes(1016, 648, 8, 0x7F));
        writeFile(root.real("/etc/printers/Queue1/front.icc"), bmpBytes(4, 4, 24));
        writeFile(root.real("/etc/printers/Queue1/notes.txt"), "not an image");
        writeFile(outside.path() + "/secret.icc", "secret");
    }
    // Returns null for an empty slot as well, but then leaves the size untouched. The returned
    // bytes are not the caller's to free.
    unsigned char* read(ResourceReaders& readers, ResourceReaders::ResourceType slot,
                        datamanager::Data::DataType type, unsigned* size)
    {
        input::IResourceReader* reader = readers.get(slot);
        return reader != nullptr ? reader->read(&media, type, size) : nullptr;
    }
    nuvtest::TestRoot root;
    nuvtest::TempDir outside{"nuvres"};
    graphic::MediaDefinition media;
    ResourceReaders readers;
};

TEST_F(FileResourceReaderTest, BitmapFileIsParsedToTheMedia)
{
    char path[] = "/etc/printers/Queue1/black.bmp";
    ASSERT_TRUE(readers.set(path, ResourceReaders::FRONT_BLACK, input::IResourceReader::FILE_READER));
    path[0] = 'x'; // the reader keeps its own copy of the path
    unsigned size = 0;
    // The file matches the card, so the pixels come back without header, palette or scaling, one
    // byte for each pixel.
    const unsigned char* pixels =
        read(readers, ResourceReaders::FRONT_BLACK, datamanager::Data::BMP_8, &size);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(size, media.pixelCount);
    EXPECT_EQ(pixels[0], 0x7F);
    EXPECT_EQ(read(readers, ResourceReaders::FRONT_BLACK, datamanager::Data::COLOR_BMP_24, &size), nullptr)
        << "a bitmap file reader serves 1- and 8-bit data only";
    EXPECT_EQ(size, 0u);
}

TEST_F(FileResourceReaderTest, ColourProfileIsReadRawEvenWhenItIsAnImage)
{
    char path[] = "/etc/printers/Queue1/front.icc";
    ASSERT_TRUE(readers.set(path, ResourceReaders::FRONT_COLOR_PROFILE, input::IResourceReader::FILE_READER));
    unsigned size = 0;
    const unsigned char* bytes =
        read(readers, ResourceReaders::FRONT_COLOR_PROFILE, datamanager::Data::COLOR_PROFILE, &size);
    // The whole file is expected, 54 header bytes plus 4 rows of 12, or 102 in all. A profile must
    // not go through the bitmap parser, which would strip the header.
    const std::string expected = bmpBytes(4, 4, 24);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), expected);
}

// The paths try an absolute path elsewhere, a climb with "..", a symbolic link placed inside an
// allowed folder, a relative path, a missing file and a folder whose name merely starts like the
// allowed one. Comparing the text of the path alone would not catch the link.
TEST_F(FileResourceReaderTest, PathsOutsideTheResourceFoldersAreNeverOpened)
{
    std::filesystem::create_symlink(outside.path() + "/secret.icc",
                                    root.real("/etc/printers/Queue1/link.icc"));
    const std::string paths[] = {
        outside.path() + "/secret.icc",     "/etc/printers/Queue1/../../../" + outside.path() + "/secret.icc",
        "/etc/printers/Queue1/link.icc",    "etc/printers/Queue1/front.icc",
        "/etc/printers/Queue1/missing.icc", "/etc/printersX/front.icc"};
    for (const std::string& path : paths) {
        std::string copy = path;
        // set() accepts all of these paths; the refusal comes with read().
        ASSERT_TRUE(readers.set(copy.data(), ResourceReaders::BACK_COLOR_PROFILE,
                                input::IResourceReader::FILE_READER));
        // Starts at 7 so that the 0 checked below must have been written by read().
        unsigned size = 7;
        EXPECT_EQ(read(readers, ResourceReaders::BACK_COLOR_PROFILE, datamanager::Data::COLOR_PROFILE, &size),
                  nullptr)
            << path;
        EXPECT_EQ(size, 0u) << path;
    }
}

TEST_F(FileResourceReaderTest, PathsLongerThanTheBufferAreRefusedNotCut)
{
    // The folder part has 21 characters, so the path reaches 511, the longest one accepted. One
    // character more is refused, since a shortened path could name a different file.
    std::string longest = "/etc/printers/Queue1/" + std::string(511 - 21, 'a');
    ASSERT_EQ(longest.size(), 511u);
    EXPECT_TRUE(readers.set(longest.data(), ResourceReaders::FRONT_UV, input::IResourceReader::FILE_READER));
    std::string tooLong = longest + "b";
    EXPECT_FALSE(readers.set(tooLong.data(), ResourceReaders::FRONT_UV, input::IResourceReader::FILE_READER));
    EXPECT_EQ(readers.get(ResourceReaders::FRONT_UV), nullptr) << "the earlier reader is gone too";
}

TEST_F(FileResourceReaderTest, SlotsReplaceAndClear)
{
    char first[] = "/etc/printers/Queue1/black.bmp";
    char second[] = "/etc/printers/Queue1/notes.txt";
    ASSERT_TRUE(readers.set(first, ResourceReaders::BACK_BLACK, input::IResourceReader::FILE_READER));
    ASSERT_TRUE(readers.set(second, ResourceReaders::BACK_BLACK, input::IResourceReader::FILE_READER));
    unsigned size = 0;
    EXPECT_EQ(read(readers, ResourceReaders::BACK_BLACK, datamanager::Data::BMP_8, &size), nullptr)
        << "the second file (not a bitmap) replaced the first";
    // 5 is no known kind of reader, and 14 in the next check is no slot. Both are refused without
    // touching memory outside the table.
    EXPECT_FALSE(readers.set(first, ResourceReaders::BACK_BLACK,
                             static_cast<input::IResourceReader::ResourceReaderType>(5)));
    EXPECT_EQ(readers.get(static_cast<ResourceReaders::ResourceType>(14)), nullptr);
    // Fills the slot again, so that clearReaders() has a reader to remove.
    ASSERT_TRUE(readers.set(first, ResourceReaders::BACK_BLACK, input::IResourceReader::FILE_READER));
    readers.clearReaders();
    EXPECT_EQ(readers.get(ResourceReaders::BACK_BLACK), nullptr);
}

// Wraps a payload in the 8-byte header of a bundle. The first 4 bytes hold the total size
// including the header, in the machine's byte order: a payload of 3 bytes gives 11.
std::vector<unsigned char> record(const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> out(payload.size() + 8, 0);
    const uint32_t total = static_cast<uint32_t>(out.size());
    std::memcpy(out.data(), &total, 4);
    out[4] = 9;
    // data() of an empty vector may be null, which memcpy does not permit even for a length of 0.
    if (!payload.empty()) {
        std::memcpy(out.data() + 8, payload.data(), payload.size());
    }
    return out;
}

// Puts width, height and depth, 4 bytes each, in front of the pixels. The pixel count is separate
// from the dimensions, so a test can announce more pixels than it supplies.
std::vector<unsigned char> bitmapPayload(uint32_t width, uint32_t height, uint32_t bits, size_t pixels,
                                         unsigned char fill)
{
    std::vector<unsigned char> out(12 + pixels, fill);
    std::memcpy(out.data(), &width, 4);
    std::memcpy(out.data() + 4, &height, 4);
    std::memcpy(out.data() + 8, &bits, 4);
    return out;
}

TEST(BundleResourceReaderTest, BitmapOfTheCardSizeIsReturnedInPlace)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    std::vector<unsigned char> bytes = record(bitmapPayload(1016, 648, 8, 1016 * 648, 5));
    // BORROWED leaves the bytes with the vector, which therefore has to outlive the bundle and its
    // reader.
    nuvprn::bundle::Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()),
                                  nuvprn::bundle::Bundle::BORROWED);
    input::BundleResourceReader reader(&bundle, true);
    unsigned size = 0;
    // Nothing is copied when the size fits: the result points into the bundle, behind 8 header
    // bytes and 12 bytes of dimensions. It is valid only as long as those bytes are.
    EXPECT_EQ(reader.read(&media, datamanager::Data::BMP_8, &size), bytes.data() + 8 + 12);
    EXPECT_EQ(size, 1016u * 648);
}

TEST(BundleResourceReaderTest, BitmapOfAnotherSizeIsResizedIntoTheReadersBuffer)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    std::vector<unsigned char> bytes = record(bitmapPayload(100, 50, 8, 100 * 50, 9));
    nuvprn::bundle::Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()),
                                  nuvprn::bundle::Bundle::BORROWED);
    input::BundleResourceReader reader(&bundle, true);
    unsigned size = 0;
    const unsigned char* pixels = reader.read(&media, datamanager::Data::BMP_8, &size);
    ASSERT_NE(pixels, nullptr);
    // The 5000 source bytes cannot hold the 658368 of the card, so the result must lie in memory
    // outside the bundle.
    EXPECT_TRUE(pixels < bytes.data() || pixels >= bytes.data() + bytes.size());
    EXPECT_EQ(size, 1016u * 648);
    EXPECT_EQ(pixels[size - 1], 9);
}

// The dimensions come from the bundle and must be checked against the payload. 1016 x 648 needs
// 658368 bytes where 1000 or none are present, and a width of 0 describes no image. 100000 *
// 100000 is 10000000000, which does not fit in 32 bits, so a product computed in that width would
// wrap to a smaller number.
TEST(BundleResourceReaderTest, RefusedBundles)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    struct Case
    {
        const char* name;
        std::vector<unsigned char> payload;
    } cases[] = {{"prefix only", bitmapPayload(1016, 648, 8, 0, 0)},
                 {"more pixels than the payload", bitmapPayload(1016, 648, 8, 1000, 0)},
                 {"zero width", bitmapPayload(0, 648, 8, 1000, 0)},
                 {"huge size", bitmapPayload(100000, 100000, 8, 100, 0)}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = record(c.payload);
        nuvprn::bundle::Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()),
                                      nuvprn::bundle::Bundle::BORROWED);
        input::BundleResourceReader reader(&bundle, true);
        unsigned size = 3;
        EXPECT_EQ(reader.read(&media, datamanager::Data::BMP_8, &size), nullptr) << c.name;
        EXPECT_EQ(size, 0u) << c.name;
    }
    // A reader without a bundle can be created; its read() fails like the others and also clears
    // the size.
    input::BundleResourceReader none(nullptr, true);
    unsigned size = 3;
    EXPECT_EQ(none.read(&media, datamanager::Data::BMP_8, &size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(BundleResourceReaderTest, RawBundleIsItsPayload)
{
    std::vector<unsigned char> bytes = record({1, 2, 3});
    nuvprn::bundle::Bundle bundle(bytes.data(), static_cast<unsigned>(bytes.size()),
                                  nuvprn::bundle::Bundle::BORROWED);
    ResourceReaders readers;
    ASSERT_TRUE(
        readers.set(&bundle, ResourceReaders::FRONT_COLOR_PROFILE, input::IResourceReader::BUNDLE_READER));
    unsigned size = 0;
    // A profile needs no media, so null is accepted here. The result points just behind the 8-byte
    // header, and the size of 3 leaves the header out.
    EXPECT_EQ(readers.get(ResourceReaders::FRONT_COLOR_PROFILE)
                  ->read(nullptr, datamanager::Data::COLOR_PROFILE, &size),
              bytes.data() + 8);
    EXPECT_EQ(size, 3u);
}

} // namespace
} // namespace nuvprn_test
