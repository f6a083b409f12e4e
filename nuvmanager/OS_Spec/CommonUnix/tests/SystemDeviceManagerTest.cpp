/*
 * Checks how SystemDeviceManager adds a printer queue. The fixture tests run addPrinter against
 * the private cupsd of PlatformCups, and the plain tests call its naming, listing and address
 * functions directly. The fixture's wait hook records the program and arguments of the children,
 * so a test can compare what was started with what the scheduler shows afterwards. TearDown runs
 * once per test and not once per table row, so a loop that leaves queues or recorded children
 * behind clears them itself before the next case.
 */
#include "PlatformCups.h"

#include <nuvmanager/SystemDeviceManager.h>

#include <nuvemu/Emulator.h>

#include <cstring>

namespace {

// Asks the CUPS command, so that the new queue is also seen through a separate client program and
// not just through the library calls of queueNames and queueOptions. The child gets this process's
// environment, so settings there that choose a scheduler hold for it too.
std::string lpstat(const QStringList& arguments)
{
    return ChildProgram::run("lpstat", arguments, QProcessEnvironment::systemEnvironment())
        .output.toStdString();
}

// The queues of our models that stand beside the new one, each printing to an
// emulated printer.
struct Existing
{
    const char* name;
    // A bare file name; addQueues turns it into the path of the installed copy.
    const char* ppd;
    // Decides whether the queue counts as one of the model, whatever its name: Nuvara_Corvel_2_7
    // with the Brisca text here does not push the new queue's number up.
    const char* makeAndModel;
};

// Adds the emulated printer and shortcuts for setting up queues. GoogleTest makes a new fixture
// object for each test, so the records, the time-out switch and usedName_ start fresh in each one,
// but the scheduler and the installed PPD files are shared by the whole suite.
class AddPrinterOnCups : public PlatformCups
{
protected:
    void addQueues(const std::vector<Existing>& queues)
    {
        for (const Existing& queue : queues) {
            cupsd().addQueueFromPpd(queue.name, printer_.uri(), installedPpd(queue.ppd), queue.makeAndModel);
        }
    }
    // The display name is fixed, which is why the expected log lines, lpadmin arguments and
    // printer-info all spell "Front desk".
    int addPrinter(const std::string& address, const std::string& model)
    {
        return SystemDeviceManager::addPrinter("Front desk", address, "", model, usedName_);
    }

    nuvemu::Emulator printer_;
    // Starts with a known text so that a write into the buffer can be noticed afterwards.
    char usedName_[64] = "untouched";
};

// The derived name is checked from several sides: in the arguments given to lpadmin, in the output
// of lpstat and in the options and state the scheduler reports.
TEST_F(AddPrinterOnCups, NewQueueIsNamedAfterTheModelsQueues)
{
    // 9 and 10 are chosen because they sort differently as texts: "9" is the larger text, which
    // would lead to _10, a name already taken. As numbers the largest is 10, so the new queue is
    // _11.
    const Existing corvel9{"Nuvara_Corvel_2_9", "nuvara-corvel2.ppd", kCorvelMakeAndModel};
    const Existing corvel10{"Nuvara_Corvel_2_10", "nuvara-corvel2.ppd", kCorvelMakeAndModel};
    struct Case
    {
        std::vector<Existing> existing;
        const char* address;
        const char* queue;
        // The address becomes a socket URI with port 9100 behind the suite's own back end. An IPv6
        // address gets brackets, so that its colons cannot be mixed up with the one before the
        // port: fd00::5 becomes [fd00::5]:9100.
        const char* deviceUri;
    };
    const Case cases[] = {
        // Numbers compare as numbers, not as texts.
        {{corvel9, corvel10}, "10.0.0.5", "Nuvara_Corvel_2_11", "nuvsrv:/socket://10.0.0.5:9100/"},
        {{}, "10.0.0.5", "Nuvara_Corvel_2", "nuvsrv:/socket://10.0.0.5:9100/"},
        // Names are matched without regard to case.
        {{{"nuvara_corvel_2", "nuvara-corvel2.ppd", kCorvelMakeAndModel},
          {"nuvara_corvel_2_4", "nuvara-corvel2.ppd", kCorvelMakeAndModel}},
         "printer-7.example.com",
         "Nuvara_Corvel_2_5",
         "nuvsrv:/socket://printer-7.example.com:9100/"},
        // A rest that is no number counts as 0.
        {{{"Nuvara_Corvel_2_Office", "nuvara-corvel2.ppd", kCorvelMakeAndModel}},
         "fd00::5",
         "Nuvara_Corvel_2_1",
         "nuvsrv:/socket://[fd00::5]:9100/"},
        // Queues of other models do not count.
        {{{"Nuvara_Corvel_2_7", "nuvara-brisca.ppd", "Nuvara Brisca CUPS v1.2.3"}},
         "10.0.0.5",
         "Nuvara_Corvel_2",
         "nuvsrv:/socket://10.0.0.5:9100/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        addQueues(c.existing);
        nuvtest::LogCapture capture(logs_.path() + "/log", Poco::Message::PRIO_TRACE, "%q %t",
                                    Poco::Message::PRIO_TRACE);

        EXPECT_EQ(addPrinter(c.address, "Corvel 2"), SystemDeviceManager::kPrinterAdded) << capture.text();
        // Exactly one child: addPrinter learns of the existing queues without running a command
        // through ChildProgram. This has to be compared before lpstat is called below, because
        // that child goes through ChildProgram as well.
        EXPECT_EQ(started_, std::vector<std::string>{"lpadmin"});
        // The scheduler of the tests shares no queue by default: the option
        // shows in the arguments.
        EXPECT_EQ(arguments_.front(),
                  QStringList({"-p", c.queue, "-E", "-D", "Front desk", "-v", c.deviceUri, "-P",
                               QString::fromStdString(installedPpd("nuvara-corvel2.ppd")), "-o",
                               "printer-is-shared=false"}));

        EXPECT_EQ(lpstat({"-v", c.queue}), "device for " + std::string(c.queue) + ": " + c.deviceUri + "\n");
        // Not const, because operator[] inserts: an option the scheduler does not list reads as an
        // empty string and fails its comparison, and the remaining checks still run.
        std::map<std::string, std::string> options = queueOptions(c.queue);
        EXPECT_EQ(options["printer-info"], "Front desk");
        EXPECT_EQ(options["printer-is-shared"], "false");
        EXPECT_EQ(options["printer-is-accepting-jobs"], "true");
        EXPECT_EQ(options["printer-make-and-model"], kCorvelMakeAndModel);
        EXPECT_EQ(cupsd().queueState(c.queue), nuvtest::PrivateCupsd::kIdle);
        // One more than before, so the new queue stands beside the existing ones and has replaced
        // none of them.
        EXPECT_EQ(queueNames().size(), c.existing.size() + 1);
        EXPECT_TRUE(capture.logged("I addPrinter(name=Front desk, address=" + std::string(c.address) +
                                   ", model=Corvel 2)"))
            << capture.text();
        EXPECT_TRUE(capture.logged("D [addPrinter] [Pass] {addPrinter}")) << capture.text();
        // A successful call leaves the caller's name buffer alone.
        EXPECT_STREQ(usedName_, "untouched");

        // The next case relies on an empty scheduler: a left-over Nuvara_Corvel_2_11 would make
        // the second case yield _12 instead of the bare name.
        removeEveryQueue();
        // The checks above expect a single started child and read the first recorded arguments, so
        // records of an earlier case would be compared with the wrong row.
        started_.clear();
        arguments_.clear();
    }
}

// Nothing is started for a model without a driver or for an address that is
// neither an IP address nor a host name.
TEST_F(AddPrinterOnCups, RefusedBeforeLpadmin)
{
    // One queue of the model stands through the whole table, so the listing check can show that a
    // refused call neither adds nor removes anything.
    addQueues({{"Nuvara_Corvel_2", "nuvara-corvel2.ppd", kCorvelMakeAndModel}});
    struct Case
    {
        const char* address;
        const char* model;
        int answer;
        const char* warning;
    };
    // Model names are matched with regard to case, unlike queue names, so "corvel 2" finds no
    // driver. An address with a port or a path is refused because addPrinter builds the URI around
    // the bare address itself, and "-E" because a host name cannot begin with a hyphen.
    const Case cases[] = {
        {"10.0.0.5", "Talmo 2 Classic", SystemDeviceManager::kDriverNotFound,
         "W [addPrinter] no driver for the model `Talmo 2 Classic`"},
        {"10.0.0.5", "corvel 2", SystemDeviceManager::kDriverNotFound,
         "W [addPrinter] no driver for the model `corvel 2`"},
        {"", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `` is no IP address or host name"},
        {"10.0.0.256", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `10.0.0.256` is no IP address or host name"},
        {"10.0.0.5:9100", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `10.0.0.5:9100` is no IP address or host name"},
        {"10.0.0.5/x", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `10.0.0.5/x` is no IP address or host name"},
        {"front desk", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `front desk` is no IP address or host name"},
        {"-E", "Corvel 2", SystemDeviceManager::kPrinterSetupFailed,
         "W [addPrinter] `-E` is no IP address or host name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.model);
        nuvtest::LogCapture capture(logs_.path() + "/log");
        EXPECT_EQ(addPrinter(c.address, c.model), c.answer);
        EXPECT_TRUE(capture.logged(c.warning)) << capture.text();
        // Not cleared between cases, since it has to stay empty through all of them.
        EXPECT_EQ(started_, std::vector<std::string>{});
        EXPECT_EQ(queueNames(), std::vector<std::string>{"Nuvara_Corvel_2"});
    }
}

// A queue that the listings do not show (another maker's, or one without a
// PPD) may already have the name of the new one: lpadmin would change it, so
// it is not started.
TEST_F(AddPrinterOnCups, QueueOfTheNameIsLeftAlone)
{
    struct Case
    {
        const char* queue;
        const char* makeAndModel;
    };
    // Neither queue counts as one of the model, so the name worked out is the bare
    // Nuvara_Corvel_2, which then meets the existing queue. The second row shows that this check
    // ignores case, while the warning spells the name that was to be created.
    const Case cases[] = {{"Nuvara_Corvel_2", "Other Maker Card Printer"}, {"NUVARA_CORVEL_2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        cupsd().addQueue(c.queue, printer_.uri(), c.makeAndModel, "Reception");
        // Taken before the call, so that the comparison at the end covers every option listed, the
        // description "Reception" included.
        const std::map<std::string, std::string> before = queueOptions(c.queue);
        nuvtest::LogCapture capture(logs_.path() + "/log");

        EXPECT_EQ(addPrinter("10.0.0.5", "Corvel 2"), SystemDeviceManager::kPrinterSetupFailed);

        EXPECT_TRUE(
            capture.logged("W [addPrinter] a queue `Nuvara_Corvel_2` exists already and is left unchanged"))
            << capture.text();
        EXPECT_TRUE(capture.logged("W [addPrinter] [Fail 2] {addPrinter}")) << capture.text();
        EXPECT_EQ(started_, std::vector<std::string>{});
        EXPECT_EQ(queueOptions(c.queue), before);
        removeEveryQueue();
    }
}

// An lpadmin that fails or does not end in time fails the setup, whatever the
// listings show afterwards.
TEST_F(AddPrinterOnCups, LpadminFailureIsASetupFailure)
{
    struct Case
    {
        const char* name;
        bool removePpd;
        // Makes the fixture's hook answer false without waiting. The 30000 ms in the warning is
        // therefore the limit that was passed and not time the test spends.
        bool timeOut;
        const char* warning;
    };
    const Case cases[] = {
        {"PPD missing", true, false,
         "W [addPrinter] lpadmin for the queue `Nuvara_Corvel_2` ended with exit status 1"},
        {"time-out", false, true,
         "W [addPrinter] lpadmin for the queue `Nuvara_Corvel_2` did not start or did not end within 30000 "
         "ms"},
    };
    const std::string ppd = installedPpd("nuvara-corvel2.ppd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removePpd) {
            // Moved aside and not deleted: the PPD files are installed once for the suite, and the
            // other tests need this one. The checks up to the move back are EXPECTs, because a
            // failing ASSERT would leave the test with the file still away.
            std::filesystem::rename(ppd, ppd + ".away");
        }
        timeOut_ = c.timeOut;
        nuvtest::LogCapture capture(logs_.path() + "/log");

        EXPECT_EQ(addPrinter("10.0.0.5", "Corvel 2"), SystemDeviceManager::kPrinterSetupFailed);

        EXPECT_TRUE(capture.logged(c.warning)) << capture.text();
        EXPECT_TRUE(capture.logged("W [addPrinter] [Fail 2] {addPrinter}")) << capture.text();
        EXPECT_EQ(started_, std::vector<std::string>{"lpadmin"});
        if (c.removePpd) {
            std::filesystem::rename(ppd + ".away", ppd);
            // Compared only where lpadmin ran to its end. After the simulated time-out it may or
            // may not have got as far as making the queue, so that case just removes what is
            // there.
            EXPECT_EQ(queueNames(), std::vector<std::string>{});
        }
        timeOut_ = false;
        started_.clear();
        removeEveryQueue();
    }
}

// The result is the base name with the largest number found plus one. The base name alone counts
// as 0 and so leads to _1, while a name that does not begin with the base, such as "Office", is
// ignored and leaves the new queue without a number.
TEST(QueueName, NumberAfterTheLargestOfTheModel)
{
    const QString base = "Nuvara_Corvel_2";
    struct Case
    {
        QList<QString> sameModel;
        const char* name;
    };
    // The last row holds the largest 32-bit signed value: it is still read as a number, and adding
    // one must not wrap, so 2147483648 is expected. 99999999999 does not fit and counts as 0, like
    // a rest that is text.
    const Case cases[] = {
        {{}, "Nuvara_Corvel_2"},
        {{"Office"}, "Nuvara_Corvel_2"},
        {{"Nuvara_Corvel_2"}, "Nuvara_Corvel_2_1"},
        {{"nuvara_corvel_2", "NUVARA_CORVEL_2_4"}, "Nuvara_Corvel_2_5"},
        {{"Nuvara_Corvel_2_9", "Nuvara_Corvel_2_10"}, "Nuvara_Corvel_2_11"},
        {{"Nuvara_Corvel_2_Office"}, "Nuvara_Corvel_2_1"},
        // Beyond 32 bits, or negative.
        {{"Nuvara_Corvel_2_99999999999"}, "Nuvara_Corvel_2_1"},
        {{"Nuvara_Corvel_2_-5"}, "Nuvara_Corvel_2_-4"},
        {{"Nuvara_Corvel_2_2147483647"}, "Nuvara_Corvel_2_2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemDeviceManager::queueName(base, c.sameModel), c.name)
            << c.sameModel.join(",").toStdString();
    }
}

// The answer is true when no earlier name is gone and exactly one has come. The order of the lists
// does not matter, and a name listed twice on both sides does not disturb the result.
TEST(QueueListings, OneNewNameAndNothingGone)
{
    struct Case
    {
        QList<QString> before;
        QList<QString> after;
        bool oneNew;
    };
    // {A, B} to {A, C} has one new name but fails because B is gone. In the last row, ignoring
    // case would pair "a" with "A" and leave B as the single new name; compared exactly, "a" is
    // gone and two names are new.
    const Case cases[] = {
        {{}, {"A"}, true},
        {{"A", "B"}, {"B", "C", "A"}, true},
        {{"A", "A"}, {"A", "A", "B"}, true},
        {{"A"}, {"A"}, false},
        {{"A", "B"}, {"A", "C"}, false},
        {{"A"}, {"A", "B", "C"}, false},
        // Names are compared exactly.
        {{"a"}, {"A", "B"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemDeviceManager::listingsShowOneNewQueue(c.before, c.after), c.oneNew)
            << c.before.join(",").toStdString() << " -> " << c.after.join(",").toStdString();
    }
}

TEST(PrinterAddress, IpAddressesAndHostNames)
{
    // 63 characters is the longest label DNS allows, so one more "a" must be refused. Four such
    // labels with their three dots make 255 characters: each label is valid, but the name exceeds
    // the 253 a host name may have.
    const std::string longLabel(63, 'a');
    struct Case
    {
        std::string address;
        bool valid;
    };
    const Case cases[] = {
        {"10.0.0.5", true},
        {"fd00::5", true},
        {"::1", true},
        {"printer", true},
        {"Printer-7.Example.com", true},
        {"printer.local.", true},
        {"3com.example", true},
        {longLabel + ".example", true},
        {"", false},
        {".", false},
        {"10.0.0", false},
        {"10.0.0.256", false},
        {"fd00::5::1", false},
        {"[fd00::5]", false},
        {"a..b", false},
        {"-printer", false},
        {"printer-", false},
        {longLabel + "a.example", false},
        {longLabel + "." + longLabel + "." + longLabel + "." + longLabel, false},
        {"printer_1", false},
        {"front desk", false},
        {"printer;reboot", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemDeviceManager::isPrinterAddress(c.address), c.valid) << c.address;
    }
}

} // namespace
