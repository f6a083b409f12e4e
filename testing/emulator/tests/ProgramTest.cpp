#include "RawClient.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using rawclient::frame;

// The nuvemu program started with its standard output and error on pipes.
class Program
{
public:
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
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, NUVEMU_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }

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
            if (::poll(&p, 1, timeoutMs) <= 0 || ::read(out_, &c, 1) != 1) {
                return "";
            }
            if (c == '\n') {
                return line;
            }
            line.push_back(c);
        }
    }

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
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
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

std::uint16_t portFrom(const std::string& line)
{
    if (line.rfind("port ", 0) != 0) {
        return 0;
    }
    return static_cast<std::uint16_t>(std::stoi(line.substr(5)));
}

} // namespace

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
        EXPECT_EQ(program.readLine(), "unix " + socket);

        const rawclient::Answer answer = rawclient::split(rawclient::tcp(port, frame("Rfv")).bytes);
        EXPECT_EQ(answer.text, "5.1.14");
        const auto status = rawclient::decodeStatus(answer.block);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->inf, 0x00080000u);
        EXPECT_EQ(rawclient::split(rawclient::local(socket, frame("Psid;8;45")).bytes).text, "OK");

        program.signal(sig);
        EXPECT_EQ(program.wait(), 0);
        EXPECT_FALSE(std::filesystem::exists(socket));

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

TEST(Program, BadProfileLineStopsItWithTheLineNamed)
{
    rawclient::TempDir dir;
    const std::string path = dir.file("bad.conf");
    std::ofstream(path) << "name = bad\n# fine\ncgf = 0x1\n";
    Program program({"--profile", path});
    EXPECT_EQ(program.wait(), 1);
    EXPECT_EQ(program.readLine(1000), "");
    const std::string errors = program.readErrors();
    EXPECT_NE(errors.find(path + ":3: unknown key \"cgf\""), std::string::npos) << errors;
}

TEST(Program, BadCommandLine)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--port", "9100"}, std::vector<std::string>{"--profile"}}) {
        Program program(args);
        EXPECT_EQ(program.wait(), 2);
        EXPECT_NE(program.readErrors().find("usage: nuvemu"), std::string::npos);
    }
}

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
    ASSERT_EQ(user.bytes.size(), 30u);
    EXPECT_EQ(user.bytes.substr(0, 6), "\x1Cn\0\0\0\x18"s);
    const std::string status = rawclient::tcp(port, "\x1CT\0\0\0\x20"s).bytes;
    ASSERT_EQ(status.size(), 38u);
    EXPECT_EQ(static_cast<std::uint8_t>(status[6]), 0x11);
    EXPECT_EQ(rawclient::tcp(port, "\x1C=\0\0\0\x01\x01"s).bytes, "\x1C=\0\0\0\x01\x02"s);
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);

    std::ifstream in(record);
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find("\"received\":\"1C6E00000000\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"text\":\"n\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"sent\":\"1C6E00000018"), std::string::npos) << first;
}
