#ifndef NUVARA_INFO_H
#define NUVARA_INFO_H

/*
 * Descriptive information of a printer as the function interface hands it
 * over: plain records a caller keeps without owning any library object.
 *
 * Every text is zero-terminated within its fixed width; a longer value is cut
 * to the width minus one character. Integers are 32-bit in host order, flags
 * one byte holding 0 or 1.
 */

#include <nuvara/c/nuvara_device_types.h>

#include <stdbool.h>
#include <stdint.h>

/* Where an information read takes its answer from. Modes outside 0 to 2 are
 * refused by the readers (-1, nothing asked). */
typedef enum nuvara_cache_e
{
    NUVARA_CACHE_WRITE = 0,    /* ask the printer; a successful answer refreshes the cache file */
    NUVARA_CACHE_FALLBACK = 1, /* as 0; when the printer cannot answer, the cache file answers */
    NUVARA_CACHE_READ = 2,     /* the cache file only */
    NUVARA_CACHE_INT32_ = (-2147483647 - 1) /* not a mode; keeps any int a valid value of the type */
} nuvara_cache_e;

/* The network interfaces of a printer. */
typedef enum nuvara_network_interface_type_e
{
    NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET = 0,
    NUVARA_NETWORK_INTERFACE_TYPE_WIFI = 1,
    NUVARA_NETWORK_INTERFACE_TYPE_INT32_ = (-2147483647 - 1) /* not an interface type */
} nuvara_network_interface_type_e;

/* Identity, versions, fitted options and card path capabilities. */
typedef struct nuvara_info_s
{
    char name[128]; /* printer name or URI as the connection's I/O knows it */
    int type;       /* connection family: 1 text protocol, 2 Montaro */
    nuvara_mark_e mark;
    char markName[32]; /* display name of the mark, empty when unknown */
    nuvara_model_e model;
    char modelName[32]; /* display name of the model, empty when unknown */
    uint32_t modelId;   /* the printer's numeric type code; 0 on the Montaro family */
    char firmwareVersion[16];
    char serialNumber[16];
    char printHeadKitNumber[16];
    char zone[16];
    bool hasFlip;
    bool hasEthernet;
    bool hasWifi;
    bool hasLaminator;
    bool hasLaminator2;
    bool hasMagEnc; /* ISO or JIS magnetic head */
    bool hasJisMagEnc;
    bool hasContactEnc;
    bool hasContactLessEnc;
    bool hasLcd;
    bool hasLisquel;
    bool hasLock;
    bool hasScanner;
    bool isRetransfer;
    uint32_t insertionCaps; /* nuvara_intray_e bits the printer accepts */
    uint32_t ejectionCaps;  /* nuvara_outtray_e bits usable for ejecting */
    uint32_t rejectionCaps; /* nuvara_outtray_e bits usable for rejecting */
    char lcdFwVersion[16];
    char lcdGraphVersion[16];
    char scannerFwVersion[64];
} nuvara_info_s;

/* The colour ribbon or the retransfer film. */
typedef struct nuvara_ribbon_s
{
    char description[64];
    char zone[8];
    int type; /* ribbon catalogue type, -1 when unknown */
    int capacity;
    int remaining;
    int progress;
    char productCode[16];
    uint32_t batchNumber;
    char buildAt[24]; /* manufacturing date text */
    char serialNumber[24];
    char internalCode[24];
} nuvara_ribbon_s;

/* Card counters and cleaning state of the print head. */
typedef struct nuvara_cleaning_s
{
    int totalCardCount;
    int cardCount; /* cards since the last cleaning */
    int cardCountBeforeWarning;
    int cardCountBeforeWarrantyLost;
    int cardCountAtLastCleaning;
    int regularCleaningCount;
    int advancedCleaningCount;
    bool printHeadUnderWarranty;
    int warningThreshold;      /* card count at which cleaning is advised */
    int warrantyLostThreshold; /* card count at which cleaning is mandatory */
} nuvara_cleaning_s;

/* One network interface. */
typedef struct nuvara_network_interface_s
{
    nuvara_network_interface_type_e type; /* the interface asked for */
    char ip[16];
    char netmask[16];
    char gateway[16];
    char mip[16];       /* the printer's Rmip answer, unparsed */
    char reserved1[64]; /* always empty */
    char reserved2[64];
    char reserved3[64];
    char mac[24];
} nuvara_network_interface_s;

#endif /* NUVARA_INFO_H */
