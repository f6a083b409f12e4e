// Printers named by their CUPS queue, or picked among the detected ones, and
// the wait for the queue's jobs: against a private cupsd whose queues lead to
// the emulated printer.

#include "NuvComProgram.h"

#include "nuvtest/SuiteCupsd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvcomtest::nuvcom;
using nuvcomtest::NuvComFixture;
using nuvcomtest::NuvComTest;

const char* const kCorvel = "Nuvara Corvel 2 CUPS v1.4.0";

// One private scheduler for the test program; every test adds queues of its
// own and removes them at the end.
class NuvComQueueTest : public NuvComFixture
{
protected:
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start(); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    // A queue of a Corvel 2 printer: the emulated one, or another URI.
    void addQueue(const std::string& name, const std::string& deviceUri = {})
    {
        queues_.add(name, deviceUri.empty() ? emu.uri() : deviceUri, kCorvel);
    }

    nuvtest::SuiteCupsd::Queues queues_;
};

// Runs a command, a NUL byte and a status read (which does not wait for the
// queue) with the printer named `name`: each ends with 5 and `err`.
void expectNoPrinter(const std::string& name, const std::string& err)
{
    for (const char* action : {"Rfv", "-sendblk", "-status"}) {
        SCOPED_TRACE(action);
        const nuvtest::ProgramResult run = nuvcom({"-p", name, action});
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_EQ(run.err, err);
    }
}

} // namespace

TEST_F(NuvComTest, WithoutAnyPrinterNoneIsSelected)
{
    const nuvtest::ProgramResult run = nuvcom({"Rfv"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.err, "Error: No printer selected.\n");
}

TEST_F(NuvComQueueTest, QueueNameReachesItsPrinter)
{
    addQueue("rint");
    // "-print" is -p with the value "rint".
    expectVersionAsked({{"-p", "rint", "Rfv"}, {"-print", "Rfv"}});
}

TEST_F(NuvComQueueTest, OnlineUsbPrinterIsPreferredAndAnnounced)
{
    addQueue("A-Net");
    addQueue("B-Usb", "usb://Nuvara/Corvel%202?serial=NUVCOM1");

    // The USB printer is chosen; it is not plugged in here.
    nuvtest::ProgramResult run = nuvcom({"Rfv"});
    EXPECT_EQ(run.err.rfind("Selected printer is \"B-Usb\".\n", 0), 0u) << run.err;
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{});

    // Off line it is passed over for the first printer of the list.
    nuvtest::SuiteCupsd::cupsd().setStateReasons("B-Usb", {"offline-report"});
    run = nuvcom({"Rfv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "Selected printer is \"A-Net\".\n");
    EXPECT_EQ(run.out, "5.1.14\n");
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});
}

// A name that CUPS cannot resolve is no printer: exit 5, whether the action
// waits for the queue's jobs or not, and the emulated printer gets nothing.
TEST_F(NuvComQueueTest, QueueThatDoesNotExist)
{
    addQueue("Corvel");
    expectNoPrinter("Nowhere", "Error: No such printer (Nowhere).\n");
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
}

TEST_F(NuvComTest, QueueWithoutCups)
{
    expectNoPrinter("Corvel", "Error: CUPS is not reachable.\n");
}

TEST_F(NuvComQueueTest, PrinterWithActiveJobsIsBusy)
{
    queues_.addProcessing("Busy", kCorvel);
    nuvtest::ProgramResult run = nuvcom({"-p", "Busy", "Rfv"});
    EXPECT_EQ(run.exitCode, 8);
    EXPECT_EQ(run.err, "Error: Printer is busy (running jobs).\n");

    // An address wins over the name: its queue is not waited for.
    run = nuvcom({"-p", "Busy", "-i", host(), "Rfv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(emu.printer().commands(), std::vector<std::string>{"Rfv"});
}
