// The diagnostic tests, the card path switches, the print offsets and line
// counts and the internal version read.
#include "CommandRequestFixture.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using devicetest::Outcome;
using namespace std::chrono_literals;

// Each test prepares the emulated printer's replies, runs one request through run(), then compares
// the commands the printer received, the outcome and the state left behind. Tests that loop over a
// table reuse one printer for all their cases, so each pass ends by resetting the recorded
// commands and, where a command was silenced, the faults as well. The helpers below set and read
// the laminator settings and count the pauses made on the test clock.
class TestCommandRequests : public devicetest::CommandRequestTest
{
protected:
    // The laminator modules fitted, their settings apart.
    static void fitModules(int modules)
    {
        // A failed ASSERT leaves only this helper, not the calling test. The count is cumulative:
        // 1 fits module 1 alone, 2 fits both, and a later call with 1 takes module 2 away again.
        ASSERT_TRUE(printer().fitModule(1, modules >= 1));
        ASSERT_TRUE(printer().fitModule(2, modules >= 2));
        printer().update([](nuvemu::PrinterState& state) {
            // The two modules get different modes, so a restore that mixed them up would show in
            // moduleSettings(). Both entries are written even when only one module is fitted.
            state.laminationModules[0].mode = "RV";
            state.laminationModules[0].automatic = "1";
            state.laminationModules[1].mode = "VF";
            state.laminationModules[1].automatic = "1";
        });
    }
    static std::string moduleSettings(int module)
    {
        // Modules are numbered from 1 and the container from 0. The result joins mode and
        // automatic flag with a space, so module 1 as fitted above reads "RV 1".
        const nuvemu::LaminationModule m = printer().state().laminationModules.at(module - 1);
        return m.mode + " " + m.automatic;
    }
    int pausesOf(nuvcore::Clock::duration length) const
    {
        // Counts pauses of exactly this length among those the clock has recorded so far. A test
        // that loops over cases therefore takes the count before the run and compares the
        // difference.
        const std::vector<nuvcore::Clock::duration> pauses = clock_.pauses();
        return static_cast<int>(std::count(pauses.begin(), pauses.end(), length));
    }
    static std::vector<std::string> laminatorCommands()
    {
        std::vector<std::string> found;
        for (const std::string& command : sent()) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (command.rfind("Clam;", 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }
};

// The reads whose reply the page interprets: the reply text, and whether
// it came.
TEST_F(TestCommandRequests, ReplyReads)
{
    // The command column also chooses the request class: "Rifv" runs the internal version read,
    // the others run the voltage read, where the retransfer flag selects "Rse;vph" instead of
    // "Rse;v".
    const struct
    {
        const char* name;
        bool retransfer;
        const char* command;
        bool silent;
    } cases[] = {
        {"voltage", false, "Rse;v", false},
        {"retransfer voltage", true, "Rse;vph", false},
        {"voltage unanswered", false, "Rse;v", true},
        {"internal version", false, "Rifv", false},
        {"internal version unanswered", false, "Rifv", true},
    };
    for (const auto& c : cases) {
        // The reply text is set for the silent cases too, so the empty reply expected there comes
        // from the missing answer and not from a missing text.
        printer().setReply(c.command, "24.1 V");
        if (c.silent) {
            silence(c.command);
        }
        QString reply;
        bool answered = false;
        // No case expects NoAnswer, so this start value cannot satisfy the outcome check by
        // itself.
        Outcome outcome = Outcome::NoAnswer;
        if (std::string(c.command) == "Rifv") {
            SendCmdGetInternalVersion version;
            SendCmdGetInternalVersionRequest request(&version);
            outcome = run(&request);
            reply = version._reply;
            answered = version._commandSent;
        } else {
            SendCmdGetVoltage voltage;
            voltage._vph = c.retransfer;
            SendCmdGetVoltageRequest request(&voltage);
            outcome = run(&request);
            reply = voltage._reply;
            answered = voltage._commandSent;
        }
        // Starts at the opposite of the expected value, so the check below passes only if sent()
        // has really written it.
        bool held = true;
        EXPECT_EQ(sent(&held), std::vector<std::string>{c.command}) << c.name;
        EXPECT_FALSE(held) << c.name;
        EXPECT_EQ(outcome, c.silent ? Outcome::Failed : Outcome::Done) << c.name;
        EXPECT_EQ(answered, !c.silent) << c.name;
        EXPECT_EQ(reply, c.silent ? QString() : QStringLiteral("24.1 V")) << c.name;
        printer().resetCommands();
        // Lifts the silence, which would otherwise reach into the next case.
        printer().clearFaults();
    }
}

// Every test command is sent, a pause after each while more than one is
// left; the laminator's saved settings go back whatever the outcome.
TEST_F(TestCommandRequests, MechanicalTests)
{
    fitModules(1);
    // The pauses are one fewer than the tests: three tests give 2, and an empty list gives 0. The
    // refused case still expects all three commands and both pauses, because a refusal makes the
    // outcome Failed without ending the list.
    const struct
    {
        const char* name;
        std::vector<std::string> commands;
        const char* refused;
        Outcome outcome;
        int pauses;
    } cases[] = {
        {"three tests", {"Tmot;1", "Tmot;2", "Tsen;1"}, nullptr, Outcome::Done, 2},
        {"a test refused", {"Tmot;1", "Tmot;2", "Tsen;1"}, "Tmot;1", Outcome::Failed, 2},
        {"no test", {}, nullptr, Outcome::Done, 0},
    };
    for (const auto& c : cases) {
        for (const std::string& command : c.commands) {
            // Replies are set again for each case, so "Tmot;1" is refused only in the case that
            // asks for it.
            printer().setReply(command, c.refused != nullptr && command == c.refused ? "ERR" : "OK");
        }
        const int before = pausesOf(2s);
        SendCmdMechanicalTests tests;
        for (const std::string& command : c.commands) {
            tests._commands << QString::fromStdString(command);
        }
        SendCmdMechanicalTestsRequest request(&tests);
        EXPECT_EQ(run(&request), c.outcome) << c.name;
        // With one module fitted, the frame around the tests is fixed: read the settings, switch
        // the module to "R;0", run the tests, write "RV;1" back. The frame is expected even when
        // there is no test to run.
        std::vector<std::string> expected{"Clam;1;Rslam", "Clam;1;Pslam;R;0"};
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        expected.push_back("Clam;1;Pslam;RV;1");
        bool held = true;
        EXPECT_EQ(sent(&held), expected) << c.name;
        EXPECT_FALSE(held) << c.name;
        EXPECT_EQ(pausesOf(2s) - before, c.pauses) << c.name;
        // Checks the printer's own state as well as the command list, so the restore must have
        // taken effect and not merely been sent.
        EXPECT_EQ(moduleSettings(1), "RV 1") << c.name;
        printer().resetCommands();
    }
}

// A failed save sends no test; what it saved goes back.
TEST_F(TestCommandRequests, MechanicalTestsAfterAFailedSave)
{
    fitModules(2);
    // The refusal comes at module 2, so module 1's settings are the ones that have to go back. The
    // checks below want its restore exactly once and the test command not at all.
    printer().setReply("Clam;2;Pslam;R;0", "ERR");
    SendCmdMechanicalTests tests;
    tests._commands << QStringLiteral("Tmot;1");
    SendCmdMechanicalTestsRequest request(&tests);
    EXPECT_EQ(run(&request), Outcome::Failed);
    EXPECT_EQ(count("Tmot;1"), 0u);
    EXPECT_EQ(count("Clam;1;Pslam;RV;1"), 1u);
    EXPECT_EQ(moduleSettings(1), "RV 1");
    EXPECT_FALSE(tests._commandSent);
}

// Follows one full list on the second module. The insertion saves and switches off both modules,
// feeds the card with "Sie" and passes it on from module 1 with "Clam;1;Se". The plain entry
// "Tmot" is sent as "Clam;2;Tmot", and the ejection as "Clam;2;Se".
TEST_F(TestCommandRequests, LaminatorTestsOnModuleTwo)
{
    fitModules(2);
    for (const char* command : {"Clam;2;Tmot", "Clam;1;Se", "Clam;2;Se", "Sie"}) {
        printer().setReply(command, "OK");
    }
    SendCmdMechanicalTestsLami tests;
    tests._module = 2;
    tests._commands << QStringLiteral("need_insertion") << QStringLiteral("Tmot")
                    << QStringLiteral("need_ejection");
    SendCmdMechanicalTestsLamiRequest request(&tests);
    EXPECT_EQ(run(&request), Outcome::Done);
    // The settings saved at the insertion go back after the passed test.
    EXPECT_EQ(sent(), (std::vector<std::string>{"Clam;1;Rslam", "Clam;2;Rslam", "Clam;1;Pslam;R;0",
                                                "Clam;2;Pslam;R;0", "Sie", "Clam;1;Se", "Clam;2;Tmot",
                                                "Clam;2;Se", "Clam;1;Pslam;RV;1", "Clam;2;Pslam;VF;1"}));
    EXPECT_EQ(pausesOf(2s), 1);
    EXPECT_TRUE(tests._commandSent);
    EXPECT_EQ(moduleSettings(1), "RV 1");
    EXPECT_EQ(moduleSettings(2), "VF 1");
}

// Each failure of the insertion ends the list with its error line; the
// settings saved go back, and an unanswered entry stops the sending.
TEST_F(TestCommandRequests, LaminatorTestFailures)
{
    // Log lines are compared whole, so this prefix has to match the logged text exactly, method
    // name included.
    const std::string prefix = "E [SendCmdMechanicalTestsLamiRequest::doRequest] ";
    // The sent column shows how far each case gets. An unanswered settings read leaves nothing to
    // restore, so no write follows it, while an unanswered switch-off is still followed by the
    // restore. In the last case "Tmot" gets no answer, neither the ejection nor "Tsen" reaches the
    // printer, and the restore is still sent.
    const struct
    {
        const char* name;
        int module;
        const char* silent;
        const char* error;
        std::vector<std::string> sent;
        int unsent; // "Unable to send command" lines
    } cases[] = {
        {"save unanswered", 1, "Clam;1;Rslam", "Unable to save current Rslam values !", {"Clam;1;Rslam"}, 0},
        {"switch-off unanswered",
         1,
         "Clam;1;Pslam;R;0",
         "Unable to disable auto lamination, can't continue.",
         {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Clam;1;Pslam;RV;1"},
         0},
        {"insertion unanswered",
         1,
         "Sie",
         "Unable to send card to the requested lamination module !",
         {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Sie", "Clam;1;Pslam;RV;1"},
         0},
        {"module 2 insertion unanswered",
         2,
         "Clam;1;Se",
         "Unable to send card to the requested lamination module !",
         {"Clam;1;Rslam", "Clam;2;Rslam", "Clam;1;Pslam;R;0", "Clam;2;Pslam;R;0", "Sie", "Clam;1;Se",
          "Clam;1;Pslam;RV;1", "Clam;2;Pslam;VF;1"},
         0},
        {"entry unanswered",
         1,
         "Clam;1;Tmot",
         nullptr,
         {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Sie", "Clam;1;Tmot", "Clam;1;Pslam;RV;1"},
         2},
    };
    for (const auto& c : cases) {
        // Fitting again for each case resets the saved settings and the number of modules: the
        // fourth case needs two modules, and the fifth must be back to one or its command list
        // would differ.
        fitModules(c.module);
        for (const char* command : {"Clam;1;Tmot", "Clam;1;Se", "Sie"}) {
            printer().setReply(command, "OK");
        }
        silence(c.silent);
        // The count of "Unable to send command" lines below covers the whole log, so lines of
        // earlier cases have to go first.
        log_.clear();
        SendCmdMechanicalTestsLami tests;
        tests._module = c.module;
        tests._commands << QStringLiteral("need_insertion") << QStringLiteral("Tmot")
                        << QStringLiteral("need_ejection") << QStringLiteral("Tsen");
        SendCmdMechanicalTestsLamiRequest request(&tests);
        EXPECT_EQ(run(&request), Outcome::Failed) << c.name;
        EXPECT_EQ(sent(), c.sent) << c.name;
        EXPECT_FALSE(tests._commandSent) << c.name;
        // A null error means that the case has no insertion error line to look for; its failure
        // shows in the count of unsent lines instead.
        if (c.error != nullptr) {
            EXPECT_TRUE(log_.logged(prefix + c.error)) << c.name << "\n" << log_.text();
        }
        const std::vector<std::string> lines = log_.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), prefix + "Unable to send command"), c.unsent)
            << c.name;
        // Only module 1 is read back here. For the two-module case, the restore of module 2 is
        // checked through "Clam;2;Pslam;VF;1" in the sent list.
        EXPECT_EQ(moduleSettings(1), "RV 1") << c.name;
        printer().resetCommands();
        printer().clearFaults();
    }
}

TEST_F(TestCommandRequests, CardsTransportation)
{
    // Without the flip module there is one "Sie" per pass. A refused "Sie" ends the run, so the
    // second pass is not tried, and zero passes count as Failed although nothing was refused.
    // Through the flip module, "Se" follows "Sfr" only once the card has arrived; if it never
    // does, the polling runs out after 25 pauses of 200 ms and the outcome is still Done.
    const struct
    {
        const char* name;
        bool throughFlip;
        int passes;
        const char* refused;
        bool flipNeverReached;
        Outcome outcome;
        std::vector<std::string> moves;
        int pollPauses;
    } cases[] = {
        {"two passes", false, 2, nullptr, false, Outcome::Done, {"Sie", "Sie"}, 0},
        {"no pass", false, 0, nullptr, false, Outcome::Failed, {}, 0},
        {"insertion refused", false, 2, "Sie", false, Outcome::Failed, {"Sie"}, 0},
        {"through the flip module", true, 1, nullptr, false, Outcome::Done, {"Sfr", "Se"}, 0},
        // 24 pauses between the 25 reads and one after them.
        {"flip module never reached", true, 1, nullptr, true, Outcome::Done, {"Sfr"}, 25},
    };
    for (const auto& c : cases) {
        fitModules(1);
        // The loop does not put changed replies back itself. No case after the refused one sends
        // "Sie", and the case that changes "Sfr" comes last; keep to this when adding a case.
        if (c.refused != nullptr) {
            printer().setReply(c.refused, "ERR");
        }
        if (c.flipNeverReached) {
            // With a fixed "OK" the command is answered, but the card does not arrive at the flip
            // module, which drives the request into its full polling.
            printer().setReply("Sfr", "OK");
        }
        const int before = pausesOf(200ms);
        SendCmdCardsTransportationTest test;
        test._sfrMode = c.throughFlip;
        test._cardCount = c.passes;
        SendCmdCardsTransportationTestRequest request(&test);
        EXPECT_EQ(run(&request), c.outcome) << c.name;
        // Keeps only the commands that move the card, leaving out the laminator commands and the
        // position reads between them.
        std::vector<std::string> moves;
        for (const std::string& command : sent()) {
            if (command == "Sie" || command == "Sfr" || command == "Se") {
                moves.push_back(command);
            }
        }
        EXPECT_EQ(moves, c.moves) << c.name;
        // Saved first, put back at the end whatever the outcome.
        const std::vector<std::string> laminator = laminatorCommands();
        // The least possible is the read, the switch-off and the restore. Being an ASSERT in the
        // test body, it also ends the test before front() and back() could be called on an empty
        // list.
        ASSERT_GE(laminator.size(), 3u) << c.name;
        EXPECT_EQ(laminator.front(), "Clam;1;Rslam") << c.name;
        EXPECT_EQ(laminator.back(), "Clam;1;Pslam;RV;1") << c.name;
        EXPECT_EQ(moduleSettings(1), "RV 1") << c.name;
        EXPECT_EQ(pausesOf(200ms) - before, c.pollPauses) << c.name;
        printer().resetCommands();
    }
}

// The tray switches: the device library's code as true or false.
TEST_F(TestCommandRequests, TraySwitches)
{
    struct Case
    {
        const char* name;
        // Builds a new request for each run, because every switch is run twice, once per reply,
        // and the request classes differ from case to case.
        std::function<NuvRequest*()> make;
        const char* command;
        bool held;
    };
    // "manual on" and "manual feeder" both send "Pcim;M" and differ here only in the held flag, so
    // that column is what tells the two requests apart.
    const Case cases[] = {
        {"manual on", [] { return new SendCmdEnableManualInputRequest(); }, "Pcim;M", false},
        {"both on", [] { return new SendCmdEnableBothInputRequest(); }, "Pcim;B", false},
        {"feeder", [] { return new SendCmdSetFeederInputRequest(); }, "Pcim;F", true},
        {"manual feeder", [] { return new SendCmdSetManualFeederInputRequest(); }, "Pcim;M", true},
        {"standard output", [] { return new SendCmdSetStandardOutputRequest(); }, "Pcem;D", true},
    };
    for (const Case& c : cases) {
        for (const char* reply : {"OK", "ERROR CARD"}) {
            printer().setReply(c.command, reply);
            // The factory hands over a raw pointer, which is owned here and freed at the end of
            // the pass; run() only borrows it.
            const std::unique_ptr<NuvRequest> request(c.make());
            // The conversion to std::string makes this a comparison of text; two const char
            // pointers would be compared by address.
            EXPECT_EQ(run(request.get()), std::string(reply) == "OK" ? Outcome::Done : Outcome::Failed)
                << c.name << " " << reply;
            bool held = false;
            EXPECT_EQ(sent(&held), std::vector<std::string>{c.command}) << c.name;
            EXPECT_EQ(held, c.held) << c.name;
            printer().resetCommands();
        }
    }
}

// Closing the manual slot: back to the feeder and the waiting card out,
// only when the slot was open.
TEST_F(TestCommandRequests, ManualInputOff)
{
    // The reply to "Rcim" decides everything after it. "(M)" and "(B)" lead to "Pcim;F" and then
    // "Sce", "(C)" is Done without a further command, and an unknown letter fails with the read as
    // the only command.
    const struct
    {
        const char* tray; // the "Rcim" reply
        Outcome outcome;
        int read;
        std::vector<std::string> sent;
    } cases[] = {
        {"(M)", Outcome::Done, NUVARA_INTRAY_MANUAL, {"Rcim", "Pcim;F", "Sce"}},
        {"(B)", Outcome::Done, NUVARA_INTRAY_BOTH, {"Rcim", "Pcim;F", "Sce"}},
        {"(C)", Outcome::Done, NUVARA_INTRAY_MANUALANDCMD, {"Rcim"}},
        {"(?)", Outcome::Failed, 2, {"Rcim"}},
    };
    for (const auto& c : cases) {
        printer().setReply("Rcim", c.tray);
        // A new object for each case keeps the tray value read in one case from satisfying the
        // check of the next.
        SendCmdDisableManualInput input;
        SendCmdDisableManualInputRequest request(&input);
        EXPECT_EQ(run(&request), c.outcome) << c.tray;
        bool held = false;
        EXPECT_EQ(sent(&held), c.sent) << c.tray;
        EXPECT_TRUE(held) << c.tray;
        EXPECT_EQ(input._inputTray, c.read) << c.tray;
        printer().resetCommands();
    }
}

// Writes send both commands whatever the first outcome; reads keep a value
// whose read was not answered (the second also when the first was not).
TEST_F(TestCommandRequests, PrintStartPositionAndPrintedLines)
{
    // A number out of range counts as no number: 4294967296 is 2 to the power 32, which cut to 32
    // bits would give 0, yet the case expects Failed and the old 12. When the first read fails,
    // the second value is not stored either, even if its reply is good; when only the second
    // fails, the first is kept, as in 25 and -3. For the line counts, a number followed by text is
    // accepted, so "640 lines" gives 640.
    const struct
    {
        const char* name;
        bool lines;
        bool write;
        const char* first;  // reply to the first command, null: none
        const char* second; // likewise
        std::vector<std::string> sent;
        Outcome outcome;
        int firstValue;
        int secondValue;
    } cases[] = {
        {"position written", false, true, "OK", "OK", {"Px;=;12", "Py;=;-3"}, Outcome::Done, 12, -3},
        {"position X refused", false, true, "ERR", "OK", {"Px;=;12", "Py;=;-3"}, Outcome::Failed, 12, -3},
        {"position read", false, false, "25", "-7", {"Rx", "Ry"}, Outcome::Done, 25, -7},
        // An answer that is no number changes nothing.
        {"X not a number", false, false, "abc", "4", {"Rx", "Ry"}, Outcome::Failed, 12, -3},
        {"X beyond 32 bits", false, false, "4294967296", "4", {"Rx", "Ry"}, Outcome::Failed, 12, -3},
        {"Y not a number", false, false, "25", "abc", {"Rx", "Ry"}, Outcome::Failed, 25, -3},
        {"lines not a number", true, false, "many lines", "1012", {"Rnl", "Rnw"}, Outcome::Failed, 12, -3},
        {"X unanswered", false, false, nullptr, "4", {"Rx", "Ry"}, Outcome::Failed, 12, -3},
        {"Y unanswered", false, false, "25", nullptr, {"Rx", "Ry"}, Outcome::Failed, 25, -3},
        {"lines written", true, true, "OK", "OK", {"Pnl;=;12", "Pnw;=;-3"}, Outcome::Done, 12, -3},
        {"lines width refused", true, true, "OK", "ERR", {"Pnl;=;12", "Pnw;=;-3"}, Outcome::Failed, 12, -3},
        {"lines with more text", true, false, "640 lines", "1012", {"Rnl", "Rnw"}, Outcome::Done, 640, 1012},
        {"lines unanswered", true, false, nullptr, "1012", {"Rnl", "Rnw"}, Outcome::Failed, 12, -3},
    };
    for (const auto& c : cases) {
        // A write's reply is set for its command without the value.
        const auto pattern = [&c](const std::string& command) {
            // Cuts at the last semicolon, so "Px;=;12" becomes "Px;=". A read such as "Rx" carries
            // no value and is used whole.
            return c.write ? command.substr(0, command.rfind(';')) : command;
        };
        // Each case must list exactly two commands in sending order, since the two reply columns
        // are matched to them by position.
        const std::string firstCommand = pattern(c.sent.at(0));
        const std::string secondCommand = pattern(c.sent.at(1));
        for (const auto& [command, reply] :
             {std::pair{firstCommand, c.first}, std::pair{secondCommand, c.second}}) {
            if (reply != nullptr) {
                printer().setReply(command, reply);
            } else {
                silence(command);
            }
        }
        Outcome outcome = Outcome::NoAnswer;
        // No case expects 0 for either value, so a result that was not copied out of the request's
        // data would be noticed.
        int first = 0;
        int second = 0;
        if (c.lines) {
            SendCmdPrintedLines lines;
            lines._write = c.write;
            // The presets do two jobs: in a write they are the values sent, and in a read they are
            // the marks that show a value was left untouched. The position branch uses the same
            // pair, so both share the expected columns.
            lines._nl = 12;
            lines._nw = -3;
            SendCmdPrintedLinesRequest request(&lines);
            outcome = run(&request);
            first = lines._nl;
            second = lines._nw;
        } else {
            SendCmdPrintStartPosition position;
            position._write = c.write;
            position._x = 12;
            position._y = -3;
            SendCmdPrintStartPositionRequest request(&position);
            outcome = run(&request);
            first = position._x;
            second = position._y;
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(sent(), c.sent) << c.name;
        EXPECT_EQ(first, c.firstValue) << c.name;
        EXPECT_EQ(second, c.secondValue) << c.name;
        printer().resetCommands();
        // "Y unanswered" needs "Rx" answered again right after "X unanswered" has silenced it.
        printer().clearFaults();
    }
}

} // namespace
