#pragma once

// The nuvcom program run as an operator runs it, against the printer
// emulator of the test, in a private NUVARA_ROOT and away from the system's
// CUPS scheduler.

#include "nuvemu/Emulator.h"
#include "nuvtest/ChildProcess.h"
#include "nuvtest/Files.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace nuvcomtest {

// The first lines of the usage text.
inline constexpr const char* kUsageStart =
    "NuvCom - Nuvara Printer Communication Tool\nVersion : 9.6.0.10906\n";

inline nuvtest::ProgramResult nuvcom(const std::vector<std::string>& args)
{
    return nuvtest::runProgram(NUVCOM_PROGRAM, args);
}

// Sets an environment variable for the object's lifetime (the program
// started meanwhile inherits it).
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// One emulated printer on TCP; the program reaches it with -i host().
class NuvComFixture : public ::testing::Test
{
protected:
    // "127.0.0.1:<port>", the value of -i.
    std::string host() const { return emu.host() + ":" + std::to_string(emu.port()); }
    // The emulator's URI as a printer name of -p.
    std::string uri() const { return emu.uri() + "?type=nuvara"; }
    // A file of the test's folder with that content; its path.
    std::string file(const std::string& name, const std::string& content) const
    {
        const std::string path = dir_ / name;
        nuvtest::writeFile(path, content);
        return path;
    }
    std::string path(const std::string& name) const { return dir_ / name; }

    // Runs the program once per argument list, each one asking the emulated
    // printer for its firmware version: the reply printed, exit code 0, and
    // "Rfv" the only command the printer got.
    void expectVersionAsked(const std::vector<std::vector<std::string>>& argumentLists)
    {
        for (const std::vector<std::string>& args : argumentLists) {
            SCOPED_TRACE(testing::PrintToString(args));
            emu.printer().clearRecord();
            const nuvtest::ProgramResult run = nuvcom(args);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, emu.printer().state().firmwareVersion + "\n");
            EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});
        }
    }

    nuvtest::TestRoot root_{"nuvcom"};
    nuvtest::TempDir dir_{"nuvcom-files"};
    nuvemu::Emulator emu;
};

// Without CUPS: the scheduler that CUPS_SERVER names does not exist, so no
// CUPS request of the program reaches the system's scheduler, and no printer
// is detected.
class NuvComTest : public NuvComFixture
{
protected:
    ScopedEnv noCups_{"CUPS_SERVER", dir_ / "no-cupsd.sock"};
};

} // namespace nuvcomtest
