#include "EnglishCatalogue.h"

#include <cstring>

namespace {

struct Entry
{
    const char* context;
    const char* key;
    const char* english;
};

const Entry kEntries[] = {
    {"Globals", "QVL2_Notifier_RibbonCloseEnd_Text",
     "Ribbon close to the end. Please arrange for replacement."},
    {"Globals", "QVL2_Notifier_RibbonCompleted_Text", "Ribbon completed, please insert a new ribbon."},
    {"Globals", "QVL2_Notifier_Laminator_Cleaning_Title", "Cleaning of lamination module required"},
    {"Globals", "QVL2_Notifier_Laminator_Cleaning_Msg", "Your lamination module needs to be cleaned."},
    {"Globals", "HLMS2_Notifier_RibbonCloseEnd_Text%1",
     "Ribbon close to the end. Please arrange for replacement.\nDiscover %1here</a> why it is important to "
     "use "
     "genuine Holma ribbons."},
    {"Globals", "HLMS2_Notifier_RibbonCompleted_Text%1",
     "Ribbon completed, please insert a new ribbon.\nDiscover %1here</a> why it is important to use genuine "
     "Holma "
     "ribbons."},
    {"Globals", "System failure", "Communication problem with the printer"},
    {"Globals", "Retransfer film identification impossible. Please contact your reseller.",
     "Retransfer film identification impossible. Please Contact your reseller."},
    {"Globals", "The lamination module has encountered a temperature error.",
     "An error has been encountered during the temperature adjustment process of the lamination module. "
     "Please "
     "wait for temperature adjustement. If the problem persists, please contact your reseller."},
    {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverTitle", "Your card printer is ready"},
    {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverSubtitle", "Discover its full potential !"},
    {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverLbl%1",
     "In this tutorial, discover the printer driver interface and learn how to easily use the main features "
     "of "
     "your printer %1."},
    {"TutoManager", "QVL2_Notifier_Tutorial_DiscoverTitle", "Your card printer is ready"},
    {"TutoManager", "QVL2_Notifier_Tutorial_DiscoverSubtitle", "Discover its full potential !"},
    {"TutoManager", "QVL2_Notifier_Tutorial_DiscoverLbl%1",
     "In this tutorial, discover the printer driver interface and learn how to easily use the main features "
     "of "
     "your printer %1."},
    {"TutoManager", "QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle",
     "New feature available!"},
    // The description is rich text: the second line starts after a break.
    {"TutoManager", "QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl",
     "New options to improve colour rendering are now available.<br>Discover them and start using them "
     "today!"},
    {"AutomaticUpdateDialogWidget",
     "Available update(s) for following component(s):", "Available updates for following components:"},
    {"FileDownloadInstallDialogWidget", "Please do not disconnect your printer(s) during update process!",
     "Please do not disconnect the printer during the update process!"},
    {"FileDownloadInstallDialogWidget", "Laminator 1", "Lamination module 1"},
    {"FileDownloadInstallDialogWidget", "Laminator 2", "Lamination module 2"},
    {"InstallStatusDialogWidget",
     "Error(s) occured during update process:", "Errors occurred during the software update process:"},
    {"InstallStatusDialogWidget", "Following components were successfully updated:",
     "Following components have been successfully installed:"},
    {"PrinterUpdateDetails", "LCD graphics firmware:", "Firmware resources LCD graphics:"},
    {"PrinterUpdateDetails", "Laminator 1 firmware:", "Lamination module 1 firmware:"},
    {"PrinterUpdateDetails", "Laminator 2 firmware:", "Lamination module 2 firmware:"},
    {"CommonTranslate", "GEN_Ok", "OK"},
    {"CommonTranslate", "GEN_Exit", "Close"},
    {"CommonTranslate", "GEN_Discover", "Discover now"},
    {"CommonTranslate", "GEN_Postpone", "Remind me later"},
    {"CommonTranslate", "GEN_Ignore", "Ignore"},
};

} // namespace

QString EnglishCatalogue::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const
{
    if (context == nullptr || sourceText == nullptr) {
        return QString();
    }
    for (const Entry& entry : kEntries) {
        if (std::strcmp(entry.context, context) == 0 && std::strcmp(entry.key, sourceText) == 0) {
            return QString::fromUtf8(entry.english);
        }
    }
    if (std::strcmp(context, "Globals") == 0) {
        // The state texts say "retransfer" in English.
        QString text = QString::fromUtf8(sourceText);
        if (text.contains("etransfert")) {
            text.replace("retransfert", "retransfer").replace("Retransfert", "Retransfer");
            return text;
        }
    }
    return QString();
}
