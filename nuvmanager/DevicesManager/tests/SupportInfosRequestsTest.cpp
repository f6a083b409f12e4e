// The advanced data of the support report: device, cleaning, network and
// support values, each from a fixed list of printer commands.
#include "CommandRequestFixture.h"

#include <memory>

namespace {

using devicetest::Outcome;

class SupportInfosRequests : public devicetest::CommandRequestTest
{
protected:
    // The request's commands: the support requests leave the error
    // management alone, so "Rem" is one of theirs.
    static std::vector<std::string> commandsSent()
    {
        // Starts as true, so the check below passes only if sent() has set it to false.
        bool held = true;
        std::vector<std::string> commands = sent(&held);
        EXPECT_FALSE(held);
        return commands;
    }
    // Sets the printer's answer for each command; the first of each pair is the command, the
    // second the reply text.
    static void reply(std::initializer_list<std::pair<const char*, const char*>> replies)
    {
        for (const auto& [command, text] : replies) {
            printer().setReply(command, text);
        }
    }
};

// Without a readable status nothing is sent, and the request fails.
TEST_F(SupportInfosRequests, UnreadableStatusSendsNothing)
{
    printer().faultAlways(nuvemu::Fault::noStatus());
    // The four factories share one signature: each makes its request and points `infos` at the
    // data the request fills.
    for (const auto make :
         {&madeRequest<SendCmdAdvancedDeviceInfosRequest>, &madeRequest<SendCmdAdvancedCleaningInfosRequest>,
          &madeRequest<SendCmdAdvancedIpInfosRequest>, &madeRequest<SendCmdAdvancedSupportInfosRequest>}) {
        GenericSendCmdInfos* infos = nullptr;
        const std::unique_ptr<NuvRequest> request = make(infos);
        // Both marks start as true, so finding them false shows that the failing request has reset
        // them.
        infos->_commandSent = true;
        infos->_commandSucceeded = true;
        EXPECT_EQ(run(request.get()), Outcome::Failed) << request->getRequestId();
        EXPECT_TRUE(commandsSent().empty()) << request->getRequestId();
        EXPECT_FALSE(infos->_commandSent) << request->getRequestId();
        EXPECT_FALSE(infos->_commandSucceeded) << request->getRequestId();
    }
}

TEST_F(SupportInfosRequests, DeviceData)
{
    const struct
    {
        const char* name;
        // Chooses the first command: with a retransfer film the film position is asked, without
        // one the card counter. The field of the command that is not sent stays empty.
        bool retransfer;
        // The command the printer leaves unanswered; null when it answers them all.
        const char* silent;
        std::vector<std::string> sent;
        const char* position;
        const char* lines;
        // 1099511627776 is 2 to the power of 40, too large for 32 bits, so the value must be read
        // as a 64-bit number.
        qint64 firstPrint;
        // "Rx" gets that same reply, which does not fit an int and gives 0. With "Rx" silent the
        // start value -5 stays.
        int x;
    } cases[] = {
        {"retransfer printer",
         true,
         nullptr,
         {"Get;pos_retransfer_100thmm", "Rpws", "Rx", "Ry", "Ros"},
         "1234",
         "",
         1099511627776,
         0},
        {"direct printer",
         false,
         nullptr,
         {"Rstc;1", "Rpws", "Rx", "Ry", "Ros"},
         "",
         "640 / 1012",
         1099511627776,
         0},
        // The fields after an unanswered command keep their values.
        {"offsets unanswered",
         false,
         "Rx",
         {"Rstc;1", "Rpws", "Rx", "Ry", "Ros"},
         "",
         "640 / 1012",
         1099511627776,
         -5},
    };
    for (const auto& c : cases) {
        reply({{"Get;pos_retransfer_100thmm", "1234"},
               {"Rstc;1", "640 / 1012"},
               {"Rpws", "1099511627776"},
               {"Rx", "1099511627776"},
               {"Ry", "-12"},
               {"Ros", "not a number"}});
        if (c.silent != nullptr) {
            silence(c.silent);
        }
        SendCmdAdvancedDeviceInfos device;
        device._hasRetransferFilm = c.retransfer;
        // -5 is neither a reply nor the 0 of an unreadable number, so a field that was kept can be
        // told from one that was written.
        device._x = -5;
        device._y = -5;
        device._os = -5;
        SendCmdAdvancedDeviceInfosRequest request(&device);
        // An unanswered command does not fail the request; it ends as done and only
        // _commandSucceeded tells the difference.
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        // The commands after a silent one are still sent, although their replies no longer reach
        // the fields.
        EXPECT_EQ(commandsSent(), c.sent) << c.name;
        EXPECT_TRUE(device._commandSent) << c.name;
        EXPECT_EQ(device._commandSucceeded, c.silent == nullptr) << c.name;
        EXPECT_EQ(device._retransferPosition, QLatin1String(c.position)) << c.name;
        EXPECT_EQ(device._cardCounter, QLatin1String(c.lines)) << c.name;
        EXPECT_EQ(device._powerSupply, c.firstPrint) << c.name;
        EXPECT_EQ(device._x, c.x) << c.name;
        EXPECT_EQ(device._y, c.silent == nullptr ? -12 : -5) << c.name;
        // "not a number" is a reply all the same: it gives 0 and does not count as a failure.
        EXPECT_EQ(device._os, c.silent == nullptr ? 0 : -5) << c.name;
        EXPECT_TRUE(device._hasRetransferFilm == c.retransfer) << c.name;
        // The command list and the silenced command would otherwise carry over into the next case.
        printer().resetCommands();
        printer().clearFaults();
    }
}

TEST_F(SupportInfosRequests, CleaningData)
{
    // The order in which the extended counters are asked: inserted cards, cleanings done, then the
    // maximums.
    const std::vector<std::string> extendedCommands{"Rco;card;inserted_head",  "Rco;card;inserted_global",
                                                    "Rco;clean;periodic_head", "Rco;clean;periodic_global",
                                                    "Rco;clean;max_head",      "Rco;clean;max_global"};
    const struct
    {
        const char* name;
        bool extended;
        const char* silent;
        // With the head count silent, "Rco;card;inserted_global" is not sent, but the four
        // cleaning commands still are. The other silent commands drop nothing from the list.
        std::vector<std::string> sent;
        // Extended printers give one text from two replies, 120 and 340 becoming "120 (global :
        // 340)". If either is silent the field stays empty, even when the other was answered.
        const char* inserted;
        // Joins the cleanings done with their maximum: 3 and 5 give "3 / 5 c". Plain printers have
        // no maximum, so the reply "4" stands alone.
        const char* head;
        // With only the last maximum silent, the count read before it is kept without the second
        // half: "7" and not "7 / 9 c".
        const char* global;
    } cases[] = {
        {"extended counters", true, nullptr, extendedCommands, "120 (global : 340)", "3 / 5 c", "7 / 9 c"},
        {"head count unanswered",
         true,
         "Rco;card;inserted_head",
         {"Rco;card;inserted_head", "Rco;clean;periodic_head", "Rco;clean;periodic_global",
          "Rco;clean;max_head", "Rco;clean;max_global"},
         "",
         "",
         ""},
        {"global count unanswered", true, "Rco;card;inserted_global", extendedCommands, "", "", ""},
        {"maximum unanswered", true, "Rco;clean;max_global", extendedCommands, "120 (global : 340)",
         "3 / 5 c", "7"},
        {"plain counters", false, nullptr, {"Rstc;2", "Rco;cl", "Rco;gcl"}, "88", "4", "6"},
        {"plain head cycles unanswered", false, "Rco;cl", {"Rstc;2", "Rco;cl", "Rco;gcl"}, "88", "", ""},
    };
    for (const auto& c : cases) {
        reply({{"Rco;card;inserted_head", "120"},
               {"Rco;card;inserted_global", "340"},
               {"Rco;clean;periodic_head", "3"},
               {"Rco;clean;periodic_global", "7"},
               {"Rco;clean;max_head", "5"},
               {"Rco;clean;max_global", "9"},
               {"Rstc;2", "88"},
               {"Rco;cl", "4"},
               {"Rco;gcl", "6"}});
        if (c.silent != nullptr) {
            silence(c.silent);
        }
        SendCmdAdvancedCleaningInfos cleaning;
        // Set by the caller before the request runs; it decides between the six extended commands
        // and the three plain ones.
        cleaning._hasExtendedCounters = c.extended;
        SendCmdAdvancedCleaningInfosRequest request(&cleaning);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        EXPECT_EQ(commandsSent(), c.sent) << c.name;
        // One silent command is enough to clear the success mark, even where some fields were
        // filled.
        EXPECT_EQ(cleaning._commandSucceeded, c.silent == nullptr) << c.name;
        EXPECT_EQ(cleaning._cardCounter, QLatin1String(c.inserted)) << c.name;
        EXPECT_EQ(cleaning._periodicCleaning, QLatin1String(c.head)) << c.name;
        EXPECT_EQ(cleaning._globalCleaning, QLatin1String(c.global)) << c.name;
        printer().resetCommands();
        printer().clearFaults();
    }
}

TEST_F(SupportInfosRequests, NetworkData)
{
    const struct
    {
        const char* mode; // the "Rip;2" reply
        // True only when the whole reply is "auto" in any letter case; "autoip" merely begins with
        // it and gives false.
        bool dhcp;
    } cases[] = {{"auto", true}, {"AuTo", true}, {"AUTO", true}, {"Manual", false}, {"autoip", false}};
    for (const auto& c : cases) {
        reply({{"Rip", "192.168.1.10"},
               {"Rmac;2", "00:11:22:33:44:55"},
               {"Rmip", "239.0.0.1"},
               {"Rip;2", c.mode},
               {"Renm", "255.255.255.0"},
               {"Regw", "192.168.1.1"},
               {"Rwifi;all", "off"}});
        SendCmdAdvancedIpInfos ip;
        // Starts as the opposite of the expected value, so the request must write it in both
        // directions.
        ip._dhcp = !c.dhcp;
        SendCmdAdvancedIpInfosRequest request(&ip);
        EXPECT_EQ(run(&request), Outcome::Done) << c.mode;
        EXPECT_EQ(commandsSent(),
                  (std::vector<std::string>{"Rip", "Rmac;2", "Rmip", "Rip;2", "Renm", "Regw", "Rwifi;all"}))
            << c.mode;
        EXPECT_EQ(ip._dhcp, c.dhcp) << c.mode;
        EXPECT_EQ(ip._ipAddress, QStringLiteral("192.168.1.10"));
        EXPECT_EQ(ip._macAddress, QStringLiteral("00:11:22:33:44:55"));
        EXPECT_EQ(ip._multicastAddress, QStringLiteral("239.0.0.1"));
        EXPECT_EQ(ip._subnetMask, QStringLiteral("255.255.255.0"));
        EXPECT_EQ(ip._gateway, QStringLiteral("192.168.1.1"));
        EXPECT_EQ(ip._wifi, QStringLiteral("off"));
        printer().resetCommands();
    }
}

TEST_F(SupportInfosRequests, SupportData)
{
    // The commands in the order they are sent, each with the field its reply goes to. The expected
    // command list and the count of written fields both rest on this order.
    const std::vector<std::pair<const char*, QString SendCmdAdvancedSupportInfos::*>> fields{
        {"Rca;uid", &SendCmdAdvancedSupportInfos::_cryptoSerial},
        {"Rco;c", &SendCmdAdvancedSupportInfos::_cardCounter},
        {"Rzp;d", &SendCmdAdvancedSupportInfos::_zoneDecimal},
        {"Rem", &SendCmdAdvancedSupportInfos::_errorManagement},
        {"Rcpu", &SendCmdAdvancedSupportInfos::_cpuSerial},
        {"Rtp;d", &SendCmdAdvancedSupportInfos::_printerTypeDecimal},
        {"Rmoo;m", &SendCmdAdvancedSupportInfos::_monochromeOnly},
        {"Rftype", &SendCmdAdvancedSupportInfos::_feederType},
        {"Rconf", &SendCmdAdvancedSupportInfos::_configuration},
        {"Rpst", &SendCmdAdvancedSupportInfos::_rawStatus},
        {"Rpmode", &SendCmdAdvancedSupportInfos::_projectMode},
        {"Rspm", &SendCmdAdvancedSupportInfos::_spm},
        {"Rihm;uid", &SendCmdAdvancedSupportInfos::_ihmSerial},
        {"Cihm;3V3", &SendCmdAdvancedSupportInfos::_ihmAssociation},
        {"Crt;s", &SendCmdAdvancedSupportInfos::_ribbonStatus},
    };
    const struct
    {
        const char* name;
        bool extended;
        const char* silent;
        // Equals the position of the silent command, as the fields before it are written and the
        // rest are not: "Rem" is the fourth command, so three fields are filled. With no silent
        // command all 15 are.
        std::size_t written; // fields written, in order
    } cases[] = {
        {"every reply", false, nullptr, 15},          {"extended counters", true, nullptr, 15},
        {"error management silent", false, "Rem", 3}, {"first command silent", false, "Rca;uid", 0},
        {"last command silent", false, "Crt;s", 14},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const auto& [command, field] : fields) {
            // Extended counters change only the command for the card counter; its place in the
            // order and its field stay the same.
            const std::string sentCommand =
                c.extended && std::string(command) == "Rco;c" ? "Rco;card;inserted_head" : command;
            expected.push_back(sentCommand);
            // Each reply names its own command, so a value stored in the wrong field shows up.
            printer().setReply(sentCommand, "value of " + sentCommand);
        }
        if (c.silent != nullptr) {
            silence(c.silent);
        }
        SendCmdAdvancedSupportInfos support;
        support._hasExtendedCounters = c.extended;
        SendCmdAdvancedSupportInfosRequest request(&support);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        // All 15 commands are expected even after a silent one; only the storing of replies stops.
        EXPECT_EQ(commandsSent(), expected) << c.name;
        EXPECT_TRUE(support._commandSent) << c.name;
        EXPECT_EQ(support._commandSucceeded, c.silent == nullptr) << c.name;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QString value = support.*(fields[i].second);
            // With "Rem" silent, fields 0 to 2 hold their replies, while field 3 and those after
            // it must be empty although their commands were answered.
            EXPECT_EQ(value.toStdString(), i < c.written ? "value of " + expected[i] : "")
                << c.name << " " << i;
        }
        printer().resetCommands();
        printer().clearFaults();
    }
}

} // namespace
