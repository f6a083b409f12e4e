// nuvrasterizer as CUPS runs it, on rasters that cupsfilter makes from our
// own card.pdf and card.png with the Corvel 2 PPD.

#include "DriverTestSupport.h"

#include "nuvtest/ChildProcess.h"
#include "nuvtest/Poll.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <thread>

using nuvdrivertest::BundleView;
using nuvdrivertest::readFile;
using nuvdrivertest::RunResult;
using nuvdrivertest::splitBundles;
using nuvdrivertest::types;

namespace {

constexpr size_t kHeader = 1796;
constexpr size_t kFace = 1975104;
const std::string kUsage = "ERROR:    [NUVARA RASTER] Expected args: job-id user title copies options [file]";

class Rasterizer : public ::testing::Test
{
protected:
    static inline nuvtest::TempDir* dir_ = nullptr;
    static inline std::string pdfRaster_, pngRaster_, duplexRaster_, skip_;

    static std::string cupsfilter(const std::string& input, const std::vector<std::string>& options)
    {
        std::vector<std::string> args = {"-p", NUVDRIVER_PPD, "-m", "application/vnd.cups-raster"};
        for (const auto& o : options) {
            args.push_back("-o");
            args.push_back(o);
        }
        args.push_back(std::string(NUVDRIVER_DATA_DIR) + "/" + input);
        auto result = nuvtest::runProgram("/usr/sbin/cupsfilter", args);
        return result.exitCode == 0 ? result.out : std::string();
    }
    static void SetUpTestSuite()
    {
        if (!std::filesystem::exists("/usr/sbin/cupsfilter")) {
            skip_ = "cupsfilter is not installed (scripts/install-deps)";
            return;
        }
        pdfRaster_ = cupsfilter("card.pdf", {});
        pngRaster_ = cupsfilter("card.png", {});
        duplexRaster_ = cupsfilter("card.pdf", {"Duplex=DuplexNoTumble"});
        if (pdfRaster_.size() != 4 + kHeader + kFace || pngRaster_.empty() || duplexRaster_.empty()) {
            skip_ = "cupsfilter made no raster of the cards";
        }
        dir_ = new nuvtest::TempDir("nuvdriver-rasters");
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override
    {
        if (!skip_.empty()) {
            GTEST_SKIP() << skip_;
        }
    }

    nuvtest::TestRoot root_{"nuvdriver-process"};

    void logOn()
    {
        nuvdrivertest::writeFile(root_.real("/etc/printers/driver.conf"), "KVDDRVK = 1\nKVDLM = 0\n");
    }
    std::vector<std::string> env() const
    {
        return {"PPD=" NUVDRIVER_PPD, "PRINTER=Queue1", "NUVARA_ROOT=" + root_.root(),
                "TMPDIR=" + root_.base()};
    }
    std::string file(const std::string& name, const std::string& content) const
    {
        const std::string path = root_.base() + "/" + name;
        nuvdrivertest::writeFile(path, content);
        return path;
    }
    RunResult run(const std::vector<std::string>& args, const std::string& stdinPath = std::string(),
                  bool closeStdout = false)
    {
        return nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, args, env(), stdinPath, closeStdout);
    }
    static std::vector<BundleView> bitmaps(const RunResult& r)
    {
        std::vector<BundleView> out;
        for (auto& b : splitBundles(r.out)) {
            if (b.type == 7) {
                out.push_back(b);
            }
        }
        return out;
    }
    // A raster of `pages` copies of the card's page.
    static std::string pages(int count)
    {
        std::string out = pdfRaster_.substr(0, 4);
        for (int i = 0; i < count; ++i) {
            out += pdfRaster_.substr(4);
        }
        return out;
    }
};

// Bytes of bitmap pixel (x, y), y counted from the bottom row.
std::string bgrAt(const BundleView& bitmap, unsigned x, unsigned y)
{
    const size_t at = 12 + static_cast<size_t>(y) * 3048 + 3 * x;
    return std::string(bitmap.payload.begin() + static_cast<long>(at),
                       bitmap.payload.begin() + static_cast<long>(at) + 3);
}

// The bitmap holds the raster's page: raster row y is bitmap row height-1-y, RGB turned to BGR,
// in rows padded to a multiple of four bytes.
bool sameImage(const BundleView& bitmap, const std::string& raster)
{
    const auto* header = reinterpret_cast<const cups_page_header2_t*>(raster.data() + 4);
    const size_t pitch = header->cupsBytesPerLine;
    const size_t height = header->cupsHeight;
    const size_t stride = (3 * size_t{header->cupsWidth} + 3) & ~size_t{3};
    if (bitmap.payload.size() != 12 + stride * height ||
        driver::util::getLe32(bitmap.payload.data()) != header->cupsWidth ||
        driver::util::getLe32(bitmap.payload.data() + 4) != height) {
        return false;
    }
    const std::string pixels = raster.substr(4 + kHeader);
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < 3 * size_t{header->cupsWidth}; x += 3) {
            const size_t src = y * pitch + x;
            const size_t dst = 12 + (height - 1 - y) * stride + x;
            if (bitmap.payload[dst] != static_cast<unsigned char>(pixels[src + 2]) ||
                bitmap.payload[dst + 1] != static_cast<unsigned char>(pixels[src + 1]) ||
                bitmap.payload[dst + 2] != static_cast<unsigned char>(pixels[src])) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(Rasterizer, CardPdfBecomesTheBundleStream)
{
    const auto r = run({"12", "user", "card", "1", "", file("card.ras", pdfRaster_)});
    EXPECT_EQ(r.status, 0);
    const auto bundles = splitBundles(r.out);
    EXPECT_EQ(types(bundles), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7}));
    ASSERT_EQ(bundles.size(), 6u);
    size_t total = 0;
    for (const auto& b : bundles) {
        total += b.length;
    }
    EXPECT_EQ(total, r.out.size());
    EXPECT_EQ(bundles[0].length, 20u);
    EXPECT_EQ(std::string(bundles[0].payload.begin(), bundles[0].payload.end()),
              std::string("Trmx2Server\0", 12));
    EXPECT_EQ(std::string(bundles[1].payload.begin(), bundles[1].payload.end()), std::string("00\0", 3));
    EXPECT_EQ(std::string(bundles[2].payload.begin(), bundles[2].payload.end()), "CORVEL");
    EXPECT_EQ(std::string(bundles[3].payload.begin(), bundles[3].payload.end()),
              pdfRaster_.substr(4, kHeader));
    const std::string options(bundles[4].payload.begin(), bundles[4].payload.end());
    EXPECT_NE(options.find(std::string("IGTrmxServer\0Trmx2Server\0", 25)), std::string::npos);
    EXPECT_NE(options.find(std::string("Resolution\0DPI300\0", 18)), std::string::npos);
    EXPECT_EQ(options.find(std::string("Duplex\0", 7)), std::string::npos);

    const BundleView& bitmap = bundles[5];
    ASSERT_EQ(bitmap.payload.size(), 12 + kFace);
    EXPECT_EQ(driver::util::getLe32(bitmap.payload.data()), 1016u);
    EXPECT_EQ(driver::util::getLe32(bitmap.payload.data() + 4), 648u);
    EXPECT_EQ(driver::util::getLe32(bitmap.payload.data() + 8), 24u);
    // card.pdf: red top left, green top right, blue bottom left, yellow bottom right.
    EXPECT_EQ(bgrAt(bitmap, 10, 637), std::string("\x00\x00\xff", 3));
    EXPECT_EQ(bgrAt(bitmap, 1000, 637), std::string("\x00\xff\x00", 3));
    EXPECT_EQ(bgrAt(bitmap, 10, 10), std::string("\xff\x00\x00", 3));
    EXPECT_EQ(bgrAt(bitmap, 1000, 10), std::string("\x00\xff\xff", 3));
    EXPECT_TRUE(sameImage(bitmap, pdfRaster_));
    // No driver.conf: the page lines only.
    EXPECT_EQ(r.err, "PAGE:    1\n");
}

TEST_F(Rasterizer, CardPngOnStandardInput)
{
    logOn();
    const auto r = run({"13", "user", "card", "1", "GRibbonType=RC_YMCK"}, file("png.ras", pngRaster_));
    EXPECT_EQ(r.status, 0);
    const auto faces = bitmaps(r);
    ASSERT_EQ(faces.size(), 1u);
    // imagetoraster places the image itself; the face is its page as it stands.
    EXPECT_TRUE(sameImage(faces[0], pngRaster_));
    EXPECT_NE(r.err.find("PAGE:    1\n"), std::string::npos);
    EXPECT_NE(r.err.find("INFO:     [NUVARA RASTER] Nuvara raster End"), std::string::npos);
    const auto options = splitBundles(r.out).at(4);
    EXPECT_NE(std::string(options.payload.begin(), options.payload.end())
                  .find(std::string("GRibbonType\0RC_YMCK\0", 20)),
              std::string::npos);
}

TEST_F(Rasterizer, WrongArgumentCounts)
{
    const std::string raster = file("card.ras", pdfRaster_);
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"1", "user", "card"},
                                                         {"1", "user", "card", "1"},
                                                         {"1", "user", "card", "1", "", raster, "extra"}};
    for (bool log : {false, true}) {
        if (log) {
            logOn();
        }
        for (const auto& args : cases) {
            SCOPED_TRACE(std::to_string(args.size()) + " arguments, log " + (log ? "on" : "off"));
            const auto r = run(args);
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(r.out.empty());
            EXPECT_EQ(r.err.find(kUsage) != std::string::npos, log);
            if (log && !args.empty()) {
                EXPECT_NE(r.err.find("Received arg1 : 1"), std::string::npos);
            }
        }
    }
}

TEST_F(Rasterizer, InputsThatCannotBeOpened)
{
    logOn();
    const std::string headerOnly = file("sync.ras", pdfRaster_.substr(0, 4));
    const std::string cut = file("cut.ras", pdfRaster_.substr(0, 4 + kHeader + kFace / 2));
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"missing raster file",
         {"1", "u", "t", "1", "", root_.base() + "/none.ras"},
         env(),
         "Unable to open raster file"},
        {"no PPD",
         {"1", "u", "t", "1", "", headerOnly},
         {"NUVARA_ROOT=" + root_.root()},
         "Unable to get ppd"},
        {"no page header",
         {"1", "u", "t", "1", "", headerOnly},
         env(),
         "Unable to read the first page header"},
        {"raster ends inside the page", {"1", "u", "t", "1", "", cut}, env(), "Raster ended inside the page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, c.args, c.env);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.line), std::string::npos);
        EXPECT_EQ(r.err.find("PAGE:    1"), std::string::npos);
    }
}

TEST_F(Rasterizer, ThreePagesThreeFaces)
{
    const auto r = run({"1", "u", "t", "1", "", file("three.ras", pages(3))});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(bitmaps(r).size(), 3u);
    EXPECT_EQ(r.err, "PAGE:    1\nPAGE:    2\nPAGE:    3\n");
}

TEST_F(Rasterizer, SigtermDuringThePageSecondOfThree)
{
    logOn();
    const std::string page = pdfRaster_.substr(4);
    auto feed = [&](pid_t pid, const nuvdrivertest::Send& send, const std::function<std::string()>& err) {
        send(pdfRaster_.substr(0, 4) + page + page.substr(0, kHeader + kFace / 2));
        // The second face is under way once its "[New face]" line is out.
        auto faces = [&] {
            const std::string text = err();
            size_t count = 0;
            for (size_t at = text.find("[New face]"); at != std::string::npos;
                 at = text.find("[New face]", at + 1)) {
                ++count;
            }
            return count;
        };
        ASSERT_TRUE(nuvtest::pollUntil([&] { return faces() == 2; }, std::chrono::seconds(30)));
        kill(pid, SIGTERM);
        send(page.substr(kHeader + kFace / 2) + page);
    };
    const auto r =
        nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, {"1", "u", "t", "1", ""}, env(), "", false, feed);
    EXPECT_EQ(r.status, 0);
    const auto faces = bitmaps(r);
    ASSERT_EQ(faces.size(), 2u);
    for (const auto& face : faces) {
        EXPECT_TRUE(sameImage(face, pdfRaster_)); // the card, no blank face
    }
    EXPECT_NE(r.err.find("[Cancel job required] [Printer: Queue1]"), std::string::npos);
    EXPECT_NE(r.err.find("PAGE:    2\n"), std::string::npos);
    EXPECT_EQ(r.err.find("PAGE:    3\n"), std::string::npos);
}

// What follows a good page decides the job: the raster's end (plain or
// compressed) ends it well; anything else fails it with the page named, and
// the stream sent so far closes with the ERROR bundle, never as a whole job.
TEST_F(Rasterizer, AGoodPageThenNoPageFailsTheJob)
{
    logOn();
    const auto small = nuvdrivertest::rgbHeader(4, 2);
    auto raster = [&](int pages, cups_mode_t mode) {
        const std::string path = root_.base() + "/made.ras";
        std::vector<nuvdrivertest::RasterPage> list(static_cast<size_t>(pages), {small, 2, nullptr});
        nuvdrivertest::writeRaster(path, list, mode);
        return readFile(path);
    };
    // The second page with its header's bits per pixel set to `bits`.
    auto secondHeaderBits = [&](cups_mode_t mode, uint32_t bits) {
        std::string two = raster(2, mode);
        const size_t at = raster(1, mode).size() + offsetof(cups_page_header2_t, cupsBitsPerPixel);
        std::memcpy(two.data() + at, &bits, sizeof bits);
        return two;
    };
    const std::string plain = raster(1, CUPS_RASTER_WRITE);
    const std::string packed = raster(1, CUPS_RASTER_WRITE_COMPRESSED);
    const std::string two = raster(2, CUPS_RASTER_WRITE);
    const char* noHeader = "[Printer: Queue1] page 2: the raster holds no valid page header";
    struct Case
    {
        const char* name;
        std::string raster;
        const char* line; // the error line of the failed job, null when it ends well
    };
    const std::vector<Case> cases = {
        {"two pages", two, nullptr},
        {"two compressed pages", raster(2, CUPS_RASTER_WRITE_COMPRESSED), nullptr},
        {"10 bytes of garbage", plain + std::string(10, 'Z'), noHeader},
        {"3000 bytes of garbage", plain + std::string(3000, 'Z'), noHeader},
        {"half a header", two.substr(0, plain.size() + kHeader / 2), noHeader},
        {"header of 0 bits per pixel", secondHeaderBits(CUPS_RASTER_WRITE, 0), noHeader},
        {"header of 300 bits per pixel", secondHeaderBits(CUPS_RASTER_WRITE, 300), noHeader},
        {"compressed, 10 bytes of garbage", packed + std::string(10, 'Z'), noHeader},
        {"compressed, 3000 bytes of garbage", packed + std::string(3000, 'Z'), noHeader},
        {"compressed, header of 0 bits per pixel", secondHeaderBits(CUPS_RASTER_WRITE_COMPRESSED, 0),
         noHeader},
        {"second page cut", two.substr(0, two.size() - 10), "[Printer: Queue1] page 2 could not be sent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run({"1", "u", "t", "1", "", file("job.ras", c.raster)});
        const auto bundles = splitBundles(r.out);
        EXPECT_NE(r.err.find("PAGE:    1\n"), std::string::npos);
        if (c.line == nullptr) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(bitmaps(r).size(), 2u);
            EXPECT_NE(r.err.find("PAGE:    2\n"), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(types(bundles), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7, 14}));
        if (!bundles.empty()) {
            EXPECT_EQ(std::string(bundles.back().payload.begin(), bundles.back().payload.end()), "ERROR");
        }
        EXPECT_NE(r.err.find(c.line), std::string::npos);
        EXPECT_EQ(r.err.find("PAGE:    2"), std::string::npos);
    }
}

// The faces go out as RGB: a 24-bit page in any other colour space is
// refused with its colour space named, as an 8-bit page is, never printed
// as if it were RGB.
TEST_F(Rasterizer, TwentyFourBitPagesOutsideRgbAreRefused)
{
    logOn();
    struct Case
    {
        cups_cspace_t space;
        const char* name; // null: the page is printed
    };
    const Case cases[] = {
        {CUPS_CSPACE_RGB, nullptr},         {CUPS_CSPACE_SRGB, nullptr}, {CUPS_CSPACE_CMY, "CMY"},
        {CUPS_CSPACE_YMC, "YMC"},           {CUPS_CSPACE_CMYK, "CMYK"},  {CUPS_CSPACE_CIELab, "CIELab"},
        {CUPS_CSPACE_ADOBERGB, "ADOBERGB"}, {CUPS_CSPACE_ICC3, "ICC3"},  {CUPS_CSPACE_K, "K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        auto header = nuvdrivertest::rgbHeader(4, 2);
        header.cupsColorSpace = c.space;
        const std::string path = root_.base() + "/space.ras";
        nuvdrivertest::writeRaster(path, {{header, 2, nullptr}});
        const auto r = run({"1", "u", "t", "1", "", path});
        if (c.name == nullptr) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(bitmaps(r).size(), 1u);
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(std::string("Unsupported colour space ") + c.name + " (" +
                             std::to_string(c.space) + ")"),
                  std::string::npos);
        EXPECT_NE(r.err.find("[Printer: Queue1] page 1 could not be sent"), std::string::npos);
        EXPECT_EQ(r.err.find("PAGE:    1"), std::string::npos);
    }
}

// CUPS cancels a job by a SIGTERM and then the end of the filter's input. When
// the input ends inside the page after the cancel, the job ends as a cancel
// between pages does: page 1 only, no error, status 0.
TEST_F(Rasterizer, SigtermInsideThePageSecond)
{
    logOn();
    // Two pages of 4 x 2 pixels: 24 bytes each.
    const std::string path = root_.base() + "/small.ras";
    nuvdrivertest::writeRaster(
        path, {{nuvdrivertest::rgbHeader(4, 2), 2, nullptr}, {nuvdrivertest::rgbHeader(4, 2), 2, nullptr}});
    const std::string raster = readFile(path);
    const size_t page = kHeader + 24;
    ASSERT_EQ(raster.size(), 4 + 2 * page);
    auto feed = [&](pid_t pid, const nuvdrivertest::Send& send, const std::function<std::string()>& err) {
        send(raster.substr(0, 4 + page + kHeader + 10));
        auto count = [&](const std::string& what) {
            const std::string text = err();
            size_t n = 0;
            for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
                ++n;
            }
            return n;
        };
        ASSERT_TRUE(nuvtest::pollUntil([&] { return count("[New face]") == 2; }, std::chrono::seconds(30)));
        kill(pid, SIGTERM);
    };
    const auto r =
        nuvdrivertest::runWith(NUVDRIVER_RASTERIZER, {"1", "u", "t", "1", ""}, env(), "", false, feed);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(types(splitBundles(r.out)), (std::vector<uint32_t>{0, 1, 13, 3, 2, 7}));
    EXPECT_NE(r.err.find("[Cancel job required] [Printer: Queue1]"), std::string::npos);
    EXPECT_NE(r.err.find("PAGE:    1\n"), std::string::npos);
    EXPECT_EQ(r.err.find("PAGE:    2"), std::string::npos);
    EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
}

// A duplex job's last card gets a white back when it has a front only,
// whatever the copy count; a job of whole cards gets none.
TEST_F(Rasterizer, DuplexBlankBackFaceOnAnOddPageCount)
{
    struct Case
    {
        int pages;
        const char* copies;
        std::size_t faces; // bitmaps of the stream
    };
    const Case cases[] = {{1, "1", 2}, {1, "2", 2}, {2, "1", 2}, {2, "3", 2}, {3, "1", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, copies " + c.copies);
        std::string raster = duplexRaster_.substr(0, 4);
        for (int i = 0; i < c.pages; ++i) {
            raster += duplexRaster_.substr(4);
        }
        const auto r = run({"1", "u", "t", c.copies, "", file("duplex.ras", raster)});
        EXPECT_EQ(r.status, 0);
        const auto faces = bitmaps(r);
        ASSERT_EQ(faces.size(), c.faces);
        if (c.pages % 2 == 1) {
            const auto& white = faces.back().payload;
            EXPECT_EQ(white.size() - 12, kFace);
            EXPECT_EQ(static_cast<size_t>(std::count(white.begin() + 12, white.end(), 0xFF)), kFace);
        }
    }
}

TEST_F(Rasterizer, ClosedStandardOutputFailsTheJob)
{
    const auto r = run({"1", "u", "t", "1", "", file("three.ras", pages(3))}, "", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("PAGE:    1"), std::string::npos);
}

// A standard output whose reader has gone is the back end's end (a cancel,
// a refusal): the back end told CUPS why, so the filter adds no reason line
// of its own, which CUPS would show in the back end's place. An output that
// refuses the bytes for another reason is still the filter's failure.
TEST_F(Rasterizer, AnOutputWithoutItsReaderGivesNoReasonLine)
{
    const std::string raster = file("one.ras", pages(1));
    const auto gone = run({"1", "u", "t", "1", "", raster}, "", true);
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.err.find("ERROR"), std::string::npos) << gone.err;
    EXPECT_EQ(gone.err.find("PAGE:"), std::string::npos) << gone.err;

    const auto full = nuvdrivertest::runWith(
        "/bin/sh",
        {"-c", "exec \"$0\" \"$@\" >/dev/full", NUVDRIVER_RASTERIZER, "1", "u", "t", "1", "", raster}, env());
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("ERROR: Page 1: [Printer: Queue1] page 1 could not be sent\n"), std::string::npos)
        << full.err;
}

} // namespace

namespace {

// A magnetic track that its format cannot hold (the job's options, as lp
// gives them) refuses the job before anything of it is sent: the stream is
// the ERROR bundle alone, so that the back end cancels it, and the reason
// line names the track and its limit. A track that fits goes out in the
// job's options with its card.
TEST_F(Rasterizer, AMagneticTrackItsFormatCannotHoldRefusesTheJob)
{
    struct Case
    {
        const char* name;
        std::string options;
        const char* reason; // null: the job is sent
    };
    const std::vector<Case> cases = {
        {"track 2 of 37 digits", "GMagT2Encoding=ISO2 Track2Data=" + std::string(37, '5'), nullptr},
        {"track 2 of 45 digits", "GMagT2Encoding=ISO2 Track2Data=" + std::string(45, '5'),
         "ERROR: Magnetic track 2 (ISO2) takes at most 37 characters; Track2Data has 45: job canceled"},
        {"track 1 of 90 characters, no encoding", "Track1Data=" + std::string(90, 'N'),
         "ERROR: Magnetic track 1 (ISO1) takes at most 76 characters; Track1Data has 90: job canceled"},
        {"track 3 with a letter", "Track3Data=12X",
         "ERROR: Magnetic track 3 (ISO3) takes only digits and : ; < = > ? ('0' to '?'); Track3Data has "
         "'X' at character 3: job canceled"},
        {"track 1 in small letters", "GMagT1Encoding=ISO1 Track1Data=abc",
         "ERROR: Magnetic track 1 (ISO1) takes only capital letters, digits, blank and punctuation (' ' to "
         "'_'); Track1Data has 'a' at character 1: job canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run({"1", "u", "t", "1", c.options, file("card.ras", pdfRaster_)});
        const auto bundles = splitBundles(r.out);
        if (c.reason == nullptr) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(bitmaps(r).size(), 1u);
            bool carried = false;
            for (const auto& b : bundles) {
                const std::string payload(b.payload.begin(), b.payload.end());
                carried = carried || (b.type == 2 && payload.find(std::string("Track2Data\0", 11) +
                                                                  std::string(37, '5')) != std::string::npos);
            }
            EXPECT_TRUE(carried) << "the track is in the job's options";
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(types(bundles), (std::vector<uint32_t>{14}));
        EXPECT_NE(r.err.find(std::string(c.reason) + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("PAGE:"), std::string::npos) << r.err;
    }
}

} // namespace
