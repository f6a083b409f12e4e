#include "DeviceHandler.h"

#include <nuvara/settings/AllSettings.h>
#include <nuvcommon/BrandIdentity.h>

using G = GenericInfos;

DeviceHandler::DeviceHandler(const DeviceOfflineInfos& infos, bool /*serviceRunning*/,
                             QMap<GenericInfos::InfosType, InfosHandler*>& /*managerHandlers*/,
                             DeviceComStrategy::ComStrategy /*strategy*/)
    : QObject(nullptr), _model(infos._model)
{
}

DeviceHandler::~DeviceHandler() = default;

void DeviceHandler::initSupportedRibbon()
{
    // value() inserts nothing for a model the table lacks.
    _supportedRibbons = DeviceConfig::_ribbons.value(_model);
}

int DeviceHandler::getHardwareFamily() const
{
    return 0;
}

bool DeviceHandler::isRewriteSupported() const
{
    return false;
}

bool DeviceHandler::isRetransfer() const
{
    return false;
}

bool DeviceHandler::isEthernetStandard() const
{
    return true;
}

bool DeviceHandler::isFlipStandard() const
{
    return false;
}

bool DeviceHandler::isFlipAvailable() const
{
    return true;
}

bool DeviceHandler::hasLcdResources() const
{
    return true;
}

bool DeviceHandler::isLcdStandard() const
{
    return false;
}

bool DeviceHandler::hasDocumentationPage() const
{
    return BrandIdentity::kHasDocAndVideos;
}

bool DeviceHandler::hasContactPage() const
{
    return BrandIdentity::kHasContactPage;
}

bool DeviceHandler::hasHelpLinks() const
{
    return BrandIdentity::kHasURL;
}

bool DeviceHandler::isPrintHeadUserReplaceable() const
{
    return true;
}

bool DeviceHandler::isMagAvailable() const
{
    return true;
}

bool DeviceHandler::isContactlessAvailable() const
{
    return true;
}

bool DeviceHandler::isContactAvailable() const
{
    return true;
}

bool DeviceHandler::isLcdAvailable() const
{
    return true;
}

bool DeviceHandler::isWifiAvailable() const
{
    return false;
}

bool DeviceHandler::isScannerAvailable() const
{
    return true;
}

bool DeviceHandler::isLockAvailable() const
{
    return true;
}

bool DeviceHandler::isLisquelAvailable() const
{
    return true;
}

bool DeviceHandler::hasKioskTrays() const
{
    return false;
}

bool DeviceHandler::hasSpeedMode() const
{
    return false;
}

bool DeviceHandler::hasCardOutputSide() const
{
    return false;
}

bool DeviceHandler::hasCleaning() const
{
    return true;
}

bool DeviceHandler::hasFeeder() const
{
    return true;
}

bool DeviceHandler::hasExtendedCounters() const
{
    return true;
}

bool DeviceHandler::hasMagStationGears() const
{
    return false;
}

bool DeviceHandler::hasRetransferFilm() const
{
    return false;
}

bool DeviceHandler::hasDualDeposit() const
{
    return false;
}

bool DeviceHandler::hasUvEffect() const
{
    return true;
}

bool DeviceHandler::hasAutoCleaningStart() const
{
    return false;
}

bool DeviceHandler::hasAdvancedCleaning() const
{
    return true;
}

bool DeviceHandler::hasCardInputOutput() const
{
    return true;
}

bool DeviceHandler::hasGraphicalProcessing() const
{
    return true;
}

bool DeviceHandler::hasRibbonSynchronization() const
{
    return false;
}

bool DeviceHandler::isBadgePrinter() const
{
    return false;
}

bool DeviceHandler::hasColorProfiles() const
{
    return true;
}

bool DeviceHandler::hasPrintHeadWarranty() const
{
    return true;
}

bool DeviceHandler::canCheckForUpdates() const
{
    return BrandIdentity::kHasAutoUpdate;
}

bool DeviceHandler::hasPrintingOptions() const
{
    return false;
}

bool DeviceHandler::hasPrintAreaLines() const
{
    return false;
}

int DeviceHandler::getDefaultStartPositionX() const
{
    return 0;
}

int DeviceHandler::getDefaultStartPositionY() const
{
    return 0;
}

int DeviceHandler::getDefaultVerticalLines() const
{
    return 0;
}

int DeviceHandler::getDefaultHorizontalLines() const
{
    return 0;
}

bool DeviceHandler::hasColorPresets() const
{
    return false;
}

int DeviceHandler::getBuiltInColorPresetCount() const
{
    return 0;
}

QList<DeviceHandler::TestsType> DeviceHandler::getSupportedMotorsTests()
{
    return {CardTransportMotor, UpAndDownMotor};
}

QList<DeviceHandler::TestsType> DeviceHandler::getSupportedSensorsTests()
{
    return {AllSensors, CardTransportSensors};
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandler::getTestsCommandsMap()
{
    return {
        {CardTransportMotor, {QStringLiteral("Mc;+;2000")}},
        {UpAndDownMotor, {QStringLiteral("Mh;-"), QStringLiteral("Mh;+")}},
        {CardTransportSensors, {QStringLiteral("Sa;p")}},
    };
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedCommand() const
{
    return {G::IT_SendCmdAdhesiveCardCleaning,
            G::IT_SendCmdAdjustMagEncod,
            G::IT_SendCmdAdvancedCleaningInfos,
            G::IT_SendCmdAdvancedDeviceInfos,
            G::IT_SendCmdAdvancedIpInfos,
            G::IT_SendCmdAdvancedSupportInfos,
            G::IT_SendCmdCardsTransportationTest,
            G::IT_SendCmdClearStatus,
            G::IT_SendCmdDisableManualInput,
            G::IT_SendCmdEject,
            G::IT_SendCmdEnableManualInput,
            G::IT_SendCmdEnableBothInput,
            G::IT_SendCmdGetInternalVersion,
            G::IT_SendCmdGetIpAddressingType,
            G::IT_SendCmdGetNetworkInfo,
            G::IT_SendCmdGetVoltage,
            G::IT_SendCmdInsert,
            G::IT_SendCmdInsertBack,
            G::IT_SendCmdInsertContact,
            G::IT_SendCmdInsertContactless,
            G::IT_SendCmdLCDCalib,
            G::IT_SendCmdMechanicalTests,
            G::IT_SendCmdMechanicalTestsLami,
            G::IT_SendCmdPrintedLines,
            G::IT_SendCmdPrintStartPosition,
            G::IT_SendCmdPrintTechnicalTestcard,
            G::IT_SendCmdReadTracks,
            G::IT_SendCmdRestartNetwork,
            G::IT_SendCmdRestartPrinter,
            G::IT_SendCmdRestorePrinter,
            G::IT_SendCmdSetDhcp,
            G::IT_SendCmdSetFeederInput,
            G::IT_SendCmdSetManualFeederInput,
            G::IT_SendCmdSetNetworkInfo,
            G::IT_SendCmdSetPKN,
            G::IT_SendCmdSetStandardOutput,
            G::IT_SendCmdTCardCleaning,
            G::IT_SendCmdUpdateFirmware,
            G::IT_SendCmdWriteTracks,
            G::IT_SendCommandCTLessScenario,
            G::IT_SendCommandInfos,
            G::IT_SendCommandSmartScenario,
            G::IT_SendFakeCommand,
            G::IT_SyncParameters};
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedRealSetting() const
{
    QList<G::InfosType> keys;
    // The table is a std::map, so its keys come in ascending order.
    for (const auto& entry : nuvara::AllSettings::ByModel(_model)) {
        keys.append(static_cast<G::InfosType>(entry.first));
    }
    return keys;
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedFakeSetting() const
{
    return {G::IT_CardErrorTraySettingInfos, G::IT_CardInputTraySettingInfos,
            G::IT_CardOutputTraySettingInfos, G::IT_SleepModeSettingInfos, G::IT_StandBySettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedQSetting() const
{
    return {G::IT_Color_GApplyConfigOnBothPanelsSettingInfos, G::IT_GraphicalTestCardSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedAskInfos() const
{
    return {G::IT_StatusInfos, G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_CleanInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::laminationCommands()
{
    return {G::IT_SendCmdLaminationCleaning, G::IT_SendCmdLaminationRok, G::IT_SendPseudoCmdLaminate};
}

QList<GenericInfos::InfosType> DeviceHandler::networkSettings()
{
    return {G::IT_MacAddressSettingInfos,      G::IT_HostnameSettingInfos,   G::IT_IpAdrressTypeSettingInfos,
            G::IT_IpAdrressSettingInfos,       G::IT_SubnetMaskSettingInfos, G::IT_GatewayAddressSettingInfos,
            G::IT_MulticastAddressSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::wifiSettings()
{
    return {G::IT_WifiSSIDSettingInfos,   G::IT_WifiSecuritySettingInfos, G::IT_WifiPassphraseSettingInfos,
            G::IT_WifiLoginSettingInfos,  G::IT_WifiPasswordSettingInfos, G::IT_WifiModeSettingInfos,
            G::IT_WifiChannelSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::laminationSettings()
{
    return {G::IT_EnabledLaminationSettingInfos,
            G::IT_FrontLaminationSpeed1SettingInfos,
            G::IT_BackLaminationSpeed1SettingInfos,
            G::IT_FrontLaminationTemp1SettingInfos,
            G::IT_BackLaminationTemp1SettingInfos,
            G::IT_LaminationRibbonPos1SettingInfos,
            G::IT_FrontLaminationSpeed2SettingInfos,
            G::IT_BackLaminationSpeed2SettingInfos,
            G::IT_FrontLaminationTemp2SettingInfos,
            G::IT_BackLaminationTemp2SettingInfos,
            G::IT_LaminationRibbonPos2SettingInfos,
            G::IT_LaminationApplyFirstPatch1SettingInfos,
            G::IT_LaminationApplyFirstPatch2SettingInfos,
            G::IT_LaminationAsynchronousSettingInfos,
            G::IT_LaminationRibbonType1SettingInfos,
            G::IT_LaminationRibbonType2SettingInfos,
            G::IT_LaminationMode1SettingInfos,
            G::IT_LaminationMode2SettingInfos};
}
