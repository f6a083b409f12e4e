#include "com/info/PrinterOptions.h"

#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/info/PrinterInfo.h>

namespace nuvara {

void setOptionsFromStatus(PrinterInfo& info, const HardwareStatus& status)
{
    info.hasFlip = status.isOn(NUVARA_CFG_FLIP);
    info.hasRewrite = status.isOn(NUVARA_CFG_REWRITE);
    info.hasEthernet = status.isOn(NUVARA_CFG_ETHERNET);
    info.hasWifi = status.isOn(NUVARA_CFG_WIFI);
    info.hasLaminator = status.isOn(NUVARA_CFG_LAMINATOR);
    info.hasLaminator2 = status.isOn(NUVARA_CFG_LAMINATION_MODULE_2);
    info.hasMagEnc = status.isOn(NUVARA_CFG_MAGNETIC) || status.isOn(NUVARA_CFG_JIS_MAG_HEAD);
    info.hasContactEnc = status.isOn(NUVARA_CFG_SMART);
    info.hasContactLessEnc = status.isOn(NUVARA_CFG_CONTACTLESS);
    info.hasLcd = status.isOn(NUVARA_CFG_LCD);
    info.hasLock = status.isOn(NUVARA_CFG_LOCK);
    info.hasLisquel = status.isOn(NUVARA_CFG_LISQ);
}

} // namespace nuvara
