/*
 * Turns the Device slice's map of status objects into a plain value map of flags, and names the
 * state numbers used to query it. Data enters through fromDeviceStatus(), through a braced list or
 * one set() at a time, and leaves through isRaised() and contains().
 * IUnexpectedEventEvaluator::Evaluate takes such a reading by const pointer, so a link of the
 * chain can query it but not change it. Nothing here refreshes a reading: it stays as filled until
 * set() or erase() is called. The class has no lock, so a reading that several threads share must
 * not be changed while one of them queries it.
 */
#pragma once

#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>

namespace nuvprint::job::unexpected {

// One reading of a printer's states as the Device slice answers it: for each
// state the map holds, whether it was raised. A state the reading lacks (the
// Montaro states, for one) reads as not raised.
class DeviceStatusMap
{
public:
    using Status = nuvcore::type::DeviceStatusEnum;

    // Starts with no state known: isRaised() answers false and contains() answers false for every
    // status until set() is called.
    DeviceStatusMap() = default;
    // Name each state once in the list: the map keeps a single entry per state, and a repeated one
    // does not reliably replace the earlier one as set() does. The constructor is not explicit, so
    // a braced list can be passed where a reading is expected.
    DeviceStatusMap(std::initializer_list<std::pair<const Status, bool>> states) : states_(states) {}

    // Adds the state or overwrites its flag, so the last call wins. Storing false still makes the
    // state known: after set(s, false), contains(s) is true while isRaised(s) is false.
    void set(Status status, bool raised) { states_[status] = raised; }
    // Makes the state unknown again, which differs from set(status, false) only in what contains()
    // answers. Erasing a state that is not held does nothing.
    void erase(Status status) { states_.erase(status); }
    // Tells a state that was read as not raised from one the reading lacks; isRaised() answers
    // false for both.
    bool contains(Status status) const { return states_.count(status) != 0; }
    // Uses find() because operator[] would insert the missing state and cannot be called on a
    // const map. The enum is scoped and does not convert to a number by itself, so this overload
    // and the numeric one below never compete for a call.
    bool isRaised(Status status) const
    {
        const auto found = states_.find(status);
        // The end check must come first, since the end iterator may not be dereferenced. With {5:
        // true, 8: false} held, 5 answers true, 8 answers false from its flag, and 7 answers false
        // because it is not found.
        return found != states_.end() && found->second;
    }
    // The state numbered `status`.
    bool isRaised(std::int32_t status) const { return isRaised(static_cast<Status>(status)); }

    // The reading of a Device slice status map, whose entries answer IsRaised();
    // a null entry reads as not raised.
    template <class Entry>
    static DeviceStatusMap fromDeviceStatus(const std::map<Status, Entry*>& statuses)
    {
        // The flags are copied out and no entry pointer is kept, so the reading stays valid after
        // the caller frees the status map and its entries. Entry is a template parameter so that
        // this header needs no device interface, only a type with IsRaised().
        DeviceStatusMap reading;
        // Each key of the source gets a flag, a null entry included: its state becomes known and
        // not raised, so contains() answers true for it.
        for (const auto& [status, entry] : statuses)
            reading.set(status, entry != nullptr && entry->IsRaised());
        return reading;
    }

private:
    // The enum has a fixed 32-bit underlying type, so any std::int32_t is a valid key, even one
    // without a name below.
    std::map<Status, bool> states_;
};

// The device states read by the unexpected-event code, numbered as the
// Device slice numbers them.
namespace dse {
using Status = nuvcore::type::DeviceStatusEnum;
// The enum is only declared in UnexpectedEventData.h, without enumerators, hence the casts. A
// wrong number still compiles and silently queries another state. 0 must stay unused here, because
// UnexpectedEventData::toDeviceStatus() answers it for "no status".
constexpr Status DSE_DEVICE_STATUS_DISABLED = static_cast<Status>(1);
constexpr Status DSE_DEVICE_MANAGED = static_cast<Status>(2);
constexpr Status DSE_DEVICE_SUPERVISION_INITIALIZING = static_cast<Status>(3);
constexpr Status DSE_DEVICE_SUPERVISION_INITIALIZED = static_cast<Status>(4);
constexpr Status DSE_DEVICE_OFFLINE = static_cast<Status>(5);
// The numbers have gaps (5 is followed by 7 here), so they must not be derived by counting or by
// position in this list.
constexpr Status DSE_DEVICE_FULL_SLEEP_MODE = static_cast<Status>(7);
constexpr Status DSE_DEVICE_BUSY = static_cast<Status>(8);
constexpr Status DSE_LAMINATOR_INF_LAMI_ALLOW_TO_INSERT = static_cast<Status>(13);
constexpr Status DSE_LAMINATOR_INF_SYNCHRONOUS_MODE = static_cast<Status>(14);
constexpr Status DSE_LAMINATOR_INF_LAMI_CARD = static_cast<Status>(15);
constexpr Status DSE_LAMINATOR_INF_LAMINATING_RUNNING = static_cast<Status>(17);
constexpr Status DSE_LAMINATOR_INF_NO_LAMINATION_TO_DO = static_cast<Status>(20);
constexpr Status DSE_LAMINATOR_INF_LAMINATE_UNKNOWN = static_cast<Status>(21);
constexpr Status DSE_LAMINATOR_INF_LAMINATE_LOW = static_cast<Status>(22);
constexpr Status DSE_LAMINATOR_DEF_NO_LAMINATE = static_cast<Status>(23);
constexpr Status DSE_LAMINATOR_DEF_LAMINATE_END = static_cast<Status>(24);
constexpr Status DSE_LAMINATOR_ERR_LAMINATE_END = static_cast<Status>(25);
constexpr Status DSE_LAMINATOR_ERR_LAMINATE = static_cast<Status>(26);
constexpr Status DSE_LAMINATOR_DEF_LAMINATE_UNSUPPORTED = static_cast<Status>(27);
constexpr Status DSE_LAMINATOR_ERR_LAMI_MECHANICAL = static_cast<Status>(28);
constexpr Status DSE_LAMINATOR_DEF_LAMI_COVER_OPEN = static_cast<Status>(29);
constexpr Status DSE_LAMINATOR_ERR_LAMI_COVER_OPEN = static_cast<Status>(30);
constexpr Status DSE_LAMINATOR_INF_LAMI_TEMP_NOT_READY = static_cast<Status>(31);
constexpr Status DSE_LAMINATOR_ERR_LAMI_TEMPERATURE = static_cast<Status>(32);
constexpr Status DSE_LAMINATOR_DEF_LAMI_HOPPER_FULL = static_cast<Status>(33);
constexpr Status DSE_STDNUVARA_CFG_R02 = static_cast<Status>(53);
constexpr Status DSE_STDNUVARA_CFG_FEED_MANUALLY = static_cast<Status>(67);
constexpr Status DSE_STDNUVARA_CFG_FEED_BY_FEEDER = static_cast<Status>(69);
constexpr Status DSE_STDNUVARA_CFG_FEED_CDE_REVERSE = static_cast<Status>(71);
constexpr Status DSE_STDNUVARA_CFG_EXTENDED_RESOLUTION = static_cast<Status>(72);
constexpr Status DSE_STDNUVARA_INF_CARD_FEEDER = static_cast<Status>(84);
constexpr Status DSE_STDNUVARA_INF_CARD_FLIP = static_cast<Status>(85);
constexpr Status DSE_STDNUVARA_INF_CARD_CONTACTLESS = static_cast<Status>(86);
constexpr Status DSE_STDNUVARA_INF_CARD_SMART = static_cast<Status>(87);
constexpr Status DSE_STDNUVARA_INF_CARD_PRINT = static_cast<Status>(88);
constexpr Status DSE_STDNUVARA_INF_UNKNOWN_RIBBON = static_cast<Status>(92);
constexpr Status DSE_STDNUVARA_INF_RIBBON_LOW = static_cast<Status>(93);
constexpr Status DSE_STDNUVARA_INF_CLEANING = static_cast<Status>(95);
constexpr Status DSE_STDNUVARA_INF_CLEAN_OUTWARRANTY = static_cast<Status>(97);
constexpr Status DSE_STDNUVARA_INF_CLEAN_LAST_OUTWARRANTY = static_cast<Status>(98);
constexpr Status DSE_STDNUVARA_INF_CLEAN_2ND_PASS = static_cast<Status>(99);
constexpr Status DSE_STDNUVARA_INF_CLEANING_ADVANCED = static_cast<Status>(101);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_RIBBON = static_cast<Status>(102);
constexpr Status DSE_STDNUVARA_INF_CLEANING_REQUIRED = static_cast<Status>(104);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_ALERT = static_cast<Status>(108);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_EXPIRED = static_cast<Status>(109);
constexpr Status DSE_STDNUVARA_INF_SYNCH_CARDELO = static_cast<Status>(110);
constexpr Status DSE_STDNUVARA_DEF_POWER_SUPPLY = static_cast<Status>(113);
constexpr Status DSE_STDNUVARA_DEF_REMOVE_RIBBON = static_cast<Status>(114);
constexpr Status DSE_STDNUVARA_DEF_RECEPTACLE_OPEN = static_cast<Status>(115);
constexpr Status DSE_STDNUVARA_DEF_REJECT_BOX_FULL = static_cast<Status>(116);
constexpr Status DSE_STDNUVARA_DEF_CARD_ON_EJECT = static_cast<Status>(117);
constexpr Status DSE_STDNUVARA_DEF_WAIT_CARD = static_cast<Status>(118);
constexpr Status DSE_STDNUVARA_DEF_FEEDER_EMPTY = static_cast<Status>(119);
constexpr Status DSE_STDNUVARA_DEF_COOLING = static_cast<Status>(120);
constexpr Status DSE_STDNUVARA_DEF_HOPPER_FULL = static_cast<Status>(121);
constexpr Status DSE_STDNUVARA_DEF_RIBBON_ENDED = static_cast<Status>(122);
constexpr Status DSE_STDNUVARA_DEF_PRINTER_LOCKED = static_cast<Status>(123);
// Several names exist in both a DEF and an ERR form, here 124 and 135. They are separate keys: one
// being raised says nothing about the other, so code that cares about both must ask for both.
constexpr Status DSE_STDNUVARA_DEF_COVER_OPEN = static_cast<Status>(124);
constexpr Status DSE_STDNUVARA_DEF_NO_RIBBON = static_cast<Status>(125);
constexpr Status DSE_STDNUVARA_DEF_UNSUPPORTED_RIBBON = static_cast<Status>(126);
constexpr Status DSE_STDNUVARA_DEF_REJECT_BOX_COVER_OPEN = static_cast<Status>(127);
constexpr Status DSE_STDNUVARA_DEF_FEEDER_OPEN = static_cast<Status>(129);
constexpr Status DSE_STDNUVARA_ERR_HEAD_TEMP = static_cast<Status>(130);
constexpr Status DSE_STDNUVARA_ERR_NO_CARD_INSERTED = static_cast<Status>(131);
constexpr Status DSE_STDNUVARA_ERR_NO_OPTION = static_cast<Status>(132);
constexpr Status DSE_STDNUVARA_ERR_FEEDER_ERROR = static_cast<Status>(133);
constexpr Status DSE_STDNUVARA_ERR_RIBBON_ERROR = static_cast<Status>(134);
constexpr Status DSE_STDNUVARA_ERR_COVER_OPEN = static_cast<Status>(135);
constexpr Status DSE_STDNUVARA_ERR_MECHANICAL = static_cast<Status>(136);
constexpr Status DSE_STDNUVARA_ERR_REJECT_BOX_FULL = static_cast<Status>(137);
constexpr Status DSE_STDNUVARA_ERR_BAD_RIBBON = static_cast<Status>(138);
constexpr Status DSE_STDNUVARA_ERR_RIBBON_ENDED = static_cast<Status>(139);
constexpr Status DSE_STDNUVARA_ERR_HOPPER_FULL = static_cast<Status>(140);
constexpr Status DSE_STDNUVARA_ERR_BLANK_TRACK = static_cast<Status>(141);
constexpr Status DSE_STDNUVARA_ERR_MAGNETIC_DATA = static_cast<Status>(142);
constexpr Status DSE_STDNUVARA_ERR_READ_MAGNETIC = static_cast<Status>(143);
constexpr Status DSE_STDNUVARA_ERR_WRITE_MAGNETIC = static_cast<Status>(144);
constexpr Status DSE_STDNUVARA_ERR_FEATURE = static_cast<Status>(145);
constexpr Status DSE_STDNUVARA_ERR_FEEDER_OPEN = static_cast<Status>(146);
// INF numbers resume here after the ERR ones that end at 146, and DEF and ERR follow again from
// 191. The kind of a state can therefore not be told by comparing its number with a limit.
constexpr Status DSE_STDNUVARA_INF_LCD_BUT_OK = static_cast<Status>(158);
constexpr Status DSE_STDNUVARA_INF_LCD_BUT_RETRY = static_cast<Status>(159);
constexpr Status DSE_STDNUVARA_INF_LCD_BUT_CANCEL = static_cast<Status>(160);
constexpr Status DSE_STDNUVARA_INF_FEEDER_NEAR_EMPTY = static_cast<Status>(162);
constexpr Status DSE_STDNUVARA_INF_LAMI_CLEANING = static_cast<Status>(180);
constexpr Status DSE_STDNUVARA_INF_CLEAR_UNKNOWN = static_cast<Status>(183);
constexpr Status DSE_STDNUVARA_INF_CLEAR_LOW = static_cast<Status>(184);
constexpr Status DSE_STDNUVARA_INF_HEATING = static_cast<Status>(187);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR = static_cast<Status>(188);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR_ALERT = static_cast<Status>(189);
constexpr Status DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED = static_cast<Status>(190);
constexpr Status DSE_STDNUVARA_DEF_CLEAR_END = static_cast<Status>(191);
constexpr Status DSE_STDNUVARA_DEF_CLEAR_UNSUPPORTED = static_cast<Status>(192);
constexpr Status DSE_STDNUVARA_DEF_NO_CLEAR = static_cast<Status>(193);
constexpr Status DSE_STDNUVARA_ERR_BAD_CLEAR = static_cast<Status>(194);
constexpr Status DSE_STDNUVARA_ERR_CARD_ON_EJECT = static_cast<Status>(195);
constexpr Status DSE_STDNUVARA_ERR_CLEAR_ERROR = static_cast<Status>(196);
constexpr Status DSE_STDNUVARA_ERR_CLEAR_ENDED = static_cast<Status>(197);
constexpr Status DSE_STDNUVARA_ERR_REJECT_BOX_COVER_OPEN = static_cast<Status>(198);
// The highest number named here is not a limit of the map: a reading keeps whatever states its
// source held, and the numeric isRaised() reaches those without a name.
constexpr Status DSE_STDNUVARA_ERR_RET_TEMPERATURE = static_cast<Status>(199);
} // namespace dse

} // namespace nuvprint::job::unexpected
