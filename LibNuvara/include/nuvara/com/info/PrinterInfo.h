#pragma once

#include <nuvara/c/nuvara_device_types.h>

#include <cstdint>
#include <string>

namespace nuvara {

// Identity, versions and fitted options of one printer, as a connection reads
// them. A new record is all zeros and empty texts. Everything but name, type,
// mark and hasRewrite is kept in the printer's information cache (Cache).
struct PrinterInfo
{
    std::string name; // printer name or URI the connection was opened on
    int type = 0;     // connection family: 1 text protocol, 2 Montaro
    nuvara_mark_e mark = NUVARA_MARK_INVALIDMARK;
    nuvara_model_e model = NUVARA_MODEL_INVALIDMODEL;
    std::uint32_t modelId = 0; // numeric model identifier the printer reports; 0 when none
    std::string firmwareVersion;
    std::string serialNumber;
    std::string printHeadKitNumber;
    bool hasFlip = false;
    bool hasEthernet = false;
    bool hasWifi = false;
    bool hasLaminator = false;
    bool hasLaminator2 = false;
    bool hasMagEnc = false; // ISO or JIS magnetic head
    bool hasJisMagEnc = false;
    bool hasContactEnc = false;
    bool hasContactLessEnc = false;
    bool hasLcd = false;
    bool hasLisquel = false;
    bool hasLock = false;
    bool hasScanner = false;
    bool isRetransfer = false;
    std::uint32_t insertionCaps = 0; // nuvara_intray_e bits the printer accepts
    std::uint32_t ejectionCaps = 0;  // nuvara_outtray_e bits usable for ejecting
    std::uint32_t rejectionCaps = 0; // nuvara_outtray_e bits usable for rejecting a faulty card
    std::string lcdFwVersion;
    std::string lcdGraphVersion;
    std::string zone; // zone text as the printer reports it
    std::string scannerFwVersion;
    bool hasRewrite = false; // from the configuration flags; never cached
};

} // namespace nuvara
