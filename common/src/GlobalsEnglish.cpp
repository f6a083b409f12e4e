/*
 * Turns a message key or source text into the English text for it, or gives a null string when
 * there is none. An exact, case-sensitive match in a fixed table decides first. Only a text
 * without a row goes on to a rule that respells "retransfert" as "retransfer".
 */
#include <nuvcommon/GlobalsEnglish.h>

#include <cstring>

namespace {

struct Entry
{
    const char* key;
    const char* english;
    // Rows marked true are answered only when the caller passes withRibbonKeys; otherwise they
    // count as having no English text.
    bool ribbonKey;
};

const Entry kEntries[] = {
    {"QVL2_Notifier_RibbonCloseEnd_Text", "Ribbon close to the end. Please arrange for replacement.", true},
    {"QVL2_Notifier_RibbonCompleted_Text", "Ribbon completed, please insert a new ribbon.", true},
    {"QVL2_Notifier_Laminator_Cleaning_Title", "Cleaning of lamination module required", false},
    {"QVL2_Notifier_Laminator_Cleaning_Msg", "Your lamination module needs to be cleaned.", false},
    {"HLMS2_Notifier_RibbonCloseEnd_Text%1",
     "Ribbon close to the end. Please arrange for replacement.\nDiscover %1here</a> why it is important to "
     "use genuine Holma ribbons.",
     true},
    {"HLMS2_Notifier_RibbonCompleted_Text%1",
     "Ribbon completed, please insert a new ribbon.\nDiscover %1here</a> why it is important to use genuine "
     "Holma ribbons.",
     true},
    {"System failure", "Communication problem with the printer", false},
    {"Retransfer film identification impossible. Please contact your reseller.",
     "Retransfer film identification impossible. Please Contact your reseller.", false},
    {"The lamination module has encountered a temperature error.",
     "An error has been encountered during the temperature adjustment process of the lamination module. "
     "Please wait for temperature adjustement. If the problem persists, please contact your reseller.",
     false},
};

} // namespace

QString englishGlobalsText(const char* sourceText, bool withRibbonKeys)
{
    if (sourceText == nullptr) {
        return QString();
    }
    for (const Entry& entry : kEntries) {
        // The first equal key ends the search, so a ribbon key that is held back gives a null
        // string here and does not reach the spelling rule below.
        if (std::strcmp(entry.key, sourceText) == 0) {
            return !entry.ribbonKey || withRibbonKeys ? QString::fromUtf8(entry.english) : QString();
        }
    }
    QString text = QString::fromUtf8(sourceText);
    // Leaving out the first letter lets one test cover both capitalisations: "Film retransfert"
    // becomes "Film retransfer".
    if (text.contains("etransfert")) {
        text.replace("retransfert", "retransfer").replace("Retransfert", "Retransfer");
        return text;
    }
    return QString();
}
