#include "CommandRequest.h"

#include "GenericSendCmdInfos.h"
#include "InfosClasses.h"
#include "RequestClasses.h"

#include <QMap>

namespace {

using Creator = NuvRequest* (*)(GenericSendCmdInfos*);

template <typename Request, typename Command>
NuvRequest* make(GenericSendCmdInfos* command)
{
    return new Request(static_cast<Command*>(command));
}

#define NUV_COMMAND(Name)                                                                                    \
    {                                                                                                        \
        GenericInfos::IT_##Name, &make<Name##Request, Name>                                                  \
    }

// Command InfosType to its request class, 10009 to 10068.
const QMap<GenericInfos::InfosType, Creator> kCommandRequests = {
    NUV_COMMAND(SendCmdAdhesiveCardCleaning),
    NUV_COMMAND(SendCmdAdjustMagEncod),
    NUV_COMMAND(SendCmdAdvancedCleaningInfos),
    NUV_COMMAND(SendCmdAdvancedDeviceInfos),
    NUV_COMMAND(SendCmdAdvancedIpInfos),
    NUV_COMMAND(SendCmdAdvancedSupportInfos),
    NUV_COMMAND(SendCmdCardsTransportationTest),
    NUV_COMMAND(SendCmdClearStatus),
    NUV_COMMAND(SendCmdConfigWifi),
    NUV_COMMAND(SendCmdEnableBothInput),
    NUV_COMMAND(SendCmdDisableManualInput),
    NUV_COMMAND(SendCmdEject),
    NUV_COMMAND(SendCmdEnableManualInput),
    NUV_COMMAND(SendCmdFeederCleaning),
    NUV_COMMAND(SendCmdGetAvailableWifiNetworks),
    NUV_COMMAND(SendCmdGetInternalVersion),
    NUV_COMMAND(SendCmdGetIpAddressingType),
    NUV_COMMAND(SendCmdGetLisquel),
    NUV_COMMAND(SendCmdGetNetworkInfo),
    NUV_COMMAND(SendCmdGetVoltage),
    NUV_COMMAND(SendCmdGetWifiStatus),
    NUV_COMMAND(SendCmdInsert),
    NUV_COMMAND(SendCmdInsertBack),
    NUV_COMMAND(SendCmdInsertContact),
    NUV_COMMAND(SendCmdInsertContactless),
    NUV_COMMAND(SendCmdIsWifiOptAvailable),
    NUV_COMMAND(SendCmdLCDCalib),
    NUV_COMMAND(SendCmdLaminationCleaning),
    NUV_COMMAND(SendCmdLaminationRok),
    NUV_COMMAND(SendCmdMechanicalTests),
    NUV_COMMAND(SendCmdMechanicalTestsLami),
    NUV_COMMAND(SendCmdPrintedLines),
    NUV_COMMAND(SendCmdPrintStartPosition),
    NUV_COMMAND(SendCmdPrintTechnicalTestcard),
    NUV_COMMAND(SendCmdRWErase),
    NUV_COMMAND(SendCmdReadTracks),
    NUV_COMMAND(SendCmdResetWifiConfig),
    NUV_COMMAND(SendCmdRestartNetwork),
    NUV_COMMAND(SendCmdRestartPrinter),
    NUV_COMMAND(SendCmdRestorePrinter),
    NUV_COMMAND(SendCmdScanOnly),
    NUV_COMMAND(SendCmdSetDhcp),
    NUV_COMMAND(SendCmdSetFeederInput),
    NUV_COMMAND(SendCmdSetManualFeederInput),
    NUV_COMMAND(SendCmdSetLisquel),
    NUV_COMMAND(SendCmdSetNetworkInfo),
    NUV_COMMAND(SendCmdSetPKN),
    NUV_COMMAND(SendCmdSetPrintingMode),
    NUV_COMMAND(SendCmdSetStandardOutput),
    NUV_COMMAND(SendCmdTCardCleaning),
    NUV_COMMAND(SendCmdUpdateFirmware),
    NUV_COMMAND(SendCmdUpdateScannerFW),
    NUV_COMMAND(SendCmdWriteTracks),
    NUV_COMMAND(SendCommandCTLessScenario),
    NUV_COMMAND(SendCommandInfos),
    NUV_COMMAND(SendCommandSmartScenario),
    NUV_COMMAND(SendFakeCommand),
    NUV_COMMAND(SendPseudoCmdLaminate),
    NUV_COMMAND(SendPseudoCmdPrintingHolo),
    NUV_COMMAND(SyncParameters),
};

#undef NUV_COMMAND

} // namespace

NuvRequest* createCommandRequest(GenericSendCmdInfos* command)
{
    if (command == nullptr) {
        return nullptr;
    }
    const Creator creator = kCommandRequests.value(command->getInfosType(), nullptr);
    return creator != nullptr ? creator(command) : nullptr;
}
