// The printer infos requests on the printer's infos thread, against an
// emulated printer reached directly.
#include "DeviceThreadFixture.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

using devicetest::Outcome;

// Sends requests to the printer's infos thread and reads back what the emulated printer was asked.
// Tests that change its modules, replies or faults put them back at their end, so that the next
// test meets the plain printer.
class PrinterInfosRequests : public devicetest::DeviceThreadTest
{
protected:
    // Hides the base's run() that takes a thread; a test for another thread has to name the base
    // class, as StatusAndCounters does.
    Outcome run(NuvRequest* request) { return DeviceThreadTest::run(infosThread(), request); }

    // The laminator exchanges of the printer's record: the tunnel and "Rlpm".
    static std::vector<std::string> laminatorCommands()
    {
        std::vector<std::string> found;
        for (const std::string& command : printer().commands()) {
            // rfind with position 0 can match only at the start, which makes it a test for the
            // prefix.
            if (command.rfind("Clam;", 0) == 0 || command == "Rlpm") {
                found.push_back(command);
            }
        }
        return found;
    }
};

// Every single blank separates, so two in a row enclose an empty part: in "a  b" the third part is
// "b". "a b " has an empty third part, which still counts as found. With fewer than three parts
// the version stays as it was.
TEST(ScannerFirmware, ThirdBlankSeparatedPart)
{
    const struct
    {
        const char* text;
        bool found;
        const char* version;
    } cases[] = {
        {"a b c", true, "c"},   {"a  b", true, "b"},      {"a b ", true, ""},    {"a b c d", true, "c"},
        {"a", false, "before"}, {"a b", false, "before"}, {"", false, "before"},
    };
    for (const auto& c : cases) {
        QString version = QStringLiteral("before");
        EXPECT_EQ(scannerFirmwareOf(QString::fromLatin1(c.text), version), c.found) << c.text;
        EXPECT_EQ(version.toStdString(), c.version) << c.text;
    }
}

TEST_F(PrinterInfosRequests, DeviceInfosFromTheRecord)
{
    DeviceInfosRequest request;
    EXPECT_EQ(run(&request), Outcome::Done);
    // One of the two texts is enough; the check fails only when both are empty.
    EXPECT_FALSE(request._infos->_firmwareVersion.isEmpty() && request._infos->_serialNumber.isEmpty());
    EXPECT_EQ(request._infos->_model, NUVARA_MODEL_CORVEL_2);
    EXPECT_FALSE(request._infos->_modelName.isEmpty());
}

// A printer without laminator gets "Rlpm" only; each module adds its
// fifteen commands, module 1 first.
TEST_F(PrinterInfosRequests, LaminationCommandsPerModule)
{
    // The counts are 1 + 15 * modules: the closing "Rlpm" alone, then 16 and 31.
    const struct
    {
        int modules;
        std::size_t commands;
    } cases[] = {{0, 1}, {1, 16}, {2, 31}};
    for (const auto& c : cases) {
        ASSERT_TRUE(printer().fitModule(1, c.modules >= 1));
        ASSERT_TRUE(printer().fitModule(2, c.modules >= 2));
        // Comes after the fitting, so that the record holds nothing but what the request itself
        // sends.
        printer().clearRecord();
        LaminationInfosRequest request;
        EXPECT_EQ(run(&request), Outcome::Done) << c.modules;
        const std::vector<std::string> sent = laminatorCommands();
        EXPECT_EQ(sent.size(), c.commands) << c.modules;
        EXPECT_EQ(request._infos->_laminatorCount, c.modules);
        // A failed EXPECT does not end the test, and back() on an empty vector is undefined.
        if (!sent.empty()) {
            EXPECT_EQ(sent.back(), "Rlpm");
        }
        // Module 1 fills the places 0 to 14, so place 15 holds the first command of module 2.
        if (c.modules == 2) {
            EXPECT_EQ(sent.front(), "Clam;1;Rfv");
            EXPECT_EQ(sent.at(15), "Clam;2;Rfv");
        }
    }
    ASSERT_TRUE(printer().fitModule(1, false));
    ASSERT_TRUE(printer().fitModule(2, false));
}

TEST_F(PrinterInfosRequests, LaminationFieldsFromTheReplies)
{
    ASSERT_TRUE(printer().fitModule(1, true));
    // An error text in place of the label means that no film is present; the text is nevertheless
    // kept as the label.
    printer().setReply("Clam;1;Rrt;label", "ERR RIB DETECTION");
    printer().setReply("Clam;1;Rrt;qty", "250");
    printer().setReply("Clam;1;Rs;T1", "not a number");
    printer().setReply("Rlpm", "a");
    LaminationInfosRequest request;
    // Set to something other than 0 to show that the reply "not a number" writes 0 and does not
    // leave the old value standing.
    request._infos->_lam1T1 = 5;
    EXPECT_EQ(run(&request), Outcome::Done);
    EXPECT_FALSE(request._infos->_lam1FilmPresent);
    EXPECT_EQ(request._infos->_lam1FilmLabel, QStringLiteral("ERR RIB DETECTION"));
    EXPECT_EQ(request._infos->_lam1FilmQty, 250);
    EXPECT_EQ(request._infos->_lam1T1, 0);
    EXPECT_TRUE(request._infos->_lpmIsA);
    printer().resetCommands();
    ASSERT_TRUE(printer().fitModule(1, false));
}

TEST_F(PrinterInfosRequests, LaminatorReadyCheck)
{
    // No laminator: nothing sent, not ready.
    SendCmdLaminationRokRequest none;
    EXPECT_EQ(run(&none), Outcome::Failed);
    EXPECT_TRUE(laminatorCommands().empty());

    ASSERT_TRUE(printer().fitModule(1, true));
    ASSERT_TRUE(printer().fitModule(2, true));
    printer().setReply("Clam;1;Rok", "KO");
    printer().setReply("Clam;2;Rok", "OK");
    printer().clearRecord();
    // Module 1 answers "KO" and module 2 "OK": one module that is not ready fails the request, but
    // the second is still asked.
    SendCmdLaminationRokRequest both;
    EXPECT_EQ(run(&both), Outcome::Failed);
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Rok", "Clam;2;Rok"}));
    // Module 2 keeps its "OK" from above, so now both are ready.
    printer().setReply("Clam;1;Rok", "OK");
    SendCmdLaminationRokRequest ready;
    EXPECT_EQ(run(&ready), Outcome::Done);
    printer().resetCommands();
    ASSERT_TRUE(printer().fitModule(1, false));
    ASSERT_TRUE(printer().fitModule(2, false));
}

TEST_F(PrinterInfosRequests, RetransferProfiles)
{
    // The replies vary the blanks between the columns and the line ends; the header line must not
    // be counted as a profile.
    const std::string header = "TYPE     ID  SS1 SS2 ST  ACT\r\n";
    const std::string rows = "PVC   1  10 20  30  1\r\nPET 2 11 21 31 0\r\n";
    // The second reply ends in a row of five fields: the request fails but keeps the two profiles
    // read before it. Line ends alone are a valid, empty list. In the last reply "PVC" comes twice
    // and the later row wins, with id 4 and the active mark.
    const struct
    {
        std::string reply;
        Outcome outcome;
        int profiles;
    } cases[] = {
        {header + rows, Outcome::Done, 2},
        {header + rows + "ABS 3 12 22 32\r\n", Outcome::Failed, 2},
        {"\r\n\n\r", Outcome::Done, 0},
        {"PVC 1 10 20 30 0\nPVC 4 14 24 34 1\n", Outcome::Done, 1},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Opened anew for each reply, so that an error logged for one case cannot satisfy or spoil
        // the checks of the next.
        const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        printer().setReply("Rcard;all", c.reply);
        RetransfertProfilsRequest request;
        request._infos->_activeProfilId = -1;
        EXPECT_EQ(run(&request), c.outcome) << c.reply;
        const auto& profils = request._infos->_profils;
        EXPECT_EQ(profils.size(), c.profiles) << c.reply;
        const bool failed = c.outcome == Outcome::Failed;
        // Compared with the expected failure, so the message must also be absent when the reply is
        // good.
        EXPECT_EQ(capture.logged("E [RetransfertProfilsRequest] Error, invalid line length"), failed);
        EXPECT_EQ(
            capture.logged("E [DeviceInfosRequest] Error while trying to retrieve retransfert card types"),
            failed);
        if (c.profiles == 2) {
            // In "PVC 1 10 20 30 1" the closing 1 marks the active profile and the second field is
            // its id; 20 is ss2. In the "PET" row, 31 is st.
            EXPECT_EQ(request._infos->_activeProfilId, 1);
            EXPECT_EQ(profils.value(QStringLiteral("PVC")).ss2, 20);
            EXPECT_EQ(profils.value(QStringLiteral("PET")).st, 31);
        }
        if (c.profiles == 1) {
            EXPECT_EQ(profils.value(QStringLiteral("PVC")).id, 4);
            EXPECT_EQ(request._infos->_activeProfilId, 4);
        }
    }
    printer().resetCommands();
}

// The help tool's free command: the reply, whether it was answered and the
// library's code when it was not.
TEST_F(PrinterInfosRequests, FreeCommand)
{
    // The emulated printer resets the connection on this command, which stands for a command that
    // never gets its answer.
    printer().faultOn("Rdrop", nuvemu::Fault::reset());
    const struct
    {
        const char* command;
        Outcome outcome;
        bool answered;
    } cases[] = {{"Rfv", Outcome::Done, true}, {"Rdrop", Outcome::Failed, false}};
    for (const auto& c : cases) {
        SendCommandInfos command;
        command._command = QString::fromLatin1(c.command);
        // A leftover text shows that a command without an answer empties the reply, so an old one
        // cannot be taken for the new.
        command._reply = QStringLiteral("held before");
        // The request writes its results into the caller's object, which has to live until the run
        // is over.
        SendCommandInfosRequest request(&command);
        EXPECT_EQ(run(&request), c.outcome) << c.command;
        EXPECT_EQ(command._commandSent, c.answered) << c.command;
        EXPECT_EQ(command._commandSucceeded, c.outcome == Outcome::Done) << c.command;
        EXPECT_EQ(command._reply.isEmpty(), !c.answered) << c.command;
        if (!c.answered) {
            EXPECT_LT(command._errorCode, 0) << c.command;
        }
    }
    printer().clearFaults();
    printer().resetCommands();
}

TEST_F(PrinterInfosRequests, StatusAndCounters)
{
    StatusInfosRequest status;
    // Status requests go to a thread of their own, so the fixture's shorter run() does not fit
    // here.
    EXPECT_EQ(DeviceThreadTest::run(statusThread(), &status), Outcome::Done);
    EXPECT_TRUE(status._infos->_statusValid);
    EXPECT_NE(status._infos->_status.cfg, 0u);

    CleanInfosRequest cleaning;
    // Kept rather than compared at once, because success and failure are both accepted, as long as
    // the outcome agrees with the counters below.
    const Outcome outcome = run(&cleaning);
    const CleanInfos& counters = *cleaning._infos;
    // A Corvel 2 whose counts before warning and before warranty loss are both
    // 0 gives no usable counters.
    EXPECT_EQ(outcome == Outcome::Done,
              counters._cardCountBeforeWarning != 0 || counters._cardCountBeforeWarrantyLost != 0);
}

} // namespace
