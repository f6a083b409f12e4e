// The device settings that the requests read and write with the printer's
// text commands, on the printer's infos thread, against an emulated Corvel 2
// (model 35) reached directly.
#include "DeviceThreadFixture.h"
#include "InfosRequest.h"
#include "NuvVariant.h"
#include "RequestClasses.h"

#include <QTemporaryDir>

#include <functional>

#include <variant>

namespace {

using devicetest::Outcome;

// The InfosTypes of the settings.
enum : int
{
    // The values run from 10069 to 10116 without a gap, but the list follows the subjects and not
    // the numbers. The fixed base type int lets an enumerator go straight to the int parameters of
    // make() and runRequest(). An entry added here must also be added to kAllSettings by hand, or
    // the GetDefault test does not reach it.
    StandBy = 10084,
    SleepMode = 10083,
    CardInputTray = 10111,
    CardOutputTray = 10112,
    CardErrorTray = 10110,
    SpeedMode = 10107,
    CleanWarn = 10108,
    RibbonSynchronization = 10106,
    Lisquel = 10100,
    Debowing = 10109,
    CardOutputSide = 10099,
    FrontLaminationSpeed1 = 10074,
    BackLaminationSpeed1 = 10069,
    FrontLaminationSpeed2 = 10075,
    BackLaminationSpeed2 = 10070,
    FrontLaminationTemp1 = 10076,
    BackLaminationTemp1 = 10071,
    FrontLaminationTemp2 = 10077,
    BackLaminationTemp2 = 10072,
    LaminationRibbonPos1 = 10081,
    LaminationRibbonPos2 = 10082,
    LaminationRibbonType1 = 10113,
    LaminationRibbonType2 = 10114,
    LaminationMode1 = 10115,
    LaminationMode2 = 10116,
    LaminationApplyFirstPatch1 = 10078,
    LaminationApplyFirstPatch2 = 10079,
    LaminationAsynchronous = 10080,
    EnabledLamination = 10073,
    RetransfertPreHeatStop = 10102,
    PrinterCardType = 10101,
    RetransfertRectoSpeed = 10103,
    RetransfertVersoSpeed = 10105,
    RetransfertTemp = 10104,
    MacAddress = 10085,
    Hostname = 10086,
    IpAdrressType = 10087,
    IpAdrress = 10088,
    SubnetMask = 10089,
    GatewayAddress = 10090,
    MulticastAddress = 10091,
    WifiSSID = 10092,
    WifiSecurity = 10093,
    WifiPassphrase = 10094,
    WifiLogin = 10095,
    WifiPassword = 10096,
    WifiMode = 10097,
    WifiChannel = 10098,
};

using Value = std::variant<int, bool, const char*>;

// Turns a case's value into what setValue() takes and keeps its kind: an int stays a number, a
// bool stays a flag and a C string becomes a QString. A number given for a flag setting would
// therefore reach the request as a number.
NuvVariant variantOf(const Value& value)
{
    if (const int* number = std::get_if<int>(&value)) {
        return NuvVariant(*number);
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return NuvVariant(*flag);
    }
    // With int and bool ruled out, only the C string is left of the three alternatives, so this
    // get cannot throw. The text is read as Latin-1, one character per byte.
    return NuvVariant(QString::fromLatin1(std::get<const char*>(value)));
}

// The holder's value, as the case states it.
Value valueOf(GenericInfos* infos, const Value& like)
{
    // The kind is taken from the case and not from the holder, and the casts below are unchecked.
    // A case must state its value in the kind its setting's holder has, even where the value
    // itself is not compared: false for Lisquel, 0 for StandBy.
    if (std::holds_alternative<int>(like)) {
        return static_cast<IntRequestSettingInfos*>(infos)->_value;
    }
    if (std::holds_alternative<bool>(like)) {
        return static_cast<BoolRequestSettingInfos*>(infos)->_value;
    }
    // A Value holds only a pointer to its text, so the characters must outlive this function. The
    // next text value read on the same thread overwrites them: compare or copy one result before
    // reading another.
    static thread_local std::string text;
    text = static_cast<StringRequestSettingInfos*>(infos)->_value.toStdString();
    return text.c_str();
}

// The variant's own comparison would compare two C strings by address, so a pair of texts is
// compared by content first.
bool sameValue(const Value& a, const Value& b)
{
    if (std::holds_alternative<const char*>(a) && std::holds_alternative<const char*>(b)) {
        return std::string(std::get<const char*>(a)) == std::get<const char*>(b);
    }
    // Values of different kinds are never equal here: the number 1 does not match the flag true,
    // which also catches a case stated in the wrong kind.
    return a == b;
}

class DeviceSettingRequests : public devicetest::DeviceThreadTest
{
protected:
    // The replies set by a test belong to the emulated printer and not to the test object. They
    // are dropped before the base class takes its part down, so that no later test gets them.
    void TearDown() override
    {
        printer().resetCommands();
        DeviceThreadTest::TearDown();
    }

    // The commands the request sent, without the reservation around it and
    // the error-management switch ("Rem", "Pem"), which `held` tells.
    static std::vector<std::string> sent(bool& held)
    {
        // A record of "Pem;2", "Rst" and another "Pem;" command gives {"Rst"} with held true. The
        // flag is cleared first, so the caller's earlier value does not matter.
        std::vector<std::string> found;
        held = false;
        for (const std::string& command : printer().commands()) {
            // Only the exact "Pem;2" counts as held, while any command that begins with "Pem;" is
            // left out of the result. Once set, the flag stays set for the rest of the record.
            held = held || command == "Pem;2";
            // rfind with position 0 can match only at the start, so this tests a prefix. A command
            // that has "Rem;" further inside is kept.
            if (command.rfind("Psid;", 0) != 0 && command.rfind("Rem;", 0) != 0 &&
                command.rfind("Pem;", 0) != 0) {
                found.push_back(command);
            }
        }
        return found;
    }

    // The requests that run without switching the printer's error management.
    static bool runsUnheld(int type, NuvRequest::RequestType requestType)
    {
        // These settings run unheld for reads and writes alike. Those tested after the loop do so
        // for writes only: RetransfertPreHeatStop is expected held when it is read with "Rttwm"
        // and unheld when it is written with "Pttwm;180".
        for (const int unheld : {SpeedMode, CleanWarn, RibbonSynchronization, Lisquel, Debowing,
                                 CardOutputSide, EnabledLamination}) {
            if (type == unheld) {
                return true;
            }
        }
        return requestType == NuvRequest::Set &&
               (type == RetransfertPreHeatStop || type == LaminationRibbonType1 ||
                type == LaminationRibbonType2);
    }

    // What one run left behind, copied out because the request and its holder are gone when
    // runRequest() returns. A text in `value` still points into the buffer of valueOf(), so it
    // must be compared before the next text setting is run.
    struct Run
    {
        Outcome outcome;
        bool valueKnown;
        bool defaultKnown;
        Value value;
        std::vector<std::string> sent;
    };

    // Builds the request, gives it the value if it is a Set, runs it on the infos thread and reads
    // its holder. For a Get the value is not handed to the request: it only tells valueOf() which
    // kind of holder to expect.
    Run runRequest(int type, NuvRequest::RequestType requestType, const Value& value)
    {
        const std::unique_ptr<NuvRequest> request = make(type, requestType);
        if (requestType == NuvRequest::Set) {
            static_cast<SettingRequest*>(request.get())->setValue(variantOf(value));
        }
        // Cleared after the request is built and just before it runs, so that the record holds
        // this run's commands and none of an earlier case.
        printer().clearRecord();
        // The braces zero the fields, so `value` starts as the number 0, the first alternative of
        // the variant. A GetDefault leaves it at that.
        Run result{};
        result.outcome = run(infosThread(), request.get());
        const auto* holder = static_cast<GenericSettingInfos*>(request->getInfos());
        result.valueKnown = holder->_valueKnown;
        result.defaultKnown = holder->_defaultKnown;
        // A GetDefault's case gives no value, so nothing says the holder's kind.
        if (requestType != NuvRequest::GetDefault) {
            result.value = valueOf(request->getInfos(), value);
        }
        bool held = false;
        result.sent = sent(held);
        // A request that sends nothing has no error management to switch.
        if (!result.sent.empty()) {
            // Checked here for every case that sends something, so the tests that go through this
            // method need not do it themselves. A setting whose handling changes must be moved in
            // runsUnheld(), or each of its sending cases fails at this line.
            EXPECT_EQ(held, !runsUnheld(type, requestType)) << type;
        }
        // Whatever the request type and the outcome, a run must leave no changed key behind.
        EXPECT_TRUE(static_cast<SettingRequest*>(request.get())->getChangedKeys().isEmpty()) << type;
        return result;
    }
};

// Holds each enumerator once, in the order of the enum. The GetDefault test walks this list, so a
// setting missing here goes untested there without any failure to show it.
constexpr int kAllSettings[] = {StandBy,
                                SleepMode,
                                CardInputTray,
                                CardOutputTray,
                                CardErrorTray,
                                SpeedMode,
                                CleanWarn,
                                RibbonSynchronization,
                                Lisquel,
                                Debowing,
                                CardOutputSide,
                                FrontLaminationSpeed1,
                                BackLaminationSpeed1,
                                FrontLaminationSpeed2,
                                BackLaminationSpeed2,
                                FrontLaminationTemp1,
                                BackLaminationTemp1,
                                FrontLaminationTemp2,
                                BackLaminationTemp2,
                                LaminationRibbonPos1,
                                LaminationRibbonPos2,
                                LaminationRibbonType1,
                                LaminationRibbonType2,
                                LaminationMode1,
                                LaminationMode2,
                                LaminationApplyFirstPatch1,
                                LaminationApplyFirstPatch2,
                                LaminationAsynchronous,
                                EnabledLamination,
                                RetransfertPreHeatStop,
                                PrinterCardType,
                                RetransfertRectoSpeed,
                                RetransfertVersoSpeed,
                                RetransfertTemp,
                                MacAddress,
                                Hostname,
                                IpAdrressType,
                                IpAdrress,
                                SubnetMask,
                                GatewayAddress,
                                MulticastAddress,
                                WifiSSID,
                                WifiSecurity,
                                WifiPassphrase,
                                WifiLogin,
                                WifiPassword,
                                WifiMode,
                                WifiChannel};

// No GetDefault talks to the printer or claims a value or a default.
TEST_F(DeviceSettingRequests, GetDefaultSendsNothing)
{
    // The 0 is a filler: runRequest() passes a value on for a Set only, and for a GetDefault it
    // does not read the holder's value either.
    for (const int type : kAllSettings) {
        const Run result = runRequest(type, NuvRequest::GetDefault, 0);
        EXPECT_EQ(result.outcome, Outcome::Done) << type;
        EXPECT_FALSE(result.valueKnown || result.defaultKnown) << type;
        EXPECT_TRUE(result.sent.empty()) << type;
    }
}

// Reads: the command sent, the printer's reply (none: no reply set, the
// command is taken away), and what the holder carries afterwards.
TEST_F(DeviceSettingRequests, Reads)
{
    // RetransfertPreHeatStop is read in other units than the printer's: the reply "150" gives 2,
    // which fits a whole division by 60, and the writes turn 3 into 180. Upper and lower case
    // count by setting: "enable (e) : 90 S" is read as 90, but "e" fails for SpeedMode, where "E"
    // gives 1.
    const struct
    {
        int type;
        const char* command;
        const char* reply;
        // The outcome and valueKnown are separate results. "soon" for StandBy is an answer, so the
        // request is Done, yet no value is known. A lost connection fails most of these reads, but
        // Lisquel still ends as Done with its value unknown.
        Outcome outcome;
        bool valueKnown;
        // Plays two parts: the value expected afterwards, and the kind by which valueOf() casts
        // the holder. The second part counts in every row, the first only where the comparison
        // below is made.
        Value value;
    } cases[] = {
        {StandBy, "Rst", "120", Outcome::Done, true, 120},
        {StandBy, "Rst", "soon", Outcome::Done, false, 0},
        {StandBy, "Rst", nullptr, Outcome::Failed, false, 0},
        {SleepMode, "Rsdc", "ENABLE (E) : 600 s", Outcome::Done, true, 600},
        {SleepMode, "Rsdc", "enable (e) : 90 S", Outcome::Done, true, 90},
        {SleepMode, "Rsdc", "DISABLE (D)", Outcome::Done, true, 0},
        // The delay is only read from between the marker and a " s" after it.
        {SleepMode, "Rsdc", "x sENABLE (E) : 600", Outcome::Done, true, 0},
        {SpeedMode, "Ropt", "E", Outcome::Done, true, 1},
        {SpeedMode, "Ropt", "e", Outcome::Failed, false, 0},
        {Lisquel, "Rlisq;M", "e", Outcome::Done, true, true},
        {Lisquel, "Rlisq;M", nullptr, Outcome::Done, false, false},
        {Debowing, "Rdmm;M", "F", Outcome::Done, true, true},
        {CardOutputSide, "Rce", "v", Outcome::Done, true, 2},
        {CardOutputSide, "Rce", "X", Outcome::Done, false, 0},
        {BackLaminationTemp2, "Clam;2;Repss;st2", "12", Outcome::Done, true, 12},
        {FrontLaminationSpeed1, "Clam;1;Repss;ss1", "fast", Outcome::Done, false, -1},
        {FrontLaminationSpeed1, "Clam;1;Repss;ss1", nullptr, Outcome::Failed, false, 10},
        {LaminationRibbonPos1, "Clam;1;Repss;slp", "4", Outcome::Done, true, 4},
        {LaminationRibbonType2, "Clam;2;Rr", "OVERLAY", Outcome::Done, true, "OVERLAY"},
        {LaminationMode1, "Clam;1;Rslam;1", "RV", Outcome::Done, true, "RV"},
        {LaminationApplyFirstPatch1, "Clam;1;Ralt", "D", Outcome::Done, true, true},
        {LaminationApplyFirstPatch1, "Clam;1;Ralt", "d", Outcome::Done, false, false},
        {LaminationAsynchronous, "Rlpm", "S", Outcome::Done, true, false},
        {LaminationAsynchronous, "Rlpm", "X", Outcome::Failed, false, false},
        {RetransfertPreHeatStop, "Rttwm", "150", Outcome::Done, true, 2},
        {PrinterCardType, "Rcard;t", "3", Outcome::Done, true, 3},
        {RetransfertVersoSpeed, "Repss;ss2", "8", Outcome::Done, true, 8},
        {WifiChannel, "Rwifi;WLCH", "11", Outcome::Done, true, 11},
        {WifiChannel, "Rwifi;WLCH", "eleven", Outcome::Done, false, 0},
        {WifiSecurity, "Rwifi;WST0", nullptr, Outcome::Failed, false, 0},
        {WifiSSID, "Rwifi;WSI0", "home net", Outcome::Done, true, "home net"},
        {MacAddress, "Rmac", "00:11:22:33:44:55", Outcome::Done, true, "00:11:22:33:44:55"},
        {IpAdrressType, "Rip;mode", "Mode Manual", Outcome::Done, true, 1},
        {IpAdrressType, "Rip;mode", "Mode Auto", Outcome::Done, true, 0},
        {IpAdrressType, "Rip;mode", "Manual", Outcome::Done, false, 0},
    };
    for (const auto& c : cases) {
        // Replies set for the previous row must go first, because several rows use the same
        // command with different replies or with none.
        printer().resetCommands();
        if (c.reply != nullptr) {
            printer().setReply(c.command, c.reply);
        } else {
            // The connection drops instead of an answer.
            printer().faultOn(c.command, nuvemu::Fault::reset());
        }
        const Run result = runRequest(c.type, NuvRequest::Get, c.value);
        // Removed right after the run, so that the dropped connection of one row does not hit the
        // next one.
        printer().clearFaults();
        // The null test is needed because a std::string cannot be joined with a null pointer.
        const std::string label = std::string(c.command) + " '" + (c.reply ? c.reply : "(none)") + "'";
        EXPECT_EQ(result.outcome, c.outcome) << label;
        EXPECT_EQ(result.valueKnown, c.valueKnown) << label;
        EXPECT_FALSE(result.defaultKnown) << label;
        // After a lost connection with no known value the holder's content is left open. The row
        // for FrontLaminationSpeed1 without a reply gives 10, which is not compared and only marks
        // the holder as a number. After an unreadable reply the value is compared, such as -1 for
        // "fast".
        if (c.valueKnown || c.reply != nullptr) {
            EXPECT_TRUE(sameValue(result.value, c.value)) << label;
        }
        // Exactly one command must be recorded, also when the connection drops on it: a lost
        // answer must not make the request send the command again.
        EXPECT_EQ(result.sent, std::vector<std::string>{c.command}) << label;
    }
}

// Writes: the value, the command it becomes, the printer's reply and the
// outcome; the holder carries the value exactly when the printer said "OK".
TEST_F(DeviceSettingRequests, Writes)
{
    // SleepMode turns at 60: 59 becomes "Psdc;d" and 60 becomes "Psdc;e;60". CardOutputSide writes
    // V for 2 and D for 0 and 3. In the lamination speeds and temperatures the digit that ends the
    // name picks "Clam;1" or "Clam;2", and front or back picks the 1 or 2 after ss or st:
    // BackLaminationSpeed2 gives "Clam;2;Pepss;ss2;9".
    const struct
    {
        int type;
        Value value;
        const char* command;
        const char* reply;
        Outcome outcome;
        // Follows the outcome in each row: a refused write must not leave the holder claiming a
        // value that the printer did not take.
        bool valueKnown;
    } cases[] = {
        {StandBy, 300, "Pst;300", "OK", Outcome::Done, true},
        {StandBy, -5, "Pst;-5", "ERR", Outcome::Failed, false},
        {SleepMode, 59, "Psdc;d", "OK", Outcome::Done, true},
        {SleepMode, 60, "Psdc;e;60", "OK", Outcome::Done, true},
        {SpeedMode, 1, "Popt;e", "ok", Outcome::Failed, false},
        {Lisquel, false, "Plisq;D", "OK", Outcome::Done, true},
        {Debowing, true, "Pdmm;F", "OK", Outcome::Done, true},
        {CardOutputSide, 0, "Pce;D", "OK", Outcome::Done, true},
        {CardOutputSide, 3, "Pce;D", "OK", Outcome::Done, true},
        {CardOutputSide, 2, "Pce;V", "OK", Outcome::Done, true},
        {FrontLaminationSpeed1, 7, "Clam;1;Pepss;ss1;7", "OK", Outcome::Done, true},
        {FrontLaminationTemp1, 15, "Clam;1;Pepss;st1;15", "OK", Outcome::Done, true},
        {LaminationRibbonPos2, 3, "Clam;2;Pepss;slp;3", "OK", Outcome::Done, true},
        {LaminationMode2, "RV", "Clam;2;Pslam;RV;1", "OK", Outcome::Done, true},
        {LaminationApplyFirstPatch2, false, "Clam;2;Palt;I", "OK", Outcome::Done, true},
        {LaminationAsynchronous, false, "Plpm;S", "OK", Outcome::Done, true},
        {RetransfertPreHeatStop, 3, "Pttwm;180", "OK", Outcome::Done, true},
        {RetransfertRectoSpeed, 6, "Pepss;ss1;6", "OK", Outcome::Done, true},
        {RetransfertTemp, 170, "Pepss;st;170", "OK", Outcome::Done, true},
        // A lamination or retransfer value the printer refuses (any reply but
        // "OK", case included) fails the request, as every other write does.
        {BackLaminationSpeed2, 9, "Clam;2;Pepss;ss2;9", "ERR", Outcome::Failed, false},
        {FrontLaminationSpeed2, 4, "Clam;2;Pepss;ss1;4", "ok", Outcome::Failed, false},
        {BackLaminationTemp1, 25, "Clam;1;Pepss;st2;25", "ERR BAD PARAMETER", Outcome::Failed, false},
        {LaminationRibbonPos1, 8, "Clam;1;Pepss;slp;8", "ERROR CDE", Outcome::Failed, false},
        {LaminationMode1, "VF", "Clam;1;Pslam;VF;1", "ERR BAD PARAMETER", Outcome::Failed, false},
        {LaminationApplyFirstPatch1, true, "Clam;1;Palt;D", "ERR", Outcome::Failed, false},
        {LaminationAsynchronous, true, "Plpm;A", "ERR", Outcome::Failed, false},
        {RetransfertPreHeatStop, 5, "Pttwm;300", "ERROR CDE", Outcome::Failed, false},
        {PrinterCardType, 2, "Pcard;t;2", "ERR", Outcome::Failed, false},
        {RetransfertRectoSpeed, 21, "Pepss;ss1;21", "ERR BAD PARAMETER", Outcome::Failed, false},
        {RetransfertVersoSpeed, 6, "Pepss;ss2;6", "NOK", Outcome::Failed, false},
        {RetransfertTemp, 170, "Pepss;st;170", "ERROR CDE", Outcome::Failed, false},
        {WifiChannel, 6, "Pwifi;WLCH;6", "OK", Outcome::Done, true},
        {WifiMode, 2, "Pwifi;MDE;2", "ERR", Outcome::Failed, false},
        {Hostname, "printer-1", "Pehn;printer-1", "OK", Outcome::Done, true},
        {IpAdrress, "10.0.0.7", "Pip;10.0.0.7", "OK", Outcome::Done, true},
        {WifiPassword, "s3cret", "Pwifi;EPSW;s3cret", "OK", Outcome::Done, true},
        {IpAdrressType, 0, "Pip;dhcp", "OK", Outcome::Done, true},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        // The reply is tied to the full command text, value included, so the row states both what
        // must be sent and how the printer answers it.
        printer().setReply(c.command, c.reply);
        const Run result = runRequest(c.type, NuvRequest::Set, c.value);
        EXPECT_EQ(result.outcome, c.outcome) << c.command;
        EXPECT_EQ(result.valueKnown, c.valueKnown) << c.command;
        // Compares the whole list, so a second command after a refusal, such as a repeated write,
        // would fail as much as a wrong text.
        EXPECT_EQ(result.sent, std::vector<std::string>{c.command}) << c.command;
    }
}

// The cleaning warning and the ribbon synchronisation belong to some models
// only: the model of the printer's record decides what is sent.
TEST_F(DeviceSettingRequests, ModelRules)
{
    // CleanWarn goes out for models 23, 26 and 27, RibbonSynchronization for 22, 26 and 27, and
    // neither for 31. Replies are judged by setting too: "soon" gives CleanWarn a known 0, while a
    // "2" for RibbonSynchronization fails.
    const struct
    {
        int model;
        int type;
        NuvRequest::RequestType requestType;
        int value;
        const char* command; // null: nothing sent
        const char* reply;
        Outcome outcome;
        bool valueKnown;
        // Compared only when valueKnown is true. In the rows that send nothing, the number has no
        // effect on the result.
        int valueAfter;
    } cases[] = {
        {23, CleanWarn, NuvRequest::Get, 0, "Rcsc;w", "15", Outcome::Done, true, 15},
        {26, CleanWarn, NuvRequest::Get, 0, "Rcsc;w", "soon", Outcome::Done, true, 0},
        {27, CleanWarn, NuvRequest::Set, 100, "Pcsc;w;100", "OK", Outcome::Done, true, 100},
        {31, CleanWarn, NuvRequest::Get, 0, nullptr, nullptr, Outcome::Failed, false, 0},
        {31, CleanWarn, NuvRequest::Set, 100, nullptr, nullptr, Outcome::Failed, false, 100},
        {22, CleanWarn, NuvRequest::Get, 0, nullptr, nullptr, Outcome::Failed, false, 0},
        {22, RibbonSynchronization, NuvRequest::Get, 0, "Rrm;s", "1", Outcome::Done, true, 1},
        {26, RibbonSynchronization, NuvRequest::Get, 0, "Rrm;s", "2", Outcome::Failed, false, 0},
        {27, RibbonSynchronization, NuvRequest::Set, 0, "Prm;s;0", "OK", Outcome::Done, true, 0},
        {23, RibbonSynchronization, NuvRequest::Get, 0, nullptr, nullptr, Outcome::Failed, false, 0},
        {31, RibbonSynchronization, NuvRequest::Set, 1, nullptr, nullptr, Outcome::Failed, false, 1},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.model) + " " + std::to_string(c.type);
        // The fixture's own thread serves a model 35, so each row gets its own record and thread.
        // The model is set before the thread is built on the record, and the record is declared
        // first so that it outlives the thread, which is given a reference to it.
        auto rec = record();
        rec->_model = static_cast<nuvara_model_e>(c.model);
        InfosThread thread(*rec, false);
        thread.startNuvThread();
        // A row without a command has no reply to prepare. Passing its null pointers on as text
        // must be avoided.
        if (c.command != nullptr) {
            printer().setReply(c.command, c.reply);
        }
        const std::unique_ptr<NuvRequest> request = make(c.type, c.requestType);
        if (c.requestType == NuvRequest::Set) {
            static_cast<SettingRequest*>(request.get())->setValue(NuvVariant(c.value));
        }
        // Cleared once the new thread has been started and the request is ready, so that only the
        // commands of this run are counted.
        printer().clearRecord();
        EXPECT_EQ(run(thread, request.get()), c.outcome) << label;
        bool held = false;
        const std::vector<std::string> commands = sent(held);
        // For a model without the setting the list must be empty: the request has to fail before
        // it sends anything, and not because the printer refuses.
        EXPECT_EQ(commands,
                  c.command != nullptr ? std::vector<std::string>{c.command} : std::vector<std::string>{})
            << label;
        // Both settings of this table keep a number, so one cast serves all rows. A setting of
        // another kind could not simply be added here.
        const auto* holder = static_cast<IntRequestSettingInfos*>(request->getInfos());
        EXPECT_EQ(holder->_valueKnown, c.valueKnown) << label;
        if (c.valueKnown) {
            EXPECT_EQ(holder->_value, c.valueAfter) << label;
        }
        // The thread has to be asked to stop and then waited for before the pass ends, because the
        // thread object and then its record are destroyed there. The replies are reset last, when
        // the thread can no longer ask for one.
        thread.prepareStop();
        thread.wait();
        printer().resetCommands();
    }
}

// Settings that the printer's model does not have, that are not written from
// the manager, or whose value could end the command early: nothing is sent.
TEST_F(DeviceSettingRequests, NothingSent)
{
    const struct
    {
        int type;
        NuvRequest::RequestType requestType;
        Value value;
        Outcome outcome;
    } cases[] = {
        {CleanWarn, NuvRequest::Get, 0, Outcome::Failed},
        {CleanWarn, NuvRequest::Set, 100, Outcome::Failed},
        {RibbonSynchronization, NuvRequest::Get, 0, Outcome::Failed},
        {RibbonSynchronization, NuvRequest::Set, 1, Outcome::Failed},
        {EnabledLamination, NuvRequest::Set, 2, Outcome::Done},
        {LaminationRibbonType1, NuvRequest::Set, "OVERLAY", Outcome::Done},
        {LaminationRibbonType2, NuvRequest::Set, "OVERLAY", Outcome::Done},
        {LaminationMode1, NuvRequest::Set, "R;1;Pslam;V", Outcome::Failed},
        {LaminationMode1, NuvRequest::Set, "R\r", Outcome::Failed},
        {WifiPassphrase, NuvRequest::Get, "", Outcome::Done},
        {WifiLogin, NuvRequest::Get, "", Outcome::Done},
        {WifiPassword, NuvRequest::Get, "", Outcome::Done},
        {MacAddress, NuvRequest::Set, "00:11:22:33:44:55", Outcome::Done},
        {Hostname, NuvRequest::Set, "a;Pip;dhcp", Outcome::Failed},
        {IpAdrress, NuvRequest::Set, "10.0.0.300", Outcome::Failed},
        {SubnetMask, NuvRequest::Set, "255.255.0", Outcome::Failed},
        {WifiPassphrase, NuvRequest::Set, "pass\nword", Outcome::Failed},
    };
    for (const auto& c : cases) {
        const Run result = runRequest(c.type, c.requestType, c.value);
        EXPECT_EQ(result.outcome, c.outcome) << c.type;
        // For Hostname, "a;Pip;dhcp" would make "Pehn;a;Pip;dhcp", in which the ';' of the value
        // can't be told from one that separates fields. The value must therefore be turned down
        // before any command is built from it.
        EXPECT_TRUE(result.sent.empty()) << c.type;
        // Only failed rows must leave the value unknown. For the rows that end as Done without
        // sending, the flag is left open.
        if (c.outcome == Outcome::Failed) {
            EXPECT_FALSE(result.valueKnown) << c.type;
        }
    }
}

// The trays and the module count come from the device library.
TEST_F(DeviceSettingRequests, LibraryReads)
{
    // The tray numbers themselves are not compared, only that the library supplied one and the
    // holder marks it as known.
    for (const int type : {CardInputTray, CardOutputTray, CardErrorTray}) {
        const Run result = runRequest(type, NuvRequest::Get, 0);
        EXPECT_EQ(result.outcome, Outcome::Done) << type;
        EXPECT_TRUE(result.valueKnown) << type;
    }
    ASSERT_TRUE(printer().fitModule(1, true));
    const Run one = runRequest(EnabledLamination, NuvRequest::Get, 0);
    // The module is taken out again before the results are checked. This puts the shared emulated
    // printer back as it was and sets up the second read, which must count 0 where the first
    // counted 1.
    ASSERT_TRUE(printer().fitModule(1, false));
    EXPECT_EQ(one.outcome, Outcome::Done);
    EXPECT_TRUE(one.valueKnown);
    EXPECT_TRUE(sameValue(one.value, 1));
    const Run none = runRequest(EnabledLamination, NuvRequest::Get, 0);
    EXPECT_TRUE(sameValue(none.value, 0));
}

// A manual address keeps the printer's current one; without it nothing is
// written and the request fails.
TEST_F(DeviceSettingRequests, ManualAddressingKeepsTheCurrentAddress)
{
    const struct
    {
        const char* address;
        Outcome outcome;
        std::vector<std::string> sent;
    } cases[] = {
        {"10.0.0.7", Outcome::Done, {"Rip", "Pip;10.0.0.7"}},
        {nullptr, Outcome::Failed, {"Rip"}},
        {"no address", Outcome::Failed, {"Rip"}},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        // The write would be accepted in every row, so a failure can come only from the reading of
        // the current address.
        printer().setReply("Pip;10.0.0.7", "OK");
        if (c.address != nullptr) {
            printer().setReply("Rip", c.address);
        } else {
            printer().faultOn("Rip", nuvemu::Fault::reset());
        }
        // The 1 asks for manual addressing, the same number that a read gives for "Mode Manual".
        // The 0 of the Writes test sends "Pip;dhcp" instead and needs no address.
        const Run result = runRequest(IpAdrressType, NuvRequest::Set, 1);
        printer().clearFaults();
        EXPECT_EQ(result.outcome, c.outcome);
        // The holder may show manual addressing only when the address was written, not when the
        // request stopped after the read.
        EXPECT_EQ(result.valueKnown, c.outcome == Outcome::Done);
        EXPECT_EQ(result.sent, c.sent);
    }
}

// The Wi-Fi configuration of the installation wizard: the commands by
// security type, the stop at the first refusal, and no secret in the log.
TEST_F(DeviceSettingRequests, WifiConfiguration)
{
    const struct
    {
        int security;
        const char* refused;
        Outcome outcome;
        // The counts fit channel, mode, network name and security type for 0, one more command for
        // 3 and two more for 106. In the last row the second command is refused and nothing
        // follows it, which gives 2.
        std::size_t commands;
    } cases[] = {
        {0, nullptr, Outcome::Done, 4},
        {3, nullptr, Outcome::Done, 5},
        {106, nullptr, Outcome::Done, 6},
        {3, "Pwifi;MDE;1", Outcome::Failed, 2},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        // Every command that any row can send gets a reply, including the security type in each of
        // its three values. The refused command alone is answered with "ERR".
        for (const char* command :
             {"Pwifi;WLCH;6", "Pwifi;MDE;1", "Pwifi;WSI0;home", "Pwifi;WST0;0", "Pwifi;WST0;3",
              "Pwifi;WST0;106", "Pwifi;EUSN;me", "Pwifi;EPSW;s3cret", "Pwifi;WPP0;s3cret"}) {
            printer().setReply(command,
                               c.refused != nullptr && std::string(command) == c.refused ? "ERR" : "OK");
        }
        // Declared before the capture, so that it is destroyed after it: the folder is deleted
        // only when the capture of the log file in it has ended.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // The capture must exist before the request runs, and it takes messages down to trace
        // level, where the commands themselves may be logged. The pattern writes the first letter
        // of the priority and then the text.
        const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        SendCmdConfigWifi wifi;
        wifi._security = c.security;
        wifi._channel = 6;
        wifi._mode = 1;
        wifi._ssid = QStringLiteral("home");
        wifi._passphrase = QStringLiteral("s3cret");
        wifi._userName = QStringLiteral("me");
        wifi._password = QStringLiteral("s3cret");
        // The request is given the address of `wifi` and reads it when it runs, so the settings
        // must be complete by then and must outlive the request.
        SendCmdConfigWifiRequest request(&wifi);
        printer().clearRecord();
        EXPECT_EQ(run(infosThread(), &request), c.outcome) << c.security;
        bool held = false;
        const std::vector<std::string> commands = sent(held);
        EXPECT_TRUE(held);
        // Stops the test on a wrong count, because front() below may not be called on an empty
        // list.
        ASSERT_EQ(commands.size(), c.commands) << c.security;
        EXPECT_EQ(commands.front(), "Pwifi;WLCH;6");
        EXPECT_FALSE(capture.loggedContaining("s3cret")) << capture.text();
        // Only rows with more than four commands send a secret, and there the masked form must
        // appear. This shows that the command was logged with the secret replaced, and not simply
        // left out of the log. With security 0 the secrets are filled in but not sent.
        if (c.commands > 4) {
            EXPECT_TRUE(capture.loggedContaining("********"));
        }
    }
    // A network name that would end its field is refused before anything is sent.
    SendCmdConfigWifi unsafe;
    // In "Pwifi;WSI0;home;Pip;dhcp" the name would seem to end at "home". The other fields keep
    // their defaults, since the name alone must be enough to fail the request.
    unsafe._ssid = QStringLiteral("home;Pip;dhcp");
    SendCmdConfigWifiRequest refused(&unsafe);
    printer().clearRecord();
    EXPECT_EQ(run(infosThread(), &refused), Outcome::Failed);
    bool held = false;
    // Not even the channel command may be recorded, although it comes before the name in a normal
    // run: the whole configuration has to be checked before the first command is sent.
    EXPECT_TRUE(sent(held).empty());
}

// A whole Wi-Fi configuration as the manager runs it (the wizard's reset and
// configuration, the settings page's secrets, the command prompt's free
// commands, among them "Rwifi;all" of a printer that lists its secrets): the
// printer gets every secret, and no line or dump of the manager's log or of
// the device library's trace shows one, sent or read back, at trace level.
TEST_F(DeviceSettingRequests, NoWifiSecretInTheLogs)
{
    // The texts searched for in the log at the end. The login is sent as "corp/LoginQzx" but is
    // looked up without the part before the slash, so a line that shows only the name itself is
    // found too.
    const char* const secrets[] = {"KeyQzx", "PassQzx", "LoginQzx", "WordQzx"};
    // Eight fields divided by CR LF, four of them secret. The other four must stay readable in the
    // log, so masking has to work field by field and not on the whole reply.
    const std::string listing = "WLCH=6\r\nMDE=2\r\nWSI0=home\r\nWST0=106\r\nWKY0=KeyQzx\r\n"
                                "WPP0=PassQzx\r\nEUSN=corp/LoginQzx\r\nEPSW=WordQzx";
    printer().setReply("Rwifi;all", listing);
    printer().setReply("Rwifi;WPP0", "PassQzx");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%q %t", Poco::Message::PRIO_TRACE);

    // The temporary request lives until the end of the full expression, so it is still there while
    // the infos thread runs it.
    EXPECT_EQ(run(infosThread(), std::make_unique<SendCmdResetWifiConfigRequest>().get()), Outcome::Done);
    for (const int security : {4, 106}) {
        SendCmdConfigWifi wifi;
        wifi._security = security;
        wifi._channel = 6;
        wifi._mode = 2;
        wifi._ssid = QStringLiteral("home");
        wifi._passphrase = QStringLiteral("PassQzx");
        wifi._userName = QStringLiteral("corp/LoginQzx");
        wifi._password = QStringLiteral("WordQzx");
        SendCmdConfigWifiRequest request(&wifi);
        EXPECT_EQ(run(infosThread(), &request), Outcome::Done) << security;
    }
    EXPECT_EQ(runRequest(WifiPassphrase, NuvRequest::Set, "PassQzx").outcome, Outcome::Done);
    EXPECT_EQ(runRequest(WifiLogin, NuvRequest::Set, "corp/LoginQzx").outcome, Outcome::Done);
    EXPECT_EQ(runRequest(WifiPassword, NuvRequest::Set, "WordQzx").outcome, Outcome::Done);
    const struct
    {
        // Commands as an operator types them. They carry secrets both ways: in the reply of the
        // two reads and in the command text of the two writes.
        const char* command;
        std::string reply;
    } typed[] = {
        {"Rwifi;all", listing},
        {"Rwifi;WPP0", "PassQzx"},
        {"Pwifi;WKY0;KeyQzx", "OK"},
        {"Pwifi;EUSN;corp/LoginQzx", "OK"},
    };
    for (const auto& c : typed) {
        SendCommandInfos command;
        command._command = QString::fromLatin1(c.command);
        SendCommandInfosRequest request(&command);
        EXPECT_EQ(run(infosThread(), &request), Outcome::Done) << c.command;
        // The operator reads the printer's answer unchanged.
        EXPECT_EQ(command._reply.toStdString(), c.reply) << c.command;
    }

    // Read after all the requests have run, to show that the printer received the real values and
    // not the masked ones. KeyQzx comes from the typed "Pwifi;WKY0;KeyQzx".
    const nuvemu::SettingValues settings = printer().state().settings;
    EXPECT_EQ(settings.wifiPassphrase, "PassQzx");
    EXPECT_EQ(settings.wifiLogin, "corp/LoginQzx");
    EXPECT_EQ(settings.wifiPassword, "WordQzx");
    EXPECT_EQ(settings.wifiKey, "KeyQzx");
    for (const char* secret : secrets) {
        EXPECT_FALSE(capture.reveals(secret)) << secret << "\n" << capture.text();
    }
    // The checks from here on guard against an empty result: a log with nothing in it would also
    // show no secret. The typed command must be logged, with WSI0 readable and EUSN masked in its
    // listing.
    EXPECT_TRUE(capture.loggedContaining("doSendCommandWithErrorCode end: 'Rwifi;all' => "))
        << capture.text();
    EXPECT_TRUE(capture.loggedContaining("WSI0=home")) << "the other settings show";
    EXPECT_TRUE(capture.loggedContaining("EUSN=********")) << capture.text();
}

// The network wizard's commands: the commands sent, in order, and where a
// refusal or a missing answer stops them.
TEST_F(DeviceSettingRequests, NetworkWizardCommands)
{
    // Sets the security type to 0 and empties the other four fields. The order matters for the
    // refused row: "Pwifi;WKY0;" is second, so its refusal leaves two commands sent.
    const QStringList resetCommands{"Pwifi;WST0;0", "Pwifi;WKY0;", "Pwifi;WPP0;", "Pwifi;EUSN;",
                                    "Pwifi;EPSW;"};
    const QStringList setCommands{"Pip;10.0.0.7", "Penm;255.255.255.0", "Pegw;10.0.0.1", "Pews;10.0.0.2"};
    // The command infos stay the caller's: the test keeps them.
    std::vector<std::unique_ptr<SendCmdSetNetworkInfo>> owned;
    // Makes a fresh, valid set of addresses on each call, so that a row can spoil one field
    // without changing what another row uses.
    const auto filled = [&owned] {
        auto* info = owned.emplace_back(std::make_unique<SendCmdSetNetworkInfo>()).get();
        info->_ipAddress = QStringLiteral("10.0.0.7");
        info->_netmask = QStringLiteral("255.255.255.0");
        info->_gateway = QStringLiteral("10.0.0.1");
        info->_ews = QStringLiteral("10.0.0.2");
        return info;
    };
    const struct
    {
        const char* name;
        // Called once per row inside the loop, so each request is built just before its run. The
        // caller takes ownership of the result.
        std::function<NuvRequest*()> make;
        QStringList refused; // answered "ERR"
        const char* dropped; // the connection drops instead of an answer
        Outcome outcome;
        // A command that is refused or gets no answer is counted as well. The unsafe gateway gives
        // 0 although the address and the netmask before it are valid, so all fields are checked
        // before the first is sent.
        std::size_t commands;
    } cases[] = {
        {"reset", [] { return new SendCmdResetWifiConfigRequest(); }, {}, nullptr, Outcome::Done, 5},
        {"reset refused",
         [] { return new SendCmdResetWifiConfigRequest(); },
         {"Pwifi;WKY0;"},
         nullptr,
         Outcome::Failed,
         2},
        {"restart", [] { return new SendCmdRestartNetworkRequest(); }, {}, nullptr, Outcome::Done, 1},
        {"dhcp", [] { return new SendCmdSetDhcpRequest(); }, {"Pip;dhcp"}, nullptr, Outcome::Failed, 1},
        {"set", [&] { return new SendCmdSetNetworkInfoRequest(filled()); }, {}, nullptr, Outcome::Done, 4},
        {"set unsafe",
         [&] {
             SendCmdSetNetworkInfo* info = filled();
             info->_gateway = QStringLiteral("10.0.0.1;Pip;dhcp");
             return new SendCmdSetNetworkInfoRequest(info);
         },
         {},
         nullptr,
         Outcome::Failed,
         0},
        {"read", [] { return new SendCmdGetNetworkInfoRequest(); }, {}, nullptr, Outcome::Done, 7},
        {"read without host name",
         [] { return new SendCmdGetNetworkInfoRequest(); },
         {},
         "Rehn",
         Outcome::Failed,
         5},
        {"status", [] { return new SendCmdGetWifiStatusRequest(); }, {}, nullptr, Outcome::Done, 1},
        {"wifi option", [] { return new SendCmdIsWifiOptAvailableRequest(); }, {}, nullptr, Outcome::Done, 1},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        // Everything is accepted unless the row lists it as refused. "Snetw" and "Pip;dhcp" are
        // added because they belong to neither list.
        for (const QString& command : resetCommands + setCommands + QStringList{"Snetw", "Pip;dhcp"}) {
            printer().setReply(command.toStdString(), c.refused.contains(command) ? "ERR" : "OK");
        }
        printer().setReply("Cwifi;RP2", "net,1,4");
        printer().setReply("Rtp;w", "1");
        if (c.dropped != nullptr) {
            // Set after the replies, for the one row that loses the connection in the middle of
            // its reads.
            printer().faultOn(c.dropped, nuvemu::Fault::reset());
        }
        const std::unique_ptr<NuvRequest> request(c.make());
        printer().clearRecord();
        EXPECT_EQ(run(infosThread(), request.get()), c.outcome) << c.name;
        printer().clearFaults();
        // Here the flag only fills the parameter of sent(). Whether these requests switch the
        // error management is not tested.
        bool held = false;
        EXPECT_EQ(sent(held).size(), c.commands) << c.name;
        // The cast gives null for every request that carries other infos, so this check applies to
        // the two read rows alone.
        if (auto* info = dynamic_cast<SendCmdGetNetworkInfo*>(request->getInfos())) {
            // The replies received before the loss are kept: "Rehn" is the fifth command, so five
            // are sent and four have an answer. A full read has seven of each.
            EXPECT_EQ(info->_replies.size(), c.dropped != nullptr ? 4 : 7) << c.name;
        }
        if (auto* option = dynamic_cast<SendCmdIsWifiOptAvailable*>(request->getInfos())) {
            // The reply set for "Rtp;w" must reach the caller as the plain text "1", not turned
            // into a flag or a number.
            EXPECT_EQ(option->_reply, QStringLiteral("1"));
        }
    }
}

} // namespace
