/*
 * Gives the answers shared by the D2T2 model handlers and the building blocks from which they put
 * together their own. The overrides extend DeviceHandler's command and Q setting lists and fix a
 * few constants. The helpers return groups of kiosk commands, tests and test cards, which take
 * effect only where a model handler includes them. For the tests, a model passes the groups it
 * lists to testsCommandsMapWith(), which looks up the printer commands in one common table.
 */
#include "DeviceHandlerD2T2.h"

using G = GenericInfos;

bool DeviceHandlerD2T2::hasExtendedCounters() const
{
    return false;
}

bool DeviceHandlerD2T2::hasPrintAreaLines() const
{
    return true;
}

QList<GenericInfos::InfosType> DeviceHandlerD2T2::getSupportedCommand() const
{
    // The Wi-Fi and Lisquel commands reach each handler that builds on this list, whatever
    // isWifiAvailable() answers. The matching settings are not added here; DeviceHandlerCorvel2,
    // for one, adds them in its own fake settings.
    return DeviceHandler::getSupportedCommand() +
           QList<G::InfosType>{G::IT_SendCmdGetWifiStatus,     G::IT_SendCmdResetWifiConfig,
                               G::IT_SendCmdConfigWifi,        G::IT_SendCmdGetAvailableWifiNetworks,
                               G::IT_SendCmdGetLisquel,        G::IT_SendCmdSetLisquel,
                               G::IT_SendCmdIsWifiOptAvailable};
}

QList<GenericInfos::InfosType> DeviceHandlerD2T2::getSupportedQSetting() const
{
    // The varnish settings come in twelve pairs, an F entry followed by its B entry, so a setting
    // added in one form only would break the pairing.
    return DeviceHandler::getSupportedQSetting() +
           QList<G::InfosType>{G::IT_Varnish_FInvertImageSettingInfos,
                               G::IT_Varnish_BInvertImageSettingInfos,
                               G::IT_Varnish_FRotate180SettingInfos,
                               G::IT_Varnish_BRotate180SettingInfos,
                               G::IT_Varnish_FUvEffectItemSettingInfos,
                               G::IT_Varnish_BUvEffectItemSettingInfos,
                               G::IT_Varnish_FImagePathSettingInfos,
                               G::IT_Varnish_BImagePathSettingInfos,
                               G::IT_Varnish_FAppliedUvAlgoSettingInfos,
                               G::IT_Varnish_BAppliedUvAlgoSettingInfos,
                               G::IT_Varnish_FTextAreasSettingInfos,
                               G::IT_Varnish_BTextAreasSettingInfos,
                               G::IT_Varnish_FUvSparedAreaSettingInfos,
                               G::IT_Varnish_BUvSparedAreaSettingInfos,
                               G::IT_Varnish_FCustomSparedAreasSettingInfos,
                               G::IT_Varnish_BCustomSparedAreasSettingInfos,
                               G::IT_Varnish_FUvCustomSparedAreasSettingInfos,
                               G::IT_Varnish_BUvCustomSparedAreasSettingInfos,
                               G::IT_Varnish_FAppliedUvOnBothPanelsSettingInfos,
                               G::IT_Varnish_BAppliedUvOnBothPanelsSettingInfos,
                               G::IT_Varnish_FBmpVarnishTypeSettingInfos,
                               G::IT_Varnish_BBmpVarnishTypeSettingInfos,
                               G::IT_Varnish_FApplicationIdSettingInfos,
                               G::IT_Varnish_BApplicationIdSettingInfos};
}

int DeviceHandlerD2T2::getOutputForParallelMode() const
{
    // Belongs with the input tray 1 that getInputForParallelMode() returns for every model.
    return 8;
}

QStringList DeviceHandlerD2T2::getGraphicalCards() const
{
    // The default set for a D2T2 model; a handler offering other cards overrides this and can
    // start from the same helper.
    return d2t2GraphicalCards();
}

// Not part of getSupportedCommand() above: a model with these commands appends the group itself,
// as DeviceHandlerCorvel2 does.
QList<GenericInfos::InfosType> DeviceHandlerD2T2::kioskCommands()
{
    return {G::IT_SendCommandSmartScenario, G::IT_SendCommandCTLessScenario, G::IT_SendCmdInsertContact,
            G::IT_SendCmdInsertContactless, G::IT_SendCmdAdjustMagEncod,     G::IT_SendCmdReadTracks,
            G::IT_SendCmdWriteTracks,       G::IT_SendCmdScanOnly,           G::IT_SendCmdRWErase,
            G::IT_SendCmdSetPrintingMode,   G::IT_SendCmdUpdateScannerFW,    G::IT_SendPseudoCmdPrintingHolo};
}

// The order counts, since the page shows the tests as listed. A model that uses this group has to
// pass it to testsCommandsMapWith() as well.
QList<DeviceHandler::TestsType> DeviceHandlerD2T2::flipModelMotorsTests()
{
    return {RotationRibbonMotor, FlipOverMotor, FlipOverRollersMotor, FanMotor, CardsFeederMotor};
}

QList<DeviceHandler::TestsType> DeviceHandlerD2T2::flipModelSensorsTests()
{
    return {CardsFeederSensors,   CoverSensors,          UpAndDownSensors, FullHopperSensors,
            LowCardFeederSensors, RotationRibbonSensors, ColorSensors,     FlipOverSensors};
}

// The flip model's motor tests without the two flip-over ones, in the same relative order.
QList<DeviceHandler::TestsType> DeviceHandlerD2T2::basicModelMotorsTests()
{
    return {RotationRibbonMotor, FanMotor, CardsFeederMotor};
}

// Five of the flip model's eight sensor tests; FullHopperSensors, LowCardFeederSensors and
// FlipOverSensors are left out.
QList<DeviceHandler::TestsType> DeviceHandlerD2T2::basicModelSensorsTests()
{
    return {CardsFeederSensors, CoverSensors, UpAndDownSensors, RotationRibbonSensors, ColorSensors};
}

// Kept apart from the model groups so that a handler can add it to either of them.
QList<DeviceHandler::TestsType> DeviceHandlerD2T2::encoderSensorsTests()
{
    return {MagHeadPositionSensors, ContactPositionSensors};
}

QHash<DeviceHandler::TestsType, QStringList>
DeviceHandlerD2T2::testsCommandsMapWith(const QList<TestsType>& own)
{
    // Built once, on the first call, and shared by all D2T2 handlers. It covers every test of the
    // groups above, so a test added to a group needs its row here too.
    static const QHash<TestsType, QStringList> commands = {
        {RotationRibbonMotor, {QStringLiteral("Mr;+"), QStringLiteral("Mr;!")}},
        {FanMotor, {QStringLiteral("Mfan;+"), QStringLiteral("Mfan;!")}},
        {CardsFeederSensors, {QStringLiteral("Sa;f")}},
        {CoverSensors, {QStringLiteral("Sa;o")}},
        {UpAndDownSensors, {QStringLiteral("Sa;d")}},
        {RotationRibbonSensors, {QStringLiteral("Sa;r")}},
        {ColorSensors, {QStringLiteral("Sa;c")}},
        {CardsFeederMotor, {QStringLiteral("Mf;-"), QStringLiteral("Mf;!")}},
        {FlipOverMotor, {QStringLiteral("Mfr;+;2000")}},
        {FlipOverRollersMotor, {QStringLiteral("Mfc;+;2000")}},
        {FullHopperSensors, {QStringLiteral("Sa;A")}},
        {LowCardFeederSensors, {QStringLiteral("Sa;n")}},
        {FlipOverSensors, {QStringLiteral("Sa;flip")}},
        {MagHeadPositionSensors, {QStringLiteral("Sa;h")}},
        {ContactPositionSensors, {QStringLiteral("Sa;H")}},
    };
    QHash<TestsType, QStringList> map = DeviceHandler::getTestsCommandsMap();
    for (const TestsType test : own) {
        // A test without a row yields an empty list from value(), and that list would even replace
        // commands the base map holds for it. With RotationRibbonMotor in own, the map gets Mr;+
        // and Mr;! for it. A test named twice just gets the same entry again, and an empty own
        // leaves the base map as it is.
        map.insert(test, commands.value(test));
    }
    return map;
}

QStringList DeviceHandlerD2T2::d2t2GraphicalCards()
{
    // Each name has to match its pictures among the resources exactly: the fourth one stands for
    // /images/card/ALL-carte_test_graphique-1-600-dpi.png and the .bmp beside it.
    return {QStringLiteral("D2T2-carte_test_graphique-1-300-dpi"),
            QStringLiteral("D2T2-carte_test_graphique-2-300-dpi"),
            QStringLiteral("D2T2-carte_test_graphique-3-300-dpi"),
            QStringLiteral("ALL-carte_test_graphique-1-600-dpi"),
            QStringLiteral("ALL-carte_test_graphique-2-600-dpi")};
}

// A single name that d2t2GraphicalCards() does not contain, so a model offering this card has to
// add it in its own getGraphicalCards().
QString DeviceHandlerD2T2::corporateGraphicalCard()
{
    return QStringLiteral("JRVO-carte_test_corporate-CR80-300-dpi");
}

// The 120x50 counterpart of the CR80 card above, separate so that a model can offer either one
// without the other.
QString DeviceHandlerD2T2::corporateLongGraphicalCard()
{
    return QStringLiteral("JRVO-carte_test_corporate-120x50-300-dpi");
}
