// The scan service through the request supervisor inside one process, over
// the emulated printer "P" whose scanner is a script (TestScanSession), and
// once over the platform's own scan session.

#include "CmdServiceBus.h"
#include <nuvtest/TestScanSession.h>

#include "slice/server/request/sdk/ScanManager.h"
#include "slice/server/request/sdk/ScanService.h"

#include <nuvcore/Base64Utils.h>

#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace {

using sliceServer::RequestPeer;
using sliceServer::ScanManager;
using sliceServer::ScanService;

using cmdtest::Answer;
using cmdtest::answerOf;
using cmdtest::request;

// The length is passed with the bytes instead of being found at a terminator, so text with zero
// bytes, such as "\0AB", is encoded whole.
std::string base64(const std::string& bytes)
{
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        false);
}

// Each call of the factory makes a new session, but they all work on the one script. The lambda
// holds its own shared_ptr, so the script lives as long as any copy of the factory. The device
// manager is not used.
ScanManager::SessionFactory scripted(const std::shared_ptr<nuvtest::ScanScript>& script)
{
    return [script](slice::device::DeviceManager&) {
        return std::make_unique<nuvtest::TestScanSession>(script);
    };
}

// Blanks around names and values are dropped and case does not count. An unknown or empty name is
// skipped without an error, while a known name with an unusable value still sets its option, to 0.
TEST(ScanServiceLists, OptionNamesAndValues)
{
    using Options = std::map<nuvara_scan_opt_e, int>;
    struct Case
    {
        std::string text;
        Options options;
    } cases[] = {
        {"WIDTH=540", {{NUVARA_SCAN_OPT_WIDTH, 540}}},
        {"HEIGHT=860", {{NUVARA_SCAN_OPT_HEIGHT, 860}}},
        {"DPI=1", {{NUVARA_SCAN_OPT_DPI, 1}}},
        {"CARD_OFFSET=3", {{NUVARA_SCAN_OPT_CARD_OFFSET, 3}}},
        {"CARD_LENGTH=4", {{NUVARA_SCAN_OPT_CARD_LENGTH, 4}}},
        {"CARD_SPEED=-5", {{NUVARA_SCAN_OPT_CARD_SPEED, -5}}},
        {" dpi = 1,Width=7", {{NUVARA_SCAN_OPT_WIDTH, 7}, {NUVARA_SCAN_OPT_DPI, 1}}},
        {"DPI", {{NUVARA_SCAN_OPT_DPI, 0}}},                // a name alone sets 0
        {"DPI=1,DPI=0", {{NUVARA_SCAN_OPT_DPI, 0}}},        // the later item wins
        {"WIDTH=1=2", {{NUVARA_SCAN_OPT_WIDTH, 2}}},        // the last piece is the value
        {"WIDTH=12px", {{NUVARA_SCAN_OPT_WIDTH, 0}}},       // not a whole number
        {"WIDTH=2147483648", {{NUVARA_SCAN_OPT_WIDTH, 0}}}, // past a 32-bit int
        {"WIDTH=", {{NUVARA_SCAN_OPT_WIDTH, 0}}},
        {"DEPTH=3,,=4, ", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanService::ParseOptions(c.text), c.options) << c.text;
    EXPECT_TRUE(ScanService::ParseOptions(std::string(ScanService::kMaxListText + 1, ',')).empty());
}

// The result is a set, so a name given twice counts once. Unknown names such as FRONT are skipped,
// and a blank inside a name makes it unknown: "TOP IR" is not TOP_IR.
TEST(ScanServiceLists, ImageNames)
{
    using Images = std::set<nuvara_scan_image_e>;
    struct Case
    {
        std::string text;
        Images images;
    } cases[] = {
        {"TOP", {NUVARA_SCAN_IMAGE_TOP}},
        {"BOTTOM", {NUVARA_SCAN_IMAGE_BOTTOM}},
        {"TOP_IR", {NUVARA_SCAN_IMAGE_TOP_IR}},
        {"BOTTOM_IR", {NUVARA_SCAN_IMAGE_BOTTOM_IR}},
        {" top , Bottom_Ir,,FRONT,TOP", {NUVARA_SCAN_IMAGE_TOP, NUVARA_SCAN_IMAGE_BOTTOM_IR}},
        {"TOP IR", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanService::ParseImages(c.text), c.images) << c.text;
}

// A printable answer becomes text without its closing carriage return. One unprintable byte turns
// the whole answer into "base64:" text, and then the carriage return stays among the encoded
// bytes. A count of 0 or below gives the number 0.
TEST(ScanServiceLists, ReplyData)
{
    struct Case
    {
        std::string reply;
        int count;
        Poco::Dynamic::Var data;
    } cases[] = {
        {"ABCD\r", 5, "ABCD"},
        {"ABCD", 4, "ABCD"}, // a printable last byte stays
        {"A", 1, "A"},
        {"\r", 1, ""},
        {std::string("\0AB", 3), 3, "base64:" + base64(std::string("\0AB", 3))},
        {"AB\x01\r", 4, "base64:" + base64("AB\x01\r")},
        {"", 0, 0},
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        const Poco::Dynamic::Var data = ScanService::ReplyData(c.reply.data(), c.count);
        EXPECT_EQ(data.toString(), c.data.toString()) << c.count;
        // The type is compared as well as the text, because a number 0 and a text "0" look the
        // same once converted to strings.
        EXPECT_EQ(data.isString(), c.data.isString()) << c.count;
    }
    // An answer longer than the reply buffer is read only as far as the buffer goes.
    const std::string full(ScanService::kReplyBufferSize, 'x');
    // The count claims 100000 bytes while the string holds kReplyBufferSize, so a read that
    // trusted the count would run past the end of the string.
    EXPECT_EQ(ScanService::ReplyData(full.data(), 100000).toString(), full);
}

// An accepted path is absolute, has no ".." step and names an existing regular file.
TEST(ScanServiceLists, FirmwarePaths)
{
    nuvtest::TempDir dir("nuvscanfw");
    nuvtest::writeFile(dir / "fw.bin", "firmware");
    // With this directory in place "sub/../fw.bin" leads to the real file, so its refusal comes
    // from the way the path is written and not from a missing file.
    std::filesystem::create_directory(dir / "sub");
    struct Case
    {
        std::string path;
        bool allowed;
    } cases[] = {
        {dir / "fw.bin", true},       {"fw.bin", false}, {dir / "sub/../fw.bin", false}, {dir / "sub", false},
        {dir / "missing.bin", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanService::FirmwarePathAllowed(c.path), c.allowed) << c.path;
}

// A manager of its own: names count from 1 and belong to who began them.
TEST(ScanManagerSessions, NamedInOrderAndOwned)
{
    nuvtest::ManualClock clock;
    cmdtest::CmdServiceBus bus;
    auto script = std::make_shared<nuvtest::ScanScript>();
    ScanManager manager;
    manager.SetSessionFactory(scripted(script));
    const RequestPeer alice = RequestPeer::localUser(501);
    const RequestPeer bob = RequestPeer::localUser(502);
    int reason = -1;
    std::string name;

    // Without a device manager the answer is the same as for a busy scanner. The refused call uses
    // up no number: the next session is still SCAN1.
    EXPECT_FALSE(manager.Begin(nullptr, alice, &reason, &name));
    EXPECT_EQ(reason, ScanManager::kBusy);
    EXPECT_TRUE(manager.Begin(bus.manager(), alice, &reason, &name));
    EXPECT_EQ(reason, ScanManager::kOpened);
    EXPECT_EQ(name, "SCAN1");
    EXPECT_EQ(manager.GetSession(alice), "SCAN1");
    EXPECT_EQ(manager.GetSession(bob), "");
    // Knowing the name is not enough; the peer has to be the one who began the session.
    EXPECT_FALSE(manager.Continue("SCAN1", bob));
    EXPECT_FALSE(manager.End("SCAN1", bob));
    // The scanner has room for one session, whoever asks. This refusal takes no number either,
    // which is why bob gets SCAN2 further down.
    EXPECT_FALSE(manager.Begin(bus.manager(), bob, &reason, &name));
    EXPECT_EQ(reason, ScanManager::kBusy);
    EXPECT_TRUE(manager.End("SCAN1", alice));
    EXPECT_EQ(manager.GetSession(alice), "");
    EXPECT_TRUE(manager.Begin(bus.manager(), bob, &reason, &name));
    EXPECT_EQ(name, "SCAN2");
    // Unlike End, Close takes no peer and so makes no check of the owner.
    manager.Close("SCAN2");
    EXPECT_EQ(manager.GetSession(bob), "");

    // A factory that returns null means there is no scanner to open, which is reported with a
    // reason different from busy.
    manager.SetSessionFactory([](slice::device::DeviceManager&) { return nullptr; });
    EXPECT_FALSE(manager.Begin(bus.manager(), alice, &reason, &name));
    EXPECT_EQ(reason, ScanManager::kNoScanner);
    EXPECT_EQ(script->sessionsAlive, 0);
}

// Requests go through the bus to the process-wide ScanManager::instance(), so its open sessions
// and its count of names carry over from one test to the next. Tests therefore clean up after
// themselves and do not expect a fixed session number.
class ScanServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // On an unmanaged printer SCAN.Begin is refused with 1302 before any session is made.
        bus_.setManaged(true);
        ScanManager::instance().SetSessionFactory(scripted(script_));
    }
    void TearDown() override
    {
        // Several tests leave their session open. Left in the shared manager, it would make the
        // next test's Begin fail as busy. This covers alice and bob; a test that begins a session
        // as another peer has to end it itself.
        for (const RequestPeer& peer : {alice_, bob_}) {
            const std::string open = ScanManager::instance().GetSession(peer);
            if (!open.empty())
                ScanManager::instance().End(open, peer);
        }
        // An empty factory puts the platform's own session back, and the manager lets go of this
        // test's script.
        ScanManager::instance().SetSessionFactory({});
    }

    // The result is compared as JSON text, so a string result keeps its quotes: "OK" is expected
    // with them. A code of 0 means success.
    Answer ask(const std::string& method, const std::string& params, const RequestPeer& peer)
    {
        return answerOf(bus_.ask(request(method, params), peer));
    }
    Answer ask(const std::string& method, const std::string& params) { return ask(method, params, alice_); }
    // The open session's name, "SCAN<n>", as a JSON text.
    std::string begin(const RequestPeer& peer)
    {
        const Answer begun = ask("SCAN.Begin", R"({"device":"P"})", peer);
        // An ASSERT cannot stand in a function that returns a value, so a failed begin is reported
        // here and the test goes on.
        EXPECT_EQ(begun.code, 0);
        return begun.result;
    }
    // The session goes in without added quotes, since begin() returns it already quoted. For SCAN1
    // and "images":"TOP" the result is {"session":"SCAN1","images":"TOP"}; an empty `more` leaves
    // the comma out too.
    std::string withSession(const std::string& session, const std::string& more)
    {
        return R"({"session":)" + session + (more.empty() ? "" : "," + more) + "}";
    }
    // The lock is needed because a request on another thread may be using or releasing a session
    // at this moment.
    int alive()
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        return script_->sessionsAlive;
    }

    // Members are destroyed in reverse order, so the clock outlives the bus. TearDown has ended
    // the sessions before either goes.
    nuvtest::ManualClock clock_;
    cmdtest::CmdServiceBus bus_;
    std::shared_ptr<nuvtest::ScanScript> script_ = std::make_shared<nuvtest::ScanScript>();
    RequestPeer alice_ = RequestPeer::localUser(501);
    RequestPeer bob_ = RequestPeer::localUser(502);
};

TEST_F(ScanServiceTest, SessionNamesComeAndGo)
{
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
    const std::string first = begin(alice_);
    // This has to be an ASSERT: on a shorter or different text the substr and stoi below could
    // throw.
    ASSERT_EQ(first.rfind("\"SCAN", 0), 0u) << first;
    // Position 5 skips the opening quote and the four letters of SCAN. For "SCAN7" that leaves 7
    // and the closing quote, where stoi stops.
    const int number = std::stoi(first.substr(5));
    EXPECT_EQ(ask("SCAN.GetSession", "").result, first);
    EXPECT_EQ(ask("SCAN.End", withSession(first, "")).result, R"("OK")");
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
    EXPECT_EQ(begin(alice_), "\"SCAN" + std::to_string(number + 1) + "\"");

    // Ended once, a name is invalid; so is the empty one.
    const std::string second = ask("SCAN.GetSession", "").result;
    EXPECT_EQ(ask("SCAN.End", withSession(second, "")).code, 0);
    EXPECT_EQ(ask("SCAN.End", withSession(second, "")).code, 1902);
    EXPECT_EQ(ask("SCAN.End", withSession(R"("")", "")).code, 1902);
    EXPECT_EQ(alive(), 0);
}

// A session of somebody else answers 1902, the same code as a name that has ended, so the reply
// does not tell bob that the name is in use. Begin answers 1901 because the scanner is taken.
TEST_F(ScanServiceTest, AnotherUserNeitherSeesNorUsesTheSession)
{
    const std::string session = begin(alice_);
    script_->reply = "OK\r";
    struct Case
    {
        const char* method;
        std::string params;
        int code;
    } cases[] = {
        {"SCAN.End", withSession(session, ""), 1902},
        {"SCAN.GetImages", withSession(session, R"("images":"TOP")"), 1902},
        {"SCAN.Acquire", withSession(session, ""), 1902},
        {"SCAN.SendCommand", withSession(session, R"("command":"Rscan")"), 1902},
        {"SCAN.Begin", R"({"device":"P"})", 1901},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.method, c.params, bob_).code, c.code) << c.method;
    EXPECT_EQ(ask("SCAN.GetSession", "", bob_).result, R"("")");
    EXPECT_EQ(ask("SCAN.GetSession", "", RequestPeer::tcp()).result, R"("")");
    // The refusals came before the session was touched: nothing was scanned and no command was
    // sent.
    EXPECT_EQ(script_->acquisitions, 0);
    EXPECT_TRUE(script_->commands.empty());

    // The owner still has it.
    EXPECT_EQ(ask("SCAN.SendCommand", withSession(session, R"("command":"Rscan")")).code, 0);
    EXPECT_EQ(ask("SCAN.End", withSession(session, "")).code, 0);

    // A peer nobody can tell from another could never end a session: none is opened.
    EXPECT_EQ(ask("SCAN.Begin", R"({"device":"P"})", RequestPeer()).code, -32603);
    // The scanner was free at that point, since alice had ended her session, so it was the peer
    // that was refused and not a second session.
    EXPECT_EQ(script_->sessionsMade, 1);
}

// A request with "device" wants a session of its own, so it is refused while any session is open,
// even for the user who holds that session.
TEST_F(ScanServiceTest, AnOpenSessionKeepsTheScannerBusy)
{
    begin(alice_);
    nuvtest::TempDir dir("nuvscanfw");
    nuvtest::writeFile(dir / "fw.bin", "firmware");
    // The file exists and its path is acceptable; otherwise the update could fail with -32602 for
    // the path instead of 1901 for the busy scanner.
    const std::string update = R"({"device":"P","path":")" + (dir / "fw.bin") + "\"}";
    struct Case
    {
        const char* method;
        std::string params;
    } cases[] = {
        {"SCAN.Begin", R"({"device":"P"})"},
        {"SCAN.Version", R"({"device":"P"})"},
        {"SCAN.FirmwareUpdate", update},
        {"SCAN.Acquire", R"({"device":"P","images":"TOP"})"},
        {"SCAN.SendCommand", R"({"device":"P","command":"Rscan"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.method, c.params).code, 1901) << c.method;
        EXPECT_EQ(ask(c.method, c.params, bob_).code, 1901) << c.method;
    }
    EXPECT_EQ(script_->sessionsMade, 1);
    EXPECT_TRUE(script_->firmwarePaths.empty());
}

TEST_F(ScanServiceTest, RequestsRefusedBeforeAnySession)
{
    // A missing parameter is found before the session is looked up: GetImages with "SCAN1" but no
    // images answers -32600, not 1902. A null value counts as present, so it passes that check and
    // fails later, with -32603 for the device and 1902 for the session.
    struct Case
    {
        const char* method;
        std::string params;
        int code;
    } cases[] = {
        {"SCAN.Nothing", R"({"device":"P"})", -32601},
        {"SCAN.Version", "", -32600},
        {"SCAN.Version", R"({"name":"P"})", -32600},
        {"SCAN.FirmwareUpdate", R"({"device":"P"})", -32600},
        {"SCAN.Begin", "[1]", -32600},
        {"SCAN.Acquire", R"({"device":"P"})", -32600},
        {"SCAN.Acquire", R"({"options":"DPI=1"})", -32600},
        {"SCAN.GetImages", R"({"session":"SCAN1"})", -32600},
        {"SCAN.SendCommand", R"({"command":"Rscan"})", -32600},
        {"SCAN.SendCommand", R"({"device":"P"})", -32600},
        {"SCAN.End", R"({})", -32600},
        {"SCAN.FirmwareUpdate", R"({"path":"/x"})", -32603}, // the lookup cannot read "device"
        {"SCAN.Version", R"({"device":"Q"})", 1100},
        {"SCAN.Begin", R"({"device":null})", -32603},
        {"SCAN.GetImages", R"({"session":null,"images":"TOP"})", 1902},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.method, c.params).code, c.code) << c.method << " " << c.params;
    bus_.setManaged(false);
    EXPECT_EQ(ask("SCAN.Begin", R"({"device":"P"})").code, 1302);
    EXPECT_EQ(script_->sessionsMade, 0);
}

TEST_F(ScanServiceTest, OptionsThenAcquisitionThenImages)
{
    const std::string session = begin(alice_);
    // A refused option: nothing scanned, the other options set.
    EXPECT_EQ(ask("SCAN.Acquire", withSession(session, R"("options":"DPI=2,WIDTH=100")")).code, 1903);
    // DPI=2 was refused and stopped the scan, but WIDTH=100 from the same list stays in the
    // session and shows up in the next acquisition below.
    EXPECT_EQ(script_->acquisitions, 0);

    script_->images[NUVARA_SCAN_IMAGE_TOP] = {'f', 'r', 'o'};
    script_->images[NUVARA_SCAN_IMAGE_BOTTOM_IR] = {'\0', 'b'};
    EXPECT_EQ(ask("SCAN.Acquire", withSession(session, R"("options":"dpi = 1,CARD_SPEED")")).result,
              R"("OK")");
    EXPECT_EQ(script_->acquisitions, 1);
    // Each option as the session kept it (it also holds its own defaults).
    const std::map<nuvara_scan_opt_e, int> kept = script_->optionsAtLastAcquisition;
    EXPECT_EQ(kept.at(NUVARA_SCAN_OPT_WIDTH), 100);
    // The request said DPI=1 and the session holds 600: the stored value is the session's own
    // setting for that choice, not the number sent.
    EXPECT_EQ(kept.at(NUVARA_SCAN_OPT_DPI), 600);
    EXPECT_EQ(kept.at(NUVARA_SCAN_OPT_CARD_SPEED), 0);

    // The answer lists the images by name in alphabetical order, BOTTOM_IR before TOP, although
    // the request names TOP first.
    const std::string images = R"({"images":{"BOTTOM_IR":"base64:)" + base64(std::string("\0b", 2)) +
                               R"(","TOP":"base64:)" + base64("fro") + R"("}})";
    EXPECT_EQ(ask("SCAN.GetImages", withSession(session, R"("images":" top,BOTTOM_IR,,FRONT,TOP")")).result,
              images);
    // Neither of these images was scanned, which is an error here. An acquisition that names
    // images answers with them instead of "OK", as the next line shows.
    EXPECT_EQ(ask("SCAN.GetImages", withSession(session, R"("images":"BOTTOM,TOP_IR")")).code, 1904);
    EXPECT_EQ(ask("SCAN.Acquire", withSession(session, R"("images":"TOP,BOTTOM_IR")")).result, images);

    script_->acquisitionAccepted = false;
    EXPECT_EQ(ask("SCAN.Acquire", withSession(session, "")).code, 1905);
    // The images of the last good scan stay.
    EXPECT_EQ(ask("SCAN.GetImages", withSession(session, R"("images":"TOP")")).code, 0);
}

TEST_F(ScanServiceTest, AcquisitionInItsOwnSessionAnswersTheImagesAndCloses)
{
    script_->images[NUVARA_SCAN_IMAGE_TOP] = {'f'};
    // "session" is ignored beside "device".
    const Answer scanned = ask("SCAN.Acquire", R"({"device":"P","session":"SCAN9","images":"TOP"})");
    EXPECT_EQ(scanned.result, R"({"images":{"TOP":"base64:Zg=="}})");
    // The script has no BOTTOM image. Acquire then answers "OK" because the scan itself worked,
    // where GetImages would answer 1904.
    EXPECT_EQ(ask("SCAN.Acquire", R"({"device":"P","images":"BOTTOM"})").result, R"("OK")");
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
    // Each request opened and closed a session of its own; the second would have been refused as
    // busy had the first stayed open.
    EXPECT_EQ(script_->sessionsMade, 2);
    EXPECT_EQ(alive(), 0);
}

// With an answer from the scanner, "code" is the number of bytes received and not the script's
// replyCode: "ABCD\r" gives 5, counting the carriage return that "data" leaves out. A failed
// command keeps its -1 and has the number 0 as data.
TEST_F(ScanServiceTest, CommandsAndTheirReplies)
{
    const std::string session = begin(alice_);
    struct Case
    {
        std::string reply;
        int replyCode;
        std::string result;
    } cases[] = {
        {"ABCD\r", 1, R"({"code":5,"data":"ABCD"})"},
        {"ABCD", 1, R"({"code":4,"data":"ABCD"})"},
        {std::string("\0AB", 3), 1, R"({"code":3,"data":"base64:AEFC"})"},
        {"", -1, R"({"code":-1,"data":0})"},
    };
    for (const Case& c : cases) {
        script_->reply = c.reply;
        script_->replyCode = c.replyCode;
        EXPECT_EQ(ask("SCAN.SendCommand", withSession(session, R"("command":"Rscan")")).result, c.result);
    }
    // Base64 commands are sent byte for byte, zero bytes included.
    const std::string bytes("S\0\x1b", 3);
    EXPECT_EQ(
        ask("SCAN.SendCommand", withSession(session, R"("command":"base64:)" + base64(bytes) + "\"")).code,
        0);
    // Bad Base64 is refused and nothing is sent.
    EXPECT_EQ(ask("SCAN.SendCommand", withSession(session, R"("command":"base64:U!!")")).code, -32602);
    // Four commands come from the table and one from the Base64 request. The refused one left no
    // entry.
    EXPECT_EQ(script_->commands, (std::vector<std::string>{"Rscan", "Rscan", "Rscan", "Rscan", bytes}));

    // With "device" the command runs in a session of its own.
    ASSERT_EQ(ask("SCAN.End", withSession(session, "")).code, 0);
    script_->reply = "OK\r";
    // The last case of the table left -1 here, which would make this command fail.
    script_->replyCode = 1;
    EXPECT_EQ(ask("SCAN.SendCommand", R"({"device":"P","command":"Rfv"})").result,
              R"({"code":3,"data":"OK"})");
    EXPECT_EQ(alive(), 0);
}

TEST_F(ScanServiceTest, VersionAndFirmwareUpdate)
{
    EXPECT_EQ(ask("SCAN.Version", R"({"device":"P"})").result, R"("SCAN-FW 1.0")");
    // An empty version text from the scanner is treated as a failure and not returned as an empty
    // result.
    script_->version.clear();
    EXPECT_EQ(ask("SCAN.Version", R"({"device":"P"})").code, -32603);

    nuvtest::TempDir dir("nuvscanfw");
    nuvtest::writeFile(dir / "fw.bin", "firmware");
    // The path is put into the JSON as it is, so it must not contain quotes or backslashes.
    const auto update = [&](const std::string& path) {
        return ask("SCAN.FirmwareUpdate", R"({"device":"P","path":")" + path + "\"}");
    };
    EXPECT_EQ(update(dir / "fw.bin").result, R"("OK")");
    EXPECT_EQ(update("fw.bin").code, -32602);
    // This path leaves the directory and comes back to the same, existing file. It is refused for
    // its ".." step, like the one in FirmwarePaths.
    EXPECT_EQ(update(dir / "../" + std::filesystem::path(dir.path()).filename().string() + "/fw.bin").code,
              -32602);
    EXPECT_EQ(update(dir.path()).code, -32602);
    script_->firmwareAccepted = false;
    EXPECT_EQ(update(dir / "fw.bin").code, -32603);
    // Both entries are the good path: once accepted and once turned down by the scanner, with
    // -32603. The three paths refused with -32602 never reached a session.
    EXPECT_EQ(script_->firmwarePaths, (std::vector<std::string>{dir / "fw.bin", dir / "fw.bin"}));
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
    EXPECT_EQ(alive(), 0);
}

// "End" from another connection while a command of the session runs: the
// session stays until the command is done.
TEST_F(ScanServiceTest, SessionLivesUntilItsLastRequestEnds)
{
    const std::string session = begin(alice_);
    std::promise<void> inCommand;
    std::promise<void> release;
    // A shared_future can be copied, so the lambda that captures it can be copied too; a plain
    // future would make it move-only.
    std::shared_future<void> released = release.get_future().share();
    script_->reply = "OK\r";
    script_->duringCommand = [&inCommand, released] {
        // A promise can be set once, so this hook serves a single command; a second one would
        // throw here.
        inCommand.set_value();
        released.wait();
    };
    std::string reply;
    std::thread command([&] {
        reply = bus_.ask(request("SCAN.SendCommand", withSession(session, R"("command":"Rscan")")), alice_);
    });
    // Without this wait, End could arrive before the command has found its session, and the
    // command would be answered 1902.
    inCommand.get_future().wait();
    // End returns at once and does not wait for the running command. A check that leaves the test
    // here would destroy a joinable thread and terminate the program, so these are EXPECTs.
    EXPECT_EQ(ask("SCAN.End", withSession(session, "")).code, 0);
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
    // The name is already gone, but the running request still holds the session object.
    EXPECT_EQ(alive(), 1);
    // The command has to be released before the join, or both threads would wait for each other.
    // `reply` is read only after the join, when the other thread no longer writes it.
    release.set_value();
    command.join();
    EXPECT_EQ(answerOf(reply).result, R"({"code":3,"data":"OK"})");
    EXPECT_EQ(alive(), 0);
}

// Without a script the printer's own session answers: this platform's
// scanner module has no version.
TEST_F(ScanServiceTest, PlatformSessionHasNoVersion)
{
    ScanManager::instance().SetSessionFactory({});
    // The printer does not report a scanner yet, so the request ends with 1900 before a session is
    // asked for its version.
    EXPECT_EQ(ask("SCAN.Version", R"({"device":"P"})").code, 1900);
    // With the flag raised, and the clock moved on so that the status is read anew, the same
    // request gets past the scanner check and fails with -32603 for want of a version.
    ASSERT_TRUE(bus_.printer().raiseFlag("CFG_SCANNER"));
    clock_.advance(std::chrono::milliseconds(250)); // past the cached status
    EXPECT_EQ(ask("SCAN.Version", R"({"device":"P"})").code, -32603);
    // A command the platform's session cannot carry out is still a successful request: the failure
    // is told by the -1 in its result, not by an error code.
    EXPECT_EQ(ask("SCAN.SendCommand", R"({"device":"P","command":"Rscan"})").result,
              R"({"code":-1,"data":0})");
    EXPECT_EQ(ask("SCAN.GetSession", "").result, R"("")");
}

} // namespace
