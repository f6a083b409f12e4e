/*
 * Runs the nuvemu binary as a child process and checks it from outside, by its exit code, its
 * printed lines, its sockets and the files it writes. A test that talks to the printer first reads
 * the port line from standard output, because the later TCP requests need that number; further
 * lines are read in the order they are printed. Such a test ends with a signal and wait(), and
 * reads the record or capture file after that, when the child has finished writing. Temporary
 * folders are declared before the Program that uses them, so the child is gone before its folder
 * is deleted.
 */
#include "RawClient.h"

#include "nuvemu/TestPrintFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using rawclient::frame;

// The nuvemu program started with its standard output and error on pipes.
class Program
{
public:
    // The arguments are taken by value because the program's own path is put in front of them as
    // argv[0]. When a pipe or the spawn fails, pid_ stays at or returns to -1 and started() is
    // false.
    explicit Program(std::vector<std::string> args)
    {
        int out[2];
        int err[2];
        // Close-on-exec: the child keeps only the copies made on 1 and 2.
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        args.insert(args.begin(), NUVEMU_PROGRAM);
        // The pointers refer to the strings inside args, so args must not change once this list is
        // filled. The list ends with a null pointer, as posix_spawn requires.
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, NUVEMU_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        // The parent gives up its write ends here. If it kept them, readErrors() would never see
        // end of file and would block even after the child had exited.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }

    // A test that leaves early through a failed ASSERT still gets its child killed and reaped. A
    // status_ of 0 or more means wait() has already collected the child, so its process id may
    // belong to another process and must not be signalled.
    ~Program()
    {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(out_);
        ::close(err_);
    }

    // One line of standard output, or "" when none comes within the time-out.
    std::string readLine(int timeoutMs = 10000)
    {
        std::string line;
        char c;
        while (true) {
            pollfd p{out_, POLLIN, 0};
            // One byte is taken per read, so nothing after the newline is consumed and the next
            // call starts at the following line.
            if (::poll(&p, 1, timeoutMs) <= 0 || ::read(out_, &c, 1) != 1) {
                return "";
            }
            if (c == '\n') {
                return line;
            }
            line.push_back(c);
        }
    }

    // Collects standard error up to end of file, so it blocks while the child is still running.
    // The tests call it after wait(); the pipe keeps the text after the child has exited.
    std::string readErrors()
    {
        std::string text;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(err_, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    void signal(int sig) { ::kill(pid_, sig); }

    // The exit code, or -1 when the program did not exit normally.
    int wait()
    {
        int status = 0;
        // An interrupted waitpid is repeated, since a signal that reaches the test process says
        // nothing about the child.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // An end by signal is stored as 1000, not -1, because the destructor reads a negative
        // status_ as "not yet reaped". The caller still gets -1 in that case.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
};

// Turns "port 40123" into 40123. Any line without that prefix gives 0, including the "" of a
// readLine() that timed out, so the tests check for a non-zero port before connecting.
std::uint16_t portFrom(const std::string& line)
{
    // With a start position of 0, rfind can match at the beginning only, which makes it a prefix
    // test.
    if (line.rfind("port ", 0) != 0) {
        return 0;
    }
    return static_cast<std::uint16_t>(std::stoi(line.substr(5)));
}

} // namespace

// One full run for each of the two stop signals. Both must lead to exit code 0 and a removed
// socket file, which shows an orderly shutdown, since a process killed by the signal would make
// wait() return -1.
TEST(Program, ServesItsProfileAndStopsOnSignal)
{
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        rawclient::TempDir dir;
        const std::string socket = dir.file("emu.sock");
        const std::string record = dir.file("record.jsonl");
        Program program({"--profile", "ribbon-low", "--unix", socket, "--record", record});
        ASSERT_TRUE(program.started());
        const std::uint16_t port = portFrom(program.readLine());
        ASSERT_NE(port, 0);
        // The socket line follows the port line, so both readLine() calls are needed in this
        // order.
        EXPECT_EQ(program.readLine(), "unix " + socket);

        const rawclient::Answer answer = rawclient::split(rawclient::tcp(port, frame("Rfv")).bytes);
        EXPECT_EQ(answer.text, "5.1.14");
        const auto status = rawclient::decodeStatus(answer.block);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->inf, 0x00080004u);
        // Reserves session 8 over the local socket. The second record line is later searched for
        // that session number.
        EXPECT_EQ(rawclient::split(rawclient::local(socket, frame("Psid;8;45")).bytes).text, "OK");

        program.signal(sig);
        EXPECT_EQ(program.wait(), 0);
        EXPECT_FALSE(std::filesystem::exists(socket));

        // The record holds one line per exchange in the order they took place: first the TCP
        // request, then the one over the local socket.
        std::ifstream in(record);
        std::string first;
        std::string second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_NE(first.find("\"transport\":\"tcp\""), std::string::npos) << first;
        EXPECT_NE(first.find("{\"text\":\"Rfv\",\"reply\":\"5.1.14\",\"terminated\":true}"),
                  std::string::npos)
            << first;
        EXPECT_NE(second.find("\"transport\":\"unix\""), std::string::npos) << second;
        EXPECT_NE(second.find("\"state\":{\"session\":8,"), std::string::npos) << second;
    }
}

// The profile option takes a file path as well as a built-in name. The firmware version written to
// the file comes back as the answer to Rfv, which proves the file was read.
TEST(Program, ProfileFileByPath)
{
    rawclient::TempDir dir;
    const std::string path = dir.file("mine.conf");
    std::ofstream(path) << "name = mine\nfirmware_version = 7.7.7\n";
    Program program({"--profile", path});
    const std::uint16_t port = portFrom(program.readLine());
    ASSERT_NE(port, 0);
    EXPECT_EQ(rawclient::split(rawclient::tcp(port, frame("Rfv")).bytes).text, "7.7.7");
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);
}

// The unknown key stands on the third line of the file. The expected ":3:" therefore shows that
// comment lines are counted too.
TEST(Program, BadProfileLineStopsItWithTheLineNamed)
{
    rawclient::TempDir dir;
    const std::string path = dir.file("bad.conf");
    std::ofstream(path) << "name = bad\n# fine\ncgf = 0x1\n";
    Program program({"--profile", path});
    EXPECT_EQ(program.wait(), 1);
    // The child has exited by now, so this meets end of file at once and does not use up its
    // second. The empty result shows that no port was announced.
    EXPECT_EQ(program.readLine(1000), "");
    const std::string errors = program.readErrors();
    EXPECT_NE(errors.find(path + ":3: unknown key \"cgf\""), std::string::npos) << errors;
}

// A wrong command line ends with exit code 2 and the usage text, which sets it apart from the code
// 1 of a bad profile. The second case is an option that lacks its value.
TEST(Program, BadCommandLine)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--port", "9100"}, std::vector<std::string>{"--profile"}}) {
        Program program(args);
        EXPECT_EQ(program.wait(), 2);
        EXPECT_NE(program.readErrors().find("usage: nuvemu"), std::string::npos);
    }
}

// This profile speaks a different protocol from the ESC frames used above: a 6-byte header
// starting with 0x1C and a command letter, followed by the payload. The last header byte carries
// the payload length in these messages.
TEST(Program, ServesTheMontaroFamilyWithItsProfile)
{
    using namespace std::string_literals;
    rawclient::TempDir dir;
    const std::string record = dir.file("record.jsonl");
    Program program({"--profile", "montaro", "--record", record});
    ASSERT_TRUE(program.started());
    const std::uint16_t port = portFrom(program.readLine());
    ASSERT_NE(port, 0);

    // The factory's probe: the user settings, whole.
    const rawclient::Reply user = rawclient::tcp(port, "\x1Cn\0\0\0\0"s);
    EXPECT_TRUE(user.closed);
    // 30 bytes are the 6-byte header plus 24 bytes of settings, and 24 is the 0x18 in the reply
    // header checked next.
    ASSERT_EQ(user.bytes.size(), 30u);
    EXPECT_EQ(user.bytes.substr(0, 6), "\x1Cn\0\0\0\x18"s);
    const std::string status = rawclient::tcp(port, "\x1CT\0\0\0\x20"s).bytes;
    // The request names 0x20, or 32, bytes, so the reply has 6 + 32 = 38. Index 6 is the first
    // byte after the header.
    ASSERT_EQ(status.size(), 38u);
    EXPECT_EQ(static_cast<std::uint8_t>(status[6]), 0x11);
    EXPECT_EQ(rawclient::tcp(port, "\x1C=\0\0\0\x01\x01"s).bytes, "\x1C=\0\0\0\x01\x02"s);
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);

    std::ifstream in(record);
    std::string first;
    std::getline(in, first);
    // The record shows the bytes in hexadecimal, and 6E is the letter n. The check of the sent
    // bytes leaves out the closing quote because the 24 payload bytes follow the header.
    EXPECT_NE(first.find("\"received\":\"1C6E00000000\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"text\":\"n\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"sent\":\"1C6E00000018"), std::string::npos) << first;
}

namespace {

// One command line on the control socket and its reply line.
class ControlClient
{
public:
    explicit ControlClient(const std::string& path) : fd_(rawclient::connectUnix(path)) {}
    ~ControlClient() { ::close(fd_); }

    // Returns "" when the connection failed or the line could not be sent whole. On a time-out or
    // a closed connection it returns what has arrived so far, so a partial reply then fails the
    // comparison in the test.
    std::string say(const std::string& line)
    {
        const std::string out = line + "\n";
        if (fd_ < 0 ||
            ::send(fd_, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size())) {
            return "";
        }
        std::string reply;
        char c;
        pollfd p{fd_, POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0 && ::read(fd_, &c, 1) == 1 && c != '\n') {
            reply.push_back(c);
        }
        return reply;
    }

private:
    int fd_;
};

} // namespace

// Follows one printer through a single run, so the steps depend on each other: a job stops at an
// open cover and resumes, then errors, faults, power and modules are tried in turn. Control
// commands travel over the control socket and printer commands over TCP.
TEST(Program, ControlChannelDrivesThePrinter)
{
    rawclient::TempDir dir;
    const std::string control = dir.file("control.sock");
    const std::string record = dir.file("record.jsonl");
    Program program({"--control", control, "--record", record, "--digest", "64"});
    ASSERT_TRUE(program.started());
    const std::uint16_t port = portFrom(program.readLine());
    ASSERT_NE(port, 0);
    EXPECT_EQ(program.readLine(), "control " + control);
    ControlClient client(control);

    EXPECT_EQ(client.say("schedule raise WAR_COVER_OPEN before card 2"), "ok");
    // The first card encoded with tracks 1 and 2: the ledger names them.
    const std::string job = nuvemu::TestPrintFile::standard({{"ymcko", "", {{1, "A1"}, {2, "12"}}}, {}, {}});
    rawclient::tcp(port, job);
    // The job has three cards, but the cover opens before the second, so one is in the ledger. The
    // final 12 stands for tracks 1 and 2, not for the data of track 2, which happens to read the
    // same.
    EXPECT_EQ(client.say("ledger"), "ok 1 1:feeder:ymcko::delivered:12");
    EXPECT_EQ(client.say("flags"),
              "ok CFG_EXTENSION_1 CFG_ETHERNET CFG_FLIP CFG_MAGNETIC CFG_EXTENDED_RESOLUTION "
              "CFG_EXTENSION_2 CFG_EXTENSION_3 CFG_EXTENSION_4 INF_CLAIM INF_SYNCH_CARDELO "
              "WAR_COVER_OPEN");
    // Closing the cover lets the two waiting cards through without a new job, so the counters that
    // follow show three cards fed and delivered.
    EXPECT_EQ(client.say("cover close"), "ok");
    EXPECT_EQ(client.say("counters"),
              "ok fed=3 delivered=3 spoiled=0 held=0 faces=3 feeder=97 hopper=50 ribbon=318 "
              "film=800 panels=c:3,k:3,m:3,o:3,y:3");

    EXPECT_EQ(client.say("raise ERR_MECHANICAL"), "ok");
    EXPECT_EQ(client.say("clear ERR_MECHANICAL"), "error ERR_MECHANICAL latches until the clear command");
    EXPECT_EQ(rawclient::split(rawclient::tcp(port, frame("Scs")).bytes).text, "OK");
    EXPECT_EQ(client.say("raise NO_SUCH_FLAG"), "error unknown flag NO_SUCH_FLAG");

    // The fault cuts one reply to its first two bytes, leaving "5." of "5.1.14". The full version
    // read after the power returns shows that the fault does not persist.
    EXPECT_EQ(client.say("fault cut-reply 2"), "ok");
    EXPECT_EQ(rawclient::tcp(port, frame("Rfv")).bytes, "5.");
    EXPECT_EQ(client.say("fault sideways"), "error unknown fault \"sideways\"");
    EXPECT_EQ(client.say("cards 0 0"), "ok");
    EXPECT_EQ(client.say("ribbon 7"), "ok");
    EXPECT_EQ(client.say("advance 1000"), "ok");
    EXPECT_EQ(client.say("jump"), "error unknown command \"jump\"");
    // Power affects the printer side alone: the TCP request gets no bytes and no normal close,
    // while the control socket still answers and can switch the power back on.
    EXPECT_EQ(client.say("power off"), "ok");
    const rawclient::Reply off = rawclient::tcp(port, frame("Rfv"));
    EXPECT_TRUE(off.bytes.empty());
    EXPECT_FALSE(off.closed) << "a reset, not an answer";
    EXPECT_EQ(client.say("power on"), "ok");
    EXPECT_EQ(rawclient::split(rawclient::tcp(port, frame("Rfv")).bytes).text, "5.1.14");
    EXPECT_EQ(client.say("module fit 2"), "ok");
    EXPECT_EQ(client.say("module card 2"), "ok");
    EXPECT_EQ(rawclient::split(rawclient::tcp(port, frame("Clam;2;Se")).bytes).text, "OK");

    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);
    EXPECT_FALSE(std::filesystem::exists(control));
    // The job's large blocks went to the record as digests.
    std::ifstream in(record);
    std::string first;
    std::getline(in, first);
    // With a digest limit of 64, the larger job is recorded as its length and hash. It is on the
    // first line although a control command came before it, so control commands take no line of
    // their own there.
    EXPECT_NE(first.find("\"received\":{\"length\":" + std::to_string(job.size()) + ",\"sha256\":\""),
              std::string::npos)
        << first.substr(0, 300);
    EXPECT_NE(first.find("\"at\":"), std::string::npos);
    std::string line;
    std::string last;
    // Keeps the last line, which must belong to the last printer command sent before the signal.
    while (std::getline(in, line)) {
        last = line;
    }
    EXPECT_NE(last.find("{\"text\":\"Clam;2;Se\",\"reply\":\"OK\""), std::string::npos) << last;
}

// A stream sent in a monitor's chunks, one exchange each and ended by the
// client's NUL: the capture file holds the print file the printer followed,
// without those NULs. A capture file that cannot be opened stops the program.
TEST(Program, CaptureHoldsTheFollowedPrintFile)
{
    rawclient::TempDir dir;
    const std::string control = dir.file("control.sock");
    const std::string capture = dir.file("card.prn");
    Program program({"--control", control, "--capture", capture});
    ASSERT_TRUE(program.started());
    const std::uint16_t port = portFrom(program.readLine());
    ASSERT_NE(port, 0);
    EXPECT_EQ(program.readLine(), "control " + control);

    const std::string file =
        nuvemu::TestPrintFile::standard(std::vector<nuvemu::TestPrintFile::Card>{{"ymcko", "k"}});
    // Splits the file just after its first '>' and then halves the rest. With '>' at index 20 in a
    // file of 1021 bytes, first is 21 and middle is 521, which gives chunks of 21, 500 and 500
    // bytes.
    const std::size_t first = file.find('>') + 1;
    const std::size_t middle = first + (file.size() - first) / 2;
    for (const std::string& chunk :
         {file.substr(0, first), file.substr(first, middle - first), file.substr(middle)}) {
        // The NUL is added as a one-character string because appending the literal "\0" would add
        // nothing. The short limit of 200 ms bounds the wait should a chunk get no answer.
        rawclient::tcp(port, chunk + std::string(1, '\0'), 200);
    }
    ControlClient client(control);
    // The three exchanges together count as one card, so the printer joined the chunks into a
    // single job.
    EXPECT_EQ(client.say("ledger"), "ok 1 1:feeder:ymcko:k:delivered");
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);

    std::ifstream in(capture, std::ios::binary);
    const std::string captured((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(captured, file);

    // The parent folder does not exist, so the file cannot be created, and the program must exit
    // with code 1.
    Program refused({"--capture", dir.file("no-such-folder/card.prn")});
    EXPECT_EQ(refused.wait(), 1);
    EXPECT_NE(refused.readErrors().find("cannot open the capture file"), std::string::npos);
}
