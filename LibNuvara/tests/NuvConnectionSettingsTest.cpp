// Bezel, feeder, power and flipping settings of the text-protocol connection
// against the printer emulator.

#include <nuvara/c/nuvara_rc.h>

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

class NuvConnectionSettings : public conntest::EmulatorConnection
{
protected:
    void withOptions(std::initializer_list<nuvara_flag_e> flags)
    {
        printer().update([flags](nuvemu::PrinterState& s) { s.status = conntest::statusWith(flags); });
    }

    // The commands without the option's status read.
    Strings commands()
    {
        Strings out;
        for (const std::string& c : sent()) {
            if (c != "Rpst") {
                out.push_back(c);
            }
        }
        return out;
    }
};

TEST_F(NuvConnectionSettings, BezelRangesAndCommands)
{
    withOptions({NUVARA_CFG_BEZEL});
    auto connection = connect();
    EXPECT_EQ(connection->setBezelDelay(4), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setBezelDelay(101), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setBezelOffset(69), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setBezelOffset(16), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setBezelBehavior(4), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(printer().commands().empty());

    ASSERT_EQ(connection->setBezelOffset(17), 0);
    ASSERT_EQ(connection->setBezelDelay(100), 0);
    ASSERT_EQ(connection->setBezelBehavior(3), 0);
    EXPECT_EQ(commands(), (Strings{"Pleb;17", "Pbc;D;100", "Pbc;A;D"}));
    int value = 0;
    ASSERT_EQ(connection->getBezelOffset(&value), 0);
    EXPECT_EQ(value, 17);
    ASSERT_EQ(connection->getBezelDelay(&value), 0);
    EXPECT_EQ(value, 100);
    ASSERT_EQ(connection->getBezelBehavior(&value), 0);
    EXPECT_EQ(value, 3);

    // An unknown behaviour letter leaves 0; a refused setting gives -61.
    printer().setReply("Rbc;A", "X");
    ASSERT_EQ(connection->getBezelBehavior(&value), 0);
    EXPECT_EQ(value, 0);
    printer().setReply("Pleb", "ERR BAD PARAMETER");
    EXPECT_EQ(connection->setBezelOffset(20), NUVARA_RC_PRINTER_EREPLY);
    for (int (nuvara::NuvConnection::*getter)(int*) :
         {&nuvara::NuvConnection::getBezelBehavior, &nuvara::NuvConnection::getBezelDelay,
          &nuvara::NuvConnection::getBezelOffset}) {
        EXPECT_EQ(((*connection).*getter)(nullptr), NUVARA_RC_EPARAMS);
    }
}

TEST_F(NuvConnectionSettings, BezelAbsentOrStatusUnreadable)
{
    withOptions({});
    auto connection = connect();
    int value = 7;
    EXPECT_EQ(connection->setBezelDelay(10), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->getBezelBehavior(&value), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(NuvConnectionSettings, Feeder)
{
    auto connection = connect();
    ASSERT_EQ(connection->setFeeder(5), 0);
    EXPECT_EQ(sent(), (Strings{"Lipi;A", "Pkc;M;A"}));
    ASSERT_EQ(connection->setFeeder(2), 0);
    EXPECT_EQ(sent().back(), "Pkc;M;2");
    EXPECT_EQ(connection->setFeeder(9), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setFeeder(0), NUVARA_RC_EPARAMS);
    EXPECT_EQ(sent().size(), 3u);

    int feeder = -1;
    printer().setReply("Rkc;M", "B feeder");
    ASSERT_EQ(connection->getFeeder(&feeder), 0);
    EXPECT_EQ(feeder, 6);
    printer().setReply("Rkc;M", "Z");
    ASSERT_EQ(connection->getFeeder(&feeder), 0);
    EXPECT_EQ(feeder, 0);
    printer().setReply("Rkc;M", "ERR UNKNOWN COMMAND");
    EXPECT_EQ(connection->getFeeder(&feeder), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->getFeeder(nullptr), NUVARA_RC_EPARAMS);

    printer().setReply("Lipi", "ERR NO FEEDER");
    EXPECT_EQ(connection->setFeeder(7), NUVARA_RC_EUNSUPPORTED);
    EXPECT_NE(sent().back(), "Pkc;M;C");
    printer().setReply("Pkc;M", "ERR BAD PARAMETER");
    EXPECT_EQ(connection->setFeeder(1), NUVARA_RC_EUNSUPPORTED);
}

TEST_F(NuvConnectionSettings, AutoShutdownAndStandby)
{
    auto connection = connect();
    ASSERT_EQ(connection->setTimeToAutoShutdown(0), 0);
    EXPECT_EQ(connection->getTimeToAutoShutdown(), 0);
    for (unsigned short refused : {1, 299, 7201}) {
        EXPECT_EQ(connection->setTimeToAutoShutdown(refused), NUVARA_RC_EPARAMS) << refused;
    }
    ASSERT_EQ(connection->setTimeToAutoShutdown(7200), 0);
    EXPECT_EQ(connection->getTimeToAutoShutdown(), 7200);
    ASSERT_EQ(connection->shutdown(), 0);
    EXPECT_EQ(sent(), (Strings{"Psdc;D", "Rsdc;1", "Psdc;E;7200", "Rsdc;1", "Rsdc;2", "Psdc;Force"}));

    printer().clearRecord();
    for (unsigned short refused : {1, 59, 3601}) {
        EXPECT_EQ(connection->setTimeToStandby(refused), NUVARA_RC_EPARAMS) << refused;
    }
    ASSERT_EQ(connection->setTimeToStandby(0), 0);
    ASSERT_EQ(connection->setTimeToStandby(3600), 0);
    EXPECT_EQ(connection->getTimeToStandby(), 3600);
    EXPECT_EQ(sent(), (Strings{"Pst;0", "Pst;3600", "Rst"}));

    // On a Brisca printer standby has its own switch.
    io_->ioSetMarkModel(NUVARA_MARK_NUVARA, NUVARA_MODEL_BRISCA);
    printer().setReply("Rst;1", "D");
    EXPECT_EQ(connection->getTimeToStandby(), 0);
    printer().setReply("Rst;1", "E");
    printer().setReply("Rst;2", "900");
    EXPECT_EQ(connection->getTimeToStandby(), 900);

    printer().setReply("Psdc;Force", "NO");
    EXPECT_EQ(connection->shutdown(), NUVARA_RC_PRINTER_EREPLY);
    // An oversized reply is cut to the buffer: still a number.
    printer().setReply("Rsdc;1", "E");
    printer().setReply("Rsdc;2", std::string(40, '9'));
    EXPECT_NE(connection->getTimeToAutoShutdown(), 0);
}

TEST_F(NuvConnectionSettings, FlipCard)
{
    withOptions({NUVARA_CFG_FLIP});
    auto connection = connect();
    ASSERT_EQ(connection->flipCard(), 0);
    EXPECT_EQ(commands(), (Strings{"Ss", "Sv"}));
    EXPECT_EQ(printer().state().flips, 1);
    printer().setReply("Sv", "OPTION NOT AVAILABLE");
    EXPECT_EQ(connection->flipCard(), NUVARA_RC_EUNSUPPORTED);
    printer().setReply("Sv", "OPTION NOT AVAILABLE NOW");
    EXPECT_EQ(connection->flipCard(), 0);
}

TEST_F(NuvConnectionSettings, FlipWithoutOption)
{
    withOptions({});
    auto connection = connect();
    EXPECT_EQ(connection->flipCard(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(commands().empty());
}

TEST_F(NuvConnectionSettings, Lock)
{
    withOptions({NUVARA_CFG_LOCK});
    auto connection = connect();
    EXPECT_EQ(connection->setUnlockTime(0), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->setUnlockTime(4095), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(commands().empty());
    ASSERT_EQ(connection->setUnlockTime(4094), 0);
    EXPECT_EQ(connection->getUnlockTime(), 4094);
    ASSERT_EQ(connection->lockPrinter(), 0);
    EXPECT_TRUE(printer().state().locked);
    ASSERT_EQ(connection->unlockPrinter(), 0);
    EXPECT_FALSE(printer().state().locked);
    bool enabled = true;
    ASSERT_EQ(connection->lockIsEnabled(&enabled), 0);
    EXPECT_FALSE(enabled);
    ASSERT_EQ(connection->lockEnable(), 0);
    ASSERT_EQ(connection->lockIsEnabled(&enabled), 0);
    EXPECT_TRUE(enabled);
    ASSERT_EQ(connection->lockDisable(), 0);
    EXPECT_EQ(commands(),
              (Strings{"Clock;UnlockTime;4094", "Clock;UnlockTime", "Clock;Unlock;0", "Clock;Unlock",
                       "Clock;enable", "Clock;enable;1", "Clock;enable", "Clock;enable;0"}));
    printer().setReply("Clock;enable", "NO");
    EXPECT_EQ(connection->lockEnable(), NUVARA_RC_PRINTER_EREPLY);
    EXPECT_EQ(connection->lockIsEnabled(nullptr), NUVARA_RC_EPARAMS);
}

TEST_F(NuvConnectionSettings, Lisquel)
{
    withOptions({NUVARA_CFG_LISQ});
    auto connection = connect();
    EXPECT_EQ(connection->lisquelSetPasses(101), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(commands().empty());
    ASSERT_EQ(connection->lisquelSetPasses(100), 0);
    EXPECT_EQ(connection->lisquelGetPasses(), 100);
    bool enabled = true;
    ASSERT_GT(connection->lisquelIsEnabled(&enabled), 0);
    EXPECT_FALSE(enabled);
    ASSERT_EQ(connection->lisquelEnable(), 0);
    ASSERT_GT(connection->lisquelIsEnabled(&enabled), 0);
    EXPECT_TRUE(enabled);
    ASSERT_EQ(connection->lisquelDisable(), 0);
    EXPECT_EQ(commands(), (Strings{"Plisq;P;100", "Rlisq;P", "Rlisq;M", "Plisq;E", "Rlisq;M", "Plisq;D"}));
    printer().setReply("Plisq;E", "ERR");
    EXPECT_EQ(connection->lisquelEnable(), NUVARA_RC_PRINTER_EREPLY);
}

TEST_F(NuvConnectionSettings, LockAndLisquelNeedTheirOptions)
{
    withOptions({});
    auto connection = connect();
    bool enabled = true;
    EXPECT_EQ(connection->lockPrinter(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->getUnlockTime(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->lisquelEnable(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->lisquelIsEnabled(&enabled), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(commands().empty());
}
