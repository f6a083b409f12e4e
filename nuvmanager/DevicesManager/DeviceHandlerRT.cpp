/*
 * Holds what the retransfer printers have in common, as constant answers and extended lists that a
 * model handler inherits or overrides. Unlike the direct-to-card handlers it builds straight on
 * DeviceHandler. It brings in the film, the retransfer settings, the UV and colour preset values
 * and its own test cards, but leaves the diagnostics tests to other classes in the hierarchy.
 */
#include "DeviceHandlerRT.h"

using G = GenericInfos;

bool DeviceHandlerRT::isRetransfer() const
{
    return true;
}

bool DeviceHandlerRT::hasLcdResources() const
{
    // Independent of the next answer: the LCD is standard on these printers, yet no LCD resources
    // are reported.
    return false;
}

bool DeviceHandlerRT::isLcdStandard() const
{
    return true;
}

bool DeviceHandlerRT::isPrintHeadUserReplaceable() const
{
    return false;
}

bool DeviceHandlerRT::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerRT::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerRT::hasSpeedMode() const
{
    return true;
}

bool DeviceHandlerRT::hasCardOutputSide() const
{
    return true;
}

bool DeviceHandlerRT::hasMagStationGears() const
{
    return true;
}

bool DeviceHandlerRT::hasRetransferFilm() const
{
    // Goes with the film request that getSupportedAskInfos() adds.
    return true;
}

bool DeviceHandlerRT::hasColorPresets() const
{
    return true;
}

int DeviceHandlerRT::getBuiltInColorPresetCount() const
{
    return 7;
}

QList<GenericInfos::InfosType> DeviceHandlerRT::getSupportedFakeSetting() const
{
    // Seven settings go between the inherited ones and the network settings. Speed mode and card
    // output side match the capabilities answered with true above.
    return DeviceHandler::getSupportedFakeSetting() +
           QList<G::InfosType>{G::IT_SpeedModeSettingInfos,
                               G::IT_RetransfertPreHeatStopSettingInfos,
                               G::IT_PrinterCardTypeSettingInfos,
                               G::IT_RetransfertRectoSpeedSettingInfos,
                               G::IT_RetransfertVersoSpeedSettingInfos,
                               G::IT_RetransfertTempSettingInfos,
                               G::IT_CardOutputSideSettingInfos} +
           networkSettings();
}

QList<GenericInfos::InfosType> DeviceHandlerRT::getSupportedQSetting() const
{
    // The fourteen values are seven pairs, each with an _F and a _B member. The order inside a
    // pair varies: the first three begin with _B, the other four with _F. A new value of this kind
    // needs both members.
    return DeviceHandler::getSupportedQSetting() +
           QList<G::InfosType>{G::IT_Uv_BCustomImagePathSettingInfos,
                               G::IT_Uv_FCustomImagePathSettingInfos,
                               G::IT_Uv_BUvDesignSettingInfos,
                               G::IT_Uv_FUvDesignSettingInfos,
                               G::IT_Uv_BTextAreasSettingInfos,
                               G::IT_Uv_FTextAreasSettingInfos,
                               G::IT_Uv_FInvertImageSettingInfos,
                               G::IT_Uv_BInvertImageSettingInfos,
                               G::IT_Uv_FRotate180SettingInfos,
                               G::IT_Uv_BRotate180SettingInfos,
                               G::IT_NoTransfer_FCustomAreasSettingInfos,
                               G::IT_NoTransfer_BCustomAreasSettingInfos,
                               G::IT_Color_FColorPresetSettingInfos,
                               G::IT_Color_BColorPresetSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandlerRT::getSupportedAskInfos() const
{
    // Adds the film data and the retransfer profiles to what is asked of every printer.
    return DeviceHandler::getSupportedAskInfos() +
           QList<G::InfosType>{G::IT_FilmInfos, G::IT_RetransfertProfils};
}

int DeviceHandlerRT::getOutputForParallelMode() const
{
    return 1;
}

QStringList DeviceHandlerRT::getGraphicalCards() const
{
    // A complete list that replaces the inherited one, with the retransfer card ahead of the two
    // general ones. QStringLiteral builds the strings at compile time, so the names must remain
    // literals.
    return {QStringLiteral("RT-carte_test_graphique-1-600-dpi"),
            QStringLiteral("ALL-carte_test_graphique-1-600-dpi"),
            QStringLiteral("ALL-carte_test_graphique-2-600-dpi")};
}

// Shared by model handlers that do not override it; one that needs a reaction to the status must
// supply its own.
void DeviceHandlerRT::checkOnWakeUp(const StatusInfos& /*status*/) {}
