/*
 * Turns a printer's minor state number into what a user interface shows for it: a major state, a
 * message, a longer description, an image name, a prefix and whether a help button appears. Texts
 * and major states come from kStateRows through rowOf, and translated looks a text up at the
 * moment of the call. Images, prefixes and help buttons rest on lookups such as
 * minorStateImageKind and minorStateHelpButton instead. The brand affects only the description and
 * the help button, and both have an overload that takes it from BrandIdentity::kType.
 */
#include <nuvcommon/Globals.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/HelpTables.h>

#include <QCoreApplication>

namespace {

// One row of the state table. Rows are found by their number and not by their position, so gaps do
// no harm: there is no row 7, and 8 follows 6 directly. The texts are optional: state 6 has a
// message but no description, and state 40 has neither. No row has a description without a
// message.
struct StateRow
{
    // The key that rowOf compares with the minor state. Each number may occur only once, because
    // the search stops at the first match and a second row would never be reached.
    int state;
    // Runs from 0 to 3 in the table. The same message can stand under two major states: "Ribbon
    // completed" is state 69 with major 2 and state 92 with major 3, so the text alone does not
    // identify a state.
    int major;
    // The source text is also the translation key, so rewording it here cuts it off from its
    // existing translations until they are updated too. The message of state 5 contains a "%1"
    // that the functions here hand on unfilled.
    const char* message;
    // Some entries are identifiers and not sentences, such as "QVL2_Notifier_RibbonCloseEnd_Text"
    // for state 42. Their readable wording has to come from a translation, for English as well;
    // without one the identifier itself is shown.
    const char* description;
};

// Number, major state, status text and description (nullptr where the state
// has none), untranslated.
const StateRow kStateRows[] = {
    {0, 0, nullptr, nullptr},
    {1, 0, QT_TRANSLATE_NOOP("Globals", "Printer offline"),
     QT_TRANSLATE_NOOP("Globals", "Check your printer connections (USB, Ethernet and power cables).")},
    {2, 0, QT_TRANSLATE_NOOP("Globals", "Device management initialization not complete"),
     QT_TRANSLATE_NOOP("Globals", "Please wait or click on \"Cancel\".")},
    {3, 0, nullptr, nullptr},
    {4, 0, QT_TRANSLATE_NOOP("Globals", "Status disabled - Printer online"), nullptr},
    {5, 0, QT_TRANSLATE_NOOP("Globals", "Not supervised by %1"), nullptr},
    {6, 1, QT_TRANSLATE_NOOP("Globals", "Ready"), nullptr},
    {8, 2, QT_TRANSLATE_NOOP("Globals", "Printer busy"),
     QT_TRANSLATE_NOOP("Globals",
                       "You cannot print while the printer is busy. Please wait or click on \"Cancel\".")},
    {9, 3, QT_TRANSLATE_NOOP("Globals", "System failure"),
     QT_TRANSLATE_NOOP("Globals", "Please wait or click on \"Cancel\".")},
    {10, 1, QT_TRANSLATE_NOOP("Globals", "Lamination module cleaning in progress"), nullptr},
    {11, 1, QT_TRANSLATE_NOOP("Globals", "Adjusting lamination module temperature"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module temperature adjustment in progress. Please wait.")},
    {12, 1, QT_TRANSLATE_NOOP("Globals", "Lamination module firmware update in progress"), nullptr},
    {13, 1, QT_TRANSLATE_NOOP("Globals", "Lamination module film close to the end"),
     QT_TRANSLATE_NOOP("Globals",
                       "Lamination module film close to the end. Please arrange for replacement.")},
    {14, 2, QT_TRANSLATE_NOOP("Globals", "Lamination module film not recognized"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module film not recognised. Please contact your reseller.")},
    {15, 1, QT_TRANSLATE_NOOP("Globals", "Lamination in progress"), nullptr},
    {16, 2, QT_TRANSLATE_NOOP("Globals", "Lamination module door open"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module door open. Please close the lamination module door.")},
    {17, 2, QT_TRANSLATE_NOOP("Globals", "Lamination module output jammed"),
     QT_TRANSLATE_NOOP("Globals", "The lamination output is jammed. Please remove cards and retry.")},
    {18, 2, QT_TRANSLATE_NOOP("Globals", "Lamination module film completed"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module film completed. Please replace the film.")},
    {19, 2, QT_TRANSLATE_NOOP("Globals", "Film incompatible with lamination module"),
     QT_TRANSLATE_NOOP("Globals",
                       "Film not compatible with lamination module. Please contact your reseller.")},
    {20, 2, QT_TRANSLATE_NOOP("Globals", "No film in lamination module"),
     QT_TRANSLATE_NOOP("Globals", "No film in lamination module. Please insert a lamination film.")},
    {21, 3, QT_TRANSLATE_NOOP("Globals", "Lamination module door open during lamination"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "The lamination module door was opened during the lamination process. Please close it and retry.")},
    {22, 3, QT_TRANSLATE_NOOP("Globals", "Lamination module mechanical error"),
     QT_TRANSLATE_NOOP("Globals", "A mechanical error has occurred in the lamination module.")},
    {23, 3, QT_TRANSLATE_NOOP("Globals", "Lamination module temperature error"),
     QT_TRANSLATE_NOOP("Globals", "The lamination module has encountered a temperature error.")},
    {24, 3, QT_TRANSLATE_NOOP("Globals", "Lamination module film problem"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module film problem. The film is cut or stuck to the card.")},
    {25, 3, QT_TRANSLATE_NOOP("Globals", "Lamination module film completed"),
     QT_TRANSLATE_NOOP("Globals", "Lamination module film completed. Please replace the film.")},
    {26, 2, QT_TRANSLATE_NOOP("Globals", "Incompatible parameter"),
     QT_TRANSLATE_NOOP("Globals",
                       "This resolution parameter is not compatible with this printer and/or ribbon.")},
    {27, 2, QT_TRANSLATE_NOOP("Globals", "Single-sided printer"),
     QT_TRANSLATE_NOOP("Globals", "Your single-sided printer cannot print your dual-sided design.")},
    {28, 2, QT_TRANSLATE_NOOP("Globals", "Magnetic encoding option not installed"),
     QT_TRANSLATE_NOOP("Globals", "To continue printing without magnetic encoding, click on \"Retry\".")},
    {29, 1, QT_TRANSLATE_NOOP("Globals", "Regular cleaning required"),
     QT_TRANSLATE_NOOP("Globals", "Printer cleaning required.")},
    {30, 2, QT_TRANSLATE_NOOP("Globals", "Regular cleaning mandatory"),
     QT_TRANSLATE_NOOP("Globals", "Click on \"Cancel\" and proceed with cleaning immediately. If you wish to "
                                  "continue anyway, this will void the print head warranty.")},
    {31, 1, QT_TRANSLATE_NOOP("Globals", "Regular cleaning required"),
     QT_TRANSLATE_NOOP("Globals", "Printer cleaning required.")},
    {32, 2, QT_TRANSLATE_NOOP("Globals", "Advanced cleaning required"),
     QT_TRANSLATE_NOOP("Globals", "Printer advanced cleaning is required.")},
    {33, 2,
     QT_TRANSLATE_NOOP("Globals", "Regular cleaning mandatory - No card issuance allowed by the system"),
     QT_TRANSLATE_NOOP("Globals", "Click on \"Cancel\" and proceed with cleaning immediately.")},
    {34, 1, QT_TRANSLATE_NOOP("Globals", "Cleaning in progress"), nullptr},
    {35, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film close to the end"),
     QT_TRANSLATE_NOOP("Globals", "Retransfert film close to the end. Please arrange for replacement.")},
    {36, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film not identified"),
     QT_TRANSLATE_NOOP("Globals",
                       "Retransfer film identification impossible. Please contact your reseller.")},
    {37, 1, QT_TRANSLATE_NOOP("Globals", "Encoding in progress"), nullptr},
    {38, 2, QT_TRANSLATE_NOOP("Globals", "Card feeder almost empty"),
     QT_TRANSLATE_NOOP("Globals", "The card feeder is almost empty, please refill.")},
    {39, 1, QT_TRANSLATE_NOOP("Globals", "Printing in progress"), nullptr},
    {40, 1, nullptr, nullptr},
    {41, 1, QT_TRANSLATE_NOOP("Globals", "Preheating of the printer"),
     QT_TRANSLATE_NOOP("Globals", "Printer temperature adjustment in progress. Please wait.")},
    {42, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon close to the end"),
     QT_TRANSLATE_NOOP("Globals", "QVL2_Notifier_RibbonCloseEnd_Text")},
    {43, 1, QT_TRANSLATE_NOOP("Globals", "Printer in Standby mode"), nullptr},
    {44, 0, QT_TRANSLATE_NOOP("Globals", "Printer in sleep mode"),
     QT_TRANSLATE_NOOP("Globals", "Press printer's push button.")},
    {45, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon not recognized"),
     QT_TRANSLATE_NOOP("Globals",
                       "Your ribbon was not recognised. A manual setting of the ribbon is necessary.")},
    {46, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon not recognized"),
     QT_TRANSLATE_NOOP("Globals", "Ribbon identification impossible. Please contact your reseller.")},
    {47, 1, QT_TRANSLATE_NOOP("Globals", "Firmware update in progress"), nullptr},
    {48, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon not valid"),
     QT_TRANSLATE_NOOP("Globals", "Ribbon not compatible with your printer. Less than 50 printouts "
                                  "remaining. Please contact your reseller.")},
    {49, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film not valid"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "Compatibility problem between retransfert film and printer. Please contact your reseller.")},
    {50, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film not valid"),
     QT_TRANSLATE_NOOP("Globals", "Compatibility problem between retransfert film and printer. Less than 50 "
                                  "printouts remaining. Please contact your reseller.")},
    {51, 3, QT_TRANSLATE_NOOP("Globals", "Retransfert film not valid"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "Compatibility problem between retransfert film and printer. Please contact your reseller.")},
    {52, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon not valid"),
     QT_TRANSLATE_NOOP("Globals", "Ribbon not compatible with your printer. Please contact your reseller.")},
    {53, 3, QT_TRANSLATE_NOOP("Globals", "Ribbon not valid"),
     QT_TRANSLATE_NOOP("Globals", "Ribbon not compatible with your printer. Please contact your reseller.")},
    {54, 2, QT_TRANSLATE_NOOP("Globals", "Waiting for card removing"),
     QT_TRANSLATE_NOOP("Globals", "Please remove the card manually.")},
    {55, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film end"),
     QT_TRANSLATE_NOOP("Globals", "Retransfert film, please replace by a new one.")},
    {56, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film incompatible with this printer model"),
     QT_TRANSLATE_NOOP("Globals", "The retransfert film inserted cannot work with this printer model.")},
    {57, 2, QT_TRANSLATE_NOOP("Globals", "Cooling in progress"),
     QT_TRANSLATE_NOOP("Globals", "Printer cooling in progress.")},
    {58, 2, QT_TRANSLATE_NOOP("Globals", "Cover open"),
     QT_TRANSLATE_NOOP("Globals", "Close your printer cover.")},
    {59, 2, QT_TRANSLATE_NOOP("Globals", "Feeder empty"),
     QT_TRANSLATE_NOOP("Globals", "Please insert cards into the feeder.")},
    {60, 2, QT_TRANSLATE_NOOP("Globals", "Output hopper Full"),
     QT_TRANSLATE_NOOP("Globals",
                       "Please remove all the printed cards from the output hopper to resume printing.")},
    {61, 2, QT_TRANSLATE_NOOP("Globals", "No retransfert film"),
     QT_TRANSLATE_NOOP("Globals", "Replace the retransfert film.")},
    {62, 2, QT_TRANSLATE_NOOP("Globals", "No ribbon"),
     QT_TRANSLATE_NOOP("Globals", "Replace the ribbon of your printer.")},
    {63, 2, QT_TRANSLATE_NOOP("Globals", "Power supply"),
     QT_TRANSLATE_NOOP("Globals", "Please use the power supply that has been delivered with the printer in "
                                  "order to not damage the printer and  print quality (24 V voltage).")},
    {64, 2, QT_TRANSLATE_NOOP("Globals", "Communication locked"),
     QT_TRANSLATE_NOOP("Globals", "Printer communication locked.\nPlease contact your reseller.")},
    {65, 2, nullptr, nullptr},
    {66, 2, QT_TRANSLATE_NOOP("Globals", "Reject box cover open"),
     QT_TRANSLATE_NOOP("Globals", "Close your printer reject box cover.")},
    {67, 2, QT_TRANSLATE_NOOP("Globals", "Reject Box full"),
     QT_TRANSLATE_NOOP("Globals", "Please remove all the cards from the reject hopper to resume printing.")},
    {68, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon detected not compatible with Rewrite printing"),
     QT_TRANSLATE_NOOP("Globals", "There is a ribbon in the printer that is not compatible with Rewrite "
                                  "printing. Please remove the ribbon from the printer and retry.")},
    {69, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon completed"),
     QT_TRANSLATE_NOOP("Globals", "QVL2_Notifier_RibbonCompleted_Text")},
    {70, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon incompatible with this printer model"),
     QT_TRANSLATE_NOOP("Globals", "The ribbon inserted cannot work with this printer model.")},
    {71, 2, QT_TRANSLATE_NOOP("Globals", "Waiting for a card insertion"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "Please insert at least one card manually in the manual feeder or in the printer feeder.")},
    {72, 2, QT_TRANSLATE_NOOP("Globals", "Retransfert film installed is incompatible with settings"),
     QT_TRANSLATE_NOOP("Globals", "The retransfer film installed does not correspond to the manually defined "
                                  "settings. Printing cannot take place.")},
    {73, 2, QT_TRANSLATE_NOOP("Globals", "Ribbon installed is incompatible with settings"),
     QT_TRANSLATE_NOOP("Globals", "The inserted ribbon does not match to the settings defined manually. "
                                  "Printing cannot be perfomed.")},
    {74, 3, QT_TRANSLATE_NOOP("Globals", "Magnetic encoding error"),
     QT_TRANSLATE_NOOP(
         "Globals", "Magnetic encoding failed on this card, please check the cards position in the feeder.")},
    {75, 3, QT_TRANSLATE_NOOP("Globals", "Card ejection error"),
     QT_TRANSLATE_NOOP("Globals",
                       "Error during manual card ejection (time limit for removing manually the card has "
                       "expired or card has been ejected into the defined slot: reject box or hopper).")},
    {76, 3, QT_TRANSLATE_NOOP("Globals", "Retransfert film end"),
     QT_TRANSLATE_NOOP("Globals", "Retransfert film, please replace by a new one.")},
    {77, 3, QT_TRANSLATE_NOOP("Globals", "Retransfert film problem"),
     QT_TRANSLATE_NOOP("Globals", "The retransfert film is cut.")},
    {78, 3, QT_TRANSLATE_NOOP("Globals", "Cover open error"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "The cover was opened during the printing. Please close the cover and click on \"Retry\".")},
    {79, 3, QT_TRANSLATE_NOOP("Globals", "Printing not supported"),
     QT_TRANSLATE_NOOP(
         "Globals", "Printing cannot be performed because this function is not supported by the printer.")},
    {80, 3, nullptr, nullptr},
    {81, 3, QT_TRANSLATE_NOOP("Globals", "Card feed problem"),
     QT_TRANSLATE_NOOP("Globals",
                       "Please check cards presence, position in the card feeder and gauge adjustment.")},
    {82, 3, QT_TRANSLATE_NOOP("Globals", "Temperature error"),
     QT_TRANSLATE_NOOP("Globals", "Print head temperature is too high. Please wait until it cools down.")},
    {83, 3, QT_TRANSLATE_NOOP("Globals", "Output hopper Full"),
     QT_TRANSLATE_NOOP("Globals",
                       "Please remove all the printed cards from the output hopper to resume printing.")},
    {84, 3, QT_TRANSLATE_NOOP("Globals", "Magnetic encoding error"),
     QT_TRANSLATE_NOOP("Globals", "Invalid format on magnetic encoding.")},
    {85, 3, QT_TRANSLATE_NOOP("Globals", "Mechanical error"),
     QT_TRANSLATE_NOOP("Globals", "A mechanical error has occurred.")},
    {86, 3, QT_TRANSLATE_NOOP("Globals", "Card insertion error"),
     QT_TRANSLATE_NOOP("Globals",
                       "The time limit for inserting a card has expired. Printing will be cancelled.")},
    {87, 3, nullptr, nullptr},
    {88, 3, QT_TRANSLATE_NOOP("Globals", "Magnetic encoding error"),
     QT_TRANSLATE_NOOP("Globals", "Magnetic track reading error.")},
    {89, 3, QT_TRANSLATE_NOOP("Globals", "Reject Box full"),
     QT_TRANSLATE_NOOP("Globals", "Please remove all the cards from the reject hopper to resume printing.")},
    {90, 3, QT_TRANSLATE_NOOP("Globals", "Reject box cover open"),
     QT_TRANSLATE_NOOP("Globals", "Close your printer reject box cover.")},
    {91, 3, QT_TRANSLATE_NOOP("Globals", "Retransfer temperature error"),
     QT_TRANSLATE_NOOP(
         "Globals",
         "An error has been encountered during the temperature adjustment process of the retransfer. Please "
         "wait for temperature adjustement. If the problem persists, please contact your reseller.")},
    {92, 3, QT_TRANSLATE_NOOP("Globals", "Ribbon completed"),
     QT_TRANSLATE_NOOP("Globals", "QVL2_Notifier_RibbonCompleted_Text")},
    {93, 3, QT_TRANSLATE_NOOP("Globals", "Ribbon problem"),
     QT_TRANSLATE_NOOP("Globals", "The ribbon is cut or stuck to the card.")},
    {94, 3, QT_TRANSLATE_NOOP("Globals", "Magnetic encoding error"),
     QT_TRANSLATE_NOOP("Globals", "Error in the check process after magnetic encoding of the card.")},
    {95, 2, nullptr, nullptr},
    {96, 3, nullptr, nullptr},
    {97, 2, nullptr, nullptr},
    {98, 3, nullptr, nullptr},
    {99, 2, nullptr, nullptr},
    {100, 2, nullptr, nullptr},
    {101, 3, nullptr, nullptr},
    {102, 2, nullptr, nullptr},
    {103, 3, nullptr, nullptr},
    {104, 2, nullptr, nullptr},
    {105, 3, nullptr, nullptr},
    {106, 2, nullptr, nullptr},
    {107, 3, nullptr, nullptr},
    {108, 2, nullptr, nullptr},
    {109, 3, nullptr, nullptr},
    {110, 3, nullptr, nullptr},
    {111, 3, nullptr, nullptr},
    {112, 3, nullptr, nullptr},
    {113, 3, nullptr, nullptr},
    {114, 3, nullptr, nullptr},
    {115, 2, nullptr, nullptr},
    {116, 3, nullptr, nullptr},
    {117, 2, nullptr, nullptr},
    {118, 2, nullptr, nullptr},
    {119, 2, QT_TRANSLATE_NOOP("Globals", "Feeder open"),
     QT_TRANSLATE_NOOP("Globals", "Please close the printer feeder to resume printing.")},
    {120, 3, QT_TRANSLATE_NOOP("Globals", "Feeder open"),
     QT_TRANSLATE_NOOP("Globals", "Please close the printer feeder to resume printing.")},
    {121, 1, QT_TRANSLATE_NOOP("Globals", "QVL2_Notifier_Laminator_Cleaning_Title"),
     QT_TRANSLATE_NOOP("Globals", "QVL2_Notifier_Laminator_Cleaning_Msg")},
};

// Searches the table from the top. The pointer returned leads into the static table, so it stays
// valid for the whole program and must not be freed.
const StateRow* rowOf(int state)
{
    for (const StateRow& row : kStateRows) {
        if (row.state == state) {
            return &row;
        }
    }
    // A number without a row, such as 7, ends here. The callers check for nullptr and fall back to
    // 0 or an empty string.
    return nullptr;
}

// Looks the text up in the "Globals" context, which has to be the same one that the
// QT_TRANSLATE_NOOP marks name, or no translation is found. As this happens on each call, the
// result follows the translators installed at that moment; a string kept by the caller does not
// change with the language.
QString translated(const char* text)
{
    // A row without a text gives an empty string, so callers can pass the fields of a row on
    // unchecked.
    return text != nullptr ? QCoreApplication::translate("Globals", text) : QString();
}

// Compared with the brandType argument, and through the shorter overloads with
// BrandIdentity::kType, so it has to agree with the numbering used there.
constexpr int kHolmaBrand = 2;

// What the Holma brand shows instead of the ribbon descriptions.
const char* const kHolmaRibbonCloseEnd = QT_TRANSLATE_NOOP("Globals", "HLMS2_Notifier_RibbonCloseEnd_Text%1");
// Serves states 69 and 92 alike. Like the text above it ends in "%1", which nothing in these
// functions fills in; the placeholder is still there in the string the caller receives.
const char* const kHolmaRibbonCompleted =
    QT_TRANSLATE_NOOP("Globals", "HLMS2_Notifier_RibbonCompleted_Text%1");

} // namespace

// Gives 2 for state 59 and 3 for state 83. A number without a row gives 0, which is also the major
// state of known rows such as 1, so a 0 does not tell the caller that the state is unknown.
int Globals::getMajorState(nuvcore::type::DeviceMinorStateEnum minor)
{
    const StateRow* row = rowOf(minor);
    return row != nullptr ? row->major : 0;
}

// The result is empty both for a number without a row, such as 7, and for a row without a message,
// such as 40. Callers that must show something need their own text for that case.
QString Globals::minorStateMessage(nuvcore::type::DeviceMinorStateEnum minor)
{
    const StateRow* row = rowOf(minor);
    return row != nullptr ? translated(row->message) : QString();
}

// Same as the overload below, with the brand this program is built for.
QString Globals::ueDescriptionMessage(nuvcore::type::DeviceMinorStateEnum minor)
{
    return ueDescriptionMessage(minor, BrandIdentity::kType);
}

// Starts from the description in the table and swaps it only for the Holma brand, and there only
// for the three ribbon states 42, 69 and 92. For state 42, brand 2 gives the text of
// kHolmaRibbonCloseEnd and any other brand the one from the table.
QString Globals::ueDescriptionMessage(nuvcore::type::DeviceMinorStateEnum minor, int brandType)
{
    const StateRow* row = rowOf(minor);
    // This check comes before the brand is looked at, so a Holma text can replace only a
    // description that exists. If the description of row 42, 69 or 92 were set to nullptr, the
    // Holma text for it would vanish too.
    if (row == nullptr || row->description == nullptr) {
        return QString();
    }
    if (brandType == kHolmaBrand) {
        if (minor == 42) {
            return translated(kHolmaRibbonCloseEnd);
        }
        // These two rows have the same description in the table as well and differ only in their
        // major state, so one replacement text covers both. A change to one of them normally
        // concerns the other.
        if (minor == 69 || minor == 92) {
            return translated(kHolmaRibbonCompleted);
        }
    }
    return translated(row->description);
}

// The two names are fixed and not marked for translation, so they read the same in every language.
QString Globals::printerType(bool retransfer)
{
    return retransfer ? QStringLiteral("RT") : QStringLiteral("D2T2");
}

// Puts a prefix before the image name depending on the image kind: the model code for kind 1, the
// printer type of the model for 0 or a negative kind, and none for other kinds. If modelCode gave
// "M" and minorStateImage gave "cover", kind 1 would make "M_cover" and kind 2 just "cover".
QString Globals::ueImageName(nuvcore::type::DeviceMinorStateEnum minor, QString model)
{
    const int kind = minorStateImageKind(minor);
    // Stays empty for a kind of 2 or more, so those states share one image across all models and
    // the model argument plays no part.
    QString name;
    if (kind == 1) {
        name = modelCode(model) + "_";
    } else if (kind == 0 || kind < 0) {
        name = modelPrinterType(model) + "_";
    }
    return name + minorStateImage(minor);
}

// States of image kind 2 get "LAM" whatever the model is; these are among the ones ueImageName
// leaves without a prefix. All other kinds use the model code, including 0 and negative ones, for
// which ueImageName takes the printer type instead. The two functions therefore do not always
// agree on the prefix.
QString Globals::urlPrefix(nuvcore::type::DeviceMinorStateEnum minor, QString model)
{
    return minorStateImageKind(minor) == 2 ? QStringLiteral("LAM") : modelCode(model);
}

// Same as the overload below, with the brand this program is built for.
bool Globals::getHelpButtonDisplay(nuvcore::type::DeviceMinorStateEnum minor)
{
    return getHelpButtonDisplay(minor, BrandIdentity::kType);
}

// The value from minorStateHelpButton decides first: 1 shows the button for every brand, 2 leaves
// it to the brand and the state, and anything else hides it.
bool Globals::getHelpButtonDisplay(nuvcore::type::DeviceMinorStateEnum minor, int brandType)
{
    switch (minorStateHelpButton(minor)) {
    case 1:
        return true;
    // The state numbers below count only when minorStateHelpButton returns 2 for them. Adding a
    // number to a list here has no effect as long as the lookup gives another value for that
    // state.
    case 2:
        // The lists of the two brands have no state in common. If the lookup gives 2 for state 42,
        // for example, brand 0 shows the button and Holma does not; for state 45 it is the other
        // way round.
        if (brandType == kHolmaBrand) {
            return minor == 45 || minor == 73 || minor == 81;
        }
        if (brandType == 0) {
            return minor == 38 || minor == 42 || minor == 59 || minor == 79;
        }
        // Brands other than 0 and Holma have no list, so they show no button for these states.
        return false;
    default:
        return false;
    }
}

// Collects the different source texts that the functions above can pass to translated,
// untranslated and each one once. The order is that of the table, message before description, with
// the two Holma texts at the end.
QStringList Globals::translationSources()
{
    QStringList sources;
    // Skips missing texts and those already in the list. The comparison is by content, since equal
    // literals need not share an address: "Ribbon completed" stands in rows 69 and 92 but is added
    // once. It is also exact, so two texts that differ by a full stop both stay.
    const auto add = [&sources](const char* text) {
        if (text != nullptr && !sources.contains(QString::fromUtf8(text))) {
            sources << QString::fromUtf8(text);
        }
    };
    for (const StateRow& row : kStateRows) {
        add(row.message);
        add(row.description);
    }
    // These two stand outside the table, so the loop does not reach them. A further brand text
    // kept in a constant of its own would need a line here as well, or it would be missing from
    // the list.
    add(kHolmaRibbonCloseEnd);
    add(kHolmaRibbonCompleted);
    return sources;
}
