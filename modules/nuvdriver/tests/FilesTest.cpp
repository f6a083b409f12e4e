/*
 * Runs the loaders of colour profiles, raw binary files, BMP images and printer resources against
 * real files in a temporary root. The tests write their inputs below that root, call a loader,
 * compare the bytes and sizes it returns, then hand the buffer back to the driver's allocator.
 * Refusals get as much attention as successes: path parts that climb out of a folder, null
 * arguments, short files and sizes that do not fit. Out parameters often start with wrong values,
 * so a loader that fails without writing them is noticed.
 */
#include "DriverTestSupport.h"

#include "alloc/Allocator.h"
#include "options/FileResourceReader.h"
#include "profile/ColorProfileManager.h"
#include "util/BmpReader.h"
#include "util/Util.h"

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

using driver::options::FileResourceReader;
using driver::profile::ColorProfileManager;
using driver::util::bmp::BmpReader;
using nuvdrivertest::le32;
using nuvdrivertest::writeFile;

namespace {

// Holds the temporary root for one test; gtest builds a new fixture per test, so files written by
// one test do not reach the next.
class Files : public ::testing::Test
{
protected:
    nuvtest::TestRoot root_{"nuvdriver-files", {"/etc/printers/Queue1", "/usr/share/color/icc"}};

    // Calls the profile manager and turns its raw buffer into a string, so a test can compare
    // contents without owning memory. A null buffer becomes an empty string, which makes a refusal
    // and an empty profile look alike; `ok` tells them apart.
    std::string load(char* printer, char* name, bool custom, bool* ok)
    {
        unsigned char* data = nullptr;
        unsigned int size = 0;
        *ok = ColorProfileManager::getProfile(printer, name, &data, &size, custom);
        // The bytes are copied before the buffer is released below; the string must not refer to
        // the driver's memory.
        std::string out = data != nullptr ? std::string(reinterpret_cast<char*>(data), size) : std::string();
        if (data != nullptr) {
            driver::alloc::Allocator::dealloc(data);
        }
        return out;
    }
};

TEST_F(Files, ProfilesFromThePrinterFolderAndTheSystemFolder)
{
    const std::string custom = nuvdrivertest::makeProfile(root_.real("/etc/printers/Queue1/front.icc"));
    // The system profile is stored with its extension but asked for as plain AdobeRGB1998, while
    // the custom one is asked for by its full file name, front.icc.
    const std::string system =
        nuvdrivertest::makeProfile(root_.real("/usr/share/color/icc/AdobeRGB1998.icc"));
    ASSERT_FALSE(custom.empty());
    char queue[] = "Queue1";
    char front[] = "front.icc";
    char adobe[] = "AdobeRGB1998";
    bool ok = false;
    EXPECT_EQ(load(queue, front, true, &ok), custom);
    EXPECT_TRUE(ok);
    EXPECT_EQ(load(queue, adobe, false, &ok), system);
    EXPECT_TRUE(ok);
}

TEST_F(Files, ProfilesThatCannotBeLoaded)
{
    writeFile(root_.real("/etc/printers/Queue1/empty.icc"), "");
    // Lies one level above the queue's folder, where "../secret.icc" and the printer "Queue1/.."
    // would both lead. The file exists, so those refusals cannot be put down to a missing file.
    writeFile(root_.real("/etc/printers/secret.icc"), "secret");
    writeFile(root_.real("/etc/printers/Queue1/x.icc"), "data");
    struct Case
    {
        const char* name;
        const char* printer;
        const char* profile;
        bool custom;
    };
    const std::vector<Case> cases = {
        {"empty file", "Queue1", "empty.icc", true},
        {"missing file", "Queue1", "none.icc", true},
        {"null printer", nullptr, "x.icc", true},
        {"null name", "Queue1", nullptr, true},
        {"name with a slash", "Queue1", "../secret.icc", true},
        {"name with dots", "Queue1", "..", true},
        {"printer with a slash", "Queue1/..", "secret.icc", true},
        {"printer with dots", "..", "secret.icc", true},
        {"system name with a slash", "Queue1", "../../../etc/printers/Queue1/x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loader takes writable char pointers, hence the local copies. For a null entry the
        // copy is an empty placeholder, and the call below passes a real null instead.
        std::string printer = c.printer ? c.printer : "";
        std::string profile = c.profile ? c.profile : "";
        // Starts true so that a refusal has to store false itself.
        bool ok = true;
        nuvdrivertest::LogOn on;
        testing::internal::CaptureStderr();
        EXPECT_EQ(
            load(c.printer ? printer.data() : nullptr, c.profile ? profile.data() : nullptr, c.custom, &ok),
            "");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        // Only the empty file has its log text checked; the other cases need just a false result
        // and no data.
        if (std::string(c.name) == "empty file") {
            EXPECT_NE(log.find("[ColorProfileManager::getProfile] [Unable to load color profile: "),
                      std::string::npos);
        }
    }
}

TEST_F(Files, LoadAndAppendBinaryFiles)
{
    const std::string path = root_.base() + "/bytes.bin";
    unsigned char bytes[3] = {1, 0, 2};
    driver::util::writeBinaryFile(path.c_str(), bytes, 3);
    driver::util::writeBinaryFile(path.c_str(), bytes, 3);
    // Writing appends, and null data adds nothing despite the length of 3, so the file ends at 3 +
    // 3 + 0 = 6 bytes.
    driver::util::writeBinaryFile(path.c_str(), nullptr, 3);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    driver::util::Util::loadBinaryFile(path.c_str(), &data, &size);
    ASSERT_EQ(size, 6u);
    // The explicit length of 6 matters: built from a plain literal, the expected string would stop
    // at the first zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 6), std::string("\1\0\2\1\0\2", 6));
    driver::alloc::Allocator::dealloc(data);
    // Both variables still hold the values of the first load, a freed pointer and 6, so this shows
    // that a null path resets them.
    driver::util::Util::loadBinaryFile(nullptr, &data, &size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
}

// A BMP file: 54-byte header, then `pixels`.
std::string bmp(const char* signature, int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                const std::string& pixels)
{
    std::string h(54, '\0');
    h[0] = signature[0];
    h[1] = signature[1];
    auto put32 = [&](int at, uint32_t v) { h.replace(at, 4, le32(v)); };
    put32(2, static_cast<uint32_t>(54 + pixels.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    h[26] = 1;
    h[28] = static_cast<char>(bits);
    put32(30, compression);
    // A wrong image size on purpose. The cases that load still expect lengths worked out from
    // width, height and depth, so this field must not decide the result.
    put32(34, 999);
    return h + pixels;
}

TEST_F(Files, BmpReaderCases)
{
    struct Case
    {
        const char* name;
        std::string file;
        bool loads;
        uint32_t rasterLength;
    };
    // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, padded to 16, so two rows
    // give 32; 33 pixels of 1 bit take 5 bytes, padded to 8, so two rows give 16. Width and height
    // may reach 16384. The 16385 cases carry their full pixel data, so only that limit can refuse
    // them. At 49152 bytes a row, 1366 rows make 67141632 bytes, just past 64 MiB (67108864),
    // whereas 1365 would stay below it.
    const std::vector<Case> cases = {
        {"24-bit 5 x 2", bmp("BM", 5, 2, 24, 0, std::string(32, 'p')), true, 32},
        {"1-bit 33 x 2", bmp("BM", 33, 2, 1, 0, std::string(16, 'p')), true, 16},
        {"signature BA", bmp("BA", 5, 2, 24, 0, std::string(32, 'p')), true, 32},
        {"8-bit refused", bmp("BM", 5, 2, 8, 0, std::string(32, 'p')), false, 0},
        {"compression 3 refused", bmp("BM", 5, 2, 24, 3, std::string(32, 'p')), false, 0},
        {"negative height refused", bmp("BM", 5, -2, 24, 0, std::string(32, 'p')), false, 0},
        {"unknown signature", bmp("XX", 5, 2, 24, 0, std::string(32, 'p')), false, 0},
        {"short pixels", bmp("BM", 5, 2, 24, 0, std::string(31, 'p')), false, 0},
        {"short header", std::string("BM", 2), false, 0},
        {"huge width", bmp("BM", 0x7fffffff, 2, 24, 0, std::string(32, 'p')), false, 0},
        // Its 1-bit row size overflowed 32 bits.
        {"1-bit width 2147483617", bmp("BM", 2147483617, 1, 1, 0, std::string(16, 'p')), false, 0},
        {"24-bit row of 16384 pixels", bmp("BM", 16384, 1, 24, 0, std::string(49152, 'p')), true, 49152},
        {"width 16385", bmp("BM", 16385, 1, 24, 0, std::string(49156, 'p')), false, 0},
        {"height 16385", bmp("BM", 1, 16385, 1, 0, std::string(4 * 16385, 'p')), false, 0},
        {"raster beyond 64 MiB", bmp("BM", 16384, 1366, 24, 0, std::string(32, 'p')), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same path; writeFile truncates, so no bytes of a longer earlier
        // image remain.
        const std::string path = root_.base() + "/image.bmp";
        writeFile(path, c.file);
        BmpReader reader;
        EXPECT_EQ(reader.load(path.c_str()), c.loads);
        if (c.loads) {
            EXPECT_EQ(reader.rasterLength, c.rasterLength);
            ASSERT_NE(reader.raster, nullptr);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.raster), c.rasterLength),
                      std::string(c.rasterLength, 'p'));
        }
    }
    EXPECT_EQ(BmpReader::next4Multiple(5), 8);
    EXPECT_EQ(BmpReader::next4Multiple(8), 8);
    EXPECT_EQ(BmpReader::computeRWidth(33), 8);
    // 2147483617 bits need 268435453 bytes, padded to 268435456. Adding 31 to that width before
    // dividing would already pass the largest signed 32-bit value.
    EXPECT_EQ(BmpReader::computeRWidth(2147483617), 268435456);

    // Pixels that the file does not hold take no buffer of their claimed size.
    const std::string path = root_.base() + "/claims.bmp";
    // Claims 4096 rows of 12288 bytes, 50331648 in total, but holds only 32. The size is within
    // the limits, so the load has to fail on the missing pixels, and the log must show no
    // allocation of that size.
    writeFile(path, bmp("BM", 4096, 4096, 24, 0, std::string(32, 'p')));
    std::string log;
    {
        nuvdrivertest::LogOn on;
        testing::internal::CaptureStderr();
        BmpReader reader;
        EXPECT_FALSE(reader.load(path.c_str()));
        log = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(log.find("ALLOC: 50331648"), std::string::npos) << log;
}

TEST_F(Files, ResourceReaderCases)
{
    const std::string folder = root_.real("/etc/printers/Queue1/");
    // A resource is three little-endian words, width, height and bits, then the pixels. This one
    // has the header alone: the reported size is 0, not the 36 bytes that 3 x 4 at 24 bits would
    // need, so size follows the bytes present.
    writeFile(folder + "twelve", le32(3) + le32(4) + le32(24));
    writeFile(folder + "eleven", std::string(11, 'x'));
    // The bits word 0xFFFFFFFF comes back as -1 in the signed `bits`, and the six bytes after the
    // header are the pixels.
    writeFile(folder + "custom_mag", le32(2) + le32(1) + le32(0xFFFFFFFF) + "abcdef");
    // A well-formed resource outside the queue's folder, so "../outside" must be refused for its
    // slash and not for bad content.
    writeFile(root_.real("/etc/printers/outside"), le32(1) + le32(1) + le32(24) + "zzz");
    struct Case
    {
        const char* name;
        const char* printer;
        const char* key;
        bool ok;
        unsigned width, height, size;
        int bits;
        std::string pixels;
    };
    const std::vector<Case> cases = {
        {"12 bytes", "Queue1", "twelve", true, 3, 4, 0, 24, ""},
        {"11 bytes", "Queue1", "eleven", false, 0, 0, 0, 0, ""},
        {"custom_mag, bits all set", "Queue1", "custom_mag", true, 2, 1, 6, -1, "abcdef"},
        {"missing", "Queue1", "none", false, 0, 0, 0, 0, ""},
        {"key with a slash", "Queue1", "../outside", false, 0, 0, 0, 0, ""},
        {"no printer", nullptr, "twelve", false, 0, 0, 0, 0, ""},
        {"printer with dots", "..", "outside", false, 0, 0, 0, 0, ""},
        {"null key", "Queue1", nullptr, false, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string printer = c.printer ? c.printer : "";
        std::string key = c.key ? c.key : "";
        FileResourceReader reader(c.printer ? printer.data() : nullptr);
        // The nines must be gone after the call: a refused read has to set width, height, size and
        // bits to 0.
        unsigned width = 9, height = 9, size = 9;
        int bits = 9;
        // Any non-null address will do here. A failed read must replace it with null, or the
        // cleanup below would pass a stack address to the allocator.
        unsigned char* data = reinterpret_cast<unsigned char*>(&width);
        EXPECT_EQ(reader.read(c.key ? key.data() : nullptr, &width, &height, &size, &bits, &data), c.ok);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(data != nullptr ? std::string(reinterpret_cast<char*>(data), size) : std::string(),
                  c.pixels);
        if (data != nullptr) {
            driver::alloc::Allocator::dealloc(data);
        }
    }
}

} // namespace
