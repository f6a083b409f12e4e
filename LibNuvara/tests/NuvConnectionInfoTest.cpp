// The information readers of the text-protocol connection against the
// printer emulator: printer identity, ribbon and film, card counters and the
// network interface, with the information cache around them.

#include "com/info/Cache.h"
#include "com/info/NetworkInterfaceInfo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using conntest::cfgWith;
using nuvara::CleaningInfo;
using nuvara::ColorRibbonInfo;
using nuvara::NetworkInterfaceInfo;
using nuvara::PrinterInfo;
using nuvara::RetransferFilmInfo;
using nuvemu::Fault;
using Strings = std::vector<std::string>;

namespace {

// The build date of the emulator's default ribbon as the reader prints it.
// RibbonFieldValuesThatAreNotTaken expects the same text for 1700000000 seconds after 1970, so a
// change of the date format touches both places.
const std::string kDefaultRibbonDate = "2023-11-14T22:13:20 GMT";

// Walks the model table in its own order and returns the first row that has the attribute and is
// not in the exception list. Without a match it returns NUVARA_MODEL_INVALIDMODEL, so callers
// assert on the result before they use it as a model.
nuvara_model_e firstModelWith(nuvara::device::Attribute attribute, std::initializer_list<int> except)
{
    for (const auto& row : nuvara::Device::modelTable()) {
        const int model = static_cast<int>(row.model);
        // Model 0 is skipped, whatever its attributes say. The attributes are a bit mask, so one
        // shared bit is enough for a match.
        if (model != 0 && (row.attributes & attribute) != 0 &&
            std::find(except.begin(), except.end(), model) == except.end()) {
            return row.model;
        }
    }
    return NUVARA_MODEL_INVALIDMODEL;
}

// Alternate key and value lines; true when the keys ascend.
bool keysAscend(const std::string& file, std::map<std::string, std::string>* out)
{
    // An empty file gives true and leaves the map empty; the caller's comparisons of single values
    // are what fail then.
    std::istringstream in(file);
    std::string key;
    std::string value;
    std::string previous;
    // Both lines of a pair must be there: a last key without a value line ends the loop and is
    // neither stored nor compared.
    while (std::getline(in, key) && std::getline(in, value)) {
        // The order must be strict, so a key that comes twice fails as well. The first key has no
        // predecessor and passes. On failure the pairs read so far stay in the map.
        if (!previous.empty() && !(previous < key)) {
            return false;
        }
        (*out)[key] = value;
        previous = key;
    }
    return true;
}

} // namespace

// Adds nothing to the base fixture but the suite name. GoogleTest builds a new fixture object for
// each TEST_F, so what one test changes in its members does not reach the next.
class NuvConnectionInfo : public conntest::EmulatorConnection
{
};

// ---------------------------------------------------------------- key/value

TEST(ParseKeyValueReply, SeparatorsLeadingColonsAndRepeatedKeys)
{
    struct Case
    {
        const char* text;
        // An empty map stands for two expectations at once: no pair is stored, and the parser
        // returns false.
        std::map<std::string, std::string> expected;
    };
    // The first separator ends the key, and further blanks or colons right behind it are dropped:
    // "key::value" gives "value". Later colons belong to the value, as in "a:b". A line without a
    // key or without a value yields no pair, and the last of two equal keys wins.
    const Case cases[] = {
        {"key: value one", {{"key", "value one"}}},
        {"key   value", {{"key", "value"}}},
        {"key::value", {{"key", "value"}}},
        {"  key : a:b  \r", {{"key", "a:b"}}},
        {": value", {}},
        {":", {}},
        {"lonely", {}},
        {"", {}},
        {"a: 1\na: 2", {{"a", "2"}}},
        {"a: 1\n\n\nb 2\n:x\n", {{"a", "1"}, {"b", "2"}}},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> out;
        // The return value says whether at least one pair was found. One good line is enough: in
        // the last row the empty lines and ":x" do not spoil the pairs of "a" and "b".
        EXPECT_EQ(nuvara::parseKeyValueReply(c.text, &out), !c.expected.empty()) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
    std::map<std::string, std::string> out;
    // A null text is answered with false and not dereferenced.
    EXPECT_FALSE(nuvara::parseKeyValueReply(nullptr, &out));
}

// ---------------------------------------------------------------- printer

TEST_F(NuvConnectionInfo, PrinterAskedInOrderFilledAndCachedAsSortedLines)
{
    auto connection = connect();
    PrinterInfo info;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    // The order matters because a transport failure ends the chain: the fields of the commands
    // behind it stay empty, as FailedCommandEndsTheChainAndIsTheResult shows.
    EXPECT_EQ(sent(), (Strings{"Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp"}));
    EXPECT_EQ(info.name, kPrinter);
    EXPECT_EQ(info.type, 1);
    EXPECT_EQ(info.mark, connection->mark());
    // model is the channel's model, which ioSetMarkModel can replace, while modelId is parsed from
    // the "Rtp;d" reply. They agree here because the emulator reports 35; an unreadable reply
    // makes modelId 0.
    EXPECT_EQ(info.model, static_cast<nuvara_model_e>(35));
    EXPECT_EQ(info.modelId, 35u);
    EXPECT_EQ(info.firmwareVersion, "5.1.14");
    EXPECT_EQ(info.serialNumber, "K2A00123");
    EXPECT_EQ(info.printHeadKitNumber, "KH-4521");
    EXPECT_EQ(info.zone, "EU");
    // The tray capabilities are no reply of the printer but follow from the model: 39, 9 and 9 are
    // the row of model 35 in TrayCapabilitiesByModel.
    EXPECT_EQ(info.insertionCaps, 39u);
    EXPECT_EQ(info.ejectionCaps, 9u);
    EXPECT_EQ(info.rejectionCaps, 9u);

    std::map<std::string, std::string> file;
    const std::string text = cacheFile("PrinterInfos");
    // This call also fills the map that the checks below read, so it has to come before them.
    ASSERT_TRUE(keysAscend(text, &file)) << text;
    // operator[] gives an empty string for a missing key, so a line absent from the file fails the
    // comparison here.
    EXPECT_EQ(file["firmwareVersion"], "5.1.14");
    EXPECT_EQ(file["serialNumber"], "K2A00123");
    EXPECT_EQ(file["modelId"], "35");
    EXPECT_EQ(file["insertionCaps"], "39");
}

// Gives the printer one option at a time and counts the fields of the table that are set. The
// count of one catches a flag that is wired to a second field, which a check of its own field
// alone would miss.
TEST_F(NuvConnectionInfo, OptionFlagsComeFromTheConfigurationWord)
{
    struct Case
    {
        nuvara_flag_e flag;
        // A pointer to member, so that one loop can read a different bool of PrinterInfo for each
        // row.
        bool PrinterInfo::*field;
    };
    const Case cases[] = {
        {NUVARA_CFG_FLIP, &PrinterInfo::hasFlip},
        {NUVARA_CFG_REWRITE, &PrinterInfo::hasRewrite},
        {NUVARA_CFG_ETHERNET, &PrinterInfo::hasEthernet},
        {NUVARA_CFG_WIFI, &PrinterInfo::hasWifi},
        {NUVARA_CFG_LAMINATOR, &PrinterInfo::hasLaminator},
        {NUVARA_CFG_LAMINATION_MODULE_2, &PrinterInfo::hasLaminator2},
        {NUVARA_CFG_MAGNETIC, &PrinterInfo::hasMagEnc},
        {NUVARA_CFG_SMART, &PrinterInfo::hasContactEnc},
        {NUVARA_CFG_CONTACTLESS, &PrinterInfo::hasContactLessEnc},
        {NUVARA_CFG_LOCK, &PrinterInfo::hasLock},
        {NUVARA_CFG_R02, &PrinterInfo::isRetransfer},
        {NUVARA_CFG_LISQ, &PrinterInfo::hasLisquel},
    };
    auto connection = connect();
    for (const Case& c : cases) {
        // The whole status is replaced, so the flag of the previous round is gone and cannot add
        // to the count.
        printer().update([&](nuvemu::PrinterState& s) { s.status = conntest::statusWith({c.flag}); });
        clock_.advance(std::chrono::milliseconds(250)); // past the status reuse
        PrinterInfo info;
        ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0) << c.flag;
        EXPECT_TRUE(info.*c.field) << c.flag;
        // Counted over the whole table, including the field just checked. With NUVARA_CFG_WIFI
        // set, hasWifi contributes 1 and the other eleven fields 0.
        int on = 0;
        for (const Case& other : cases) {
            on += info.*other.field ? 1 : 0;
        }
        EXPECT_EQ(on, 1) << c.flag;
    }
    // The JIS head is a magnetic encoder too.
    printer().update(
        [&](nuvemu::PrinterState& s) { s.status = conntest::statusWith({NUVARA_CFG_JIS_MAG_HEAD}); });
    // The loop's last status had NUVARA_CFG_LISQ alone. Without moving the clock, getInfo could
    // still work with that status and see no JIS head. This flag stands outside the table because
    // it sets two fields and a row holds one.
    clock_.advance(std::chrono::milliseconds(250));
    PrinterInfo info;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_TRUE(info.hasJisMagEnc);
    EXPECT_TRUE(info.hasMagEnc);
}

// The two display commands come after the five usual ones, and the LCD flag of the configuration
// word decides whether they are sent. PrinterAskedInOrderFilledAndCachedAsSortedLines is the
// counterpart without the flag.
TEST_F(NuvConnectionInfo, DisplayVersionsAskedOnlyWithAnLcd)
{
    // Set before connect(), so that no earlier status without the flag can be reused and the clock
    // need not be moved.
    printer().update([](nuvemu::PrinterState& s) { s.status.cfg = cfgWith({NUVARA_CFG_LCD}); });
    printer().setReply("Clcd;Rfv", "L1.2");
    printer().setReply("Clcd;Rbmp", "G7");
    auto connection = connect();
    PrinterInfo info;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(sent(), (Strings{"Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp", "Clcd;Rfv", "Clcd;Rbmp"}));
    EXPECT_EQ(info.lcdFwVersion, "L1.2");
    EXPECT_EQ(info.lcdGraphVersion, "G7");
}

// A reply that begins with ERR is a refusal by a printer that is still reachable. It costs one
// field and the result stays 0, unlike the broken connection in the next test.
TEST_F(NuvConnectionInfo, ARefusedIdentityCommandLeavesItsFieldEmptyAndTheChainGoesOn)
{
    printer().update([](nuvemu::PrinterState& s) { s.status.cfg = cfgWith({NUVARA_CFG_LCD}); });
    printer().setReply("Rkn", "ERR UNKNOWN COM");
    printer().setReply("Clcd;Rfv", "ERR UNKNOWN COM");
    printer().setReply("Clcd;Rbmp", "ERR");
    auto connection = connect();
    PrinterInfo info;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    // The commands after each refusal are still sent, "Rzp" after the refused "Rkn" and
    // "Clcd;Rbmp" after the refused "Clcd;Rfv".
    EXPECT_EQ(sent(), (Strings{"Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp", "Clcd;Rfv", "Clcd;Rbmp"}));
    // The error text itself must not end up in the field as if it were a number of a kit.
    EXPECT_EQ(info.printHeadKitNumber, "");
    EXPECT_EQ(info.lcdFwVersion, "");
    EXPECT_EQ(info.lcdGraphVersion, "");
    EXPECT_FALSE(info.firmwareVersion.empty());
    EXPECT_FALSE(info.serialNumber.empty());
}

// A broken exchange, unlike a refusal, stops the reading at once, and its code is passed on
// unchanged.
TEST_F(NuvConnectionInfo, FailedCommandEndsTheChainAndIsTheResult)
{
    // With the display flag set, the missing "Clcd" commands in the record come from the failure
    // and not from a printer without a display.
    printer().update([](nuvemu::PrinterState& s) {
        s.status.cfg = cfgWith({NUVARA_CFG_LCD, NUVARA_CFG_SCANNER});
    });
    printer().faultOn("Rfv", Fault::reset());
    auto connection = connect();
    PrinterInfo info;
    const int rc = connection->getInfo(&info, NUVARA_CACHE_WRITE);
    EXPECT_EQ(rc, NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(sent(), (Strings{"Rtp;d", "Rfv"}));
    // What was read before the failure stays in the record, so a caller that gets an error may
    // still find some fields filled.
    EXPECT_EQ(info.modelId, 35u);
    EXPECT_EQ(info.firmwareVersion, "");
    EXPECT_EQ(info.serialNumber, "");
    EXPECT_EQ(info.printHeadKitNumber, "");
    EXPECT_EQ(info.zone, "");
    EXPECT_EQ(info.lcdFwVersion, "");
    EXPECT_EQ(info.lcdGraphVersion, "");
    // A failed read is never cached.
    EXPECT_EQ(cacheFile("PrinterInfos"), "");
}

TEST_F(NuvConnectionInfo, UnknownCutAndOversizedIdentityReplies)
{
    // A type that is not a number is no error: modelId becomes 0 and the chain goes on.
    printer().setReply("Rtp;d", "not a number");
    printer().setReply("Rfv", std::string(500, 'F'));
    // Twenty digits fit no 64-bit integer. The serial number is kept as text, so it comes back
    // unchanged.
    printer().setReply("Rsn", "99999999999999999999");
    auto connection = connect();
    PrinterInfo info;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(info.modelId, 0u);
    EXPECT_EQ(info.firmwareVersion, std::string(31, 'F')); // cut to the 32-byte buffer
    EXPECT_EQ(info.serialNumber, "99999999999999999999");

    // Three bytes of the reply arrive and then nothing. That counts as a failed command and not as
    // a short serial number, so "Rkn" behind it is not asked and its field is empty.
    printer().faultOn("Rsn", Fault::cutReply(3));
    PrinterInfo cut;
    EXPECT_LT(connection->getInfo(&cut, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(cut.printHeadKitNumber, "");
}

// NUVARA_CACHE_READ uses the cache alone, NUVARA_CACHE_WRITE needs the printer, and
// NUVARA_CACHE_FALLBACK turns to the cache when the printer does not answer. The order of the
// steps counts: the first part needs an empty cache, the last part a filled one.
TEST_F(NuvConnectionInfo, CacheModes)
{
    auto connection = connect();
    // Cache only, and nothing cached yet: nothing is sent.
    PrinterInfo info;
    // A leftover value that must vanish: the record is cleared even when the call fails, so a
    // caller cannot take old data for an answer.
    info.firmwareVersion = "stale";
    EXPECT_EQ(connection->getInfo(&info, NUVARA_CACHE_READ), -1);
    EXPECT_TRUE(printer().exchanges().empty());
    // The expected record after a miss: default values, with the name and type already filled in
    // because they need no printer.
    PrinterInfo fresh;
    fresh.name = kPrinter;
    fresh.type = 1;
    EXPECT_EQ(info.firmwareVersion, fresh.firmwareVersion);
    EXPECT_EQ(info.name, fresh.name);
    EXPECT_EQ(info.type, fresh.type);
    EXPECT_EQ(info.modelId, 0u);

    // Modes outside 0 to 2 ask nothing.
    EXPECT_EQ(connection->getInfo(&info, static_cast<nuvara_cache_e>(5)), -1);
    EXPECT_TRUE(printer().exchanges().empty());
    // A null record is turned down with -1, the same value as a cache miss.
    EXPECT_EQ(connection->getInfo(nullptr, NUVARA_CACHE_WRITE), -1);

    // Fills the cache that the connection without a printer reads below.
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0);

    // The printer gone: the fallback answers from the cache, mode 0 fails.
    nuvtest::DeadPort dead(nuvtest::DeadPort::Kind::Refusing);
    // The address differs, but the printer name is the same, and that is enough to find the entry
    // written by the first connection.
    auto offline = nuvara::NuvConnection::build(std::make_unique<conntest::NamedIpIo>(dead.uri(), kPrinter));
    offline->open();
    PrinterInfo cached;
    EXPECT_EQ(offline->getInfo(&cached, NUVARA_CACHE_FALLBACK), 0);
    EXPECT_EQ(cached.firmwareVersion, "5.1.14");
    EXPECT_EQ(cached.serialNumber, "K2A00123");
    EXPECT_EQ(cached.insertionCaps, 39u);
    PrinterInfo none;
    // The cache holds a good entry at this point, yet this mode does not use it: the result is an
    // error and the record stays blank.
    EXPECT_LT(offline->getInfo(&none, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(none.firmwareVersion, "");
    // The failed read just before did not remove the entry. A refused ribbon query behaves
    // differently, see RefusedRibbonEmptiesItsCacheOnly.
    EXPECT_EQ(offline->getInfo(&cached, NUVARA_CACHE_READ), 0);
}

// Uses one connection for all rows: the capabilities are worked out anew in each getInfo from the
// model the channel has at that moment.
TEST_F(NuvConnectionInfo, TrayCapabilitiesByModel)
{
    // The listed models have rows of their own in the table below. Leaving them out makes sure
    // that the BRISCA attribute decides the result and not one of those model numbers.
    const nuvara_model_e brisca = firstModelWith(nuvara::device::BRISCA, {3, 4, 7, 35, 15, 17, 49, 50});
    ASSERT_NE(brisca, NUVARA_MODEL_INVALIDMODEL);
    struct Case
    {
        int model;
        std::uint32_t insertion, ejection, rejection;
    };
    // The numbers are compared whole. The last row is a model without trays of its own here, which
    // gives 0 three times.
    const Case cases[] = {
        {3, 37, 137, 137}, {4, 61, 137, 137}, {7, 39, 9, 9},
        {35, 39, 9, 9},    {15, 38, 9, 9},    {17, 55, 45, 13},
        {49, 55, 45, 13},  {50, 55, 45, 13},  {static_cast<int>(brisca), 87, 13, 13},
        {1, 0, 0, 0},
    };
    auto connection = connect();
    for (const Case& c : cases) {
        const auto model = static_cast<nuvara_model_e>(c.model);
        // The mark is looked up from the model so that the pair stays consistent. No clock step is
        // needed, since the model does not come from the status.
        io_->ioSetMarkModel(nuvara::Device::findMark(model), model);
        PrinterInfo info;
        ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), 0) << c.model;
        EXPECT_EQ(info.model, model);
        EXPECT_EQ(info.insertionCaps, c.insertion) << c.model;
        EXPECT_EQ(info.ejectionCaps, c.ejection) << c.model;
        EXPECT_EQ(info.rejectionCaps, c.rejection) << c.model;
    }
}

// ---------------------------------------------------------------- ribbon and film

TEST_F(NuvConnectionInfo, RibbonSummaryFillsEveryFieldAndIsCached)
{
    auto connection = connect();
    ColorRibbonInfo ribbon;
    ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    // One command brings the full summary. "Rrt;progress" is missing from the record because the
    // summary already carries a progress made of digits.
    EXPECT_EQ(sent(), (Strings{"Rrt;all"}));
    EXPECT_EQ(ribbon.type, 0);
    EXPECT_EQ(ribbon.capacity, 500);
    EXPECT_EQ(ribbon.remaining, 321);
    // Agrees with the two counts above: 321 of 500 is 64.2 percent.
    EXPECT_EQ(ribbon.progress, 64);
    EXPECT_EQ(ribbon.zone, "EU");
    EXPECT_EQ(ribbon.productCode, "R5F008");
    EXPECT_EQ(ribbon.batchNumber, 4711u);
    EXPECT_EQ(ribbon.buildAt, kDefaultRibbonDate);
    EXPECT_EQ(ribbon.description, "YMCKO");
    EXPECT_EQ(ribbon.serialNumber, "RB12345");
    EXPECT_EQ(ribbon.internalCode, "M3-9");
    EXPECT_NE(cacheFile("RibbonInfos"), "");

    // The film goes through the same kind of reader with its own command and its own cache file,
    // so the two records do not overwrite each other.
    RetransferFilmInfo film;
    ASSERT_EQ(connection->getRibbonInfo(&film, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(sent().back(), "Rct;all");
    EXPECT_EQ(film.type, 40);
    EXPECT_EQ(film.description, "Retransfer film");
    EXPECT_NE(cacheFile("ClearRibbonInfos"), "");

    // A bare nullptr would fit both overloads and not compile; the casts choose the one to call.
    EXPECT_EQ(connection->getRibbonInfo(static_cast<ColorRibbonInfo*>(nullptr), NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(connection->getRibbonInfo(static_cast<RetransferFilmInfo*>(nullptr), NUVARA_CACHE_WRITE), -1);
}

// A Kivra channel asks "Rr;a" and gets a name where other printers send a summary with keys. The
// film command is the same for both.
TEST_F(NuvConnectionInfo, KivraPrinterAsksTheRibbonNameAndTheFilmAlike)
{
    auto connection = connect();
    io_->ioSetIsKivra(true);
    ColorRibbonInfo ribbon;
    ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(sent(), (Strings{"Rr;a"}));
    // A bare name fills the type only.
    EXPECT_EQ(ribbon.type, nuvara::Ribbons::kivraNameToType("ymcko"));
    // kivraNameToType gives -1 for a name it does not know. Without this line the comparison above
    // would also pass if neither side knew "ymcko".
    EXPECT_NE(ribbon.type, -1);
    EXPECT_EQ(ribbon.capacity, 0);
    EXPECT_EQ(ribbon.description, "");
    RetransferFilmInfo film;
    // The result is left unchecked; what counts here is the command that went out.
    connection->getRibbonInfo(&film, NUVARA_CACHE_WRITE);
    EXPECT_EQ(sent().back(), "Rct;all");

    // A name outside the table fails the whole read, as there is no other field it could fill.
    printer().update([](nuvemu::PrinterState& s) { s.kivraRibbon = "no such ribbon"; });
    EXPECT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), -1);
}

// The first summary has no progress, the second one has "3x", which is not made of digits
// throughout. Both lead to a second command, whose 81 is taken; the 3 of "3x" is not.
TEST_F(NuvConnectionInfo, ProgressAskedSeparatelyWhenMissingOrNotDigits)
{
    auto connection = connect();
    for (const char* summary : {"type: 6\nqty: 500", "type: 6\nprogress: 3x"}) {
        // Drops the commands of the previous round, so that sent() can be compared with exactly
        // two.
        printer().clearRecord();
        printer().update([&](nuvemu::PrinterState& s) {
            s.ribbonInfo = summary;
            s.ribbonProgress = "81";
        });
        ColorRibbonInfo ribbon;
        ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0) << summary;
        EXPECT_EQ(sent(), (Strings{"Rrt;all", "Rrt;progress"})) << summary;
        EXPECT_EQ(ribbon.progress, 81) << summary;
    }
    // A refused progress leaves it 0.
    printer().setReply("Rrt;progress", "ERR UNKNOWN COMMAND");
    // The summary of the last round, with "3x", is still in place, so the extra command is sent
    // again. Its refusal costs the progress alone; the read still returns 0.
    ColorRibbonInfo ribbon;
    ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(ribbon.progress, 0);
}

// A refusal means that the known ribbon no longer holds, so its cached record is emptied. The
// film's record lives in another file and must survive.
TEST_F(NuvConnectionInfo, RefusedRibbonEmptiesItsCacheOnly)
{
    auto connection = connect();
    ColorRibbonInfo ribbon;
    RetransferFilmInfo film;
    ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    ASSERT_EQ(connection->getRibbonInfo(&film, NUVARA_CACHE_WRITE), 0);
    // Kept as a whole text, so that any change to the film's file is noticed and not just its
    // removal.
    const std::string filmFile = cacheFile("ClearRibbonInfos");

    printer().setReply("Rrt;all", "ERR NO RIBBON");
    EXPECT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), NUVARA_RC_PRINTER_EREPLY);
    EXPECT_EQ(cacheFile("RibbonInfos"), "");
    EXPECT_EQ(cacheFile("ClearRibbonInfos"), filmFile);
    EXPECT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_READ), -1);
    // The fallback asks the printer, is refused, finds nothing in the cache and returns the
    // printer's code, not the -1 of an empty cache.
    EXPECT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_FALLBACK), NUVARA_RC_PRINTER_EREPLY);
    // -1 marks an unknown ribbon. 0 would not do, because it is a type of its own: the default
    // ribbon has it.
    EXPECT_EQ(ribbon.type, -1);
}

// A value that cannot be used leaves its field at 0 or empty and does not fail the read. A number
// that is merely too large stops at INT_MAX.
TEST_F(NuvConnectionInfo, RibbonFieldValuesThatAreNotTaken)
{
    struct Case
    {
        const char* summary;
        int capacity;
        int remaining;
        std::uint32_t batch;
        const char* buildAt;
    };
    // qty fills capacity, count remaining, k7 batch and date buildAt. "12a", "-3" and "0x10" are
    // not pure digits and give 0. k7 stops at 2147483647 although 4294967295 would fit its
    // unsigned field. Date 0 is a real date, the start of 1970, while a date that is absent gives
    // an empty text.
    const Case cases[] = {
        {"qty: 12a\ncount: -3\nk7: 0x10\ndate:", 0, 0, 0, ""},
        {"qty:\ncount: 4\ndate: 17000a", 0, 4, 0, ""},
        {"date: 99999999999999999999\nqty: 99999999999", INT_MAX, 0, 0, ""},
        {"date: 253402300800", 0, 0, 0, ""}, // past the year 9999
        {"date: 0\nk7: 4294967295", 0, 0, static_cast<std::uint32_t>(INT_MAX), "1970-01-01T00:00:00 GMT"},
        {"date: 1700000000", 0, 0, 0, "2023-11-14T22:13:20 GMT"},
    };
    auto connection = connect();
    for (const Case& c : cases) {
        // The appended progress keeps the reader from sending "Rrt;progress", so each row depends
        // on its summary alone.
        printer().update(
            [&](nuvemu::PrinterState& s) { s.ribbonInfo = std::string(c.summary) + "\nprogress: 1"; });
        ColorRibbonInfo ribbon;
        ASSERT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0) << c.summary;
        EXPECT_EQ(ribbon.capacity, c.capacity) << c.summary;
        EXPECT_EQ(ribbon.remaining, c.remaining) << c.summary;
        EXPECT_EQ(ribbon.batchNumber, c.batch) << c.summary;
        EXPECT_EQ(ribbon.buildAt, c.buildAt) << c.summary;
    }
}

TEST_F(NuvConnectionInfo, UnknownCutAndOversizedRibbonReplies)
{
    auto connection = connect();
    ColorRibbonInfo ribbon;
    // Lines without a key.
    printer().update([](nuvemu::PrinterState& s) { s.ribbonInfo = ":\n  \n: x"; });
    // No line has a key, so there is no pair at all, and the read fails instead of returning an
    // empty ribbon.
    EXPECT_EQ(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), NUVARA_RC_PRINTER_EREPLY);
    // Larger than the reply buffer.
    printer().update(
        [](nuvemu::PrinterState& s) { s.ribbonInfo = "label: " + std::string(5000, 'L') + "\nqty: 5"; });
    // Whether the cut summary still counts as readable is left open: 0 or a negative code will do,
    // a positive value will not. The fixed part is the next check, that the text stays below the
    // 2048 bytes of the buffer.
    const int oversized = connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE);
    EXPECT_TRUE(oversized == 0 || oversized < 0) << oversized;
    EXPECT_LT(ribbon.description.size(), 2048u);
    // Cut by the transport.
    printer().update([](nuvemu::PrinterState& s) { s = nuvemu::PrinterState(); });
    // The line above restored the default state, so the cut after 20 bytes is the one thing wrong
    // with this exchange.
    printer().faultOn("Rrt;all", Fault::cutReply(20));
    EXPECT_LT(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
    printer().faultOn("Rrt;all", Fault::garbageReply());
    EXPECT_NE(connection->getRibbonInfo(&ribbon, NUVARA_CACHE_WRITE), 0);
}

// Reads the type alone, without the summary. A blank behind the number is ignored, a refusal gives
// -1, and a text that is no number gives 0.
TEST_F(NuvConnectionInfo, RibbonType)
{
    auto connection = connect();
    struct Case
    {
        const char* reply;
        int expected;
    };
    const Case cases[] = {{"6", 6}, {"12 ", 12}, {"ERR UNKNOWN COMMAND", -1}, {"x", 0}};
    for (const Case& c : cases) {
        printer().setReply("Rr;1;1;1", c.reply);
        EXPECT_EQ(connection->getRibbonType(), c.expected) << c.reply;
    }
    for (const std::string& command : sent()) {
        EXPECT_EQ(command, "Rr;1;1;1");
    }
    io_->ioSetIsKivra(true);
    // The Kivra flag switches the command to "Rr;a" and the result to the type of the ribbon's
    // name.
    EXPECT_EQ(connection->getRibbonType(), nuvara::Ribbons::kivraNameToType("ymcko"));
    printer().setReply("Rr;a", "ERR");
    EXPECT_EQ(connection->getRibbonType(), -1);
}

// ---------------------------------------------------------------- cleaning

TEST_F(NuvConnectionInfo, CleaningCountersFromTheTwoReplies)
{
    auto connection = connect();
    CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    // The first reply carries the cleaning counters and limits, the second the card counter. Both
    // are needed for the differences checked below.
    EXPECT_EQ(sent(), (Strings{"Rco;clean", "Rco;card"}));
    EXPECT_EQ(info.totalCardCount, 123456);
    EXPECT_EQ(info.cardCountBeforeWarning, 750);
    EXPECT_EQ(info.warningThreshold, 1000);
    EXPECT_EQ(info.warrantyLostThreshold, 5000);
    EXPECT_EQ(info.cardCountAtLastCleaning, 123706);
    // Cards since the last cleaning: 123456 - 123706 = -250. The emulator's defaults put the
    // cleaning after the current count, and the negative result is kept as it is, not raised to 0.
    EXPECT_EQ(info.cardCount, -250);
    // The distance to the warning plus the distance between the two limits: 750 + (5000 - 1000) =
    // 4750.
    EXPECT_EQ(info.cardCountBeforeWarrantyLost, 4750);
    EXPECT_EQ(info.regularCleaningCount, 12);
    EXPECT_EQ(info.advancedCleaningCount, 3);
    EXPECT_TRUE(info.printHeadUnderWarranty);
    EXPECT_NE(cacheFile("CleaningInfos"), "");

    CleaningInfo cached;
    EXPECT_EQ(connection->getCleaningInfo(&cached, NUVARA_CACHE_READ), 0);
    EXPECT_EQ(cached.cardCount, -250);
    // A null record gives NUVARA_RC_EPARAMS here, while getInfo and getRibbonInfo answer -1.
    EXPECT_EQ(connection->getCleaningInfo(nullptr, NUVARA_CACHE_WRITE), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->getCleaningInfo(&cached, static_cast<nuvara_cache_e>(7)), -1);
}

TEST_F(NuvConnectionInfo, CleaningWithoutHeadCountAndWithLostWarranty)
{
    printer().update([](nuvemu::PrinterState& s) {
        // The reply can be parsed but lacks inserted_head, the key that is read. The total is then
        // 0, and 0 - 123706 gives the negative card count below.
        s.cardCounters = "inserted_total: 5";
        // A status object used to find the INF word with just this flag set; the other words of
        // the emulator's status stay as they were.
        nuvara::NuvHwStatus st;
        st.set(NUVARA_INF_CLEAN_OUTWARRANTY, true);
        s.status.inf = st.inf();
    });
    auto connection = connect();
    CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(info.totalCardCount, 0);
    EXPECT_EQ(info.cardCount, -123706);
    EXPECT_FALSE(info.printHeadUnderWarranty);
}

// One unreadable reply of the two is enough to fail the read, even when the other is good, as in
// the first two rows.
TEST_F(NuvConnectionInfo, UnreadableCleaningRepliesAreNotAReadRecord)
{
    struct Case
    {
        const char* clean;
        const char* card;
    };
    const Case cases[] = {{"garbage", "inserted_head: 1"}, {"advised: 1", "lonely"}, {":::", ":"}};
    auto connection = connect();
    for (const Case& c : cases) {
        printer().update([&](nuvemu::PrinterState& s) {
            s.cleanCounters = c.clean;
            s.cardCounters = c.card;
        });
        CleaningInfo info;
        EXPECT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), NUVARA_RC_PRINTER_EREPLY)
            << c.clean;
        EXPECT_EQ(cacheFile("CleaningInfos"), "") << c.clean;
        // Nothing was cached in the round, so the fallback has no record to offer and returns the
        // printer's code.
        EXPECT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_FALLBACK), NUVARA_RC_PRINTER_EREPLY);
    }
    // Larger than a reply of the command pair: cut, never read past.
    printer().update([](nuvemu::PrinterState& s) {
        // The key "mandatory" stands behind 3000 filler bytes and is lost in the cut, which is why
        // its threshold is 0 below.
        s.cleanCounters = "advised: 1000\nlabel: " + std::string(3000, 'x') + "\nmandatory: 5000";
    });
    CleaningInfo big;
    EXPECT_LE(connection->getCleaningInfo(&big, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(big.warrantyLostThreshold, 0);
    // Cut by the transport.
    printer().update([](nuvemu::PrinterState& s) { s = nuvemu::PrinterState(); });
    printer().faultOn("Rco;clean", Fault::cutReply(10));
    CleaningInfo info;
    EXPECT_LT(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
}

// Covers both the parsing and the arithmetic. The card count, INT_MIN - INT_MAX, stops at INT_MIN,
// and the warranty distance, INT_MAX + (INT_MAX - INT_MIN), stops at INT_MAX. Plain int arithmetic
// would overflow in both, which C++ leaves undefined.
TEST_F(NuvConnectionInfo, OversizedCountersSaturateInsteadOfOverflowing)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.cleanCounters = "advised: -99999999999\nmandatory: 99999999999\nrem_advised: 2147483647\n"
                          "last_periodic: 2147483647";
        s.cardCounters = "inserted_head: -2147483648";
    });
    auto connection = connect();
    CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(info.warningThreshold, INT_MIN);
    EXPECT_EQ(info.warrantyLostThreshold, INT_MAX);
    EXPECT_EQ(info.cardCountAtLastCleaning, INT_MAX);
    EXPECT_EQ(info.cardCount, INT_MIN);
    EXPECT_EQ(info.cardCountBeforeWarrantyLost, INT_MAX);
}

// A refused "Rco;clean" makes the reader collect the same record from single counters, one command
// each.
TEST_F(NuvConnectionInfo, OlderFirmwareReadThroughTheSingleCounters)
{
    printer().setReply("Rco;clean", "ERR UNKNOWN COMMAND");
    printer().setReply("Rco;c", "1500");
    printer().setReply("Rco;n", "7");
    printer().setReply("Rco;clp", "300");
    printer().setReply("Rco;s;1", "1000 5000");
    printer().setReply("Rco;r", "1200");
    printer().setReply("Rco;cnac", "2");
    auto connection = connect();
    CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    // In the middle stands the whole identity chain of getInfo, five commands that the cleaning
    // reader triggers itself on this path.
    EXPECT_EQ(sent(), (Strings{"Rco;clean", "Rco;card", "Rco;c", "Rco;n", "Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp",
                               "Rco;clp", "Rco;s;1", "Rco;r", "Rco;cnac"}));
    EXPECT_EQ(info.totalCardCount, 1500);
    EXPECT_EQ(info.regularCleaningCount, 7);
    EXPECT_EQ(info.cardCountBeforeWarning, 300);
    EXPECT_EQ(info.warningThreshold, 1000);
    EXPECT_EQ(info.warrantyLostThreshold, 5000);
    // The count from "Rco;r" minus the warning threshold: 1200 - 1000 = 200. The card count below
    // follows from it, 1500 - 200 = 1300, and the warranty distance is 300 + (5000 - 1000) = 4300.
    EXPECT_EQ(info.cardCountAtLastCleaning, 200);
    EXPECT_EQ(info.cardCountBeforeWarrantyLost, 4300);
    EXPECT_EQ(info.cardCount, 1300);
    EXPECT_EQ(info.advancedCleaningCount, 2);
    EXPECT_TRUE(info.printHeadUnderWarranty);
}

TEST_F(NuvConnectionInfo, OlderFirmwareUnexpectedRepliesAndBadgePrinters)
{
    printer().setReply("Rco;clean", "ERR UNKNOWN COMMAND");
    printer().setReply("Rco;c", "1500");
    printer().setReply("Rco;n", "7");
    printer().setReply("Rco;clp", "300");
    // A semicolon stands where a blank is expected, so the two limits cannot be split.
    printer().setReply("Rco;s;1", "1000;5000");
    printer().setReply("Rco;cnac", "2");
    auto connection = connect();
    CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    // The bad reply is written to the log word for word, but the read still returns 0 and goes on
    // to "Rco;cnac", whose 2 arrives.
    EXPECT_TRUE(logText().find("Error while processing cleaning info. 1000;5000") != std::string::npos)
        << logText();
    EXPECT_EQ(info.warningThreshold, 0);
    EXPECT_EQ(info.advancedCleaningCount, 2);

    // The limits are readable now, so the bad "Rco;r" is the one remaining fault in this round.
    printer().setReply("Rco;s;1", "1000 5000");
    printer().setReply("Rco;r", "12 00");
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    EXPECT_TRUE(logText().find("Error while getting processing card count info. 12 00") != std::string::npos);
    // Without a usable last cleaning the card count is 0 and not the total of 1500.
    EXPECT_EQ(info.cardCount, 0);

    const nuvara_model_e badge = firstModelWith(nuvara::device::BADGE, {});
    ASSERT_NE(badge, NUVARA_MODEL_INVALIDMODEL);
    io_->ioSetMarkModel(nuvara::Device::findMark(badge), badge);
    // Drops the commands of the earlier rounds, which did include "Rco;clp" and would spoil the
    // count at the end.
    printer().clearRecord();
    CleaningInfo badgeInfo;
    ASSERT_EQ(connection->getCleaningInfo(&badgeInfo, NUVARA_CACHE_WRITE), 0);
    EXPECT_EQ(badgeInfo.totalCardCount, 1500);
    EXPECT_EQ(badgeInfo.regularCleaningCount, 7);
    // The emulator would still answer 300 and 2 to these commands; the zeros show that a badge
    // printer gets its total and its cleaning count and nothing from the later counters.
    EXPECT_EQ(badgeInfo.cardCountBeforeWarning, 0);
    EXPECT_EQ(badgeInfo.advancedCleaningCount, 0);
    const Strings commands = sent();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Rco;clp"), 0);
}

// ---------------------------------------------------------------- network

TEST_F(NuvConnectionInfo, EthernetAddresses)
{
    auto connection = connect();
    NetworkInterfaceInfo info;
    ASSERT_EQ(connection->getNetworkInterfaceInfo(&info, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET), 0);
    // One command per field, in the order address, mask, gateway, mip and MAC address.
    EXPECT_EQ(sent(), (Strings{"Rip", "Renm", "Regw", "Rmip", "Rmac"}));
    EXPECT_EQ(info.type, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET);
    EXPECT_EQ(info.ipAddress, "192.168.1.50");
    EXPECT_EQ(info.subnetMask, "255.255.255.0");
    EXPECT_EQ(info.gateway, "192.168.1.1");
    EXPECT_EQ(info.mip, "0");
    EXPECT_EQ(info.macAddress, "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(info.reserved1, "");
    EXPECT_EQ(connection->getNetworkInterfaceInfo(nullptr, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET), -1);

    // A failed command ends the chain with its code.
    printer().faultOn("Regw", Fault::reset());
    EXPECT_EQ(connection->getNetworkInterfaceInfo(&info, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET),
              NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(info.gateway, "");
    EXPECT_EQ(info.subnetMask, "255.255.255.0");
}

// The interface is checked against the configuration word before any command goes out, so a
// refusal costs no query.
TEST_F(NuvConnectionInfo, InterfaceChecks)
{
    struct Case
    {
        std::uint32_t cfg;
        int type;
        int expected;
    };
    // Type 1 is Wi-Fi and needs all three flags. Without NUVARA_CFG_WIFI it is unsupported; with
    // it, a missing NUVARA_CFG_WIFI_ENA or NUVARA_CFG_ETHERNET makes it disabled. Type 7 names no
    // interface and is unsupported as well.
    const Case cases[] = {
        {cfgWith({}), 0, NUVARA_RC_EDISABLED},
        {cfgWith({NUVARA_CFG_ETHERNET}), 1, NUVARA_RC_EUNSUPPORTED},
        {cfgWith({NUVARA_CFG_ETHERNET, NUVARA_CFG_WIFI}), 1, NUVARA_RC_EDISABLED},
        {cfgWith({NUVARA_CFG_WIFI, NUVARA_CFG_WIFI_ENA}), 1, NUVARA_RC_EDISABLED},
        {cfgWith({NUVARA_CFG_ETHERNET, NUVARA_CFG_WIFI, NUVARA_CFG_WIFI_ENA}), 1, 0},
        {cfgWith({NUVARA_CFG_ETHERNET}), 7, NUVARA_RC_EUNSUPPORTED},
    };
    auto connection = connect();
    for (const Case& c : cases) {
        printer().update([&](nuvemu::PrinterState& s) { s.status.cfg = c.cfg; });
        clock_.advance(std::chrono::milliseconds(250)); // past the status reuse
        printer().clearRecord();
        NetworkInterfaceInfo info;
        // A leftover address that must be gone after a refusal, so that it cannot pass for the
        // address of a disabled interface.
        info.ipAddress = "old";
        EXPECT_EQ(
            connection->getNetworkInterfaceInfo(&info, static_cast<nuvara_network_interface_type_e>(c.type)),
            c.expected)
            << c.cfg << " " << c.type;
        if (c.expected != 0) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(info.ipAddress, "");
        } else {
            EXPECT_EQ(info.type, NUVARA_NETWORK_INTERFACE_TYPE_WIFI);
            EXPECT_EQ(info.ipAddress, "192.168.1.50");
        }
    }
}

TEST_F(NuvConnectionInfo, FailedStatusReadIsAFailureNotAnEmptyInterface)
{
    auto connection = connect();
    // Without status reads the status comes from "Rpst", and that fails.
    io_->ioSetReadStatusEnabled(false);
    printer().faultAlways(Fault::reset(), "Rpst");
    NetworkInterfaceInfo info;
    info.ipAddress = "old";
    // If the failed read were treated as an empty configuration word, the answer would be
    // NUVARA_RC_EDISABLED, as in the first row of InterfaceChecks.
    EXPECT_EQ(connection->getNetworkInterfaceInfo(&info, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET),
              NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(info.ipAddress, "");
    PrinterInfo printerInfo;
    // getInfo reports the failed status as -1 and does not pass on the transport's code.
    EXPECT_EQ(connection->getInfo(&printerInfo, NUVARA_CACHE_WRITE), -1);
    // One status request for each of the two calls; neither goes on to its own commands after the
    // failure.
    EXPECT_EQ(sent(), (Strings{"Rpst", "Rpst"}));
}
