#include "DiscoveryInfo.h"

#include <utility>

DiscoveryInfo::DiscoveryInfo(MessageType type, QString name, DeviceOfflineInfos* infos)
    : _type(type), _name(std::move(name)), _infos(infos)
{
}

DiscoveryInfo::~DiscoveryInfo()
{
    delete _infos;
}

DeviceOfflineInfos* DiscoveryInfo::takeInfos()
{
    return std::exchange(_infos, nullptr);
}

void DiscoveryInfo::replaceInfos(DeviceOfflineInfos* infos)
{
    delete std::exchange(_infos, infos);
}
