#pragma once

#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/MtarRecords.h>

namespace nuvara {

// Hardware status of the Montaro printers: the last status block and sensor
// block read by the Montaro connection, with the readiness rules of this
// family taken from the state bits (byte 0 of the status block).
//
// The blocks are not decoded into the status words: a new object carries the
// fixed configuration of the family (FLIP, ETHERNET and LOCK on, WIFI, LCD and
// LISQ off) and the words change only when a caller sets flags itself. A
// plain value without a lock.
class MtarHwStatus : public HardwareStatus
{
public:
    // Type 2, both blocks zero, the fixed configuration flags.
    MtarHwStatus();
    MtarHwStatus(const MtarHwStatus&) = default;
    MtarHwStatus& operator=(const MtarHwStatus&) = default;
    ~MtarHwStatus() override;

    // Copies both blocks; the status words stay as they are. Always true.
    bool setData(const MtarStatusInfo2& status, const MtarSenseInfo& sense);

    // MRDY and IRDY.
    bool isReadyToPrint() const override;
    // MERR.
    bool isInErrorState() const override;
    // MPRT.
    bool isPrinting() const override;

    bool isMRDY() const;
    bool isMBSY() const;
    bool isMERR() const;
    bool isMPRT() const;
    bool isIRDY() const;
    bool isIBSY() const;

    const MtarStatusInfo2& statusInfo() const { return status_; }
    const MtarSenseInfo& senseInfo() const { return sense_; }

    // The state bits of byte 0 of the status block.
    static constexpr std::uint8_t kMRDY = 0x01;
    static constexpr std::uint8_t kMBSY = 0x02;
    static constexpr std::uint8_t kMERR = 0x04;
    static constexpr std::uint8_t kMPRT = 0x08;
    static constexpr std::uint8_t kIRDY = 0x10;
    static constexpr std::uint8_t kIBSY = 0x20;

private:
    bool stateHas(std::uint8_t mask) const { return (status_.state & mask) == mask; }

    MtarStatusInfo2 status_{};
    MtarSenseInfo sense_{};
};

} // namespace nuvara
