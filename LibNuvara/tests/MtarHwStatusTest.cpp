// The Montaro hardware status: readiness from the state bits of the status
// block, the fixed configuration flags, and the family's status objects.

#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/NuvHwStatus.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using nuvara::MtarHwStatus;

namespace {

// Builds a status whose blocks are zero except for the state byte, so whatever a readiness query
// returns comes from that byte alone. It passes through setData, the same route a caller uses.
MtarHwStatus withState(std::uint8_t state)
{
    nuvara::MtarStatusInfo2 info{};
    info.state = state;
    MtarHwStatus status;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so compiles
    // only in functions returning void.
    EXPECT_TRUE(status.setData(info, nuvara::MtarSenseInfo{}));
    return status;
}

} // namespace

TEST(MtarHwStatus, ANewObjectHasTheFamilysFixedConfiguration)
{
    const MtarHwStatus status;
    EXPECT_EQ(status.type(), NUVARA_TYPE_MONTARO);
    EXPECT_FALSE(status.isReadyToPrint());
    EXPECT_FALSE(status.isInErrorState());
    EXPECT_FALSE(status.isPrinting());

    struct Flag
    {
        nuvara_flag_e flag;
        bool on;
    };
    const Flag flags[] = {
        {NUVARA_CFG_FLIP, true}, {NUVARA_CFG_ETHERNET, true}, {NUVARA_CFG_WIFI, false},
        {NUVARA_CFG_LCD, false}, {NUVARA_CFG_LOCK, true},     {NUVARA_CFG_LISQ, false},
    };
    for (const Flag& f : flags) {
        EXPECT_EQ(status.isOn(f.flag), f.on) << f.flag;
    }
    // Nothing else: FLIP 0x00100000, ETHERNET 0x00400000 and LOCK 0x00000100
    // of CFG, every other word zero.
    EXPECT_EQ(status.cfg(), 0x00500100u);
    const auto words = statustest::words(status);
    // Starts at 1 because word 0 is CFG, which is not zero and was compared with its full value
    // above.
    for (std::size_t i = 1; i < words.size(); ++i) {
        EXPECT_EQ(words[i], 0u) << statustest::wordName(static_cast<statustest::Word>(i));
    }
    EXPECT_EQ(status.esv(), 0u);

    const nuvara::MtarStatusInfo2 zeroStatus{};
    const nuvara::MtarSenseInfo zeroSense{};
    EXPECT_EQ(std::memcmp(&status.statusInfo(), &zeroStatus, sizeof zeroStatus), 0);
    EXPECT_EQ(std::memcmp(&status.senseInfo(), &zeroSense, sizeof zeroSense), 0);
}

// Bits as the table pins them: 0x01 MRDY, 0x02 MBSY, 0x04 MERR, 0x08 MPRT, 0x10 IRDY, 0x20 IBSY.
// Ready needs both MRDY and IRDY, so 0x11 is ready while 0x01 or 0x10 alone is not. Error follows
// MERR and printing follows MPRT.
TEST(MtarHwStatus, ReadinessFollowsTheStateBits)
{
    struct Case
    {
        std::uint8_t state;
        bool ready, error, printing;
        bool mrdy, mbsy, merr, mprt, irdy, ibsy;
    };
    // The queries are independent: 0x15 is 0x11 plus MERR and reports ready and in error at once,
    // and 0x3F stays ready although both busy bits are set. 0xC0 sets just the two top bits, which
    // must not affect any query.
    const Case cases[] = {
        {0x00, false, false, false, false, false, false, false, false, false},
        {0x11, true, false, false, true, false, false, false, true, false},
        {0x01, false, false, false, true, false, false, false, false, false},
        {0x10, false, false, false, false, false, false, false, true, false},
        {0x15, true, true, false, true, false, true, false, true, false},
        {0x02, false, false, false, false, true, false, false, false, false},
        {0x08, false, false, true, false, false, false, true, false, false},
        {0x20, false, false, false, false, false, false, false, false, true},
        {0x3F, true, true, true, true, true, true, true, true, true},
        {0xC0, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const MtarHwStatus s = withState(c.state);
        // The cast makes a failure show the state as a number; a std::uint8_t would be streamed as
        // a character.
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(s.isReadyToPrint(), c.ready);
        EXPECT_EQ(s.isInErrorState(), c.error);
        EXPECT_EQ(s.isPrinting(), c.printing);
        EXPECT_EQ(s.isMRDY(), c.mrdy);
        EXPECT_EQ(s.isMBSY(), c.mbsy);
        EXPECT_EQ(s.isMERR(), c.merr);
        EXPECT_EQ(s.isMPRT(), c.mprt);
        EXPECT_EQ(s.isIRDY(), c.irdy);
        EXPECT_EQ(s.isIBSY(), c.ibsy);
    }
}

TEST(MtarHwStatus, SetDataKeepsBothBlocksAndLeavesTheWordsAlone)
{
    MtarHwStatus status;
    status.set(NUVARA_ERR_FEEDER_ERROR, true); // a flag a caller set itself
    // Taken after the caller's flag is set, so the comparison below also proves that setData does
    // not clear it.
    const auto before = statustest::words(status);

    nuvara::MtarStatusInfo2 info{};
    // With every bit of the block set, any mapping from its contents to the flag words would show
    // up as a changed word. It also makes the state 0xFF, which includes 0x11, so the copy made
    // below reads as ready.
    std::memset(&info, 0xFF, sizeof info);
    nuvara::MtarSenseInfo sense{};
    sense.senseCode = 0x3A;
    ASSERT_TRUE(status.setData(info, sense));

    EXPECT_EQ(statustest::words(status), before);
    EXPECT_FALSE(status.isOn(NUVARA_CFG_LCD));
    EXPECT_TRUE(status.isOn(NUVARA_ERR_FEEDER_ERROR));
    EXPECT_EQ(std::memcmp(&status.statusInfo(), &info, sizeof info), 0);
    EXPECT_EQ(status.senseInfo().senseCode, 0x3A);

    // A value: a copy keeps the blocks, a later setData replaces both.
    const MtarHwStatus copy = status;
    // Zero blocks turn the original not ready, while the copy must keep its own 0xFF state.
    ASSERT_TRUE(status.setData(nuvara::MtarStatusInfo2{}, nuvara::MtarSenseInfo{}));
    EXPECT_TRUE(copy.isReadyToPrint());
    EXPECT_FALSE(status.isReadyToPrint());
    EXPECT_EQ(status.senseInfo().senseCode, 0);
}

TEST(MtarHwStatus, TheFamilysStatusObjects)
{
    std::unique_ptr<nuvara::HardwareStatus> built(nuvara::HardwareStatus::buildForType(NUVARA_TYPE_MONTARO));
    // dynamic_cast gives null both for a null pointer and for an object of another type, so this
    // one check covers both. It is fatal because the next lines dereference the pointer.
    ASSERT_NE(dynamic_cast<MtarHwStatus*>(built.get()), nullptr);
    EXPECT_EQ(built->type(), NUVARA_TYPE_MONTARO);
    EXPECT_TRUE(built->isOn(NUVARA_CFG_FLIP));

    // From a connection of the family, and its own allocation, without any
    // traffic (the channel is never opened).
    auto connection = nuvara::MtarConnection::build(nuvara::MtarConnectionIo::build("socket://127.0.0.1:1"));
    // Fatal, since allocStatusPtr is called through this pointer below.
    ASSERT_NE(connection, nullptr);
    std::unique_ptr<nuvara::HardwareStatus> fromConnection(nuvara::HardwareStatus::build(connection.get()));
    EXPECT_NE(dynamic_cast<MtarHwStatus*>(fromConnection.get()), nullptr);
    // The test owns the returned object, as it does those from build and buildForType, and the
    // unique_ptr deletes it.
    std::unique_ptr<nuvara::HardwareStatus> allocated(connection->allocStatusPtr());
    EXPECT_NE(dynamic_cast<MtarHwStatus*>(allocated.get()), nullptr);
}
