#include "EnglishCatalogue.h"

#include <nuvcommon/GlobalsEnglish.h>

#include <cstring>

namespace {

struct Entry
{
    const char* context;
    const char* key;
    const char* english;
};

const Entry kEntries[] = {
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
        // The state texts' words are shared with the manager; the ribbon
        // keys are the notifier's own.
        return englishGlobalsText(sourceText, true);
    }
    return QString();
}
