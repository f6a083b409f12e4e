#include <nuvara/com/MtarHwStatus.h>

namespace nuvara {

MtarHwStatus::MtarHwStatus() : HardwareStatus(NUVARA_TYPE_MONTARO)
{
    // The family does not report its options; these are what every Montaro
    // printer has.
    set(NUVARA_CFG_FLIP, true);
    set(NUVARA_CFG_ETHERNET, true);
    set(NUVARA_CFG_WIFI, false);
    set(NUVARA_CFG_LCD, false);
    set(NUVARA_CFG_LOCK, true);
    set(NUVARA_CFG_LISQ, false);
}

MtarHwStatus::~MtarHwStatus() = default;

bool MtarHwStatus::setData(const MtarStatusInfo2& status, const MtarSenseInfo& sense)
{
    status_ = status;
    sense_ = sense;
    return true;
}

bool MtarHwStatus::isReadyToPrint() const
{
    return stateHas(kMRDY | kIRDY);
}

bool MtarHwStatus::isInErrorState() const
{
    return stateHas(kMERR);
}

bool MtarHwStatus::isPrinting() const
{
    return stateHas(kMPRT);
}

bool MtarHwStatus::isMRDY() const
{
    return stateHas(kMRDY);
}
bool MtarHwStatus::isMBSY() const
{
    return stateHas(kMBSY);
}
bool MtarHwStatus::isMERR() const
{
    return stateHas(kMERR);
}
bool MtarHwStatus::isMPRT() const
{
    return stateHas(kMPRT);
}
bool MtarHwStatus::isIRDY() const
{
    return stateHas(kIRDY);
}
bool MtarHwStatus::isIBSY() const
{
    return stateHas(kIBSY);
}

} // namespace nuvara
