#pragma once

#include <nuvara/c/nuvara_family.h>
#include <nuvara/c/nuvara_flags.h>

#include <cstdint>

namespace nuvara {

class Connection;
class HardwareStatus;

// Word accessors of the status flag table, one pair per word: the value and a
// modifiable reference. Every flag of nuvara_flag_e reaches its word through
// one of the first eight pairs, every flag of nuvara_esv_flag_e through the
// ESV pair.
std::uint32_t _get_cfg(const HardwareStatus& status);
std::uint32_t _get_inf(const HardwareStatus& status);
std::uint32_t _get_war(const HardwareStatus& status);
std::uint32_t _get_err(const HardwareStatus& status);
std::uint32_t _get_ex1(const HardwareStatus& status);
std::uint32_t _get_ex2(const HardwareStatus& status);
std::uint32_t _get_ex3(const HardwareStatus& status);
std::uint32_t _get_ex4(const HardwareStatus& status);
std::uint32_t _get_esv(const HardwareStatus& status);
std::uint32_t& _get_cfg_ref(HardwareStatus& status);
std::uint32_t& _get_inf_ref(HardwareStatus& status);
std::uint32_t& _get_war_ref(HardwareStatus& status);
std::uint32_t& _get_err_ref(HardwareStatus& status);
std::uint32_t& _get_ex1_ref(HardwareStatus& status);
std::uint32_t& _get_ex2_ref(HardwareStatus& status);
std::uint32_t& _get_ex3_ref(HardwareStatus& status);
std::uint32_t& _get_ex4_ref(HardwareStatus& status);
std::uint32_t& _get_esv_ref(HardwareStatus& status);

// The status words of one printer: CFG, INF, WAR, ERR and the extension words
// EX1 to EX4 as the printer reports them, plus the extended-status word ESV
// that the software keeps itself (connectivity and supervision; the printer
// never sends it).
//
// Bits are tested and changed by flag. The flag table is constant data, ready
// before any code of the process runs, so any thread may use isOn() and set()
// on its own objects; an object has no lock, its owner guards it when shared.
// Only the decoders of the families write whole words. The readiness rules
// belong to each family.
class HardwareStatus
{
public:
    // A new, zeroed status object of the connection's family, owned by the
    // caller; null without a connection or for a family without a status
    // object (the reason is logged).
    static HardwareStatus* build(Connection* connection);
    // The family choice of build(): a NuvHwStatus for type 1, an MtarHwStatus
    // for type 2, null otherwise.
    static HardwareStatus* buildForType(nuvara_type_e type);

    virtual ~HardwareStatus();

    // The printer family, fixed at construction.
    virtual nuvara_type_e type() const;
    // Reads a fresh status from the printer into this object (blocks up to 30 s).
    // True on success; false without a connection or when the read fails.
    virtual bool updateWith(Connection* connection);
    virtual bool isReadyToPrint() const = 0;
    virtual bool isInErrorState() const = 0;
    virtual bool isPrinting() const = 0;

    // True when the flag's bit is set in its word; false for a value that is
    // not a flag. set() changes only that bit, and nothing for a value that is
    // not a flag.
    bool isOn(nuvara_flag_e flag) const;
    void set(nuvara_flag_e flag, bool on);
    bool isOn(nuvara_esv_flag_e flag) const;
    void set(nuvara_esv_flag_e flag, bool on);

    std::uint32_t cfg() const { return cfg_; }
    std::uint32_t inf() const { return inf_; }
    std::uint32_t war() const { return war_; }
    std::uint32_t err() const { return err_; }
    std::uint32_t ex1() const { return ex1_; }
    std::uint32_t ex2() const { return ex2_; }
    std::uint32_t ex3() const { return ex3_; }
    std::uint32_t ex4() const { return ex4_; }
    // Extension words that the last decoded status carried (0 to 4).
    int extensionCount() const { return extensionCount_; }
    std::uint32_t esv() const { return esv_; }

protected:
    // All words, the extension count and ESV 0.
    explicit HardwareStatus(nuvara_type_e type);
    HardwareStatus(const HardwareStatus&) = default;
    HardwareStatus& operator=(const HardwareStatus&) = default;

    std::uint32_t cfg_ = 0;
    std::uint32_t inf_ = 0;
    std::uint32_t war_ = 0;
    std::uint32_t err_ = 0;
    std::uint32_t ex1_ = 0;
    std::uint32_t ex2_ = 0;
    std::uint32_t ex3_ = 0;
    std::uint32_t ex4_ = 0;
    int extensionCount_ = 0;
    std::uint32_t esv_ = 0;

private:
    nuvara_type_e type_;

    friend std::uint32_t& _get_cfg_ref(HardwareStatus& status);
    friend std::uint32_t& _get_inf_ref(HardwareStatus& status);
    friend std::uint32_t& _get_war_ref(HardwareStatus& status);
    friend std::uint32_t& _get_err_ref(HardwareStatus& status);
    friend std::uint32_t& _get_ex1_ref(HardwareStatus& status);
    friend std::uint32_t& _get_ex2_ref(HardwareStatus& status);
    friend std::uint32_t& _get_ex3_ref(HardwareStatus& status);
    friend std::uint32_t& _get_ex4_ref(HardwareStatus& status);
    friend std::uint32_t& _get_esv_ref(HardwareStatus& status);
};

} // namespace nuvara
