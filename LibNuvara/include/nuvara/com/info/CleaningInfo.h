#pragma once

namespace nuvara {

// Card counters and cleaning state of the print head. A new record is all
// zeros.
struct CleaningInfo
{
    int totalCardCount = 0;              // cards printed over the printer's life
    int cardCount = 0;                   // cards since the counter was last reset
    int cardCountBeforeWarning = 0;      // cards left before the cleaning warning
    int cardCountBeforeWarrantyLost = 0; // cards left before the print head warranty is lost
    int cardCountAtLastCleaning = 0;
    int regularCleaningCount = 0;
    int advancedCleaningCount = 0;
    bool printHeadUnderWarranty = false;
    int warningThreshold = 0;      // cards at which cleaning is advised
    int warrantyLostThreshold = 0; // cards at which the warranty is lost
};

} // namespace nuvara
