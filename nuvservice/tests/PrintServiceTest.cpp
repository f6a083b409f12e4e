// The print service inside one process over the emulated printer "P", with
// test slices for the Devices, Resource and Print slices (PrintServiceBus).

#include "PrintServiceBus.h"

#include <nuvcore/slice/SliceMethodType.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using printtest::kAlice;
using printtest::kBob;
using printtest::kJob;
using printtest::PrintServiceBus;
using printtest::Stored;
using sliceServer::PrintService;
using sliceServer::PrintSessionRecord;
using sliceServer::RequestPeer;

const std::string kNul(1, '\0');

// A key/value buffer of the tokens, each followed by a NUL.
std::string buffer(std::initializer_list<const char*> tokens)
{
    std::string text;
    for (const char* token : tokens)
        text += token + kNul;
    return text;
}

std::string u32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The bitmap payload of a bmp24 file: width, height, 24 and the rows.
std::string bitmapPayload(const std::vector<unsigned char>& file, std::uint32_t width, std::uint32_t height)
{
    return u32(width) + u32(height) + u32(24) + std::string(file.begin() + 54, file.end());
}

std::string item(const char* name)
{
    return name + std::string(kJob);
}

// The call of a Print slice method handing an item with AutoDelete false.
std::string handing(int method, const char* itemName)
{
    return std::to_string(method) + " map:{AutoDelete=false,DataId=" + item(itemName) + ",TRMXJobId=" + kJob +
           "}";
}
const std::string kPrintFace = "55 text:JOB000001";

TEST(PrintServiceTables, ItemNamesMethodsAndOrders)
{
    using S = PrintService;
    struct Row
    {
        const char* constant;
        const char* text;
        int method; // 0: never handed
    } rows[] = {
        {S::FRONT_COLOR_BDL, "$INT_VSDK_PRINT_FRONT_COLOR_", 47},
        {S::BACK_COLOR_BDL, "$INT_VSDK_PRINT_BACK_COLOR_", 47},
        {S::FRONT_RESIN_BDL, "$INT_VSDK_PRINT_FRONT_RESIN_", 49},
        {S::BACK_RESIN_BDL, "$INT_VSDK_PRINT_BACK_RESIN_", 49},
        {S::FRONT_VARNISH_BDL, "$INT_VSDK_PRINT_FRONT_VARNISH_", 48},
        {S::BACK_VARNISH_BDL, "$INT_VSDK_PRINT_BACK_VARNISH_", 48},
        {S::FRONT_VARNISH2_BDL, "$INT_VSDK_PRINT_FRONT_VARNISH_SECOND_", 48},
        {S::BACK_VARNISH2_BDL, "$INT_VSDK_PRINT_BACK_VARNISH_SECOND_", 48},
        {S::FRONT_UV_BDL, "$INT_VSDK_PRINT_FRONT_UV_", 50},
        {S::BACK_UV_BDL, "$INT_VSDK_PRINT_BACK_UV_", 50},
        {S::OPTIONS_BDL, "$INT_VSDK_PRINT_OPTIONS_", 46},
        {S::LEGACY_PROFILE_BDL, "$INT_VSDK_PRINT_COLOR_PROFILE_", 56},
        {S::FRONT_PROFILE_BDL, "$INT_VSDK_PRINT_FRONT_COLOR_PROFILE_", 56},
        {S::BACK_PROFILE_BDL, "$INT_VSDK_PRINT_BACK_COLOR_PROFILE_", 56},
        {S::OTHER_BDL, "$INT_VSDK_PRINT_OTHERS_", 0},
    };
    EXPECT_STREQ(S::VSDK_BUNDLE_PREFIX, "$INT_VSDK_PRINT_");
    EXPECT_EQ(S::PRINT_METHODS.size(), 14u);
    for (const Row& row : rows) {
        EXPECT_STREQ(row.constant, row.text);
        const auto method = S::PRINT_METHODS.find(row.text);
        EXPECT_EQ(method == S::PRINT_METHODS.end() ? 0 : static_cast<int>(method->second), row.method)
            << row.text;
    }
    using Order = std::vector<std::string>;
    auto strings = [](const std::vector<const char*>& names) { return Order(names.begin(), names.end()); };
    EXPECT_EQ(strings(S::kFirstPrintOrder),
              (Order{S::FRONT_RESIN_BDL, S::BACK_RESIN_BDL, S::FRONT_VARNISH_BDL, S::FRONT_VARNISH2_BDL,
                     S::BACK_VARNISH_BDL, S::BACK_VARNISH2_BDL, S::FRONT_UV_BDL, S::BACK_UV_BDL,
                     S::LEGACY_PROFILE_BDL, S::FRONT_PROFILE_BDL, S::BACK_PROFILE_BDL, S::OPTIONS_BDL,
                     S::FRONT_COLOR_BDL, S::BACK_COLOR_BDL}));
    EXPECT_EQ(strings(S::kLaterPrintOrder), (Order{S::FRONT_COLOR_BDL, S::BACK_COLOR_BDL}));
    EXPECT_EQ(strings(S::kAllItems),
              (Order{S::FRONT_COLOR_BDL, S::BACK_COLOR_BDL, S::FRONT_RESIN_BDL, S::BACK_RESIN_BDL,
                     S::FRONT_VARNISH_BDL, S::FRONT_VARNISH2_BDL, S::BACK_VARNISH_BDL, S::BACK_VARNISH2_BDL,
                     S::FRONT_UV_BDL, S::BACK_UV_BDL, S::LEGACY_PROFILE_BDL, S::FRONT_PROFILE_BDL,
                     S::BACK_PROFILE_BDL, S::OPTIONS_BDL, S::OTHER_BDL}));
}

TEST(PrintServiceTables, OptionKeysAndValues)
{
    using S = PrintService;
    const std::pair<const char*, const char*> rows[] = {
        {S::FRONT_BLACK_MGT, "FBlackManagement"},
        {S::BACK_BLACK_MGT, "BBlackManagement"},
        {S::FRONT_BALCK_CUSTOM, "IFBlackCustom"},
        {S::BACK_BALCK_CUSTOM, "IBBlackCustom"},
        {S::FRONT_OVERLAY_MGT, "FOverlayManagement"},
        {S::BACK_OVERLAY_MGT, "BOverlayManagement"},
        {S::FRONT_OVERLAY_CUSTOM, "IFOverlayCustom"},
        {S::BACK_OVERLAY_CUSTOM, "IBOverlayCustom"},
        {S::FRONT_OVERLAY2_MGT, "FOverlaySecondManagement"},
        {S::BACK_OVERLAY2_MGT, "BOverlaySecondManagement"},
        {S::FRONT_OVERLAY2_CUSTOM, "IFOverlaySecondCustom"},
        {S::BACK_OVERLAY2_CUSTOM, "IBOverlaySecondCustom"},
        {S::FRONT_UV_MGT, "FUvManagement"},
        {S::BACK_UV_MGT, "BUvManagement"},
        {S::FRONT_UV_CUSTOM, "IFUvCustom"},
        {S::BACK_UV_CUSTOM, "IBUvCustom"},
        {S::LEGACY_COLOR_PROFILE_MODE, "GColorProfileMode"},
        {S::LEGACY_COLOR_PROFILE, "GColorProfile"},
        {S::FRONT_COLOR_PROFILE_MODE, "IFColorProfileMode"},
        {S::FRONT_COLOR_PROFILE, "IFColorProfile"},
        {S::BACK_COLOR_PROFILE_MODE, "IBColorProfileMode"},
        {S::BACK_COLOR_PROFILE, "IBColorProfile"},
        {S::LEGACY_COLOR_PROFILE_CUSTOM, "IGColorProfileCustom"},
        {S::SEND_SPOOLER_SESSION, "IGSendSpoolerSession"},
        {S::FRONT_COLOR_PROFILE_CUSTOM, "IFColorProfileCustom"},
        {S::BACK_COLOR_PROFILE_CUSTOM, "IBColorProfileCustom"},
        {S::BMP_BLACK, "BMPBLACK"},
        {S::BMP_VARNISH, "BMPVARNISH"},
        {S::BMP_UV, "BMPUV"},
        {S::CUSTOM_KEY, "CUSTOM"},
        {S::DRIVER_PROFILE, "DRIVERPROFILE"},
        {S::NO_PROFILE, "NOPROFILE"},
        {S::NO_SPOOLER_SESSION, "OFF"},
        {S::BASE64_TOKEN, "base64"},
        {S::DEVICE_NAME_TOKEN, "DeviceName"},
        {S::TRMX_JOB_ID_TOKEN, "TRMXJobId"},
        {S::DATA_ID_TOKEN, "DataId"},
        {S::AUTO_DELETE_TOKEN, "AutoDelete"},
        {S::DATA_TOKEN, "Data"},
    };
    for (const auto& [constant, text] : rows)
        EXPECT_STREQ(constant, text);
}

TEST(PrintSessionRecord, TextAndParse)
{
    EXPECT_EQ((PrintSessionRecord{"4711", false, "uid 501"}).text(), "4711;false;uid 501");
    struct Case
    {
        std::string text;
        bool parses;
        PrintSessionRecord record;
    } cases[] = {
        {"4711;false;uid 501", true, {"4711", false, "uid 501"}},
        {"4711;true;tcp", true, {"4711", true, "tcp"}},
        {"4711;TRUE;tcp", true, {"4711", false, "tcp"}},
        {"usb://a;b;true;uid 0", true, {"usb://a;b", true, "uid 0"}},
        {";false;uid 1", true, {"", false, "uid 1"}},
        {"4711;true", false, {}},
        {"4711", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        PrintSessionRecord record;
        EXPECT_EQ(PrintSessionRecord::parse(c.text, &record), c.parses) << c.text;
        EXPECT_EQ(record.printerId, c.record.printerId) << c.text;
        EXPECT_EQ(record.printed, c.record.printed) << c.text;
        EXPECT_EQ(record.owner, c.record.owner) << c.text;
    }
}

TEST(PrintServiceOptions, KeyValueBufferToMap)
{
    using Map = PrintService::TextMap;
    struct Case
    {
        std::string text;
        bool parses;
        Map map;
    } cases[] = {
        {buffer({"k", "x", "k", "y"}), true, {{"k", "x"}}},
        {buffer({"a", "", "b", "c"}), true, {{"b", "c"}}},
        {buffer({"a", "1", "x"}), false, {}},
        {buffer({"a", "1", "b", "2", "GColorProfileMode", "NOPROFILE", "IGSendSpoolerSession", "OFF"}),
         true,
         {{"a", "1"}, {"b", "2"}, {"GColorProfileMode", "NOPROFILE"}, {"IGSendSpoolerSession", "OFF"}}},
        {"a" + kNul + "1", true, {{"a", "1"}}},
        {"", true, {}},
        {kNul, true, {}},
        {"single", false, {}},
        {buffer({"", "v", "k", "w"}), true, {{"k", "w"}}},
    };
    for (const Case& c : cases) {
        Map map;
        EXPECT_EQ(PrintService::buildOptionsMap(c.text, &map), c.parses) << c.text.size();
        if (c.parses) {
            EXPECT_EQ(map, c.map) << c.text.size();
        }
    }
    EXPECT_EQ(PrintService::optionsText({{"b", "2"}, {"a", "1"}, {"e", ""}}),
              buffer({"a", "1", "b", "2", "e", ""}));
}

TEST(PrintServiceOptions, SetDataToKeyValueBuffer)
{
    const std::string service = buffer({"GColorProfileMode", "NOPROFILE", "IGSendSpoolerSession", "OFF"});
    struct Case
    {
        std::string data;
        bool builds;
        std::string buffer; // before the service's own pairs
    } cases[] = {
        {"a=1;b=2", true, buffer({"a", "1", "b", "2"})},
        {"a=1;b=2;", true, buffer({"a", "1", "b", "2"})},
        {"k=v=w", true, buffer({"k", "v=w"})},
        {";;a=1;;", true, buffer({"a", "1"})},
        {"k=", true, buffer({"k", ""})},
        {"GColorProfileMode=DRIVERPROFILE", true, buffer({"GColorProfileMode", "DRIVERPROFILE"})},
        {";", true, ""},
        {"a=1;novalue", false, ""},
        {"=v", false, ""},
        {"a=1;=v", false, ""},
        {"a=x" + kNul + "y", false, ""},
        {"a" + kNul + "=1", false, ""},
    };
    for (const Case& c : cases) {
        std::string built;
        EXPECT_EQ(PrintService::buildOptionsBuffer(c.data, &built), c.builds) << c.data;
        if (c.builds) {
            EXPECT_EQ(built, c.buffer + service) << c.data;
        }
    }
}

TEST(PrintServiceData, RawDataRule)
{
    const std::string binary = std::string("B\0M\xff", 4);
    struct Case
    {
        std::string data;
        bool converts;
        std::string bytes;
    } cases[] = {
        {"base64:QUJD", true, "ABC"},
        {"base64:QUI=", true, "AB"},
        {"base64:QU\nJD", true, "ABC"},
        {"plain text", true, "plain text"},
        {binary, true, binary},
        {"base64", true, "base64"},
        {"BASE64:QUJD", true, "BASE64:QUJD"},
        {"base64:QU*D", false, ""},
        {"base64:QUJD=", false, ""},
        {"base64:Q", false, ""},
        {"base64:", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes;
        EXPECT_EQ(PrintService::getBufferFronString(c.data, &bytes), c.converts) << c.data;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.data;
    }
}

TEST(PrintServiceData, BundlesFromBitmapsAndTexts)
{
    const std::vector<unsigned char> file = printtest::bmp24(3, 2);
    const std::string plain(file.begin(), file.end());
    std::vector<unsigned char> cut = file;
    cut.resize(cut.size() - 1);
    struct Case
    {
        const char* what;
        nuvcore::Bundle::Type type;
        std::string data;
        bool raw;
        std::string payload; // empty: no bundle
    } cases[] = {
        {"base64 bitmap", nuvcore::Bundle::BITMAP, printtest::base64Data(file), true,
         bitmapPayload(file, 3, 2)},
        {"plain bitmap", nuvcore::Bundle::BITMAP, plain, true, bitmapPayload(file, 3, 2)},
        {"overlay", nuvcore::Bundle::OVERLAY, plain, true, bitmapPayload(file, 3, 2)},
        {"black", nuvcore::Bundle::BLACK, plain, true, bitmapPayload(file, 3, 2)},
        {"uv", PrintService::kUvBundleType, plain, true, bitmapPayload(file, 3, 2)},
        {"rows past the data", nuvcore::Bundle::BITMAP, printtest::base64Data(cut), true, ""},
        {"no bitmap", nuvcore::Bundle::BITMAP, "not a bitmap", true, ""},
        {"profile bytes unchanged", nuvcore::Bundle::COLOR_PROFILE, "base64:QUJD", true, "ABC"},
        {"text unchanged", nuvcore::Bundle::OPTIONS, "base64:QU*D", false, "base64:QU*D"},
        {"empty text", nuvcore::Bundle::OPTIONS, "", false, ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<nuvcore::Bundle> bundle(PrintService::makeBundle(c.type, c.data, c.raw));
        if (c.payload.empty()) {
            EXPECT_EQ(bundle, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(bundle, nullptr) << c.what;
        EXPECT_EQ(bundle->getType(), c.type) << c.what;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize()),
                  c.payload)
            << c.what;
    }
}

TEST(PrintServiceRequests, BeginMakesAJobAndARecordOfItsOwner)
{
    PrintServiceBus bus;
    const cmdtest::Answer begun = bus.begin();
    EXPECT_EQ(begun.code, 0);
    EXPECT_EQ(begun.result, R"("JOB000001")");
    EXPECT_EQ(bus.newPrintCalls(), (std::vector<std::string>{"43 map:{DeviceName=P}"}));
    EXPECT_EQ(bus.stored(item(PrintService::OTHER_BDL)), (Stored{2, "4711;false;uid 501"}));

    EXPECT_EQ(bus.ask("Begin", R"({"device":"P","session":"MINE"})").code, 0);
    EXPECT_EQ(bus.newPrintCalls(), (std::vector<std::string>{"43 map:{DeviceName=P,TRMXJobId=MINE}"}));
    EXPECT_EQ(bus.ask("Begin", R"({"device":"P","session":""})").code, 0);
    EXPECT_EQ(bus.newPrintCalls(), (std::vector<std::string>{"43 map:{DeviceName=P}"}));
}

TEST(PrintServiceRequests, BeginRefusals)
{
    struct Case
    {
        const char* what;
        std::string printRules;
        std::string params;
        RequestPeer peer;
        int code;
        bool jobAsked;
    } cases[] = {
        {"session already in progress", "answer 43 56\nout 43 text", R"({"device":"P"})", kAlice, 1700, true},
        {"job id taken", "answer 43 58\nout 43 text", R"({"device":"P","session":"X"})", kAlice, 1701, true},
        {"no answer text", "answer 43 0", R"({"device":"P"})", kAlice, -32700, true},
        {"unknown printer", "", R"({"device":"Q"})", kAlice, 1100, false},
        {"unknown peer", "", R"({"device":"P"})", RequestPeer(), -32603, false},
        {"no device", "", R"({"session":"X"})", kAlice, -32600, false},
        {"no params", "", "", kAlice, -32600, false},
    };
    for (const Case& c : cases) {
        PrintServiceBus bus(c.printRules.empty() ? PrintServiceBus::defaultPrintRules() : c.printRules);
        EXPECT_EQ(bus.ask("Begin", c.params, c.peer).code, c.code) << c.what;
        EXPECT_EQ(bus.printCalls().size(), c.jobAsked ? 1u : 0u) << c.what;
        EXPECT_TRUE(bus.items().empty()) << c.what;
    }
    PrintServiceBus unmanaged;
    unmanaged.cmd().setManaged(false);
    EXPECT_EQ(unmanaged.begin().code, 1302);
    EXPECT_TRUE(unmanaged.printCalls().empty());
}

TEST(PrintServiceRequests, BeginWithoutPrinterIdOrRecordLeavesNoJob)
{
    // The Devices slice does not know P: no id, no job.
    reqtest::RequestBus::Rules rules{
        {"PrintSlice", PrintServiceBus::defaultPrintRules()}, {"ResourceSlice", ""}, {"DevicesSlice", ""}};
    cmdtest::CmdServiceBus noId(rules);
    noId.setManaged(true);
    EXPECT_EQ(cmdtest::answerOf(noId.ask(cmdtest::request("PRINT.Begin", R"({"device":"P"})"), kAlice)).code,
              -32602);
    EXPECT_TRUE(noId.bus().slice("PrintSlice").calls().empty());
    // The Resource slice refuses the record: the job is removed again.
    rules["DevicesSlice"] = "printer P 4711";
    rules["ResourceSlice"] = "answer 60 1";
    cmdtest::CmdServiceBus noRecord(rules);
    noRecord.setManaged(true);
    EXPECT_EQ(
        cmdtest::answerOf(noRecord.ask(cmdtest::request("PRINT.Begin", R"({"device":"P"})"), kAlice)).code,
        -32603);
    EXPECT_EQ(noRecord.bus().slice("PrintSlice").calls(),
              (std::vector<std::string>{"43 map:{DeviceName=P}", "44 map:{TRMXJobId=JOB000001}"}));
}

TEST(PrintServiceRequests, SetStoresTheOptionsBuffer)
{
    PrintServiceBus bus;
    ASSERT_EQ(bus.begin().code, 0);
    const std::string service = buffer({"GColorProfileMode", "NOPROFILE", "IGSendSpoolerSession", "OFF"});
    EXPECT_EQ(bus.set("a=1;b=2").result, R"("OK")");
    EXPECT_EQ(bus.stored(item(PrintService::OPTIONS_BDL)),
              (Stored{2, buffer({"a", "1", "b", "2"}) + service}));
    EXPECT_EQ(bus.set("k=v=w").code, 0);
    EXPECT_EQ(bus.stored(item(PrintService::OPTIONS_BDL)), (Stored{2, buffer({"k", "v=w"}) + service}));
    // Refused data leaves the stored options as they are.
    for (const std::string& data : {std::string("a=1;novalue"), std::string("=1"), std::string("a=\0", 3)})
        EXPECT_EQ(bus.set(data).code, -32602) << data;
    EXPECT_EQ(bus.stored(item(PrintService::OPTIONS_BDL)), (Stored{2, buffer({"k", "v=w"}) + service}));
    // The same options again are not written again.
    const std::size_t writes = bus.writes();
    EXPECT_EQ(bus.set("k=v=w;").code, 0);
    EXPECT_EQ(bus.writes(), writes);
}

TEST(PrintServiceRequests, SessionsBelongToThePeerThatBeganThem)
{
    PrintServiceBus bus;
    ASSERT_EQ(bus.begin(kAlice).code, 0);
    ASSERT_EQ(bus.set("a=1").code, 0);
    const auto options = bus.stored(item(PrintService::OPTIONS_BDL));
    const std::string bitmap = printtest::base64Data(printtest::bmp24(3, 2));
    for (const RequestPeer& other : {kBob, RequestPeer::tcp(), RequestPeer(), RequestPeer::localUser(0)}) {
        EXPECT_EQ(bus.set("a=2", other).code, 1701) << other.text();
        EXPECT_EQ(bus.setBitmap("front", "color", bitmap, other).code, 1701) << other.text();
        EXPECT_EQ(bus.ask("SetColorProfile", R"({"session":"JOB000001","data":"x"})", other).code, 1701);
        EXPECT_EQ(bus.ask("Print", R"({"session":"JOB000001"})", other).code, 1701) << other.text();
        EXPECT_EQ(bus.ask("End", R"({"session":"JOB000001"})", other).code, 1701) << other.text();
        EXPECT_EQ(bus.ask("End", R"({"device":"P"})", other).code, 1701) << other.text();
    }
    EXPECT_EQ(bus.stored(item(PrintService::OPTIONS_BDL)), options);
    EXPECT_EQ(bus.items(), (std::vector<std::string>{PrintService::OPTIONS_BDL, PrintService::OTHER_BDL}));
    // Only job id look-ups reached the Print slice.
    for (const std::string& call : bus.printCalls())
        EXPECT_TRUE(call == "43 map:{DeviceName=P}" || call == "45 text:P") << call;
    // A session id Begin never gave is no session, for its owner too.
    EXPECT_EQ(bus.ask("Set", R"({"session":"JOB000002","data":"a=1"})").code, 1701);
    EXPECT_FALSE(bus.stored(PrintService::OPTIONS_BDL + std::string("JOB000002")));
}

TEST(PrintServiceRequests, SetBitmapItemsAndTypes)
{
    const std::vector<unsigned char> file = printtest::bmp24(3, 2);
    const std::string payload = bitmapPayload(file, 3, 2);
    struct Case
    {
        const char* face;
        const char* panel;
        const char* item;
        std::uint32_t type;
    } cases[] = {
        {"front", "color", PrintService::FRONT_COLOR_BDL, 7},
        {"back", "color", PrintService::BACK_COLOR_BDL, 7},
        {"front", "resin", PrintService::FRONT_RESIN_BDL, 9},
        {"back", "resin", PrintService::BACK_RESIN_BDL, 9},
        {"front", "uv", PrintService::FRONT_UV_BDL, 17},
        {"back", "uv", PrintService::BACK_UV_BDL, 17},
        {"front", "varnish", PrintService::FRONT_VARNISH_BDL, 8},
        {"back", "varnish", PrintService::BACK_VARNISH_BDL, 8},
    };
    for (const Case& c : cases) {
        PrintServiceBus bus;
        ASSERT_EQ(bus.begin().code, 0);
        EXPECT_EQ(bus.setBitmap(c.face, c.panel, printtest::base64Data(file)).result, R"("OK")") << c.item;
        EXPECT_EQ(bus.stored(item(c.item)), (Stored{c.type, payload})) << c.item;
        EXPECT_EQ(bus.items().size(), 2u) << c.item;
    }
    // The BMP's own bytes store the same bitmap.
    PrintServiceBus plain;
    ASSERT_EQ(plain.begin().code, 0);
    EXPECT_EQ(plain.setBitmap("front", "color", std::string(file.begin(), file.end())).code, 0);
    EXPECT_EQ(plain.stored(item(PrintService::FRONT_COLOR_BDL)), (Stored{7, payload}));
}

TEST(PrintServiceRequests, SetBitmapRefusals)
{
    PrintServiceBus bus;
    ASSERT_EQ(bus.begin().code, 0);
    const std::string bitmap = printtest::base64Data(printtest::bmp24(3, 2));
    struct Case
    {
        const char* face;
        const char* panel;
        std::string data;
    } cases[] = {
        {"FRONT", "color", bitmap},
        {"front", "overlay", bitmap},
        {"", "color", bitmap},
        {"front", "", bitmap},
        {"front", "color", ""},
        {"front", "color", "not a bitmap"},
        {"front", "color", bitmap + "*"},
        {"front", "color", "base64:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bus.setBitmap(c.face, c.panel, c.data).code, -32602) << c.face << " " << c.panel;
    EXPECT_EQ(bus.items(), (std::vector<std::string>{PrintService::OTHER_BDL}));
    EXPECT_EQ(
        bus.ask("SetBitmap", R"({"session":"JOB000002","face":"front","panel":"color","data":"x"})").code,
        1701);
}

TEST(PrintServiceRequests, VarnishGoesToTheOverlaysItsOptionsName)
{
    const std::string bitmap = printtest::base64Data(printtest::bmp24(3, 2));
    struct Case
    {
        const char* options; // "" for none
        const char* face;
        std::vector<std::string> stored;
    } cases[] = {
        {"", "front", {PrintService::FRONT_VARNISH_BDL}},
        {"FOverlayManagement=BMPVARNISH;FOverlaySecondManagement=BMPVARNISH",
         "front",
         {PrintService::FRONT_VARNISH_BDL, PrintService::FRONT_VARNISH2_BDL}},
        {"FOverlayManagement=NONE;FOverlaySecondManagement=BMPVARNISH",
         "front",
         {PrintService::FRONT_VARNISH2_BDL}},
        {"FOverlaySecondManagement=BMPVARNISH",
         "front",
         {PrintService::FRONT_VARNISH_BDL, PrintService::FRONT_VARNISH2_BDL}},
        {"FOverlayManagement=NONE", "front", {PrintService::FRONT_VARNISH_BDL}},
        {"BOverlayManagement=NONE;BOverlaySecondManagement=BMPVARNISH",
         "back",
         {PrintService::BACK_VARNISH2_BDL}},
        {"BOverlayManagement=BMPVARNISH;BOverlaySecondManagement=BMPVARNISH",
         "back",
         {PrintService::BACK_VARNISH_BDL, PrintService::BACK_VARNISH2_BDL}},
        {"FOverlaySecondManagement=BMPVARNISH", "back", {PrintService::BACK_VARNISH_BDL}},
    };
    for (const Case& c : cases) {
        PrintServiceBus bus;
        ASSERT_EQ(bus.begin().code, 0);
        if (*c.options != '\0') {
            ASSERT_EQ(bus.set(c.options).code, 0);
        }
        EXPECT_EQ(bus.setBitmap(c.face, "varnish", bitmap).code, 0) << c.options;
        std::vector<std::string> varnish;
        for (const std::string& name : bus.items()) {
            if (name.find("VARNISH") != std::string::npos)
                varnish.push_back(name);
        }
        EXPECT_EQ(varnish, c.stored) << c.options << " " << c.face;
    }
}

TEST(PrintServiceRequests, ColorProfilesByFace)
{
    struct Case
    {
        std::string face; // JSON member, "" for none
        const char* item;
    } cases[] = {
        {"", PrintService::LEGACY_PROFILE_BDL},
        {R"(,"face":"")", PrintService::LEGACY_PROFILE_BDL},
        {R"(,"face":"front")", PrintService::FRONT_PROFILE_BDL},
        {R"(,"face":"back")", PrintService::BACK_PROFILE_BDL},
        {R"(,"face":"side")", PrintService::BACK_PROFILE_BDL},
    };
    for (const Case& c : cases) {
        PrintServiceBus bus;
        ASSERT_EQ(bus.begin().code, 0);
        EXPECT_EQ(bus.ask("SetColorProfile", R"({"session":"JOB000001","data":"base64:QUJD")" + c.face + "}")
                      .result,
                  R"("OK")")
            << c.face;
        EXPECT_EQ(bus.stored(item(c.item)), (Stored{12, "ABC"})) << c.face;
        EXPECT_EQ(
            bus.ask("SetColorProfile", R"({"session":"JOB000001","data":"base64:QU*D")" + c.face + "}").code,
            -32603)
            << c.face;
        EXPECT_EQ(bus.stored(item(c.item)), (Stored{12, "ABC"})) << c.face;
    }
}

TEST(PrintServiceRequests, EndRemovesTheJobAndEveryItem)
{
    const std::string bitmap = printtest::base64Data(printtest::bmp24(3, 2));
    struct Case
    {
        std::string params;
        std::vector<std::string> calls; // after Begin
    } cases[] = {
        {R"({"session":"JOB000001"})", {"44 map:{TRMXJobId=JOB000001}"}},
        // The job id is asked before the job is removed.
        {R"({"device":"P"})", {"45 text:P", "44 map:{DeviceName=P}"}},
        {R"({"device":"P","session":"JOB000001"})", {"44 map:{DeviceName=P,TRMXJobId=JOB000001}"}},
    };
    for (const Case& c : cases) {
        PrintServiceBus bus;
        ASSERT_EQ(bus.begin().code, 0);
        ASSERT_EQ(bus.set("a=1").code, 0);
        for (const char* face : {"front", "back"}) {
            for (const char* panel : {"color", "resin", "varnish", "uv"})
                ASSERT_EQ(bus.setBitmap(face, panel, bitmap).code, 0);
        }
        bus.newPrintCalls();
        EXPECT_EQ(bus.ask("End", c.params).result, R"("OK")") << c.params;
        EXPECT_EQ(bus.newPrintCalls(), c.calls) << c.params;
        EXPECT_TRUE(bus.items().empty()) << c.params;
    }
    PrintServiceBus bus;
    EXPECT_EQ(bus.ask("End", R"({"device":"","session":""})").code, -32602);
    EXPECT_EQ(bus.ask("End", "").code, -32600);
    EXPECT_TRUE(bus.printCalls().empty());
    PrintServiceBus refused("answer 44 51\nout 44 text\nout 45 text JOB000001\nout 43 text JOB000001");
    ASSERT_EQ(refused.begin().code, 0);
    EXPECT_EQ(refused.ask("End", R"({"device":"P","session":"JOB000001"})").code, 100152);
    EXPECT_TRUE(refused.items().empty());
}

TEST(PrintServiceRequests, JobIdOfAPrinter)
{
    PrintServiceBus bus;
    EXPECT_EQ(bus.ask("GetJobID", R"({"device":"P"})").result, R"("JOB000001")");
    EXPECT_EQ(bus.printCalls(), (std::vector<std::string>{"45 text:P"}));
    PrintServiceBus none("answer 45 57\nout 45 text");
    EXPECT_EQ(none.ask("GetJobID", R"({"device":"P"})").code, 1706);
    PrintServiceBus odd("answer 45 4242\nout 45 text");
    EXPECT_EQ(odd.ask("GetJobID", R"({"device":"P"})").code, -32603);
    EXPECT_EQ(bus.ask("GetJobID", "{}").code, -32600);
    EXPECT_EQ(bus.ask("Cancel", "{}").code, -32601);
}

class PrintServicePrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(bus.begin().code, 0);
        bus.newPrintCalls();
    }
    void bitmap(const char* face, const char* panel)
    {
        ASSERT_EQ(bus.setBitmap(face, panel, printtest::base64Data(printtest::bmp24(3, 2))).code, 0);
    }
    cmdtest::Answer print() { return bus.ask("Print", R"({"session":"JOB000001"})"); }
    PrintService::TextMap options()
    {
        PrintService::TextMap map;
        const auto stored = bus.stored(item(PrintService::OPTIONS_BDL));
        EXPECT_TRUE(stored && PrintService::buildOptionsMap(stored->payload, &map));
        return map;
    }
    std::string record() { return bus.stored(item(PrintService::OTHER_BDL)).value_or(Stored{}).payload; }

    PrintServiceBus bus;
};

TEST_F(PrintServicePrint, DuplexCardThenASecondCard)
{
    ASSERT_EQ(bus.set("a=1").code, 0);
    bitmap("front", "color");
    bitmap("back", "color");
    EXPECT_EQ(print().result, R"("OK")");
    EXPECT_EQ(bus.newPrintCalls(),
              (std::vector<std::string>{handing(46, PrintService::OPTIONS_BDL),
                                        handing(47, PrintService::FRONT_COLOR_BDL), kPrintFace,
                                        handing(47, PrintService::BACK_COLOR_BDL), kPrintFace}));
    EXPECT_EQ(record(), "4711;true;uid 501");
    // Every item is still there for the next card; a UV bitmap given now is not handed.
    EXPECT_EQ(bus.items().size(), 4u);
    bitmap("front", "uv");
    EXPECT_EQ(print().result, R"("OK")");
    EXPECT_EQ(bus.newPrintCalls(),
              (std::vector<std::string>{handing(47, PrintService::FRONT_COLOR_BDL), kPrintFace,
                                        handing(47, PrintService::BACK_COLOR_BDL), kPrintFace}));
}

TEST_F(PrintServicePrint, MissingOptionsOrFrontImage)
{
    bitmap("front", "color");
    EXPECT_EQ(print().code, 1703);
    PrintServiceBus backOnly;
    ASSERT_EQ(backOnly.begin().code, 0);
    ASSERT_EQ(backOnly.set("a=1").code, 0);
    ASSERT_EQ(backOnly.setBitmap("back", "color", printtest::base64Data(printtest::bmp24(3, 2))).code, 0);
    EXPECT_EQ(backOnly.ask("Print", R"({"session":"JOB000001"})").code, 1703);
    EXPECT_EQ(backOnly.printCalls().size(), 1u); // Begin's
    EXPECT_EQ(bus.ask("Print", R"({"session":"JOB000002"})").code, 1701);
    EXPECT_EQ(bus.ask("Print", R"({"session":""})").code, -32602);
    EXPECT_EQ(bus.ask("Print", "").code, -32600);
    EXPECT_TRUE(bus.newPrintCalls().empty());
}

TEST_F(PrintServicePrint, ResinBeforeTheOptionsThatNameIt)
{
    ASSERT_EQ(bus.set("a=1").code, 0);
    bitmap("front", "color");
    bitmap("front", "resin");
    EXPECT_EQ(print().code, 0);
    EXPECT_EQ(bus.newPrintCalls(),
              (std::vector<std::string>{handing(49, PrintService::FRONT_RESIN_BDL),
                                        handing(46, PrintService::OPTIONS_BDL),
                                        handing(47, PrintService::FRONT_COLOR_BDL), kPrintFace}));
    EXPECT_EQ(options().at("FBlackManagement"), "BMPBLACK");
    EXPECT_EQ(options().at("IFBlackCustom"), "CUSTOM");
}

TEST_F(PrintServicePrint, ResinAloneIsPrintedAsTheColourImage)
{
    ASSERT_EQ(bus.set("a=1;FBlackManagement=NONE;IFBlackCustom=X").code, 0);
    bitmap("front", "resin");
    const auto resin = bus.stored(item(PrintService::FRONT_RESIN_BDL));
    EXPECT_EQ(print().code, 0);
    EXPECT_EQ(bus.newPrintCalls(),
              (std::vector<std::string>{handing(46, PrintService::OPTIONS_BDL),
                                        handing(47, PrintService::FRONT_COLOR_BDL), kPrintFace}));
    EXPECT_EQ(bus.stored(item(PrintService::FRONT_COLOR_BDL)), (Stored{7, resin->payload}));
    EXPECT_FALSE(bus.stored(item(PrintService::FRONT_RESIN_BDL)));
    EXPECT_EQ(options().count("FBlackManagement"), 0u);
    EXPECT_EQ(options().count("IFBlackCustom"), 0u);
}

TEST_F(PrintServicePrint, RefusedFaceStopsThePrintAndARetryPrintsAgain)
{
    PrintServiceBus refusing(PrintServiceBus::defaultPrintRules() + "answer 47 61\n");
    ASSERT_EQ(refusing.begin().code, 0);
    ASSERT_EQ(refusing.set("a=1").code, 0);
    for (const char* face : {"front", "back"}) {
        for (const char* panel : {"color", "uv"})
            ASSERT_EQ(refusing.setBitmap(face, panel, printtest::base64Data(printtest::bmp24(3, 2))).code, 0);
    }
    refusing.newPrintCalls();
    const std::size_t writes = refusing.writes();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(refusing.ask("Print", R"({"session":"JOB000001"})").code, 1704);
        EXPECT_EQ(refusing.newPrintCalls(),
                  (std::vector<std::string>{
                      handing(50, PrintService::FRONT_UV_BDL), handing(50, PrintService::BACK_UV_BDL),
                      handing(46, PrintService::OPTIONS_BDL), handing(47, PrintService::FRONT_COLOR_BDL)}));
        EXPECT_EQ(refusing.stored(item(PrintService::OTHER_BDL))->payload, "4711;false;uid 501");
    }
    // The first Print wrote the options once for each UV item and the record;
    // the retry finds the options as they are and writes only the record.
    EXPECT_EQ(refusing.writes(), writes + 4);
}

TEST_F(PrintServicePrint, OptionsEachGraphicalItemAdds)
{
    using Map = PrintService::TextMap;
    struct Case
    {
        const char* item;
        std::string options; // stored before
        bool withColour;     // the face's colour bitmap exists
        Map added;
    } cases[] = {
        {PrintService::FRONT_RESIN_BDL,
         "a=1",
         true,
         {{"FBlackManagement", "BMPBLACK"}, {"IFBlackCustom", "CUSTOM"}}},
        {PrintService::BACK_RESIN_BDL,
         "a=1",
         true,
         {{"BBlackManagement", "BMPBLACK"}, {"IBBlackCustom", "CUSTOM"}}},
        {PrintService::FRONT_RESIN_BDL, "a=1;FBlackManagement=X", false, {}},
        {PrintService::BACK_RESIN_BDL, "a=1;IBBlackCustom=X", false, {}},
        {PrintService::FRONT_VARNISH_BDL,
         "a=1",
         false,
         {{"FOverlayManagement", "BMPVARNISH"},
          {"IFOverlayCustom", "CUSTOM"},
          {"FOverlaySecondManagement", ""}}},
        {PrintService::FRONT_VARNISH_BDL,
         "a=1;FOverlaySecondManagement=BMPVARNISH",
         false,
         {{"FOverlayManagement", "BMPVARNISH"},
          {"IFOverlayCustom", "CUSTOM"},
          {"FOverlaySecondManagement", "BMPVARNISH"},
          {"IFOverlaySecondCustom", "CUSTOM"}}},
        {PrintService::BACK_VARNISH_BDL,
         "a=1",
         false,
         {{"BOverlayManagement", "BMPVARNISH"},
          {"IBOverlayCustom", "CUSTOM"},
          {"BOverlaySecondManagement", ""}}},
        {PrintService::BACK_VARNISH_BDL,
         "a=1;BOverlaySecondManagement=BMPVARNISH",
         false,
         {{"BOverlayManagement", "BMPVARNISH"},
          {"IBOverlayCustom", "CUSTOM"},
          {"BOverlaySecondManagement", "BMPVARNISH"},
          {"IBOverlaySecondCustom", "CUSTOM"}}},
        {PrintService::FRONT_VARNISH2_BDL,
         "a=1",
         false,
         {{"FOverlaySecondManagement", "BMPVARNISH"}, {"IFOverlaySecondCustom", "CUSTOM"}}},
        {PrintService::BACK_VARNISH2_BDL,
         "a=1",
         false,
         {{"BOverlaySecondManagement", "BMPVARNISH"}, {"IBOverlaySecondCustom", "CUSTOM"}}},
        {PrintService::FRONT_UV_BDL, "a=1", false, {{"FUvManagement", "BMPUV"}, {"IFUvCustom", "CUSTOM"}}},
        {PrintService::BACK_UV_BDL, "a=1", false, {{"BUvManagement", "BMPUV"}, {"IBUvCustom", "CUSTOM"}}},
        {PrintService::LEGACY_PROFILE_BDL,
         "a=1",
         false,
         {{"GColorProfileMode", "DRIVERPROFILE"},
          {"GColorProfile", "CUSTOM"},
          {"IGColorProfileCustom", "CUSTOM"}}},
        {PrintService::FRONT_PROFILE_BDL,
         "a=1",
         false,
         {{"IFColorProfileMode", "DRIVERPROFILE"},
          {"IFColorProfile", "CUSTOM"},
          {"IFColorProfileCustom", "CUSTOM"}}},
        {PrintService::BACK_PROFILE_BDL,
         "a=1",
         false,
         {{"IBColorProfileMode", "DRIVERPROFILE"},
          {"IBColorProfile", "CUSTOM"},
          {"IBColorProfileCustom", "CUSTOM"}}},
        {PrintService::FRONT_COLOR_BDL, "a=1", true, {}},
        {PrintService::OPTIONS_BDL, "a=1", false, {}},
    };
    for (const Case& c : cases) {
        PrintServiceBus fresh;
        ASSERT_EQ(fresh.begin().code, 0);
        ASSERT_EQ(fresh.set(c.options).code, 0);
        if (c.withColour) {
            const bool front = std::string(c.item).find("FRONT") != std::string::npos;
            ASSERT_EQ(fresh
                          .setBitmap(front ? "front" : "back", "color",
                                     printtest::base64Data(printtest::bmp24(3, 2)))
                          .code,
                      0);
        }
        const std::string before = fresh.stored(item(PrintService::OPTIONS_BDL))->payload;
        EXPECT_TRUE(fresh.service()->updateGraphicalOptions(c.item, kJob, "4711")) << c.item;
        Map expected{{"a", "1"}, {"GColorProfileMode", "NOPROFILE"}, {"IGSendSpoolerSession", "OFF"}};
        for (const auto& [key, value] : c.added)
            expected[key] = value;
        const std::string after = fresh.stored(item(PrintService::OPTIONS_BDL))->payload;
        if (c.added.empty() && c.options == "a=1") {
            EXPECT_EQ(after, before) << c.item;
            continue;
        }
        // The whole map written back in key order, empty values included.
        EXPECT_EQ(after, PrintService::optionsText(expected)) << c.item;
    }
    PrintServiceBus none;
    ASSERT_EQ(none.begin().code, 0);
    EXPECT_FALSE(none.service()->updateGraphicalOptions(PrintService::FRONT_UV_BDL, kJob, "4711"));
}

TEST(PrintServiceCalls, CallsThatCannotBeMadeAnswerOne)
{
    PrintServiceBus bus;
    auto service = bus.service();
    std::string out = "old";
    EXPECT_EQ(service->sendToSlicePrint(nuvcore::slice::SliceMethodType(200), {{"a", "b"}}, &out, false), 1);
    EXPECT_EQ(service->sendToSlicePrint(nuvcore::slice::PrintSlice_PrintFace, {}, &out, true), 1);
    EXPECT_EQ(service->sendToSlicePrint(nuvcore::slice::PrintSlice_PrintFace, {{"a", "b"}}, nullptr, true),
              1);
    EXPECT_TRUE(bus.printCalls().empty());
    // No text out-object on an answer 0.
    PrintServiceBus silent("");
    EXPECT_EQ(
        silent.service()->sendToSlicePrint(nuvcore::slice::PrintSlice_PrintFace, {{"a", "b"}}, &out, true),
        1);
    EXPECT_EQ(silent.printCalls(), (std::vector<std::string>{"55 text:b"}));
    // Without object provider or entry point nothing is called.
    PrintService alone(nullptr, nullptr);
    EXPECT_EQ(alone.sendToSlicePrint(nuvcore::slice::PrintSlice_PrintFace, {{"a", "b"}}, &out, true), 1);
    EXPECT_NE(alone.writeResource("x", "t", kJob, nuvcore::Bundle::OPTIONS, "text", false), 0);
    EXPECT_EQ(bus.bus().registry().registered(), 0u);
}

} // namespace
