// The settings service through the request supervisor inside one process:
// the printer "P" is a queue of a private cupsd (with the settings test PPD)
// whose device is the emulated printer, its configuration folder in a private
// NUVARA_ROOT; the Device slice's manager of "P" finds it through the device
// finder.

#include "CmdServiceBus.h"

#include "slice/server/request/sdk/SettingsManager.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/Base64Utils.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>

#include <Poco/JSON/Parser.h>
#include <Poco/JSON/Stringifier.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

using sliceServer::RequestPeer;
using sliceServer::SettingsManager;

using cmdtest::Answer;
using cmdtest::answerOf;
using cmdtest::request;

// Base64 text back to bytes. A refusal only records a failure, since a function that returns a
// value cannot use ASSERT, so the caller still gets whatever was decoded.
std::string decoded(const std::string& text)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(nuvcore::Base64Utils::decodeStrict(text, bytes)) << text;
    return std::string(bytes.begin(), bytes.end());
}

// A JSON string holding `text`.
std::string quoted(const std::string& text)
{
    std::ostringstream out;
    // The stringifier writes the enclosing quotes and escapes quotes and line breaks, so a whole
    // XML document can be spliced into request parameters as one value.
    Poco::JSON::Stringifier::stringify(Poco::Dynamic::Var(text), out);
    return out.str();
}

// The text a JSON string holds.
std::string textOf(const std::string& json)
{
    // The string becomes the value of a one-member object, which the parser accepts as a document;
    // extracting member "t" undoes the escapes that `quoted` would have added.
    return Poco::JSON::Parser()
        .parse("{\"t\":" + json + "}")
        .extract<Poco::JSON::Object::Ptr>()
        ->getValue<std::string>("t");
}

// The expected table shows the reading rules: "A" occurs twice and the later value 6 wins over 1,
// "B" counts although it sits inside a group, and "C" without a value, the setting without a name
// and the element called other add nothing.
TEST(SettingDocument, ReadsSettingElementsAtAnyDepth)
{
    SettingsManager::Values values;
    ASSERT_TRUE(SettingsManager::ReadDocument(
        R"(<?xml version="1.0"?><settings version="1"><setting name="A" value="1" is_option="true"/>)"
        R"(<group><setting name="B" value="2"/></group><setting name="C"/><setting value="4"/>)"
        R"(<other name="D" value="5"/><setting name="A" value="6"/></settings>)",
        &values));
    EXPECT_EQ(values, (SettingsManager::Values{{"A", "6"}, {"B", "2"}}));

    struct Case
    {
        const char* name;
        std::string xml;
    } refused[] = {
        {"not XML", "settings"},
        {"cut short", R"(<settings><setting name="A" value="1"/>)"},
        {"other root", R"(<Data><setting name="A" value="1"/></Data>)"},
        {"document type", R"(<!DOCTYPE settings><settings/>)"},
        {"entity definition",
         R"(<?xml version="1.0"?><!DOCTYPE s [<!ENTITY a "aaaa">]><settings><setting name="A" value="&a;"/></settings>)"},
        {"external entity",
         R"(<!DOCTYPE s [<!ENTITY x SYSTEM "file:///etc/passwd">]><settings><setting name="A" value="&x;"/></settings>)"},
        {"too long",
         "<settings>" + std::string(nuvara::SettingsManager::kMaxDocumentSize, ' ') + "</settings>"},
    };
    for (const Case& c : refused) {
        // The table starts with an unrelated entry so that partial results show. "cut short" holds
        // a complete setting before the end is missing, and a reader that filled the table while
        // parsing would leave "A" in it.
        SettingsManager::Values kept = {{"K", "v"}};
        EXPECT_FALSE(SettingsManager::ReadDocument(c.xml, &kept)) << c.name;
        EXPECT_EQ(kept, (SettingsManager::Values{{"K", "v"}})) << c.name;
    }
}

// The values include the characters XML must escape and an empty string. The empty one has to come
// back as an entry, unlike a setting that has no value attribute, which is dropped on reading.
TEST(SettingDocument, WrittenDocumentReadsBack)
{
    const SettingsManager::Values values = {{"GInputTray", "FEEDER"}, {"Odd", "<&\"'>"}, {"Empty", ""}};
    const std::string xml = SettingsManager::Document(values);
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << xml;
    EXPECT_NE(xml.find("\n<settings version=\"9.6.0.10906\">\n"), std::string::npos) << xml;
    // Lines end in a bare line feed; the search for the settings line above relies on that as
    // well.
    EXPECT_EQ(xml.find('\r'), std::string::npos);
    SettingsManager::Values read;
    ASSERT_TRUE(SettingsManager::ReadDocument(xml, &read));
    EXPECT_EQ(read, values);
}

// Fixture with two lifetimes: the emulated printer and the cupsd are shared by the whole suite,
// while the bus, the device managers and with them the sessions are new for each test. That is why
// every test can expect its first session to be SET000001.
class SettingServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The emulator has to exist first, because the queue is created with the address it
        // reports.
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvsetting", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd("P", emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Corvel 2 CUPS v1.4.0");
        });
    }
    static void TearDownTestSuite()
    {
        // Reverse order of the set-up: cupsd goes before the emulator that its queue points to.
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        bus_.emplace();
        // The manager keeps to the bus's provider and server, so the bus is made before it and is
        // reset after it in TearDown.
        devices_.emplace(&bus_->provider(), bus_->server(),
                         [](const QString& name, slice::device::IRibbonTypeStore*) {
                             return std::make_shared<slice::device::DeviceManager>(
                                 name, nullptr, slice::device::DeviceManager::DeviceLookup(), false);
                         });
        // The provider stores an untyped pointer to an object this fixture owns. The item must be
        // taken out before `devices_` is reset, or the provider would hold a dangling pointer.
        bus_->provider().AddItem("DeviceSliceManager", static_cast<void*>(&*devices_));
        devices_->AddDevice(QString("P"), true);
        // SETTING.Begin answers 1302 for a printer that is not managed, so the tests start with
        // the flag set.
        setManaged(true);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp ended early, in which case the bus was never
        // made and there is nothing to undo.
        if (bus_) {
            bus_->provider().RemoveItem("DeviceSliceManager");
            devices_.reset();
            bus_.reset();
        }
    }

    // Reads the whole status, changes one flag and writes it back, so the other flags keep their
    // values. The ASSERT leaves only this helper; the calling test carries on.
    void setManaged(bool on)
    {
        auto manager = devices_->GetDevice(QString("P"));
        ASSERT_NE(manager, nullptr);
        nuvara::NuvHwStatus status = manager->GetHardwareStatus();
        status.set(slice::device::NUVARA_ESV_MANAGED, on);
        manager->SetHardwareStatus(status);
    }

    // The peer is the caller's identity as the service sees it. The shorter overloads here and
    // below speak for `alice_`.
    Answer ask(const std::string& method, const std::string& params, const RequestPeer& peer)
    {
        return answerOf(bus_->ask(request(method, params), false, peer));
    }
    Answer ask(const std::string& method, const std::string& params) { return ask(method, params, alice_); }
    // A new session of `peer` (its name as JSON text).
    std::string begin(const RequestPeer& peer)
    {
        const Answer begun = ask("SETTING.Begin", R"({"device":"P"})", peer);
        EXPECT_EQ(begun.code, 0);
        // The result is still JSON text with its quotes, for example "SET000001" in quotes, which
        // is why `end` and `call` insert it into their parameters without quoting it again.
        return begun.result;
    }
    std::string begin() { return begin(alice_); }
    // Ends as `alice_`; a session of another peer has to be ended through `ask` with that peer.
    Answer end(const std::string& session) { return ask("SETTING.End", R"({"session":)" + session + "}"); }
    Answer call(const char* method, const std::string& session, const std::string& more,
                const RequestPeer& peer)
    {
        // `more` must hold at least one member, because a comma is written before it. With
        // "format":"text" the parameters become {"session":"SET000001","format":"text"}.
        return ask(method, R"({"session":)" + session + "," + more + "}", peer);
    }
    Answer call(const char* method, const std::string& session, const std::string& more)
    {
        return call(method, session, more, alice_);
    }
    Answer set(const std::string& session, const std::string& data)
    {
        return call("SETTING.Set", session, R"("data":)" + quoted(data));
    }
    Answer get(const std::string& session, const std::string& key)
    {
        return call("SETTING.Get", session, R"("data":)" + quoted(key));
    }
    Answer exportAs(const std::string& session, const char* format)
    {
        // The format is put between quotes without escaping, so it has to be a plain word.
        return call("SETTING.Export", session, std::string(R"("format":")") + format + "\"");
    }
    Answer importXml(const std::string& session, const std::string& data)
    {
        return call("SETTING.Import", session, R"("format":"xml","data":)" + quoted(data));
    }

    // Static because the suite functions make and destroy it; optional so that its lifetime
    // follows them and not program start and exit.
    static inline std::optional<nuvemu::Emulator> emu_;
    // Declared ahead of the bus and the managers, so it is constructed before them and destroyed
    // after them.
    nuvtest::ManualClock clock_;
    std::optional<reqtest::RequestBus> bus_;
    std::optional<slice::device::DeviceSliceManager> devices_;
    RequestPeer alice_ = RequestPeer::localUser(501);
    RequestPeer bob_ = RequestPeer::localUser(502);
};

// Numbers come from one pool for all users. After 1 and 2 are given out and 1 is ended, the next
// session gets 1 again, even for another user, while 2 stays in use. Ending the same session twice
// gives 1500.
TEST_F(SettingServiceTest, SessionNumbersAreTheLowestFree)
{
    const std::string first = begin();
    EXPECT_EQ(first, R"("SET000001")");
    EXPECT_EQ(begin(), R"("SET000002")");
    EXPECT_EQ(end(first).result, R"("OK")");
    EXPECT_EQ(end(first).code, 1500);
    EXPECT_EQ(begin(bob_), R"("SET000001")");
    EXPECT_EQ(ask("SETTING.End", R"({"session":"SET000001"})", bob_).code, 0);
    EXPECT_EQ(end(R"("SET000002")").code, 0);
}

// No session exists here, so the codes show the order of the checks: a missing member or an
// unsupported format gives -32600 and a null gives -32603, both before the unknown session would
// give 1500. Formats depend on direction and case: "default" is for import only, "text" for export
// only, and "Printer" is not "printer".
TEST_F(SettingServiceTest, RequestsRefusedBeforeAnySession)
{
    struct Case
    {
        const char* method;
        std::string params;
        int code;
    } cases[] = {
        {"SETTING.Nothing", R"({"session":"SET000001"})", -32601},
        {"SETTING.Begin", R"({})", -32600},
        {"SETTING.End", R"({"device":"P"})", -32600},
        {"SETTING.Import", R"({"session":"SET000001","format":"xml"})", -32600},
        {"SETTING.Import", R"({"session":"SET000001","format":"text","data":"x"})", -32600},
        {"SETTING.Import", R"({"session":"SET000001","format":"Printer"})", -32600},
        {"SETTING.Export", R"({"session":"SET000001","format":"default"})", -32600},
        {"SETTING.Export", R"({"session":"SET000001"})", -32600},
        {"SETTING.Get", R"({"session":"SET000001"})", -32600},
        {"SETTING.Set", R"({"data":"GInputTray=AUTO"})", -32600},
        {"SETTING.Export", R"({"session":"SET000001","format":null})", -32603},
        {"SETTING.Get", R"({"session":null,"data":"GInputTray"})", -32603},
        {"SETTING.Begin", R"({"device":"Q"})", 1100},
        {"SETTING.Get", R"({"session":"SET000001","data":"GInputTray"})", 1500},
        {"SETTING.Set", R"({"session":"SET000001","data":"GInputTray=AUTO"})", 1500},
        {"SETTING.Import", R"({"session":"SET000001","format":"default"})", 1500},
        {"SETTING.Export", R"({"session":"SET000001","format":"text"})", 1500},
        {"SETTING.End", R"({"session":"SET000001"})", 1500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.method, c.params).code, c.code) << c.method << " " << c.params;
    setManaged(false);
    EXPECT_EQ(ask("SETTING.Begin", R"({"device":"P"})").code, 1302);
    // A peer that cannot be told from another could never use its session.
    setManaged(true);
    EXPECT_EQ(ask("SETTING.Begin", R"({"device":"P"})", RequestPeer()).code, -32603);
    // None of the refused Begin requests took a number, so the first accepted one still gets 1.
    EXPECT_EQ(begin(), R"("SET000001")");
    EXPECT_EQ(end(R"("SET000001")").code, 0);
}

// A session answers its owner only. Others get 1500, the same code as for a session that does not
// exist, so the answer does not tell them that it does.
TEST_F(SettingServiceTest, AnotherUsersSessionIsInvalid)
{
    const std::string session = begin();
    ASSERT_EQ(set(session, "GInputTray=FEEDER").code, 0);
    struct Case
    {
        const char* method;
        // The text after the session number. End needs nothing more, but `call` writes a comma
        // after the session, so a filler member keeps the JSON valid.
        std::string more;
    } cases[] = {
        {"SETTING.Get", R"("data":"GInputTray")"},   {"SETTING.Set", R"("data":"GInputTray=AUTO")"},
        {"SETTING.Import", R"("format":"default")"}, {"SETTING.Export", R"("format":"text")"},
        {"SETTING.Export", R"("format":"printer")"}, {"SETTING.End", R"("x":0)"},
    };
    // Another local user, a TCP peer and a peer without identity are all strangers to this
    // session.
    for (const RequestPeer& other : {bob_, RequestPeer::tcp(), RequestPeer()}) {
        for (const Case& c : cases)
            EXPECT_EQ(call(c.method, session, c.more, other).code, 1500) << c.method << " " << other.text();
    }
    // The strangers tried to set AUTO and to load the defaults; the owner's value shows that
    // neither took effect.
    EXPECT_EQ(get(session, "GInputTray").result, R"("FEEDER")");
    EXPECT_EQ(end(session).code, 0);
}

TEST_F(SettingServiceTest, SetAndGetOneValue)
{
    const std::string session = begin();
    EXPECT_EQ(set(session, "GInputTray=").result, R"("OK")");
    // An empty value can be set, but reading it gives the same 1400 as a key that was never set,
    // such as GRibbonType below.
    EXPECT_EQ(get(session, "GInputTray").code, 1400); // stored empty
    EXPECT_EQ(set(session, "GInputTray=FEEDER").code, 0);
    EXPECT_EQ(get(session, "GInputTray").result, R"("FEEDER")");
    // Refused are a missing or second equals sign, a key in the wrong case, an unknown or empty
    // key, and a zero byte in key or value. The last two strings pass their lengths, 17 and 16,
    // because construction from a plain literal would stop at the zero byte.
    const std::vector<std::string> refused = {"GInputTray",
                                              "GInputTray=A=B",
                                              "ginputtray=AUTO",
                                              "NoSuchKey=1",
                                              "=AUTO",
                                              std::string("GInputTray\0x=AUTO", 17),
                                              std::string("GInputTray=AU\0TO", 16)};
    for (const std::string& data : refused)
        EXPECT_EQ(set(session, data).code, 1401) << data;
    EXPECT_EQ(get(session, "GInputTray").result, R"("FEEDER")");
    EXPECT_EQ(get(session, "GRibbonType").code, 1400);
    // The separator "; " follows the last pair too. The refused keys have left no entry.
    EXPECT_EQ(exportAs(session, "text").result, R"("GInputTray=FEEDER; ")");
    EXPECT_EQ(end(session).code, 0);
}

TEST_F(SettingServiceTest, DocumentsOutAndIn)
{
    const std::string first = begin();
    EXPECT_EQ(exportAs(first, "text").result, R"("")");
    ASSERT_EQ(set(first, "GInputTray=FEEDER").code, 0);
    ASSERT_EQ(set(first, "GRibbonType=RC_YMCKO").code, 0);
    const Answer xml = exportAs(first, "xml");
    ASSERT_EQ(xml.code, 0);
    const std::string text = textOf(xml.result);
    ASSERT_EQ(text.rfind("base64:", 0), 0u) << text;
    // Skips the 7 characters of "base64:".
    const std::string document = decoded(text.substr(7));
    EXPECT_EQ(document.rfind("<?xml", 0), 0u) << document;
    EXPECT_NE(document.find("\n<settings version=\"9.6.0.10906\">"), std::string::npos) << document;

    // As "base64:" text and as plain XML, the document gives the same table.
    const std::string second = begin();
    EXPECT_EQ(importXml(second, text).result, R"("OK")");
    EXPECT_EQ(exportAs(second, "text").result, exportAs(first, "text").result);
    const std::string third = begin();
    EXPECT_EQ(importXml(third, document).code, 0);
    EXPECT_EQ(exportAs(third, "text").result, exportAs(first, "text").result);

    // Refused documents leave the table as it was.
    const std::string before = exportAs(third, "text").result;
    // Two broken base64 texts, one with a character outside the alphabet and one with padding in
    // the middle, then a wrong root, a document type and a missing end tag. The XML texts carry
    // AUTO where the table has FEEDER, so an accepted one would change the export compared below.
    for (const std::string& data :
         {std::string("base64:PHNldHRpbmdzLz4!"), std::string("base64:PHNldHRpbmdz=Lz4="),
          std::string("<Data><setting name=\"GInputTray\" value=\"AUTO\"/></Data>"),
          std::string(
              "<!DOCTYPE settings><settings><setting name=\"GInputTray\" value=\"AUTO\"/></settings>"),
          std::string("<settings><setting name=\"GInputTray\" value=\"AUTO\"/>")})
        EXPECT_EQ(importXml(third, data).code, 1402) << data;
    EXPECT_EQ(exportAs(third, "text").result, before);

    // Names are not checked on import, but the stores refuse them.
    EXPECT_EQ(importXml(third, R"(<settings><setting name="Nothing" value="1"/></settings>)").code, 0);
    EXPECT_EQ(exportAs(third, "printer").code, 1403);
    for (const std::string& session : {first, second, third})
        EXPECT_EQ(end(session).code, 0);
}

TEST_F(SettingServiceTest, StoresAndDefaults)
{
    const std::string session = begin();
    EXPECT_EQ(call("SETTING.Import", session, R"("format":"default")").result, R"("OK")");
    // The expected default is asked from the settings library for the queue's model, so the test
    // holds no copy of it.
    const char* tray = NuvSettings_GetDefaultValue2(NUVARA_MODEL_CORVEL_2, NUVSETTINGS_KEY_GInputTray);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(get(session, "GInputTray").result, "\"" + std::string(tray) + "\"");

    // The table written into the stores is read back by the next session.
    ASSERT_EQ(set(session, "GInputTray=FEEDER").code, 0);
    EXPECT_EQ(exportAs(session, "printer").result, R"("OK")");
    // Ending the session drops its table, so the FEEDER read by the next session can only have
    // come from the stores.
    ASSERT_EQ(end(session).code, 0);
    const std::string next = begin();
    EXPECT_EQ(call("SETTING.Import", next, R"("format":"printer")").result, R"("OK")");
    EXPECT_EQ(get(next, "GInputTray").result, R"("FEEDER")");

    // A value the stores refuse.
    ASSERT_EQ(set(next, "GInputTray=SIDEWAYS").code, 0);
    // Set checks the key but takes any value, as the accepted SIDEWAYS shows; the value is judged
    // only when the table is written to the stores.
    EXPECT_EQ(exportAs(next, "printer").code, 1403);
    EXPECT_EQ(end(next).code, 0);
}

} // namespace
