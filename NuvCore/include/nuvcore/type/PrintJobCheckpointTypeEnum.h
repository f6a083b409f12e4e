#pragma once

#include <cstdint>

namespace nuvcore::type {

// The checkpoints of a print job's command stream, at which the language
// monitors hand control to the checkpoint handler. The numbers never change.
enum class PrintJobCheckpointTypeEnum : std::int32_t
{
    STARTJOB = 0,
    STARTJOB_WO_ERROR = 1,
    OPTIONMAG = 2,
    OPTIONDUPLEX = 3,
    OPTIONDPI = 4,
    BEFORE_FACE_PRINT = 5,
    AFTER_FACE_PRINT = 6,
    BEFORECARDPRINT = 7,
    BEFORECARDPRINT_WO_ERROR = 8,
    AFTERCARDPRINT = 9,
    AFTERCARDPRINT_WO_ERROR = 10,
    RAWCOMMANDERROR = 11,
    MAGCOMMANDERROR = 12,
    ENDDOC = 13,
    END = 14,
    ENDJOB = 15,
    ENDJOB_WO_ERROR = 16,
    OPTIONJISMAG = 17,
};

} // namespace nuvcore::type
