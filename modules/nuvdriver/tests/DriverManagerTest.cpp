/*
 * Drives CupsDriverManager with small hand-made CUPS rasters and inspects the bytes it hands to
 * its output callback. A typical test writes a settings file, opens a raster on its first page's
 * pixels, builds a manager, and calls startDoc and then newFace. Sink records each write and
 * splitBundles cuts it into typed bundles, whose types, order and payloads are then compared. The
 * cases cover page conversion, refusal of bad pages, custom resources, colour profiles and the
 * white back that endDoc adds. Sink is shared state, so tests that loop over cases reset it for
 * each one.
 */
#include "DriverTestSupport.h"

#include "alloc/Allocator.h"
#include "job/CupsDriverManager.h"
#include "util/LittleEndian.h"

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

using driver::job::CupsDriverManager;
using driver::job::NUVBMPINFOHEADER;
using nuvdrivertest::Sink;
using nuvdrivertest::splitBundles;
using nuvdrivertest::types;

namespace {

// Holds what a manager needs for one test: a private root with the queue's folder, the printer
// name, the page header and the open rasters. The name in printer_ has to match the folder under
// /etc/printers, or the settings and resource files written there belong to another queue.
class DriverManager : public ::testing::Test
{
protected:
    nuvtest::TestRoot root_{"nuvdriver-manager", {"/etc/printers/Queue1", "/usr/share/color/icc"}};
    char printer_[8] = "Queue1";
    // manager() passes this header's address, so tests that need the raster's own values copy them
    // in before they build the manager.
    cups_page_header2_t header_ = nuvdrivertest::rgbHeader(1016, 648);
    std::vector<cups_raster_t*> rasters_;
    std::vector<int> fds_;

    void SetUp() override { Sink::reset(); }
    void TearDown() override
    {
        // Closing a raster stream leaves its file descriptor open, so the descriptors are closed
        // separately, after the streams that read from them.
        for (auto* r : rasters_) {
            cupsRasterClose(r);
        }
        for (int fd : fds_) {
            close(fd);
        }
    }
    // Replaces the whole settings file of the queue. Tests call it before manager(); those that
    // never call it run without a settings file.
    void settings(const std::string& text)
    {
        nuvdrivertest::writeFile(root_.real("/etc/printers/Queue1/PrintSettings.nuvopt"), text);
    }
    std::unique_ptr<CupsDriverManager> manager()
    {
        return std::make_unique<CupsDriverManager>(
            driver::options::SettingsItems{nullptr, 0, nullptr, &header_, printer_}, Sink::write);
    }
    // Opens a hand-made raster positioned on its first page's pixels.
    cups_raster_t* raster(const std::vector<nuvdrivertest::RasterPage>& pages, cups_page_header2_t* first,
                          cups_mode_t mode = CUPS_RASTER_WRITE)
    {
        // The number of rasters opened so far makes the name unique within a test: page0.ras, then
        // page1.ras. Earlier rasters stay open until TearDown, so their files must not be
        // overwritten.
        const std::string path = root_.base() + "/page" + std::to_string(fds_.size()) + ".ras";
        nuvdrivertest::writeRaster(path, pages, mode);
        int fd = open(path.c_str(), O_RDONLY);
        fds_.push_back(fd);
        cups_raster_t* r = cupsRasterOpen(fd, CUPS_RASTER_READ);
        rasters_.push_back(r);
        // Reading the header here moves the stream to the pixels, where newFace and getRasterData
        // begin. EXPECT is used because ASSERT cannot return from a function that gives back a
        // value.
        EXPECT_EQ(cupsRasterReadHeader2(r, first), 1u);
        return r;
    }
    std::vector<unsigned char> all() const
    {
        // Joins the recorded writes in order, so a bundle can be parsed even if its bytes were
        // spread over several calls.
        std::vector<unsigned char> out;
        for (const auto& c : Sink::calls) {
            out.insert(out.end(), c.begin(), c.end());
        }
        return out;
    }
};

TEST_F(DriverManager, UpperBoundPerDriverTypeAndResolution)
{
    struct Case
    {
        const char* type;
        unsigned resolution;
        unsigned bound;
    };
    // For CORVEL a fixed part of 6200000 + 32000 + 493930 = 6725930 is joined by the pixels of a
    // 1016 x 648 face, which grow with the square of the resolution: once at 300 (8701034), 16
    // times at 1200. An empty type at 600 uses the same fixed part with 4 times the pixels.
    const std::vector<Case> cases = {
        {"JRVOFLEX", 600, 19879754u},
        {"BRISCA", 300, 13967978u},
        {"CORVEL", 300, 8701034u},
        {"CORVEL", 1200, 6200000u + 32000u + 493930u + 16u * 1975104u},
        {"", 600, 6200000u + 32000u + 493930u + 4u * 1975104u},
        {"JRVOFLEX", 1200, 58414154u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.resolution));
        // The settings change with each case, so each case also builds a new manager.
        settings(std::string("DriverType\n") + c.type + "\n");
        auto m = manager();
        EXPECT_EQ(m->computeUpperBoundForFaceDataSize(c.resolution), c.bound);
    }
}

TEST_F(DriverManager, DeclarationsWaitForTheFirstFace)
{
    settings("IGTrmxServer\nTrmx2Server\nIGTrmxServerUniqueId\n00\nDriverType\nCORVEL\n");
    cups_page_header2_t first;
    auto* r = raster({{nuvdrivertest::rgbHeader(4, 2), 2, nullptr}}, &first);
    header_ = first;
    auto m = manager();
    char title[] = "card";
    m->startDoc(title, 7, 1);
    // startDoc sends nothing by itself. Its declarations are held back and leave in the same write
    // as the first face.
    EXPECT_TRUE(Sink::calls.empty());
    EXPECT_TRUE(m->newFace(r, &header_));
    ASSERT_EQ(Sink::calls.size(), 1u);
    auto bundles = splitBundles(Sink::calls[0]);
    EXPECT_EQ(types(bundles), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7}));
    // The page header travels as the raw CUPS structure, byte for byte, so a change in its size or
    // layout would show here.
    EXPECT_EQ(bundles[3].payload.size(), 1796u);
    EXPECT_EQ(std::memcmp(bundles[3].payload.data(), &first, 1796), 0);
}

TEST_F(DriverManager, MissingServerOptions)
{
    auto m = manager();
    m->startDoc(nullptr, 1, 1);
    cups_page_header2_t first;
    auto* r = raster({{nuvdrivertest::rgbHeader(2, 1), 1, nullptr}}, &first);
    EXPECT_TRUE(m->newFace(r, &first));
    auto bundles = splitBundles(Sink::calls.at(0));
    // No server definition, an empty identifier, no driver type bundle.
    EXPECT_EQ(types(bundles), (std::vector<uint32_t>{1, 3, 2, 7}));
    // The identifier's bundle is still sent when the setting is missing; its payload is then just
    // the closing NUL.
    EXPECT_EQ(bundles[0].payload, std::vector<unsigned char>{0});
}

// libcups only reads pages whose line length matches width and depth; the
// manager's own checks are reached with a header that differs from the stream's.
cups_page_header2_t grayHeader(unsigned width, unsigned height)
{
    // With one 8-bit colour a line has as many bytes as pixels, so libcups accepts lengths that
    // are no multiple of three, such as 7. The test then hands the manager a 24-bit header for the
    // same bytes.
    cups_page_header2_t h = nuvdrivertest::rgbHeader(width, height);
    h.cupsBitsPerPixel = 8;
    h.cupsColorSpace = CUPS_CSPACE_W;
    h.cupsNumColors = 1;
    h.cupsBytesPerLine = width;
    return h;
}

TEST_F(DriverManager, RasterRowsBecomeBottomUpBgr)
{
    cups_page_header2_t first;
    // The high hex digit is the row and the low one the column, so 0x12 is byte 2 of row 1 and the
    // expected bytes show where each came from.
    auto pixel = [](unsigned row, unsigned column) { return static_cast<unsigned char>(row * 16 + column); };
    auto* r = raster({{grayHeader(7, 2), 2, pixel}}, &first);
    // Two pixels take 6 bytes of the 7-byte line, which leaves one surplus byte that has to be
    // read but not converted.
    cups_page_header2_t seven = nuvdrivertest::rgbHeader(2, 2, 7);
    auto m = manager();
    NUVBMPINFOHEADER info;
    unsigned char* data = nullptr;
    ASSERT_TRUE(m->getRasterData(r, &seven, &info, &data));
    EXPECT_EQ(info.biWidth, 2u);
    EXPECT_EQ(info.biHeight, 2u);
    EXPECT_EQ(info.biBitCount, 24);
    // Each row's 6 bytes are padded to 8, and two rows make 16.
    EXPECT_EQ(info.biSizeImage, 16u);
    // Row 1 of the raster first, each group of three reversed; the bitmap's
    // rows are padded to eight bytes with zeros (the raster line's seventh
    // byte is not a pixel's).
    const std::vector<unsigned char> expected = {0x12, 0x11, 0x10, 0x15, 0x14, 0x13, 0x00, 0x00,
                                                 0x02, 0x01, 0x00, 0x05, 0x04, 0x03, 0x00, 0x00};
    EXPECT_EQ(std::vector<unsigned char>(data, data + 16), expected);
    // The caller owns the buffer that getRasterData returns and gives it back through the same
    // allocator.
    driver::alloc::Allocator::dealloc(data);
    EXPECT_FALSE(m->getRasterData(nullptr, &seven, &info, &data));
    EXPECT_FALSE(m->getRasterData(r, nullptr, &info, &data));
}

// Line lengths around the conversion's four-group steps and its trailing
// partial group, three rows each (a store past a row would reach the next
// one), from plain and compressed rasters: newFace's bitmap and
// getRasterData give the rows bottom-up, each group of three bytes
// reversed, in bitmap rows of a multiple of four bytes, as the loop below
// does (1015 is the width CUPS gives a picture fitted to the card).
TEST_F(DriverManager, FaceBytesForEveryLineLength)
{
    struct Case
    {
        unsigned width;
        unsigned pitch;
    };
    // Each line length is three times the width plus 0, 1 or 2 surplus bytes. Width 5 is one step
    // of four groups and one left over, 9 is two steps and one, 1016 is 254 whole steps, and 1015
    // is 253 steps and three groups.
    const std::vector<Case> cases = {{1, 3},       {1, 4},       {1, 5},       {5, 15},     {5, 16}, {5, 17},
                                     {6, 18},      {6, 19},      {6, 20},      {9, 27},     {9, 28}, {9, 29},
                                     {1016, 3048}, {1016, 3049}, {1016, 3050}, {1015, 3045}};
    const unsigned rows = 3;
    auto pixel = [](unsigned row, unsigned column) {
        // Neighbouring bytes and neighbouring rows get different values, so a shifted byte or a
        // swapped row changes the result. The cast keeps the low eight bits.
        return static_cast<unsigned char>(row * 31 + column * 7 + 1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " line " + std::to_string(c.pitch));
        // The bitmap's rows: the pixels' bytes padded with zeros to a
        // multiple of four, whatever the raster's line length.
        const unsigned stride = (3 * c.width + 3) & ~3U;
        std::vector<unsigned char> expected(rows * stride);
        for (unsigned row = 0; row < rows; ++row) {
            // Row 0 of the raster lands in the last bitmap row, at 2 x stride for three rows. The
            // padding stays zero from the vector's construction.
            unsigned char* out = expected.data() + (rows - 1 - row) * stride;
            for (unsigned j = 0; j < 3 * c.width; j += 3) {
                out[j] = pixel(row, j + 2);
                out[j + 1] = pixel(row, j + 1);
                out[j + 2] = pixel(row, j);
            }
        }
        // Even runs go through newFace and odd ones through getRasterData; runs 0 and 1 read a
        // plain raster, 2 and 3 a compressed one. Each run opens its own raster, because
        // converting a page uses up its pixels.
        for (const int run : {0, 1, 2, 3}) {
            const bool direct = run % 2 == 0;
            const cups_mode_t mode = run < 2 ? CUPS_RASTER_WRITE : CUPS_RASTER_WRITE_COMPRESSED;
            SCOPED_TRACE(std::string(direct ? "newFace" : "getRasterData") + (run < 2 ? "" : ", compressed"));
            Sink::reset();
            cups_page_header2_t first;
            auto* r = raster({{grayHeader(c.pitch, rows), rows, pixel}}, &first, mode);
            // The stream was written as grey bytes; this header describes the same lines as 24-bit
            // pixels with the wanted width and line length.
            header_ = nuvdrivertest::rgbHeader(c.width, rows, c.pitch);
            auto m = manager();
            std::vector<unsigned char> face;
            if (direct) {
                ASSERT_TRUE(m->newFace(r, &header_));
                const auto bundles = splitBundles(all());
                // Without startDoc there are no declarations or page header to send, so the bitmap
                // is the only bundle.
                ASSERT_EQ(types(bundles), std::vector<uint32_t>{7});
                ASSERT_EQ(bundles[0].payload.size(), 12 + expected.size());
                EXPECT_EQ(driver::util::getLe32(bundles[0].payload.data()), c.width);
                EXPECT_EQ(driver::util::getLe32(bundles[0].payload.data() + 4), rows);
                face.assign(bundles[0].payload.begin() + 12, bundles[0].payload.end());
            } else {
                NUVBMPINFOHEADER info;
                unsigned char* data = nullptr;
                ASSERT_TRUE(m->getRasterData(r, &header_, &info, &data));
                // The bytes are copied out first, since the buffer is released on the next line.
                face.assign(data, data + info.biSizeImage);
                driver::alloc::Allocator::dealloc(data);
            }
            EXPECT_EQ(face, expected);
        }
    }
}

TEST_F(DriverManager, PagesThatAreRefused)
{
    struct Case
    {
        const char* name;
        cups_page_header2_t stream;
        unsigned rows;
        // Alters the header given to the manager after the raster has been written, so the manager
        // sees values that libcups would not accept in a stream. Null leaves the header as it was
        // read.
        std::function<void(cups_page_header2_t&)> change;
        cups_mode_t mode = CUPS_RASTER_WRITE;
    };
    const std::vector<Case> cases = {
        {"raster ends inside the page", nuvdrivertest::rgbHeader(4, 3), 2, nullptr},
        {"compressed raster ends inside the page", nuvdrivertest::rgbHeader(4, 3), 2, nullptr,
         CUPS_RASTER_WRITE_COMPRESSED},
        {"8 bits per pixel", grayHeader(12, 2), 2, nullptr},
        {"line shorter than 3 x width", grayHeader(11, 2), 2,
         [](cups_page_header2_t& h) {
             // Four pixels of 24 bits need 12 bytes, one more than the 11 of this line.
             h.cupsBitsPerPixel = 24;
             h.cupsWidth = 4;
         }},
        {"face beyond the bound", nuvdrivertest::rgbHeader(1016, 4000), 1, nullptr},
        {"size beyond 32 bits", nuvdrivertest::rgbHeader(4, 2), 2,
         [](cups_page_header2_t& h) {
             // The line length is exactly 3 x width, so that check holds. Times 4 rows it is
             // 0x300000000, whose low 32 bits are zero: a size computed in 32 bits would look like
             // an empty face.
             h.cupsWidth = 0x40000000;
             h.cupsBytesPerLine = 0xC0000000;
             h.cupsHeight = 4;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        cups_page_header2_t first;
        auto* r = raster({{c.stream, c.rows, nullptr}}, &first, c.mode);
        header_ = first;
        if (c.change) {
            c.change(header_);
        }
        auto m = manager();
        m->startDoc(nullptr, 1, 1);
        EXPECT_FALSE(m->newFace(r, &header_));
        // The declarations held back since startDoc do not go out either when the first face is
        // refused.
        EXPECT_TRUE(Sink::calls.empty());
    }
}

TEST_F(DriverManager, RefusedBundleDropsTheWholeFace)
{
    // A black resource larger than the whole output buffer.
    const std::string resource = nuvdrivertest::le32(3000) + nuvdrivertest::le32(3000) +
                                 nuvdrivertest::le32(24) + std::string(9 * 1000 * 1000, 'k');
    nuvdrivertest::writeFile(root_.real("/etc/printers/Queue1/black.bin"), resource);
    // The management value selects a custom bitmap, and the custom entry names a file in the
    // queue's own folder. With its 12 leading bytes that file has 9000012 bytes.
    settings("FBlackManagement\nBMPBLACK\nIFBlackCustom\nblack.bin\n");
    cups_page_header2_t first;
    auto* r = raster(
        {{nuvdrivertest::rgbHeader(2, 1), 1, nullptr}, {nuvdrivertest::rgbHeader(2, 1), 1, nullptr}}, &first);
    header_ = first;
    auto m = manager();
    m->startDoc(nullptr, 1, 1);
    EXPECT_FALSE(m->newFace(r, &header_));
    // The page itself is only 2 x 1 pixels and would fit. The resource that does not fit stops the
    // declarations and the page as well, so no partial face is written.
    EXPECT_TRUE(Sink::calls.empty());
}

TEST_F(DriverManager, CustomResourcesInTheirOrder)
{
    const std::string folder = root_.real("/etc/printers/Queue1/");
    // Each file is a 12-byte size header followed by its own name instead of pixels, so the
    // payload tells which file was loaded.
    for (const char* name : {"ov", "ov2", "bov", "blk", "bblk", "uv", "buv", "rw", "brw"}) {
        nuvdrivertest::writeFile(folder + name, nuvdrivertest::le32(1) + nuvdrivertest::le32(1) +
                                                    nuvdrivertest::le32(24) + name);
    }
    const std::string all =
        "FOverlayManagement\nBMPVARNISH\nIFOverlayCustom\nov\n"
        "FOverlaySecondManagement\nBMPVARNISH\nIFOverlaySecondCustom\nov2\n"
        "BOverlayManagement\nBMPVARNISH\nIBOverlayCustom\nbov\n"
        "FBlackManagement\nBMPBLACK\nIFBlackCustom\nblk\n"
        "BBlackManagement\nBMPBLACK\nIBBlackCustom\nbblk\n"
        "FUvManagement\nBMPUV\nIFUvCustom\nuv\nBUvManagement\nBMPUV\nIBUvCustom\nbuv\n"
        "FRwManagement\nBMPREWRITE\nIFRwCustom\nrw\nBRwManagement\nBMPREWRITE\nIBRwCustom\nbrw\n";
    struct Case
    {
        const char* name;
        std::string extra;
        bool duplex;
        std::vector<std::pair<uint32_t, std::string>> expected;
    };
    // Overlays come first as type 8, then black as 9, then UV as 17, with the front before the
    // back in each kind. Simplex leaves out the back files. RW_2IN1 puts the rewrite files in
    // place of the overlays, and MONTARO sends the front UV file as type 8 instead of the first
    // overlay, then again as 17.
    const std::vector<Case> cases = {
        {"simplex", "", false, {{8, "ov"}, {8, "ov2"}, {9, "blk"}, {17, "uv"}}},
        {"duplex",
         "",
         true,
         {{8, "ov"}, {8, "ov2"}, {8, "bov"}, {9, "blk"}, {9, "bblk"}, {17, "uv"}, {17, "buv"}}},
        {"rewrite",
         "GPrintingMode\nRW_2IN1\n",
         true,
         {{8, "rw"}, {8, "brw"}, {9, "blk"}, {9, "bblk"}, {17, "uv"}, {17, "buv"}}},
        {"montaro", "DriverType\nMONTARO\n", false, {{8, "uv"}, {8, "ov2"}, {9, "blk"}, {17, "uv"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        settings(all + c.extra);
        cups_page_header2_t first;
        auto* r = raster({{nuvdrivertest::rgbHeader(2, 1), 1, nullptr}}, &first);
        header_ = first;
        // The Duplex flag of the page header, not a setting, decides whether back resources are
        // sent.
        header_.Duplex = c.duplex ? CUPS_TRUE : CUPS_FALSE;
        auto m = manager();
        m->startDoc(nullptr, 1, 1);
        ASSERT_TRUE(m->newFace(r, &header_));
        std::vector<std::pair<uint32_t, std::string>> resources;
        for (const auto& b : splitBundles(Sink::calls.at(0))) {
            if (b.type == 8 || b.type == 9 || b.type == 17) {
                // Skipping the 12 bytes of width, height and depth leaves the file's name.
                resources.emplace_back(b.type, std::string(b.payload.begin() + 12, b.payload.end()));
            }
        }
        EXPECT_EQ(resources, c.expected);
    }
}

TEST_F(DriverManager, ColourProfileScopes)
{
    // makeProfile writes a profile and returns the bytes expected in the bundle. The custom files
    // hold plain words, which are expected to arrive unchanged.
    const std::string crv2 = nuvdrivertest::makeProfile(root_.real("/usr/share/color/icc/Nuvara_CRV2.icc"));
    const std::string adobe = nuvdrivertest::makeProfile(root_.real("/usr/share/color/icc/AdobeRGB1998.icc"));
    nuvdrivertest::writeFile(root_.real("/etc/printers/Queue1/front.icc"), "FRONT");
    nuvdrivertest::writeFile(root_.real("/etc/printers/Queue1/back.icc"), "BACK");
    const std::string custom = "IFColorProfileMode\nCUSTOM\nIFColorProfileCustom\nfront.icc\n"
                               "IBColorProfileMode\nCUSTOM\nIBColorProfileCustom\nback.icc\n";
    struct Case
    {
        const char* name;
        std::string settings;
        bool duplex;
        std::vector<std::string> profiles;
        // Text that the log has to contain; null skips the check.
        const char* logLine;
    };
    // The scoped front and back entries give one profile for each printed side, while the legacy G
    // entries give the same CORVEL profile twice. The name with a slash leads to a file that
    // exists, so it is the name that is refused. A back mode alone has no effect in simplex, and
    // the legacy path is taken.
    const std::vector<Case> cases = {
        {"front and back custom, simplex", custom, false, {"FRONT"}, nullptr},
        {"front and back custom, duplex", custom, true, {"FRONT", "BACK"}, nullptr},
        {"legacy internal CORVEL twice",
         "DriverType\nCORVEL\nGColorProfileMode\nDRIVERPROFILE\nGColorProfile\nSTDPROFILE\n",
         false,
         {crv2, crv2},
         nullptr},
        {"internal for MONTARO: none",
         "DriverType\nMONTARO\nGColorProfileMode\nDRIVERPROFILE\nGColorProfile\nSTDPROFILE\n",
         false,
         {},
         "No internal color profile for driver type (MONTARO) - Color profile ignored"},
        {"front Adobe",
         "IFColorProfileMode\nDRIVERPROFILE\nIFColorProfile\nADOBEPROFILE\n",
         false,
         {adobe},
         nullptr},
        {"disabled", "IFColorProfileMode\nNOPROFILE\n", false, {}, "Color profile processing disabled"},
        {"custom name with a slash",
         "IFColorProfileMode\nCUSTOM\nIFColorProfileCustom\n../Queue1/front.icc\n",
         false,
         {},
         "Color profile ignored"},
        {"back mode only, simplex: legacy",
         "IBColorProfileMode\nCUSTOM\n",
         false,
         {},
         "loadProfile (Legacy)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        settings(c.settings);
        cups_page_header2_t first;
        auto* r = raster({{nuvdrivertest::rgbHeader(2, 1), 1, nullptr}}, &first);
        header_ = first;
        header_.Duplex = c.duplex ? CUPS_TRUE : CUPS_FALSE;
        auto m = manager();
        nuvdrivertest::LogOn on;
        // Only startDoc is captured, because the profile messages are written there, although the
        // profiles themselves leave with the first face.
        testing::internal::CaptureStderr();
        m->startDoc(nullptr, 1, 1);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(m->newFace(r, &header_));
        std::vector<std::string> profiles;
        for (const auto& b : splitBundles(Sink::calls.at(0))) {
            if (b.type == 12) {
                profiles.emplace_back(b.payload.begin(), b.payload.end());
            }
        }
        EXPECT_EQ(profiles, c.profiles);
        if (c.logLine != nullptr) {
            EXPECT_NE(log.find(c.logLine), std::string::npos);
        }
    }
}

// The service pairs a duplex job's faces into cards and keeps a front until
// its back comes: the last card of a duplex job whose faces are odd in
// number gets a white back, whatever the copy count (CUPS's copies are pages
// of the raster); a job whose last card is whole gets none.
TEST_F(DriverManager, BlankBackFaceOfADuplexJobWithAnOddFaceCount)
{
    struct Case
    {
        const char* name;
        int faces;
        unsigned copies;
        bool duplex;
        bool blank;
    };
    // The number of faces alone decides within duplex: one page with 2 copies still gets a blank,
    // and two pages with 3 copies get none. With no page sent there is no front waiting for a
    // back.
    const std::vector<Case> cases = {
        {"duplex, one page", 1, 1, true, true},
        {"duplex, one page, 2 copies", 1, 2, true, true},
        {"duplex, two pages: one whole card", 2, 1, true, false},
        {"duplex, two pages, 3 copies", 2, 3, true, false},
        {"duplex, three pages", 3, 1, true, true},
        {"duplex, four pages", 4, 1, true, false},
        {"simplex, one page", 1, 1, false, false},
        {"duplex, no page sent", 0, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sink::reset();
        cups_page_header2_t last = header_;
        last.Duplex = c.duplex ? CUPS_TRUE : CUPS_FALSE;
        auto m = manager();
        m->startDoc(nullptr, 1, c.copies);
        if (c.faces > 0) {
            cups_page_header2_t page;
            std::vector<nuvdrivertest::RasterPage> pages(static_cast<std::size_t>(c.faces),
                                                         {nuvdrivertest::rgbHeader(2, 1), 1, nullptr});
            auto* r = raster(pages, &page);
            for (int face = 0; face < c.faces; ++face) {
                // raster() has already read the first header. Each later one is read here, after
                // newFace has taken the previous page's pixels.
                if (face > 0) {
                    ASSERT_EQ(cupsRasterReadHeader2(r, &page), 1u);
                }
                ASSERT_TRUE(m->newFace(r, &page));
            }
        }
        // Counting from here separates what endDoc sends from the writes of the faces.
        const std::size_t before = Sink::calls.size();
        EXPECT_TRUE(m->endDoc(&last));
        ASSERT_EQ(Sink::calls.size() - before, c.blank ? 1u : 0u);
        if (c.blank) {
            auto bundles = splitBundles(Sink::calls.back());
            ASSERT_EQ(types(bundles).back(), 7u);
            const auto& face = bundles.back().payload;
            // The blank has the size of the 1016 x 648 header passed to endDoc, not that of the 2
            // x 1 pages before it.
            EXPECT_EQ(face.size() - 12, 1975104u);
            EXPECT_EQ(driver::util::getLe32(face.data()), 1016u);
            EXPECT_EQ(driver::util::getLe32(face.data() + 4), 648u);
            EXPECT_EQ(driver::util::getLe32(face.data() + 8), 24u);
            // All 1975104 bytes after the 12-byte size header have to be 0xFF, which is white in
            // each colour.
            EXPECT_EQ(std::count(face.begin() + 12, face.end(), 0xFF), 1975104);
        }
    }
    // endDoc also accepts a null header when no page was sent. Sink is not reset here: it is empty
    // because the last case of the table sends nothing, so a sending case added at the end would
    // need a reset before this.
    auto m = manager();
    m->startDoc(nullptr, 1, 1);
    EXPECT_TRUE(m->endDoc(nullptr));
    EXPECT_TRUE(Sink::calls.empty());
}

} // namespace
