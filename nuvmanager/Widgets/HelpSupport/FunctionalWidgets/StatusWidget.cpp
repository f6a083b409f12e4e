/*
 * Shows a printer's status flags in four lists, for configuration, information, warnings and
 * errors, and marks those that are raised. A static table gives each flag its name, word, mask and
 * description. At construction newColumn() filters that table by name prefix, once per column, and
 * stores the flag's value in each list item. Status reports then reach GetStatusInfos(), which
 * walks the same layouts, reads the values back and asks the device library which flags are on.
 * Both methods rely on the same column shape, title first and list second, so they have to be
 * changed together.
 */
#include "StatusWidget.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <nuvara/c/nuvara.h>

#include <QBoxLayout>
#include <QFont>
#include <QListWidget>

namespace {

// The number of rows a list keeps visible as a minimum, not a limit on its content: newColumn()
// multiplies it by the height of the first row, so rows of 17 pixels give a minimum height of 187.
// Longer lists scroll.
constexpr int kVisibleRows = 11;

// The columns: title key, translation context (empty: the view's class) and
// the name prefix of their flags. Reserved flags (NUVARA_RSV_) match none.
struct Column
{
    // A translation key that goes to NuvQLabel together with the context below; it is not the text
    // shown to the user.
    const char* title;
    // The key and the context belong together: the one title with a "GEN_" key names
    // "CommonTranslate", while the other three leave the context empty.
    const char* context;
    // Compared with the start of StatusFlagEntry::name, case included. The four prefixes differ
    // from one another, so a flag can land in one column at most, and a flag whose prefix is not
    // listed in kColumns appears in none.
    const char* prefix;
};

// The order here is the order of the columns from left to right. The prefix decides the column,
// not the word that carries the flag: NUVARA_INF_RIBBON_COMPATIBLE sits in the WAR word but is
// listed under information, and NUVARA_WAR_NO_LAMINATE sits in EX2 but is listed under warnings. A
// new category of flags needs a new row here, and the rest of the code follows it without a
// change.
constexpr Column kColumns[] = {
    {"QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl", "", "NUVARA_CFG_"},
    {"GEN_InformationLbl", "CommonTranslate", "NUVARA_INF_"},
    {"QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl", "", "NUVARA_WAR_"},
    {"QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl", "", "NUVARA_ERR_"},
};

// clang-format off
// By category (configuration, information, warning, error, reserved), inside
// a category by word (its own first, then EX1 to EX4; the one information
// flag of the WAR word right after the INF word), inside a word by
// descending mask: the device library's numbering.
const QList<StatusFlagEntry> statusFlagTable = {
    {NUVARA_CFG_X01, "NUVARA_CFG_X01", "CFG", "0x80000000", "Raised for Corvel, Tavik200B, Tavik200, Wendal, Tavik Prime, Tavik Essential, Tavik max"},
    {NUVARA_CFG_X02, "NUVARA_CFG_X02", "CFG", "0x40000000", "Raised for Talmo"},
    {NUVARA_CFG_R02, "NUVARA_CFG_R02", "CFG", "0x20000000", "Raised for Brisca"},
    {NUVARA_CFG_X04, "NUVARA_CFG_X04", "CFG", "0x10000000", "Raised for Fenwa"},
    {NUVARA_CFG_EXTENSION_1, "NUVARA_CFG_EXTENSION_1", "CFG", "0x08000000", "Extension 1 is used"},
    {NUVARA_CFG_S01, "NUVARA_CFG_S01", "CFG", "0x04000000", "Raised for Holma, Molvi"},
    {NUVARA_CFG_X20, "NUVARA_CFG_X20", "CFG", "0x02000000", "Raised for Corvel 2"},
    {NUVARA_CFG_TAVIK200, "NUVARA_CFG_TAVIK200", "CFG", "0x01000000", "Raised for Tavik200B, Tavik200"},
    {NUVARA_CFG_WIFI, "NUVARA_CFG_WIFI", "CFG", "0x00800000", "WiFi option is detected"},
    {NUVARA_CFG_ETHERNET, "NUVARA_CFG_ETHERNET", "CFG", "0x00400000", "Ethernet option is detected"},
    {NUVARA_CFG_USB_OVER_IP, "NUVARA_CFG_USB_OVER_IP", "CFG", "0x00200000", "USB over IP is available"},
    {NUVARA_CFG_FLIP, "NUVARA_CFG_FLIP", "CFG", "0x00100000", "Dual side activation module (flip) is fitted"},
    {NUVARA_CFG_CONTACTLESS, "NUVARA_CFG_CONTACTLESS", "CFG", "0x00080000", "Contactless encoding station is fitted"},
    {NUVARA_CFG_SMART, "NUVARA_CFG_SMART", "CFG", "0x00040000", "Contact encoding station is fitted"},
    {NUVARA_CFG_MAGNETIC, "NUVARA_CFG_MAGNETIC", "CFG", "0x00020000", "Magnetic encoding station is fitted"},
    {NUVARA_CFG_REWRITE, "NUVARA_CFG_REWRITE", "CFG", "0x00010000", "Printer is set to rewritable card mode"},
    {NUVARA_CFG_FEED_MANUALLY, "NUVARA_CFG_FEED_MANUALLY", "CFG", "0x00008000", "Card feeding is set as manual"},
    {NUVARA_CFG_FEED_BY_CDE, "NUVARA_CFG_FEED_BY_CDE", "CFG", "0x00004000", "Card feeding is set as manual once the feeding command is received"},
    {NUVARA_CFG_FEED_BY_FEEDER, "NUVARA_CFG_FEED_BY_FEEDER", "CFG", "0x00002000", "Cards are fed from the feeder"},
    {NUVARA_CFG_EJECT_REVERSE, "NUVARA_CFG_EJECT_REVERSE", "CFG", "0x00001000", "Card ejection goes to manual feeder"},
    {NUVARA_CFG_FEED_CDE_REVERSE, "NUVARA_CFG_FEED_CDE_REVERSE", "CFG", "0x00000800", "Card insertion is set to the rear of the printer"},
    {NUVARA_CFG_EXTENDED_RESOLUTION, "NUVARA_CFG_EXTENDED_RESOLUTION", "CFG", "0x00000400", "Extended resolution is available"},
    {NUVARA_CFG_LCD, "NUVARA_CFG_LCD", "CFG", "0x00000200", "LCD screen is fitted"},
    {NUVARA_CFG_LOCK, "NUVARA_CFG_LOCK", "CFG", "0x00000100", "Locking system is fitted"},
    {NUVARA_CFG_OEM, "NUVARA_CFG_OEM", "CFG", "0x00000080", "Raised for rebranded products"},
    {NUVARA_CFG_JIS_MAG_HEAD, "NUVARA_CFG_JIS_MAG_HEAD", "CFG", "0x00000040", "Magnetic head is of the JIS type"},
    {NUVARA_CFG_REJECT_SLOT, "NUVARA_CFG_REJECT_SLOT", "CFG", "0x00000020", "Reject slot is fitted"},
    {NUVARA_CFG_IO_EXT, "NUVARA_CFG_IO_EXT", "CFG", "0x00000010", "Input/output extension is fitted"},
    {NUVARA_CFG_MONO_ONLY, "NUVARA_CFG_MONO_ONLY", "CFG", "0x00000008", "Monochrome only printing authorized"},
    {NUVARA_CFG_TAVIK100, "NUVARA_CFG_TAVIK100", "CFG", "0x00000004", "Raised for Tavik100"},
    {NUVARA_CFG_LISQ, "NUVARA_CFG_LISQ", "CFG", "0x00000002", "Lisquel option is available"},
    {NUVARA_CFG_WIFI_ENA, "NUVARA_CFG_WIFI_ENA", "CFG", "0x00000001", "WiFi option is activated"},
    {NUVARA_CFG_EXTENSION_2, "NUVARA_CFG_EXTENSION_2", "EX1", "0x80000000", "Extension 2 is used"},
    {NUVARA_CFG_KIOSK, "NUVARA_CFG_KIOSK", "EX1", "0x40000000", "Raised for Kestro500B, Kestro2000B"},
    {NUVARA_CFG_KIVRA, "NUVARA_CFG_KIVRA", "EX1", "0x20000000", "Raised for Kivra"},
    {NUVARA_CFG_OSKEL, "NUVARA_CFG_OSKEL", "EX1", "0x10000000", "Raised for Oskel"},
    {NUVARA_CFG_DORVA, "NUVARA_CFG_DORVA", "EX1", "0x08000000", "Raised for Dorva"},
    {NUVARA_CFG_GISTO, "NUVARA_CFG_GISTO", "EX1", "0x04000000", "Raised for Gisto"},
    {NUVARA_CFG_SCANNER, "NUVARA_CFG_SCANNER", "EX1", "0x02000000", "Scanner is fitted"},
    {NUVARA_CFG_MEM_LAMINATION_MODULE_2, "NUVARA_CFG_MEM_LAMINATION_MODULE_2", "EX1", "0x01000000", "Printer has previously seen 2 lamination modules simultaneously"},
    {NUVARA_CFG_SEICO_FEEDER, "NUVARA_CFG_SEICO_FEEDER", "EX1", "0x00400000", "Seico feeder configured"},
    {NUVARA_CFG_KYTRONIC_FEEDER, "NUVARA_CFG_KYTRONIC_FEEDER", "EX1", "0x00200000", "Kytronics feeder configured"},
    {NUVARA_CFG_HOPPER, "NUVARA_CFG_HOPPER", "EX1", "0x00100000", "Not used"},
    {NUVARA_CFG_LAMINATOR, "NUVARA_CFG_LAMINATOR", "EX1", "0x00080000", "Lamination module is fitted"},
    {NUVARA_CFG_BEZEL, "NUVARA_CFG_BEZEL", "EX1", "0x00000200", "Bezel is fitted"},
    {NUVARA_CFG_EXTENSION_3, "NUVARA_CFG_EXTENSION_3", "EX2", "0x80000000", "Extension 3 is used"},
    {NUVARA_CFG_LAMINATION_MODULE_2, "NUVARA_CFG_LAMINATION_MODULE_2", "EX2", "0x00800000", "Second lamination module is fitted"},
    {NUVARA_CFG_EXTENSION_4, "NUVARA_CFG_EXTENSION_4", "EX3", "0x80000000", "Extension 4 is used"},
    {NUVARA_CFG_REGULATION_TEMP_HMD, "NUVARA_CFG_REGULATION_TEMP_HMD", "EX3", "0x01000000", "Temperature sensor for print control is available."},
    {NUVARA_CFG_BRIDGE, "NUVARA_CFG_BRIDGE", "EX3", "0x00000080", "Bridge is fitted"},
    {NUVARA_CFG_INDENTING, "NUVARA_CFG_INDENTING", "EX3", "0x00000020", "Indenting module is fitted"},
    {NUVARA_CFG_EXTENSION_5, "NUVARA_CFG_EXTENSION_5", "EX4", "0x80000000", "Extension 5 is used"},
    {NUVARA_INF_CLAIM, "NUVARA_INF_CLAIM", "INF", "0x80000000", "Raised when KVD printing"},
    {NUVARA_INF_CARD_HOPPER, "NUVARA_INF_CARD_HOPPER", "INF", "0x40000000", "Card present in the hopper"},
    {NUVARA_INF_CARD_FEEDER, "NUVARA_INF_CARD_FEEDER", "INF", "0x20000000", "Card present in the feeder"},
    {NUVARA_INF_CARD_FLIP, "NUVARA_INF_CARD_FLIP", "INF", "0x10000000", "Card present in the flip module"},
    {NUVARA_INF_CARD_CONTACTLESS, "NUVARA_INF_CARD_CONTACTLESS", "INF", "0x08000000", "Card present in the contactless encoding station"},
    {NUVARA_INF_CARD_SMART, "NUVARA_INF_CARD_SMART", "INF", "0x04000000", "Card present in the contact encoding station"},
    {NUVARA_INF_CARD_PRINT, "NUVARA_INF_CARD_PRINT", "INF", "0x02000000", "Card present in the print position"},
    {NUVARA_INF_CARD_EJECT, "NUVARA_INF_CARD_EJECT", "INF", "0x01000000", "Card present in the eject position"},
    {NUVARA_INF_PRINTER_MASTER, "NUVARA_INF_PRINTER_MASTER", "INF", "0x00800000", "Error management is set to 'printer'"},
    {NUVARA_INF_PCSVC_LOCKED, "NUVARA_INF_PCSVC_LOCKED", "INF", "0x00400000", "The KVD is supervising the printer"},
    {NUVARA_INF_SLEEP_MODE, "NUVARA_INF_SLEEP_MODE", "INF", "0x00200000", "Printer is in sleep mode"},
    {NUVARA_INF_UNKNOWN_RIBBON, "NUVARA_INF_UNKNOWN_RIBBON", "INF", "0x00100000", "Installed ribbon is unknown"},
    {NUVARA_INF_RIBBON_LOW, "NUVARA_INF_RIBBON_LOW", "INF", "0x00080000", "Ribbon is almost used up"},
    {NUVARA_INF_CLEANING_MANDATORY, "NUVARA_INF_CLEANING_MANDATORY", "INF", "0x00040000", "Cleaning is mandatory"},
    {NUVARA_INF_CLEANING, "NUVARA_INF_CLEANING", "INF", "0x00020000", "Cleaning is recommended"},
    {NUVARA_INF_RESET, "NUVARA_INF_RESET", "INF", "0x00010000", "Printer has been reset"},
    {NUVARA_INF_CLEAN_OUTWARRANTY, "NUVARA_INF_CLEAN_OUTWARRANTY", "INF", "0x00008000", "Warranty lost, cleaning has not been done in time"},
    {NUVARA_INF_CLEAN_LAST_OUTWARRANTY, "NUVARA_INF_CLEAN_LAST_OUTWARRANTY", "INF", "0x00004000", "Cleaning is mandatory, next card printed will lose the warranty"},
    {NUVARA_INF_CLEAN_2ND_PASS, "NUVARA_INF_CLEAN_2ND_PASS", "INF", "0x00002000", "Cleaning sequence requires the second cleaning card"},
    {NUVARA_INF_READY_FOR_CLEANING, "NUVARA_INF_READY_FOR_CLEANING", "INF", "0x00001000", "Printer ready for cleaning (ribbon has been removed and cover closed)"},
    {NUVARA_INF_CLEANING_ADVANCED, "NUVARA_INF_CLEANING_ADVANCED", "INF", "0x00000800", "Advanced cleaning is recommended"},
    {NUVARA_INF_WRONG_ZONE_RIBBON, "NUVARA_INF_WRONG_ZONE_RIBBON", "INF", "0x00000400", "Installed ribbon has the wrong zone"},
    {NUVARA_INF_RIBBON_CHANGED, "NUVARA_INF_RIBBON_CHANGED", "INF", "0x00000200", "Ribbon has been changed"},
    {NUVARA_INF_CLEANING_REQUIRED, "NUVARA_INF_CLEANING_REQUIRED", "INF", "0x00000100", "Cleaning is required"},
    {NUVARA_INF_PRINTING_RUNNING, "NUVARA_INF_PRINTING_RUNNING", "INF", "0x00000080", "Printing is running"},
    {NUVARA_INF_ENCODING_RUNNING, "NUVARA_INF_ENCODING_RUNNING", "INF", "0x00000040", "Encoding is running"},
    {NUVARA_INF_CLEANING_RUNNING, "NUVARA_INF_CLEANING_RUNNING", "INF", "0x00000020", "Cleaning is running"},
    {NUVARA_INF_WRONG_ZONE_ALERT, "NUVARA_INF_WRONG_ZONE_ALERT", "INF", "0x00000010", "Installed ribbon has wrong zone, there are only a few prints remaining before printing is blocked"},
    {NUVARA_INF_WRONG_ZONE_EXPIRED, "NUVARA_INF_WRONG_ZONE_EXPIRED", "INF", "0x00000008", "Installed ribbon has wrong zone, printing is not allowed"},
    {NUVARA_INF_SYNCH_CARDELO, "NUVARA_INF_SYNCH_CARDELO", "INF", "0x00000004", "Raised by KVD during a pop-up"},
    {NUVARA_INF_UPDATING_FIRMWARE, "NUVARA_INF_UPDATING_FIRMWARE", "INF", "0x00000002", "Printer firmware update is running"},
    {NUVARA_INF_BUSY, "NUVARA_INF_BUSY", "INF", "0x00000001", "Printer is busy"},
    {NUVARA_INF_RIBBON_COMPATIBLE, "NUVARA_INF_RIBBON_COMPATIBLE", "WAR", "0x00000200", "A compatible ribbon is installed in the printer"},
    {NUVARA_INF_NO_LAMINATION_TO_DO, "NUVARA_INF_NO_LAMINATION_TO_DO", "EX1", "0x00800000", "Lamination module is set to 'pass through' mode"},
    {NUVARA_INF_LAMI_ALLOW_TO_INSERT, "NUVARA_INF_LAMI_ALLOW_TO_INSERT", "EX1", "0x00040000", "Lamination module is ready to take a card"},
    {NUVARA_INF_LAMINATING_RUNNING, "NUVARA_INF_LAMINATING_RUNNING", "EX1", "0x00020000", "Lamination is running"},
    {NUVARA_INF_CLEAN_REMINDER, "NUVARA_INF_CLEAN_REMINDER", "EX1", "0x00010000", "Lamination module cleaning is due soon"},
    {NUVARA_INF_LAMI_TEMP_NOT_READY, "NUVARA_INF_LAMI_TEMP_NOT_READY", "EX1", "0x00008000", "Lamination roller is heating up, but its temperature is currently too low for the lamination process"},
    {NUVARA_INF_SYNCHRONOUS_MODE, "NUVARA_INF_SYNCHRONOUS_MODE", "EX1", "0x00004000", "Lamination process is set to synchronous"},
    {NUVARA_INF_LCD_BUT_ACK, "NUVARA_INF_LCD_BUT_ACK", "EX1", "0x00002000", "LCD button press has been acknowledged"},
    {NUVARA_INF_LCD_BUT_OK, "NUVARA_INF_LCD_BUT_OK", "EX1", "0x00001000", "LCD button OK has been pressed"},
    {NUVARA_INF_LCD_BUT_RETRY, "NUVARA_INF_LCD_BUT_RETRY", "EX1", "0x00000800", "LCD button Retry has been pressed"},
    {NUVARA_INF_LCD_BUT_CANCEL, "NUVARA_INF_LCD_BUT_CANCEL", "EX1", "0x00000400", "LCD button Cancel has been pressed"},
    {NUVARA_INF_FEEDER_NEAR_EMPTY, "NUVARA_INF_FEEDER_NEAR_EMPTY", "EX1", "0x00000100", "Feeder is near empty (low level sensor)"},
    {NUVARA_INF_FEEDER1_EMPTY, "NUVARA_INF_FEEDER1_EMPTY", "EX1", "0x00000080", "Feeder 1 is empty for Kestro2000B"},
    {NUVARA_INF_FEEDER2_EMPTY, "NUVARA_INF_FEEDER2_EMPTY", "EX1", "0x00000040", "Feeder 2 is empty for Kestro2000B"},
    {NUVARA_INF_FEEDER3_EMPTY, "NUVARA_INF_FEEDER3_EMPTY", "EX1", "0x00000020", "Feeder 3 is empty for Kestro2000B"},
    {NUVARA_INF_FEEDER4_EMPTY, "NUVARA_INF_FEEDER4_EMPTY", "EX1", "0x00000010", "Feeder 4 is empty for Kestro2000B"},
    {NUVARA_INF_FEEDER1_NEAR_EMPTY, "NUVARA_INF_FEEDER1_NEAR_EMPTY", "EX1", "0x00000008", "Feeder 1 is near empty for Kestro2000B"},
    {NUVARA_INF_FEEDER2_NEAR_EMPTY, "NUVARA_INF_FEEDER2_NEAR_EMPTY", "EX1", "0x00000004", "Feeder 2 is near empty for Kestro2000B"},
    {NUVARA_INF_FEEDER3_NEAR_EMPTY, "NUVARA_INF_FEEDER3_NEAR_EMPTY", "EX1", "0x00000002", "Feeder 3 is near empty for Kestro2000B"},
    {NUVARA_INF_FEEDER4_NEAR_EMPTY, "NUVARA_INF_FEEDER4_NEAR_EMPTY", "EX1", "0x00000001", "Feeder 4 is near empty for Kestro2000B"},
    {NUVARA_INF_SA_PROCESSING, "NUVARA_INF_SA_PROCESSING", "EX2", "0x40000000", "Sensor adjustment is running"},
    {NUVARA_INF_SCP_PROCESSING, "NUVARA_INF_SCP_PROCESSING", "EX2", "0x20000000", "Cleaning sequence is running"},
    {NUVARA_INF_OPT_PROCESSING, "NUVARA_INF_OPT_PROCESSING", "EX2", "0x10000000", "Option processing is running"},
    {NUVARA_INF_X08_PRINTER_UNLOCKED, "NUVARA_INF_X08_PRINTER_UNLOCKED", "EX2", "0x08000000", "Lock system currently unlocked"},
    {NUVARA_INF_X08_FEEDER_OPEN, "NUVARA_INF_X08_FEEDER_OPEN", "EX2", "0x04000000", "Feeder cover is open (used with locking system)"},
    {NUVARA_INF_X08_EJECTBOX_FULL, "NUVARA_INF_X08_EJECTBOX_FULL", "EX2", "0x02000000", "Locking system feeder eject box full"},
    {NUVARA_INF_X08_PRINT_UNLOCKED, "NUVARA_INF_X08_PRINT_UNLOCKED", "EX2", "0x01000000", "Printing is currently unlocked, both mechanically and firmware-wise"},
    {NUVARA_INF_LAMINATE_UNKNOWN, "NUVARA_INF_LAMINATE_UNKNOWN", "EX2", "0x00400000", "Installed lamination film is unknown"},
    {NUVARA_INF_LAMINATE_LOW, "NUVARA_INF_LAMINATE_LOW", "EX2", "0x00200000", "Lamination film is almost used up"},
    {NUVARA_INF_LAMI_CARD, "NUVARA_INF_LAMI_CARD", "EX2", "0x00100000", "Card present in the lamination module"},
    {NUVARA_INF_LAMI_CLEANING_RUNNING, "NUVARA_INF_LAMI_CLEANING_RUNNING", "EX2", "0x00080000", "Lamination module cleaning is running"},
    {NUVARA_INF_LAMI_UPDATING_FIRMWARE, "NUVARA_INF_LAMI_UPDATING_FIRMWARE", "EX2", "0x00040000", "Lamination module firmware update is running"},
    {NUVARA_INF_LAMI_READY_FOR_CLEANING, "NUVARA_INF_LAMI_READY_FOR_CLEANING", "EX2", "0x00020000", "Lamination module is ready for cleaning"},
    {NUVARA_INF_CARD_REAR, "NUVARA_INF_CARD_REAR", "EX2", "0x00010000", "Card present at the rear of the printer"},
    {NUVARA_INF_CLEAR_UNKNOWN, "NUVARA_INF_CLEAR_UNKNOWN", "EX2", "0x00000400", "Installed retransfer film is unknown"},
    {NUVARA_INF_CLEAR_LOW, "NUVARA_INF_CLEAR_LOW", "EX2", "0x00000200", "Retransfer film is almost used up"},
    {NUVARA_INF_WRONG_ZONE_CLEAR, "NUVARA_INF_WRONG_ZONE_CLEAR", "EX2", "0x00000100", "Installed retransfer film has the wrong zone"},
    {NUVARA_INF_CLEAR_CHANGED, "NUVARA_INF_CLEAR_CHANGED", "EX2", "0x00000004", "Retransfer film has been changed"},
    {NUVARA_INF_WRONG_ZONE_CLEAR_ALERT, "NUVARA_INF_WRONG_ZONE_CLEAR_ALERT", "EX2", "0x00000002", "Installed retransfer film has wrong zone, there are only a few prints remaining before printing is blocked"},
    {NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED, "NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED", "EX2", "0x00000001", "Installed retransfer film has wrong zone, printing is not allowed"},
    {NUVARA_INF_RETRANSFER_RUNNING, "NUVARA_INF_RETRANSFER_RUNNING", "EX3", "0x40000000", "Retransfer is running"},
    {NUVARA_INF_HEATING, "NUVARA_INF_HEATING", "EX3", "0x20000000", "Retransfer roller is heating up"},
    {NUVARA_INF_RX_COM_ALIVE, "NUVARA_INF_RX_COM_ALIVE", "EX3", "0x10000000", "Internal communication with Rx co-processor is alive"},
    {NUVARA_INF_CARD_MAN_FEED, "NUVARA_INF_CARD_MAN_FEED", "EX3", "0x08000000", "Card present in the manual feeder"},
    {NUVARA_INF_HEAT_ROLLER_WORN_OUT, "NUVARA_INF_HEAT_ROLLER_WORN_OUT", "EX3", "0x04000000", "Heat roller reached its maximum recommended of retransfers"},
    {NUVARA_INF_ETH_CONF_CHANGED, "NUVARA_INF_ETH_CONF_CHANGED", "EX3", "0x02000000", "Ethernet configuration has been changed by the user from the LCD touchscreen"},
    {NUVARA_INF_LOCK, "NUVARA_INF_LOCK", "EX3", "0x00800000", "Printer is locked"},
    {NUVARA_INF_LIFT_CARD_INSIDE, "NUVARA_INF_LIFT_CARD_INSIDE", "EX3", "0x00400000", "Card present in the lift"},
    {NUVARA_INF_LIFT_POS_EMBOSSER, "NUVARA_INF_LIFT_POS_EMBOSSER", "EX3", "0x00200000", "Lift is at the embosser position"},
    {NUVARA_INF_LIFT_POS_TROLLEY, "NUVARA_INF_LIFT_POS_TROLLEY", "EX3", "0x00100000", "Lift is at the trolley position"},
    {NUVARA_INF_LAMI_CLEANING, "NUVARA_INF_LAMI_CLEANING", "EX3", "0x00080000", "Lamination module cleaning is recommended"},
    {NUVARA_INF_UNLOCKED, "NUVARA_INF_UNLOCKED", "EX3", "0x00040000", "Printer is unlocked"},
    {NUVARA_INF_BEZEL_CARD_OUTSIDE, "NUVARA_INF_BEZEL_CARD_OUTSIDE", "EX3", "0x00020000", "Card is outside the bezel"},
    {NUVARA_INF_BEZEL_CARD_RE_INSERT, "NUVARA_INF_BEZEL_CARD_RE_INSERT", "EX3", "0x00010000", "Card is being inserted again through the bezel"},
    {NUVARA_INF_BEZEL_CARD_EJECT, "NUVARA_INF_BEZEL_CARD_EJECT", "EX3", "0x00008000", "Card is being ejected through the bezel"},
    {NUVARA_INF_BEZEL_CARD_INSERT, "NUVARA_INF_BEZEL_CARD_INSERT", "EX3", "0x00004000", "Card is being inserted through the bezel"},
    {NUVARA_INF_TROLLEY_POSITION, "NUVARA_INF_TROLLEY_POSITION", "EX3", "0x00002000", "Trolley is in position"},
    {NUVARA_INF_INDENTING_RUNNING, "NUVARA_INF_INDENTING_RUNNING", "EX3", "0x00001000", "Indenting is running"},
    {NUVARA_INF_CARD_IN_TROLLEY, "NUVARA_INF_CARD_IN_TROLLEY", "EX3", "0x00000800", "Card present in the trolley"},
    {NUVARA_INF_REJECTBOX1_FULL, "NUVARA_INF_REJECTBOX1_FULL", "EX3", "0x00000100", "Reject box 1 is full"},
    {NUVARA_INF_CARD_BRIDGE, "NUVARA_INF_CARD_BRIDGE", "EX3", "0x00000040", "Card present in the bridge"},
    {NUVARA_INF_CARD_INDENTING, "NUVARA_INF_CARD_INDENTING", "EX3", "0x00000010", "Card present in the indenting module"},
    {NUVARA_INF_BRIDGE_UPDATING_FIRMWARE, "NUVARA_INF_BRIDGE_UPDATING_FIRMWARE", "EX3", "0x00000008", "Bridge firmware update is running"},
    {NUVARA_INF_PHYSICAL_COVER_OPEN, "NUVARA_INF_PHYSICAL_COVER_OPEN", "EX3", "0x00000004", "Printer physical cover is opened (will go down faster than WAR_COVER_OPEN because it will not wait for the end of ribbon init)"},
    {NUVARA_INF_CASSETTE_PRESENCE, "NUVARA_INF_CASSETTE_PRESENCE", "EX3", "0x00000002", "Internal K7 is inserted into feeder"},
    {NUVARA_INF_FLASHDRIVE_COPY, "NUVARA_INF_FLASHDRIVE_COPY", "EX3", "0x00000001", "Printer log file copy in progress"},
    {NUVARA_INF_INDENTING_LOW, "NUVARA_INF_INDENTING_LOW", "EX4", "0x20000000", "Indenting ribbon is almost used up"},
    {NUVARA_WAR_POWER_SUPPLY, "NUVARA_WAR_POWER_SUPPLY", "WAR", "0x80000000", "Power supply problem is detected"},
    {NUVARA_WAR_REMOVE_RIBBON, "NUVARA_WAR_REMOVE_RIBBON", "WAR", "0x40000000", "Ribbon must be removed (in rewrite mode)"},
    {NUVARA_WAR_ASSOCIATION, "NUVARA_WAR_ASSOCIATION", "WAR", "0x20000000", "Printer association problem is detected"},
    {NUVARA_WAR_RECEPTACLE_OPEN, "NUVARA_WAR_RECEPTACLE_OPEN", "WAR", "0x10000000", "Not used"},
    {NUVARA_WAR_REJECT_BOX_FULL, "NUVARA_WAR_REJECT_BOX_FULL", "WAR", "0x08000000", "Reject box is full"},
    {NUVARA_WAR_CARD_ON_EJECT, "NUVARA_WAR_CARD_ON_EJECT", "WAR", "0x04000000", "Card in eject position and has to be removed (in manual insertion mode)"},
    {NUVARA_WAR_WAIT_CARD, "NUVARA_WAR_WAIT_CARD", "WAR", "0x02000000", "Printer is waiting for a card"},
    {NUVARA_WAR_FEEDER_EMPTY, "NUVARA_WAR_FEEDER_EMPTY", "WAR", "0x01000000", "Feeder is empty"},
    {NUVARA_WAR_COOLING, "NUVARA_WAR_COOLING", "WAR", "0x00200000", "Print head temperature too high: cooling down"},
    {NUVARA_WAR_HOPPER_FULL, "NUVARA_WAR_HOPPER_FULL", "WAR", "0x00100000", "Hopper is full"},
    {NUVARA_WAR_RIBBON_ENDED, "NUVARA_WAR_RIBBON_ENDED", "WAR", "0x00080000", "Ribbon is used up"},
    {NUVARA_WAR_PRINTER_LOCKED, "NUVARA_WAR_PRINTER_LOCKED", "WAR", "0x00040000", "Printer is locked (used with locking system)"},
    {NUVARA_WAR_COVER_OPEN, "NUVARA_WAR_COVER_OPEN", "WAR", "0x00020000", "Printer cover is opened"},
    {NUVARA_WAR_NO_RIBBON, "NUVARA_WAR_NO_RIBBON", "WAR", "0x00010000", "No ribbon is installed"},
    {NUVARA_WAR_UNSUPPORTED_RIBBON, "NUVARA_WAR_UNSUPPORTED_RIBBON", "WAR", "0x00008000", "Installed ribbon is not supported"},
    {NUVARA_WAR_NO_CLEAR, "NUVARA_WAR_NO_CLEAR", "WAR", "0x00002000", "No retransfer film is installed"},
    {NUVARA_WAR_CLEAR_END, "NUVARA_WAR_CLEAR_END", "WAR", "0x00001000", "Retransfer film is used up"},
    {NUVARA_WAR_CLEAR_UNSUPPORTED, "NUVARA_WAR_CLEAR_UNSUPPORTED", "WAR", "0x00000800", "Installed retransfer film is not supported"},
    {NUVARA_WAR_REJECT_BOX_COVER_OPEN, "NUVARA_WAR_REJECT_BOX_COVER_OPEN", "WAR", "0x00000400", "Reject box cover is opened"},
    {NUVARA_WAR_FEEDER_OPEN, "NUVARA_WAR_FEEDER_OPEN", "WAR", "0x00000100", "Feeder cover is opened"},
    {NUVARA_WAR_SYSTEM, "NUVARA_WAR_SYSTEM", "WAR", "0x00000004", "Filesystem error, save files can't be stored. Can sometimes be solved by restarting the printer."},
    {NUVARA_WAR_KVD_NO_AUTO, "NUVARA_WAR_KVD_NO_AUTO", "WAR", "0x00000001", "For tagless ribbons, indicates to the KVD to not automatically set the ribbon"},
    {NUVARA_WAR_NO_LAMINATE, "NUVARA_WAR_NO_LAMINATE", "EX2", "0x00008000", "No lamination film is installed"},
    {NUVARA_WAR_LAMI_COVER_OPEN, "NUVARA_WAR_LAMI_COVER_OPEN", "EX2", "0x00004000", "Lamination module cover is opened"},
    {NUVARA_WAR_LAMINATE_END, "NUVARA_WAR_LAMINATE_END", "EX2", "0x00002000", "Lamination film is used up"},
    {NUVARA_WAR_LAMI_HOPPER_FULL, "NUVARA_WAR_LAMI_HOPPER_FULL", "EX2", "0x00001000", "Lamination module hopper is full"},
    {NUVARA_WAR_LAMINATE_UNSUPPORTED, "NUVARA_WAR_LAMINATE_UNSUPPORTED", "EX2", "0x00000800", "Installed lamination film is not supported"},
    {NUVARA_WAR_LIFT_POSITION, "NUVARA_WAR_LIFT_POSITION", "EX3", "0x00000400", "Default lift position"},
    {NUVARA_WAR_TROLLEY_POSITION, "NUVARA_WAR_TROLLEY_POSITION", "EX3", "0x00000200", "Default trolley position"},
    {NUVARA_WAR_INDENTING_NO_RIBBON, "NUVARA_WAR_INDENTING_NO_RIBBON", "EX4", "0x10000000", "No indenting ribbon is installed"},
    {NUVARA_ERR_HEAD_TEMP, "NUVARA_ERR_HEAD_TEMP", "ERR", "0x20000000", "Job interrupted because the print head temperature was too high"},
    {NUVARA_ERR_NO_OPTION, "NUVARA_ERR_NO_OPTION", "ERR", "0x10000000", "Job needs an option that the printer does not have"},
    {NUVARA_ERR_FEEDER_ERROR, "NUVARA_ERR_FEEDER_ERROR", "ERR", "0x08000000", "Job interrupted by a feeder error"},
    {NUVARA_ERR_RIBBON_ERROR, "NUVARA_ERR_RIBBON_ERROR", "ERR", "0x04000000", "Job interrupted by a ribbon error"},
    {NUVARA_ERR_COVER_OPEN, "NUVARA_ERR_COVER_OPEN", "ERR", "0x02000000", "Job interrupted by an open cover"},
    {NUVARA_ERR_MECHANICAL, "NUVARA_ERR_MECHANICAL", "ERR", "0x01000000", "Mechanical error (card jam, ribbon jam, ...)"},
    {NUVARA_ERR_REJECT_BOX_FULL, "NUVARA_ERR_REJECT_BOX_FULL", "ERR", "0x00800000", "Card sent to reject box but it was full"},
    {NUVARA_ERR_BAD_RIBBON, "NUVARA_ERR_BAD_RIBBON", "ERR", "0x00400000", "Job interrupted because the ribbon is not suitable"},
    {NUVARA_ERR_RIBBON_ENDED, "NUVARA_ERR_RIBBON_ENDED", "ERR", "0x00200000", "Job interrupted because the ribbon is used up"},
    {NUVARA_ERR_HOPPER_FULL, "NUVARA_ERR_HOPPER_FULL", "ERR", "0x00100000", "Job interrupted because the hopper is full"},
    {NUVARA_ERR_BLANK_TRACK, "NUVARA_ERR_BLANK_TRACK", "ERR", "0x00080000", "No data on track after magnetic reading"},
    {NUVARA_ERR_MAGNETIC_DATA, "NUVARA_ERR_MAGNETIC_DATA", "ERR", "0x00040000", "Magnetic data are not valid"},
    {NUVARA_ERR_READ_MAGNETIC, "NUVARA_ERR_READ_MAGNETIC", "ERR", "0x00020000", "Magnetic reading failed"},
    {NUVARA_ERR_WRITE_MAGNETIC, "NUVARA_ERR_WRITE_MAGNETIC", "ERR", "0x00010000", "Magnetic writing failed"},
    {NUVARA_ERR_FEATURE, "NUVARA_ERR_FEATURE", "ERR", "0x00008000", "Job sent is not supported by the printer"},
    {NUVARA_ERR_RET_TEMPERATURE, "NUVARA_ERR_RET_TEMPERATURE", "ERR", "0x00004000", "Retransfer roller couldn't reach its operating temperature in time"},
    {NUVARA_ERR_CLEAR_ERROR, "NUVARA_ERR_CLEAR_ERROR", "ERR", "0x00002000", "Job interrupted by a retransfer film error"},
    {NUVARA_ERR_CLEAR_ENDED, "NUVARA_ERR_CLEAR_ENDED", "ERR", "0x00001000", "Job interrupted because the retransfer film is used up"},
    {NUVARA_ERR_BAD_CLEAR, "NUVARA_ERR_BAD_CLEAR", "ERR", "0x00000800", "Job interrupted because the retransfer film is not suitable"},
    {NUVARA_ERR_REJECT_BOX_COVER_OPEN, "NUVARA_ERR_REJECT_BOX_COVER_OPEN", "ERR", "0x00000400", "Card could not be rejected because the reject box cover is opened"},
    {NUVARA_ERR_CARD_ON_EJECT, "NUVARA_ERR_CARD_ON_EJECT", "ERR", "0x00000200", "Card in eject position was not removed in time (in manual insertion mode)"},
    {NUVARA_ERR_NO_CARD_INSERTED, "NUVARA_ERR_NO_CARD_INSERTED", "ERR", "0x00000100", "No card was presented in time (in manual insertion mode)"},
    {NUVARA_ERR_FEEDER_OPEN, "NUVARA_ERR_FEEDER_OPEN", "ERR", "0x00000080", "Feeder cover was opened during the job"},
    {NUVARA_ERR_INTERNAL_PRINTER, "NUVARA_ERR_INTERNAL_PRINTER", "ERR", "0x00000040", "Internal error detected in in addition to ERR_MECHANICAL_ERROR"},
    {NUVARA_ERR_HARDWARE, "NUVARA_ERR_HARDWARE", "ERR", "0x00000001", "Hardware problem is detected. Support must be contacted. (Call Rem instruction to get error code)"},
    {NUVARA_ERR_LAMI_TEMPERATURE, "NUVARA_ERR_LAMI_TEMPERATURE", "EX2", "0x00000080", "Lamination roller could not reach its operating temperature"},
    {NUVARA_ERR_LAMINATE, "NUVARA_ERR_LAMINATE", "EX2", "0x00000040", "Lamination film error"},
    {NUVARA_ERR_LAMI_MECHANICAL, "NUVARA_ERR_LAMI_MECHANICAL", "EX2", "0x00000020", "Mechanical error in the lamination module"},
    {NUVARA_ERR_LAMINATE_END, "NUVARA_ERR_LAMINATE_END", "EX2", "0x00000010", "Lamination film is used up during the job"},
    {NUVARA_ERR_LAMI_COVER_OPEN, "NUVARA_ERR_LAMI_COVER_OPEN", "EX2", "0x00000008", "Lamination module cover was opened during the job"},
    {NUVARA_RSV_WAR_0X00800000, "NUVARA_RSV_WAR_0X00800000", "WAR", "0x00800000", "Reserved flag WAR:0x00800000"},
    {NUVARA_RSV_WAR_0X00400000, "NUVARA_RSV_WAR_0X00400000", "WAR", "0x00400000", "Reserved flag WAR:0x00400000"},
    {NUVARA_RSV_WAR_0X00004000, "NUVARA_RSV_WAR_0X00004000", "WAR", "0x00004000", "Reserved flag WAR:0x00004000"},
    {NUVARA_RSV_WAR_0X00000080, "NUVARA_RSV_WAR_0X00000080", "WAR", "0x00000080", "Reserved flag WAR:0x00000080"},
    {NUVARA_RSV_WAR_0X00000040, "NUVARA_RSV_WAR_0X00000040", "WAR", "0x00000040", "Reserved flag WAR:0x00000040"},
    {NUVARA_RSV_WAR_0X00000020, "NUVARA_RSV_WAR_0X00000020", "WAR", "0x00000020", "Reserved flag WAR:0x00000020"},
    {NUVARA_RSV_WAR_0X00000010, "NUVARA_RSV_WAR_0X00000010", "WAR", "0x00000010", "Reserved flag WAR:0x00000010"},
    {NUVARA_RSV_WAR_0X00000008, "NUVARA_RSV_WAR_0X00000008", "WAR", "0x00000008", "Reserved flag WAR:0x00000008"},
    {NUVARA_RSV_WAR_0X00000002, "NUVARA_RSV_WAR_0X00000002", "WAR", "0x00000002", "Reserved flag WAR:0x00000002"},
    {NUVARA_RSV_ERR_0X80000000, "NUVARA_RSV_ERR_0X80000000", "ERR", "0x80000000", "Reserved flag ERR:0x80000000"},
    {NUVARA_RSV_ERR_0X40000000, "NUVARA_RSV_ERR_0X40000000", "ERR", "0x40000000", "Reserved flag ERR:0x40000000"},
    {NUVARA_RSV_ERR_0X00000020, "NUVARA_RSV_ERR_0X00000020", "ERR", "0x00000020", "Reserved flag ERR:0x00000020"},
    {NUVARA_RSV_ERR_0X00000010, "NUVARA_RSV_ERR_0X00000010", "ERR", "0x00000010", "Reserved flag ERR:0x00000010"},
    {NUVARA_RSV_ERR_0X00000008, "NUVARA_RSV_ERR_0X00000008", "ERR", "0x00000008", "Reserved flag ERR:0x00000008"},
    {NUVARA_RSV_ERR_0X00000004, "NUVARA_RSV_ERR_0X00000004", "ERR", "0x00000004", "Reserved flag ERR:0x00000004"},
    {NUVARA_RSV_ERR_0X00000002, "NUVARA_RSV_ERR_0X00000002", "ERR", "0x00000002", "Reserved flag ERR:0x00000002"},
    {NUVARA_RSV_EX4_0X40000000, "NUVARA_RSV_EX4_0X40000000", "EX4", "0x40000000", "Reserved flag EX4:0x40000000"},
    {NUVARA_RSV_EX4_0X08000000, "NUVARA_RSV_EX4_0X08000000", "EX4", "0x08000000", "Reserved flag EX4:0x08000000"},
    {NUVARA_RSV_EX4_0X04000000, "NUVARA_RSV_EX4_0X04000000", "EX4", "0x04000000", "Reserved flag EX4:0x04000000"},
    {NUVARA_RSV_EX4_0X02000000, "NUVARA_RSV_EX4_0X02000000", "EX4", "0x02000000", "Reserved flag EX4:0x02000000"},
    {NUVARA_RSV_EX4_0X01000000, "NUVARA_RSV_EX4_0X01000000", "EX4", "0x01000000", "Reserved flag EX4:0x01000000"},
    {NUVARA_RSV_EX4_0X00800000, "NUVARA_RSV_EX4_0X00800000", "EX4", "0x00800000", "Reserved flag EX4:0x00800000"},
    {NUVARA_RSV_EX4_0X00400000, "NUVARA_RSV_EX4_0X00400000", "EX4", "0x00400000", "Reserved flag EX4:0x00400000"},
    {NUVARA_RSV_EX4_0X00200000, "NUVARA_RSV_EX4_0X00200000", "EX4", "0x00200000", "Reserved flag EX4:0x00200000"},
    {NUVARA_RSV_EX4_0X00100000, "NUVARA_RSV_EX4_0X00100000", "EX4", "0x00100000", "Reserved flag EX4:0x00100000"},
    {NUVARA_RSV_EX4_0X00080000, "NUVARA_RSV_EX4_0X00080000", "EX4", "0x00080000", "Reserved flag EX4:0x00080000"},
    {NUVARA_RSV_EX4_0X00040000, "NUVARA_RSV_EX4_0X00040000", "EX4", "0x00040000", "Reserved flag EX4:0x00040000"},
    {NUVARA_RSV_EX4_0X00020000, "NUVARA_RSV_EX4_0X00020000", "EX4", "0x00020000", "Reserved flag EX4:0x00020000"},
    {NUVARA_RSV_EX4_0X00010000, "NUVARA_RSV_EX4_0X00010000", "EX4", "0x00010000", "Reserved flag EX4:0x00010000"},
    {NUVARA_RSV_EX4_0X00008000, "NUVARA_RSV_EX4_0X00008000", "EX4", "0x00008000", "Reserved flag EX4:0x00008000"},
    {NUVARA_RSV_EX4_0X00004000, "NUVARA_RSV_EX4_0X00004000", "EX4", "0x00004000", "Reserved flag EX4:0x00004000"},
    {NUVARA_RSV_EX4_0X00002000, "NUVARA_RSV_EX4_0X00002000", "EX4", "0x00002000", "Reserved flag EX4:0x00002000"},
    {NUVARA_RSV_EX4_0X00001000, "NUVARA_RSV_EX4_0X00001000", "EX4", "0x00001000", "Reserved flag EX4:0x00001000"},
    {NUVARA_RSV_EX4_0X00000800, "NUVARA_RSV_EX4_0X00000800", "EX4", "0x00000800", "Reserved flag EX4:0x00000800"},
    {NUVARA_RSV_EX4_0X00000400, "NUVARA_RSV_EX4_0X00000400", "EX4", "0x00000400", "Reserved flag EX4:0x00000400"},
    {NUVARA_RSV_EX4_0X00000200, "NUVARA_RSV_EX4_0X00000200", "EX4", "0x00000200", "Reserved flag EX4:0x00000200"},
    {NUVARA_RSV_EX4_0X00000100, "NUVARA_RSV_EX4_0X00000100", "EX4", "0x00000100", "Reserved flag EX4:0x00000100"},
    {NUVARA_RSV_EX4_0X00000080, "NUVARA_RSV_EX4_0X00000080", "EX4", "0x00000080", "Reserved flag EX4:0x00000080"},
    {NUVARA_RSV_EX4_0X00000040, "NUVARA_RSV_EX4_0X00000040", "EX4", "0x00000040", "Reserved flag EX4:0x00000040"},
    {NUVARA_RSV_EX4_0X00000020, "NUVARA_RSV_EX4_0X00000020", "EX4", "0x00000020", "Reserved flag EX4:0x00000020"},
    {NUVARA_RSV_EX4_0X00000010, "NUVARA_RSV_EX4_0X00000010", "EX4", "0x00000010", "Reserved flag EX4:0x00000010"},
    {NUVARA_RSV_EX4_0X00000008, "NUVARA_RSV_EX4_0X00000008", "EX4", "0x00000008", "Reserved flag EX4:0x00000008"},
    {NUVARA_RSV_EX4_0X00000004, "NUVARA_RSV_EX4_0X00000004", "EX4", "0x00000004", "Reserved flag EX4:0x00000004"},
    {NUVARA_RSV_EX4_0X00000002, "NUVARA_RSV_EX4_0X00000002", "EX4", "0x00000002", "Reserved flag EX4:0x00000002"},
    {NUVARA_RSV_EX4_0X00000001, "NUVARA_RSV_EX4_0X00000001", "EX4", "0x00000001", "Reserved flag EX4:0x00000001"},
};
// clang-format on

} // namespace

// The base class gets nullptr where a title key could stand. The reference to the handler is kept
// for the connection, so the handler has to outlive this widget's use of it. After construction
// the set of rows stays fixed; only their font and selection change with the reports.
StatusWidget::StatusWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(handler)
{
    // Has to run before the connection is made, because GetStatusInfos() uses _columns without a
    // null test, and that pointer is set in setupWidget(). The qualified name states that this
    // class's own version runs, which is also what a virtual call made inside a constructor would
    // reach.
    StatusWidget::setupWidget();
    // Comes last, so that a report finds the four lists already filled.
    setInternalConnections();
}

// Gives access to the complete table, including the reserved flags that none of the columns shows.
// The reference stays valid while the program runs and the table is const, so callers can iterate
// over it without a copy. The table is a namespace-scope object filled at start-up, so the
// initialiser of a static object in another source file must not rely on it being ready.
const QList<StatusFlagEntry>& StatusWidget::flagTable()
{
    // This is the same list that newColumn() reads, so the names, words and masks found through
    // this method agree with those on the screen.
    return statusFlagTable;
}

// Subscribes to status reports only, because everything that changes in this view comes from the
// status flags; no other kind of report is handled here.
void StatusWidget::setInternalConnections()
{
    // The reports arrive in GetStatusInfos(), which casts them to StatusInfos without a check. The
    // type asked for here and the type cast to there must therefore stay the same.
    connectSetting(_handler, GenericInfos::IT_StatusInfos, true);
}

// Builds the nesting main layout, vertical box, horizontal box, then one vertical box per column.
// Only the horizontal box is kept in a member, since GetStatusInfos() reaches the lists through it
// and no separate list pointers are stored.
void StatusWidget::setupWidget()
{
    mainLayout()->addSpacing(20);
    auto* outer = new QVBoxLayout;
    // Kept for GetStatusInfos(), which goes through its items by index. Anything added to this
    // layout is visited there too, and must either have the shape of a column or be skipped by the
    // tests in that loop.
    _columns = new QHBoxLayout;
    _columns->setSpacing(10);
    // One pass per category. Each pass scans the whole flag table again, which happens only here,
    // when the widget is built.
    for (const Column& column : kColumns) {
        // The layout returned by newColumn() has no parent yet; addLayout() takes it over. The
        // stretch factor 0 is the same for all four columns, so none is favoured when the width is
        // shared out.
        _columns->addLayout(newColumn(column.title, QString::fromLatin1(column.prefix), column.context), 0);
    }
    // This adds a fifth item to _columns, a spacer rather than a layout. It is the reason why
    // GetStatusInfos() tests for a null layout and cannot assume that count() equals the number of
    // columns.
    _columns->addSpacing(10);
    outer->addLayout(_columns);
    // The lists are created without a parent widget. They receive one when their layouts are
    // joined to a layout that is installed on a widget, and the widget then owns and deletes them.
    mainLayout()->addLayout(outer);
}

// Returns a vertical layout with exactly two items: the title at index 0 and the list at index 1.
// GetStatusInfos() fetches the list by that index, so a widget inserted between or before them
// would make it miss the list. The caller has to add the result to a layout, which then owns it.
QLayout* StatusWidget::newColumn(const char* name, const QString& prefix, const char* context)
{
    auto* column = new QVBoxLayout;
    // A null context is turned into an empty string, so both mean the same here. The entries of
    // kColumns pass either "" or "CommonTranslate", so the null case arises only with another
    // caller.
    auto* title = new NuvQLabel(this, name, context != nullptr ? context : "");
    // All four titles share this object name. It suits a style rule that covers them together, but
    // a search by name cannot tell one column from another.
    title->setObjectName(QStringLiteral("statusColumnLabel"));
    // font() gives a reference to a const font, so the change is made on a copy and handed back
    // with setFont(). The family and the size remain those the label already had.
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    title->setFont(font);

    auto* list = new QListWidget;
    list->setFlow(QListView::TopToBottom);
    // Makes the view lay out its items again whenever it is resized.
    list->setResizeMode(QListView::Adjust);
    // Several rows must be able to stay selected together, because GetStatusInfos() uses the
    // selection to show the raised flags and a printer usually has more than one. In this mode a
    // click by the user toggles a row as well; the next report sets each row again from the flag's
    // real state.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // The rows keep the order of the table, so inside a column the flags of the category's own
    // word come before those of the extension words. The list is not sorted afterwards, which
    // means that moving a table row also moves it on the screen.
    for (const StatusFlagEntry& entry : statusFlagTable) {
        const QString entryName = QString::fromLatin1(entry.name);
        // The prefix includes its closing underscore. With "NUVARA_INF_", the name
        // NUVARA_INF_HEATING passes while NUVARA_WAR_COOLING and NUVARA_RSV_WAR_0X00800000 are
        // skipped. The test reads the name and not the word, which matters because the EX words
        // mix several categories.
        if (!entryName.startsWith(prefix)) {
            continue;
        }
        // The words in the table are upper case already, so this changes nothing for the present
        // entries; it keeps labels and tooltips uniform if an entry is written in lower case.
        const QString word = QString::fromLatin1(entry.word).toUpper();
        QString text = entryName;
        // The prefix common to all the names is dropped to keep the rows short: NUVARA_CFG_WIFI
        // becomes "CFG_WIFI". The category stays readable in what is left.
        text.remove(QStringLiteral("NUVARA_"));
        // True for the words EX1 to EX4 and false for CFG, INF, WAR and ERR. Such flags get their
        // word appended: NUVARA_INF_HEATING becomes "INF_HEATING (EX3)". A flag kept in another
        // category's main word gets no suffix: NUVARA_INF_RIBBON_COMPATIBLE shows as
        // "INF_RIBBON_COMPATIBLE", and only its tooltip mentions WAR.
        if (word.contains(QStringLiteral("ex"), Qt::CaseInsensitive)) {
            text = QStringLiteral("%1 (%2)").arg(text, word);
        }
        auto* item = new QListWidgetItem(text);
        // For NUVARA_CFG_WIFI the tooltip reads "CFG 0x00800000" on the first line and "WiFi
        // option is detected" on the second. The three strings go into one arg() call, which
        // replaces the markers in a single pass, so a percent sign inside a description would not
        // be taken for a marker. The mask is text for display; the test of a flag never uses it.
        item->setToolTip(
            QStringLiteral("%1 %2\n%3")
                .arg(word, QString::fromLatin1(entry.mask), QString::fromUtf8(entry.description)));
        // The value is stored as an unsigned integer so that it fits in a QVariant without
        // registering the enumeration. GetStatusInfos() reads it with the same role and casts it
        // back, which makes the row independent of its label: the text may change without
        // affecting which flag is tested. Both sides must keep the same role and type.
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(entry.flag));
        // The list takes ownership of the item, so nothing has to be deleted here.
        list->addItem(item);
    }
    // An empty list has no first row to measure, so it keeps its default minimum height. This
    // would happen for a prefix that matches no entry in the table.
    if (list->count() > 0) {
        // Row 0 stands for all the others, as each row is a single line of text in the same font
        // when the list is built. This has to come after the loop, because there is nothing to
        // measure before the items exist.
        list->setMinimumHeight(kVisibleRows * list->sizeHintForRow(0));
    }
    // Added first and so at index 0; centred over the list.
    column->addWidget(title, 0, Qt::AlignHCenter);
    // Added second and so at index 1, the position from which GetStatusInfos() takes it.
    column->addWidget(list, 0);
    return column;
}

// Brings each row in line with the report. It keeps no earlier state and compares nothing: every
// flag shown is tested again and its row is written whether it changed or not, so a missed report
// leaves no trace once the next one arrives.
void StatusWidget::GetStatusInfos(const GenericInfos& gi)
{
    // The cast is unchecked and is correct because setInternalConnections() asks for status
    // reports only.
    const auto& infos = static_cast<const StatusInfos&>(gi);
    // A reference into the report, not a copy. It is used only during this call and must not be
    // kept, since the report belongs to the caller.
    const nuvara_status_s& status = infos.status();
    // count() covers everything in the row of columns: with the present layout four columns and
    // the closing spacer, so five passes of which the last does no work.
    for (int k = 0; k < _columns->count(); ++k) {
        // layout() returns null for an item that is not a layout, which is how the spacer is
        // recognised.
        QLayout* column = _columns->itemAt(k)->layout();
        // The second test protects the access to index 1 below: a layout with fewer than two items
        // cannot hold a list there.
        if (column == nullptr || column->count() < 2) {
            continue; // the closing spacing
        }
        // Index 1 is where newColumn() put the list. The checked cast gives null for any other
        // kind of widget, and also when the item is not a widget at all, so such a column is
        // passed over.
        auto* list = qobject_cast<QListWidget*>(column->itemAt(1)->widget());
        if (list == nullptr) {
            continue;
        }
        // One font object serves all rows of a list. Only its weight is changed, and it is set
        // anew for each row, so a bold row does not affect the one after it.
        QFont font;
        // Visits all rows, including those scrolled out of sight, so that scrolling never uncovers
        // an outdated mark.
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            // Reverses what newColumn() stored: the unsigned value under the user role becomes the
            // library's enumeration again.
            const auto flag = static_cast<nuvara_flag_e>(item->data(Qt::UserRole).toUInt());
            // The library finds the right word and bit from the flag's value, so this loop needs
            // neither the word nor the mask of the table. The result is an integer, and any value
            // other than 0 counts as raised.
            const bool on = nuvara_status_is_on(&status, flag) != 0;
            // Both weights are named explicitly: a flag that has dropped since the last report has
            // to go back to normal, not just stay as it was.
            font.setWeight(on ? QFont::Bold : QFont::Normal);
            item->setFont(font);
            // Written for raised and dropped flags alike. This clears the marks of flags that are
            // no longer on and also undoes any selection the user made by clicking. Together with
            // the bold font it shows a raised flag in two ways.
            item->setSelected(on);
        }
    }
}
