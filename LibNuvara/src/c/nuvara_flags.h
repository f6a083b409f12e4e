#ifndef NUVARA_FLAGS_H
#define NUVARA_FLAGS_H

/*
 * Status flags of the printer's hardware status.
 *
 * A text-protocol printer reports eight 32-bit status words: CFG
 * (configuration), INF (information), WAR (warning), ERR (error) and the
 * extension words EX1 to EX4. Every one of their 256 bits has a flag here.
 * The numbering is not word * 32 + bit: flags are numbered by kind
 * (configuration 0-51, information 52-150, warning 151-180, error 181-210,
 * reserved bits 211-255), inside a kind word by word in the order CFG, INF,
 * WAR, ERR, EX1 to EX4, and inside a word from the highest bit down. The kind
 * tells the meaning, not the word: configuration flags also live in EX1 to
 * EX4, NUVARA_INF_RIBBON_COMPATIBLE lives in WAR, and so on. Reserved bits are
 * named after their word and mask.
 *
 * Each enumeration ends with a sentinel that is no flag: it makes the type a
 * signed 32-bit integer, so that any flag number a caller hands over is a
 * valid value of the type (and simply not a flag when out of range).
 *
 * Terms used in the names: CLEAR is the clear film of retransfer printers;
 * LAMI and LAMINATE are the lamination module and its film; WRONG_ZONE means
 * that the ribbon is not of the printer's sales zone (ALERT: few prints left
 * before printing is blocked, EXPIRED: printing is blocked).
 *
 * Some flags whose names do not say it all:
 * - NUVARA_CFG_X01, _X02, _R02, _X04, _S01, _X20, _TAVIK200, _TAVIK100,
 *   _KIOSK, _KIVRA, _OSKEL, _DORVA, _GISTO: model-family bits; a printer
 *   raises the one of its family. NUVARA_CFG_OEM: a rebranded product.
 * - NUVARA_CFG_EXTENSION_1 (CFG) and NUVARA_CFG_EXTENSION_2 to _5 (top bit of
 *   EX1 to EX4): the next extension word is in use.
 * - NUVARA_CFG_HOPPER is set by no printer. NUVARA_CFG_MEM_LAMINATION_MODULE_2:
 *   the printer has once seen two lamination modules at the same time.
 *   NUVARA_CFG_WIFI: Wi-Fi detected; NUVARA_CFG_WIFI_ENA: Wi-Fi activated.
 * - NUVARA_INF_CLAIM: the suite's service prints on the printer.
 *   NUVARA_INF_PCSVC_LOCKED: the suite's service supervises the printer.
 *   NUVARA_INF_SYNCH_CARDELO: the suite's service shows a pop-up.
 *   NUVARA_INF_PRINTER_MASTER: error management is left to the printer.
 *   NUVARA_INF_NO_LAMINATION_TO_DO: the laminator passes cards through.
 *   NUVARA_INF_RIBBON_COMPATIBLE: a compatible ribbon is installed.
 * - NUVARA_INF_CLEAN_LAST_OUTWARRANTY: cleaning is mandatory and the next card
 *   loses the warranty; NUVARA_INF_CLEAN_OUTWARRANTY: the warranty is lost.
 *   NUVARA_INF_CLEAN_2ND_PASS: cleaning needs its second cleaning card.
 * - NUVARA_WAR_KVD_NO_AUTO: for a ribbon without tag, software must not pick
 *   the ribbon type by itself.
 * - NUVARA_ERR_FEATURE: the job asks for something the printer cannot do.
 *   NUVARA_ERR_NO_CARD_INSERTED: no card was presented in time for manual
 *   insertion.
 */
typedef enum nuvara_flag_e {
    NUVARA_CFG_X01                               = 0,
    NUVARA_CFG_X02                               = 1,
    NUVARA_CFG_R02                               = 2,
    NUVARA_CFG_X04                               = 3,
    NUVARA_CFG_EXTENSION_1                       = 4,
    NUVARA_CFG_S01                               = 5,
    NUVARA_CFG_X20                               = 6,
    NUVARA_CFG_TAVIK200                          = 7,
    NUVARA_CFG_WIFI                              = 8,
    NUVARA_CFG_ETHERNET                          = 9,
    NUVARA_CFG_USB_OVER_IP                       = 10,
    NUVARA_CFG_FLIP                              = 11,
    NUVARA_CFG_CONTACTLESS                       = 12,
    NUVARA_CFG_SMART                             = 13,
    NUVARA_CFG_MAGNETIC                          = 14,
    NUVARA_CFG_REWRITE                           = 15,
    NUVARA_CFG_FEED_MANUALLY                     = 16,
    NUVARA_CFG_FEED_BY_CDE                       = 17,
    NUVARA_CFG_FEED_BY_FEEDER                    = 18,
    NUVARA_CFG_EJECT_REVERSE                     = 19,
    NUVARA_CFG_FEED_CDE_REVERSE                  = 20,
    NUVARA_CFG_EXTENDED_RESOLUTION               = 21,
    NUVARA_CFG_LCD                               = 22,
    NUVARA_CFG_LOCK                              = 23,
    NUVARA_CFG_OEM                               = 24,
    NUVARA_CFG_JIS_MAG_HEAD                      = 25,
    NUVARA_CFG_REJECT_SLOT                       = 26,
    NUVARA_CFG_IO_EXT                            = 27,
    NUVARA_CFG_MONO_ONLY                         = 28,
    NUVARA_CFG_TAVIK100                          = 29,
    NUVARA_CFG_LISQ                              = 30,
    NUVARA_CFG_WIFI_ENA                          = 31,
    NUVARA_CFG_EXTENSION_2                       = 32,
    NUVARA_CFG_KIOSK                             = 33,
    NUVARA_CFG_KIVRA                             = 34,
    NUVARA_CFG_OSKEL                             = 35,
    NUVARA_CFG_DORVA                             = 36,
    NUVARA_CFG_GISTO                             = 37,
    NUVARA_CFG_SCANNER                           = 38,
    NUVARA_CFG_MEM_LAMINATION_MODULE_2           = 39,
    NUVARA_CFG_SEICO_FEEDER                      = 40,
    NUVARA_CFG_KYTRONIC_FEEDER                   = 41,
    NUVARA_CFG_HOPPER                            = 42,
    NUVARA_CFG_LAMINATOR                         = 43,
    NUVARA_CFG_BEZEL                             = 44,
    NUVARA_CFG_EXTENSION_3                       = 45,
    NUVARA_CFG_LAMINATION_MODULE_2               = 46,
    NUVARA_CFG_EXTENSION_4                       = 47,
    NUVARA_CFG_REGULATION_TEMP_HMD               = 48,
    NUVARA_CFG_BRIDGE                            = 49,
    NUVARA_CFG_INDENTING                         = 50,
    NUVARA_CFG_EXTENSION_5                       = 51,
    NUVARA_INF_CLAIM                             = 52,
    NUVARA_INF_CARD_HOPPER                       = 53,
    NUVARA_INF_CARD_FEEDER                       = 54,
    NUVARA_INF_CARD_FLIP                         = 55,
    NUVARA_INF_CARD_CONTACTLESS                  = 56,
    NUVARA_INF_CARD_SMART                        = 57,
    NUVARA_INF_CARD_PRINT                        = 58,
    NUVARA_INF_CARD_EJECT                        = 59,
    NUVARA_INF_PRINTER_MASTER                    = 60,
    NUVARA_INF_PCSVC_LOCKED                      = 61,
    NUVARA_INF_SLEEP_MODE                        = 62,
    NUVARA_INF_UNKNOWN_RIBBON                    = 63,
    NUVARA_INF_RIBBON_LOW                        = 64,
    NUVARA_INF_CLEANING_MANDATORY                = 65,
    NUVARA_INF_CLEANING                          = 66,
    NUVARA_INF_RESET                             = 67,
    NUVARA_INF_CLEAN_OUTWARRANTY                 = 68,
    NUVARA_INF_CLEAN_LAST_OUTWARRANTY            = 69,
    NUVARA_INF_CLEAN_2ND_PASS                    = 70,
    NUVARA_INF_READY_FOR_CLEANING                = 71,
    NUVARA_INF_CLEANING_ADVANCED                 = 72,
    NUVARA_INF_WRONG_ZONE_RIBBON                 = 73,
    NUVARA_INF_RIBBON_CHANGED                    = 74,
    NUVARA_INF_CLEANING_REQUIRED                 = 75,
    NUVARA_INF_PRINTING_RUNNING                  = 76,
    NUVARA_INF_ENCODING_RUNNING                  = 77,
    NUVARA_INF_CLEANING_RUNNING                  = 78,
    NUVARA_INF_WRONG_ZONE_ALERT                  = 79,
    NUVARA_INF_WRONG_ZONE_EXPIRED                = 80,
    NUVARA_INF_SYNCH_CARDELO                     = 81,
    NUVARA_INF_UPDATING_FIRMWARE                 = 82,
    NUVARA_INF_BUSY                              = 83,
    NUVARA_INF_RIBBON_COMPATIBLE                 = 84,
    NUVARA_INF_NO_LAMINATION_TO_DO               = 85,
    NUVARA_INF_LAMI_ALLOW_TO_INSERT              = 86,
    NUVARA_INF_LAMINATING_RUNNING                = 87,
    NUVARA_INF_CLEAN_REMINDER                    = 88,
    NUVARA_INF_LAMI_TEMP_NOT_READY               = 89,
    NUVARA_INF_SYNCHRONOUS_MODE                  = 90,
    NUVARA_INF_LCD_BUT_ACK                       = 91,
    NUVARA_INF_LCD_BUT_OK                        = 92,
    NUVARA_INF_LCD_BUT_RETRY                     = 93,
    NUVARA_INF_LCD_BUT_CANCEL                    = 94,
    NUVARA_INF_FEEDER_NEAR_EMPTY                 = 95,
    NUVARA_INF_FEEDER1_EMPTY                     = 96,
    NUVARA_INF_FEEDER2_EMPTY                     = 97,
    NUVARA_INF_FEEDER3_EMPTY                     = 98,
    NUVARA_INF_FEEDER4_EMPTY                     = 99,
    NUVARA_INF_FEEDER1_NEAR_EMPTY                = 100,
    NUVARA_INF_FEEDER2_NEAR_EMPTY                = 101,
    NUVARA_INF_FEEDER3_NEAR_EMPTY                = 102,
    NUVARA_INF_FEEDER4_NEAR_EMPTY                = 103,
    NUVARA_INF_SA_PROCESSING                     = 104,
    NUVARA_INF_SCP_PROCESSING                    = 105,
    NUVARA_INF_OPT_PROCESSING                    = 106,
    NUVARA_INF_X08_PRINTER_UNLOCKED              = 107,
    NUVARA_INF_X08_FEEDER_OPEN                   = 108,
    NUVARA_INF_X08_EJECTBOX_FULL                 = 109,
    NUVARA_INF_X08_PRINT_UNLOCKED                = 110,
    NUVARA_INF_LAMINATE_UNKNOWN                  = 111,
    NUVARA_INF_LAMINATE_LOW                      = 112,
    NUVARA_INF_LAMI_CARD                         = 113,
    NUVARA_INF_LAMI_CLEANING_RUNNING             = 114,
    NUVARA_INF_LAMI_UPDATING_FIRMWARE            = 115,
    NUVARA_INF_LAMI_READY_FOR_CLEANING           = 116,
    NUVARA_INF_CARD_REAR                         = 117,
    NUVARA_INF_CLEAR_UNKNOWN                     = 118,
    NUVARA_INF_CLEAR_LOW                         = 119,
    NUVARA_INF_WRONG_ZONE_CLEAR                  = 120,
    NUVARA_INF_CLEAR_CHANGED                     = 121,
    NUVARA_INF_WRONG_ZONE_CLEAR_ALERT            = 122,
    NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED          = 123,
    NUVARA_INF_RETRANSFER_RUNNING                = 124,
    NUVARA_INF_HEATING                           = 125,
    NUVARA_INF_RX_COM_ALIVE                      = 126,
    NUVARA_INF_CARD_MAN_FEED                     = 127,
    NUVARA_INF_HEAT_ROLLER_WORN_OUT              = 128,
    NUVARA_INF_ETH_CONF_CHANGED                  = 129,
    NUVARA_INF_LOCK                              = 130,
    NUVARA_INF_LIFT_CARD_INSIDE                  = 131,
    NUVARA_INF_LIFT_POS_EMBOSSER                 = 132,
    NUVARA_INF_LIFT_POS_TROLLEY                  = 133,
    NUVARA_INF_LAMI_CLEANING                     = 134,
    NUVARA_INF_UNLOCKED                          = 135,
    NUVARA_INF_BEZEL_CARD_OUTSIDE                = 136,
    NUVARA_INF_BEZEL_CARD_RE_INSERT              = 137,
    NUVARA_INF_BEZEL_CARD_EJECT                  = 138,
    NUVARA_INF_BEZEL_CARD_INSERT                 = 139,
    NUVARA_INF_TROLLEY_POSITION                  = 140,
    NUVARA_INF_INDENTING_RUNNING                 = 141,
    NUVARA_INF_CARD_IN_TROLLEY                   = 142,
    NUVARA_INF_REJECTBOX1_FULL                   = 143,
    NUVARA_INF_CARD_BRIDGE                       = 144,
    NUVARA_INF_CARD_INDENTING                    = 145,
    NUVARA_INF_BRIDGE_UPDATING_FIRMWARE          = 146,
    NUVARA_INF_PHYSICAL_COVER_OPEN               = 147,
    NUVARA_INF_CASSETTE_PRESENCE                 = 148,
    NUVARA_INF_FLASHDRIVE_COPY                   = 149,
    NUVARA_INF_INDENTING_LOW                     = 150,
    NUVARA_WAR_POWER_SUPPLY                      = 151,
    NUVARA_WAR_REMOVE_RIBBON                     = 152,
    NUVARA_WAR_ASSOCIATION                       = 153,
    NUVARA_WAR_RECEPTACLE_OPEN                   = 154,
    NUVARA_WAR_REJECT_BOX_FULL                   = 155,
    NUVARA_WAR_CARD_ON_EJECT                     = 156,
    NUVARA_WAR_WAIT_CARD                         = 157,
    NUVARA_WAR_FEEDER_EMPTY                      = 158,
    NUVARA_WAR_COOLING                           = 159,
    NUVARA_WAR_HOPPER_FULL                       = 160,
    NUVARA_WAR_RIBBON_ENDED                      = 161,
    NUVARA_WAR_PRINTER_LOCKED                    = 162,
    NUVARA_WAR_COVER_OPEN                        = 163,
    NUVARA_WAR_NO_RIBBON                         = 164,
    NUVARA_WAR_UNSUPPORTED_RIBBON                = 165,
    NUVARA_WAR_NO_CLEAR                          = 166,
    NUVARA_WAR_CLEAR_END                         = 167,
    NUVARA_WAR_CLEAR_UNSUPPORTED                 = 168,
    NUVARA_WAR_REJECT_BOX_COVER_OPEN             = 169,
    NUVARA_WAR_FEEDER_OPEN                       = 170,
    NUVARA_WAR_SYSTEM                            = 171,
    NUVARA_WAR_KVD_NO_AUTO                       = 172,
    NUVARA_WAR_NO_LAMINATE                       = 173,
    NUVARA_WAR_LAMI_COVER_OPEN                   = 174,
    NUVARA_WAR_LAMINATE_END                      = 175,
    NUVARA_WAR_LAMI_HOPPER_FULL                  = 176,
    NUVARA_WAR_LAMINATE_UNSUPPORTED              = 177,
    NUVARA_WAR_LIFT_POSITION                     = 178,
    NUVARA_WAR_TROLLEY_POSITION                  = 179,
    NUVARA_WAR_INDENTING_NO_RIBBON               = 180,
    NUVARA_ERR_HEAD_TEMP                         = 181,
    NUVARA_ERR_NO_OPTION                         = 182,
    NUVARA_ERR_FEEDER_ERROR                      = 183,
    NUVARA_ERR_RIBBON_ERROR                      = 184,
    NUVARA_ERR_COVER_OPEN                        = 185,
    NUVARA_ERR_MECHANICAL                        = 186,
    NUVARA_ERR_REJECT_BOX_FULL                   = 187,
    NUVARA_ERR_BAD_RIBBON                        = 188,
    NUVARA_ERR_RIBBON_ENDED                      = 189,
    NUVARA_ERR_HOPPER_FULL                       = 190,
    NUVARA_ERR_BLANK_TRACK                       = 191,
    NUVARA_ERR_MAGNETIC_DATA                     = 192,
    NUVARA_ERR_READ_MAGNETIC                     = 193,
    NUVARA_ERR_WRITE_MAGNETIC                    = 194,
    NUVARA_ERR_FEATURE                           = 195,
    NUVARA_ERR_RET_TEMPERATURE                   = 196,
    NUVARA_ERR_CLEAR_ERROR                       = 197,
    NUVARA_ERR_CLEAR_ENDED                       = 198,
    NUVARA_ERR_BAD_CLEAR                         = 199,
    NUVARA_ERR_REJECT_BOX_COVER_OPEN             = 200,
    NUVARA_ERR_CARD_ON_EJECT                     = 201,
    NUVARA_ERR_NO_CARD_INSERTED                  = 202,
    NUVARA_ERR_FEEDER_OPEN                       = 203,
    NUVARA_ERR_INTERNAL_PRINTER                  = 204,
    NUVARA_ERR_HARDWARE                          = 205,
    NUVARA_ERR_LAMI_TEMPERATURE                  = 206,
    NUVARA_ERR_LAMINATE                          = 207,
    NUVARA_ERR_LAMI_MECHANICAL                   = 208,
    NUVARA_ERR_LAMINATE_END                      = 209,
    NUVARA_ERR_LAMI_COVER_OPEN                   = 210,
    NUVARA_RSV_WAR_0X00800000                    = 211,
    NUVARA_RSV_WAR_0X00400000                    = 212,
    NUVARA_RSV_WAR_0X00004000                    = 213,
    NUVARA_RSV_WAR_0X00000080                    = 214,
    NUVARA_RSV_WAR_0X00000040                    = 215,
    NUVARA_RSV_WAR_0X00000020                    = 216,
    NUVARA_RSV_WAR_0X00000010                    = 217,
    NUVARA_RSV_WAR_0X00000008                    = 218,
    NUVARA_RSV_WAR_0X00000002                    = 219,
    NUVARA_RSV_ERR_0X80000000                    = 220,
    NUVARA_RSV_ERR_0X40000000                    = 221,
    NUVARA_RSV_ERR_0X00000020                    = 222,
    NUVARA_RSV_ERR_0X00000010                    = 223,
    NUVARA_RSV_ERR_0X00000008                    = 224,
    NUVARA_RSV_ERR_0X00000004                    = 225,
    NUVARA_RSV_ERR_0X00000002                    = 226,
    NUVARA_RSV_EX4_0X40000000                    = 227,
    NUVARA_RSV_EX4_0X08000000                    = 228,
    NUVARA_RSV_EX4_0X04000000                    = 229,
    NUVARA_RSV_EX4_0X02000000                    = 230,
    NUVARA_RSV_EX4_0X01000000                    = 231,
    NUVARA_RSV_EX4_0X00800000                    = 232,
    NUVARA_RSV_EX4_0X00400000                    = 233,
    NUVARA_RSV_EX4_0X00200000                    = 234,
    NUVARA_RSV_EX4_0X00100000                    = 235,
    NUVARA_RSV_EX4_0X00080000                    = 236,
    NUVARA_RSV_EX4_0X00040000                    = 237,
    NUVARA_RSV_EX4_0X00020000                    = 238,
    NUVARA_RSV_EX4_0X00010000                    = 239,
    NUVARA_RSV_EX4_0X00008000                    = 240,
    NUVARA_RSV_EX4_0X00004000                    = 241,
    NUVARA_RSV_EX4_0X00002000                    = 242,
    NUVARA_RSV_EX4_0X00001000                    = 243,
    NUVARA_RSV_EX4_0X00000800                    = 244,
    NUVARA_RSV_EX4_0X00000400                    = 245,
    NUVARA_RSV_EX4_0X00000200                    = 246,
    NUVARA_RSV_EX4_0X00000100                    = 247,
    NUVARA_RSV_EX4_0X00000080                    = 248,
    NUVARA_RSV_EX4_0X00000040                    = 249,
    NUVARA_RSV_EX4_0X00000020                    = 250,
    NUVARA_RSV_EX4_0X00000010                    = 251,
    NUVARA_RSV_EX4_0X00000008                    = 252,
    NUVARA_RSV_EX4_0X00000004                    = 253,
    NUVARA_RSV_EX4_0X00000002                    = 254,
    NUVARA_RSV_EX4_0X00000001                    = 255,
    NUVARA_FLAG_INT32_                           = (-2147483647 - 1) /* not a flag */
} nuvara_flag_e;

/*
 * Flags of the extended-status word (ESV). The printer never sends this word:
 * the I/O code and the service's supervision keep it.
 */
typedef enum nuvara_esv_flag_e {
    NUVARA_ESV_STATUS_DISABLED          = 256, /* status reading off, or the printer gave no status */
    NUVARA_ESV_SUPERVISED               = 257, /* the service supervises the printer (or a direct read succeeded) */
    NUVARA_ESV_SUPERVISION_INITIALIZING = 258, /* the service is deciding whether to supervise it */
    NUVARA_ESV_SUPERVISION_DECIDED      = 259, /* the service has decided, with or without NUVARA_ESV_SUPERVISED */
    NUVARA_ESV_OFFLINE                  = 260, /* the printer does not answer */
    NUVARA_ESV_SLEEP_MODE_FULL          = 261, /* full sleep mode, raised by the service */
    NUVARA_RSV_ESV_0X00000040           = 262, /* reserved; nothing sets it */
    NUVARA_ESV_FLAG_INT32_              = (-2147483647 - 1) /* not a flag */
} nuvara_esv_flag_e;

#endif /* NUVARA_FLAGS_H */
