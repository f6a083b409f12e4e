// The per-setting members of the connected objects and widgets, and their
// binding to a printer's infos handlers on the real request threads against
// the emulated Corvel 2 (widgets offscreen).
#include "CapturedLog.h"
#include "ConnectedQObject.h"
#include "ConnectedQWidget.h"
#include "DeviceThreadFixture.h"
#include "GenericSendCmdInfos.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "SettingInfos.h"
#include "ThreadedDeviceLink.h"

#include <QMetaMethod>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using G = GenericInfos;
using devicetest::Thread;
using devicetest::ThreadedDeviceLink;

// Member stem and InfosType of every bindable type, in member order.
const struct Entry
{
    const char* stem;
    int type;
} kEntries[] = {
    {"FColorBrightness", 21},
    {"BColorBrightness", 2},
    {"FColorContrast", 22},
    {"BColorContrast", 3},
    {"FMonochromeContrast", 25},
    {"BMonochromeContrast", 6},
    {"FOverlayContrast", 26},
    {"BOverlayContrast", 7},
    {"FPageRotate180", 29},
    {"BPageRotate180", 10},
    {"FRwErasingSpeed", 30},
    {"BRwErasingSpeed", 11},
    {"FRwErasingTemperature", 31},
    {"BRwErasingTemperature", 12},
    {"FRwPrintingSpeed", 33},
    {"BRwPrintingSpeed", 14},
    {"FRwPrintingTemperature", 34},
    {"BRwPrintingTemperature", 15},
    {"FUvBrightness", 35},
    {"BUvBrightness", 16},
    {"FUvContrast", 36},
    {"BUvContrast", 17},
    {"GCardPreloading", 38},
    {"GDigitalScrambling", 39},
    {"GHighQualityMode", 43},
    {"IFBlackCustom", 81},
    {"IBBlackCustom", 58},
    {"IFBlackLevelValue", 82},
    {"IBBlackLevelValue", 59},
    {"IFColorProfileCustom", 84},
    {"IBColorProfileCustom", 61},
    {"IFColorProfileContent", 85},
    {"IBColorProfileContent", 62},
    {"IFDarkLevelValue", 87},
    {"IBDarkLevelValue", 64},
    {"IFHeatLevel", 90},
    {"IBHeatLevel", 67},
    {"IFImageDensity", 88},
    {"IBImageDensity", 65},
    {"IFIqla", 89},
    {"IBIqla", 66},
    {"IFNoTransferAreas", 91},
    {"IBNoTransferAreas", 68},
    {"IFOverlayCustom", 92},
    {"IBOverlayCustom", 69},
    {"IFOverlayDefaultContent", 93},
    {"IBOverlayDefaultContent", 70},
    {"IFOverlaySecondCustom", 94},
    {"IBOverlaySecondCustom", 71},
    {"IFOverlaySecondDefaultContent", 95},
    {"IBOverlaySecondDefaultContent", 72},
    {"IFRwCustomBitmap", 98},
    {"IBRwCustomBitmap", 75},
    {"IFRwCustom", 97},
    {"IBRwCustom", 74},
    {"IFTextRegion", 100},
    {"IBTextRegion", 77},
    {"IFThresholdValue", 103},
    {"IBThresholdValue", 78},
    {"IFUvContent", 101},
    {"IBUvContent", 79},
    {"IFUvCustom", 102},
    {"IBUvCustom", 80},
    {"IGBlackSub", 104},
    {"IGColorProfileContent", 144},
    {"IGColorProfileCustom", 143},
    {"IGDuplexPreset", 106},
    {"IGIQLABC", 107},
    {"IGIQLABM", 108},
    {"IGIQLABY", 109},
    {"IGIQLACC", 110},
    {"IGIQLACM", 111},
    {"IGIQLACY", 112},
    {"IGMonochromeSpeed", 114},
    {"IGSendSpoolerSession", 117},
    {"IGStrictPageSetup", 119},
    {"IGTextRectErr", 120},
    {"IOverlayCustomContentAfnor", 121},
    {"IOverlayCustomContentIso", 122},
    {"IOverlayCustomContentMag", 123},
    {"IPipeDefinition", 124},
    {"ISendBlankPanel", 126},
    {"IShortPanelShift", 127},
    {"PrinterIsManaged", 134},
    {"RawData", 129},
    {"Track1Data", 131},
    {"Track2Data", 132},
    {"Track3Data", 133},
    {"UIColorProfileName", 145},
    {"UIFColorProfileName", 147},
    {"UIBColorProfileName", 146},
    {"UIMagTrackSettingMode", 136},
    {"UIRibbonMode", 137},
    {"PLScanOffset", 152},
    {"PLScanSpeed", 151},
    {"BBlackManagement", 1},
    {"BDualDeposite", 4},
    {"BHalftoning", 5},
    {"BOverlayManagement", 8},
    {"BOverlaySecondManagement", 9},
    {"BRwManagement", 13},
    {"BUvManagement", 18},
    {"Duplex", 19},
    {"FBlackManagement", 20},
    {"FDualDeposite", 23},
    {"FHalftoning", 24},
    {"FOverlayManagement", 27},
    {"FOverlaySecondManagement", 28},
    {"FRwManagement", 32},
    {"FUvManagement", 37},
    {"GUvPremium", 57},
    {"GColorProfileMode", 140},
    {"GColorProfileRendering", 142},
    {"GColorProfile", 141},
    {"GDuplexType", 40},
    {"GInputTray", 44},
    {"GMagCoercivity", 45},
    {"GMagT1Encoding", 46},
    {"GMagT2Encoding", 47},
    {"GMagT3Encoding", 48},
    {"GOutputTray", 49},
    {"GPipeDetection", 50},
    {"GPrintingMode", 54},
    {"GRejectBox", 51},
    {"GRibbonType", 52},
    {"GRwCard", 53},
    {"GShortPanelManagement", 55},
    {"GSmoothing", 56},
    {"IFSendIQLA", 99},
    {"IBSendIQLA", 76},
    {"IBRegionPrintingMode", 73},
    {"IFRegionPrintingMode", 96},
    {"IFColorProfile", 83},
    {"IBColorProfile", 60},
    {"IFColorProfileMode", 86},
    {"IBColorProfileMode", 63},
    {"IG10milCardThickness", 105},
    {"IGMonoReaderType", 113},
    {"IGRegionOrientation", 115},
    {"IGSendIQLA", 116},
    {"IPostSmoothing", 125},
    {"Orientation", 128},
    {"PaperSize", 155},
    {"Resolution", 130},
    {"PLScanCardSides", 153},
    {"PLScanImageDepth", 148},
    {"PLScanImageFileFormat", 150},
    {"PLScanImageResolution", 149},
    {"BackLaminationSpeed1", 10069},
    {"BackLaminationSpeed2", 10070},
    {"BackLaminationTemp1", 10071},
    {"BackLaminationTemp2", 10072},
    {"EnabledLamination", 10073},
    {"FrontLaminationSpeed1", 10074},
    {"FrontLaminationSpeed2", 10075},
    {"FrontLaminationTemp1", 10076},
    {"FrontLaminationTemp2", 10077},
    {"LaminationApplyFirstPatch1", 10078},
    {"LaminationApplyFirstPatch2", 10079},
    {"LaminationAsynchronous", 10080},
    {"LaminationRibbonPos1", 10081},
    {"LaminationRibbonPos2", 10082},
    {"SleepMode", 10083},
    {"StandBy", 10084},
    {"MacAddress", 10085},
    {"Hostname", 10086},
    {"IpAdrressType", 10087},
    {"IpAdrress", 10088},
    {"SubnetMask", 10089},
    {"GatewayAddress", 10090},
    {"MulticastAddress", 10091},
    {"WifiSSID", 10092},
    {"WifiSecurity", 10093},
    {"WifiPassphrase", 10094},
    {"WifiLogin", 10095},
    {"WifiPassword", 10096},
    {"WifiMode", 10097},
    {"WifiChannel", 10098},
    {"CardOutputSide", 10099},
    {"Lisquel", 10100},
    {"PrinterCardType", 10101},
    {"RetransfertPreHeatStop", 10102},
    {"RetransfertRectoSpeed", 10103},
    {"RetransfertTemp", 10104},
    {"RetransfertVersoSpeed", 10105},
    {"RibbonSynchronization", 10106},
    {"SpeedMode", 10107},
    {"CleanWarn", 10108},
    {"Debowing", 10109},
    {"CardErrorTray", 10110},
    {"CardInputTray", 10111},
    {"CardOutputTray", 10112},
    {"LaminationRibbonType1", 10113},
    {"LaminationRibbonType2", 10114},
    {"LaminationMode1", 10115},
    {"LaminationMode2", 10116},
    {"Language", 10117},
    {"DebugModeActivated", 10118},
    {"LogFilePath", 10119},
    {"DisplayAdvancedMode", 10120},
    {"DisplaySupportTools", 10121},
    {"EnableNotification", 10122},
    {"CommandTimeout", 10123},
    {"Varnish_FApplicationId", 10124},
    {"Varnish_BApplicationId", 10125},
    {"Varnish_FInvertImage", 10126},
    {"Varnish_BInvertImage", 10127},
    {"Varnish_FRotate180", 10128},
    {"Varnish_BRotate180", 10129},
    {"Varnish_FUvEffectItem", 10130},
    {"Varnish_BUvEffectItem", 10131},
    {"Varnish_FImagePath", 10132},
    {"Varnish_BImagePath", 10133},
    {"Varnish_FAppliedUvAlgo", 10134},
    {"Varnish_BAppliedUvAlgo", 10135},
    {"Varnish_FTextAreas", 10136},
    {"Varnish_BTextAreas", 10137},
    {"Varnish_FUvSparedArea", 10138},
    {"Varnish_BUvSparedArea", 10139},
    {"Varnish_FUvCustomSparedAreas", 10140},
    {"Varnish_BUvCustomSparedAreas", 10141},
    {"Varnish_FCustomSparedAreas", 10142},
    {"Varnish_BCustomSparedAreas", 10143},
    {"Varnish_FAppliedUvOnBothPanels", 10144},
    {"Varnish_BAppliedUvOnBothPanels", 10145},
    {"Varnish_FBmpVarnishType", 10146},
    {"Varnish_BBmpVarnishType", 10147},
    {"Uv_FCustomImagePath", 10148},
    {"Uv_BCustomImagePath", 10149},
    {"Uv_FUvDesign", 10150},
    {"Uv_BUvDesign", 10151},
    {"Uv_FTextAreas", 10152},
    {"Uv_BTextAreas", 10153},
    {"Uv_FInvertImage", 10154},
    {"Uv_BInvertImage", 10155},
    {"Uv_FRotate180", 10156},
    {"Uv_BRotate180", 10157},
    {"NoTransfer_FCustomAreas", 10158},
    {"NoTransfer_BCustomAreas", 10159},
    {"RW_FCustomAreas", 10160},
    {"RW_BCustomAreas", 10161},
    {"Color_GApplyConfigOnBothPanels", 10162},
    {"Color_FColorPreset", 10163},
    {"Color_BColorPreset", 10164},
    {"GraphicalTestCard", 10165},
    {"DeviceInfos", 10001},
    {"CleanInfos", 10002},
    {"RibbonInfos", 10003},
    {"LaminationInfos", 10004},
    {"FilmInfos", 10005},
    {"RetransfertProfils", 10006},
    {"StatusInfos", 10007},
    {"DeviceOfflineInfos", 10008},
};

template <typename Bound>
void expectMembersOfTheList(const char* name)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(std::size(kEntries), 253u);
    const QMetaObject& meta = Bound::staticMetaObject;
    std::vector<std::string> signalNames;
    std::vector<std::string> slotNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        (method.methodType() == QMetaMethod::Signal ? signalNames : slotNames)
            .push_back(method.methodSignature().toStdString());
    }
    ASSERT_EQ(signalNames.size(), 2 * 253u);
    ASSERT_EQ(slotNames.size(), 253u);
    std::vector<typename Bound::GetSlot> gets;
    for (std::size_t i = 0; i < 253; ++i) {
        const Entry& e = kEntries[i];
        const std::string stem = e.stem;
        EXPECT_EQ(signalNames[2 * i], "Ask" + stem + "()");
        EXPECT_EQ(signalNames[2 * i + 1], "Set" + stem + "(NuvVariant)");
        EXPECT_EQ(slotNames[i], "Get" + stem + "(GenericInfos)");
        const auto type = static_cast<G::InfosType>(e.type);
        // The type's class is the stem, with "SettingInfos" for a setting.
        const QString className = G::_infosTypeToString.value(type);
        EXPECT_TRUE(className == QString::fromLatin1(e.stem) + "SettingInfos" ||
                    (e.type > 10000 && e.type <= 10008 && className == QString::fromLatin1(e.stem)))
            << e.stem << " " << className.toStdString();
        ASSERT_TRUE(Bound::_askSettingFunc.contains(type)) << e.stem;
        ASSERT_TRUE(Bound::_setSettingFunc.contains(type)) << e.stem;
        ASSERT_TRUE(Bound::_getSettingFunc.contains(type)) << e.stem;
        EXPECT_EQ(QMetaMethod::fromSignal(Bound::_askSettingFunc[type]).methodSignature().toStdString(),
                  "Ask" + stem + "()");
        EXPECT_EQ(QMetaMethod::fromSignal(Bound::_setSettingFunc[type]).methodSignature().toStdString(),
                  "Set" + stem + "(NuvVariant)");
        const auto get = Bound::_getSettingFunc[type];
        EXPECT_EQ(std::count(gets.begin(), gets.end(), get), 0) << e.stem << " shares its get slot";
        gets.push_back(get);
    }
    EXPECT_EQ(Bound::_askSettingFunc.size(), 253);
    EXPECT_EQ(Bound::_setSettingFunc.size(), 253);
    EXPECT_EQ(Bound::_getSettingFunc.size(), 253);
    EXPECT_EQ(slotNames.front(), "GetFColorBrightness(GenericInfos)");
    EXPECT_EQ(slotNames.back(), "GetDeviceOfflineInfos(GenericInfos)");
    EXPECT_TRUE(Bound::_getSettingFunc[G::IT_DuplexSettingInfos] == &Bound::GetDuplex);
    EXPECT_TRUE(Bound::_getSettingFunc[G::IT_GraphicalTestCardSettingInfos] == &Bound::GetGraphicalTestCard);
    EXPECT_FALSE(Bound::_getSettingFunc.contains(G::IT_SendCmdEject));
    EXPECT_FALSE(Bound::_getSettingFunc.contains(G::IT_CheckSettingChanges));
}

TEST(BindingMembers, BothClassesHaveTheMembersOfTheList)
{
    expectMembersOfTheList<ConnectedQObject>("ConnectedQObject");
    expectMembersOfTheList<ConnectedQWidget>("ConnectedQWidget");
}

// A subscriber that records what its get slots receive.
template <typename Base>
class Subscriber : public Base
{
public:
    using Base::Base;
    const QMap<G::InfosType, bool>& initialized() const { return this->_initializedSettings; }
    void GetFColorBrightness(const GenericInfos& infos) override
    {
        brightness.push_back(static_cast<const IntSettingInfos&>(infos)._value);
    }
    void GetIGTextRectErr(const GenericInfos& infos) override
    {
        rectErr.push_back(static_cast<const IntSettingInfos&>(infos)._value);
    }
    void GetStatusInfos(const GenericInfos& infos) override { statuses.push_back(infos.isValidData()); }

    std::vector<int> brightness;
    std::vector<int> rectErr;
    std::vector<bool> statuses;
};

class Binding : public devicetest::DeviceThreadTest
{
protected:
    void SetUp() override
    {
        DeviceThreadTest::SetUp();
        link = std::make_unique<ThreadedDeviceLink>(
            *record(), QList<G::InfosType>{G::IT_SendCmdEject, G::IT_FColorBrightnessSettingInfos,
                                           G::IT_DuplexSettingInfos, G::IT_StatusInfos,
                                           G::IT_IGTextRectErrSettingInfos});
        link->container.createInfosHandlerFromListKey(link.get());
    }
    void TearDown() override
    {
        link.reset();
        DeviceThreadTest::TearDown();
    }
    InfosHandler& handler(G::InfosType type) { return *link->container[type]; }
    devicetest::CapturedLog log;
    std::unique_ptr<ThreadedDeviceLink> link;
};

TEST_F(Binding, SetConnectionsBindsInAscendingOrderAsInitialised)
{
    Subscriber<ConnectedQObject> object(*link);
    object.setConnections({{G::IT_StatusInfos, 1}, {G::IT_DuplexSettingInfos, 7}});
    EXPECT_EQ(link->supportAsked, (std::vector<G::InfosType>{G::IT_DuplexSettingInfos, G::IT_StatusInfos}));
    EXPECT_EQ(object.initialized(),
              (QMap<G::InfosType, bool>{{G::IT_DuplexSettingInfos, true}, {G::IT_StatusInfos, true}}));
    emit object.AskStatusInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(object.statuses, std::vector<bool>{true});
    // The status takes no value: its set signal reaches nothing.
    emit object.SetStatusInfos(NuvVariant(1));
    EXPECT_EQ(link->routed.size(), 1u);
}

TEST_F(Binding, TheFlagsDecideWhatIsConnectedAndTheFirstDeliveryEntry)
{
    const struct
    {
        G::InfosType type;
        int flags;
        bool initialized;
        bool entry;
        std::size_t requestsOnAskAndSet;
    } cases[] = {
        {G::IT_FColorBrightnessSettingInfos, 3, true, true, 2},
        {G::IT_FColorBrightnessSettingInfos, 8 | 3, true, false, 2},
        {G::IT_FColorBrightnessSettingInfos, 1, false, false, 1},
        {G::IT_FColorBrightnessSettingInfos, 2, true, true, 1},
        {G::IT_FColorBrightnessSettingInfos, 0, true, true, 0},
        {G::IT_FColorBrightnessSettingInfos, 4, true, true, 0},
        // A command connects nothing, whatever the flags, and is not logged.
        {G::IT_SendCmdEject, 7, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " flags " << c.flags);
        Subscriber<ConnectedQObject> object(*link);
        object.connectSetting(*link, c.type, c.flags, c.initialized);
        ASSERT_TRUE(object.initialized().contains(c.type));
        EXPECT_EQ(object.initialized().value(c.type), c.entry);
        link->routed.clear();
        if (c.type == G::IT_FColorBrightnessSettingInfos) {
            emit object.AskFColorBrightness();
            emit object.SetFColorBrightness(
                NuvVariant(object.brightness.empty() ? 4 : object.brightness.back()));
        }
        EXPECT_EQ(link->routed.size(), c.requestsOnAskAndSet);
        ASSERT_TRUE(link->awaitAnswers());
    }
    EXPECT_EQ(log.linesWith("Attempt to connect to unsupported setting"), 0u) << log.text();
}

TEST_F(Binding, AnUnsupportedTypeIsLoggedAndLeftAlone)
{
    Subscriber<ConnectedQObject> object(*link);
    Subscriber<ConnectedQWidget> widget(*link, nullptr);
    for (G::InfosType type : {G::IT_GRibbonTypeSettingInfos, G::IT_WifiChannelSettingInfos}) {
        object.connectSetting(*link, type, 3, true);
        widget.connectSetting(*link, type, true);
        object.disconnectSetting(*link, type);
        EXPECT_FALSE(object.initialized().contains(type));
        EXPECT_FALSE(widget.initialized().contains(type));
    }
    EXPECT_EQ(log.linesWith("WARNING : Printer [ M ] - Attempt to connect to unsupported setting : "
                            "GRibbonTypeSettingInfos"),
              3u)
        << log.text();
    EXPECT_EQ(log.linesWith("WARNING : Printer [ M ] - Attempt to connect to unsupported setting : "
                            "WifiChannelSettingInfos"),
              3u)
        << log.text();
}

TEST_F(Binding, OneDisconnectUndoesTwoConnects)
{
    Subscriber<ConnectedQObject> object(*link);
    object.connectSetting(*link, G::IT_FColorBrightnessSettingInfos, true);
    object.connectSetting(*link, G::IT_FColorBrightnessSettingInfos, true);
    InfosHandler& brightness = handler(G::IT_FColorBrightnessSettingInfos);
    brightness.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_EQ(object.brightness.size(), 2u);

    // A set binding alone goes; ask and get stay.
    object.disconnectSetting(*link, G::IT_FColorBrightnessSettingInfos, 2);
    link->routed.clear();
    emit object.SetFColorBrightness(NuvVariant(5));
    EXPECT_TRUE(link->routed.empty());
    object.disconnectSetting(*link, G::IT_FColorBrightnessSettingInfos, 1);
    brightness.setValidData(false);
    brightness.UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(object.brightness.size(), 2u);
    emit object.AskFColorBrightness();
    EXPECT_EQ(link->routed.size(), 1u);
}

TEST_F(Binding, AWidgetSetsAValueAndItComesBackThroughItsGetSlot)
{
    Subscriber<ConnectedQWidget> page(*link, nullptr);
    Subscriber<ConnectedQObject> other(*link);
    page.setConnections({{G::IT_IGTextRectErrSettingInfos, 3}});
    other.setConnections({{G::IT_IGTextRectErrSettingInfos, 1}});
    emit page.AskIGTextRectErr();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_EQ(page.rectErr.size(), 1u);
    const int before = page.rectErr.back();
    const int wanted = before == 5 ? 6 : 5;

    emit page.SetIGTextRectErr(NuvVariant(wanted));
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(page.rectErr.back(), wanted);
    EXPECT_EQ(other.rectErr.back(), wanted);
    // An ask on the valid cache reaches the asker at once, and only the asker.
    const std::size_t seenByOther = other.rectErr.size();
    emit page.AskIGTextRectErr();
    EXPECT_EQ(page.rectErr.size(), 3u);
    EXPECT_EQ(other.rectErr.size(), seenByOther);
    ASSERT_TRUE(link->awaitAnswers());
    // A fresh read of the printer shows the value.
    const auto get = make(G::IT_IGTextRectErrSettingInfos, NuvRequest::Get);
    ASSERT_EQ(run(settingsThread(), get.get()), devicetest::Outcome::Done);
    EXPECT_EQ(static_cast<IntSettingInfos*>(get->getInfos())->_value, wanted);
}

} // namespace
