// The sections of a job's telemetry record: the emulated printer's cached
// records, the job's counters and page header, the job's options and the
// two lists of reported option keys.

#include "CollectorFixture.h"

#include <nuvara/c/nuvara.h>
#include <nuvara/com/Device.h>
#include <nuvcommon/BrandIdentity.h>

#include <QJsonArray>
#include <QSysInfo>

#include <cups/raster.h>

#include <cstddef>
#include <cstring>

namespace {

using collecttest::bytes;
using collecttest::CollectorTest;
using collecttest::JobDataCollectorImpl;
using collecttest::TestBundle;

class TelemetryRecordTest : public CollectorTest
{
public:
    // The whole record of a job, built on this thread.
    QJsonObject record(JobDataCollectorImpl& collector, bool complete = true)
    {
        // A failed fill still returns what was put in before it stopped, so a caller can look at a
        // partial record.
        QJsonObject built;
        EXPECT_EQ(collector.fillJson(built), complete);
        return built;
    }
    std::shared_ptr<slice::device::DeviceManager> printerManager()
    {
        return manager().GetDevice(QString("P"));
    }
};

// A page header with the fields a record reads.
std::string pageHeader(unsigned duplex, unsigned dpiX, unsigned dpiY, const char* form, unsigned copies,
                       std::size_t size = sizeof(cups_page_header2_t))
{
    // Cleared first, so the fields not set here are zero and a short form name keeps a terminator
    // behind it.
    cups_page_header2_t header;
    std::memset(&header, 0, sizeof(header));
    // Any 32-bit value, as a sender may write it.
    std::memcpy(reinterpret_cast<char*>(&header) + offsetof(cups_page_header2_t, Duplex), &duplex,
                sizeof(duplex));
    header.HWResolution[0] = dpiX;
    header.HWResolution[1] = dpiY;
    // The copy is cut at the size of the field. A name that fills it, like the 64 characters in
    // one case below, leaves no terminator, so a reader must stop at the end of the field.
    std::memcpy(header.cupsPageSizeName, form, std::min(std::strlen(form), sizeof(header.cupsPageSizeName)));
    header.NumCopies = copies;
    std::string raw(reinterpret_cast<const char*>(&header), sizeof(header));
    // A larger size pads the header with filler bytes that must not be taken for fields; a smaller
    // one cuts its end off.
    raw.resize(size, '\x55');
    return raw;
}

TEST_F(TelemetryRecordTest, PrinterSectionsComeFromTheCachedRecords)
{
    // State and replies are set before refreshPrinter, because the record is built from what was
    // cached at that moment.
    printer().update([](nuvemu::PrinterState& s) {
        s.status.cfg |= 0x00000200u; // LCD
        s.firmwareVersion = "5.2.7";
        s.serialNumber = "K2A09876";
        s.printHeadKit = "KH-7777";
        s.zone = "US";
        s.ribbonInfo = "type: 7\nqty: 600\ncount: 123\nprogress: 79\nzone: AS\nref: R5F009\nk7: 4712\n"
                       "date: 1700000001\nlabel: YMCKOK\nnuvsn: RB54321\nm3: M3-1";
        s.filmInfo =
            "type: 41\nqty: 1100\ncount: 900\nprogress: 18\nzone: EU\nref: F7\nlabel: Film\nnuvsn: FS9";
    });
    printer().setReply("Clcd;Rfv", "LCD-1.2");
    printer().setReply("Clcd;Rbmp", "GFX-7");
    refreshPrinter();
    // Unlike the bare collector() used further down, this one has what a record needs to be
    // completed, which record() checks.
    JobDataCollectorImpl* made = reportable();
    const QJsonObject built = record(*made);
    made->planForDelete();

    const nuvara::PrinterInfo info = printerManager()->GetInfos();
    const QJsonObject printerInfos = built.value("printerInfos").toObject();
    // QJsonObject keeps its keys sorted, so the expected list is alphabetical and says nothing
    // about the order in which the members were filled in.
    EXPECT_EQ(printerInfos.keys(),
              (QStringList{"fwVersion", "linkType", "mark", "markNum", "model", "modelNum", "options",
                           "printHeadKitNumber", "serialNumber", "zone"}));
    EXPECT_EQ(printerInfos.value("mark").toString(), "Nuvara");
    EXPECT_EQ(printerInfos.value("markNum").toInt(), NUVARA_MARK_NUVARA);
    EXPECT_EQ(printerInfos.value("model").toString(), "Corvel 2");
    EXPECT_EQ(printerInfos.value("modelNum").toInt(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(info.model, NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(printerInfos.value("serialNumber").toString(), "K2A09876");
    EXPECT_EQ(printerInfos.value("fwVersion").toString(), "5.2.7");
    EXPECT_EQ(printerInfos.value("printHeadKitNumber").toString(), "KH-7777");
    EXPECT_EQ(printerInfos.value("zone").toString(), "US");
    EXPECT_EQ(printerInfos.value("linkType").toString(), "unknown") << "no print queue lists the printer";

    const QJsonObject options = printerInfos.value("options").toObject();
    const std::pair<const char*, bool> flags[] = {
        {"hasFlip", true},       {"hasEthernet", true},    {"hasWifi", false},
        {"hasLaminator", false}, {"hasLaminator2", false}, {"hasMagEnc", true},
        {"hasJisMagEnc", false}, {"hasSmartEnc", false},   {"hasContactLessEnc", false},
        {"hasLisquel", false},   {"hasLock", false},       {"hasLcd", true},
        {"hasScanner", false},
    };
    EXPECT_EQ(options.size(), 15) << "13 flags and the two LCD versions";
    for (const auto& [key, on] : flags) {
        // The type is checked first because toBool() also gives false for a missing member, which
        // would let an absent flag pass as one that is off.
        ASSERT_TRUE(options.value(key).isBool()) << key;
        EXPECT_EQ(options.value(key).toBool(), on) << key;
    }
    EXPECT_EQ(options.value("lcdFwVersion").toString(), "LCD-1.2");
    EXPECT_EQ(options.value("lcdGraphVersion").toString(), "GFX-7");
    // The scanner flag is off, so its version is left out altogether and not written as an empty
    // text.
    EXPECT_FALSE(options.contains("scannerFwVersion"));

    // Whole sections are compared, so an extra member fails too: the date, k7 and m3 lines of the
    // ribbon text must not turn up. The number after "type" becomes typeNum, while the label
    // becomes type; qty becomes capacity, count becomes remaining, ref becomes productCode and
    // nuvsn becomes serialNumber. For the ribbon that gives 7, YMCKOK, 600, 123, R5F009 and
    // RB54321.
    const struct
    {
        const char* section;
        QJsonObject expected;
    } ribbons[] = {
        {"ribbonInfos", QJsonObject{{"zone", "AS"},
                                    {"type", "YMCKOK"},
                                    {"typeNum", 7},
                                    {"capacity", 600},
                                    {"remaining", 123},
                                    {"progress", 79},
                                    {"productCode", "R5F009"},
                                    {"serialNumber", "RB54321"}}},
        {"clearInfos", QJsonObject{{"zone", "EU"},
                                   {"type", "Film"},
                                   {"typeNum", 41},
                                   {"capacity", 1100},
                                   {"remaining", 900},
                                   {"progress", 18},
                                   {"productCode", "F7"},
                                   {"serialNumber", "FS9"}}},
    };
    for (const auto& ribbon : ribbons) {
        EXPECT_EQ(built.value(ribbon.section).toObject(), ribbon.expected) << ribbon.section;
    }

    // The expected counters are read from the same cache as the record, so the loop shows that the
    // two agree. The literal 123456 below then shows that the cache holds the printer's numbers
    // and not defaults.
    const nuvara::CleaningInfo cleaning = printerManager()->GetCleaningInfos();
    const QJsonObject cleaningInfos = built.value("cleaningInfos").toObject();
    const std::pair<const char*, int> counters[] = {
        {"totalCardCount", cleaning.totalCardCount},
        {"cardCount", cleaning.cardCount},
        {"cardCountBeforeWarning", cleaning.cardCountBeforeWarning},
        {"cardCountBeforeWarrantyLost", cleaning.cardCountBeforeWarrantyLost},
        {"regularCleaningCount", cleaning.regularCleaningCount},
        {"advancedCleaningCount", cleaning.advancedCleaningCount},
    };
    // Six counters and the warranty flag.
    EXPECT_EQ(cleaningInfos.size(), 7);
    for (const auto& [key, value] : counters) {
        // toInt() gives 0 for a missing member, so without this check an absent counter could pass
        // as zero.
        ASSERT_TRUE(cleaningInfos.value(key).isDouble()) << key;
        EXPECT_EQ(cleaningInfos.value(key).toInt(), value) << key;
    }
    EXPECT_EQ(cleaning.totalCardCount, 123456) << "the emulator's counters reached the cache";
    EXPECT_EQ(cleaningInfos.value("printHeadUnderWarranty").toBool(), cleaning.printHeadUnderWarranty);
    ASSERT_TRUE(cleaningInfos.value("printHeadUnderWarranty").isBool());

    EXPECT_EQ(built.value("softwareInfos").toObject(),
              (QJsonObject{{"suite", "Nuvara Velora Suite 2"}, {"version", "9.4.0.33906"}}));
    // The expected values are asked from Qt at run time, so the check holds on whatever system the
    // tests run.
    EXPECT_EQ(built.value("osInfos").toObject(), (QJsonObject{{"cpuArch", QSysInfo::currentCpuArchitecture()},
                                                              {"os", QSysInfo::productType()},
                                                              {"osVersion", QSysInfo::productVersion()}}));
}

TEST_F(TelemetryRecordTest, WithoutLcdTheLcdVersionsAreLeftOut)
{
    // Nothing sets the LCD bit here, so the options hold the 13 flags alone: hasLcd is still
    // reported, as false, and just its two versions are missing.
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    const QJsonObject options = record(*made).value("printerInfos").toObject().value("options").toObject();
    made->planForDelete();
    EXPECT_FALSE(options.value("hasLcd").toBool());
    EXPECT_EQ(options.size(), 13);
    EXPECT_FALSE(options.contains("lcdFwVersion"));
    EXPECT_FALSE(options.contains("lcdGraphVersion"));
}

TEST_F(TelemetryRecordTest, ARibbonWithoutTypeIsLeftOutAndTheRecordGoesOn)
{
    COLLECTTEST_SKIP_POSTS_UNDER_TSAN();
    // The text has a quantity, a count and a label but no type line. The cached type is then -1,
    // and that alone drops the section, although the other values could be read.
    printer().update([](nuvemu::PrinterState& s) { s.ribbonInfo = "qty: 500\ncount: 321\nlabel: YMCKO"; });
    refreshPrinter();
    ASSERT_EQ(printerManager()->GetRibbonInfos().type, -1);
    JobDataCollectorImpl* made = reportable();
    send(made);
    made->planForDelete();
    EXPECT_TRUE(log_.loggedContaining("W [DataCollector][P]"));
    EXPECT_TRUE(log_.loggedContaining("] unknown ribbon, skip"));
    // A skipped ribbon does not make the record incomplete: it is still posted, unlike the record
    // without options further down, which is not.
    ASSERT_EQ(https_.requestCount(), 1u) << "a complete record";
    const QJsonObject sent = posted();
    EXPECT_FALSE(sent.contains("ribbonInfos"));
    EXPECT_TRUE(sent.contains("clearInfos"));
    EXPECT_TRUE(sent.contains("osInfos"));
}

TEST_F(TelemetryRecordTest, AFilmWithoutTypeIsLeftOut)
{
    // Only the film text is replaced. The ribbon keeps its type, so its section has to stay, which
    // shows that the two are judged separately.
    printer().update([](nuvemu::PrinterState& s) { s.filmInfo = "qty: 1000\nlabel: Film"; });
    refreshPrinter();
    JobDataCollectorImpl* made = reportable();
    const QJsonObject built = record(*made);
    made->planForDelete();
    EXPECT_TRUE(log_.loggedContaining("] unknown clear, skip"));
    EXPECT_FALSE(built.contains("clearInfos"));
    EXPECT_TRUE(built.contains("ribbonInfos"));
}

TEST_F(TelemetryRecordTest, WithoutOptionsTheRecordStopsAfterTheJob)
{
    refreshPrinter();
    JobDataCollectorImpl* made = collector();
    // The sections filled before the options are already in the object when the fill gives up.
    // Software and system information come after that point and are missing, so their absence
    // fixes the order of the fill as well.
    EXPECT_EQ(record(*made, false).keys(),
              (QStringList{"cleaningInfos", "clearInfos", "datetime", "jobInfos", "printerInfos",
                           "ribbonInfos", "validity", "version"}));
    EXPECT_TRUE(log_.loggedContaining("W [DataCollector][P]"));
    EXPECT_TRUE(log_.loggedContaining("] null options bundle"));
    // The same collector is now sent: a record that could not be completed must lead to no request
    // at all.
    send(made);
    made->planForDelete();
    EXPECT_EQ(https_.requestCount(), 0u);
}

TEST_F(TelemetryRecordTest, PageHeaderAndCopies)
{
    struct Case
    {
        const char* name;
        // No value means that setPublicDevMode is not called; an empty string means that it is
        // called with a payload of no bytes. Both must give the same result.
        std::optional<std::string> header;
        std::optional<QJsonObject> pdevMode;
        // Three faces are counted in each case, so this is three times the number of copies that
        // the collector should have worked out.
        int nFace;
    };
    const QJsonObject simplex{{"duplex", false}, {"dpiX", 300}, {"dpiY", 600}, {"formName", "CR80"}};
    // NumCopies 0 counts as one copy, as does a header that is absent or too short. Of the Duplex
    // values 0, 1 and 2, only 1 is reported as duplex. A payload longer than the header is
    // accepted and its tail ignored, while one byte less makes the whole header unusable: the
    // copies are then 1 although the bytes say 4, and pdevMode is left out.
    const Case cases[] = {
        {"no page header", std::nullopt, std::nullopt, 3},
        {"NumCopies 0", pageHeader(0, 300, 600, "CR80", 0), simplex, 3},
        {"NumCopies 1", pageHeader(0, 300, 600, "CR80", 1), simplex, 3},
        {"NumCopies 4", pageHeader(0, 300, 600, "CR80", 4), simplex, 12},
        {"Duplex 1", pageHeader(1, 300, 300, "CR80", 1),
         QJsonObject{{"duplex", true}, {"dpiX", 300}, {"dpiY", 300}, {"formName", "CR80"}}, 3},
        {"Duplex 2", pageHeader(2, 300, 300, "CR80", 1),
         QJsonObject{{"duplex", false}, {"dpiX", 300}, {"dpiY", 300}, {"formName", "CR80"}}, 3},
        {"a form name of 64 characters", pageHeader(0, 1, 2, std::string(64, 'f').c_str(), 2),
         QJsonObject{{"duplex", false}, {"dpiX", 1}, {"dpiY", 2}, {"formName", QString(64, 'f')}}, 6},
        {"a longer payload", pageHeader(0, 300, 600, "CR80", 4, 2000), simplex, 12},
        {"one byte short of a header", pageHeader(0, 300, 600, "CR80", 4, 1795), std::nullopt, 3},
        {"an empty payload", std::string(), std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDataCollectorImpl* made = collector();
        if (c.header) {
            // The bundle object goes out of scope before the section is filled, so
            // setPublicDevMode must have taken the values or kept the data alive by then.
            TestBundle header(collecttest::kPageHeaderType, *c.header);
            made->setPublicDevMode(header.get());
        }
        // Each round counts one face bitmap, two processed faces and one overlay. The argument of
        // incrProcessFace marks a failure and is true just once, in the first round, so the totals
        // are 3 faces, 5 successes, 1 failure and 3 overlays.
        for (int i = 0; i < 3; ++i) {
            made->incrFaceBitmap();
            made->incrProcessFace(false);
            made->incrProcessFace(i == 0);
            made->incrOverlay();
        }
        QJsonObject built;
        ASSERT_TRUE(made->fillJobInfos(built));
        made->planForDelete();
        const QJsonObject job = built.value("jobInfos").toObject();
        EXPECT_EQ(job.contains("pdevMode"), c.pdevMode.has_value());
        if (c.pdevMode) {
            EXPECT_EQ(job.value("pdevMode").toObject(), *c.pdevMode);
        }
        // The count of copies is worked back from the expected faces. With NumCopies 4 that is 12
        // / 3 = 4, so 20 successes and 4 failures are expected, while the overlays stay at 3
        // because the counters under "bundles" are taken as they are.
        const int copies = c.nFace / 3;
        EXPECT_EQ(job.value("nFace").toInt(), c.nFace);
        EXPECT_EQ(job.value("nFaceSuccess").toInt(), 5 * copies);
        EXPECT_EQ(job.value("nFaceFailed").toInt(), copies);
        EXPECT_EQ(job.value("bundles").toObject().value("nOverlayBmp").toInt(), 3) << "never multiplied";
    }
}

TEST_F(TelemetryRecordTest, TheJobSectionMembers)
{
    JobDataCollectorImpl* made = collector();
    // No face has been counted when the event comes in, and it is still filed under face 1, not 0.
    made->addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum::BUSY,
                             static_cast<nuvcore::type::print::EventType>(6), "P");
    QJsonObject built;
    ASSERT_TRUE(made->fillJobInfos(built));
    made->planForDelete();
    EXPECT_EQ(built.keys(), QStringList{"jobInfos"});
    const QJsonObject job = built.value("jobInfos").toObject();
    // There is no pdevMode here, since no page header was given; the other members are present
    // even when nothing was counted.
    EXPECT_EQ(job.keys(), (QStringList{"bundles", "durationMs", "nFace", "nFaceFailed", "nFaceSuccess",
                                       "unexpectedEvents"}));
    EXPECT_EQ(job.value("durationMs").toInteger(), -1) << "not measured before a send";
    EXPECT_EQ(job.value("unexpectedEvents").toObject(),
              (QJsonObject{{"list", QJsonArray{QJsonObject{
                                        {"faceNo", 1}, {"event", "BUSY"}, {"resolution", "UNDEFINED"}}}},
                           {"nTruncated", 0}}));
    // Just the names are checked: each bundle counter is listed, whether or not a bundle of its
    // kind was seen.
    EXPECT_EQ(job.value("bundles").toObject().keys(),
              (QStringList{"nBlackBmp", "nMagData", "nOverlayBmp", "nPassthrough", "nSilverBmp", "nTextout",
                           "nUvBmp"}));
}

TEST_F(TelemetryRecordTest, OptionsMergeDefaultsAndTheJobsOwn)
{
    struct Case
    {
        const char* name;
        // The defaults are text with a line feed after each token, whereas the job's own options
        // use a NUL, so the two need different separators when parsed.
        std::optional<std::string> defaults;
        std::string options;
        QJsonObject expected;
    };
    // In the first case GRibbonType is RC_YMCKO in the defaults and RC_YMCO in the job, and the
    // job's value is reported; IFBlackCustom holds "[]", which counts as not set. A token counts
    // only with its separator behind it, so "Duplex" followed by a bare "H" is dropped, while the
    // pairs before it stay. Keys match by exact case, and an empty key does not end the parsing.
    // Bytes are read as Latin-1: the single byte E9 becomes one character, which takes two bytes
    // in the expected UTF-8 text.
    const Case cases[] = {
        {"the job's options win", std::string("GRibbonType\nRC_YMCKO\n"),
         bytes("GRibbonType\0RC_YMCO\0IFBlackCustom\0[]\0"),
         QJsonObject{{"GRibbonType", "RC_YMCO"}, {"IFBlackCustom_isSet", false}}},
        {"no default options", std::nullopt, bytes("Resolution\0DPI300\0"),
         QJsonObject{{"Resolution", "DPI300"}}},
        {"empty default options", std::string(), bytes("Resolution\0DPI300\0"),
         QJsonObject{{"Resolution", "DPI300"}}},
        {"defaults alone", std::string("Duplex\nNONE\nGInputTray\nFEEDER\n"), std::string(),
         QJsonObject{{"Duplex", "NONE"}, {"GInputTray", "FEEDER"}}},
        {"values are not trimmed", std::nullopt, bytes("Orientation\0 LANDSCAPE \0"),
         QJsonObject{{"Orientation", " LANDSCAPE "}}},
        {"a last key without a value", std::nullopt, bytes("Resolution\0DPI300\0Duplex\0"),
         QJsonObject{{"Resolution", "DPI300"}}},
        {"a last value without its separator", std::nullopt, bytes("Resolution\0DPI300\0Duplex\0H"),
         QJsonObject{{"Resolution", "DPI300"}}},
        {"letter case and unlisted keys", std::nullopt,
         bytes("gribbontype\0RC_YMCKO\0GRIBBONTYPE\0x\0Unlisted\0y\0ifblackcustom\0z\0"), QJsonObject{}},
        {"an empty key", std::nullopt, bytes("\0v\0Duplex\0H\0"), QJsonObject{{"Duplex", "H"}}},
        {"one byte, one character", std::nullopt, bytes("Track1Data\0\xE9\0GColorProfile\0caf\xE9\0"),
         QJsonObject{{"GColorProfile", QString::fromUtf8("caf\u00e9")}, {"Track1Data_isSet", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDataCollectorImpl* made = collector();
        if (c.defaults) {
            // The case is const, so a copy is handed over and the table stays as it is.
            std::string text = *c.defaults;
            made->setDefaultOptions(text);
        }
        TestBundle options(collecttest::kOptionsType, c.options);
        made->setOptions(options.get());
        QJsonObject built;
        ASSERT_TRUE(made->fillNuvprnOptions(built));
        made->planForDelete();
        // The member is there even when no key was recognised; it then holds an empty object, as
        // the case with unlisted keys shows.
        EXPECT_EQ(built.keys(), QStringList{"nuvprnOptions"});
        EXPECT_EQ(built.value("nuvprnOptions").toObject(), c.expected);
    }
}

TEST_F(TelemetryRecordTest, TheIsSetKeysReportOnlyWhetherAValueIsSet)
{
    // A value counts as not set when it is empty, made up of blanks only, or exactly "[]". The
    // bytes 85 and A0 are blanks in Latin-1 and count as such. Nothing is trimmed before the
    // comparison with "[]", so a space before, after or inside the brackets makes the value set.
    // "0" and the control byte 01 are set as well.
    const std::pair<std::string, bool> values[] = {
        {"", false},         {" ", false},  {"   ", false}, {"\t\n\v\f\r", false},
        {"\x85\xA0", false}, {"[]", false}, {" []", true},  {"[] ", true},
        {"[ ]", true},       {"x", true},   {"0", true},    {"\x01", true},
    };
    for (const auto& [value, set] : values) {
        SCOPED_TRACE("value \"" + value + "\"");
        JobDataCollectorImpl* made = collector();
        // The closing NUL is added as a string of length one, because appending the literal "\0"
        // would add nothing: it is read as an empty C string.
        TestBundle options(collecttest::kOptionsType, bytes("RawData\0") + value + std::string(1, '\0'));
        made->setOptions(options.get());
        QJsonObject built;
        ASSERT_TRUE(made->fillNuvprnOptions(built));
        made->planForDelete();
        // The value itself must not appear in any form; only the flag under the suffixed name is
        // allowed.
        EXPECT_EQ(built.value("nuvprnOptions").toObject(), (QJsonObject{{"RawData_isSet", set}}));
    }
}

TEST_F(TelemetryRecordTest, ParsingTokens)
{
    // Tokens are taken in pairs, and a key met again takes the later value. In "k\nv\nw\n" the key
    // w has no value, so only k is stored. Only the given separator splits: with a line feed, a
    // NUL stays part of the key. Without any separator there is no finished token, so "abc" gives
    // nothing.
    const struct
    {
        const char* name;
        // The literals are written in pieces because "\0" directly before a digit would be read as
        // one octal escape: "\01" is a single byte, not a NUL and a "1".
        std::string buffer;
        char separator;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"pairs",
         bytes("a\0"
               "1\0"
               "b\0"
               "2\0"),
         '\0',
         {{"a", "1"}, {"b", "2"}}},
        {"a key met again",
         bytes("a\0"
               "1\0"
               "a\0"
               "2\0"),
         '\0',
         {{"a", "2"}}},
        {"empty key and value", bytes("\0\0"), '\0', {{"", ""}}},
        {"line feeds", "k\nv\nw\n", '\n', {{"k", "v"}}},
        {"a NUL inside a line-feed text", bytes("k\0x\nv\n"), '\n', {{bytes("k\0x"), "v"}}},
        {"nothing", "", '\0', {}},
        {"no separator at all", "abc", '\0', {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map starts with an entry that must survive: parsing adds to the map and does not
        // clear it, so two buffers can be read into the same map one after the other.
        QMap<QString, QString> parsed{{"earlier", "kept"}};
        JobDataCollectorImpl::parseOptions(parsed, reinterpret_cast<const unsigned char*>(c.buffer.data()),
                                           static_cast<std::uint32_t>(c.buffer.size()), c.separator);
        std::map<std::string, std::string> got;
        for (auto it = parsed.constBegin(); it != parsed.constEnd(); ++it) {
            got[it.key().toStdString()] = it.value().toStdString();
        }
        std::map<std::string, std::string> expected = c.expected;
        expected.emplace("earlier", "kept");
        EXPECT_EQ(got, expected);
    }
    QMap<QString, QString> parsed;
    // The two bytes cover the key "a" and its NUL. The value "b" lies just behind the given
    // length, so the key stays without a value and is not stored; reading on would have stored the
    // pair.
    JobDataCollectorImpl::parseOptions(parsed, reinterpret_cast<const unsigned char*>("a\0b\0"), 2, '\0');
    EXPECT_TRUE(parsed.isEmpty()) << "only the given length is read";
}

TEST_F(TelemetryRecordTest, LinkTypes)
{
    // The record is cleared first and the copy stops one byte short of the field, so the name is
    // always terminated. The link is an int here, so that a number such as 4, which must end up as
    // "unknown", can be put in too.
    auto device = [](const char* name, int link) {
        nuvara_device_s record;
        std::memset(&record, 0, sizeof(record));
        std::strncpy(record.name, name, sizeof(record.name) - 1);
        record.link = static_cast<nuvara_link_e>(link);
        return record;
    };
    // "P" is listed twice, with links 1 and 2, and the first entry decides: TCP_IP. The name must
    // match exactly, so neither "p" nor a trailing space finds it. "Q" stands in front so that "P"
    // is not the first record.
    const std::vector<nuvara_device_s> devices = {device("Q", 2), device("P", 1), device("P", 2),
                                                  device("U", 2), device("F", 3), device("N", 0),
                                                  device("X", 4), device("p", 2)};
    const int count = static_cast<int>(devices.size());
    const std::pair<const char*, const char*> cases[] = {
        {"P", "TCP_IP"},  {"U", "USB"},     {"F", "file"},     {"N", "unknown"},
        {"X", "unknown"}, {"Z", "unknown"}, {"P ", "unknown"},
    };
    for (const auto& [name, link] : cases) {
        EXPECT_EQ(JobDataCollectorImpl::linkTypeOf(devices.data(), count, name), link) << name;
    }
    // With a count of 1 only "Q" is looked at, although "P" follows directly in memory.
    EXPECT_EQ(JobDataCollectorImpl::linkTypeOf(devices.data(), 1, "P"), "unknown") << "only `count` records";
    EXPECT_EQ(JobDataCollectorImpl::linkTypeOf(nullptr, 0, "P"), "unknown");
    // A negative count means no devices, even when the pointer leads to real records.
    EXPECT_EQ(JobDataCollectorImpl::linkTypeOf(devices.data(), -1, "P"), "unknown");
}

TEST(TelemetryOptionKeys, TheCopiedKeys)
{
    // The whole list is spelled out a second time, so adding, renaming or moving a key in the
    // collector needs the same change here. Spelling, letter case and position all count, since
    // the keys are matched exactly against those in the job's options.
    const std::vector<std::string> keys = {
        "FBlackManagement",
        "BBlackManagement",
        "IFBlackLevelValue",
        "IBBlackLevelValue",
        "GCardPreloading",
        "FColorBrightness",
        "BColorBrightness",
        "FColorContrast",
        "BColorContrast",
        "GColorProfileMode",
        "GColorProfileRendering",
        "GColorProfile",
        "GColorPanelManagement",
        "IFDarkLevelValue",
        "IBDarkLevelValue",
        "GDigitalScrambling",
        "IGDisableAutoEject",
        "FDualDeposite",
        "BDualDeposite",
        "GUvPremium",
        "GDuplexType",
        "Duplex",
        "IGDuplexPreset",
        "GFeederCfg",
        "PaperSize",
        "FHalftoning",
        "BHalftoning",
        "GInputTray",
        "IGStrictPageSetup",
        "GMagCoercivity",
        "FMonochromeContrast",
        "BMonochromeContrast",
        "IGMonochromeSpeed",
        "GMonoPanelManagement",
        "IFNoTransferAreas",
        "IBNoTransferAreas",
        "Orientation",
        "GOutputTray",
        "FOverlayContrast",
        "BOverlayContrast",
        "FOverlayManagement",
        "BOverlayManagement",
        "FOverlaySecondManagement",
        "BOverlaySecondManagement",
        "GOverlayPanelManagement",
        "FPageRotate180",
        "BPageRotate180",
        "GPipeDetection",
        "IPostSmoothing",
        "GPrintingMode",
        "GRejectBox",
        "GRibbonType",
        "BRwErasingSpeed",
        "BRwErasingTemperature",
        "BRwPrintingSpeed",
        "BRwPrintingTemperature",
        "GRwCard",
        "FRwErasingSpeed",
        "FRwErasingTemperature",
        "FRwManagement",
        "BRwManagement",
        "FRwPrintingSpeed",
        "FRwPrintingTemperature",
        "IGSendPrintStatusDisableMode",
        "IGSendSpoolerSession",
        "IGTrmxServer",
        "IGTrmxServerUniqueId",
        "GShortPanelManagement",
        "FSilverManagement",
        "BSilverManagement",
        "GSmoothing",
        "Resolution",
        "IFTextRegion",
        "IBTextRegion",
        "IFThresholdValue",
        "IBThresholdValue",
        "FUvBrightness",
        "BUvBrightness",
        "FUvContrast",
        "BUvContrast",
        "FUvManagement",
        "BUvManagement",
        "IFColorProfile",
        "IBColorProfile",
        "IFColorProfileMode",
        "IBColorProfileMode",
        "IFImageDensity",
        "IBImageDensity",
        "IFIqla",
        "IBIqla",
        "IFHeatLevel",
        "IBHeatLevel",
        "IFSendIQLA",
        "IBSendIQLA",
    };
    ASSERT_EQ(keys.size(), 94u);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(JobDataCollectorImpl::_CstCollectedOptionKeys.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(JobDataCollectorImpl::_CstCollectedOptionKeys[i], keys[i]) << i;
    }
}

TEST(TelemetryOptionKeys, TheIsSetKeys)
{
    // For these keys the record says only whether a value is set, under the name with "_isSet"
    // added. A key moved from here to the other list would have its content reported, so a change
    // of either list is a change of what leaves in the record.
    const std::vector<std::string> keys = {
        "IFBlackCustom",
        "IBBlackCustom",
        "IGColorProfileCustom",
        "IFOverlayCustom",
        "IBOverlayCustom",
        "IFOverlaySecondCustom",
        "IBOverlaySecondCustom",
        "passthrough",
        "RawData",
        "IFRwCustom",
        "IBRwCustom",
        "IFSilverCustom",
        "IBSilverCustom",
        "Track1Data",
        "Track2Data",
        "Track3Data",
        "IFUvCustom",
        "IBUvCustom",
        "IFColorProfileCustom",
        "IBColorProfileCustom",
    };
    ASSERT_EQ(keys.size(), 20u);
    // As above, equal sizes are needed before both lists are indexed together.
    ASSERT_EQ(JobDataCollectorImpl::_CstCollectedIsSetOptionKeys.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(JobDataCollectorImpl::_CstCollectedIsSetOptionKeys[i], keys[i]) << i;
    }
}

TEST_F(TelemetryRecordTest, EveryListedKeyIsReported)
{
    // One buffer with each key of both lists. "Duplex" becomes the tokens "Duplex" and "v-Duplex",
    // each closed by a NUL, so a value stored under the wrong key would be noticed.
    std::string buffer;
    QJsonObject expected;
    for (const std::string& key : JobDataCollectorImpl::_CstCollectedOptionKeys) {
        buffer += key + '\0' + "v-" + key + '\0';
        expected.insert(QString::fromStdString(key), QString::fromStdString("v-" + key));
    }
    for (const std::string& key : JobDataCollectorImpl::_CstCollectedIsSetOptionKeys) {
        // "x" is neither blank nor "[]", so each of these keys has to come out as true.
        buffer += key + '\0' + "x" + '\0';
        expected.insert(QString::fromStdString(key + "_isSet"), true);
    }
    JobDataCollectorImpl* made = collector();
    TestBundle options(collecttest::kOptionsType, buffer);
    made->setOptions(options.get());
    QJsonObject built;
    ASSERT_TRUE(made->fillNuvprnOptions(built));
    made->planForDelete();
    // Comparing the whole object checks both directions: with 94 copied keys and 20 flags it must
    // hold exactly 114 members, none missing and none added.
    EXPECT_EQ(built.value("nuvprnOptions").toObject(), expected);
}

} // namespace
