#include "NoPrinterHandler.h"

#include "SettingInfos.h"

namespace {

QMap<GenericInfos::InfosType, InfosHandler*>& noManagerHandlers()
{
    static QMap<GenericInfos::InfosType, InfosHandler*> none;
    return none;
}

} // namespace

NoPrinterHandler::NoPrinterHandler()
    : DeviceHandler(DeviceOfflineInfos(), false, noManagerHandlers(), DeviceComStrategy::NuvManager)
{
}

QString NoPrinterHandler::getDeviceName() const
{
    return QStringLiteral("NULL");
}

bool NoPrinterHandler::hasHelpLinks() const
{
    return false;
}

bool NoPrinterHandler::isEthernetStandard() const
{
    return false;
}

int NoPrinterHandler::getOutputForParallelMode() const
{
    return 0;
}

QStringList NoPrinterHandler::getGraphicalCards() const
{
    return {};
}
