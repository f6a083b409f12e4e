// Printing through the service: the PRINT requests of one card, against the
// service stand-in in front of the printer emulator.

#include "print/NuvSrvPrintSession.h"
#include "print/BmpParser.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvcore/Base64Utils.h>

#include "PrintTestSupport.h"
#include "ServicePrinterSupport.h"
#include "StatusTestSupport.h"

#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using nuvtest::ServiceAnswer;
using nuvtest::ServiceRequest;
using Strings = std::vector<std::string>;

class NuvSrvPrintSessionTest : public statustest::LogCapture
{
protected:
    void SetUp() override
    {
        LogCapture::SetUp();
        // Begin's result is the job id; the later requests must carry it as their "session"
        // parameter.
        service().answer("PRINT.Begin", ServiceAnswer::result("JOB000001"));
        for (const char* method :
             {"PRINT.Set", "PRINT.SetBitmap", "PRINT.SetColorProfile", "PRINT.Print", "PRINT.End"})
            service().answer(method, ServiceAnswer::result("OK"));
        connection_ = supervised_.connect();
    }

    nuvtest::ServiceStandIn& service() { return supervised_.service(); }

    std::unique_ptr<nuvara::PrintSession> session()
    {
        auto s = nuvara::PrintSession::build(*connection_);
        // The factory has to pick the service-backed session for this connection; with another
        // kind, the request checks below would look at the wrong code.
        EXPECT_NE(dynamic_cast<nuvara::NuvSrvPrintSession*>(s.get()), nullptr);
        return s;
    }

    int setImage(nuvara::PrintSession& s, nuvara::Face face, nuvara::Panel panel,
                 const std::vector<unsigned char>& bytes)
    {
        return s.setImage(face, reinterpret_cast<const char*>(bytes.data()), bytes.size(), panel);
    }

    // The PRINT requests, each with its face and panel when it has them.
    Strings printRequests()
    {
        Strings out;
        for (const ServiceRequest& r : service().requests()) {
            // rfind with position 0 is a prefix test; other requests made over the same connection
            // are left out, so that the lists compare exactly.
            if (r.method.rfind("PRINT.", 0) != 0)
                continue;
            std::string line = r.method;
            // A parameter that the request lacks reads as empty and adds nothing: Begin stays
            // "PRINT.Begin", while a bitmap becomes "PRINT.SetBitmap front color".
            if (!r.param("face").empty())
                line += " " + r.param("face");
            if (!r.param("panel").empty())
                line += " " + r.param("panel");
            out.push_back(line);
        }
        return out;
    }

    nuvtest::ManualClock clock_;
    // The order of these members matters: supervised_ is built on root_, and connection_, declared
    // last, is destroyed before the service it talks to.
    nuvtest::TestRoot root_{"nuvsrvprint"};
    srvtest::ServicePrinter supervised_{root_};
    std::unique_ptr<nuvara::NuvConnection> connection_;
};

TEST_F(NuvSrvPrintSessionTest, OneDuplexCardIsExactlyTheseRequests)
{
    auto s = session();
    ASSERT_EQ(setImage(*s, nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
              1);
    ASSERT_EQ(setImage(*s, nuvara::Face::Back, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
              1);
    // With a profile mode forced off for the card and for both faces, the exact list below has no
    // PRINT.SetColorProfile in it.
    s->settings().setForcedSetting("GColorProfileMode", "NOPROFILE");
    s->settings().setForcedSetting("IFColorProfileMode", "NOPROFILE");
    s->settings().setForcedSetting("IBColorProfileMode", "NOPROFILE");
    ASSERT_EQ(s->printExec(5000), 0) << logText();
    // The order is part of the check: settings go before bitmaps, the front before the back, and
    // Print comes only when both faces are there.
    EXPECT_EQ(printRequests(), (Strings{"PRINT.Begin", "PRINT.Set", "PRINT.SetBitmap front color",
                                        "PRINT.SetBitmap back color", "PRINT.Print", "PRINT.End"}));
    const auto set = service().requests("PRINT.Set");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].param("session"), "JOB000001");
    // The test sets no duplex option itself; images on both faces are what lead to this setting.
    EXPECT_NE(set[0].param("data").find("Duplex=HORIZONTAL"), std::string::npos);
    EXPECT_EQ(service().requests("PRINT.Begin")[0].param("device"), srvtest::ServicePrinter::kPrinter);
    // A bitmap file goes as it is.
    const auto bitmap = service().requests("PRINT.SetBitmap")[0].param("data");
    const auto file = printtest::bitmap(4, 1, 24, 0x40);
    EXPECT_EQ(bitmap, "base64:" + nuvcore::Base64Utils::encode(file.data(), file.size(), false));
}

TEST_F(NuvSrvPrintSessionTest, FailuresStillEndTheJob)
{
    struct Case
    {
        const char* what;
        const char* method;
        ServiceAnswer answer;
        int expected;
    };
    // An error answer's code comes back unchanged from printExec, while an answer that is a result
    // but not "OK" becomes -1.
    const Case cases[] = {
        {"Print not OK", "PRINT.Print", ServiceAnswer::result("NO"), -1},
        {"Set answers an error", "PRINT.Set", ServiceAnswer::error(1701, "(E) denied"), 1701},
        {"SetBitmap answers an error", "PRINT.SetBitmap", ServiceAnswer::error(1703, "(E) bad"), 1703},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service().clearRequests();
        // The changed answer must serve one request only: the third case needs PRINT.Set to
        // succeed again to get as far as SetBitmap.
        service().answerOnce(c.method, c.answer);
        auto s = session();
        ASSERT_EQ(
            setImage(*s, nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
            1);
        EXPECT_EQ(s->printExec(5000), c.expected);
        EXPECT_EQ(service().requestCount("PRINT.End"), 1u);
    }

    // A panel the service does not take: -5 after Begin and Set, End sent.
    service().clearRequests();
    auto s = session();
    ASSERT_EQ(setImage(*s, nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
              1);
    // The rewrite panel is tried only where the settings know this key; for other models the step
    // is left out.
    if (s->settings().isKeyValid(NUVSETTINGS_KEY_FRwManagement)) {
        ASSERT_EQ(
            setImage(*s, nuvara::Face::Front, nuvara::Panel::RewriteAreas, printtest::bitmap(4, 1, 24, 0x40)),
            1);
        EXPECT_EQ(s->printExec(5000), NUVARA_RC_EUNSUPPORTED);
        EXPECT_TRUE(logged("Error|Unsupported panel type"));
        EXPECT_EQ(service().requestCount("PRINT.Print"), 0u);
        EXPECT_EQ(service().requestCount("PRINT.End"), 1u);
    }

    // Begin refused: no End.
    service().clearRequests();
    // Without a successful Begin there is no job id, so there is nothing for End to close.
    service().answerOnce("PRINT.Begin", ServiceAnswer::error(1700, "(E) busy"));
    auto refused = session();
    ASSERT_EQ(
        setImage(*refused, nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
        1);
    EXPECT_EQ(refused->printExec(5000), 1700);
    EXPECT_EQ(service().requestCount("PRINT.End"), 0u);
}

TEST_F(NuvSrvPrintSessionTest, NoImageHardcodedJobAndFactory)
{
    auto s = session();
    // The missing image is noticed before anything is sent, and the same session can still print
    // once it has an image.
    EXPECT_EQ(s->printExec(5000), NUVARA_RC_PRINT_ENOIMAGE);
    EXPECT_EQ(service().requestCount("PRINT.Begin"), 0u);

    nuvara_service_hardcoded_job = "JOB000042";
    ASSERT_EQ(setImage(*s, nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 1, 24, 0x40)),
              1);
    s->printExec(5000);
    // The pointer is a global seen by every session, so it is put back before the checks below,
    // which may leave the test early.
    nuvara_service_hardcoded_job = nullptr;
    ASSERT_EQ(service().requestCount("PRINT.Begin"), 1u);
    // A preset job does not skip Begin; its id travels in the request instead of being taken from
    // the answer.
    EXPECT_EQ(service().requests("PRINT.Begin")[0].param("session"), "JOB000042");
}

TEST(NuvSrvPrintImageTest, RawImagesGoAsBitmapFilesOfTheirOwnSize)
{
    struct Case
    {
        std::uint32_t width, height, bits, headerSize;
    };
    // The header is 14 + 40 bytes plus 4 for each palette entry: 54 + 2 * 4 = 62 for 1 bit, 54 +
    // 256 * 4 = 1078 for 8 bits.
    const Case cases[] = {{1016, 648, 1, 62}, {2032, 1296, 8, 1078}, {100, 30, 1, 62}, {33, 7, 8, 1078}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto image = printtest::raw(c.width, c.height, c.bits);
        const std::string text = nuvara::NuvSrvPrintSession::_toBase64Data(image);
        ASSERT_EQ(text.rfind("base64:", 0), 0u);
        const auto file = nuvcore::Base64Utils::decode(text.substr(7));
        // The raw form has its own 12-byte header, which the bitmap header replaces; the pixel
        // bytes keep their number.
        ASSERT_EQ(file.size(), c.headerSize + image.size() - 12);
        nuvara::BmpParser parser;
        ASSERT_TRUE(parser.parse(file.data(), file.size()));
        EXPECT_FALSE(parser.rawForm);
        EXPECT_EQ(parser.width, static_cast<std::int32_t>(c.width));
        EXPECT_EQ(parser.height, static_cast<std::int32_t>(c.height));
        EXPECT_EQ(parser.bitsPerPixel, c.bits);
        // Pixels must pass unchanged, row padding and row order included, so everything after the
        // 12 bytes is compared.
        EXPECT_EQ(std::vector<unsigned char>(parser.pixels, parser.pixels + parser.pixelDataSize),
                  std::vector<unsigned char>(image.begin() + 12, image.end()));
    }
    // The fixed 1-bit card header of the printers matches byte for byte.
    const auto card = nuvcore::Base64Utils::decode(
        nuvara::NuvSrvPrintSession::_toBase64Data(printtest::raw(1016, 648, 1)).substr(7));
    // Bytes 2 to 4 hold the low part of the little-endian file size. A row of 1016 bits is 127
    // bytes, padded to 128; 128 * 648 + 62 = 83006. The shifts bind tighter than the ORs, so no
    // brackets are needed.
    EXPECT_EQ(card[2] | card[3] << 8 | card[4] << 16, 83006);
}

} // namespace
