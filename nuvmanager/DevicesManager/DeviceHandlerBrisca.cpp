/*
 * Answers the capability queries for the retransfer models with a laminator by extending or
 * replacing what the parent classes answer. The command, fake settings and infos lists build on
 * those of DeviceHandlerRT, while the diagnostic tests start from DeviceHandler's. No state is
 * kept; each call builds its answer anew. The two test lists and the command map belong together,
 * as a listed test sends only what the map holds for it.
 */
#include "DeviceHandlerBrisca.h"

using G = GenericInfos;

DeviceHandlerBrisca::DeviceHandlerBrisca(const DeviceOfflineInfos& infos, bool serviceRunning,
                                         QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                         DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerRT(infos, serviceRunning, managerHandlers, strategy)
{
}

int DeviceHandlerBrisca::getHardwareFamily() const
{
    return 3;
}

int DeviceHandlerBrisca::getDefaultStartPositionX() const
{
    return 300;
}

int DeviceHandlerBrisca::getDefaultStartPositionY() const
{
    return 25;
}

QList<GenericInfos::InfosType> DeviceHandlerBrisca::getSupportedCommand() const
{
    return DeviceHandlerRT::getSupportedCommand() + laminationCommands() +
           QList<G::InfosType>{G::IT_SendCmdFeederCleaning};
}

QList<GenericInfos::InfosType> DeviceHandlerBrisca::getSupportedFakeSetting() const
{
    return DeviceHandlerRT::getSupportedFakeSetting() + laminationSettings();
}

QList<GenericInfos::InfosType> DeviceHandlerBrisca::getSupportedAskInfos() const
{
    return DeviceHandlerRT::getSupportedAskInfos() + QList<G::InfosType>{G::IT_LaminationInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerBrisca::getSupportedMotorsTests()
{
    // The qualified call goes past DeviceHandlerRT, so tests that class might add do not appear
    // here. Without the qualifier the method would call itself endlessly.
    return DeviceHandler::getSupportedMotorsTests() + QList<TestsType>{ManualFeederMotor, FlipOverMotor,
                                                                       PrintHeadFanMotor, MediumFanMotor,
                                                                       HeatRollerMotor,   CardsFeederMotor};
}

QList<DeviceHandler::TestsType> DeviceHandlerBrisca::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() +
           QList<TestsType>{LowCardFeederSensors, RejectBoxSensors, ClearFilmTransportSensors};
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerBrisca::getTestsCommandsMap()
{
    QHash<TestsType, QStringList> map = DeviceHandler::getTestsCommandsMap();
    // insert() replaces the entry of a test the base map already holds, so these commands win. The
    // nine tests added by the two lists above each have their entry. The commands belong to this
    // model: FlipOverMotor has Mfr;b and Mfr;i here, but Mfr;+;2000 in DeviceHandlerD2T2's table.
    map.insert({
        {ManualFeederMotor, {QStringLiteral("Mmf;+;250")}},
        {FlipOverMotor, {QStringLiteral("Mfr;b"), QStringLiteral("Mfr;i")}},
        {PrintHeadFanMotor, {QStringLiteral("Mfan;+;p"), QStringLiteral("Mfan;!;p")}},
        {MediumFanMotor, {QStringLiteral("Mfan;+;m"), QStringLiteral("Mfan;!;m")}},
        {HeatRollerMotor, {QStringLiteral("Mhr;-"), QStringLiteral("Mhr;+")}},
        {RejectBoxSensors, {QStringLiteral("Sa;rb")}},
        {ClearFilmTransportSensors, {QStringLiteral("Sa;c")}},
        {LowCardFeederSensors, {QStringLiteral("Sa;f")}},
        {CardsFeederMotor, {QStringLiteral("Mf;-"), QStringLiteral("Mf;!")}},
    });
    return map;
}
