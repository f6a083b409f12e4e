#pragma once

#include <cstdint>

namespace nuvcore::type {

// The checkpoint actions. 0 to 17 are the post actions of the checkpoints,
// 18 to 20 points of the unexpected-event handling, and 21 to 41 each name
// one action handler class. The post actions 2 to 4 and 6 to 15 have no
// handler and no name of their own. The numbers never change.
enum class PrintJobCheckpointActionTypeEnum : std::int32_t
{
    PJCAT_POST_STARTJOB = 0,
    PJCAT_POST_STARTJOB_WO_ERROR = 1,
    PJCAT_POST_BEFORECARDPRINT = 5,
    PJCAT_POST_ENDJOB = 16,
    PJCAT_POST_ENDJOB_WO_ERROR = 17,
    PJCAT_UE_NOTIFIED = 18,
    PJCAT_UE_WAIT_ENDED = 19,
    PJCAT_UE_EVALUATION = 20,
    PJCAT_UE_PERIOD = 21,
    PJCAT_UE_AUTO_RECOVERABLE = 22,
    PJCAT_CLAIM_DEVICE = 23,
    PJCAT_RELEASE_DEVICE = 24,
    PJCAT_CANCEL_JOB = 25,
    PJCAT_REFRESH_RIBBON_CORE_INFO = 26,
    PJCAT_REFRESH_RIBBON_PROGRESS_INFO = 27,
    PJCAT_REFRESH_CLEANING_INFO = 28,
    PJCAT_APPLY_RIBBON_SETTINGS_RULES = 29,
    PJCAT_KEEP_AWAKE = 30,
    PJCAT_NUVARA_READ_MECHANICAL_ERROR = 31,
    PJCAT_NUVARA_RESET_MECHANICAL_ERROR = 32,
    PJCAT_NUVARA_RETRY = 33,
    PJCAT_MONTARO_ERROR_RECOVERY = 34,
    PJCAT_MONTARO_QUIT_STANDBY = 35,
    PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR = 36,
    PJCAT_MONTARO_LAM_CANCEL_JOB = 37,
    PJCAT_MONTARO_LAM_SET_CARD_SIDE = 38,
    PJCAT_MONTARO_LAM_PREHEAT = 39,
    PJCAT_MONTARO_ERROR_MGT_BEGIN = 40,
    PJCAT_MONTARO_ERROR_MGT_END = 41,
};

} // namespace nuvcore::type
