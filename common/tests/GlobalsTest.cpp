/*
 * Pins the lookup tables for printer states, printer models and languages, together with the
 * functions that combine them into state texts, picture names, help prefixes and help buttons. The
 * HelpTables tests compare single table cells with a copy written out here; the Globals tests then
 * check what the combining functions make of such cells for a given model or brand number.
 * Expected rows are arrays local to a test, and a loop streams the row's state or model into the
 * failure message. Nothing is kept between tests, so their order does not matter, but a change to
 * a table needs the matching row changed here.
 */
#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>

#include <gtest/gtest.h>

#include <cstring>

using nuvcore::type::DeviceMinorStateEnum;

namespace {
// Lets the rows name states by plain number, since the Globals functions take the enum while the
// table functions take an int. The cast checks no range, so the tests can also pass 122, a number
// after the last row, to see the fallback.
DeviceMinorStateEnum minor(int value)
{
    return static_cast<DeviceMinorStateEnum>(value);
}
} // namespace

// Reads four table functions for one state at a time and compares them with one row. The rows run
// from 0 to 121 without 7, which is asked separately after the loop. Code, picture and button
// value do not depend on each other: state 4 has a code but no picture, and state 43 has a button
// value of 0 but neither code nor picture.
TEST(HelpTables, MinorStateRowsEntryByEntry)
{
    struct Row
    {
        int state;
        const char* helpCode;
        // Bare file name as the table holds it. For kind 2 it already starts with LAM_; for kinds
        // 0 and 1 Globals::ueImageName puts a prefix in front later.
        const char* image;
        // Selects the prefix of the picture name, as PicturesAndHelpPrefixes shows: 0 puts the
        // printer type in front (RT_filmRTgauge.png), 1 the model code (CRV2_power.png), while 2
        // and 3 leave the name as it is (LAM_film.png, mag.png).
        int imageKind;
        // 0 hides the help button, 1 shows it for the brands tried in HelpButtonByStateAndBrand,
        // and 2 makes it depend on the brand. The -1 of a missing row ends up as no button as
        // well.
        int helpButton;
    };
    // "" and -1 where the state has no row in that table.
    const Row rows[] = {
        {0, "", "", -1, -1},
        {1, "201", "power.png", 1, 0},
        {2, "314", "default.png", 1, 0},
        {3, "", "", -1, -1},
        {4, "284", "", -1, -1},
        {5, "200", "", -1, -1},
        {6, "203", "", -1, -1},
        {8, "276", "default.png", 1, 0},
        {9, "316", "default.png", 1, 0},
        {10, "286", "", -1, -1},
        {11, "304", "LAM_temp.png", 2, 0},
        {12, "287", "", -1, -1},
        {13, "292", "LAM_filmgauge.png", 2, 1},
        {14, "290", "LAM_filmerror.png", 2, 1},
        {15, "285", "", -1, -1},
        {16, "302", "LAM_cover.png", 2, 0},
        {17, "308", "LAM_receptacle.png", 2, 1},
        {18, "294", "LAM_filmerror.png", 2, 1},
        {19, "298", "LAM_filmerror.png", 2, 1},
        {20, "288", "LAM_film.png", 2, 1},
        {21, "310", "LAM_cover.png", 2, 0},
        {22, "300", "LAM_mec.png", 2, 1},
        {23, "306", "LAM_temperror.png", 2, 1},
        {24, "296", "LAM_filmerror.png", 2, 1},
        {25, "294", "LAM_filmerror.png", 2, 1},
        {26, "280", "default.png", 1, 0},
        {27, "267", "default-flip.png", 1, 0},
        {28, "263", "default-mag.png", 1, 1},
        {29, "249", "clean1.png", 3, 1},
        {30, "251", "clean1.png", 3, 1},
        {31, "249", "clean1.png", 3, 1},
        {32, "255", "carteT_1_120x120.png", 3, 1},
        {33, "253", "clean1.png", 3, 1},
        {34, "257", "", -1, -1},
        {35, "370", "filmRTgauge.png", 0, 0},
        {36, "368", "filmRTerror.png", 0, 0},
        {37, "205", "", -1, -1},
        {38, "278", "loader.png", 1, 2},
        {39, "204", "", -1, -1},
        {40, "", "", -1, -1},
        {41, "354", "temp_retransfert.gif", 1, 1},
        {42, "219", "ribbongauge.png", 1, 2},
        {43, "", "", -1, 0},
        {44, "260", "default-eve.png", 1, 0},
        {45, "209", "ribbonerror.png", 1, 2},
        {46, "209", "ribbonerror.png", 1, 0},
        {47, "262", "", -1, -1},
        {48, "213", "ribbonerror.png", 1, 1},
        {49, "372", "filmRTerror.png", 0, 0},
        {50, "374", "filmRTerror.png", 0, 1},
        {51, "376", "filmRTerror.png", 0, 1},
        {52, "211", "ribbonerror.png", 1, 0},
        {53, "215", "ribbonerror.png", 1, 1},
        {54, "229", "manualeject.png", 1, 0},
        {55, "366", "insertfilmRT.png", 1, 1},
        {56, "358", "default-filmRT.png", 1, 1},
        {57, "247", "temp.png", 1, 1},
        {58, "233", "cover.png", 1, 0},
        {59, "225", "loader.png", 1, 2},
        {60, "269", "receptacle.png", 1, 0},
        {61, "356", "insertfilmRT.png", 1, 1},
        {62, "207", "insertribbon.png", 1, 1},
        {63, "352", "default.png", 1, 0},
        {64, "282", "default.png", 1, 1},
        {65, "", "", -1, -1},
        {66, "360", "rejectbox_coveropen.png", 1, 0},
        {67, "273", "reject.png", 1, 1},
        {68, "380", "rw_filmchange.png", 1, 0},
        {69, "221", "insertribbon.png", 1, 2},
        {70, "265", "default-ribbon.png", 1, 1},
        {71, "227", "loader3_120x120.png", 1, 0},
        {72, "378", "filmRTerror.png", 0, 0},
        {73, "217", "ribbonerror.png", 1, 2},
        {74, "237", "insertcarteMag.png", 1, 1},
        {75, "229", "loader_8.png", 1, 0},
        {76, "366", "insertfilmRT.png", 1, 1},
        {77, "364", "retransfertfilmcut.png", 0, 1},
        {78, "235", "cover.png", 1, 0},
        {79, "312", "default.png", 1, 2},
        {80, "", "", -1, -1},
        {81, "225", "loader.png", 1, 2},
        {82, "245", "temp.png", 1, 1},
        {83, "271", "receptacle.png", 1, 0},
        {84, "239", "mag.png", 3, 1},
        {85, "231", "mec.png", 1, 1},
        {86, "380", "loader5.png", 1, 0},
        {87, "", "", -1, -1},
        {88, "241", "mag.png", 3, 1},
        {89, "273", "reject.png", 1, 0},
        {90, "360", "rejectbox_coveropen.png", 1, 0},
        {91, "362", "temp_retransfert.png", 1, 1},
        {92, "221", "insertribbon.png", 1, 2},
        {93, "223", "ribboncut.png", 1, 1},
        {94, "243", "mag.png", 3, 1},
        {95, "", "", -1, -1},
        {96, "", "", -1, -1},
        {97, "", "", -1, -1},
        {98, "", "", -1, -1},
        {99, "", "", -1, -1},
        {100, "", "", -1, -1},
        {101, "", "", -1, -1},
        {102, "", "", -1, -1},
        {103, "", "", -1, -1},
        {104, "", "", -1, -1},
        {105, "", "", -1, -1},
        {106, "", "", -1, -1},
        {107, "", "", -1, -1},
        {108, "", "", -1, -1},
        {109, "", "", -1, -1},
        {110, "", "", -1, -1},
        {111, "", "", -1, -1},
        {112, "", "", -1, -1},
        {113, "", "", -1, -1},
        {114, "", "", -1, -1},
        {115, "", "", -1, -1},
        {116, "", "", -1, -1},
        {117, "", "", -1, -1},
        {118, "", "", -1, -1},
        {119, "382", "loader12.png", 1, 0},
        {120, "382", "loader12.png", 1, 0},
        {121, "386", "LAM_carte_adhesive_2_2.png", 2, 0},
    };
    // These totals are counted from the rows above and not from the tables, so they guard this
    // list against a row dropped or blanked by accident. They fit together: 80 states have a
    // picture and a button value, state 43 adds a button value alone and makes 81, and ten states
    // such as 4 and 34 have a code without a picture, which makes 90.
    int helpCodes = 0;
    int images = 0;
    int helpButtons = 0;
    for (const Row& row : rows) {
        // QString compares a null and an empty string as equal, so an empty cell in a row matches
        // either form of a missing entry.
        EXPECT_EQ(minorStateHelpCode(row.state), QString(row.helpCode)) << row.state;
        EXPECT_EQ(minorStateImage(row.state), QString(row.image)) << row.state;
        EXPECT_EQ(minorStateImageKind(row.state), row.imageKind) << row.state;
        EXPECT_EQ(minorStateHelpButton(row.state), row.helpButton) << row.state;
        // The comparison yields 0 or 1, so the sum grows by one for a filled cell.
        helpCodes += std::strlen(row.helpCode) > 0;
        images += std::strlen(row.image) > 0;
        // Zero counts as present, because a missing row is marked by -1 alone.
        helpButtons += row.helpButton >= 0;
    }
    EXPECT_EQ(helpCodes, 90);
    EXPECT_EQ(images, 80);
    EXPECT_EQ(helpButtons, 81);
    // 7 is the gap in the numbering and 122 the first number past the last row. Both must give the
    // values of a missing row and not those of a neighbour.
    EXPECT_EQ(minorStateHelpCode(7), QString());
    EXPECT_EQ(minorStateImageKind(122), -1);
}

// Looks up five properties by the full model name, brand included. Names may share a code and
// still differ elsewhere: of the three BRSC rows two have type RT and dotted versions, while the
// third has an empty printer type and no dots. The other properties can therefore not be derived
// from the code.
TEST(HelpTables, ModelRowsEntryByEntry)
{
    struct Row
    {
        const char* model;
        const char* code;
        const char* printerType;
        // True for the RT rows and for those with firmware type X21. The third R02 row is false,
        // so the flag does not follow from the firmware type alone.
        bool dotted;
        const char* firmwareType;
        // Follows the firmware type in these rows: X20 gives 1, X21 gives 16, R02 gives 1024, and
        // S01, tfc or an empty type give 0. The nonzero values are single bits, so several of them
        // fit into one mask without overlap.
        std::uint64_t typeBit;
    };
    const Row rows[] = {
        {"Nuvara Corvel 2", "CRV2", "D2T2", false, "X20", 1},
        {"Nuvara Brisca", "BRSC", "RT", true, "R02", 1024},
        {"Nuvara Montaro2", "BRSC", "RT", true, "R02", 1024},
        {"Nuvara Mendo", "BRSC", "", false, "R02", 1024},
        {"Nuvara Talmo 2 Classic", "TLM2", "D2T2", true, "X21", 16},
        {"Nuvara Talmo 2 Expert", "TLM2", "D2T2", true, "X21", 16},
        {"Nuvara Rukla", "CRV2", "D2T2", false, "X20", 1},
        {"Nuvara QTX300", "QTX300", "D2T2", false, "X20", 1},
        {"Nuvara QTX200", "QTX200", "D2T2", true, "X21", 16},
        {"Nuvara Tavik Essential", "TVK1", "D2T2", false, "", 0},
        {"Nuvara Tavik Prime", "TVK2", "D2T2", false, "", 0},
        {"Nuvara Holma100", "HL10", "D2T2", false, "S01", 0},
        {"Nuvara Holma200", "HL20", "D2T2", false, "S01", 0},
        {"Jarvo Access", "JRVOA", "D2T2", false, "S01", 0},
        {"Jarvo Flex", "JRVOF", "D2T2", false, "tfc", 0},
        {"Jarvo Duplex", "JRVOD", "D2T2", false, "tfc", 0},
        // Other brands' models take the rows of their base model.
        {"Ardwyn Pico 2", "CRV2", "D2T2", false, "X20", 1},
        {"Belcresta CX3", "CRV2", "D2T2", false, "X20", 1},
        {"Hollenby H2", "CRV2", "D2T2", false, "X20", 1},
        {"Istrava ID Pro", "CRV2", "D2T2", false, "X20", 1},
        {"Finnrow Card 2", "CRV2", "D2T2", false, "X20", 1},
        {"Drumlet C20", "CRV2", "D2T2", false, "X20", 1},
        {"Finnrow Badge 100", "HL10", "D2T2", false, "S01", 0},
        {"Finnrow Badge 200", "HL20", "D2T2", false, "S01", 0},
        {"Gavisto Entry", "HL20", "D2T2", false, "S01", 0},
        // Names are compared exactly.
        {"nuvara corvel 2", "", "", false, "", 0},
        {"", "", "", false, "", 0},
    };
    // An unknown name is no error: it gives empty strings, false and 0. The last two rows check
    // this with a lower-case spelling of a known name and with an empty name.
    for (const Row& row : rows) {
        EXPECT_EQ(modelCode(row.model), QString(row.code)) << row.model;
        EXPECT_EQ(modelPrinterType(row.model), QString(row.printerType)) << row.model;
        EXPECT_EQ(modelDottedFirmwareVersion(row.model), row.dotted) << row.model;
        EXPECT_EQ(modelFirmwareType(row.model), QString(row.firmwareType)) << row.model;
        EXPECT_EQ(modelFirmwareTypeBit(row.model), row.typeBit) << row.model;
    }
}

// Compares the whole map, so an entry that is added or lost fails the test just like a wrong
// value. Chinese is the one language keyed with a region: zh-CN and zh-TW have codes of their own,
// and a bare zh has no entry.
TEST(HelpTables, LanguageCodes)
{
    const QMap<QString, QString> expected{
        {"ar", "ARA"}, {"de", "GER"}, {"en", "ENG"},    {"es", "ESP"},    {"fa", "FAS"}, {"fr", "FRE"},
        {"it", "ITA"}, {"ja", "JAP"}, {"ko", "KOR"},    {"nl", "NLD"},    {"pl", "POL"}, {"pt", "POR"},
        {"ru", "RUS"}, {"tr", "TUR"}, {"zh-CN", "CHS"}, {"zh-TW", "CHT"},
    };
    EXPECT_EQ(languageCodes(), expected);
}

// Checks major state, message and description for brand 0, state by state. The major state runs
// from 0 to 3 and cannot be read off the text: states 18 and 25 carry the same message and
// description, but their major states are 2 and 3.
TEST(Globals, StateTextsEntryByEntry)
{
    struct Row
    {
        int state;
        int major;
        // nullptr stands for a null QString, the answer for a state without a message. A text may
        // hold a placeholder: for state 5 the %1 is returned unfilled.
        const char* message;
        // The text for brand 0; the next test covers brands 2 and 3. Some values, as for 42, 69
        // and 121, are keys and not sentences, and they are expected exactly like that.
        const char* description;
    };
    // The texts are compared character by character, line breaks and double spaces included, so a
    // change of wording has to be made in the table and here. Literals split over several lines
    // are joined by the compiler, which is why a space at the end of a piece belongs to the text.
    const Row rows[] = {
        {0, 0, nullptr, nullptr},
        {1, 0, "Printer offline", "Check your printer connections (USB, Ethernet and power cables)."},
        {2, 0, "Device management initialization not complete", "Please wait or click on \"Cancel\"."},
        {3, 0, nullptr, nullptr},
        {4, 0, "Status disabled - Printer online", nullptr},
        {5, 0, "Not supervised by %1", nullptr},
        {6, 1, "Ready", nullptr},
        {8, 2, "Printer busy",
         "You cannot print while the printer is busy. Please wait or click on \"Cancel\"."},
        {9, 3, "System failure", "Please wait or click on \"Cancel\"."},
        {10, 1, "Lamination module cleaning in progress", nullptr},
        {11, 1, "Adjusting lamination module temperature",
         "Lamination module temperature adjustment in progress. Please wait."},
        {12, 1, "Lamination module firmware update in progress", nullptr},
        {13, 1, "Lamination module film close to the end",
         "Lamination module film close to the end. Please arrange for replacement."},
        {14, 2, "Lamination module film not recognized",
         "Lamination module film not recognised. Please contact your reseller."},
        {15, 1, "Lamination in progress", nullptr},
        {16, 2, "Lamination module door open",
         "Lamination module door open. Please close the lamination module door."},
        {17, 2, "Lamination module output jammed",
         "The lamination output is jammed. Please remove cards and retry."},
        {18, 2, "Lamination module film completed",
         "Lamination module film completed. Please replace the film."},
        {19, 2, "Film incompatible with lamination module",
         "Film not compatible with lamination module. Please contact your reseller."},
        {20, 2, "No film in lamination module",
         "No film in lamination module. Please insert a lamination film."},
        {21, 3, "Lamination module door open during lamination",
         "The lamination module door was opened during the lamination process. Please close it and retry."},
        {22, 3, "Lamination module mechanical error",
         "A mechanical error has occurred in the lamination module."},
        {23, 3, "Lamination module temperature error",
         "The lamination module has encountered a temperature error."},
        {24, 3, "Lamination module film problem",
         "Lamination module film problem. The film is cut or stuck to the card."},
        {25, 3, "Lamination module film completed",
         "Lamination module film completed. Please replace the film."},
        {26, 2, "Incompatible parameter",
         "This resolution parameter is not compatible with this printer and/or ribbon."},
        {27, 2, "Single-sided printer", "Your single-sided printer cannot print your dual-sided design."},
        {28, 2, "Magnetic encoding option not installed",
         "To continue printing without magnetic encoding, click on \"Retry\"."},
        {29, 1, "Regular cleaning required", "Printer cleaning required."},
        {30, 2, "Regular cleaning mandatory",
         "Click on \"Cancel\" and proceed with cleaning immediately. If you wish to continue anyway, this "
         "will void the print head warranty."},
        {31, 1, "Regular cleaning required", "Printer cleaning required."},
        {32, 2, "Advanced cleaning required", "Printer advanced cleaning is required."},
        {33, 2, "Regular cleaning mandatory - No card issuance allowed by the system",
         "Click on \"Cancel\" and proceed with cleaning immediately."},
        {34, 1, "Cleaning in progress", nullptr},
        {35, 2, "Retransfert film close to the end",
         "Retransfert film close to the end. Please arrange for replacement."},
        {36, 2, "Retransfert film not identified",
         "Retransfer film identification impossible. Please contact your reseller."},
        {37, 1, "Encoding in progress", nullptr},
        {38, 2, "Card feeder almost empty", "The card feeder is almost empty, please refill."},
        {39, 1, "Printing in progress", nullptr},
        {40, 1, nullptr, nullptr},
        {41, 1, "Preheating of the printer", "Printer temperature adjustment in progress. Please wait."},
        {42, 2, "Ribbon close to the end", "QVL2_Notifier_RibbonCloseEnd_Text"},
        {43, 1, "Printer in Standby mode", nullptr},
        {44, 0, "Printer in sleep mode", "Press printer's push button."},
        {45, 2, "Ribbon not recognized",
         "Your ribbon was not recognised. A manual setting of the ribbon is necessary."},
        {46, 2, "Ribbon not recognized", "Ribbon identification impossible. Please contact your reseller."},
        {47, 1, "Firmware update in progress", nullptr},
        {48, 2, "Ribbon not valid",
         "Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your "
         "reseller."},
        {49, 2, "Retransfert film not valid",
         "Compatibility problem between retransfert film and printer. Please contact your reseller."},
        {50, 2, "Retransfert film not valid",
         "Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. "
         "Please contact your reseller."},
        {51, 3, "Retransfert film not valid",
         "Compatibility problem between retransfert film and printer. Please contact your reseller."},
        {52, 2, "Ribbon not valid", "Ribbon not compatible with your printer. Please contact your reseller."},
        {53, 3, "Ribbon not valid", "Ribbon not compatible with your printer. Please contact your reseller."},
        {54, 2, "Waiting for card removing", "Please remove the card manually."},
        {55, 2, "Retransfert film end", "Retransfert film, please replace by a new one."},
        {56, 2, "Retransfert film incompatible with this printer model",
         "The retransfert film inserted cannot work with this printer model."},
        {57, 2, "Cooling in progress", "Printer cooling in progress."},
        {58, 2, "Cover open", "Close your printer cover."},
        {59, 2, "Feeder empty", "Please insert cards into the feeder."},
        {60, 2, "Output hopper Full",
         "Please remove all the printed cards from the output hopper to resume printing."},
        {61, 2, "No retransfert film", "Replace the retransfert film."},
        {62, 2, "No ribbon", "Replace the ribbon of your printer."},
        {63, 2, "Power supply",
         "Please use the power supply that has been delivered with the printer in order to not damage the "
         "printer and  print quality (24 V voltage)."},
        {64, 2, "Communication locked", "Printer communication locked.\nPlease contact your reseller."},
        {65, 2, nullptr, nullptr},
        {66, 2, "Reject box cover open", "Close your printer reject box cover."},
        {67, 2, "Reject Box full", "Please remove all the cards from the reject hopper to resume printing."},
        {68, 2, "Ribbon detected not compatible with Rewrite printing",
         "There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the "
         "ribbon from the printer and retry."},
        {69, 2, "Ribbon completed", "QVL2_Notifier_RibbonCompleted_Text"},
        {70, 2, "Ribbon incompatible with this printer model",
         "The ribbon inserted cannot work with this printer model."},
        {71, 2, "Waiting for a card insertion",
         "Please insert at least one card manually in the manual feeder or in the printer feeder."},
        {72, 2, "Retransfert film installed is incompatible with settings",
         "The retransfer film installed does not correspond to the manually defined settings. Printing "
         "cannot take place."},
        {73, 2, "Ribbon installed is incompatible with settings",
         "The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed."},
        {74, 3, "Magnetic encoding error",
         "Magnetic encoding failed on this card, please check the cards position in the feeder."},
        {75, 3, "Card ejection error",
         "Error during manual card ejection (time limit for removing manually the card has expired or card "
         "has been ejected into the defined slot: reject box or hopper)."},
        {76, 3, "Retransfert film end", "Retransfert film, please replace by a new one."},
        {77, 3, "Retransfert film problem", "The retransfert film is cut."},
        {78, 3, "Cover open error",
         "The cover was opened during the printing. Please close the cover and click on \"Retry\"."},
        {79, 3, "Printing not supported",
         "Printing cannot be performed because this function is not supported by the printer."},
        {80, 3, nullptr, nullptr},
        {81, 3, "Card feed problem",
         "Please check cards presence, position in the card feeder and gauge adjustment."},
        {82, 3, "Temperature error", "Print head temperature is too high. Please wait until it cools down."},
        {83, 3, "Output hopper Full",
         "Please remove all the printed cards from the output hopper to resume printing."},
        {84, 3, "Magnetic encoding error", "Invalid format on magnetic encoding."},
        {85, 3, "Mechanical error", "A mechanical error has occurred."},
        {86, 3, "Card insertion error",
         "The time limit for inserting a card has expired. Printing will be cancelled."},
        {87, 3, nullptr, nullptr},
        {88, 3, "Magnetic encoding error", "Magnetic track reading error."},
        {89, 3, "Reject Box full", "Please remove all the cards from the reject hopper to resume printing."},
        {90, 3, "Reject box cover open", "Close your printer reject box cover."},
        {91, 3, "Retransfer temperature error",
         "An error has been encountered during the temperature adjustment process of the retransfer. Please "
         "wait for temperature adjustement. If the problem persists, please contact your reseller."},
        {92, 3, "Ribbon completed", "QVL2_Notifier_RibbonCompleted_Text"},
        {93, 3, "Ribbon problem", "The ribbon is cut or stuck to the card."},
        {94, 3, "Magnetic encoding error", "Error in the check process after magnetic encoding of the card."},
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
        {119, 2, "Feeder open", "Please close the printer feeder to resume printing."},
        {120, 3, "Feeder open", "Please close the printer feeder to resume printing."},
        {121, 1, "QVL2_Notifier_Laminator_Cleaning_Title", "QVL2_Notifier_Laminator_Cleaning_Msg"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Globals::getMajorState(minor(row.state)), row.major) << row.state;
        const QString message = Globals::minorStateMessage(minor(row.state));
        EXPECT_EQ(message, row.message != nullptr ? QString(row.message) : QString()) << row.state;
        // The comparison above cannot tell null from empty, because QString treats them as equal.
        // The rows promise a null string for a state without a message, so that is checked on its
        // own.
        EXPECT_EQ(message.isNull(), row.message == nullptr) << row.state;
        // The second argument is the brand number; 0 selects the general texts that the other
        // brands fall back to.
        EXPECT_EQ(Globals::ueDescriptionMessage(minor(row.state), 0),
                  row.description != nullptr ? QString(row.description) : QString())
            << row.state;
        // A description goes with exactly the states that have a picture.
        EXPECT_EQ(row.description != nullptr, !minorStateImage(row.state).isEmpty()) << row.state;
    }
    // 122 has no row and gets the same answer as state 0: major state 0 and a null message.
    EXPECT_EQ(Globals::getMajorState(minor(122)), 0);
    EXPECT_TRUE(Globals::minorStateMessage(minor(122)).isNull());
}

// For brand 2 the states 42, 69 and 92 have other descriptions, whose %1 is returned unfilled; the
// remaining states fall through to the text of brand 0. States 69 and 92 share one text although
// their major states are 2 and 3.
TEST(Globals, HolmaBrandDescriptions)
{
    EXPECT_EQ(Globals::ueDescriptionMessage(minor(42), 2), "HLMS2_Notifier_RibbonCloseEnd_Text%1");
    EXPECT_EQ(Globals::ueDescriptionMessage(minor(69), 2), "HLMS2_Notifier_RibbonCompleted_Text%1");
    EXPECT_EQ(Globals::ueDescriptionMessage(minor(92), 2), "HLMS2_Notifier_RibbonCompleted_Text%1");
    // State 46 has a brand 0 text and none of its own for brand 2, so the fallback must deliver
    // the general one.
    EXPECT_EQ(Globals::ueDescriptionMessage(minor(46), 2), Globals::ueDescriptionMessage(minor(46), 0));
    // State 6 has a message but no description. The fallback leaves the description null and does
    // not put the message in its place.
    EXPECT_TRUE(Globals::ueDescriptionMessage(minor(6), 2).isNull());
    // Only the Holma brand has descriptions of its own, and only these three.
    for (int state : {42, 69, 92}) {
        EXPECT_EQ(Globals::ueDescriptionMessage(minor(state), 3),
                  Globals::ueDescriptionMessage(minor(state), 0))
            << state;
    }
    // Runs over each number from 0 to 122, so it includes 7 and 122, which have no row and must
    // give the same answer for the three brands. The exceptions are left out because their brand 2
    // text differs; their brand 3 text is checked in the loop above.
    for (int state = 0; state <= 122; ++state) {
        if (state != 42 && state != 69 && state != 92) {
            EXPECT_EQ(Globals::ueDescriptionMessage(minor(state), 2),
                      Globals::ueDescriptionMessage(minor(state), 0))
                << state;
            EXPECT_EQ(Globals::ueDescriptionMessage(minor(state), 3),
                      Globals::ueDescriptionMessage(minor(state), 0))
                << state;
        }
    }
}

// Joins the two tables: the state gives the picture and its kind, the model gives the code or
// printer type used as prefix. For state 35, which is kind 0, and a model of type RT the name is
// RT_ plus filmRTgauge.png, while the help prefix is the model code BRSC. The kind 2 states give
// LAM as help prefix, even for an unknown model.
TEST(Globals, PicturesAndHelpPrefixes)
{
    struct Case
    {
        int state;
        const char* model;
        const char* image;
        const char* prefix;
    };
    // State 6 has no picture, so nothing but the prefix D2T2_ is left, and an unknown model has an
    // empty code, so state 1 gives _power.png with the underscore kept. A name that is not empty
    // is therefore no proof that a picture exists. State 11 works with an unknown model because
    // kind 2 takes nothing from it.
    const Case cases[] = {
        {1, "Nuvara Corvel 2", "CRV2_power.png", "CRV2"},
        {35, "Nuvara Brisca", "RT_filmRTgauge.png", "BRSC"},
        {84, "Nuvara Corvel 2", "mag.png", "CRV2"},
        {84, "Nuvara Brisca", "mag.png", "BRSC"},
        {20, "Nuvara Corvel 2", "LAM_film.png", "LAM"},
        {11, "No such model", "LAM_temp.png", "LAM"},
        {6, "Nuvara Corvel 2", "D2T2_", "CRV2"},
        {1, "No such model", "_power.png", ""},
        {41, "Nuvara Talmo 2 Classic", "TLM2_temp_retransfert.gif", "TLM2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::ueImageName(minor(c.state), c.model), QString(c.image)) << c.state << c.model;
        EXPECT_EQ(Globals::urlPrefix(minor(c.state), c.model), QString(c.prefix)) << c.state << c.model;
    }
    // The two strings are the same as in the printer type column of the model table.
    EXPECT_EQ(Globals::printerType(true), "RT");
    EXPECT_EQ(Globals::printerType(false), "D2T2");
}

// The state's button value decides first: 62 has 1 and is shown for brands 0, 2 and 5, while 58
// and 43 have 0 and state 0 has no row, so these three stay hidden. The other nine have the value
// 2 and split by brand: 38, 42, 59 and 79 show the button for brand 0, 45, 73 and 81 for brand 2,
// and 69 and 92 for none of the three.
TEST(Globals, HelpButtonByStateAndBrand)
{
    struct Case
    {
        int state;
        // The digit in the field name is the brand number handed to getHelpButtonDisplay.
        bool brand0;
        bool brand2;
        // For brand 5 none of the value 2 states shows the button, so only 62 is true in this
        // column.
        bool brand5;
    };
    const Case cases[] = {
        {38, true, false, false},  {42, true, false, false},  {59, true, false, false},
        {79, true, false, false},  {45, false, true, false},  {73, false, true, false},
        {81, false, true, false},  {69, false, false, false}, {92, false, false, false},
        {62, true, true, true},    {58, false, false, false}, {0, false, false, false},
        {43, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::getHelpButtonDisplay(minor(c.state), 0), c.brand0) << c.state;
        EXPECT_EQ(Globals::getHelpButtonDisplay(minor(c.state), 2), c.brand2) << c.state;
        EXPECT_EQ(Globals::getHelpButtonDisplay(minor(c.state), 5), c.brand5) << c.state;
    }
    // Without a brand argument the answer must be that of brand 0. State 38 can tell, because its
    // button is shown for brand 0 but not for 2 or 5.
    EXPECT_TRUE(Globals::getHelpButtonDisplay(minor(38)));
}
