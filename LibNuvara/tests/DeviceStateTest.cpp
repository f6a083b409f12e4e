/*
 * Checks how a NuvDeviceState turns a hardware status, an I/O code and a set of raised events into
 * one minor state and the major state that goes with it. The table-driven tests describe a
 * situation with the Inputs builder, and evaluate() feeds it to a fresh state object in an order
 * that ends with a refresh. One table exercises the rules one at a time and a second one sets
 * several conditions together to fix their priority. The remaining tests cover what the tables
 * cannot show: the state before a refresh, rejected statuses, events that persist, states stored
 * by hand and the numeric values of the events.
 */
#include <nuvara/com/NuvDeviceState.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvara/c/nuvara_rc.h>
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using nuvara::HardwareStatus;
using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::NuvDeviceState;
using nuvara::NuvHwStatus;
using Event = nuvcore::type::UnexpectedEventEnum;

// The inputs of one evaluation, written as Inputs().on({...}).raised({...}).
struct Inputs
{
    // Kept apart from esvFlags because the two flag families are distinct enum types; statusOf()
    // turns on both in the same status object.
    std::vector<nuvara_flag_e> flags;
    std::vector<nuvara_esv_flag_e> esvFlags;
    std::vector<Event> events;
    // Zero is also what a fresh NuvDeviceState reports, so a row that does not call io() describes
    // a device without an I/O failure.
    int ioStatus = 0;
    // Ends up in the status record, not in the flags. In the rule table 2 gives
    // INF_PRINTING_RUNNING, while 1 leaves the printer ready.
    std::uint16_t sessionId = 0;

    // Works on a copy and leaves the object it is called on untouched, so one base value can be
    // extended in several rows without them affecting each other. Flags are appended, so
    // on({A}).on({B}) holds both A and B.
    Inputs on(std::initializer_list<nuvara_flag_e> more) const
    {
        Inputs copy = *this;
        copy.flags.insert(copy.flags.end(), more);
        return copy;
    }
    Inputs esv(std::initializer_list<nuvara_esv_flag_e> more) const
    {
        Inputs copy = *this;
        copy.esvFlags.insert(copy.esvFlags.end(), more);
        return copy;
    }
    // Events are kept as a list of those to switch on; none is ever switched off through Inputs,
    // which is enough because the table tests start from a new state object for every row.
    Inputs raised(std::initializer_list<Event> more) const
    {
        Inputs copy = *this;
        copy.events.insert(copy.events.end(), more);
        return copy;
    }
    // Unlike the flag and event builders this one replaces the value: with two calls in a chain,
    // the last code counts.
    Inputs io(int code) const
    {
        Inputs copy = *this;
        copy.ioStatus = code;
        return copy;
    }
    Inputs session(std::uint16_t id) const
    {
        Inputs copy = *this;
        copy.sessionId = id;
        return copy;
    }
};

// Builds the status in two stages: the raw record carries only the session number, then the flags
// are switched on one by one. With empty lists and session 0 the record is all zeros, which is the
// situation that ZeroStatusIsReady expects to be PRINTER_READY.
NuvHwStatus statusOf(const Inputs& in)
{
    // The initialiser is positional: eight zeros, then the session number as the ninth member. A
    // change in the member order of nuvara_status_s would move the session number into another
    // field without necessarily failing to compile.
    const nuvara_status_s record{0, 0, 0, 0, 0, 0, 0, 0, in.sessionId};
    NuvHwStatus status(record);
    for (nuvara_flag_e flag : in.flags) {
        status.set(flag, true);
    }
    for (nuvara_esv_flag_e flag : in.esvFlags) {
        status.set(flag, true);
    }
    return status;
}

// Feeds one set of inputs to the state. The order matters: storing the I/O status does not
// refresh, so it has to come before setHwStatus(), whose refresh then sees events, I/O code and
// flags together. With the last two calls swapped, the "I/O busy" row would be judged with I/O
// status 0 and give PRINTER_READY.
void evaluate(NuvDeviceState& state, const Inputs& in)
{
    // Setting an event refreshes too, so the state passes through intermediate values here. They
    // don't matter, as the final setHwStatus() derives the result again from the complete inputs.
    for (Event event : in.events) {
        state.set(event, true);
    }
    state.setIoStatus(in.ioStatus);
    state.setHwStatus(statusOf(in));
}

// Another family's status, and a text-protocol impostor that is not a NuvHwStatus.
class ForeignStatus : public HardwareStatus
{
public:
    // The type is a parameter so that the object can also claim NUVARA_TYPE_NUVARA. That separates
    // the two reasons for refusal: a wrong type, and the right type on an object of the wrong
    // class.
    explicit ForeignStatus(nuvara_type_e type) : HardwareStatus(type) {}
    bool isReadyToPrint() const override { return false; }
    bool isInErrorState() const override { return true; }
    bool isPrinting() const override { return false; }
};

// The offline state here is the initial value and not the outcome of a rule, since nothing has
// refreshed the state yet. This matters to callers that read the state before delivering a first
// status.
TEST(DeviceStateTest, FreshStateIsOfflineUntilRefreshed)
{
    NuvDeviceState state;
    EXPECT_EQ(state.type(), NUVARA_TYPE_NUVARA);
    EXPECT_EQ(state.majorState(), MajorState::OFF);
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_OFFLINE);
    EXPECT_EQ(state.majorStateString(), "OFF");
    EXPECT_EQ(state.minorStateString(), "PRINTER_OFFLINE");
    EXPECT_EQ(state.ioStatus(), 0);
    EXPECT_EQ(state.nuvHwStatus(), NuvHwStatus());
    // PRINTER_OFFLINE exists both as a minor state and as an event. Starting in the state does not
    // mean that the event is raised; if it were, the first zero status would not lead to
    // PRINTER_READY.
    EXPECT_FALSE(state.isOn(Event::PRINTER_OFFLINE));

    // Storing the I/O status alone does not refresh.
    state.setIoStatus(NUVARA_RC_PRINTER_EBUSY);
    // A refresh at this point would have given INF_PRINTING_RUNNING, the result of the "I/O busy"
    // row, so an unchanged PRINTER_OFFLINE proves that the code was only stored.
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_OFFLINE);
}

// PRINTER_READY is the fallback when no rule applies: no flag, no event, no I/O failure and
// session 0. The side-condition rows in the rule table rely on the same fallback.
TEST(DeviceStateTest, ZeroStatusIsReady)
{
    NuvDeviceState state;
    state.setHwStatus(NuvHwStatus());
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_READY);
    EXPECT_EQ(state.majorState(), MajorState::READY);
    EXPECT_EQ(state.majorStateString(), "READY");
    EXPECT_EQ(state.minorStateString(), "PRINTER_READY");
}

TEST(DeviceStateTest, StatusOfAnotherFamilyChangesNothing)
{
    for (nuvara_type_e type : {NUVARA_TYPE_MONTARO, NUVARA_TYPE_NUVARA}) {
        // A new object per type, so that the second pass cannot inherit a change made by the first
        // one.
        NuvDeviceState state;
        ForeignStatus foreign(type);
        // Makes a wrongly accepted status visible. Evaluated as the device's own status, this flag
        // would give ERR_FEEDER_ERROR with major state ERROR instead of the untouched offline
        // values.
        foreign.set(NUVARA_ERR_FEEDER_ERROR, true);
        state.setHwStatus(foreign);
        EXPECT_EQ(state.minorState(), MinorState::PRINTER_OFFLINE) << type;
        EXPECT_EQ(state.majorState(), MajorState::OFF) << type;
        // The stored status must stay at its default as well; otherwise the next refresh, for
        // instance from an event, could act on data taken from the foreign object.
        EXPECT_EQ(state.nuvHwStatus(), NuvHwStatus()) << type;
    }
}

TEST(DeviceStateTest, CopiesTheWholeStatus)
{
    NuvHwStatus status;
    // Non-default content is needed for the comparisons below to mean something, hence an
    // assertion that ends the test if the text is not accepted. The 9 after the colon is the
    // session number read back further down.
    ASSERT_TRUE(status.setString("0000000100000002000000030000000400000005:9"));
    status.set(NUVARA_ESV_SUPERVISED, true);
    NuvDeviceState state;
    state.setHwStatus(status);
    EXPECT_EQ(state.nuvHwStatus(), status);
    EXPECT_EQ(state.nuvHwStatus().extensionCount(), 1);
    EXPECT_EQ(state.nuvHwStatus().sessionId(), 9);
    // Comparing addresses rather than values shows that both accessors refer to the same stored
    // object, so there are no two copies that could drift apart.
    EXPECT_EQ(&state.hwStatus(), &state.nuvHwStatus());
}

// One table row, filled positionally, so the member order must match the rows. Both states are
// spelled out because neither the rule nor the major state can be read off the minor state's name:
// ERR_BAD_RIBBON is only a WARNING while INF_WRONG_ZONE_EXPIRED is an ERROR, and INF_RIBBON_LOW is
// a WARNING while INF_LAMINATE_LOW is READY.
struct RuleCase
{
    // Identifies the row in a failure message. The minor state alone would not do, since several
    // rows share one: INF_PRINTING_RUNNING comes from a busy I/O code, from session 2, from the
    // printing flag and from the retransfer flag.
    const char* what;
    Inputs in;
    MinorState minor;
    MajorState major;
};

using M = MinorState;
using J = MajorState;

// One row per rule, in registration order, with the major state that the
// state table gives the minor state; then rows where a rule's side condition
// fails.
const RuleCase kRules[] = {
    // Connectivity.
    {"I/O busy", Inputs().io(NUVARA_RC_PRINTER_EBUSY), M::INF_PRINTING_RUNNING, J::READY},
    {"I/O other", Inputs().io(NUVARA_RC_PRINTER_EOTHER), M::BUSY, J::WARNING},
    {"not supervised", Inputs().esv({NUVARA_ESV_SUPERVISION_DECIDED}), M::PRINTER_NOT_SUPERVISED, J::OFF},
    {"status disabled", Inputs().esv({NUVARA_ESV_STATUS_DISABLED}), M::PRINTER_STATUS_DISABLED, J::OFF},
    {"full sleep", Inputs().esv({NUVARA_ESV_SLEEP_MODE_FULL}), M::INF_SLEEP_MODE_FULL, J::OFF},
    {"offline flag", Inputs().esv({NUVARA_ESV_OFFLINE}), M::PRINTER_OFFLINE, J::OFF},
    {"offline event", Inputs().raised({Event::PRINTER_OFFLINE}), M::PRINTER_OFFLINE, J::OFF},
    {"internal error", Inputs().raised({Event::INTERNALERROR}), M::INTERNALERROR, J::ERROR},
    {"sleep", Inputs().on({NUVARA_INF_SLEEP_MODE}), M::INF_SLEEP_MODE, J::READY},
    {"supervision uninitialised", Inputs().raised({Event::PRINTER_SUPERVISION_UNINITIALIZED}),
     M::PRINTER_SUPERVISION_UNINITIALIZED, J::OFF},
    {"supervision initialising", Inputs().esv({NUVARA_ESV_SUPERVISION_INITIALIZING}),
     M::PRINTER_SUPERVISION_INITIALIZING, J::OFF},
    {"busy flag and event", Inputs().on({NUVARA_INF_BUSY}).raised({Event::BUSY}), M::BUSY, J::WARNING},
    // Laminator errors and warnings.
    {"lami mechanical", Inputs().on({NUVARA_ERR_LAMI_MECHANICAL}), M::ERR_LAMI_MECHANICAL, J::ERROR},
    {"laminate end error", Inputs().on({NUVARA_ERR_LAMINATE_END}), M::ERR_LAMINATE_END, J::ERROR},
    {"laminate error", Inputs().on({NUVARA_ERR_LAMINATE}), M::ERR_LAMINATE, J::ERROR},
    {"lami cover error", Inputs().on({NUVARA_ERR_LAMI_COVER_OPEN}), M::ERR_LAMI_COVER_OPEN, J::ERROR},
    {"lami temperature", Inputs().on({NUVARA_ERR_LAMI_TEMPERATURE}), M::ERR_LAMI_TEMPERATURE, J::ERROR},
    {"lami hopper full", Inputs().on({NUVARA_WAR_LAMI_HOPPER_FULL}), M::DEF_LAMI_HOPPER_FULL, J::WARNING},
    {"lami cover warning", Inputs().on({NUVARA_WAR_LAMI_COVER_OPEN}), M::DEF_LAMI_COVER_OPEN, J::WARNING},
    {"laminate unsupported", Inputs().on({NUVARA_WAR_LAMINATE_UNSUPPORTED}), M::DEF_LAMINATE_UNSUPPORTED,
     J::WARNING},
    {"laminate end warning", Inputs().on({NUVARA_WAR_LAMINATE_END}), M::DEF_LAMINATE_END, J::WARNING},
    {"no laminate", Inputs().on({NUVARA_WAR_NO_LAMINATE}), M::DEF_NO_LAMINATE, J::WARNING},
    {"laminate unknown", Inputs().on({NUVARA_INF_LAMINATE_UNKNOWN}), M::INF_LAMINATE_UNKNOWN, J::WARNING},
    {"lami temperature not ready", Inputs().on({NUVARA_INF_LAMI_TEMP_NOT_READY}), M::INF_LAMI_TEMP_NOT_READY,
     J::READY},
    // Laminator information.
    {"laminate low", Inputs().on({NUVARA_INF_LAMINATE_LOW}).raised({Event::INF_LAMINATE_LOW}),
     M::INF_LAMINATE_LOW, J::READY},
    {"laminating", Inputs().on({NUVARA_INF_LAMINATING_RUNNING}), M::INF_LAMINATING_RUNNING, J::READY},
    // Laminator maintenance.
    {"lami cleaning running", Inputs().on({NUVARA_INF_LAMI_CLEANING_RUNNING}), M::INF_LAMI_CLEANING_RUNNING,
     J::READY},
    {"lami firmware", Inputs().on({NUVARA_INF_LAMI_UPDATING_FIRMWARE}), M::INF_LAMI_UPDATING_FIRMWARE,
     J::READY},
    {"lami cleaning", Inputs().on({NUVARA_INF_LAMI_CLEANING}).raised({Event::INF_LAMI_CLEANING}),
     M::INF_LAMI_CLEANING, J::READY},
    // Printer errors, warnings and ribbon.
    {"feeder error", Inputs().on({NUVARA_ERR_FEEDER_ERROR}), M::ERR_FEEDER_ERROR, J::ERROR},
    {"feeder open error", Inputs().on({NUVARA_ERR_FEEDER_OPEN}), M::ERR_FEEDER_OPEN, J::ERROR},
    {"remove ribbon", Inputs().on({NUVARA_WAR_REMOVE_RIBBON}), M::DEF_REMOVE_RIBBON, J::WARNING},
    {"mechanical", Inputs().on({NUVARA_ERR_MECHANICAL}), M::ERR_MECHANICAL, J::ERROR},
    {"ribbon ended error", Inputs().on({NUVARA_ERR_RIBBON_ENDED}), M::ERR_RIBBON_ENDED, J::ERROR},
    {"clear ended error", Inputs().on({NUVARA_ERR_CLEAR_ENDED}), M::ERR_CLEAR_ENDED, J::ERROR},
    {"ribbon error", Inputs().on({NUVARA_ERR_RIBBON_ERROR}), M::ERR_RIBBON_ERROR, J::ERROR},
    {"clear error", Inputs().on({NUVARA_ERR_CLEAR_ERROR}), M::ERR_CLEAR_ERROR, J::ERROR},
    {"cover open error", Inputs().on({NUVARA_ERR_COVER_OPEN}), M::ERR_COVER_OPEN, J::ERROR},
    {"head temperature", Inputs().on({NUVARA_ERR_HEAD_TEMP}), M::ERR_HEAD_TEMP, J::ERROR},
    {"retransfer temperature", Inputs().on({NUVARA_ERR_RET_TEMPERATURE}), M::ERR_RET_TEMPERATURE, J::ERROR},
    {"hopper full error", Inputs().on({NUVARA_ERR_HOPPER_FULL}), M::ERR_HOPPER_FULL, J::ERROR},
    {"reject box full error", Inputs().on({NUVARA_ERR_REJECT_BOX_FULL}), M::ERR_REJECT_BOX_FULL, J::ERROR},
    {"card on eject error", Inputs().on({NUVARA_ERR_CARD_ON_EJECT}), M::ERR_CARD_ON_EJECT, J::ERROR},
    {"reject box cover error", Inputs().on({NUVARA_ERR_REJECT_BOX_COVER_OPEN}), M::ERR_REJECT_BOX_COVER_OPEN,
     J::ERROR},
    {"blank track", Inputs().on({NUVARA_ERR_BLANK_TRACK}), M::ERR_BLANK_TRACK, J::ERROR},
    {"magnetic data", Inputs().on({NUVARA_ERR_MAGNETIC_DATA}), M::ERR_MAGNETIC_DATA, J::ERROR},
    {"read magnetic", Inputs().on({NUVARA_ERR_READ_MAGNETIC}), M::ERR_READ_MAGNETIC, J::ERROR},
    {"write magnetic", Inputs().on({NUVARA_ERR_WRITE_MAGNETIC}), M::ERR_WRITE_MAGNETIC, J::ERROR},
    {"hopper full warning", Inputs().on({NUVARA_WAR_HOPPER_FULL}), M::DEF_HOPPER_FULL, J::WARNING},
    {"reject box full warning", Inputs().on({NUVARA_WAR_REJECT_BOX_FULL}), M::DEF_REJECT_BOX_FULL,
     J::WARNING},
    {"reject box cover warning", Inputs().on({NUVARA_WAR_REJECT_BOX_COVER_OPEN}),
     M::DEF_REJECT_BOX_COVER_OPEN, J::WARNING},
    {"card on eject warning", Inputs().on({NUVARA_WAR_CARD_ON_EJECT}), M::DEF_CARD_ON_EJECT, J::WARNING},
    {"cooling", Inputs().on({NUVARA_WAR_COOLING}), M::DEF_COOLING, J::WARNING},
    {"cover open warning", Inputs().on({NUVARA_WAR_COVER_OPEN}), M::DEF_COVER_OPEN, J::WARNING},
    {"unsupported ribbon", Inputs().on({NUVARA_WAR_UNSUPPORTED_RIBBON}), M::DEF_UNSUPPORTED_RIBBON,
     J::WARNING},
    {"clear unsupported", Inputs().on({NUVARA_WAR_CLEAR_UNSUPPORTED}), M::DEF_CLEAR_UNSUPPORTED, J::WARNING},
    {"no ribbon", Inputs().on({NUVARA_WAR_NO_RIBBON}), M::DEF_NO_RIBBON, J::WARNING},
    {"no clear", Inputs().on({NUVARA_WAR_NO_CLEAR}), M::DEF_NO_CLEAR, J::WARNING},
    {"ribbon ended warning", Inputs().on({NUVARA_WAR_RIBBON_ENDED}), M::DEF_RIBBON_ENDED, J::WARNING},
    {"clear end warning", Inputs().on({NUVARA_WAR_CLEAR_END}), M::DEF_CLEAR_ENDED, J::WARNING},
    {"wait card", Inputs().on({NUVARA_WAR_WAIT_CARD}), M::DEF_WAIT_CARD, J::WARNING},
    {"feeder empty", Inputs().on({NUVARA_WAR_FEEDER_EMPTY}), M::DEF_FEEDER_EMPTY, J::WARNING},
    {"feeder open", Inputs().on({NUVARA_WAR_FEEDER_OPEN, NUVARA_CFG_FEED_BY_FEEDER}), M::DEF_FEEDER_OPEN,
     J::WARNING},
    {"printer locked", Inputs().on({NUVARA_WAR_PRINTER_LOCKED}), M::DEF_PRINTER_LOCKED, J::WARNING},
    {"unknown ribbon 1", Inputs().on({NUVARA_INF_UNKNOWN_RIBBON}).raised({Event::INF_UNKNOWN_RIBBON1}),
     M::INF_UNKNOWN_RIBBON1, J::WARNING},
    {"unknown ribbon 2", Inputs().on({NUVARA_INF_UNKNOWN_RIBBON}).raised({Event::INF_UNKNOWN_RIBBON2}),
     M::INF_UNKNOWN_RIBBON2, J::WARNING},
    {"clear unknown", Inputs().on({NUVARA_INF_CLEAR_UNKNOWN}).raised({Event::INF_CLEAR_UNKNOWN}),
     M::INF_CLEAR_UNKNOWN, J::WARNING},
    {"wrong zone alert", Inputs().on({NUVARA_INF_WRONG_ZONE_ALERT}), M::INF_WRONG_ZONE_ALERT, J::WARNING},
    {"wrong zone clear alert", Inputs().on({NUVARA_INF_WRONG_ZONE_CLEAR_ALERT}),
     M::INF_WRONG_ZONE_CLEAR_ALERT, J::WARNING},
    {"wrong zone ribbon", Inputs().on({NUVARA_INF_WRONG_ZONE_RIBBON}), M::INF_WRONG_ZONE_RIBBON, J::WARNING},
    {"wrong zone clear", Inputs().on({NUVARA_INF_WRONG_ZONE_CLEAR}), M::INF_WRONG_ZONE_CLEAR, J::WARNING},
    {"wrong zone expired", Inputs().on({NUVARA_INF_WRONG_ZONE_EXPIRED}), M::INF_WRONG_ZONE_EXPIRED, J::ERROR},
    {"wrong zone clear expired", Inputs().on({NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED}),
     M::INF_WRONG_ZONE_CLEAR_EXPIRED, J::ERROR},
    {"bad ribbon", Inputs().on({NUVARA_ERR_BAD_RIBBON}), M::ERR_BAD_RIBBON, J::WARNING},
    {"bad clear", Inputs().on({NUVARA_ERR_BAD_CLEAR}), M::ERR_BAD_CLEAR, J::WARNING},
    // Printer maintenance.
    {"cleaning running", Inputs().on({NUVARA_INF_CLEANING_RUNNING}), M::INF_CLEANING_RUNNING, J::READY},
    {"updating firmware", Inputs().on({NUVARA_INF_UPDATING_FIRMWARE}), M::INF_UPDATING_FIRMWARE, J::READY},
    {"cleaning required", Inputs().on({NUVARA_INF_CLEANING_REQUIRED}), M::INF_CLEANING_REQUIRED, J::WARNING},
    {"last card under warranty", Inputs().on({NUVARA_INF_CLEAN_LAST_OUTWARRANTY}),
     M::INF_CLEAN_LAST_OUTWARRANTY, J::WARNING},
    {"advanced cleaning", Inputs().on({NUVARA_INF_CLEANING_ADVANCED}).raised({Event::INF_CLEANING_ADVANCED}),
     M::INF_CLEANING_ADVANCED, J::WARNING},
    {"second cleaning pass", Inputs().on({NUVARA_INF_CLEAN_2ND_PASS}).raised({Event::INF_CLEAN_2ND_PASS}),
     M::INF_CLEAN_2ND_PASS, J::READY},
    {"cleaning", Inputs().on({NUVARA_INF_CLEANING}).raised({Event::INF_CLEANING}), M::INF_CLEANING, J::READY},
    // Options.
    {"extended resolution asked", Inputs().raised({Event::CFG_EXTENDED_RESOLUTION}),
     M::CFG_EXTENDED_RESOLUTION, J::WARNING},
    {"magnetic asked without encoder", Inputs().raised({Event::CFG_MAGNETIC}), M::CFG_MAGNETIC, J::WARNING},
    // Unsupported feature.
    {"feature", Inputs().on({NUVARA_ERR_FEATURE}), M::ERR_FEATURE, J::ERROR},
    // Printer information.
    {"ribbon low", Inputs().on({NUVARA_INF_RIBBON_LOW}).raised({Event::INF_RIBBON_LOW}), M::INF_RIBBON_LOW,
     J::WARNING},
    {"clear low", Inputs().on({NUVARA_INF_CLEAR_LOW}).raised({Event::INF_CLEAR_LOW}), M::INF_CLEAR_LOW,
     J::WARNING},
    {"power supply", Inputs().on({NUVARA_WAR_POWER_SUPPLY}).raised({Event::DEF_POWER_SUPPLY}),
     M::DEF_POWER_SUPPLY, J::WARNING},
    {"feeder near empty", Inputs().on({NUVARA_INF_FEEDER_NEAR_EMPTY}).raised({Event::INF_FEEDER_NEAR_EMPTY}),
     M::INF_FEEDER_NEAR_EMPTY, J::WARNING},
    // Card insertion time-out.
    {"no card inserted", Inputs().on({NUVARA_ERR_NO_CARD_INSERTED}), M::ERR_NO_CARD_INSERTED, J::ERROR},
    // Printing.
    {"heating", Inputs().on({NUVARA_INF_HEATING}), M::INF_HEATING, J::READY},
    {"encoding", Inputs().on({NUVARA_INF_ENCODING_RUNNING}), M::INF_ENCODING_RUNNING, J::READY},
    {"printing session", Inputs().session(2), M::INF_PRINTING_RUNNING, J::READY},
    {"printing flag", Inputs().on({NUVARA_INF_PRINTING_RUNNING}), M::INF_PRINTING_RUNNING, J::READY},
    {"retransfer running", Inputs().on({NUVARA_INF_RETRANSFER_RUNNING}), M::INF_PRINTING_RUNNING, J::READY},

    // Side conditions that fail: the next rules decide.
    {"supervised once decided", Inputs().esv({NUVARA_ESV_SUPERVISION_DECIDED, NUVARA_ESV_SUPERVISED}),
     M::PRINTER_READY, J::READY},
    {"supervised before deciding", Inputs().esv({NUVARA_ESV_SUPERVISED}), M::PRINTER_READY, J::READY},
    {"busy flag without event", Inputs().on({NUVARA_INF_BUSY}), M::PRINTER_READY, J::READY},
    {"busy event without flag", Inputs().raised({Event::BUSY}), M::PRINTER_READY, J::READY},
    {"film warnings while passing cards through",
     Inputs().on({NUVARA_WAR_LAMINATE_UNSUPPORTED, NUVARA_WAR_LAMINATE_END, NUVARA_WAR_NO_LAMINATE,
                  NUVARA_INF_LAMINATE_UNKNOWN, NUVARA_INF_NO_LAMINATION_TO_DO}),
     M::PRINTER_READY, J::READY},
    {"laminate low while passing cards through",
     Inputs().on({NUVARA_INF_LAMINATE_LOW, NUVARA_INF_NO_LAMINATION_TO_DO}).raised({Event::INF_LAMINATE_LOW}),
     M::PRINTER_READY, J::READY},
    {"laminate low without event", Inputs().on({NUVARA_INF_LAMINATE_LOW}), M::PRINTER_READY, J::READY},
    {"lami cleaning without event", Inputs().on({NUVARA_INF_LAMI_CLEANING}), M::PRINTER_READY, J::READY},
    {"feeder empty with a card inside", Inputs().on({NUVARA_WAR_FEEDER_EMPTY, NUVARA_INF_CARD_PRINT}),
     M::PRINTER_READY, J::READY},
    {"feeder open without feeder feeding", Inputs().on({NUVARA_WAR_FEEDER_OPEN}), M::PRINTER_READY, J::READY},
    {"feeder open with a card inside",
     Inputs().on({NUVARA_WAR_FEEDER_OPEN, NUVARA_CFG_FEED_BY_FEEDER, NUVARA_INF_CARD_SMART}),
     M::PRINTER_READY, J::READY},
    {"wrong zone ribbon with a card inside",
     Inputs().on({NUVARA_INF_WRONG_ZONE_RIBBON, NUVARA_INF_CARD_FLIP}), M::PRINTER_READY, J::READY},
    {"unknown ribbon without event", Inputs().on({NUVARA_INF_UNKNOWN_RIBBON}), M::PRINTER_READY, J::READY},
    {"clear unknown without event", Inputs().on({NUVARA_INF_CLEAR_UNKNOWN}), M::PRINTER_READY, J::READY},
    {"bad ribbon of an expired zone", Inputs().on({NUVARA_ERR_BAD_RIBBON, NUVARA_INF_WRONG_ZONE_EXPIRED}),
     M::INF_WRONG_ZONE_EXPIRED, J::ERROR},
    {"bad clear of an expired zone", Inputs().on({NUVARA_ERR_BAD_CLEAR, NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED}),
     M::INF_WRONG_ZONE_CLEAR_EXPIRED, J::ERROR},
    {"warranty already lost", Inputs().on({NUVARA_INF_CLEAN_LAST_OUTWARRANTY, NUVARA_INF_CLEAN_OUTWARRANTY}),
     M::PRINTER_READY, J::READY},
    {"cleaning flags without events",
     Inputs().on({NUVARA_INF_CLEANING_ADVANCED, NUVARA_INF_CLEAN_2ND_PASS, NUVARA_INF_CLEANING}),
     M::PRINTER_READY, J::READY},
    {"magnetic asked with encoder", Inputs().on({NUVARA_CFG_MAGNETIC}).raised({Event::CFG_MAGNETIC}),
     M::PRINTER_READY, J::READY},
    {"ribbon low without event", Inputs().on({NUVARA_INF_RIBBON_LOW}), M::PRINTER_READY, J::READY},
    {"low consumables without events",
     Inputs().on({NUVARA_INF_CLEAR_LOW, NUVARA_WAR_POWER_SUPPLY, NUVARA_INF_FEEDER_NEAR_EMPTY}),
     M::PRINTER_READY, J::READY},
    {"events without flags",
     Inputs().raised({Event::INF_LAMINATE_LOW, Event::INF_LAMI_CLEANING, Event::INF_UNKNOWN_RIBBON1,
                      Event::INF_CLEAR_UNKNOWN, Event::INF_CLEANING, Event::INF_RIBBON_LOW,
                      Event::DEF_POWER_SUPPLY, Event::INF_FEEDER_NEAR_EMPTY}),
     M::PRINTER_READY, J::READY},
    {"other session numbers", Inputs().session(1), M::PRINTER_READY, J::READY},
    {"other I/O failure", Inputs().io(NUVARA_RC_PRINTER_ENOCOM), M::PRINTER_READY, J::READY},
};

// Runs the rows in isolation, so it shows what a rule needs but not which rule comes first. Take
// "feeder open": the warning together with NUVARA_CFG_FEED_BY_FEEDER gives DEF_FEEDER_OPEN,
// whereas the warning alone, or both flags plus NUVARA_INF_CARD_SMART, falls through to
// PRINTER_READY. Likewise "ribbon low" needs both its flag and its event. A new rule with a side
// condition needs a row for each outcome.
TEST(DeviceStateTest, EachRuleGivesItsState)
{
    for (const RuleCase& rule : kRules) {
        SCOPED_TRACE(rule.what);
        // The state object must be new for every row because raised events survive later statuses;
        // a shared one would carry the events of earlier rows into the following ones.
        NuvDeviceState state;
        evaluate(state, rule.in);
        // Non-fatal checks, so a wrong minor state still lets the major state and the remaining
        // rows be reported in the same run.
        EXPECT_EQ(state.minorState(), rule.minor);
        EXPECT_EQ(state.majorState(), rule.major);
    }
}

// Sets conditions of several rules at once, so the result depends on rule order. Priority follows
// position and not severity: NUVARA_INF_WRONG_ZONE_ALERT, a WARNING, hides NUVARA_ERR_FEATURE, an
// ERROR, and a busy I/O code reports READY although three error flags are on. Moving a rule can
// therefore break this test while EachRuleGivesItsState still passes.
TEST(DeviceStateTest, EarlierRulesWin)
{
    // Shared base for the first three rows, which each add one condition to a copy. With the three
    // flags alone the laminator error would win, as the "laminator before printer" row shows for
    // two of them.
    const Inputs errors = Inputs().on({NUVARA_ERR_FEEDER_ERROR, NUVARA_ERR_COVER_OPEN, NUVARA_ERR_LAMINATE});
    const RuleCase cases[] = {
        {"busy I/O over errors", errors.io(NUVARA_RC_PRINTER_EBUSY), M::INF_PRINTING_RUNNING, J::READY},
        {"other I/O over errors", errors.io(NUVARA_RC_PRINTER_EOTHER), M::BUSY, J::WARNING},
        {"offline over errors", errors.esv({NUVARA_ESV_OFFLINE}), M::PRINTER_OFFLINE, J::OFF},
        {"laminator before printer", Inputs().on({NUVARA_ERR_LAMINATE, NUVARA_ERR_FEEDER_ERROR}),
         M::ERR_LAMINATE, J::ERROR},
        {"printer errors before warnings", Inputs().on({NUVARA_WAR_COVER_OPEN, NUVARA_ERR_MECHANICAL}),
         M::ERR_MECHANICAL, J::ERROR},
        {"warnings before printing", Inputs().on({NUVARA_WAR_COVER_OPEN}).session(2), M::DEF_COVER_OPEN,
         J::WARNING},
        {"maintenance before printing",
         Inputs().on({NUVARA_INF_CLEANING_RUNNING, NUVARA_INF_PRINTING_RUNNING}), M::INF_CLEANING_RUNNING,
         J::READY},
        {"feature error after ribbon information",
         Inputs().on({NUVARA_ERR_FEATURE, NUVARA_INF_WRONG_ZONE_ALERT}), M::INF_WRONG_ZONE_ALERT, J::WARNING},
        {"heating before printing", Inputs().on({NUVARA_INF_HEATING, NUVARA_INF_PRINTING_RUNNING}),
         M::INF_HEATING, J::READY},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        NuvDeviceState state;
        evaluate(state, c.in);
        EXPECT_EQ(state.minorState(), c.minor);
        EXPECT_EQ(state.majorState(), c.major);
    }
}

// Events and hardware status are stored independently, and a change to either one evaluates both
// again. The steps build on each other, since the same object is used throughout.
TEST(DeviceStateTest, EventsRefreshAndOutliveNewStatuses)
{
    NuvDeviceState state;
    state.setHwStatus(NuvHwStatus());
    ASSERT_EQ(state.minorState(), MinorState::PRINTER_READY);

    // No new status follows, so the changed state below can only come from a refresh made by set()
    // itself.
    state.set(Event::PRINTER_OFFLINE, true);
    EXPECT_TRUE(state.isOn(Event::PRINTER_OFFLINE));
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_OFFLINE);
    EXPECT_EQ(state.majorState(), MajorState::OFF);

    // A new status does not clear the event.
    NuvHwStatus ribbonLow;
    // Turned on here but not visible until the end of the test: at first the offline event hides
    // it, then its own event is still absent.
    ribbonLow.set(NUVARA_INF_RIBBON_LOW, true);
    state.setHwStatus(ribbonLow);
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_OFFLINE);

    // Clearing the event evaluates the status stored earlier, which still has the ribbon flag on.
    // That flag without INF_RIBBON_LOW raised matches no rule, so the result is PRINTER_READY.
    state.set(Event::PRINTER_OFFLINE, false);
    EXPECT_FALSE(state.isOn(Event::PRINTER_OFFLINE));
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_READY)
        << "ribbon low is not reported without its event";

    // Now flag and event are both present, and the rule applies without the status being sent
    // again.
    state.set(Event::INF_RIBBON_LOW, true);
    EXPECT_EQ(state.minorState(), MinorState::INF_RIBBON_LOW);
    EXPECT_EQ(state.majorState(), MajorState::WARNING);
    EXPECT_FALSE(state.isOn(Event::INF_CLEAR_LOW));
}

// The setters write the two states directly and run no rules, so a value stored this way lasts
// only until something triggers a refresh.
TEST(DeviceStateTest, StoredStatesHoldUntilTheNextRefresh)
{
    NuvDeviceState state;
    state.setHwStatus(NuvHwStatus());
    state.setMinorState(MinorState::ERR_MECHANICAL);
    // Deliberately at odds with the rule table, where ERR_MECHANICAL goes with ERROR. If the major
    // state were derived on reading, the check below would see ERROR.
    state.setMajorState(MajorState::WARNING);
    EXPECT_EQ(state.minorState(), MinorState::ERR_MECHANICAL);
    EXPECT_EQ(state.majorState(), MajorState::WARNING) << "stored unchanged, not derived";

    // Values without a name give empty texts.
    state.setMinorState(static_cast<MinorState>(7));
    state.setMajorState(static_cast<MajorState>(9));
    // The numbers 7 and 9 are stored as they are, and the text lookup answers with an empty
    // string, so code that shows these texts has to cope with an empty one.
    EXPECT_EQ(state.minorStateString(), "");
    EXPECT_EQ(state.majorStateString(), "");

    // The event was not raised before, so this call changes no input, yet it still refreshes. The
    // zero status from the start of the test then replaces both hand-stored values with the ready
    // states.
    state.set(Event::BUSY, false);
    EXPECT_EQ(state.minorState(), MinorState::PRINTER_READY);
    EXPECT_EQ(state.majorState(), MajorState::READY);
}

// Pins the numeric values, so that inserting or reordering enumerators cannot shift them
// unnoticed. The gaps are part of the numbering: BUSY is 6 although the entry before it is 2.
TEST(DeviceStateTest, EventNumbers)
{
    struct Number
    {
        Event event;
        int value;
    };
    const Number numbers[] = {
        {Event::PRINTER_OFFLINE, 1},
        {Event::PRINTER_SUPERVISION_UNINITIALIZED, 2},
        {Event::BUSY, 6},
        {Event::INTERNALERROR, 7},
        {Event::INF_LAMINATE_LOW, 11},
        {Event::INF_LAMI_CLEANING, 13},
        {Event::CFG_EXTENDED_RESOLUTION, 24},
        {Event::CFG_MAGNETIC, 26},
        {Event::INF_CLEAN_2ND_PASS, 27},
        {Event::INF_CLEANING, 29},
        {Event::INF_CLEANING_ADVANCED, 30},
        {Event::INF_FEEDER_NEAR_EMPTY, 32},
        {Event::INF_RIBBON_LOW, 34},
        {Event::INF_UNKNOWN_RIBBON1, 36},
        {Event::INF_UNKNOWN_RIBBON2, 37},
        {Event::DEF_POWER_SUPPLY, 48},
        {Event::INF_CLEAR_UNKNOWN, 83},
        {Event::INF_CLEAR_LOW, 84},
    };
    // Checked at compile time: the enum occupies four bytes with a signed underlying type, so a
    // change of its width or signedness stops the build instead of failing at run time.
    static_assert(sizeof(Event) == 4 && std::is_signed_v<std::underlying_type_t<Event>>);
    for (const Number& n : numbers) {
        // There is no trace text here, but the expected number in a failure message is enough to
        // find the entry, as no value occurs twice in the list.
        EXPECT_EQ(static_cast<int>(n.event), n.value);
    }
}

} // namespace
