/*
 * Runs the Server slice inside the test process and checks it from two sides: method pushes on the
 * bus, which answer a code and a text, and client connections to its request, resource and TCP
 * sockets. ServerSliceFixture supplies the bus, a private root and the configuration map. Tests of
 * the running slice share a fixture class that starts it before each body; tests of the start-up,
 * or of what lies at the socket path beforehand, build their own ServerSliceFixture and call
 * startSlice() when the scene is set. Settings of a server change only while that server is
 * stopped, so the order of set, start and stop pushes matters throughout.
 */
#include "ServerSliceFixture.h"

#include <nuvara/utils/FileAclUtils.h>

#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <sstream>

using nuvtest::Client;
using nuvtest::freePort;
using nuvtest::ServerSliceFixture;
using nuvtest::tcpClient;
namespace ids = nuvcore::slice;

namespace {

using TextMap = std::map<std::string, std::string>;

// The request supervisor doubles send a request back as it came, so tests read exactly this many
// bytes and compare them with the same text. Any shorter prefix leaves the outer brace open and so
// makes a request that is half-way.
const std::string kRequest = R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo"})";

// Returns the code of the push and puts the answered text into `value`. When the slice answers no
// text, `value` keeps what it held before, so a caller that expects an empty text must pass in an
// empty one.
int pushGet(ServerSliceFixture& service, int method, const std::string& key, std::string* value)
{
    // The in-object carries a pointer to a text, not the text itself. The local copy gives a
    // pointer that is not const and lives until push() has returned and unregistered it.
    std::string text = key;
    return service.push(method, Poco::Any(&text), value);
}

// Takes the map by value because the in-object needs a non-const pointer to it; this lets callers
// pass a braced list or a const map. Only the code is returned, the answered text is dropped.
int pushSet(ServerSliceFixture& service, int method, TextMap map)
{
    std::string out;
    return service.push(method, Poco::Any(&map), &out);
}

// Gives each test a slice of its own with both Unix sockets serving and TCP off, since the default
// configuration has no "RequestServer.tcpenabled". The slice is stopped by the destructor of
// ServerSliceFixture, also when a test ends early.
class ServerSliceTest : public ::testing::Test
{
protected:
    ServerSliceTest()
    {
        // The default port is "0", which would let the system choose one the tests do not know; a
        // port picked beforehand tells them where to connect.
        auto config = ServerSliceFixture::defaultConfig();
        config["RequestServer.tcpport"] = std::to_string(port);
        service = std::make_unique<ServerSliceFixture>(config);
    }
    void SetUp() override
    {
        // The skip is a return from the function it stands in. In SetUp it also keeps the test
        // body from running, so the bodies of this class need no check of their own.
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        ASSERT_EQ(service->startSlice(), 0) << service->log();
    }

    // Member initialisers run before the constructor's body, so the port is already known when the
    // body writes it into the configuration.
    int port = freePort();
    std::unique_ptr<ServerSliceFixture> service;
};

} // namespace

TEST_F(ServerSliceTest, ServersStartedByDefault)
{
    EXPECT_EQ(service->pushText(ids::ServerSlice_IsRequestTcpServerStarted), "false");
    EXPECT_EQ(service->pushText(ids::ServerSlice_IsRequestIpcServerStarted), "true");
    EXPECT_EQ(service->pushText(ids::ServerSlice_IsResourceIpcServerStarted), "true");
    // These two methods are given as bare numbers, with no in-object and no place for a text, so
    // the code 1 is all that is checked.
    EXPECT_EQ(service->push(81, std::nullopt, nullptr), 1);
    EXPECT_EQ(service->push(65, std::nullopt, nullptr), 1);
    // A refused connection would also fit a socket that is bound but not listening. The bind on
    // every address that follows rules that out as well.
    EXPECT_FALSE(tcpClient(port).connected());
    EXPECT_TRUE(nuvtest::portIsFree(port)) << "TCP off holds no listening socket";
}

// The method pushed, not the prefix of the key, decides which server answers:
// "ResourceServer.pipeaddr" asked of the request server gives the request socket. The configured
// name "Trmx2Server00" comes back as "/var/run/Trmx2Server00.sock", without the test root that
// requestSocket() puts before it.
TEST_F(ServerSliceTest, ParametersAreReadThroughTheSlice)
{
    struct Case
    {
        int method;
        const char* key;
        // The answer of the push: 0 when the key is known, 9 when it is not.
        int code;
        const char* value;
    } cases[] = {
        {ids::ServerSlice_GetRequestIpcParam, "ServerManager.requestlanguageversion", 0, "4.0"},
        {ids::ServerSlice_GetRequestIpcParam, "ServerManager.version", 0, "TODO"},
        {ids::ServerSlice_GetRequestIpcParam, "ResourceServer.pipeaddr", 0, "/var/run/Trmx2Server00.sock"},
        {ids::ServerSlice_GetResourceIpcParam, "RequestServer.pipeaddr", 0,
         "/var/run/Trmx2ServerResources00.sock"},
        {ids::ServerSlice_GetRequestIpcParam, "PipeConnectionSupervisor.shutdowntimeout", 0, "5000"},
        {ids::ServerSlice_GetRequestIpcParam, "RequestServer.maxqueued", 0, "64"},
        {ids::ServerSlice_GetRequestTcpParam, "TcpConnectionSupervisor.receivetimeout", 0, "5000"},
        {ids::ServerSlice_GetRequestIpcParam, "No.such.key", 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string value;
        EXPECT_EQ(pushGet(*service, c.method, c.key, &value), c.code);
        EXPECT_EQ(value, c.value);
    }
    // The port is chosen at run time, so it cannot stand in the table of constant texts above.
    std::string value;
    EXPECT_EQ(pushGet(*service, ids::ServerSlice_GetRequestTcpParam, "RequestServer.tcpport", &value), 0);
    EXPECT_EQ(value, std::to_string(port));
    // An in-object of the wrong type has a code of its own, 8, apart from the 9 of an unknown key.
    TextMap notText;
    EXPECT_EQ(service->push(ids::ServerSlice_GetRequestIpcParam, Poco::Any(&notText), &value), 8);
}

TEST_F(ServerSliceTest, SetParamIsRefusedWhileTheServerRuns)
{
    // Accepted because the TCP server is still stopped. The comma is read as a thousands
    // separator, so "2,000" is kept as 2000.
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "TcpConnectionSupervisor.receivetimeout"}, {"Value", "2,000"}}),
              0);
    std::string value;
    pushGet(*service, ids::ServerSlice_GetRequestTcpParam, "TcpConnectionSupervisor.receivetimeout", &value);
    EXPECT_EQ(value, "2000") << "answered as a number";

    std::string ok;
    ASSERT_EQ(service->push(ids::ServerSlice_StartRequestTcpServer, std::nullopt, &ok), 0);
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpport"}, {"Value", "9100"}}),
              6);
    // The TCP server runs here too, yet the answer is 7 and not 6: a map with a third entry is
    // turned down for its shape before the running server counts.
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpport"}, {"Value", "9100"}, {"Other", "x"}}),
              7);
    // The request socket server has been running since SetUp, so it refuses without having been
    // started here.
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestIpcParam, {{"Key", "x"}, {"Value", "y"}}), 6);
    std::string notMap = "text";
    EXPECT_EQ(service->push(ids::ServerSlice_SetRequestTcpParam, Poco::Any(&notMap), &value), 5);
}

TEST_F(ServerSliceTest, TcpServerAnswersOnlyWhileStarted)
{
    ASSERT_EQ(service->pushText(ids::ServerSlice_StartRequestTcpServer), "OK");
    EXPECT_EQ(service->pushText(ids::ServerSlice_IsRequestTcpServerStarted), "true");
    {
        // The inner block closes the client before the server is stopped. The side that closes
        // first keeps its port in TIME_WAIT; if that were the server, portIsFree(), which binds
        // without SO_REUSEADDR, could find the port still taken after the stop.
        Client client = tcpClient(port);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(kRequest));
        EXPECT_EQ(client.read(kRequest.size()), kRequest);
    }
    EXPECT_EQ(service->pushText(ids::ServerSlice_StopRequestTcpServer), "OK");
    EXPECT_EQ(service->pushText(ids::ServerSlice_StopRequestTcpServer), "OK") << "stopping a stopped server";
    EXPECT_FALSE(tcpClient(port).connected());
    EXPECT_TRUE(nuvtest::portIsFree(port));

    // A port changed while stopped is the one bound at the next start; a text
    // that is no number keeps it.
    const int next = freePort();
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpport"}, {"Value", std::to_string(next)}}),
              0);
    // The answer is 0 although the value is not taken over, so the code alone does not show that a
    // setting changed. The connection to `next` below does.
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpport"}, {"Value", "ninety"}}),
              0);
    ASSERT_EQ(service->pushText(ids::ServerSlice_StartRequestTcpServer), "OK");
    Client client = tcpClient(next);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(kRequest));
    EXPECT_EQ(client.read(kRequest.size()), kRequest);
}

// A stop removes the socket file, the next start makes it again.
TEST_F(ServerSliceTest, RequestSocketStopsAndStartsAgain)
{
    EXPECT_EQ(service->pushText(ids::ServerSlice_StopRequestIpcServer), "OK");
    EXPECT_EQ(service->pushText(ids::ServerSlice_IsRequestIpcServerStarted), "false");
    EXPECT_FALSE(service->request().connected());
    EXPECT_FALSE(std::filesystem::exists(service->requestSocket()));
    EXPECT_EQ(service->pushText(ids::ServerSlice_StartRequestIpcServer), "OK");
    EXPECT_TRUE(std::filesystem::exists(service->requestSocket()));
    Client client = service->request();
    ASSERT_TRUE(client.send(kRequest));
    EXPECT_EQ(client.read(kRequest.size()), kRequest);
}

// The shutdown ends the connections still open, joining them, before the
// slice goes.
TEST_F(ServerSliceTest, ShutdownClosesOpenConnections)
{
    // Ten characters open the JSON object without closing it, so the server is left waiting for
    // the rest.
    Client halfway = service->request();
    ASSERT_TRUE(halfway.send(kRequest.substr(0, 10)));
    Client idle = service->resource();
    // A connect succeeds as soon as the connection is queued, before the server has accepted it.
    // Waiting for the count makes sure that the stop meets two open connections; the count covers
    // the request and the resource server together.
    ASSERT_TRUE(nuvtest::pollUntil(
        [&] { return service->server()->serverManager()->connections().openCount() == 2; }));
    // Destroys the slice while both clients are still open. The fixture's destructor calls this
    // again, which does nothing once the slice is gone.
    service->stopSlice();
    EXPECT_TRUE(halfway.closedByPeer());
    EXPECT_TRUE(idle.closedByPeer());
}

TEST_F(ServerSliceTest, SocketFileOpensOnlyToTheSuiteAndThePrintingGroup)
{
    struct stat status = {};
    ASSERT_EQ(::stat(service->requestSocket().c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // On a file with an access control list the middle digit of the mode shows the list's mask,
    // not the rights of the owning group. The last digit, 0, is what shuts out everybody else.
    EXPECT_EQ(status.st_mode & 0777, 0770u);
    const group* nuvara = ::getgrnam("_nuvara");
    ASSERT_NE(nuvara, nullptr);
    EXPECT_EQ(status.st_gid, nuvara->gr_gid);

    const std::string printing = nuvara::FileAclUtils::printingGroup();
    ASSERT_FALSE(printing.empty());
    const gid_t printingGid = ::getgrnam(printing.c_str())->gr_gid;
    acl_t acl = ::acl_get_file(service->requestSocket().c_str(), ACL_TYPE_ACCESS);
    ASSERT_NE(acl, nullptr);
    bool found = false;
    acl_entry_t entry;
    // acl_get_entry() returns 1 as long as it delivers an entry. The first call must ask for the
    // first entry, the later ones for the next.
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        ::acl_get_tag_type(entry, &tag);
        // ACL_GROUP marks the entries for named groups. The owning group's entry has another tag
        // and no qualifier to read.
        if (tag != ACL_GROUP)
            continue;
        // The qualifier is an allocated copy of the group id, which has to be released with
        // acl_free() in each round, as the list itself is after the loop.
        auto* qualifier = static_cast<gid_t*>(::acl_get_qualifier(entry));
        if (*qualifier == printingGid) {
            acl_permset_t permissions;
            ::acl_get_permset(entry, &permissions);
            // On Linux, connecting to a Unix-domain socket takes write permission on its file, so
            // read alone would not let the printing group in.
            found = ::acl_get_perm(permissions, ACL_READ) == 1 && ::acl_get_perm(permissions, ACL_WRITE) == 1;
        }
        ::acl_free(qualifier);
    }
    ::acl_free(acl);
    EXPECT_TRUE(found) << "read and write for " << printing;
}

// Tries the connection from a child process that has become "nobody" and passes the outcome back
// as its exit status: 0 means refused for lack of permission.
TEST_F(ServerSliceTest, OthersCannotConnect)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop a child to nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string path = service->requestSocket();
    // The folders on the way, up to the test's own temporary folder, stay
    // searchable for the child. Those above it (the system's /tmp) are not
    // this test's to change.
    const std::filesystem::path own = std::filesystem::path(service->root().root()).parent_path();
    // The loop below ends only when it meets `own` on the way up. From a path outside it would
    // change the system's folders and then stay at "/", whose parent is "/" again. The added "/"
    // keeps a folder whose name merely begins like `own` from matching.
    ASSERT_EQ(path.rfind(own.string() + "/", 0), 0u) << path << " is not below " << own;
    // A closed folder on the way would answer EACCES just as the socket does, and the test would
    // pass without having reached the socket file. The check for `own` comes after the chmod, so
    // that folder is opened too.
    for (std::filesystem::path folder = std::filesystem::path(path).parent_path();;
         folder = folder.parent_path()) {
        ::chmod(folder.c_str(), 0755);
        if (folder == own)
            break;
    }
    // The child leaves through _exit() on every path, so it runs neither the fixture's
    // destructors, which would stop the slice's servers, nor the rest of the test program.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user id is no longer root's, setgid() would be
        // refused.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        // Client::unix() restores the errno of the failed connect after closing its socket, so it
        // can be tested here. EACCES tells a refusal by permission from a missing file or a socket
        // nobody listens on.
        Client client = Client::unix(path);
        ::_exit(!client.connected() && errno == EACCES ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only a child that exited by itself has an exit status to read; one ended by a signal has
    // not.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: connected or another error; 2: could not drop to nobody";
}

// A socket file nothing answers on is replaced; a live one is never taken
// over: the second slice fails.
TEST(ServerSliceSocketFile, StaleFileIsReplacedLiveOneKept)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    // The constructor only prepares the root and the bus, so the left-over file can be put in
    // place before startSlice() comes upon it.
    ServerSliceFixture first;
    {
        // A socket file left behind: bound, then closed.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, first.requestSocket().c_str(), sizeof(address.sun_path) - 1);
        // bind() creates the file, and closing the socket does not remove it. What stays is a path
        // that exists and refuses connections.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_EQ(first.startSlice(), 0) << first.log();
    ASSERT_TRUE(first.request().connected());

    {
        // The configured address is a name that gets "/var/run/" before it and ".sock" after it. A
        // relative path with its extension cut off therefore leads out of the rival's root to the
        // first one's socket file.
        ServerSliceFixture rival;
        // The rival has a root of its own: its request address leads to the first's socket.
        rival.configure("RequestServer.pipeaddr",
                        std::filesystem::relative(first.requestSocket(), rival.root().real("/var/run"))
                            .replace_extension("")
                            .string());
        EXPECT_EQ(rival.startSlice(), 1);
        EXPECT_TRUE(rival.waitForLog("[Socket in use by another process]"));
    }
    // The rival's end removes no socket file it did not make.
    Client client = first.request();
    ASSERT_TRUE(client.send(kRequest));
    EXPECT_EQ(client.read(kRequest.size()), kRequest) << "the first service keeps its socket";
}

// The stop removes the socket file only while it is the one the server made:
// a file another program has put at the path since stays.
TEST(ServerSliceSocketFile, StopLeavesAFileItDidNotMake)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServerSliceFixture service;
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    // Removes only the name: the server goes on holding its socket, while the path is free for
    // another file.
    ASSERT_EQ(::unlink(service.requestSocket().c_str()), 0);
    const int other = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, service.requestSocket().c_str(), sizeof(address.sun_path) - 1);
    // Puts a different socket file at the very same path, so a stop that went by the name alone
    // would delete it.
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    service.stopSlice();
    EXPECT_TRUE(std::filesystem::exists(service.requestSocket()));
    // The resource socket was left alone and must go, which shows that the stop does remove files
    // and did not just skip this step.
    EXPECT_FALSE(std::filesystem::exists(service.resourceSocket()));
    ::close(other);
}

TEST(ServerSliceStartup, FailuresLeaveNoServerRunning)
{
    struct Case
    {
        const char* what;
        const char* key;
        const char* value;
        const char* line;
    } cases[] = {
        {"no request socket address", "RequestServer.pipeaddr", "", "RequestServer.pipeaddr is not set"},
        {"no resource socket address", "ResourceServer.pipeaddr", "", "ResourceServer.pipeaddr is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto config = ServerSliceFixture::defaultConfig();
        // Takes the key out of the map altogether, so the slice's configuration lookup answers
        // with no value.
        config.erase(c.key);
        ServerSliceFixture service(config);
        EXPECT_EQ(service.startSlice(), 1);
        EXPECT_NE(service.log().find(c.line), std::string::npos);
        EXPECT_NE(
            service.log().find("[ServerManager::Initialize] [Initialize Request IPC Server,  Request TCP "
                               "Server and Resource IPC Server] [fail]"),
            std::string::npos);
        // In the second case the request address is good, and still its socket must not answer:
        // one server that cannot start takes the others down with it.
        EXPECT_FALSE(service.request().connected());
        EXPECT_FALSE(service.resource().connected());
    }
}

TEST(ServerSliceStartup, SwitchesAreExact)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    const int port = freePort();
    auto config = ServerSliceFixture::defaultConfig();
    config["RequestServer.disablepipeserver"] = "true";
    // Only the exact text "true" switches TCP on; with the capital letter it stays off, and the
    // start still succeeds.
    config["RequestServer.tcpenabled"] = "True";
    config["RequestServer.tcpport"] = std::to_string(port);
    ServerSliceFixture service(config);
    ASSERT_EQ(service.startSlice(), 0);
    EXPECT_EQ(service.pushText(ids::ServerSlice_IsRequestIpcServerStarted), "false");
    EXPECT_EQ(service.pushText(ids::ServerSlice_IsRequestTcpServerStarted), "false");

    // The first service holds its own copy of the map, so changing it here affects only the
    // fixture built from it below.
    config["RequestServer.disablepipeserver"] = "false";
    config["RequestServer.tcpenabled"] = "true";
    // Written with a thousands separator.
    config["RequestServer.tcpport"] =
        std::to_string(port / 1000) + "," + std::to_string(port % 1000 + 1000).substr(1);
    service.stopSlice();
    ServerSliceFixture enabled(config);
    ASSERT_EQ(enabled.startSlice(), 0);
    EXPECT_EQ(enabled.pushText(ids::ServerSlice_IsRequestTcpServerStarted), "true");
    std::string value;
    pushGet(enabled, ids::ServerSlice_GetRequestTcpParam, "RequestServer.tcpport", &value);
    // The separator is gone from the answer. For port 40007 the text configured above is "40,007":
    // 7 + 1000 gives "1007", and dropping its first digit keeps the leading zeros.
    EXPECT_EQ(value, std::to_string(port));
    EXPECT_TRUE(tcpClient(port).connected());
}

// Another program on the TCP port: with TCP off nothing is bound, so nothing
// notices; with TCP on the start of the TCP server fails, is logged, and the
// slice comes up without it. A later start asked for fails the same way.
TEST(ServerSliceStartup, PortHeldByAnotherProgram)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    nuvtest::HeldPort held;
    // With port 0 the system would choose a free port for the slice, and no clash would occur.
    ASSERT_NE(held.port(), 0);
    for (const char* enabled : {"false", "true"}) {
        SCOPED_TRACE(enabled);
        auto config = ServerSliceFixture::defaultConfig();
        config["RequestServer.tcpenabled"] = enabled;
        config["RequestServer.tcpport"] = std::to_string(held.port());
        ServerSliceFixture service(config);
        ASSERT_EQ(service.startSlice(), 0) << service.log();
        EXPECT_EQ(service.pushText(ids::ServerSlice_IsRequestTcpServerStarted), "false");
        EXPECT_EQ(service.pushText(ids::ServerSlice_IsRequestIpcServerStarted), "true");
        EXPECT_EQ(service.pushText(ids::ServerSlice_IsResourceIpcServerStarted), "true");
        Client client = service.request();
        ASSERT_TRUE(client.send(kRequest));
        EXPECT_EQ(client.read(kRequest.size()), kRequest);
        const bool failureLogged =
            service.log().find("[ServerManager::Initialize] [Start Request TCP Server] [fail]") !=
            std::string::npos;
        EXPECT_EQ(failureLogged, std::string(enabled) == "true") << service.log();
        std::string answer;
        // Started through the bus, the same failure is handed to the caller as code 3, whereas
        // during the start-up it is only logged and startSlice() answers 0.
        EXPECT_EQ(service.push(ids::ServerSlice_StartRequestTcpServer, std::nullopt, &answer), 3);
    }
}

namespace {

// The addresses (hexadecimal, as /proc/net/tcp writes them) on which a
// socket listens on `port`.
std::set<std::string> listeningAddresses(int port)
{
    std::set<std::string> found;
    std::istringstream table(nuvtest::readFile("/proc/net/tcp"));
    std::string line;
    // The first line holds the column headings.
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const std::size_t colon = local.find(':');
        // State 0A is a listening socket. The local field reads like "0100007F:1F90": the port is
        // plain hexadecimal, here 8080, while the address shows its bytes reversed on a
        // little-endian machine, so this one is 127.0.0.1.
        if (state == "0A" && colon != std::string::npos &&
            std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            found.insert(local.substr(0, colon));
    }
    return found;
}

} // namespace

// The TCP server listens on the loopback address unless the configuration
// names another one; a network address is warned of at each start; an
// address that is not one leaves the service without TCP.
TEST(ServerSliceStartup, TcpListensOnTheLoopbackAddressUnlessConfigured)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    // Stops before the closing bracket because the logged line goes on with the address and port.
    const char* const warning =
        "[SliceServer] [TcpServer::StartServer] [Requests are accepted from the network";
    struct Case
    {
        const char* address; // null: no key
        // An empty set stands for a TCP server that did not start.
        std::set<std::string> listening;
        bool warned;
    } cases[] = {
        {nullptr, {"0100007F"}, false},  {"", {"0100007F"}, false},     {"127.0.0.1", {"0100007F"}, false},
        {"0.0.0.0", {"00000000"}, true}, {"not an address", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address ? c.address : "(no key)");
        const int port = freePort();
        auto config = ServerSliceFixture::defaultConfig();
        config["RequestServer.tcpenabled"] = "true";
        config["RequestServer.tcpport"] = std::to_string(port);
        if (c.address != nullptr)
            config["RequestServer.tcpaddress"] = c.address;
        ServerSliceFixture service(config);
        ASSERT_EQ(service.startSlice(), 0) << service.log();
        // The whole set is compared, so a further listener on another address would fail the test
        // too.
        EXPECT_EQ(listeningAddresses(port), c.listening);
        EXPECT_EQ(service.pushText(ids::ServerSlice_IsRequestTcpServerStarted),
                  c.listening.empty() ? "false" : "true");
        EXPECT_EQ(service.log().find(warning) != std::string::npos, c.warned) << service.log();
        if (c.listening.empty()) {
            EXPECT_NE(service.log().find("[ServerManager::Initialize] [Start Request TCP Server] [fail]"),
                      std::string::npos);
        } else {
            Client client = tcpClient(port);
            ASSERT_TRUE(client.send(kRequest));
            EXPECT_EQ(client.read(kRequest.size()), kRequest);
        }
    }
}

// The address, like the port, changes while the server is stopped and is
// the one bound at the next start; a text that is no address keeps it.
TEST_F(ServerSliceTest, TcpAddressChangesWhileStopped)
{
    const TextMap toNetwork = {{"Key", "RequestServer.tcpaddress"}, {"Value", "0.0.0.0"}};
    std::string value;
    // No address is configured here, so the answer is the built-in one.
    EXPECT_EQ(pushGet(*service, ids::ServerSlice_GetRequestTcpParam, "RequestServer.tcpaddress", &value), 0);
    EXPECT_EQ(value, "127.0.0.1");
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam, toNetwork), 0);
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpaddress"}, {"Value", "nowhere"}}),
              0);
    EXPECT_EQ(pushGet(*service, ids::ServerSlice_GetRequestTcpParam, "RequestServer.tcpaddress", &value), 0);
    EXPECT_EQ(value, "0.0.0.0");
    ASSERT_EQ(service->pushText(ids::ServerSlice_StartRequestTcpServer), "OK");
    EXPECT_EQ(listeningAddresses(port), std::set<std::string>{"00000000"});
    EXPECT_TRUE(service->waitForLog("[SliceServer] [TcpServer::StartServer] [Requests are accepted from the "
                                    "network on 0.0.0.0:" +
                                    std::to_string(port)));
    // The server runs by now, so even a valid address is refused.
    EXPECT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "RequestServer.tcpaddress"}, {"Value", "127.0.0.1"}}),
              6);
}

// A receive time-out set while the TCP server is stopped holds for the
// connections after the next start.
TEST_F(ServerSliceTest, TcpReceiveTimeoutTakesEffectAtTheNextStart)
{
    ASSERT_EQ(pushSet(*service, ids::ServerSlice_SetRequestTcpParam,
                      {{"Key", "TcpConnectionSupervisor.receivetimeout"}, {"Value", "100"}}),
              0);
    ASSERT_EQ(service->pushText(ids::ServerSlice_StartRequestTcpServer), "OK");
    Client client = tcpClient(port);
    // After five characters the client falls silent, so the server waits for the rest until its
    // receive time-out ends the connection.
    ASSERT_TRUE(client.send(kRequest.substr(0, 5)));
    // Blocks until the server closes. If it never did, the client's own 20 second guard would end
    // the wait with an error instead of an end of stream, and the check would fail.
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(service->waitForLog(
        "[SliceServer] [RequestTcpConnectionSupervisor::run] [Request receive timeout elapsed]"));
}
