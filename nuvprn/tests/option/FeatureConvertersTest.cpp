// Table tests of the job, media, ribbon and face image converters: each row
// is a job's driver settings and the option values it must end with.

#include "ConverterFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

// Names the option set that an expected value is read from.
enum Set
{
    DOC,
    CARD,
    FRONT,
    BACK,
    FACES, // front and back alike
};

struct Expect
{
    Set set;
    K::Keys key;
    int value;
};

// One job and the values it must end with. Keys that are not listed go unchecked, so a row names
// just the ones its setting is about. Rows that leave out the last member run as the standard
// family.
struct Row
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Expect> expected;
    PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY;
};

// Short name for the rows that run as the retransfer family.
constexpr auto MONTARO = PrinterFamily::MONTARO_FAMILY;

class FeatureTableTest : public ConverterTest
{
protected:
    // Converts every row as a separate job and compares the listed keys. It packs the settings
    // itself because payload() takes an initializer list while rows hold vectors; the byte layout
    // is the same. Recorded commands and rectangles are not cleared between rows and pile up, so
    // tests built on this should look at option values.
    void run(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            // Adds the row's name to any failure message below, which otherwise would show just a
            // key number.
            SCOPED_TRACE(row.name);
            std::string bytes;
            for (const auto& [name, value] : row.settings) {
                bytes.append(name).push_back('\0');
                bytes.append(value).push_back('\0');
            }
            bytes.push_back('\0');
            // Without this a value set by one row could satisfy or break the next one.
            jobOptions.cleanUp();
            // The page header is passed only when a test has set withHeader; otherwise the
            // converter gets null and has the settings alone to go by.
            option::OptionsConverter converter(reinterpret_cast<const unsigned char*>(bytes.data()),
                                               static_cast<unsigned>(bytes.size()), &jobOptions, &locations,
                                               &rectangles, withHeader ? &page : nullptr, row.family, nullptr,
                                               nullptr, &montaro);
            // A failure here returns from run(), so the remaining rows of that call are skipped,
            // while the calling test carries on.
            ASSERT_EQ(converter.convert(), 0);
            for (const Expect& e : row.expected) {
                switch (e.set) {
                case DOC:
                    EXPECT_EQ(doc(e.key), e.value) << "document key " << e.key;
                    break;
                case CARD:
                    EXPECT_EQ(card(e.key), e.value) << "card key " << e.key;
                    break;
                case FRONT:
                    EXPECT_EQ(front(e.key), e.value) << "front key " << e.key;
                    break;
                case BACK:
                    EXPECT_EQ(back(e.key), e.value) << "back key " << e.key;
                    break;
                case FACES:
                    EXPECT_EQ(front(e.key), e.value) << "front key " << e.key;
                    EXPECT_EQ(back(e.key), e.value) << "back key " << e.key;
                    break;
                }
            }
        }
    }
    // Starts zeroed, and it is shared by all rows of a test, so a field that is set once applies
    // to each run() until it is changed.
    cups_page_header2_t page{};
    bool withHeader = false;
};

// Model groups chosen here decide many later rules. BRISCA and names that start with MENDO share
// 40; an absent or unknown name gives 39. The retransfer family leaves the value at 0 even for a
// name the standard family knows.
TEST_F(FeatureTableTest, DriverType)
{
    run({{"absent", {}, {{DOC, K::PRINTER_MODEL, 39}}},
         {"BRISCA", {{"DriverType", "BRISCA"}}, {{DOC, K::PRINTER_MODEL, 40}}},
         {"MENDO prefix", {{"DriverType", "MENDO_X"}}, {{DOC, K::PRINTER_MODEL, 40}}},
         {"TALMO", {{"DriverType", "TALMO"}}, {{DOC, K::PRINTER_MODEL, 41}}},
         {"KIVRA", {{"DriverType", "KIVRA"}}, {{DOC, K::PRINTER_MODEL, 43}}},
         {"PIMRARW", {{"DriverType", "PIMRARW"}}, {{DOC, K::PRINTER_MODEL, 42}}},
         {"unknown", {{"DriverType", "OTHER"}}, {{DOC, K::PRINTER_MODEL, 39}}},
         {"retransfer sets nothing", {{"DriverType", "BRISCA"}}, {{DOC, K::PRINTER_MODEL, 0}}, MONTARO}});
}

// The name holds x and then y, so DPI1200300 is 1200 by 300, while DPI600 sets both to 600. An
// unknown name keeps the starting value, which is 300 by 300 for the standard family and 600 by
// 600 for retransfer. Retransfer also keeps its start when given DPI300600.
TEST_F(FeatureTableTest, ResolutionFromTheSetting)
{
    run({{"DPI1200300", {{"Resolution", "DPI1200300"}}, {{FACES, K::DPI_X, 1200}, {FACES, K::DPI_Y, 300}}},
         {"DPI3001200", {{"Resolution", "DPI3001200"}}, {{FACES, K::DPI_X, 300}, {FACES, K::DPI_Y, 1200}}},
         {"DPI600300", {{"Resolution", "DPI600300"}}, {{FACES, K::DPI_X, 600}, {FACES, K::DPI_Y, 300}}},
         {"DPI300600", {{"Resolution", "DPI300600"}}, {{FACES, K::DPI_X, 300}, {FACES, K::DPI_Y, 600}}},
         {"DPI600", {{"Resolution", "DPI600"}}, {{FACES, K::DPI_X, 600}, {FACES, K::DPI_Y, 600}}},
         {"DPI300260", {{"Resolution", "DPI300260"}}, {{FACES, K::DPI_X, 300}, {FACES, K::DPI_Y, 260}}},
         {"DPI260300", {{"Resolution", "DPI260300"}}, {{FACES, K::DPI_X, 260}, {FACES, K::DPI_Y, 300}}},
         {"unknown keeps 300", {{"Resolution", "DPI999"}}, {{FACES, K::DPI_X, 300}, {FACES, K::DPI_Y, 300}}},
         {"retransfer start 600", {}, {{FACES, K::DPI_X, 600}, {FACES, K::DPI_Y, 600}}, MONTARO},
         {"retransfer knows DPI600 only",
          {{"Resolution", "DPI300600"}},
          {{FACES, K::DPI_X, 600}, {FACES, K::DPI_Y, 600}},
          MONTARO}});
}

// The header's resolution is fitted to the model group rather than copied. On group 41, 260x300
// comes out with the axes exchanged, and 600x600 and 1200x1200 get a vertical 300. On group 40,
// 600x300 becomes 600x600, and 1200x300 falls back to 300x300. The retransfer row takes 300x1200
// as it is.
TEST_F(FeatureTableTest, ResolutionFromThePageHeader)
{
    withHeader = true;
    // The first pair of numbers is what the page header asks for, the second pair what both faces
    // must end with.
    struct Case
    {
        unsigned x, y;
        const char* driver;
        PrinterFamily::PrinterFamilyName family;
        int dpiX, dpiY;
    } cases[] = {{260, 300, "TALMO", PrinterFamily::STANDARD_FAMILY, 300, 260},
                 {1200, 1200, "TALMO", PrinterFamily::STANDARD_FAMILY, 1200, 300},
                 {600, 600, "TALMO", PrinterFamily::STANDARD_FAMILY, 600, 300},
                 {300, 600, "TALMO", PrinterFamily::STANDARD_FAMILY, 300, 600},
                 {600, 300, "BRISCA", PrinterFamily::STANDARD_FAMILY, 600, 600},
                 {1200, 300, "BRISCA", PrinterFamily::STANDARD_FAMILY, 300, 300},
                 {300, 1200, "", PrinterFamily::MONTARO_FAMILY, 300, 1200}};
    for (const Case& c : cases) {
        // The header has to be filled before run(), which reads the shared page during the
        // conversion.
        page.HWResolution[0] = c.x;
        page.HWResolution[1] = c.y;
        run({{std::to_string(c.x) + "x" + std::to_string(c.y) + " " + c.driver,
              {{"DriverType", c.driver}},
              {{FACES, K::DPI_X, c.dpiX}, {FACES, K::DPI_Y, c.dpiY}},
              c.family}});
    }
}

// Card sizes follow the paper name, not the family: MONTAROCR80 gives 1024 by 650 on the standard
// family too. CR80 leaves the standard start of 1016 by 648 in place.
TEST_F(FeatureTableTest, CardFormat)
{
    // Builds the three expectations shared by the rows below; as they apply to both faces, a row
    // checks six values.
    auto size = [](int custom, int width, int height) {
        return std::vector<Expect>{{FACES, K::CUSTOM_FORMAT, custom},
                                   {FACES, K::CARD_WIDTH, width},
                                   {FACES, K::CARD_HEIGHT, height}};
    };
    // IFormCustomWidth and IFormCustomHeight count only together with CRCUSTOM, so CR80 with a
    // width of 1200 stays at 1016. CRCUSTOM sets the custom flag even when no size is given.
    // Widths of 0 and 40000 are ignored, which leaves the starting size instead of a clamped one.
    run({{"CR80 keeps the start", {{"PaperSize", "CR80"}}, size(0, 1016, 648)},
         {"MONTAROCR80", {{"PaperSize", "MONTAROCR80"}}, size(0, 1024, 650)},
         {"CR80 (Montaro)", {{"PaperSize", "CR80 (Montaro)"}}, size(0, 1024, 650)},
         {"CR109X54", {{"PaperSize", "CR109X54"}}, size(0, 1296, 648)},
         {"CR128X54", {{"PaperSize", "CR128X54"}}, size(0, 1520, 648)},
         {"CR140X54", {{"PaperSize", "CR140X54"}}, size(0, 1664, 648)},
         {"CR165X54", {{"PaperSize", "CR165X54"}}, size(0, 1960, 648)},
         {"CR210X54", {{"PaperSize", "CR210X54"}}, size(0, 2488, 648)},
         {"CR86X50", {{"PaperSize", "CR86X50"}}, size(0, 1024, 600)},
         {"CR109X50", {{"PaperSize", "CR109X50"}}, size(0, 1296, 600)},
         {"CR120X50", {{"PaperSize", "CR120X50"}}, size(0, 1424, 600)},
         {"CR128X50", {{"PaperSize", "CR128X50"}}, size(0, 1520, 600)},
         {"CR140X50", {{"PaperSize", "CR140X50"}}, size(0, 1664, 600)},
         {"CR150X50", {{"PaperSize", "CR150X50"}}, size(0, 1784, 600)},
         {"CRCUSTOM", {{"PaperSize", "CRCUSTOM"}}, size(1, 1016, 648)},
         {"retransfer without size", {}, size(0, 1024, 650), MONTARO},
         {"custom width and height",
          {{"PaperSize", "CRCUSTOM"}, {"IFormCustomWidth", "1200"}, {"IFormCustomHeight", "700"}},
          size(1, 1200, 700)},
         {"custom width 0 ignored",
          {{"PaperSize", "CRCUSTOM"}, {"IFormCustomWidth", "0"}},
          size(1, 1016, 648)},
         {"custom width 40000 ignored",
          {{"PaperSize", "CRCUSTOM"}, {"IFormCustomWidth", "40000"}},
          size(1, 1016, 648)},
         {"custom size only for a custom format",
          {{"PaperSize", "CR80"}, {"IFormCustomWidth", "1200"}},
          size(0, 1016, 648)}});
}

// The page size name in the header is used when there is no PaperSize setting.
TEST_F(FeatureTableTest, CardFormatFromThePageHeader)
{
    std::snprintf(page.cupsPageSizeName, sizeof(page.cupsPageSizeName), "%s", "CR86X50");
    withHeader = true;
    // The header still says CR86X50 in the second row, so a width of 1296 instead of 1024 shows
    // that the setting takes precedence.
    run({{"page size name", {}, {{FACES, K::CARD_WIDTH, 1024}, {FACES, K::CARD_HEIGHT, 600}}},
         {"PaperSize wins", {{"PaperSize", "CR109X54"}}, {{FACES, K::CARD_WIDTH, 1296}}}});
}

// Collects the simple switches together with the few whose values do not follow the usual ON is 1
// and OFF is 0.
TEST_F(FeatureTableTest, SwitchesAndQuality)
{
    // Strict page setup is reversed: ON stores 0 and OFF stores 28. BPageRotate180 accepts ONX, so
    // text after ON does not matter there. High quality is 5 and normal 4, but retransfer ends at
    // 5 even when told OFF. The text rectangle error 21 is stored as 2, while 0 and 20 pass
    // unchanged. Monochrome speed reads VAL07 and VAL7 as 7; three digits or a stray letter give
    // 10. The 10 mil switch takes effect under TALMO, model group 41, and is ignored for the
    // default group.
    run({{"blank panel", {{"ISendBlankPanel", "ON"}}, {{FACES, K::SEND_BLANK_PANEL, 1}}},
         {"no blank panel", {{"ISendBlankPanel", "OFF"}}, {{FACES, K::SEND_BLANK_PANEL, 0}}},
         {"high quality", {{"GHighQualityMode", "ON"}}, {{FACES, K::PRINT_QUALITY, 5}}},
         {"normal quality", {{"GHighQualityMode", "OFF"}}, {{FACES, K::PRINT_QUALITY, 4}}},
         {"retransfer always high", {{"GHighQualityMode", "OFF"}}, {{FACES, K::PRINT_QUALITY, 5}}, MONTARO},
         {"rotation", {{"FPageRotate180", "ON"}}, {{FRONT, K::ROTATE_180, 1}, {BACK, K::ROTATE_180, 0}}},
         {"back rotation",
          {{"BPageRotate180", "ONX"}},
          {{FRONT, K::ROTATE_180, 0}, {BACK, K::ROTATE_180, 1}}},
         {"pipe detection", {{"GPipeDetection", "ON"}}, {{DOC, K::PIPE_DETECTION, 1}}},
         {"digital scrambling", {{"GDigitalScrambling", "ON"}}, {{CARD, K::DIGITAL_SCRAMBLING, 1}}},
         {"10 mil only on model group 41",
          {{"DriverType", "TALMO"}, {"IG10milCardThickness", "ON"}},
          {{CARD, K::CARD_THICKNESS_10MIL, 1}}},
         {"10 mil ignored elsewhere", {{"IG10milCardThickness", "ON"}}, {{CARD, K::CARD_THICKNESS_10MIL, 0}}},
         {"spooler session off", {{"IGSendSpoolerSession", "OFF"}}, {{DOC, K::SEND_SPOOLER_SESSION, 0}}},
         {"spooler session on", {{"IGSendSpoolerSession", "ON"}}, {{DOC, K::SEND_SPOOLER_SESSION, 1}}},
         {"auto eject", {{"IGDisableAutoEject", "ON"}}, {{DOC, K::DISABLE_AUTO_EJECT, 1}}},
         {"auto eject other", {{"IGDisableAutoEject", "YES"}}, {{DOC, K::DISABLE_AUTO_EJECT, 0}}},
         {"print status", {{"IGSendPrintStatusDisableMode", "ON"}}, {{DOC, K::SEND_PRINT_STATUS_DISABLE, 1}}},
         {"strict page setup on", {{"IGStrictPageSetup", "ON"}}, {{FACES, K::STRICT_PAGE_SETUP, 0}}},
         {"strict page setup off", {{"IGStrictPageSetup", "OFF"}}, {{FACES, K::STRICT_PAGE_SETUP, 28}}},
         {"text rect error 21", {{"IGTextRectErr", "21"}}, {{DOC, K::TEXT_RECT_ERROR, 2}}},
         {"text rect error 0", {{"IGTextRectErr", "0"}}, {{DOC, K::TEXT_RECT_ERROR, 0}}},
         {"text rect error 20", {{"IGTextRectErr", "20"}}, {{DOC, K::TEXT_RECT_ERROR, 20}}},
         {"monochrome speed VAL07", {{"IGMonochromeSpeed", "VAL07"}}, {{DOC, K::MONOCHROME_SPEED, 7}}},
         {"monochrome speed VAL7", {{"IGMonochromeSpeed", "VAL7"}}, {{DOC, K::MONOCHROME_SPEED, 7}}},
         {"monochrome speed VAL123", {{"IGMonochromeSpeed", "VAL123"}}, {{DOC, K::MONOCHROME_SPEED, 10}}},
         {"monochrome speed 7a", {{"IGMonochromeSpeed", "7a"}}, {{DOC, K::MONOCHROME_SPEED, 10}}}});
}

// The prefix of a ribbon name sets the colour mode, 12 for RC_ and 13 for RM_, even when the rest
// is unknown and the code is 0. A name with neither prefix gets 12. A suffix such as _A need not
// change the code: RC_YMCK and RC_YMCK_A are both 1000. Four of the names also switch short panel
// management to 3, but a trailing S alone does not: RC_YMCKOS does, RC_YMCKOOS and RC_YMCKKS do
// not.
TEST_F(FeatureTableTest, RibbonCodes)
{
    struct Case
    {
        const char* ribbon;
        int code;
        int colourMode;
        int halftoning;
        int shortPanel;
    } cases[] = {{"RC_YMCK", 1000, 12, 0, 0},       {"RC_YMCKK", 1001, 12, 0, 0},
                 {"RC_YMCKKS", 1001, 12, 0, 0},     {"RC_YMCK_A", 1000, 12, 0, 0},
                 {"RC_YMCKI", 1004, 12, 0, 0},      {"RC_YMCKKI", 1005, 12, 0, 0},
                 {"RC_YMCFK", 1002, 12, 0, 0},      {"RC_YMCKO", 0, 12, 0, 0},
                 {"RC_YMCKOS", 3, 12, 0, 3},        {"RC_YMCKOO", 13, 12, 0, 0},
                 {"RC_YMCKOOS", 15, 12, 0, 0},      {"RC_YMCKOK", 4, 12, 0, 0},
                 {"RC_YMCKOS13", 5, 12, 0, 3},      {"RC_YMCKOKOS", 10, 12, 0, 3},
                 {"RC_YMCKOKS13", 9, 12, 0, 3},     {"RC_YMCKK_A", 1001, 12, 0, 0},
                 {"RC_YMCKI_A", 1004, 12, 0, 0},    {"RC_YMCKH_A", 1003, 12, 0, 0},
                 {"RC_YMCFK_A", 1002, 12, 0, 0},    {"RC_YMCKSI_A", 1005, 12, 0, 0},
                 {"RC_OTHER", 0, 12, 0, 0},         {"RM_KOO", 14, 13, 18, 0},
                 {"RM_KO", 1, 13, 18, 0},           {"RM_SOKO", 12, 13, 18, 0},
                 {"RM_SO", 16, 13, 18, 0},          {"RM_KBLACK", 100, 13, 18, 0},
                 {"RM_KWHITE", 105, 13, 18, 0},     {"RM_KRED", 103, 13, 18, 0},
                 {"RM_KGREEN", 102, 13, 18, 0},     {"RM_KBLUE", 101, 13, 18, 0},
                 {"RM_KSCRATCH", 108, 13, 18, 0},   {"RM_KMETALSILVER", 107, 13, 18, 0},
                 {"RM_KMETALGOLD", 106, 13, 18, 0}, {"RM_KSIGNATURE", 114, 13, 18, 0},
                 {"RM_KWAX", 112, 13, 18, 0},       {"RM_KPREMIUM", 115, 13, 18, 0},
                 {"RM_KRMS", 116, 13, 18, 0},       {"RM_HOLO", 91, 13, 18, 0},
                 {"RM_UNKNOWN", 0, 13, 18, 0},      {"OTHER", 0, 12, 0, 0}};
    // TALMO is set for each ribbon because model group 40 changes some codes, as the edge cases in
    // the next test show.
    for (const Case& c : cases) {
        // The halftoning converter runs later and sets 18 on every face; the
        // ribbon's own value shows on the key it alone sets.
        run({{c.ribbon,
              {{"GRibbonType", c.ribbon}, {"DriverType", "TALMO"}},
              {{DOC, K::RIBBON_CODE, c.code},
               {FACES, K::FACE_COLOR_MODE, c.colourMode},
               {FACES, K::SHORT_PANEL_MANAGEMENT, c.shortPanel}}}});
    }
}

// Ribbon codes that depend on more than the ribbon name.
TEST_F(FeatureTableTest, RibbonEdgeCases)
{
    // On model group 40 RM_KBLACK ends with code 0, although the same ribbon gives 100 under
    // TALMO, and RM_KBLACK_R gives 1100. Its face settings still follow the RM_ prefix: colour
    // mode 13 and halftoning 18. Retransfer starts from code 1000, and an unknown RC_ name leaves
    // that in place instead of setting 0.
    run({{"BRISCA with RM_KBLACK",
          {{"DriverType", "BRISCA"}, {"GRibbonType", "RM_KBLACK"}},
          {{DOC, K::PRINTER_MODEL, 40},
           {DOC, K::RIBBON_CODE, 0},
           {FACES, K::FACE_COLOR_MODE, 13},
           {FACES, K::HALFTONING, 18},
           {FACES, K::OVERLAY_MANAGEMENT, 0}}},
         {"BRISCA with RM_KBLACK_R",
          {{"DriverType", "BRISCA"}, {"GRibbonType", "RM_KBLACK_R"}},
          {{DOC, K::RIBBON_CODE, 1100}}},
         {"RC_YMCKOS13",
          {{"GRibbonType", "RC_YMCKOS13"}},
          {{DOC, K::RIBBON_CODE, 5}, {FACES, K::SHORT_PANEL_MANAGEMENT, 3}}},
         {"retransfer without ribbon", {}, {{DOC, K::RIBBON_CODE, 1000}}, MONTARO},
         {"retransfer colour ribbon start",
          {{"GRibbonType", "RC_X"}},
          {{DOC, K::RIBBON_CODE, 1000}},
          MONTARO}});
}

// Three settings can decide on duplex, and the duplex type then overrides the colour mode that the
// ribbon has set.
TEST_F(FeatureTableTest, DuplexAndPrintingMode)
{
    // GDuplexMode outranks Duplex, so SIMPLEX gives 0 in spite of HORIZONTAL. The two letters
    // after DUPLEX_ stand for front and back: C gives colour mode 12 and M gives 13, so CM is 12
    // and 13 and MC the reverse. With RM_KO, which alone means 13, DUPLEX_CC still makes both
    // faces 12. On model group 40 a blank-panel RC_YMCK job turns MM back to 12. RW_2IN1 also
    // forces ribbon code 1 and colour mode 13. Both CUSTOM_ card names share the value 34.
    run({{"simplex mode wins over Duplex",
          {{"GDuplexMode", "SIMPLEX"}, {"Duplex", "HORIZONTAL"}},
          {{CARD, K::DUPLEX, 0}}},
         {"duplex mode CM",
          {{"GDuplexMode", "DUPLEX_CM"}},
          {{CARD, K::DUPLEX, 6}, {FRONT, K::FACE_COLOR_MODE, 12}, {BACK, K::FACE_COLOR_MODE, 13}}},
         {"Duplex horizontal with type MC",
          {{"Duplex", "HORIZONTAL"}, {"GDuplexType", "DUPLEX_MC"}},
          {{CARD, K::DUPLEX, 6}, {FRONT, K::FACE_COLOR_MODE, 13}, {BACK, K::FACE_COLOR_MODE, 12}}},
         {"Duplex none", {{"Duplex", "NONE"}, {"GDuplexType", "DUPLEX_MM"}}, {{CARD, K::DUPLEX, 0}}},
         {"type MM", {{"GDuplexMode", "DUPLEX_MM"}}, {{FACES, K::FACE_COLOR_MODE, 13}}},
         {"type CC",
          {{"GDuplexMode", "DUPLEX_CC"}, {"GRibbonType", "RM_KO"}},
          {{FACES, K::FACE_COLOR_MODE, 12}}},
         {"MM back to colour for a blank-panel YMCK on model group 40",
          {{"DriverType", "BRISCA"},
           {"GRibbonType", "RC_YMCK"},
           {"ISendBlankPanel", "ON"},
           {"GDuplexMode", "DUPLEX_MM"}},
          {{FACES, K::FACE_COLOR_MODE, 12}}},
         {"D2T2", {{"GPrintingMode", "D2T2"}}, {{DOC, K::PRINTING_MODE, 29}}},
         {"RW_2IN1",
          {{"GPrintingMode", "RW_2IN1"}},
          {{DOC, K::PRINTING_MODE, 30}, {DOC, K::RIBBON_CODE, 1}, {FACES, K::FACE_COLOR_MODE, 13}}},
         {"rw card absent", {}, {{DOC, K::RW_CARD, 0}}},
         {"MBLACK", {{"GRwCard", "MBLACK"}}, {{DOC, K::RW_CARD, 32}}},
         {"MBLUE", {{"GRwCard", "MBLUE"}}, {{DOC, K::RW_CARD, 31}}},
         {"RBLACK", {{"GRwCard", "RBLACK"}}, {{DOC, K::RW_CARD, 33}}},
         {"CUSTOM_FRONT", {{"GRwCard", "CUSTOM_FRONT"}}, {{DOC, K::RW_CARD, 34}}},
         {"CUSTOM_DUPLEX", {{"GRwCard", "CUSTOM_DUPLEX"}}, {{DOC, K::RW_CARD, 34}}}});
}

// With neither GDuplexMode nor Duplex among the settings, the header flag switches duplex on, and
// GDuplexType still chooses the colour mode of each face.
TEST_F(FeatureTableTest, DuplexFromThePageHeader)
{
    page.Duplex = CUPS_TRUE;
    withHeader = true;
    run({{"header duplex",
          {{"GDuplexType", "DUPLEX_CM"}},
          {{CARD, K::DUPLEX, 6}, {BACK, K::FACE_COLOR_MODE, 13}}}});
}

// Tray values are mostly the character sent for a tray, while retransfer uses small numbers. One
// name can mean different characters by setting: HOPPER is R for input and reject but D for
// output, where R means REAR.
TEST_F(FeatureTableTest, Trays)
{
    // Watch the two kinds of zero: feeder configuration NONE and feeder position PRINTER store the
    // number 0, whereas AUTO and OFF store the character '0', which is 48. FEEDER names store
    // their last character, so FEEDER4 gives '4' and FEEDERD gives 'D'. Model group 42 uses
    // lower-case output letters and has no value for REAR, which ends at 0. Model group 43 has its
    // own preloading letters and uses p when the setting is absent; the standard default group
    // stores E for ON.
    run({{"input FEEDER", {{"GInputTray", "FEEDER"}}, {{DOC, K::INPUT_TRAY, 'F'}}},
         {"input MANUAL", {{"GInputTray", "MANUAL"}}, {{DOC, K::INPUT_TRAY, 'M'}}},
         {"input AUTO", {{"GInputTray", "AUTO"}}, {{DOC, K::INPUT_TRAY, 'B'}}},
         {"input BEZEL", {{"GInputTray", "BEZEL"}}, {{DOC, K::INPUT_TRAY, 'I'}}},
         {"input PRINTER", {{"GInputTray", "PRINTER"}}, {{DOC, K::INPUT_TRAY, 0}}},
         {"input HOPPER", {{"GInputTray", "HOPPER"}}, {{DOC, K::INPUT_TRAY, 'R'}}},
         {"input unknown", {{"GInputTray", "X"}}, {{DOC, K::INPUT_TRAY, 0}}},
         {"input right unit", {{"GInputTray", "RIGHT_UNIT"}}, {{DOC, K::INPUT_TRAY, 1}}, MONTARO},
         {"input retransfer other", {{"GInputTray", "FEEDER"}}, {{DOC, K::INPUT_TRAY, 0}}, MONTARO},
         {"output HOPPER", {{"GOutputTray", "HOPPER"}}, {{DOC, K::OUTPUT_TRAY, 'D'}}},
         {"output MANUAL", {{"GOutputTray", "MANUAL"}}, {{DOC, K::OUTPUT_TRAY, 'M'}}},
         {"output REAR", {{"GOutputTray", "REAR"}}, {{DOC, K::OUTPUT_TRAY, 'R'}}},
         {"output BEZEL", {{"GOutputTray", "BEZEL"}}, {{DOC, K::OUTPUT_TRAY, 'I'}}},
         {"output REJECT", {{"GOutputTray", "REJECT"}}, {{DOC, K::OUTPUT_TRAY, 'K'}}},
         {"output 42 HOPPER",
          {{"DriverType", "PIMRARW"}, {"GOutputTray", "HOPPER"}},
          {{DOC, K::OUTPUT_TRAY, 'a'}}},
         {"output 42 MANUAL",
          {{"DriverType", "PIMRARW"}, {"GOutputTray", "MANUAL"}},
          {{DOC, K::OUTPUT_TRAY, 'm'}}},
         {"output 42 REAR", {{"DriverType", "PIMRARW"}, {"GOutputTray", "REAR"}}, {{DOC, K::OUTPUT_TRAY, 0}}},
         {"output LEFT_STACKER", {{"GOutputTray", "LEFT_STACKER"}}, {{DOC, K::OUTPUT_TRAY, 1}}, MONTARO},
         {"output LEFT_SIDE", {{"GOutputTray", "LEFT_SIDE"}}, {{DOC, K::OUTPUT_TRAY, 2}}, MONTARO},
         {"output RIGHT_SIDE", {{"GOutputTray", "RIGHT_SIDE"}}, {{DOC, K::OUTPUT_TRAY, 3}}, MONTARO},
         {"output RIGHT_UNIT", {{"GOutputTray", "RIGHT_UNIT"}}, {{DOC, K::OUTPUT_TRAY, 4}}, MONTARO},
         {"reject DEFAULTREJECT", {{"GRejectBox", "DEFAULTREJECT"}}, {{DOC, K::REJECT_BOX, 'D'}}},
         {"reject MANUAL", {{"GRejectBox", "MANUAL"}}, {{DOC, K::REJECT_BOX, 'M'}}},
         {"reject HOPPER", {{"GRejectBox", "HOPPER"}}, {{DOC, K::REJECT_BOX, 'R'}}},
         {"reject BEZEL", {{"GRejectBox", "BEZEL"}}, {{DOC, K::REJECT_BOX, 'I'}}},
         {"reject REJECT", {{"GRejectBox", "REJECT"}}, {{DOC, K::REJECT_BOX, 'K'}}},
         {"reject retransfer RIGHT_SIDE", {{"GRejectBox", "RIGHT_SIDE"}}, {{DOC, K::REJECT_BOX, 3}}, MONTARO},
         {"feeder cfg NONE", {{"GFeederCfg", "NONE"}}, {{DOC, K::FEEDER_CFG, 0}}},
         {"feeder cfg AUTO", {{"GFeederCfg", "AUTO"}}, {{DOC, K::FEEDER_CFG, '0'}}},
         {"feeder cfg ALTERNATE", {{"GFeederCfg", "ALTERNATE"}}, {{DOC, K::FEEDER_CFG, 'a'}}},
         {"feeder cfg FEEDER1", {{"GFeederCfg", "FEEDER1"}}, {{DOC, K::FEEDER_CFG, '1'}}},
         {"feeder cfg FEEDER4", {{"GFeederCfg", "FEEDER4"}}, {{DOC, K::FEEDER_CFG, '4'}}},
         {"feeder cfg FEEDERA", {{"GFeederCfg", "FEEDERA"}}, {{DOC, K::FEEDER_CFG, 'A'}}},
         {"feeder cfg FEEDERD", {{"GFeederCfg", "FEEDERD"}}, {{DOC, K::FEEDER_CFG, 'D'}}},
         {"feeder pos PRINTER", {{"GFeederPos", "PRINTER"}}, {{DOC, K::FEEDER_POS, 0}}},
         {"feeder pos OFF", {{"GFeederPos", "OFF"}}, {{DOC, K::FEEDER_POS, '0'}}},
         {"feeder pos FEEDERB", {{"GFeederPos", "FEEDERB"}}, {{DOC, K::FEEDER_POS, 'B'}}},
         {"feeder pos FEEDERC", {{"GFeederPos", "FEEDERC"}}, {{DOC, K::FEEDER_POS, 'C'}}},
         {"feeder pos MIDDLE", {{"GFeederPos", "MIDDLE"}}, {{DOC, K::FEEDER_POS, 'S'}}},
         {"preloading ON", {{"GCardPreloading", "ON"}}, {{DOC, K::CARD_PRELOADING, 'E'}}},
         {"preloading 43 default", {{"DriverType", "KIVRA"}}, {{DOC, K::CARD_PRELOADING, 'p'}}},
         {"preloading 43 OFF",
          {{"DriverType", "KIVRA"}, {"GCardPreloading", "OFF"}},
          {{DOC, K::CARD_PRELOADING, 'd'}}},
         {"preloading 43 PRINTING",
          {{"DriverType", "KIVRA"}, {"GCardPreloading", "PRINTING"}},
          {{DOC, K::CARD_PRELOADING, 'p'}}},
         {"preloading 43 MAGNETIC",
          {{"DriverType", "KIVRA"}, {"GCardPreloading", "MAGNETIC"}},
          {{DOC, K::CARD_PRELOADING, 'm'}}},
         {"preloading 43 CONTACTLESS",
          {{"DriverType", "KIVRA"}, {"GCardPreloading", "CONTACTLESS"}},
          {{DOC, K::CARD_PRELOADING, 'c'}}},
         {"preloading 43 CONTACT",
          {{"DriverType", "KIVRA"}, {"GCardPreloading", "CONTACT"}},
          {{DOC, K::CARD_PRELOADING, 's'}}}});
}

// Covers page orientation, the magnetic settings and the panel settings, with one key per setting
// so that a mixed-up key shows as a wrong value.
TEST_F(FeatureTableTest, OrientationMagneticAndPanels)
{
    // If orientation-requested is present it decides alone: 5 gives 0 although Orientation asks
    // for the turned page. Orientation is compared whole, so a trailing X makes it fail, unlike
    // the ONX accepted for rotation. The three rows of codings try nine names, one per track and
    // row, and their numbers do not follow the names: JIS2 is 6 but JIS1 is 8. For the panels AUTO
    // is 3 and CUSTOM is 2. The nine shifts all differ, so two exchanged keys would be noticed,
    // and -2 checks that the sign survives.
    run({{"orientation requested 4", {{"orientation-requested", "4"}}, {{FACES, K::ORIENTATION_CC90, 1}}},
         {"orientation requested 5 wins over Orientation",
          {{"orientation-requested", "5"}, {"Orientation", "LANDSCAPE_CC90"}},
          {{FACES, K::ORIENTATION_CC90, 0}}},
         {"Orientation alone", {{"Orientation", "LANDSCAPE_CC90"}}, {{FACES, K::ORIENTATION_CC90, 1}}},
         {"Orientation must be exact",
          {{"Orientation", "LANDSCAPE_CC90X"}},
          {{FACES, K::ORIENTATION_CC90, 0}}},
         {"HICO", {{"GMagCoercivity", "HICO"}}, {{DOC, K::MAG_COERCIVITY, 'h'}}},
         {"LOCO", {{"GMagCoercivity", "LOCO"}}, {{DOC, K::MAG_COERCIVITY, 'l'}}},
         {"codings",
          {{"GMagT1Encoding", "ISO1"}, {"GMagT2Encoding", "ISO2"}, {"GMagT3Encoding", "ISO3"}},
          {{DOC, K::MAG_T1_ENCODING, 1}, {DOC, K::MAG_T2_ENCODING, 2}, {DOC, K::MAG_T3_ENCODING, 3}}},
         {"codings 2",
          {{"GMagT1Encoding", "SIPASS"}, {"GMagT2Encoding", "C2"}, {"GMagT3Encoding", "JIS2"}},
          {{DOC, K::MAG_T1_ENCODING, 4}, {DOC, K::MAG_T2_ENCODING, 5}, {DOC, K::MAG_T3_ENCODING, 6}}},
         {"codings 3",
          {{"GMagT1Encoding", "C4"}, {"GMagT2Encoding", "JIS1"}, {"GMagT3Encoding", "NONE"}},
          {{DOC, K::MAG_T1_ENCODING, 7}, {DOC, K::MAG_T2_ENCODING, 8}, {DOC, K::MAG_T3_ENCODING, 0}}},
         {"panels",
          {{"GShortPanelManagement", "AUTO"},
           {"GColorPanelManagement", "CUSTOM"},
           {"GMonoPanelManagement", "AUTO"},
           {"GOverlayPanelManagement", "CUSTOM"}},
          {{FACES, K::SHORT_PANEL_MANAGEMENT, 3},
           {FACES, K::COLOR_PANEL_MANAGEMENT, 2},
           {FACES, K::MONO_PANEL_MANAGEMENT, 3},
           {FACES, K::OVERLAY_PANEL_MANAGEMENT, 2}}},
         {"panel shifts",
          {{"IShortPanelShift", "5"},
           {"IColorPanelShiftXS", "-2"},
           {"IColorPanelShiftXE", "7"},
           {"IMonoPanelShiftXS", "8"},
           {"IMonoPanelShiftXE", "9"},
           {"IOverlayPanelShiftXS", "10"},
           {"IOverlayPanelShiftXE", "11"},
           {"IOverlayPanelShiftYS", "12"},
           {"IOverlayPanelShiftYE", "13"}},
          {{FACES, K::SHORT_PANEL_SHIFT, 5},
           {FACES, K::COLOR_PANEL_SHIFT_XS, -2},
           {FACES, K::COLOR_PANEL_SHIFT_XE, 7},
           {FACES, K::MONO_PANEL_SHIFT_XS, 8},
           {FACES, K::MONO_PANEL_SHIFT_XE, 9},
           {FACES, K::OVERLAY_PANEL_SHIFT_XS, 10},
           {FACES, K::OVERLAY_PANEL_SHIFT_XE, 11},
           {FACES, K::OVERLAY_PANEL_SHIFT_YS, 12},
           {FACES, K::OVERLAY_PANEL_SHIFT_YE, 13}}}});
}

// Settings that start with F or B, or with IF or IB, act on one face; those with G or IG act on
// both. Several rules here depend on another setting, mainly the printing mode, the family and the
// model group.
TEST_F(FeatureTableTest, FaceImageProcessing)
{
    // In rewritable mode the rewrite setting fills the overlay key and FOverlayManagement is
    // ignored, so the front ends at 21 and not 22; the second overlay stays 0. ADVSMOOTH and
    // EXADVSMOOTH both store 8, but the first raises print quality to 5. A smoothing algorithm
    // counts only when smoothing is on, and a kernel of 0 or with a letter is left unset. Zero is
    // valid for the dark level but replaced by 249 for the black level; negative values give 128
    // and 200. Black substitution needs six characters, read in pairs: Ff is 255, 1a is 26 and 0G
    // is 0.
    run({{"black management",
          {{"FBlackManagement", "ALLBLACKPOINT"}, {"BBlackManagement", "TEXTINBLACK"}},
          {{FRONT, K::BLACK_MANAGEMENT, 14}, {BACK, K::BLACK_MANAGEMENT, 15}}},
         {"black from bitmap", {{"FBlackManagement", "BMPBLACK"}}, {{FRONT, K::BLACK_MANAGEMENT, 16}}},
         {"overlay",
          {{"FOverlayManagement", "FULLVARNISH"}, {"BOverlayManagement", "BMPVARNISH"}},
          {{FRONT, K::OVERLAY_MANAGEMENT, 21}, {BACK, K::OVERLAY_MANAGEMENT, 22}}},
         {"rewrite in rewritable mode",
          {{"GPrintingMode", "RW_2IN1"},
           {"FRwManagement", "FULLREWRITE"},
           {"BRwManagement", "BMPREWRITE"},
           {"FOverlayManagement", "BMPVARNISH"}},
          {{FRONT, K::OVERLAY_MANAGEMENT, 21}, {BACK, K::OVERLAY_MANAGEMENT, 22}}},
         {"overlay standard family only",
          {{"FOverlayManagement", "FULLVARNISH"}},
          {{FRONT, K::OVERLAY_MANAGEMENT, 0}},
          MONTARO},
         {"second overlay",
          {{"FOverlaySecondManagement", "FULLVARNISH"}, {"BOverlaySecondManagement", "BMPVARNISH"}},
          {{FRONT, K::OVERLAY_SECOND_MANAGEMENT, 21}, {BACK, K::OVERLAY_SECOND_MANAGEMENT, 22}}},
         {"second overlay not in rewritable mode",
          {{"GPrintingMode", "RW_2IN1"}, {"FOverlaySecondManagement", "FULLVARNISH"}},
          {{FRONT, K::OVERLAY_SECOND_MANAGEMENT, 0}}},
         {"halftoning absent on a colour face", {{"GRibbonType", "RC_YMCKO"}}, {{FACES, K::HALFTONING, 18}}},
         {"halftoning",
          {{"FHalftoning", "THRESHOLD"}, {"BHalftoning", "DITHERING"}},
          {{FRONT, K::HALFTONING, 19}, {BACK, K::HALFTONING, 17}}},
         {"clustered", {{"FHalftoning", "CLUSTERED_DITHERING"}}, {{FRONT, K::HALFTONING, 20}}},
         {"std smoothing",
          {{"GSmoothing", "STDSMOOTH"}},
          {{FACES, K::SMOOTHING, 7}, {FACES, K::SMOOTHING_ALGO, 9}, {FACES, K::PRINT_QUALITY, 4}}},
         {"adv smoothing raises quality",
          {{"GSmoothing", "ADVSMOOTH"}},
          {{FACES, K::SMOOTHING, 8}, {FACES, K::PRINT_QUALITY, 5}}},
         {"ex adv smoothing keeps quality",
          {{"GSmoothing", "EXADVSMOOTH"}},
          {{FACES, K::SMOOTHING, 8}, {FACES, K::PRINT_QUALITY, 4}}},
         {"post smoothing on model group 40",
          {{"DriverType", "BRISCA"}, {"IPostSmoothing", "STDSMOOTH"}},
          {{FACES, K::POST_SMOOTHING, 7}, {FACES, K::SMOOTHING_ALGO, 11}, {FACES, K::SMOOTHING, 0}}},
         {"algorithm and kernel",
          {{"GSmoothing", "STDSMOOTH"}, {"IGSmoothingAlgo", "ALGO2"}, {"IGSmoothingKernelValue", "5"}},
          {{FACES, K::SMOOTHING_ALGO, 10}, {FACES, K::SMOOTHING_KERNEL, 5}}},
         {"kernel 0 unset",
          {{"GSmoothing", "STDSMOOTH"}, {"IGSmoothingKernelValue", "0"}},
          {{FACES, K::SMOOTHING_KERNEL, 0}}},
         {"kernel with a letter unset",
          {{"GSmoothing", "STDSMOOTH"}, {"IGSmoothingKernelValue", "5a"}},
          {{FACES, K::SMOOTHING_KERNEL, 0}}},
         {"no smoothing no algorithm", {{"IGSmoothingAlgo", "ALGO3"}}, {{FACES, K::SMOOTHING_ALGO, 0}}},
         {"thresholds",
          {{"IFThresholdValue", "100"},
           {"IFBlackLevelValue", "0"},
           {"IFDarkLevelValue", "0"},
           {"IBThresholdValue", "-3"},
           {"IBBlackLevelValue", "230"},
           {"IBDarkLevelValue", "-1"}},
          {{FRONT, K::THRESHOLD, 100},
           {FRONT, K::BLACK_LEVEL, 249},
           {FRONT, K::DARK_LEVEL, 0},
           {BACK, K::THRESHOLD, 128},
           {BACK, K::BLACK_LEVEL, 230},
           {BACK, K::DARK_LEVEL, 200}}},
         {"region printing",
          {{"IBRegionPrintingMode", "BLACK_COMPOSITE"}},
          {{FRONT, K::REGION_PRINTING_MODE, 46}, {BACK, K::REGION_PRINTING_MODE, 47}}},
         {"black substitution",
          {{"IGBlackSub", "Ff1a0G"}},
          {{FACES, K::BLACK_SUB, 1},
           {FACES, K::BLACK_SUB_R, 255},
           {FACES, K::BLACK_SUB_G, 26},
           {FACES, K::BLACK_SUB_B, 0}}},
         {"black substitution five characters", {{"IGBlackSub", "FFFFF"}}, {{FACES, K::BLACK_SUB, 0}}},
         {"black substitution seven characters", {{"IGBlackSub", "FFFFFFF"}}, {{FACES, K::BLACK_SUB, 0}}},
         {"gamma", {{"BGamma", "ON"}}, {{FRONT, K::GAMMA, 0}, {BACK, K::GAMMA, 1}}}});
}

// Numeric face settings may be written plainly or with a VAL prefix, and leading zeros do not
// count.
TEST_F(FeatureTableTest, Values)
{
    // VAL05 and 42 are read as 5 and 42, while x has no number and gives the starting value 10. A
    // face whose setting is absent also shows 10, as the back monochrome contrast does. The family
    // decides which keys are read at all: the gamma factor stays 0 on the standard family, and the
    // monochrome contrast stays 0 on retransfer, where the gamma factor is used and starts at 10.
    // The distinct numbers in the second row would reveal exchanged keys.
    run({{"colour values",
          {{"FColorContrast", "VAL05"},
           {"BColorContrast", "42"},
           {"FColorBrightness", "VAL9"},
           {"BColorBrightness", "x"}},
          {{FRONT, K::COLOR_CONTRAST, 5},
           {BACK, K::COLOR_CONTRAST, 42},
           {FRONT, K::COLOR_BRIGHTNESS, 9},
           {BACK, K::COLOR_BRIGHTNESS, 10}}},
         {"standard values",
          {{"FMonochromeContrast", "1"},
           {"BOverlayContrast", "2"},
           {"FRwPrintingTemperature", "3"},
           {"BRwErasingTemperature", "4"},
           {"FRwPrintingSpeed", "5"},
           {"BRwErasingSpeed", "6"},
           {"FUvBrightness", "7"},
           {"BUvContrast", "8"},
           {"FGammaFactor", "9"}},
          {{FRONT, K::MONO_CONTRAST, 1},
           {BACK, K::MONO_CONTRAST, 10},
           {BACK, K::OVERLAY_CONTRAST, 2},
           {FRONT, K::RW_PRINT_TEMPERATURE, 3},
           {BACK, K::RW_ERASE_TEMPERATURE, 4},
           {FRONT, K::RW_PRINT_SPEED, 5},
           {BACK, K::RW_ERASE_SPEED, 6},
           {FRONT, K::UV_BRIGHTNESS, 7},
           {BACK, K::UV_CONTRAST, 8},
           {FRONT, K::GAMMA_FACTOR, 0}}},
         {"retransfer values",
          {{"FGammaFactor", "VAL33"}, {"FMonochromeContrast", "1"}},
          {{FRONT, K::GAMMA_FACTOR, 33}, {BACK, K::GAMMA_FACTOR, 10}, {FRONT, K::MONO_CONTRAST, 0}},
          MONTARO}});
}

// Checks how job-wide and per-face profile modes combine, and how the covering settings treat
// numbers out of range.
TEST_F(FeatureTableTest, ColourProfilesAndCovering)
{
    // A mode for one face cancels the job-wide one for both: with IFColorProfileMode set, the back
    // ends at 0 and not at 35. Retransfer ignores the mode. An unknown rendering name gives 0. The
    // covering brightness goes to 100 for 250 and also for -5, so a negative number is not raised
    // to 0 as a plain clamp would do.
    run({{"job-wide profile mode",
          {{"GColorProfileMode", "DRIVERPROFILE"}},
          {{FACES, K::COLOR_PROFILE_MODE, 35}}},
         {"face modes win",
          {{"GColorProfileMode", "DRIVERPROFILE"}, {"IFColorProfileMode", "CUSTOM"}},
          {{FRONT, K::COLOR_PROFILE_MODE, 2}, {BACK, K::COLOR_PROFILE_MODE, 0}}},
         {"profile modes standard only",
          {{"GColorProfileMode", "CUSTOM"}},
          {{FACES, K::COLOR_PROFILE_MODE, 0}},
          MONTARO},
         {"saturation",
          {{"GColorProfileRendering", "SATURATION"}},
          {{FACES, K::COLOR_PROFILE_RENDERING, 38}}},
         {"perceptual",
          {{"GColorProfileRendering", "PERCEPTUAL"}},
          {{FACES, K::COLOR_PROFILE_RENDERING, 37}}},
         {"other rendering", {{"GColorProfileRendering", "OTHER"}}, {{FACES, K::COLOR_PROFILE_RENDERING, 0}}},
         {"covering standard", {{"IGCoveringPixels", "STDCOVERING"}}, {{FACES, K::COVERING_PIXELS, 44}}},
         {"covering brightness 250",
          {{"IGCoveringPixelsBrightness", "250"}},
          {{FACES, K::COVERING_BRIGHTNESS, 100}}},
         {"covering brightness -5",
          {{"IGCoveringPixelsBrightness", "-5"}},
          {{FACES, K::COVERING_BRIGHTNESS, 100}}},
         {"covering brightness empty",
          {{"IGCoveringPixelsBrightness", ""}},
          {{FACES, K::COVERING_BRIGHTNESS, 0}}},
         {"covering thickness",
          {{"IGCoveringPixelsThickness", "12"}},
          {{FACES, K::COVERING_THICKNESS, 12}}}});
}

// Several settings here cancel each other, sometimes across faces, so their combined outcome
// matters more than the single values.
TEST_F(FeatureTableTest, UvSilverDualDepositAndBlackPrinting)
{
    // NOUV does not turn UV off on the colour front of this blank-panel job, which still gets 23,
    // but it does on the back, where DUPLEX_CM gives mode 13. On retransfer a silver bitmap on the
    // back clears UV on both faces, including the front that asked for it. UV premium needs
    // RC_YMCFK here, since RC_YMCKO leaves it 0. With the UV bitmap on the back it is set for both
    // faces and the back loses its dual deposit; with the bitmap on the front it is set there
    // alone. FBlackPrinting changes the colour mode of its own face to 13.
    run({{"uv",
          {{"FUvManagement", "FULLUV"}, {"BUvManagement", "BMPUV"}},
          {{FRONT, K::UV_MANAGEMENT, 23}, {BACK, K::UV_MANAGEMENT, 24}}},
         {"NOUV on a blank-panel YMCFK job of model group 40",
          {{"DriverType", "BRISCA"},
           {"GRibbonType", "RC_YMCFK"},
           {"ISendBlankPanel", "ON"},
           {"GDuplexMode", "DUPLEX_CM"},
           {"FUvManagement", "NOUV"},
           {"BUvManagement", "NOUV"}},
          {{FRONT, K::UV_MANAGEMENT, 23}, {BACK, K::UV_MANAGEMENT, 0}}},
         {"retransfer: silver wins over uv",
          {{"FUvManagement", "BMPUV"}, {"BSilverManagement", "BMPSILVER"}},
          {{FACES, K::UV_MANAGEMENT, 0}, {BACK, K::SILVER_MANAGEMENT, 27}, {FRONT, K::SILVER_MANAGEMENT, 0}},
          MONTARO},
         {"silver retransfer only", {{"FSilverManagement", "BMPSILVER"}}, {{FRONT, K::SILVER_MANAGEMENT, 0}}},
         {"dual deposit",
          {{"FDualDeposite", "ON"}},
          {{FRONT, K::DUAL_DEPOSIT, 1}, {BACK, K::DUAL_DEPOSIT, 0}}},
         {"uv premium with uv from a bitmap on the back",
          {{"GRibbonType", "RC_YMCFK"},
           {"BUvManagement", "BMPUV"},
           {"GUvPremium", "ON"},
           {"BDualDeposite", "ON"}},
          {{FACES, K::UV_PREMIUM, 1}, {BACK, K::DUAL_DEPOSIT, 0}}},
         {"uv premium with uv from a bitmap on the front",
          {{"GRibbonType", "RC_YMCFK"}, {"FUvManagement", "BMPUV"}, {"GUvPremium", "ON"}},
          {{FRONT, K::UV_PREMIUM, 1}, {BACK, K::UV_PREMIUM, 0}}},
         {"uv premium other ribbon",
          {{"GRibbonType", "RC_YMCKO"}, {"FUvManagement", "BMPUV"}, {"GUvPremium", "ON"}},
          {{FACES, K::UV_PREMIUM, 0}}},
         {"black printing",
          {{"FBlackPrinting", "ON"}},
          {{FRONT, K::FACE_COLOR_MODE, 13}, {BACK, K::FACE_COLOR_MODE, 12}},
          MONTARO}});
}

} // namespace
} // namespace nuvprn_test
