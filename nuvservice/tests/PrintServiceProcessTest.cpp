// The print road through the service program (the real one with all its
// own slices, or the test service with a Print slice stand-in): an emulated
// printer behind a private cupsd queue, taken under supervision with
// SUPERVISION.AddDevice, printed on with PRINT requests over the request
// socket and with the device library's print session in automatic mode.
// The session items are read back over the resource socket; the calls the
// print service made to the Print slice are in the service log.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/print/PrintSession.h>
#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>

namespace {

using nuvtest::ManagedPrinterService;
using sliceServer::PrintService;

const std::string kNul(1, '\0');

class PrintServiceProcessTest : public ::testing::Test
{
protected:
    // False (the test skipped or failed) when the service does not run or
    // never supervises the printer. `program` runs with the test slices'
    // rules `printRules` for its Print slice.
    bool startService(const std::string& program = NUVSERVICE_PROGRAM, const std::string& printRules = "")
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = std::make_unique<ManagedPrinterService>(
            printRules,
            "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            program);
        service_->writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // The emulator does not model the raw-data synchronisation flag that
        // the job's checkpoints wait for: it stays on; the card's resolution
        // needs the extended-resolution option.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            EXPECT_TRUE(service_->printer().raiseFlag(flag)) << flag;
        // The job's last write of a card stays the open exchange of its
        // channel until the next card's first write; under the sanitizers a
        // card takes longer than the printer's usual 30 s of silence, which
        // would close that exchange first. What these tests check is the
        // road of the cards, not that limit.
        service_->emulator().setIdleTimeout(std::chrono::minutes(5));
        const std::string failure = service_->startSupervised();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    cmdtest::Answer ask(const std::string& method, const std::string& params)
    {
        const std::string reply = service_->ask("PRINT." + method, params);
        cmdtest::Answer answer;
        answer.code = ManagedPrinterService::errorCode(reply);
        answer.result = ManagedPrinterService::resultText(reply);
        return answer;
    }
    cmdtest::Answer setBitmap(const std::string& face, const std::vector<unsigned char>& file)
    {
        return ask("SetBitmap", R"({"session":"JOB000001","face":")" + face +
                                    R"(","panel":"color","data":")" + printtest::base64Data(file) + "\"}");
    }
    // The service's client (its paths inside the private root); its
    // resource socket is the request socket's name with "ServerResources"
    // for "Server".
    nuvara::NuvService client() const
    {
        nuvara::NuvService service;
        service.setUrl(std::string("/var/run/") + ManagedPrinterService::kPipe + ".sock");
        return service;
    }
    // The payload of a stored resource, read over the resource socket.
    std::string stored(const std::string& name)
    {
        const nuvara::NuvService client = this->client();
        nuvara::NuvResource resource(client, ManagedPrinterService::kPrinter);
        const int size = resource.read(name, nullptr, 0, 5000);
        if (size <= 0)
            return std::string();
        std::string bytes(static_cast<std::size_t>(size), '\0');
        resource.read(name, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), 5000);
        return bytes;
    }
    // The session items of JOB000001 still stored.
    std::vector<std::string> items()
    {
        const nuvara::NuvService client = this->client();
        nuvara::NuvResource resource(client, ManagedPrinterService::kPrinter);
        std::vector<std::string> left;
        for (const char* item : PrintService::kAllItems) {
            if (resource.existence(item + std::string(printtest::kJob), 5000) != 0)
                left.push_back(item);
        }
        return left;
    }
    // The Print slice methods the print service called, in order.
    std::vector<std::string> printCalls()
    {
        static const std::regex sent(
            R"(\[PrintService::sendToSlicePrint\] \[Method to send: PrintSlice\.(\w+)\])");
        std::vector<std::string> calls;
        for (const std::string& line : service_->service().lines()) {
            std::smatch match;
            if (std::regex_search(line, match, sent))
                calls.push_back(match[1]);
        }
        return calls;
    }
    int cardsDelivered() const { return service_->printer().state().job.cardsDelivered; }
    // Waits until the printer delivered `count` cards (the job prints after
    // the request has been answered).
    bool delivered(int count)
    {
        return ManagedPrinterService::pollEvery([&] { return cardsDelivered() >= count; }) &&
               cardsDelivered() == count;
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

// The session items in the service's Resource slice, the Print slice a test
// slice that answers every call.
TEST_F(PrintServiceProcessTest, SessionItemsInTheResourceSlice)
{
    if (!startService(NUVSERVICE_TESTSLICES, printtest::PrintServiceBus::defaultPrintRules()))
        return;
    EXPECT_EQ(ask("Begin", R"({"device":"P"})").result, "JOB000001");
    EXPECT_EQ(ask("Print", R"({"session":"JOB000001"})").code, 1703);

    const std::string service =
        "GColorProfileMode" + kNul + "NOPROFILE" + kNul + "IGSendSpoolerSession" + kNul + "OFF" + kNul;
    EXPECT_EQ(ask("Set", R"({"session":"JOB000001","data":"a=1;b=2"})").result, "OK");
    EXPECT_EQ(stored("$INT_VSDK_PRINT_OPTIONS_JOB000001"),
              "a" + kNul + "1" + kNul + "b" + kNul + "2" + kNul + service);
    EXPECT_EQ(ask("Set", R"({"session":"JOB000001","data":"k=v=w"})").result, "OK");
    EXPECT_EQ(stored("$INT_VSDK_PRINT_OPTIONS_JOB000001"), "k" + kNul + "v=w" + kNul + service);

    const std::vector<unsigned char> file = printtest::bmp24(3, 5);
    EXPECT_EQ(setBitmap("front", file).result, "OK");
    const std::string payload = stored("$INT_VSDK_PRINT_FRONT_COLOR_JOB000001");
    ASSERT_EQ(payload.size(), 12u + 5 * 12);
    EXPECT_EQ(payload.substr(0, 12), std::string("\3\0\0\0\5\0\0\0\x18\0\0\0", 12));
    EXPECT_EQ(payload.substr(12), std::string(file.begin() + 54, file.end()));

    // Another user of the socket's group cannot use the session.
    const group* suiteGroup = ::getgrnam("_nuvara");
    if (::geteuid() == 0 && suiteGroup != nullptr) {
        ::chmod(service_->service().root().base().c_str(), 0711);
        EXPECT_EQ(
            ManagedPrinterService::errorCode(ManagedPrinterService::askAsUser(
                service_->socketPath(), 4242, suiteGroup->gr_gid,
                ManagedPrinterService::request("PRINT.Set", R"({"session":"JOB000001","data":"x=1"})"))),
            1701);
        EXPECT_EQ(stored("$INT_VSDK_PRINT_OPTIONS_JOB000001"), "k" + kNul + "v=w" + kNul + service);
    }

    EXPECT_EQ(setBitmap("back", file).result, "OK");
    EXPECT_EQ(ask("Print", R"({"session":"JOB000001"})").result, "OK");
    // The service writes its log beside its answers: its lines come soon after.
    const std::vector<std::string> calls{"AddJob",    "SetOptions", "SetBitmap",
                                         "PrintFace", "SetBitmap",  "PrintFace"};
    ManagedPrinterService::pollEvery([&] { return printCalls() == calls; });
    EXPECT_EQ(printCalls(), calls);
    EXPECT_EQ(items().size(), 4u);
    EXPECT_EQ(ask("End", R"({"session":"JOB000001"})").result, "OK");
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(ask("Set", R"({"session":"JOB000001","data":"a=1"})").code, 1701);
}

TEST_F(PrintServiceProcessTest, DuplexCardsOfOneSession)
{
    if (!startService())
        return;
    ASSERT_EQ(ask("Begin", R"({"device":"P"})").result, "JOB000001");
    ASSERT_EQ(
        ask("Set", R"({"session":"JOB000001","data":"GRibbonType=RC_YMCKO;GDuplexMode=DUPLEX_CC"})").code, 0);
    ASSERT_EQ(setBitmap("front", printtest::bmp24(1016, 648, 0x30)).code, 0);
    ASSERT_EQ(setBitmap("back", printtest::bmp24(1016, 648, 0x80)).code, 0);
    EXPECT_EQ(ask("Print", R"({"session":"JOB000001"})").result, "OK") << service_->sliceLog();
    // The service writes its log beside its answers: its lines come soon after.
    const std::vector<std::string> calls{"AddJob",    "SetOptions", "SetBitmap",
                                         "PrintFace", "SetBitmap",  "PrintFace"};
    ManagedPrinterService::pollEvery([&] { return printCalls() == calls; });
    EXPECT_EQ(printCalls(), calls);
    EXPECT_TRUE(delivered(1)) << cardsDelivered() << "\n" << service_->sliceLog();
    // A second Print of the session prints a second card.
    EXPECT_EQ(ask("Print", R"({"session":"JOB000001"})").result, "OK") << service_->sliceLog();
    EXPECT_TRUE(delivered(2)) << cardsDelivered() << "\n" << service_->sliceLog();

    EXPECT_EQ(ask("End", R"({"device":"P"})").result, "OK");
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(ask("GetJobID", R"({"device":"P"})").code, 1706);
}

// The device library's print session, opened in automatic mode, prints
// through the service.
TEST_F(PrintServiceProcessTest, LibraryPrintSessionPrintsThroughTheService)
{
    if (!startService())
        return;
    std::unique_ptr<nuvara::Connection> connection =
        nuvara::Connection::build("P", NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->open());
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_DIRECT;
    EXPECT_EQ(connection->getOpenMode(&mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_SUPERVISED);
    auto session = nuvara::PrintSession::build(*connection);
    ASSERT_NE(session, nullptr);
    printtest::setDuplexCard(*session);
    EXPECT_EQ(session->printExec(60000), 0) << service_->sliceLog();
    connection->close();
    EXPECT_TRUE(delivered(1)) << cardsDelivered() << "\n" << service_->sliceLog();
    EXPECT_TRUE(items().empty());
}

} // namespace
