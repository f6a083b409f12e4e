// The standard document supervisor: the commands it writes into the eight
// command locations (document, card and face heads and tails, with and
// without the legacy driver) and the document's card lifecycle over
// recording face supervisors: the head once per option set, copies, the tail
// at the end, face counting and failures.

#include "workflow/RecordingFaces.h"

#include "output/ExternalBufferAggregator.h"
#include "workflow/document/DocumentSupervisor.h"
#include "workflow/document/DocumentSupervisorFactory.h"
#include "workflow/document/MtarDocumentSupervisor.h"
#include <nuvprn/option/JobOptions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using nuvprn::test::FaceLog;
using nuvprn::test::RecordingSink;
using K = option::NuvGdiOptions;
using workflow::document::DocumentSupervisor;
using workflow::document::IDocumentSupervisor;

// A hex escape takes every hex digit after it, so "\x1bDm" in one literal would swallow the D.
// Kept apart, ESC is a pointer, so one operand of the first + must be a std::string.
constexpr const char* ESC = "\x1b";

// One location's entries as "text@weight", the time of "Ppws" as <T>.
std::vector<std::string> entries(output::ExternalBufferAggregator& aggregator, int location)
{
    // The seconds differ from run to run. Only the digits are replaced, so the CR and any text
    // around the command still take part in the comparison.
    static const std::regex time("Ppws;[0-9]+");
    std::vector<std::string> list;
    // A location that does not exist gives an empty list, the same as one without entries.
    output::InternalBufferAggregator* tagged = aggregator.get(location);
    for (auto* node = tagged != nullptr ? tagged->getFirst() : nullptr; node != nullptr; node = node->next) {
        // The length comes from the node's count, not from a terminator, so a zero byte inside a
        // command survives and can be compared.
        std::string text(reinterpret_cast<char*>(node->data), node->count);
        list.push_back(std::regex_replace(text, time, "Ppws;<T>") + "@" + std::to_string(node->key));
    }
    return list;
}

// ESC, the command, CR and its weight.
std::string cmd(const std::string& text, int weight)
{
    // For example cmd("Pcla;1", 999) gives ESC, "Pcla;1", CR and "@999", the form in which
    // entries() lists a single command.
    return ESC + text + "\r@" + std::to_string(weight);
}

// Matches the whole entry, weight included. A negative check therefore also passes when the same
// command is present with another weight or value.
bool contains(const std::vector<std::string>& list, const std::string& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// GoogleTest makes a new fixture for each test, so options, locations, sink and face log start
// fresh every time. Within one test they are shared by all supervisors it builds, and whatever a
// loop or a second build must not inherit has to be cleared by hand.
class DocumentSupervisorTest : public testing::Test
{
protected:
    // The base job: both faces at 300x300 dpi and 1016x648, the same figures as the media. The
    // expected heads quote these values, for example "Pwres;300;300;0" and "Dpi=300x300".
    DocumentSupervisorTest()
    {
        media_.setResolution(300, 300, 1016, 648);
        rectangles_.create(nullptr);
        for (option::IGDataOptions* face : {options_.getFrontFaceOptions(), options_.getBackFaceOptions()}) {
            face->setOption(K::DPI_X, 300);
            face->setOption(K::DPI_Y, 300);
            face->setOption(K::CARD_WIDTH, 1016);
            face->setOption(K::CARD_HEIGHT, 648);
        }
        // This letter comes back in the document head as "Peoic;k;D".
        doc()->setOption(K::CARD_PRELOADING, 'D');
        // With 29 the head holds "Ppmode;0" and a ribbon command. The tests switch to 30 to get
        // "Ppmode;1" and the rewritable commands instead.
        doc()->setOption(K::PRINTING_MODE, 29);
    }

    option::IGDataOptions* doc() { return options_.getDocumentOptions(); }
    option::IGDataOptions* card() { return options_.getCardOptions(); }
    option::IGDataOptions* front() { return options_.getFrontFaceOptions(); }
    option::IGDataOptions* back() { return options_.getBackFaceOptions(); }

    // Building already fills the eight locations, so tests read at() straight after it. Options
    // must be set before the call, or be followed by newOptions(). It does not empty the
    // aggregator: a second build in one test needs a cleanUp() first if the entries are to be
    // compared.
    IDocumentSupervisor* build(PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY)
    {
        // The new supervisor is created before reset() deletes the old one, and both use the same
        // aggregator, options and face log.
        supervisor_.reset(workflow::document::DocumentSupervisorFactory::build(
            &options_, &readers_, &aggregator_, &rectangles_, &media_, family,
            nuvprn::test::recordingFaces(faces_)));
        return supervisor_.get();
    }
    // A new option set as the raw processor brings it: locations emptied,
    // options converted again, the supervisor told.
    void newOptions()
    {
        // The order matters: the update writes the commands again, so emptying the locations after
        // it would leave nothing to read or send.
        aggregator_.cleanUp();
        supervisor_->updateOptionsManager(&options_);
    }
    // Hands over one face and returns the supervisor's status, 0 for success. The casts only fit
    // the parameter type; the pixels are a string literal and must not be written to.
    int face(const char* pixels = "px")
    {
        return supervisor_->newFace(
            &sink_, nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(pixels)), 2, 1, 1, 24, false);
    }
    // Locations as the tests read them: 0 and 1 are card head and tail, 2 and 3 front head and
    // tail, 4 and 5 back head and tail, 6 and 7 document head and tail.
    std::vector<std::string> at(int location) { return entries(aggregator_, location); }

    // Shared with the recording faces: a test sets sendResult and processResult here to steer
    // them, and reads back the face numbers, the number of faces built and the calls.
    std::shared_ptr<FaceLog> faces_ = std::make_shared<FaceLog>();
    option::JobOptions options_;
    input::ResourceReaders readers_;
    output::ExternalBufferAggregator aggregator_;
    graphic::rectangle::StdLGRectManager rectangles_;
    graphic::MediaDefinition media_;
    RecordingSink sink_;
    // Declared last so that it is destroyed first, while the options, aggregator and media whose
    // addresses it was given still exist.
    std::unique_ptr<IDocumentSupervisor> supervisor_;
};

TEST_F(DocumentSupervisorTest, FactoryByFamily)
{
    // dynamic_cast of a null pointer is null, so this check also fails if the factory builds
    // nothing.
    EXPECT_NE(dynamic_cast<DocumentSupervisor*>(build()), nullptr);
    EXPECT_NE(dynamic_cast<workflow::document::MtarDocumentSupervisor*>(build(PrinterFamily::MONTARO_FAMILY)),
              nullptr);
    // A value the factory has no supervisor for is answered with null, so callers must check the
    // result.
    EXPECT_EQ(build(static_cast<PrinterFamily::PrinterFamilyName>(5)), nullptr);
}

TEST_F(DocumentSupervisorTest, DocumentHeadAndTailOfDefaultOptions)
{
    build();
    // The whole list is compared, so order counts too: weights fall from 32536 to 1000, and the
    // two entries of weight 32536 must keep this sequence. The synchronisation marks and the text
    // between them form one entry with one weight.
    EXPECT_EQ(at(6),
              (std::vector<std::string>{
                  std::string(ESC) + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;<T>\r@32536",
                  cmd("Pcla;1", 32536),
                  cmd("Ppmode;0", 30500),
                  cmd("Pr;0;t", 30000),
                  cmd("Pwres;300;300;0", 29000),
                  cmd("Psk;0", 20560),
                  cmd("Piqla;a;d", 20550),
                  cmd("Peoic;k;D", 20006),
                  std::string(ESC) + "Psync;2\r</HEADER>@1100",
                  std::string(ESC) + "Psync;12;1\r<OPTION Dpi=300x300>" + ESC + "Psync;13;0\r</OPTION>@1010",
                  std::string(ESC) + "Psync;3;1\r<DOC Duplex=0>" + ESC + "Psync;3;0\r@1000",
              }));
    // The 999 of "Pcla;0" places it after the closing of the document at 1000 and before the end
    // mark at 500.
    EXPECT_EQ(at(7), (std::vector<std::string>{
                         std::string(ESC) + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r@1000",
                         cmd("Pcla;0", 999),
                         std::string(ESC) + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r@500",
                     }));
}

// The added head commands share the weight 32536 with those already there, so only their sequence
// tells them apart: "Pps;0;n" goes before "Pcla;1" and "Psid;2" after it. In the tail "Psid;0"
// follows "Pcla;0", both at 999.
TEST_F(DocumentSupervisorTest, PrintStatusAndSpoolerSessionOrder)
{
    doc()->setOption(K::SEND_PRINT_STATUS_DISABLE, 1);
    doc()->setOption(K::SEND_SPOOLER_SESSION, 1);
    build();
    const std::vector<std::string> head = at(6);
    // Guards the iterators up to begin() + 4 below; a shorter head stops the test here.
    ASSERT_GE(head.size(), 4u);
    EXPECT_TRUE(head[0].starts_with(std::string(ESC) + "Psync;1;0\r<HEADER>"));
    EXPECT_EQ(std::vector<std::string>(head.begin() + 1, head.begin() + 4),
              (std::vector<std::string>{cmd("Pps;0;n", 32536), cmd("Pcla;1", 32536), cmd("Psid;2", 32536)}));
    EXPECT_EQ(at(7), (std::vector<std::string>{
                         std::string(ESC) + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r@1000",
                         cmd("Pcla;0", 999),
                         cmd("Psid;0", 999),
                         std::string(ESC) + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r@500",
                     }));
}

TEST_F(DocumentSupervisorTest, ConditionalDocumentHeadEntries)
{
    // One case: options set on the document, the card and the front face, then entries the head
    // must and must not hold. The rest of the head is not checked, so a row names only what its
    // options change.
    struct Row
    {
        const char* name;
        std::map<K::Keys, int> document;
        std::map<K::Keys, int> cardSet;
        std::map<K::Keys, int> frontSet;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Some rows come in pairs that show a condition. Speed 3 gives "Psk;3", but not on model 40.
    // "Pct" is written for model 41 only, as 1 or 0. RW_CARD 31 to 34 each name a film, while 35
    // names none. A front-face SEND_IQLA alone is enough to drop "Piqla;a;d". Coercivity 0x100 has
    // the low byte 0, so as a character it would put a zero byte into the command; no such entry
    // may appear.
    const std::vector<Row> rows = {
        {"rewritable, each card",
         {{K::PRINTING_MODE, 30}, {K::RW_CARD, 31}},
         {},
         {},
         {cmd("Ppmode;1", 30500), cmd("Prw;mblue", 29500)},
         {cmd("Ppmode;0", 30500), cmd("Pr;0;t", 30000)}},
        {"rw 32", {{K::PRINTING_MODE, 30}, {K::RW_CARD, 32}}, {}, {}, {cmd("Prw;mblack", 29500)}, {}},
        {"rw 33", {{K::PRINTING_MODE, 30}, {K::RW_CARD, 33}}, {}, {}, {cmd("Prw;rblack", 29500)}, {}},
        {"rw 34", {{K::PRINTING_MODE, 30}, {K::RW_CARD, 34}}, {}, {}, {cmd("Prw;custom", 29500)}, {}},
        {"rw other",
         {{K::PRINTING_MODE, 30}, {K::RW_CARD, 35}},
         {},
         {},
         {},
         {cmd("Prw;mblue", 29500), cmd("Prw;mblack", 29500), cmd("Prw;rblack", 29500),
          cmd("Prw;custom", 29500)}},
        {"ribbon and resolution",
         {{K::RIBBON_CODE, 100}},
         {},
         {{K::DPI_X, 600}, {K::DPI_Y, 300}},
         {cmd("Pr;100;t", 30000), cmd("Pwres;600;300;100", 29000),
          std::string(ESC) + "Psync;12;1\r<OPTION Dpi=600x300>" + ESC + "Psync;13;0\r</OPTION>@1010"},
         {}},
        {"model 40", {{K::PRINTER_MODEL, 40}, {K::MONOCHROME_SPEED, 3}}, {}, {}, {}, {cmd("Psk;3", 20560)}},
        {"mono speed", {{K::MONOCHROME_SPEED, 3}}, {}, {}, {cmd("Psk;3", 20560)}, {}},
        {"iqla",
         {{K::SEND_IQLA, 1},
          {K::IQLA_BY, 1},
          {K::IQLA_CY, 2},
          {K::IQLA_BM, 3},
          {K::IQLA_CM, 4},
          {K::IQLA_BC, 5},
          {K::IQLA_CC, 6}},
         {},
         {},
         {std::string(ESC) + "Piqla;a;e\r" + ESC + "Piqla;1;2;3;4;5;6\r@20550"},
         {cmd("Piqla;a;d", 20550)}},
        {"iqla of a face only", {}, {}, {{K::SEND_IQLA, 1}}, {}, {cmd("Piqla;a;d", 20550)}},
        {"magnetic",
         {{K::MAG_COERCIVITY, 'h'},
          {K::MAG_T1_ENCODING, 1},
          {K::MAG_T2_ENCODING, 2},
          {K::MAG_T3_ENCODING, 3}},
         {},
         {},
         {cmd("Pmc;h", 20503), cmd("Pmt;1;1", 20502), cmd("Pmt;2;2", 20501), cmd("Pmt;3;3", 20500)},
         {}},
        {"coercivity with a zero low byte",
         {{K::MAG_COERCIVITY, 0x100}},
         {},
         {},
         {},
         {std::string(ESC) + "Pmc;" + std::string(1, '\0') + "\r@20503"}},
        {"thickness of model 41",
         {{K::PRINTER_MODEL, 41}},
         {{K::CARD_THICKNESS_10MIL, 1}},
         {},
         {cmd("Pct;1", 20007)},
         {}},
        {"model 41", {{K::PRINTER_MODEL, 41}}, {}, {}, {cmd("Pct;0", 20007)}, {}},
        {"other model",
         {},
         {{K::CARD_THICKNESS_10MIL, 1}},
         {},
         {},
         {cmd("Pct;1", 20007), cmd("Pct;0", 20007)}},
        {"trays",
         {{K::FEEDER_POS, 'a'},
          {K::FEEDER_CFG, 'b'},
          {K::INPUT_TRAY, 'c'},
          {K::OUTPUT_TRAY, 'd'},
          {K::REJECT_BOX, 'e'}},
         {},
         {},
         {cmd("Pkc;p;a", 20005), cmd("Pkc;m;b", 20004), cmd("Pcim;c", 20003), cmd("Pcem;d", 20002),
          cmd("Pcrm;e", 20001)},
         {}},
        {"duplex",
         {},
         {{K::DUPLEX, 6}},
         {},
         {std::string(ESC) + "Psync;3;1\r<DOC Duplex=1>" + ESC + "Psync;3;0\r@1000"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The aggregator outlives each supervisor, so without this a row would also see the
        // entries of the rows before it.
        aggregator_.cleanUp();
        // This also drops what the fixture's constructor set, so the resolution and the preloading
        // letter are set again below. The printing mode stays unset unless the row gives it.
        options_.cleanUp();
        for (auto [key, value] : std::map<K::Keys, int>{{K::DPI_X, 300}, {K::DPI_Y, 300}}) {
            front()->setOption(key, value);
        }
        doc()->setOption(K::CARD_PRELOADING, 'D');
        // Row values come after the base values and may replace them: the ribbon row turns the
        // front's DPI_X from 300 into 600.
        for (auto [key, value] : row.document) {
            doc()->setOption(key, value);
        }
        for (auto [key, value] : row.cardSet) {
            card()->setOption(key, value);
        }
        for (auto [key, value] : row.frontSet) {
            front()->setOption(key, value);
        }
        build();
        const std::vector<std::string> head = at(6);
        for (const std::string& entry : row.present) {
            EXPECT_TRUE(contains(head, entry)) << entry;
        }
        for (const std::string& entry : row.absent) {
            EXPECT_FALSE(contains(head, entry)) << entry;
        }
    }
}

TEST_F(DocumentSupervisorTest, CardHeadAndTail)
{
    // One case: document options, the card's scrambling option and the complete expected tail. The
    // card head is the same in every row.
    struct Row
    {
        const char* name;
        std::map<K::Keys, int> document;
        int scrambling;
        std::vector<std::string> tail;
    };
    const std::string open = std::string(ESC) + "Psync;5;1\r<CARD>" + ESC + "Psync;5;0\r@20000";
    const std::string close = std::string(ESC) + "Psync;6;1\r</CARD>" + ESC + "Psync;6;0\r@1000";
    // Weights place the optional commands around the eject command at 10000: "Pneab;A;0" at 10001
    // comes just before it and "Pneab;A;1" at 9999 just after. On model 40 the same option
    // replaces "Se" with "Sret" and writes no "Pneab". Scrambling at 9000 falls between the eject
    // and the closing of the card at 1000.
    const std::vector<Row> rows = {
        {"default", {}, 0, {cmd("Se", 10000), close}},
        {"no auto eject",
         {{K::DISABLE_AUTO_EJECT, 1}},
         0,
         {cmd("Pneab;A;0", 10001), cmd("Se", 10000), cmd("Pneab;A;1", 9999), close}},
        {"no auto eject, model 40",
         {{K::DISABLE_AUTO_EJECT, 1}, {K::PRINTER_MODEL, 40}},
         0,
         {cmd("Sret", 10000), close}},
        {"model 40", {{K::PRINTER_MODEL, 40}}, 0, {cmd("Se", 10000), close}},
        {"scrambling", {}, 1, {cmd("Se", 10000), std::string(ESC) + "Wcb;a\r" + ESC + "Wcm;a\r@9000", close}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        aggregator_.cleanUp();
        // The options are kept from row to row here. Left in place, DISABLE_AUTO_EJECT of the
        // third row would give the plain model 40 row "Sret" instead of "Se".
        doc()->removeOption(K::DISABLE_AUTO_EJECT);
        doc()->removeOption(K::PRINTER_MODEL);
        for (auto [key, value] : row.document) {
            doc()->setOption(key, value);
        }
        // Set in every row, 0 included, so it needs no removal.
        card()->setOption(K::DIGITAL_SCRAMBLING, row.scrambling);
        build();
        EXPECT_EQ(at(0), (std::vector<std::string>{open, cmd("Ss", 15000), cmd("Mr;s", 10000)}));
        EXPECT_EQ(at(1), row.tail);
    }
}

TEST_F(DocumentSupervisorTest, FaceHeadsAndTails)
{
    // Distinct values show which option feeds which command. OVERLAY_CONTRAST 4 appears twice, in
    // "Pc;o" and in "Pc;l".
    front()->setOption(K::COLOR_CONTRAST, 1);
    front()->setOption(K::COLOR_BRIGHTNESS, 2);
    front()->setOption(K::MONO_CONTRAST, 3);
    front()->setOption(K::OVERLAY_CONTRAST, 4);
    front()->setOption(K::UV_CONTRAST, 5);
    front()->setOption(K::UV_BRIGHTNESS, 6);
    // Set on the back only: it adds the retransfer entry to location 5 and must leave the front
    // tail at location 3 unchanged.
    back()->setOption(K::DUAL_DEPOSIT, 1);
    build();
    const std::string open = std::string(ESC) + "Psync;9;1\r<FACE>" + ESC + "Psync;9;0\r@20000";
    // The closing of a face is two entries, 3000 and 1000, which leaves room between them: the
    // retransfer commands at 2000 land inside.
    const std::vector<std::string> tail = {
        std::string(ESC) + "Psync;10;1\r@3000",
        "</FACE>" + std::string(ESC) + "Psync;10;0\r@1000",
    };
    EXPECT_EQ(at(2), (std::vector<std::string>{open, cmd("Sr", 15000), cmd("Pc;a;=;1", 10004),
                                               cmd("Pl;a;=;2", 10003), cmd("Pc;k;=;3", 10002),
                                               cmd("Pc;o;=;4", 10001), cmd("Pc;l;=;4", 10000),
                                               cmd("Pc;f;=;5", 9900), cmd("Pl;f;=;6", 9800)}));
    EXPECT_EQ(at(3), tail);
    // Contrast and brightness options that were never set on the back are written as 0, not left
    // out.
    EXPECT_EQ(at(4), (std::vector<std::string>{open, cmd("Sv", 15000), cmd("Pc;a;=;0", 10004),
                                               cmd("Pl;a;=;0", 10003), cmd("Pc;k;=;0", 10002),
                                               cmd("Pc;o;=;0", 10001), cmd("Pc;l;=;0", 10000),
                                               cmd("Pc;f;=;0", 9900), cmd("Pl;f;=;0", 9800)}));
    EXPECT_EQ(at(5),
              (std::vector<std::string>{
                  tail[0], "<RETRANSFER>" + std::string(ESC) + "Sret;;N\r" + ESC + "Si;f\r</RETRANSFER>@2000",
                  tail[1]}));
}

TEST_F(DocumentSupervisorTest, FaceHeadsOfModel40AndOfRewritableCards)
{
    // Three stages on one supervisor; the options add up, so model 40 and the back's SEND_IQLA
    // still hold in the last one.
    doc()->setOption(K::PRINTER_MODEL, 40);
    build();
    EXPECT_TRUE(contains(at(2), cmd("Pc;a;=;0", 10004)));
    EXPECT_FALSE(contains(at(2), cmd("Pc;o;=;0", 10001)));
    EXPECT_FALSE(contains(at(2), cmd("Pc;l;=;0", 10000)));

    // Set on the back alone, yet the colour commands "Pc;a" and "Pl;a" disappear from both face
    // heads. The black contrast "Pc;k" stays.
    back()->setOption(K::SEND_IQLA, 1);
    newOptions();
    for (int location : {2, 4}) {
        EXPECT_FALSE(contains(at(location), cmd("Pc;a;=;0", 10004))) << location;
        EXPECT_FALSE(contains(at(location), cmd("Pl;a;=;0", 10003))) << location;
        EXPECT_TRUE(contains(at(location), cmd("Pc;k;=;0", 10002))) << location;
    }

    // For rewritable cards the four temperature and speed commands replace the usual contrast and
    // brightness list.
    doc()->setOption(K::PRINTING_MODE, 30);
    front()->setOption(K::RW_PRINT_TEMPERATURE, 1);
    front()->setOption(K::RW_PRINT_SPEED, 2);
    front()->setOption(K::RW_ERASE_TEMPERATURE, 3);
    front()->setOption(K::RW_ERASE_SPEED, 4);
    newOptions();
    const std::string open = std::string(ESC) + "Psync;9;1\r<FACE>" + ESC + "Psync;9;0\r@20000";
    EXPECT_EQ(at(2), (std::vector<std::string>{open, cmd("Sr", 15000), cmd("Pc;k;=;1", 10004),
                                               cmd("Ps;k;=;2", 10003), cmd("Pc;e;=;3", 10002),
                                               cmd("Ps;o;=;4", 10001)}));
    // The back's weights run from 10003 to 10000, one below the front's 10004 to 10001 for the
    // same commands.
    EXPECT_EQ(at(4), (std::vector<std::string>{open, cmd("Sv", 15000), cmd("Pc;k;=;0", 10003),
                                               cmd("Ps;k;=;0", 10002), cmd("Pc;e;=;0", 10001),
                                               cmd("Ps;o;=;0", 10000)}));
}

TEST_F(DocumentSupervisorTest, LegacyRibbonTable)
{
    const std::map<int, std::string> expected = {
        {0, "ymcko"}, {1, "ko"},    {3, "ymckos"}, {4, "ymckok"}, {91, "h"},
        {100, "k"},   {101, "kbl"}, {102, "kgr"},  {103, "kr"},   {105, "kw"},
        {106, "kgo"}, {107, "ksi"}, {108, "ksc"},  {112, "ka"},   {114, "ksg"},
    };
    // Equal sizes together with every expected code being found mean that the table holds no
    // further code.
    ASSERT_EQ(DocumentSupervisor::nuvGdiOptionsLegacyRibbonMap.size(), expected.size());
    for (const auto& [code, text] : expected) {
        // Stops the test before at() would throw for a missing code.
        ASSERT_EQ(DocumentSupervisor::nuvGdiOptionsLegacyRibbonMap.count(code), 1u) << code;
        EXPECT_EQ(DocumentSupervisor::nuvGdiOptionsLegacyRibbonMap.at(code), text) << code;
    }
}

TEST_F(DocumentSupervisorTest, LegacyDriverOfModel42)
{
    // Model 42 selects the legacy driver: the document head stays empty and the card head takes
    // over the ribbon, the front's colour settings, the magnetic settings and the time. No ribbon
    // code is set, which reads as 0 and gives "ymcko" from the legacy table.
    doc()->setOption(K::PRINTER_MODEL, 42);
    doc()->setOption(K::MAG_COERCIVITY, 'l');
    doc()->setOption(K::MAG_T2_ENCODING, 2);
    front()->setOption(K::FACE_COLOR_MODE, 12);
    front()->setOption(K::COLOR_BRIGHTNESS, 7);
    front()->setOption(K::COLOR_CONTRAST, 8);
    front()->setOption(K::MONO_CONTRAST, 9);
    front()->setOption(K::OVERLAY_CONTRAST, 10);
    build();
    // The downcast holds because build() without an argument yields a DocumentSupervisor, as
    // FactoryByFamily checks.
    EXPECT_TRUE(static_cast<DocumentSupervisor*>(supervisor_.get())->isLegacyDriver());
    EXPECT_TRUE(at(6).empty());
    // The tails of document and faces shrink to a bare ESC and CR.
    EXPECT_EQ(at(7), (std::vector<std::string>{std::string(ESC) + "\r@500"}));
    EXPECT_EQ(at(0),
              (std::vector<std::string>{
                  cmd("Pr;ymcko", 32536), cmd("Pl;a;=;7", 25004), cmd("Pc;a;=;8", 25003),
                  cmd("Pc;k;=;9", 25002), cmd("Pc;o;=;10", 25001), cmd("Pmc;l", 22503), cmd("Pmt;2;2", 22501),
                  cmd("Pdt;TR", 20000), cmd("Mr;s", 15004), cmd("Ppws;<T>", 15003), cmd("Ss", 15002)}));
    EXPECT_EQ(at(1), (std::vector<std::string>{cmd("Se", 100)}));
    EXPECT_EQ(at(2), (std::vector<std::string>{cmd("Sr", 15000)}));
    EXPECT_EQ(at(3), (std::vector<std::string>{std::string(ESC) + "\r@1000"}));
    EXPECT_EQ(at(4), (std::vector<std::string>{cmd("Sv", 20000)}));
    EXPECT_EQ(at(5), (std::vector<std::string>{std::string(ESC) + "\r@1000"}));
    // The front face must be told about the legacy driver as well; the recording face logs that as
    // this call.
    EXPECT_NE(std::find(faces_->calls.begin(), faces_->calls.end(), "front.legacy 1"), faces_->calls.end());
}

TEST_F(DocumentSupervisorTest, LegacyDriverOfModel43AndRewritableCards)
{
    doc()->setOption(K::PRINTER_MODEL, 43);
    // 1000 is not a key of the legacy table, so the card head starts without a "Pr" command.
    doc()->setOption(K::RIBBON_CODE, 1000);
    doc()->setOption(K::CARD_PRELOADING, 'p');
    build();
    EXPECT_EQ(at(0),
              (std::vector<std::string>{cmd("Ppeo;p", 28000), cmd("Pc;k;=;0", 25002), cmd("Pdt;QU", 20000),
                                        cmd("Mr;s", 15004), cmd("Ppws;<T>", 15003), cmd("Ss", 15002)}))
        << "a ribbon outside the table names no ribbon";

    // For rewritable cards "Prw" takes the ribbon's place at 32536. The print temperature 1 goes
    // into both "Pl;k" and "Pc;k".
    doc()->setOption(K::PRINTING_MODE, 30);
    doc()->setOption(K::RW_CARD, 33);
    doc()->setOption(K::INPUT_TRAY, 'i');
    // The low byte of 0x100 is 0, so no output tray command is expected between "Pmi;i" at 28002
    // and "Ppeo;p" at 28000.
    doc()->setOption(K::OUTPUT_TRAY, 0x100);
    front()->setOption(K::RW_PRINT_TEMPERATURE, 1);
    front()->setOption(K::RW_PRINT_SPEED, 2);
    front()->setOption(K::RW_ERASE_TEMPERATURE, 3);
    newOptions();
    EXPECT_EQ(at(0),
              (std::vector<std::string>{
                  cmd("Prw;rblack", 32536), cmd("Pmi;i", 28002), cmd("Ppeo;p", 28000), cmd("Pl;k;=;1", 25006),
                  cmd("Pc;k;=;1", 25005), cmd("Ps;k;=;2", 25004), cmd("Pc;e;=;3", 25003), cmd("Wcb;o", 25002),
                  cmd("Pdt;QU", 20000), cmd("Mr;s", 15004), cmd("Ppws;<T>", 15003), cmd("Ss", 15002)}));
}

TEST_F(DocumentSupervisorTest, ThreeCardsWriteTheHeadOnceAndTheTailAtTheEnd)
{
    build();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(face(), 0);
    }
    // One write per card: the document head is joined to the first card's data and is not a write
    // of its own. The assertion also protects the indexes below.
    ASSERT_EQ(sink_.writes.size(), 3u);
    EXPECT_TRUE(sink_.writes[0].starts_with(std::string(ESC) + "Psync;1;0\r<HEADER>"));
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(sink_.writes[i].starts_with(std::string(ESC) + "Psync;5;1\r<CARD>")) << i;
        EXPECT_EQ(sink_.writes[i].find("<HEADER>"), std::string::npos);
    }
    EXPECT_TRUE(supervisor_->endDoc(&sink_));
    ASSERT_EQ(sink_.writes.size(), 4u);
    // The tail is one write with its entries joined by falling weight: 1000, 999, 500.
    EXPECT_EQ(sink_.writes[3], std::string(ESC) + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r" + ESC +
                                   "Pcla;0\r" + ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r");
    EXPECT_TRUE(supervisor_->endDoc(&sink_)) << "the tail goes once";
    EXPECT_EQ(sink_.writes.size(), 4u);
    EXPECT_EQ(faces_->faceNumbers, (std::vector<unsigned>{0, 1, 2}));
    // The first card supervisor brings 2 faces and each of the 3 finished cards causes another
    // one: 2 + 3 * 2 = 8.
    EXPECT_EQ(faces_->built, 8) << "a new card supervisor with two faces after every card";
}

TEST_F(DocumentSupervisorTest, CopiesAndASecondOptionSet)
{
    build();
    supervisor_->setCopyCount(3);
    EXPECT_EQ(face(), 0);
    // A single face ends this one-sided card, which is then written three times. Only the first
    // copy carries the document head; the rest of it equals the others, as the ends_with check
    // shows.
    ASSERT_EQ(sink_.writes.size(), 3u);
    EXPECT_NE(sink_.writes[0].find("<HEADER>"), std::string::npos);
    EXPECT_EQ(sink_.writes[1].find("<HEADER>"), std::string::npos);
    EXPECT_EQ(sink_.writes[1], sink_.writes[2]);
    EXPECT_TRUE(sink_.writes[0].ends_with(sink_.writes[1]));

    // The supervisor for the next card already exists at this point, so the new count has to reach
    // it too. One more write makes 3 + 1 = 4; a count stuck at 3 would give 6.
    supervisor_->setCopyCount(1);
    EXPECT_EQ(face(), 0);
    EXPECT_EQ(sink_.writes.size(), 4u) << "the copy count reaches the next card";
    EXPECT_EQ(sink_.writes[3].find("<HEADER>"), std::string::npos);
    newOptions();
    EXPECT_EQ(face(), 0);
    EXPECT_NE(sink_.writes[4].find("<HEADER>"), std::string::npos) << "a new option set sends the head again";
}

TEST_F(DocumentSupervisorTest, EndOfDocument)
{
    build();
    EXPECT_TRUE(supervisor_->endDoc(&sink_)) << "no card sent";
    EXPECT_TRUE(sink_.writes.empty());
    EXPECT_EQ(face(), 0);
    // A sink error makes endDoc answer false. The document is not closed by that, so the later
    // calls in this test still work on the tail.
    sink_.result = 4;
    EXPECT_FALSE(supervisor_->endDoc(&sink_));
    sink_.result = 0;

    // A tail whose eighth byte is zero is not sent; the check reads no more
    // than the tail holds.
    aggregator_.cleanUp();
    // Seven letters fill the indexes 0 to 6, so the zero sits at index 7, the eighth byte.
    unsigned char marked[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0, 'X'};
    ASSERT_TRUE(supervisor_->addCommandBuffer(nuvprn::type::DOCUMENT_TAIL, marked, sizeof marked, 10));
    // Counted here because only the writes of the next endDoc matter. That call answers true
    // although it sends nothing.
    const std::size_t before = sink_.writes.size();
    EXPECT_TRUE(supervisor_->endDoc(&sink_));
    EXPECT_EQ(sink_.writes.size(), before);
    // The valid types are 0 to 7; 8 is one past the last and is refused.
    EXPECT_FALSE(
        supervisor_->addCommandBuffer(static_cast<nuvprn::type::PrintingTagsType>(8), marked, 1, 10));

    // Removes the marked bytes; otherwise the two below would be joined to them and the tail would
    // not be short.
    aggregator_.cleanUp();
    unsigned char shortTail[] = {27, 13};
    ASSERT_TRUE(supervisor_->addCommandBuffer(nuvprn::type::DOCUMENT_TAIL, shortTail, 2, 10));
    // The sink reports busy twice, so endDoc has to try again before the tail gets through.
    sink_.busyAnswers = 2;
    EXPECT_TRUE(supervisor_->endDoc(&sink_));
    EXPECT_EQ(sink_.writes.back(), "\x1b\r") << "a tail shorter than eight bytes is sent, after a busy sink";
}

// The same two-byte tail as above, but written by the supervisor itself for a legacy model instead
// of being added by hand.
TEST_F(DocumentSupervisorTest, LegacyJobEndsWithItsShortTail)
{
    doc()->setOption(K::PRINTER_MODEL, 43);
    build();
    EXPECT_EQ(face(), 0);
    ASSERT_TRUE(supervisor_->endDoc(&sink_));
    EXPECT_EQ(sink_.writes.back(), "\x1b\r");
}

TEST_F(DocumentSupervisorTest, FaceAnswersAndTheFaceCounter)
{
    build();
    // Status 1 keeps the face counter where it is, so the next call uses number 0 again. Status 7
    // and the processing failure each move it on, which gives 0, 0, 1, 2 for the four calls.
    faces_->sendResult = 1;
    EXPECT_EQ(face(), 1) << "status 1 is answered";
    faces_->sendResult = 7;
    EXPECT_EQ(face(), 7);
    faces_->sendResult = 0;
    faces_->processResult = false;
    EXPECT_EQ(face(), 7) << "a processing failure leaves the status of the last send";
    faces_->processResult = true;
    EXPECT_EQ(face(), 0);
    EXPECT_EQ(faces_->faceNumbers, (std::vector<unsigned>{0, 0, 1, 2}))
        << "only status 1 lets the caller hand the same face again";
    // 2 faces at the start and 2 more after the one card that succeeded: the three failures build
    // nothing.
    EXPECT_EQ(faces_->built, 4) << "a failed card keeps its card supervisor";
    ASSERT_EQ(sink_.writes.size(), 1u);
    // First and last position agree when the header occurs just once. The prefix check below rules
    // out that both are npos.
    EXPECT_EQ(sink_.writes[0].find("<HEADER>"), sink_.writes[0].rfind("<HEADER>"))
        << "the failed attempts left nothing in the card";
    EXPECT_TRUE(sink_.writes[0].starts_with(std::string(ESC) + "Psync;1;0\r<HEADER>"))
        << "and the head is still sent with it";

    faces_->processResult = false;
    // The success before this brought a new card supervisor, which has no earlier send status to
    // repeat, so 61 is answered instead of the 7 seen above.
    EXPECT_EQ(face(), 61) << "a processing failure of a new card";
}

TEST_F(DocumentSupervisorTest, DuplexCardIsInProgressAfterItsFront)
{
    // With DUPLEX 6 a card needs two faces: the front is accepted with 0 but nothing reaches the
    // sink until the back arrives, and then the card goes out as one write.
    card()->setOption(K::DUPLEX, 6);
    build();
    EXPECT_EQ(face(), 0);
    EXPECT_TRUE(sink_.writes.empty());
    EXPECT_EQ(face(), 0);
    ASSERT_EQ(sink_.writes.size(), 1u);
    EXPECT_NE(sink_.writes[0].find(std::string(ESC) + "Sv\r"), std::string::npos);
}

TEST_F(DocumentSupervisorTest, RefusedDocumentCommandFailsTheFaces)
{
    // Taken away before the build, so the tail commands have nowhere to go and are refused. The
    // failure shows only when a face is handed over: it answers 61 and nothing is written.
    aggregator_.destroy(nuvprn::type::DOCUMENT_TAIL);
    build();
    EXPECT_EQ(face(), 61);
    EXPECT_TRUE(sink_.writes.empty());
    // Empties the locations and writes all commands again. The success expected next relies on the
    // tail location being usable after that.
    newOptions();
    EXPECT_EQ(face(), 0) << "a complete fill clears the failure";
}

TEST_F(DocumentSupervisorTest, MagneticTracksTakeTheirCodingFromTheDocument)
{
    // Only track 3 gets a coding; track 1 keeps 0.
    doc()->setOption(K::MAG_T3_ENCODING, 5);
    build();
    unsigned char data[] = "777";
    // Refused in turn: a track outside 1 to 3, no data, and a length of zero. The length 3 used
    // elsewhere leaves out the literal's terminator.
    EXPECT_FALSE(supervisor_->addMagTrackData('4', data, 3));
    EXPECT_FALSE(supervisor_->addMagTrackData('1', nullptr, 3));
    EXPECT_FALSE(supervisor_->addMagTrackData('1', data, 0));
    EXPECT_TRUE(supervisor_->addMagTrackData('1', data, 3)) << "accepted; its coding 0 writes nothing";
    EXPECT_TRUE(supervisor_->addMagTrackData('3', data, 3));
    EXPECT_EQ(face(), 0);
    const std::string& card = sink_.writes.at(0);
    EXPECT_NE(card.find(std::string(ESC) + "Dm;3;777\r"), std::string::npos);
    EXPECT_EQ(card.find("Dm;1;"), std::string::npos);
    const std::size_t section = card.find("<MAG Size=");
    // If the section were missing, section would be npos: this comparison would still pass, but
    // the next one would fail.
    EXPECT_GT(section, card.find("Pl;f;=;")) << "in the front-face head, after its commands";
    EXPECT_LT(section, card.find("[panels]"));
}

TEST_F(DocumentSupervisorTest, EveryCardGetsTheTemplatesRectangles)
{
    // A manager of its own, with one front rectangle, stands for the template; the fixture's has
    // none.
    graphic::rectangle::StdLGRectManager templateRectangles;
    templateRectangles.create(nullptr);
    templateRectangles.getFrontList()->Add(new graphic::rectangle::GRect(0, 0, 5, 5, 0, 0));
    // The factory is called directly because build() always passes the fixture's rectangles.
    supervisor_.reset(workflow::document::DocumentSupervisorFactory::build(
        &options_, &readers_, &aggregator_, &templateRectangles, &media_, PrinterFamily::STANDARD_FAMILY,
        nuvprn::test::recordingFaces(faces_)));
    // Goes to the current card only, not into the template's list.
    EXPECT_TRUE(supervisor_->addRectangle(new graphic::rectangle::GRect(50, 50, 60, 60, 0, 0)));
    EXPECT_EQ(face(), 0);
    EXPECT_EQ(face(), 0);
    // The first card has the template's rectangle and the added one, 1 + 1 = 2; the second starts
    // again from the template with 1.
    EXPECT_EQ(faces_->rectangleCounts, (std::vector<int>{2, 1}));
}

} // namespace
