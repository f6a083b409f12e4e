/*
 * Tests the parts an update check is put together from, calling them directly with tables of
 * inputs and expected results. The fetcher brings in a description, UpdateDescription turns it
 * into components and picks one by stage, the version rules judge the offered version,
 * SkippedVersions remembers what is not to be offered again, and UpdateUrlPolicy limits which
 * addresses may be used. No UpdateChecker is built here, so a failure points at a single part. The
 * skip lists live in shared application settings, which is why the test that writes them also
 * removes them.
 */
#include "FileDownloader.h"
#include "ModuleVersionRules.h"
#include "NotifyTestEnvironment.h"
#include "SkippedVersions.h"
#include "SuiteVersion.h"
#include "UpdateDescription.h"
#include "UpdateDescriptionFetcher.h"
#include "UpdateUrlPolicy.h"
#include <nuvcommon/Utils.h>

#include <nuvtest/HttpFixture.h>

#include <gtest/gtest.h>

using Verdict = ModuleVersionRules::Verdict;

TEST(UpdateDescription, ComponentsAndTheirMembers)
{
    // The first entry is complete; the others carry wrong types on purpose: a number as version,
    // null as sha1, a quoted updateOrder, a list as type, a fraction as updateOrder, and a plain
    // string in place of an object.
    const QByteArray body = R"({"components": [
        {"updateOrder": 1, "type": "softwareSuiteMAC", "version": "9.4.0.33907", "changeLog": "fixes",
         "file": "https://u.example/KVD2/suite.pkg", "sha1": "ab12"},
        {"updateOrder": 2, "type": "printerFirmware", "device": "all", "version": 513, "sha1": null},
        {"updateOrder": "3", "type": ["lcdFirmware"]},
        {"updateOrder": 4.5, "type": "lcdResources"},
        "not an object"
    ]})";
    const QList<UpdateComponent> components = UpdateDescription::parse(body);
    // An unusable entry still takes its place in the list, so the indexes below match the
    // positions in the body. The size is asserted because those indexes depend on it.
    ASSERT_EQ(components.size(), 5);
    EXPECT_EQ(components[0].updateOrder, 1);
    EXPECT_EQ(components[0].type, "softwareSuiteMAC");
    EXPECT_EQ(components[0].version, "9.4.0.33907");
    EXPECT_EQ(components[0].changeLog, "fixes");
    EXPECT_EQ(components[0].file, "https://u.example/KVD2/suite.pkg");
    EXPECT_EQ(components[0].sha1, "ab12");
    // Members of another JSON type read as "" and 0.
    EXPECT_EQ(components[1].device, "all");
    // The JSON number 513 is not turned into the text "513".
    EXPECT_EQ(components[1].version, "");
    EXPECT_EQ(components[1].sha1, "");
    // A quoted "3" is text, not a number, so it reads as 0.
    EXPECT_EQ(components[2].updateOrder, 0);
    EXPECT_EQ(components[2].type, "");
    // 4.5 is neither rounded nor cut to 4: a fraction is no stage.
    EXPECT_EQ(components[3].updateOrder, 0);
    EXPECT_EQ(components[4].type, "");
}

// Numbers outside the stage range read as 0, the huge ones included (a cast
// of them to an integer would be undefined).
TEST(UpdateDescription, OrderNumbersOutsideTheStageRange)
{
    struct Row
    {
        const char* order;
        int stage;
    };
    // 1000000000 is the last accepted value and one more reads as 0. 4294967297 is 2^32 + 1, which
    // would turn into stage 1 if it were cut to 32 bits, and 9.3e18 lies just above the largest
    // signed 64-bit integer. "2.000000" is a whole number despite its spelling and stays 2.
    const Row rows[] = {
        {"0", 0},          {"7", 7},       {"1000000000", 1000000000},
        {"1000000001", 0}, {"-1", 0},      {"-0.5", 0},
        {"8.9e96", 0},     {"-8.9e96", 0}, {"1e308", 0},
        {"4294967297", 0}, {"9.3e18", 0},  {"2.000000", 2},
    };
    for (const Row& row : rows) {
        // The number is pasted in as text, so the parser sees exactly the spelling of the row,
        // such as "2.000000" or "8.9e96".
        const QByteArray body = QByteArray(R"({"components": [{"updateOrder": )") + row.order + "}]}";
        const QList<UpdateComponent> components = UpdateDescription::parse(body);
        ASSERT_EQ(components.size(), 1) << row.order;
        EXPECT_EQ(components[0].updateOrder, row.stage) << row.order;
    }
}

// Parsing has no separate error result: a broken body and a valid one without components both give
// an empty list, so a caller cannot tell them apart by it.
TEST(UpdateDescription, BodiesWithoutComponents)
{
    const char* const bodies[] = {
        "",
        "not json",
        "[1,2]",
        "{}",
        R"({"components": {}})",
        R"({"components": "x"})",
        "{\"components\": [",
    };
    for (const char* body : bodies) {
        EXPECT_TRUE(UpdateDescription::parse(QByteArray(body)).isEmpty()) << body;
    }
    QByteArray large = R"({"components": [], "pad": ")";
    large += QByteArray(UpdateDescription::kMaxDescriptionBytes, 'x');
    large += "\"}";
    EXPECT_TRUE(UpdateDescription::parse(large).isEmpty());
}

// componentOfStage looks for an exact updateOrder and returns null when no component has it, so
// callers must test the pointer before using it.
TEST(UpdateDescription, StagesTakeTheFirstComponentOfTheirOrder)
{
    // Order 2 appears twice, order 3 is missing, and "e" has no order at all.
    const QList<UpdateComponent> components = UpdateDescription::parse(QByteArray(R"({"components": [
        {"updateOrder": 2, "type": "a"}, {"updateOrder": 1, "type": "b"},
        {"updateOrder": 2, "type": "c"}, {"updateOrder": 4, "type": "d"}, {"type": "e"}]})"));
    ASSERT_EQ(components.size(), 5);
    EXPECT_EQ(UpdateDescription::componentOfStage(components, 1)->type, "b");
    // "a" and "c" both have order 2; the one listed first wins, and "c" is not returned for any
    // stage.
    EXPECT_EQ(UpdateDescription::componentOfStage(components, 2)->type, "a");
    // The check ends at stage 3: order 4 is never reached.
    EXPECT_EQ(UpdateDescription::componentOfStage(components, 3), nullptr);
    // "e" reads as order 0, yet stage 0 finds nothing. A component with a missing or refused order
    // can therefore not be picked by asking for 0.
    EXPECT_EQ(UpdateDescription::componentOfStage(components, 0), nullptr);
}

TEST(UpdateDescription, TypesKindsAndAddresses)
{
    struct TypeRow
    {
        const char* type;
        UpdateType updateType;
    };
    // Names are matched with their case, so "PrinterFirmware" is unknown. "scannerFirmware" also
    // gives UPDATE_NONE although a skip kind of that name exists below: a description cannot bring
    // in a scanner update through this mapping.
    const TypeRow types[] = {
        {"softwareSuiteMAC", UPDATE_KVD},       {"intermediatePrinterFirmware", UPDATE_INTERMEDIATE_PRINTER},
        {"printerFirmware", UPDATE_PRINTER},    {"lcdFirmware", UPDATE_LCD},
        {"lcdResources", UPDATE_LCD_RESOURCES}, {"laminatorFirmware", UPDATE_LAMINATOR_1},
        {"scannerFirmware", UPDATE_NONE},       {"PrinterFirmware", UPDATE_NONE},
    };
    for (const TypeRow& row : types) {
        EXPECT_EQ(UpdateDescription::updateTypeOf(row.type), row.updateType) << row.type;
    }
    // The position in this table is the number passed to skipKindOf, so the order of the rows
    // matters; 0 and 8 have no kind. The two laminators have kinds of their own, while a
    // description knows the single type "laminatorFirmware". These names become parts of settings
    // keys, so changing one would lose the lists already stored under it.
    const char* const kinds[] = {"",
                                 "printerFirmware",
                                 "lcdFirmware",
                                 "lcdResources",
                                 "laminatorFirmware1",
                                 "laminatorFirmware2",
                                 "scannerFirmware",
                                 "intermediatePrinterFirmware",
                                 ""};
    for (int type = 0; type <= 8; ++type) {
        EXPECT_EQ(UpdateDescription::skipKindOf(type), QString(kinds[type])) << type;
    }
    // Codes 3 and 2 have a folder of their own; the other two numbers tried, 0 and 7, fall back to
    // "KVD2".
    EXPECT_EQ(UpdateDescription::suiteCode(3), "JVRS2");
    EXPECT_EQ(UpdateDescription::suiteCode(2), "HLMS2");
    EXPECT_EQ(UpdateDescription::suiteCode(0), "KVD2");
    EXPECT_EQ(UpdateDescription::suiteCode(7), "KVD2");
    EXPECT_TRUE(UpdateDescription::defaultCheckLink(0).endsWith("/KVD2/check.json"));
    // The built-in link has to pass the same policy as a configured one, or a check with default
    // settings would be refused before its first request.
    EXPECT_TRUE(UpdateUrlPolicy::isAllowed(QUrl(UpdateDescription::defaultCheckLink(0))));
}

TEST(SuiteVersion, OffersAgainstTheBuild)
{
    // The cases below are chosen around this version. When the build number changes, the rows next
    // to it have to move too.
    EXPECT_EQ(SuiteVersion::buildText(), "9.4.0.33906");
    struct Case
    {
        const char* offer;
        bool newer;
    };
    const Case cases[] = {
        {"9.4.0.33907", true},   {"9.4.0.33906", false},
        {"9.5.0.0", true},       {"09.4.0.40000", false},
        {"9.3.9.99999", false},  {"10.0.0.0", true},
        {"0x9.4.0.33907", true}, {"9.4.1", true},
        {"9.4", false},          {"", false},
        {"abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SuiteVersion::isNewer(c.offer), c.newer) << c.offer;
    }
}

TEST(SkippedVersions, ListsPerPrinterAndSuite)
{
    notifyTestRoot();
    const QString printerFirmware = SkippedVersions::printerKey("P", "printerFirmware");
    // The printer name is a level of its own in the key, between the group and the kind;
    // removePrinter("P") below clears the kinds stored under that level.
    EXPECT_EQ(printerFirmware, "SkippedVersions/P/printerFirmware");
    // Written directly so that the first add has to extend a list that already exists instead of
    // starting one.
    Utils::appSettings()->setValue(printerFirmware, "1.2.2");
    SkippedVersions::add(printerFirmware, "1.2.3");
    // Adding the same version twice leaves a single entry: the list becomes "1.2.2,1.2.3".
    SkippedVersions::add(printerFirmware, "1.2.3");
    SkippedVersions::add(SkippedVersions::printerKey("P", "laminatorFirmware2"), "0512");
    SkippedVersions::add(SkippedVersions::suiteKey(), "9.4.0.33907");
    SkippedVersions::add(SkippedVersions::printerKey("Q", "lcdFirmware"), "0100");
    EXPECT_EQ(Utils::appSettings()->value(printerFirmware).toString(), "1.2.2,1.2.3");
    EXPECT_EQ(Utils::appSettings()->value("SkippedVersions/P/laminatorFirmware2").toString(), "0512");
    EXPECT_TRUE(SkippedVersions::contains(printerFirmware, "1.2.3"));
    // Whole entries are compared. "1.2" is the beginning of both stored versions and still does
    // not count as skipped.
    EXPECT_FALSE(SkippedVersions::contains(printerFirmware, "1.2"));
    EXPECT_TRUE(SkippedVersions::contains(SkippedVersions::suiteKey(), "9.4.0.33907"));

    SkippedVersions::removePrinter("P");
    // An empty name must remove nothing. The lists of Q and of the suite, checked below, would
    // show it if it cleared the whole group.
    SkippedVersions::removePrinter("");
    EXPECT_FALSE(Utils::appSettings()->contains(printerFirmware));
    EXPECT_FALSE(Utils::appSettings()->contains("SkippedVersions/P/laminatorFirmware2"));
    EXPECT_TRUE(SkippedVersions::contains(SkippedVersions::printerKey("Q", "lcdFirmware"), "0100"));
    EXPECT_TRUE(SkippedVersions::contains(SkippedVersions::suiteKey(), "9.4.0.33907"));
    // The settings outlive this test, so the entries of Q and of the suite are dropped here.
    Utils::appSettings()->remove("SkippedVersions");
}

TEST(ModuleVersionRules, PrinterFirmware)
{
    // The answer is what the printer reports and the offer is the version from the description.
    // The flag dotted chooses between versions such as "1.4.12" and versions of four digits such
    // as "0512".
    struct Case
    {
        const char* answer;
        const char* offer;
        bool dotted;
        Verdict verdict;
    };
    // Dotted parts compare as numbers, so 1.4.9 is older than 1.4.12, even with parts too long for
    // 64 bits. An extra part counts although it is 0: 1.4.0 is newer than 1.4. Five parts, a
    // letter or an empty answer are Unusable. Without dots the answer must start with four digits
    // and may go on, as "0512abc" does. A bad offer against a good answer gives NotNewer, not
    // Unusable.
    const Case cases[] = {
        {"1.4.12", "1.4.9", true, Verdict::NotNewer},
        {"1.4", "1.4.0", true, Verdict::Newer},
        {"1.4.9", "1.4.12", true, Verdict::Newer},
        {"1.2.3.4", "1.2.3.4", true, Verdict::NotNewer},
        {"1.2.3.4.5", "2", true, Verdict::Unusable},
        {"1.x", "2", true, Verdict::Unusable},
        {"", "2", true, Verdict::Unusable},
        {"99999999999999999999.1", "99999999999999999999.2", true, Verdict::Newer},
        {"0512abc", "0513", false, Verdict::Newer},
        {"0512", "0512", false, Verdict::NotNewer},
        {"512", "0513", false, Verdict::Unusable},
        {"05a2", "0513", false, Verdict::Unusable},
        {"0512", "not a number", false, Verdict::NotNewer},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleVersionRules::printerFirmware(c.answer, c.offer, c.dotted), c.verdict)
            << c.answer << " " << c.offer;
    }
    // The second argument is the version the printer must have reached: 0512 is below 0600 and
    // needs the intermediate step, 0700 does not. An empty one means that no step is asked for.
    EXPECT_TRUE(ModuleVersionRules::intermediateNeeded("0512", "0600", false));
    EXPECT_FALSE(ModuleVersionRules::intermediateNeeded("0700", "0600", false));
    EXPECT_FALSE(ModuleVersionRules::intermediateNeeded("0512", "", false));
    EXPECT_TRUE(ModuleVersionRules::intermediateNeeded("1.4", "1.4.1", true));
}

TEST(ModuleVersionRules, LcdLaminatorsResourcesAndScanner)
{
    struct Case
    {
        // The rules share one signature, so a table row can name the rule it tests.
        Verdict (*rule)(const QString&, const QString&);
        const char* answer;
        const char* offer;
        Verdict verdict;
    };
    // fourDigits wants exactly four digits: "05120" is refused here, while printerFirmware accepts
    // text after them. LCD resources compare only when the text around the version agrees, so RES_
    // against OTHER_ is Unusable, as is a two-digit major number. For the scanner the answer must
    // have the expected product text in front, and the last part does not count: 1.02.XYZ12 is not
    // newer than 1.02.ABC12.
    const Case cases[] = {
        {&ModuleVersionRules::fourDigits, "0512", "0513", Verdict::Newer},
        {&ModuleVersionRules::fourDigits, "0513", "0513", Verdict::NotNewer},
        {&ModuleVersionRules::fourDigits, "05120", "0600", Verdict::Unusable},
        {&ModuleVersionRules::fourDigits, "512", "0600", Verdict::Unusable},
        {&ModuleVersionRules::fourDigits, "05a2", "0600", Verdict::Unusable},
        {&ModuleVersionRules::lcdResources, "RES_1.20", "RES_1.30", Verdict::Newer},
        {&ModuleVersionRules::lcdResources, "RES_1.30", "RES_1.30", Verdict::NotNewer},
        {&ModuleVersionRules::lcdResources, "RES_1.20", "OTHER_1.30", Verdict::Unusable},
        {&ModuleVersionRules::lcdResources, "RES_12.20", "RES_13.00", Verdict::Unusable},
        {&ModuleVersionRules::lcdResources, "", "", Verdict::Unusable},
        {&ModuleVersionRules::scanner, "Pelidor PLD-1000 1.02.ABC12", "1.03.ABC12", Verdict::Newer},
        {&ModuleVersionRules::scanner, "Pelidor PLD-1000 1.02.ABC12", "1.02.XYZ12", Verdict::NotNewer},
        {&ModuleVersionRules::scanner, "Other PLD-1000 1.02.ABC12", "1.03.ABC12", Verdict::Unusable},
        {&ModuleVersionRules::scanner, "Pelidor PLD-1000 v1", "1.03.ABC12", Verdict::Unusable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule(c.answer, c.offer), c.verdict) << c.answer << " " << c.offer;
    }
    // The prefix is what remains without the digits and the dot, from both sides of the version:
    // "RÉS_" and "a" join to "RÉS_a". The accented letter has to survive this.
    EXPECT_EQ(ModuleVersionRules::lcdResourcesPrefix(QString::fromUtf8("RÉS_1.20a")),
              QString::fromUtf8("RÉS_a"));
    // The counterpart keeps the digits and the dot wherever they stand, so the 3 behind the letter
    // joins on and 1.20 becomes 1.203.
    EXPECT_EQ(ModuleVersionRules::lcdResourcesVersion("RES_1.20a3"), "1.203");
}

TEST(ModuleVersionRules, WhatAScannerReports)
{
    struct Case
    {
        const char* answer;
        const char* version;
        bool reports;
    };
    // The version has to appear as a whole word with the same case, but its place in the answer is
    // free. "x1.03.ABC12" contains the text and still fails because the word is longer.
    const Case cases[] = {
        {"Pelidor PLD-1000 1.03.ABC12", "1.03.ABC12", true},
        {"Pelidor PLD-1000 1.03.ABC12 extra", "1.03.ABC12", true},
        {"Pelidor PLD-1000 1.02.ABC12", "1.03.ABC12", false},
        {"1.03.ABC12 build 7", "1.03.ABC12", true},
        {"1.03.abc12", "1.03.ABC12", false},
        {"x1.03.ABC12", "1.03.ABC12", false},
        {"", "1.03.ABC12", false},
        // No answer never reports an empty version.
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleVersionRules::scannerReports(c.answer, c.version), c.reports) << c.answer;
    }
}

TEST(UpdateUrlPolicy, HttpsOrLoopback)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    // With https a remote host passes. Plain http passes for the loopback addresses written as
    // numbers, IPv4 or IPv6, which is what the local test server needs. The name "localhost" is
    // refused, since a name has to be resolved first, and so are a private network address, other
    // schemes on loopback, and an empty address.
    const Case cases[] = {
        {"https://update.nuvara.com/KVD2/check.json", true},
        {"http://127.0.0.1:8080/check.json", true},
        {"http://[::1]:8080/check.json", true},
        {"http://update.nuvara.com/check.json", false},
        {"http://localhost/check.json", false},
        {"http://10.0.0.1/check.json", false},
        {"ftp://127.0.0.1/check.json", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateUrlPolicy::isAllowed(QUrl(c.url)), c.allowed) << c.url;
    }
}

// Each failure of a fetch looks the same to the caller: an empty result. A partial body must not
// be handed on, because the caller has no other sign that it was cut.
TEST(UpdateDescriptionFetcher, AnswersOfTheServer)
{
    notifyTestRoot();
    nuvtest::HttpFixture http;
    const std::string good = R"({"components": [{"updateOrder": 1, "type": "printerFirmware"}]})";
    http.serve("/ok.json", good);
    http.serve("/missing.json", "", nuvtest::HttpFixture::Mode::NotFound);
    http.serve("/cut.json", good, nuvtest::HttpFixture::Mode::Cut, 10);
    http.serve("/stall.json", good, nuvtest::HttpFixture::Mode::Stall, 10);
    // One byte above the limit, so the fetcher itself refuses the size and does not leave that to
    // the parser.
    http.serve("/large.json", std::string(UpdateDescription::kMaxDescriptionBytes + 1, ' '));
    const auto url = [&](const char* path) { return QUrl(QString::fromStdString(http.baseUrl() + path)); };

    UpdateDescriptionFetcher fetcher(nullptr, 500);
    EXPECT_EQ(fetcher.fetch(url("/ok.json")).toStdString(), good);
    EXPECT_TRUE(fetcher.fetch(url("/missing.json")).isEmpty());
    EXPECT_TRUE(fetcher.fetch(url("/cut.json")).isEmpty());
    EXPECT_TRUE(fetcher.fetch(url("/large.json")).isEmpty());
    // The stalled answer ends with the time-out.
    EXPECT_TRUE(fetcher.fetch(url("/stall.json")).isEmpty());
    http.release();
    // Refused before any request is made.
    const std::size_t before = http.requests().size();
    // Path and port are those of the request that succeeded above, so the host name is the only
    // reason left for a refusal. The unchanged request count shows that nothing was sent.
    EXPECT_TRUE(
        fetcher.fetch(QUrl("http://localhost:" + QString::number(http.port()) + "/ok.json")).isEmpty());
    EXPECT_EQ(http.requests().size(), before);
}

// Firmware and packages come through FileDownloader, which has to refuse plain http to a remote
// host and other schemes just as the fetcher does for the description.
TEST(UpdateDescriptionFetcher, DownloadsRefuseWhatTheDescriptionWouldToo)
{
    notifyTestRoot();
    FileDownloader downloader;
    const QString folder = QString::fromStdString(notifyTestRoot().base());
    EXPECT_FALSE(downloader.get(folder, QUrl("http://update.nuvara.com/fw.bin")));
    EXPECT_FALSE(downloader.get(folder, QUrl("ftp://127.0.0.1/fw.bin")));
}
