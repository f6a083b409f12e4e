#pragma once

#include <nuvara/c/nuvara_status.h>
#include <nuvara/com/HardwareStatus.h>

#include <cstdint>
#include <string>

namespace nuvara {

// Hardware status of the text-protocol printers: the status words plus the
// session that holds the printer (0 free, 2 printing), and the readiness rules
// of this family.
//
// It reads and writes the three forms of a text-protocol status:
// - the binary status block that the printer appends to every reply
//   (setData), all values big-endian:
//     byte 0 = 16, CFG INF WAR ERR (4 bytes each), byte 17 = 2, session (2 bytes),
//     then 0 to 4 entries of a length byte 4 and an extension word;
// - the hexadecimal text: CFG INF WAR ERR and each extension word as eight
//   hexadecimal digits, optionally ":" and the session in decimal (setDataHex,
//   setString, toString);
// - the function interface's record nuvara_status_s.
//
// A plain value without a lock; decoding never throws. A refused decode
// changes nothing, except a block with a bad session length, which leaves the
// four main words of the block behind (see setData).
class NuvHwStatus : public HardwareStatus
{
public:
    // Type 1, everything 0.
    NuvHwStatus();
    // The eight words and the session of the record; extension count 4, ESV 0.
    explicit NuvHwStatus(const nuvara_status_s& record);
    NuvHwStatus(const NuvHwStatus&) = default;
    NuvHwStatus& operator=(const NuvHwStatus&) = default;
    ~NuvHwStatus() override;

    // Decodes a binary status block of `size` bytes; nothing past `size` is
    // read. False for no data, a first byte other than 16, fewer than 20 bytes
    // (status unchanged in those three cases) or a session length other than
    // 2 (CFG to ERR already replaced). On success EX1 to EX4 are the words of
    // the first four well-formed extension entries, 0 for the others, and the
    // extension count is 4.
    bool setData(const char* data, unsigned long size);

    // Decodes a zero-terminated hexadecimal text (at least 32 characters, else
    // false and unchanged) and a zero-terminated decimal session text (null
    // reads as 0). Groups that are not hexadecimal read as their leading
    // digits. `kivra` translates the Kivra family's own bit layout afterwards.
    bool setDataHex(const char* hex, const char* session, bool kivra);

    // Decodes "<hex>:<session>"; false and unchanged without ":" or for a null
    // text.
    bool setString(const char* text);

    // The hexadecimal text in upper case with the first extensionCount()
    // extension words, then ":" and the session when `withSession`.
    std::string toString(bool withSession) const;

    // Writes the eight words and the session into `record`; returns `record`
    // (null and nothing written for null).
    nuvara_status_s* copyTo(nuvara_status_s* record) const;

    // Words, session, extension count and ESV; the type is not compared.
    bool operator==(const NuvHwStatus& other) const;
    bool operator!=(const NuvHwStatus& other) const;

    bool isReadyToPrint() const override;
    bool isInErrorState() const override;
    bool isPrinting() const override;
    // An operator must act first (cover, ribbon, hoppers, feeder, laminator film).
    bool needUserAction() const;
    // Warnings after which a print counts as failed, as an error state does.
    bool isPrintOnError() const;
    bool isSessionFree() const;

    std::uint16_t sessionId() const { return sessionId_; }

private:
    void _trKivraFlags();

    std::uint16_t sessionId_ = 0;
};

} // namespace nuvara
