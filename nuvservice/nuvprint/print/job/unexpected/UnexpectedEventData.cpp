#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <algorithm>
#include <utility>

namespace nuvprint::job::unexpected {

using A = nuvcore::type::ActionEventTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;
using S = nuvcore::type::DeviceStatusEnum;

UnexpectedEventData::UnexpectedEventData(Event kind, bool filterable, bool autoRecoverable,
                                         std::uint32_t autoRecoverablePeriod, bool periodical,
                                         std::uint32_t counter, Status deviceStatus, bool testStatusRaised,
                                         bool lcdActions, bool retryWithCurrentCard,
                                         std::vector<Action> actions)
    : kind_(kind), filterable_(filterable), autoRecoverable_(autoRecoverable),
      autoRecoverablePeriod_(autoRecoverablePeriod), periodical_(periodical), counter_(counter),
      deviceStatus_(deviceStatus), testStatusRaised_(testStatusRaised), lcdActions_(lcdActions),
      retryWithCurrentCard_(retryWithCurrentCard), actions_(std::move(actions))
{
}

bool UnexpectedEventData::hasAction(Action action) const
{
    return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

namespace {

// One row: kind, filterable, auto-recoverable, period (s), periodical,
// counter, device status, status test polarity, panel answer, retry with the
// current card, answers.
std::pair<const E, UnexpectedEventData> row(E kind, bool f, bool a, std::uint32_t period, bool p,
                                            std::uint32_t counter, std::int32_t status, bool r, bool l,
                                            bool c, std::vector<A> answers)
{
    return {kind, UnexpectedEventData(kind, f, a, period, p, counter, static_cast<S>(status), r, l, c,
                                      std::move(answers))};
}

} // namespace

const UnexpectedEventDataMap _CstUnexpectedEventDataMapping = {
    row(E::PRINTER_OFFLINE, false, false, 0, false, 0, 5, true, false, false, {A::CANCEL}),
    row(E::PRINTER_SUPERVISION_UNINITIALIZED, false, false, 0, false, 0, 4, false, false, false, {A::CANCEL}),
    row(E::PRINTER_STATUS_DISABLED, false, false, 0, false, 0, 1, true, false, false, {A::CANCEL}),
    row(E::PRINTER_NOT_SUPERVISED, false, false, 0, false, 0, 2, false, false, false, {A::CANCEL}),
    row(E::BUSY, false, false, 0, false, 0, 8, true, false, false, {A::CANCEL}),
    row(E::INTERNALERROR, false, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::INF_LAMI_TEMP_NOT_READY, false, false, 0, false, 0, 31, true, true, false, {A::CANCEL}),
    row(E::INF_LAMINATE_LOW, true, true, 10, true, 10, 22, true, false, false, {A::OK}),
    row(E::INF_LAMINATE_UNKNOWN, false, false, 0, false, 0, 21, true, true, false, {A::CANCEL}),
    row(E::INF_LAMI_CLEANING, true, false, 0, true, 50, 180, true, false, false, {A::OK}),
    row(E::DEF_LAMI_COVER_OPEN, false, false, 0, false, 0, 29, true, true, false, {A::CANCEL}),
    row(E::DEF_LAMI_HOPPER_FULL, false, true, 0, false, 0, 33, true, true, false, {A::CANCEL}),
    row(E::DEF_LAMINATE_END, false, false, 0, false, 0, 24, true, true, false, {A::CANCEL}),
    row(E::DEF_LAMINATE_UNSUPPORTED, false, false, 0, false, 0, 27, true, true, false, {A::CANCEL}),
    row(E::DEF_NO_LAMINATE, false, false, 0, false, 0, 23, true, true, false, {A::CANCEL}),
    row(E::ERR_LAMI_COVER_OPEN, false, false, 0, false, 0, 30, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMI_MECHANICAL, false, false, 0, false, 0, 28, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMI_TEMPERATURE, false, false, 0, false, 0, 32, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMINATE, false, false, 0, false, 0, 26, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMINATE_END, false, false, 0, false, 0, 25, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::CFG_EXTENDED_RESOLUTION, false, false, 0, false, 0, 0, true, true, false, {A::CANCEL}),
    row(E::CFG_FLIP, false, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::CFG_MAGNETIC, true, false, 0, false, 0, 0, true, false, false, {A::OK, A::CANCEL}),
    row(E::INF_CLEAN_2ND_PASS, true, false, 0, true, 50, 99, true, false, false, {A::OK}),
    row(E::INF_CLEAN_LAST_OUTWARRANTY, true, false, 0, false, 0, 98, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_CLEANING, true, false, 0, true, 50, 95, true, false, false, {A::OK}),
    row(E::INF_CLEANING_ADVANCED, true, false, 0, true, 50, 101, true, false, false, {A::OK}),
    row(E::INF_CLEANING_REQUIRED, false, false, 0, false, 0, 104, true, true, false, {A::CANCEL}),
    row(E::INF_FEEDER_NEAR_EMPTY, true, true, 10, true, 10, 162, true, false, false, {A::OK}),
    row(E::INF_HEATING, false, false, 0, false, 0, 187, true, true, false, {A::CANCEL}),
    row(E::INF_RIBBON_LOW, true, true, 10, true, 10, 93, true, false, false, {A::OK}),
    row(E::INF_SLEEP_MODE_FULL, false, false, 0, false, 0, 7, true, false, false, {A::CANCEL}),
    row(E::INF_UNKNOWN_RIBBON1, false, false, 0, false, 0, 92, true, true, false, {A::CANCEL}),
    row(E::INF_UNKNOWN_RIBBON2, true, false, 0, true, 10, 92, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_WRONG_ZONE_ALERT, true, false, 0, true, 10, 108, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_WRONG_ZONE_RIBBON, true, false, 0, true, 25, 102, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_WRONG_ZONE_EXPIRED, false, false, 0, false, 0, 109, true, true, false, {A::CANCEL}),
    row(E::DEF_CARD_ON_EJECT, false, false, 0, false, 0, 117, true, true, false, {A::CANCEL}),
    row(E::DEF_COOLING, false, false, 0, false, 0, 120, true, true, false, {A::CANCEL}),
    row(E::DEF_COVER_OPEN, false, false, 0, false, 0, 124, true, true, false, {A::CANCEL}),
    row(E::DEF_FEEDER_EMPTY, false, false, 0, false, 0, 119, true, true, false, {A::CANCEL}),
    row(E::DEF_FEEDER_OPEN, false, false, 0, false, 0, 129, true, true, false, {A::CANCEL}),
    row(E::DEF_HOPPER_FULL, false, false, 0, false, 0, 121, true, true, false, {A::CANCEL}),
    row(E::DEF_NO_RIBBON, false, false, 0, false, 0, 125, true, true, false, {A::CANCEL}),
    row(E::DEF_POWER_SUPPLY, true, true, 10, true, 50, 113, true, false, false, {A::OK}),
    row(E::DEF_PRINTER_LOCKED, false, false, 0, false, 0, 123, true, true, false, {A::CANCEL}),
    row(E::DEF_RECEPTACLE_OPEN, false, false, 0, false, 0, 115, true, true, false, {A::CANCEL}),
    row(E::DEF_REJECT_BOX_FULL, false, true, 0, false, 0, 116, true, true, false, {A::CANCEL}),
    row(E::DEF_REMOVE_RIBBON, false, false, 0, false, 0, 114, true, true, false, {A::CANCEL}),
    row(E::DEF_RIBBON_ENDED, false, false, 0, false, 0, 122, true, true, false, {A::CANCEL}),
    row(E::DEF_UNSUPPORTED_RIBBON, false, false, 0, false, 0, 126, true, true, false, {A::CANCEL}),
    row(E::DEF_WAIT_CARD, false, false, 0, false, 0, 118, true, true, false, {A::CANCEL}),
    row(E::ERR_BAD_RIBBON, false, false, 0, false, 0, 138, true, true, false, {A::CANCEL}),
    row(E::ERR_BLANK_TRACK, false, false, 0, false, 0, 141, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_CARD_ON_EJECT, false, false, 0, false, 0, 195, true, true, true, {A::CANCEL}),
    row(E::ERR_COVER_OPEN, false, false, 0, false, 0, 135, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_FEATURE, false, false, 0, false, 0, 145, true, true, false, {A::CANCEL}),
    row(E::ERR_FEEDER_ERROR, false, false, 0, false, 0, 133, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_FEEDER_OPEN, false, false, 0, false, 0, 146, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_HEAD_TEMP, false, false, 0, false, 0, 130, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_HOPPER_FULL, false, false, 0, false, 0, 140, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_MAGNETIC_DATA, false, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::ERR_MECHANICAL, false, false, 0, false, 0, 136, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_NO_CARD_INSERTED, false, false, 0, false, 0, 131, true, true, true, {A::CANCEL}),
    row(E::ERR_NO_OPTION, false, false, 0, false, 0, 132, true, true, true, {A::CANCEL}),
    row(E::ERR_READ_MAGNETIC, false, false, 0, false, 0, 143, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_REJECT_BOX_FULL, false, false, 0, false, 0, 137, true, true, true, {A::CANCEL}),
    row(E::ERR_RIBBON_ENDED, false, false, 0, false, 0, 139, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_RIBBON_ERROR, false, false, 0, false, 0, 134, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_WRITE_MAGNETIC, false, false, 0, false, 0, 144, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::DEF_NO_CLEAR, false, false, 0, false, 0, 193, true, true, false, {A::CANCEL}),
    row(E::DEF_CLEAR_UNSUPPORTED, false, false, 0, false, 0, 192, true, true, false, {A::CANCEL}),
    row(E::DEF_REJECT_BOX_COVER_OPEN, false, false, 0, false, 0, 127, true, true, false, {A::CANCEL}),
    row(E::ERR_REJECT_BOX_COVER_OPEN, false, false, 0, false, 0, 198, true, true, true,
        {A::RETRY, A::CANCEL}),
    row(E::ERR_RET_TEMPERATURE, false, false, 0, false, 0, 199, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_CLEAR_ERROR, false, false, 0, false, 0, 196, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::DEF_CLEAR_ENDED, false, false, 0, false, 0, 191, true, true, false, {A::CANCEL}),
    row(E::ERR_CLEAR_ENDED, false, false, 0, false, 0, 197, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::ERR_BAD_CLEAR, false, false, 0, false, 0, 194, true, true, false, {A::CANCEL}),
    row(E::INF_CLEAR_UNKNOWN, true, false, 0, true, 10, 183, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_CLEAR_LOW, true, true, 10, true, 10, 184, true, false, false, {A::OK}),
    row(E::INF_WRONG_ZONE_CLEAR, true, false, 0, true, 25, 188, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_WRONG_ZONE_CLEAR_ALERT, true, false, 0, true, 10, 189, true, true, false, {A::OK, A::CANCEL}),
    row(E::INF_WRONG_ZONE_CLEAR_EXPIRED, false, false, 0, false, 0, 190, true, true, false, {A::CANCEL}),
};

const UnexpectedEventDataMap _CstMontaroUnexpectedEventDataMapping = {
    row(E::PRINTER_OFFLINE, false, false, 0, false, 0, 5, true, false, false, {A::CANCEL}),
    row(E::PRINTER_SUPERVISION_UNINITIALIZED, false, false, 0, false, 0, 4, false, false, false, {A::CANCEL}),
    row(E::PRINTER_STATUS_DISABLED, false, false, 0, false, 0, 1, true, false, false, {A::CANCEL}),
    row(E::PRINTER_NOT_SUPERVISED, false, false, 0, false, 0, 2, false, false, false, {A::CANCEL}),
    row(E::BUSY, false, false, 0, false, 0, 8, true, false, false, {A::CANCEL}),
    row(E::INTERNALERROR, false, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::INF_LAMI_TEMP_NOT_READY, false, false, 0, false, 0, 31, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::DEF_LAMI_COVER_OPEN, false, false, 0, false, 0, 29, true, false, false, {A::CANCEL}),
    row(E::DEF_LAMI_HOPPER_FULL, false, false, 0, false, 0, 33, true, false, false, {A::CANCEL}),
    row(E::DEF_LAMINATE_END, false, false, 0, false, 0, 24, true, false, false, {A::CANCEL}),
    row(E::DEF_LAMINATE_UNSUPPORTED, false, false, 0, false, 0, 27, true, false, false, {A::CANCEL}),
    row(E::DEF_NO_LAMINATE, false, false, 0, false, 0, 23, true, false, false, {A::CANCEL}),
    row(E::ERR_LAMI_COVER_OPEN, false, false, 0, false, 0, 30, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMI_MECHANICAL, false, false, 0, false, 0, 28, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMI_TEMPERATURE, false, false, 0, false, 0, 32, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMINATE, false, false, 0, false, 0, 26, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::ERR_LAMINATE_END, false, false, 0, false, 0, 25, true, false, false, {A::RETRY, A::CANCEL}),
    row(E::INF_SLEEP_MODE_FULL, false, false, 0, false, 0, 7, true, false, false, {A::CANCEL}),
    row(E::ERR_MAGNETIC_DATA, false, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::MONTARO_DEF_FEEDER_EMPTY, false, false, 0, false, 0, 295, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_FEEDER_EMPTY, false, false, 0, false, 0, 296, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_COVER_OPEN, false, false, 0, false, 0, 297, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_COVER_OPEN, false, false, 0, false, 0, 298, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_TEMP_TOOLOW, false, false, 0, false, 0, 299, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_RIBBON_ENDED, false, false, 0, false, 0, 300, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_RIBBON_ENDED, false, false, 0, false, 0, 301, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_RIBBON_ERROR, false, false, 0, false, 0, 302, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_RIBBON_ERROR, false, false, 0, false, 0, 303, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_FILM_ENDED, false, false, 0, false, 0, 304, true, true, true, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_FILM_ENDED, false, false, 0, false, 0, 305, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_FILM_ERROR, false, false, 0, false, 0, 306, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_FILM_ERROR, false, false, 0, false, 0, 307, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_DEF_RIBBON_FILM_ENDED, false, false, 0, false, 0, 308, true, true, true,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_RIBBON_FILM_ENDED, false, false, 0, false, 0, 309, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_CARD_JAM, false, false, 0, false, 0, 310, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_SERVICE_CALL, false, false, 0, false, 0, 311, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_READ_MAGNETIC, false, false, 0, false, 0, 312, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_WRITE_MAGNETIC, false, false, 0, false, 0, 313, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_IC_ERROR, false, false, 0, false, 0, 314, true, true, false, {A::RETRY, A::CANCEL}),
    row(E::MONTARO_INF_UNKNOWN_RIBBON, false, false, 0, false, 0, 315, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_ERR_MANUAL_REQUIRED, false, false, 0, false, 0, 316, true, true, false,
        {A::RETRY, A::CANCEL}),
    row(E::MONTARO_OPT_MAGNETIC, true, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
    row(E::MONTARO_OPT_MAGNETIC_JIS2, true, false, 0, false, 0, 0, true, false, false, {A::CANCEL}),
};

const std::map<A, S> _CstLcdActionStatusMapping = {
    {A::OK, static_cast<S>(158)},
    {A::RETRY, static_cast<S>(159)},
    {A::CANCEL, static_cast<S>(160)},
};

const std::map<S, A> _CstLcdActionStatusMappingInv = {
    {static_cast<S>(158), A::OK},
    {static_cast<S>(159), A::RETRY},
    {static_cast<S>(160), A::CANCEL},
};

const UnexpectedEventDataMap& definitionsFor(int deviceType)
{
    return deviceType == MontaroDeviceType ? _CstMontaroUnexpectedEventDataMapping
                                           : _CstUnexpectedEventDataMapping;
}

const UnexpectedEventData* findDefinition(int deviceType, E kind)
{
    const auto& table = definitionsFor(deviceType);
    const auto found = table.find(kind);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace nuvprint::job::unexpected
