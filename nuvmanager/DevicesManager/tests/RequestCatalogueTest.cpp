// The request classes, their registries, the factory and the log labels.
#include "InfosRequest.h"
#include "NuvVariant.h"
#include "RequestClasses.h"

#include <gtest/gtest.h>

#include <QMetaObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Type = GenericInfos::InfosType;

std::unique_ptr<NuvRequest> create(int type, int requestType)
{
    return std::unique_ptr<NuvRequest>(NuvRequest::createNuvRequest(
        static_cast<Type>(type), static_cast<NuvRequest::RequestType>(requestType)));
}

std::string className(const QObject* object)
{
    return object->metaObject()->className();
}

TEST(NuvRequestFactory, MakesTheRequestOfEachPair)
{
    const struct
    {
        int type;
        int requestType;
        int id;
        const char* className;
    } cases[] = {
        {21, 0, 67, "FColorBrightnessSettingInfosGetRequest"},
        {21, 1, 68, "FColorBrightnessSettingInfosGetDefaultRequest"},
        {21, 2, 69, "FColorBrightnessSettingInfosSetRequest"},
        {10007, 0, 6, "StatusInfosRequest"},
        {10063, 0, 61, "SendCommandInfosRequest"},
        {10166, 0, 655, "ApplyRulesGetRequest"},
        {10167, 0, 656, "CheckSettingChangesGetRequest"},
        {10116, 2, 654, "LaminationMode2SettingInfosSetRequest"},
    };
    for (const auto& c : cases) {
        const auto request = create(c.type, c.requestType);
        ASSERT_NE(request, nullptr) << c.className;
        EXPECT_EQ(className(request.get()), c.className);
        EXPECT_EQ(request->getRequestId(), c.id) << c.className;
        EXPECT_EQ(request->getUniqueId(), 0) << c.className;
        EXPECT_EQ(request->getStatus(), 0) << c.className;
        EXPECT_EQ(NuvRequest::getCorrespondingRequestID(static_cast<Type>(c.type),
                                                        static_cast<NuvRequest::RequestType>(c.requestType)),
                  c.id);
        // Each call makes a new object.
        const auto again = create(c.type, c.requestType);
        EXPECT_NE(again.get(), request.get());
    }
}

TEST(NuvRequestFactory, GivesNothingForAPairWithoutRequest)
{
    const struct
    {
        int type;
        int requestType;
    } cases[] = {
        {10007, 1}, {10007, 2}, {10167, 2}, {10166, 1}, {10020, 2}, {21, 3},  {21, -1},
        {10008, 0}, {10117, 0}, {10165, 2}, {41, 0},    {139, 0},   {156, 0}, {10000, 0},
    };
    const auto sizes = [] {
        return std::vector<qsizetype>{NuvRequest::_allConstructor.size(), NuvRequest::_allGetRequest.size(),
                                      NuvRequest::_allGetDefaultRequest.size(),
                                      NuvRequest::_allSetRequest.size()};
    };
    EXPECT_EQ(sizes(), (std::vector<qsizetype>{657, 265, 196, 196}));
    for (const auto& c : cases) {
        EXPECT_EQ(create(c.type, c.requestType), nullptr) << c.type << " " << c.requestType;
        EXPECT_EQ(NuvRequest::getCorrespondingRequestID(static_cast<Type>(c.type),
                                                        static_cast<NuvRequest::RequestType>(c.requestType)),
                  657)
            << c.type << " " << c.requestType;
    }
    // The lookups added nothing.
    EXPECT_EQ(sizes(), (std::vector<qsizetype>{657, 265, 196, 196}));
}

// A request of an id no class has, for the label of an unknown id.
class UnknownIdRequest : public NuvRequest
{
public:
    explicit UnknownIdRequest(int id) { _requestId = id; }
    bool doRequest(DeviceContext&) override { return true; }
    GenericInfos* getInfos() override { return nullptr; }
};

TEST(NuvRequestLabels, PadLabelsAndNumbers)
{
    EXPECT_EQ(create(21, 0)->getDebugInfo(),
              QStringLiteral("GET_FColorBrightness") + QString(16, QLatin1Char('_')));
    EXPECT_EQ(create(10001, 0)->getDebugInfo(),
              QStringLiteral("DEVICE_INFOS") + QString(24, QLatin1Char('_')));
    EXPECT_EQ(UnknownIdRequest(999).getDebugInfo(), QString(36, QLatin1Char('_')));
    EXPECT_EQ(UnknownIdRequest(-1).getDebugInfo(), QString(36, QLatin1Char('_')));
    // A longer label stays whole.
    EXPECT_EQ(create(95, 1)->getDebugInfo(), QStringLiteral("GETDEFAULT_IFOverlaySecondDefaultContent"));

    const struct
    {
        int id;
        const char* label;
    } labels[] = {
        {16, "SEND_CMD_ENABLE_MANUAL_INPUT"},
        {19, "SEND_CMD_ENABLE_MANUAL_INPUT"},
        {18, "SEND_CMD_EJECT"},
        {66, "SYNC_PARAMETERS"},
        {655, "GET_ApplyRules"},
        {656, "GET_CheckSettingChanges"},
        {654, "SET_LaminationMode2"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(std::string(NuvRequest::_labels[l.id]), l.label);
    }

    UnknownIdRequest request(0);
    EXPECT_EQ(request.getDebugUniq(), QStringLiteral("00000"));
    request.setUniqueId(42);
    EXPECT_EQ(request.getDebugUniq(), QStringLiteral("00042"));
    request.setUniqueId(123456);
    EXPECT_EQ(request.getDebugUniq(), QStringLiteral("123456"));
}

struct Setting
{
    int getId;
    const char* name;
    int type;
    const char* kind;
};

const Setting kCatalogue[] = {
    {67, "FColorBrightness", 21, "Int"},
    {70, "BColorBrightness", 2, "Int"},
    {73, "FColorContrast", 22, "Int"},
    {76, "BColorContrast", 3, "Int"},
    {79, "FMonochromeContrast", 25, "Int"},
    {82, "BMonochromeContrast", 6, "Int"},
    {85, "FOverlayContrast", 26, "Int"},
    {88, "BOverlayContrast", 7, "Int"},
    {91, "FPageRotate180", 29, "Bool"},
    {94, "BPageRotate180", 10, "Bool"},
    {97, "FRwErasingSpeed", 30, "Int"},
    {100, "BRwErasingSpeed", 11, "Int"},
    {103, "FRwErasingTemperature", 31, "Int"},
    {106, "BRwErasingTemperature", 12, "Int"},
    {109, "FRwPrintingSpeed", 33, "Int"},
    {112, "BRwPrintingSpeed", 14, "Int"},
    {115, "FRwPrintingTemperature", 34, "Int"},
    {118, "BRwPrintingTemperature", 15, "Int"},
    {121, "FUvBrightness", 35, "Int"},
    {124, "BUvBrightness", 16, "Int"},
    {127, "FUvContrast", 36, "Int"},
    {130, "BUvContrast", 17, "Int"},
    {133, "GCardPreloading", 38, "Bool"},
    {136, "GDigitalScrambling", 39, "Bool"},
    {139, "GHighQualityMode", 43, "Bool"},
    {142, "IFBlackCustom", 81, "String"},
    {145, "IBBlackCustom", 58, "String"},
    {148, "IFBlackLevelValue", 82, "Int"},
    {151, "IBBlackLevelValue", 59, "Int"},
    {154, "IFColorProfileCustom", 84, "String"},
    {157, "IBColorProfileCustom", 61, "String"},
    {160, "IFColorProfileContent", 85, "Blob"},
    {163, "IBColorProfileContent", 62, "Blob"},
    {166, "IFDarkLevelValue", 87, "Int"},
    {169, "IBDarkLevelValue", 64, "Int"},
    {172, "IFHeatLevel", 90, "String"},
    {175, "IBHeatLevel", 67, "String"},
    {178, "IFImageDensity", 88, "String"},
    {181, "IBImageDensity", 65, "String"},
    {184, "IFIqla", 89, "String"},
    {187, "IBIqla", 66, "String"},
    {190, "IFNoTransferAreas", 91, "String"},
    {193, "IBNoTransferAreas", 68, "String"},
    {196, "IFOverlayCustom", 92, "String"},
    {199, "IBOverlayCustom", 69, "String"},
    {202, "IFOverlayDefaultContent", 93, "Blob"},
    {205, "IBOverlayDefaultContent", 70, "Blob"},
    {208, "IFOverlaySecondCustom", 94, "String"},
    {211, "IBOverlaySecondCustom", 71, "String"},
    {214, "IFOverlaySecondDefaultContent", 95, "Blob"},
    {217, "IBOverlaySecondDefaultContent", 72, "Blob"},
    {220, "IFRwCustomBitmap", 98, "Blob"},
    {223, "IBRwCustomBitmap", 75, "Blob"},
    {226, "IFRwCustom", 97, "String"},
    {229, "IBRwCustom", 74, "String"},
    {232, "IFTextRegion", 100, "String"},
    {235, "IBTextRegion", 77, "String"},
    {238, "IFThresholdValue", 103, "Int"},
    {241, "IBThresholdValue", 78, "Int"},
    {244, "IFUvContent", 101, "Blob"},
    {247, "IBUvContent", 79, "Blob"},
    {250, "IFUvCustom", 102, "String"},
    {253, "IBUvCustom", 80, "String"},
    {256, "IGBlackSub", 104, "String"},
    {259, "IGColorProfileContent", 144, "Blob"},
    {262, "IGColorProfileCustom", 143, "String"},
    {265, "IGDuplexPreset", 106, "Int"},
    {268, "IGIQLABC", 107, "Int"},
    {271, "IGIQLABM", 108, "Int"},
    {274, "IGIQLABY", 109, "Int"},
    {277, "IGIQLACC", 110, "Int"},
    {280, "IGIQLACM", 111, "Int"},
    {283, "IGIQLACY", 112, "Int"},
    {286, "IGMonochromeSpeed", 114, "Int"},
    {289, "IGSendSpoolerSession", 117, "Bool"},
    {292, "IGStrictPageSetup", 119, "Bool"},
    {295, "IGTextRectErr", 120, "Int"},
    {298, "IOverlayCustomContentAfnor", 121, "Blob"},
    {301, "IOverlayCustomContentIso", 122, "Blob"},
    {304, "IOverlayCustomContentMag", 123, "Blob"},
    {307, "IPipeDefinition", 124, "String"},
    {310, "ISendBlankPanel", 126, "Bool"},
    {313, "IShortPanelShift", 127, "String"},
    {316, "PrinterIsManaged", 134, "Bool"},
    {319, "RawData", 129, "String"},
    {322, "Track1Data", 131, "String"},
    {325, "Track2Data", 132, "String"},
    {328, "Track3Data", 133, "String"},
    {331, "UIColorProfileName", 145, "String"},
    {334, "UIFColorProfileName", 147, "String"},
    {337, "UIBColorProfileName", 146, "String"},
    {340, "UIMagTrackSettingMode", 136, "Bool"},
    {343, "UIRibbonMode", 137, "String"},
    {346, "PLScanOffset", 152, "Int"},
    {349, "PLScanSpeed", 151, "Int"},
    {352, "BBlackManagement", 1, "String"},
    {355, "BDualDeposite", 4, "String"},
    {358, "BHalftoning", 5, "String"},
    {361, "BOverlayManagement", 8, "String"},
    {364, "BOverlaySecondManagement", 9, "String"},
    {367, "BRwManagement", 13, "String"},
    {370, "BUvManagement", 18, "String"},
    {373, "Duplex", 19, "String"},
    {376, "FBlackManagement", 20, "String"},
    {379, "FDualDeposite", 23, "String"},
    {382, "FHalftoning", 24, "String"},
    {385, "FOverlayManagement", 27, "String"},
    {388, "FOverlaySecondManagement", 28, "String"},
    {391, "FRwManagement", 32, "String"},
    {394, "FUvManagement", 37, "String"},
    {397, "GUvPremium", 57, "String"},
    {400, "GColorProfileMode", 140, "String"},
    {403, "GColorProfileRendering", 142, "String"},
    {406, "GColorProfile", 141, "String"},
    {409, "GDuplexType", 40, "String"},
    {412, "GInputTray", 44, "String"},
    {415, "GMagCoercivity", 45, "String"},
    {418, "GMagT1Encoding", 46, "String"},
    {421, "GMagT2Encoding", 47, "String"},
    {424, "GMagT3Encoding", 48, "String"},
    {427, "GOutputTray", 49, "String"},
    {430, "GPipeDetection", 50, "String"},
    {433, "GPrintingMode", 54, "String"},
    {436, "GRejectBox", 51, "String"},
    {439, "GRibbonType", 52, "String"},
    {442, "GRwCard", 53, "String"},
    {445, "GShortPanelManagement", 55, "String"},
    {448, "GSmoothing", 56, "String"},
    {451, "IFSendIQLA", 99, "String"},
    {454, "IBSendIQLA", 76, "String"},
    {457, "IBRegionPrintingMode", 73, "String"},
    {460, "IFRegionPrintingMode", 96, "String"},
    {463, "IFColorProfile", 83, "String"},
    {466, "IBColorProfile", 60, "String"},
    {469, "IFColorProfileMode", 86, "String"},
    {472, "IBColorProfileMode", 63, "String"},
    {475, "IG10milCardThickness", 105, "String"},
    {478, "IGMonoReaderType", 113, "String"},
    {481, "IGRegionOrientation", 115, "String"},
    {484, "IGSendIQLA", 116, "String"},
    {487, "IPostSmoothing", 125, "String"},
    {490, "Orientation", 128, "String"},
    {493, "PaperSize", 155, "String"},
    {496, "Resolution", 130, "String"},
    {499, "PLScanCardSides", 153, "String"},
    {502, "PLScanImageDepth", 148, "String"},
    {505, "PLScanImageFileFormat", 150, "String"},
    {508, "PLScanImageResolution", 149, "String"},
    {511, "BackLaminationSpeed1", 10069, "Int"},
    {514, "BackLaminationSpeed2", 10070, "Int"},
    {517, "BackLaminationTemp1", 10071, "Int"},
    {520, "BackLaminationTemp2", 10072, "Int"},
    {523, "EnabledLamination", 10073, "Int"},
    {526, "FrontLaminationSpeed1", 10074, "Int"},
    {529, "FrontLaminationSpeed2", 10075, "Int"},
    {532, "FrontLaminationTemp1", 10076, "Int"},
    {535, "FrontLaminationTemp2", 10077, "Int"},
    {538, "LaminationApplyFirstPatch1", 10078, "Bool"},
    {541, "LaminationApplyFirstPatch2", 10079, "Bool"},
    {544, "LaminationAsynchronous", 10080, "Bool"},
    {547, "LaminationRibbonPos1", 10081, "Int"},
    {550, "LaminationRibbonPos2", 10082, "Int"},
    {553, "SleepMode", 10083, "Int"},
    {556, "StandBy", 10084, "Int"},
    {559, "MacAddress", 10085, "String"},
    {562, "Hostname", 10086, "String"},
    {565, "IpAdrressType", 10087, "Int"},
    {568, "IpAdrress", 10088, "String"},
    {571, "SubnetMask", 10089, "String"},
    {574, "GatewayAddress", 10090, "String"},
    {577, "MulticastAddress", 10091, "String"},
    {580, "WifiSSID", 10092, "String"},
    {583, "WifiSecurity", 10093, "Int"},
    {586, "WifiPassphrase", 10094, "String"},
    {589, "WifiLogin", 10095, "String"},
    {592, "WifiPassword", 10096, "String"},
    {595, "WifiMode", 10097, "Int"},
    {598, "WifiChannel", 10098, "Int"},
    {601, "CardOutputSide", 10099, "Int"},
    {604, "Lisquel", 10100, "Bool"},
    {607, "PrinterCardType", 10101, "Int"},
    {610, "RetransfertPreHeatStop", 10102, "Int"},
    {613, "RetransfertRectoSpeed", 10103, "Int"},
    {616, "RetransfertTemp", 10104, "Int"},
    {619, "RetransfertVersoSpeed", 10105, "Int"},
    {622, "RibbonSynchronization", 10106, "Int"},
    {625, "SpeedMode", 10107, "Int"},
    {628, "CleanWarn", 10108, "Int"},
    {631, "Debowing", 10109, "Bool"},
    {634, "CardErrorTray", 10110, "Int"},
    {637, "CardInputTray", 10111, "Int"},
    {640, "CardOutputTray", 10112, "Int"},
    {643, "LaminationRibbonType1", 10113, "String"},
    {646, "LaminationRibbonType2", 10114, "String"},
    {649, "LaminationMode1", 10115, "String"},
    {652, "LaminationMode2", 10116, "String"},
};

TEST(SettingRequestCatalogue, EverySettingHasItsThreeRequests)
{
    ASSERT_EQ(std::size(kCatalogue), 196u);
    const char* types[] = {"Get", "GetDefault", "Set"};
    const std::map<std::string, int> kinds{{"Bool", 0}, {"String", 1}, {"Int", 2}, {"Blob", 3}};
    for (std::size_t p = 0; p < std::size(kCatalogue); ++p) {
        const Setting& s = kCatalogue[p];
        ASSERT_EQ(s.getId, 67 + 3 * static_cast<int>(p)) << s.name;
        const bool device = p >= 148;
        for (int t = 0; t < 3; ++t) {
            const int id = s.getId + t;
            const std::unique_ptr<NuvRequest> request(NuvRequest::_allConstructor.value(id)());
            auto* setting = qobject_cast<SettingRequest*>(request.get());
            ASSERT_NE(setting, nullptr) << id;
            EXPECT_EQ(className(setting), std::string(s.name) + "SettingInfos" + types[t] + "Request");
            EXPECT_EQ(std::string(setting->metaObject()->superClass()->className()),
                      std::string(s.kind) + "Setting" + types[t] + "Request");
            EXPECT_EQ(setting->getRequestId(), id);
            EXPECT_EQ(setting->getSettingType(), s.type) << id;
            EXPECT_EQ(setting->getRequestType(), t) << id;
            EXPECT_EQ(setting->getValueKind(), kinds.at(s.kind)) << id;
            EXPECT_EQ(setting->getQueuePolicy(), t < 2 ? 2 : (device ? 1 : 0)) << id;
            EXPECT_TRUE(setting->getChangedKeys().isEmpty());
            EXPECT_EQ(setting->getCallerInfos(), nullptr);
            EXPECT_EQ(NuvRequest::getCorrespondingRequestID(static_cast<Type>(s.type),
                                                            static_cast<NuvRequest::RequestType>(t)),
                      id);
            EXPECT_EQ(std::string(NuvRequest::_labels[id]), std::string(t == 0   ? "GET_"
                                                                        : t == 1 ? "GETDEFAULT_"
                                                                                 : "SET_") +
                                                                s.name);
        }
    }
}

TEST(SettingRequestCatalogue, NewRequestsHoldEmptyValues)
{
    const auto text = create(81, 0);
    const auto* holder = static_cast<StringRequestSettingInfos*>(text->getInfos());
    EXPECT_EQ(holder->getInfosType(), 10170);
    EXPECT_EQ(holder->_value, QStringLiteral("Not initialized"));
    EXPECT_TRUE(holder->_defaultValue.isEmpty());
    EXPECT_TRUE(holder->_allowedValues.isEmpty());
    EXPECT_FALSE(holder->_valueKnown || holder->_defaultKnown || holder->isValidData() ||
                 holder->skipRecopy());

    const auto blob = create(85, 2);
    const auto* bytes = static_cast<BlobRequestSettingInfos*>(blob->getInfos());
    EXPECT_EQ(bytes->getInfosType(), 10169);
    EXPECT_TRUE(bytes->_value.isEmpty());
    EXPECT_TRUE(bytes->_defaultValue.isEmpty());
    EXPECT_EQ(create(10, 0)->getInfos()->getInfosType(), 10168);
    EXPECT_EQ(create(21, 1)->getInfos()->getInfosType(), 10171);
}

TEST(SettingRequestCatalogue, SetValueStoresTheKindsValue)
{
    const auto setText = [](int type, const NuvVariant& value) {
        const auto request = create(type, 2);
        static_cast<SettingRequest*>(request.get())->setValue(value);
        return static_cast<StringRequestSettingInfos*>(request->getInfos())->_value;
    };
    // Enumerated settings take the number's name from their class.
    EXPECT_EQ(setText(1, NuvVariant(0)), BBlackManagementSettingInfos::getStringFromIntValue(0));
    EXPECT_FALSE(setText(1, NuvVariant(0)).isEmpty());
    EXPECT_EQ(setText(1, NuvVariant(9999)), QString());
    EXPECT_EQ(setText(40, NuvVariant(1)), GDuplexTypeSettingInfos::getStringFromIntValue(1));
    EXPECT_EQ(setText(40, NuvVariant(QStringLiteral("NotAValue"))), QStringLiteral("NotAValue"));
    const qsizetype tableSize = LaminationMode1SettingInfos::_keyToString.size();
    EXPECT_EQ(setText(10115, NuvVariant(0)), LaminationMode1SettingInfos::_keyToString.value(0));
    EXPECT_FALSE(setText(10115, NuvVariant(0)).isEmpty());
    EXPECT_EQ(setText(10115, NuvVariant(9999)), QString());
    EXPECT_EQ(LaminationMode1SettingInfos::_keyToString.size(), tableSize);
    EXPECT_EQ(setText(52, NuvVariant(9999)), QString());
    // A plain text setting keeps the variant's text, a number included.
    EXPECT_EQ(setText(81, NuvVariant(5)), QStringLiteral("5"));

    const auto integer = create(21, 2);
    static_cast<SettingRequest*>(integer.get())->setValue(NuvVariant(-7));
    EXPECT_EQ(static_cast<IntRequestSettingInfos*>(integer->getInfos())->_value, -7);
    const auto blob = create(85, 2);
    static_cast<SettingRequest*>(blob.get())->setValue(NuvVariant(QByteArray("\x00\x01", 2)));
    EXPECT_EQ(static_cast<BlobRequestSettingInfos*>(blob->getInfos())->_value, QByteArray("\x00\x01", 2));
    // Get requests ignore it.
    const auto get = create(21, 0);
    static_cast<SettingRequest*>(get.get())->setValue(NuvVariant(-7));
    EXPECT_EQ(static_cast<IntRequestSettingInfos*>(get->getInfos())->_value, 0);
}

TEST(InfosRequestCatalogue, RequestsOwnTheirResultUnlessGivenOne)
{
    for (int id = 0; id <= 66; ++id) {
        const std::unique_ptr<NuvRequest> request(NuvRequest::_allConstructor.value(id)());
        ASSERT_NE(request, nullptr) << id;
        std::string name = className(request.get());
        EXPECT_EQ(std::string(request->metaObject()->superClass()->className()), "NuvRequest");
        ASSERT_NE(request->getInfos(), nullptr) << name;
        EXPECT_EQ(className(request->getInfos()), name.substr(0, name.size() - 7));
        EXPECT_EQ(request->getInfos()->getInfosType(), id + (id <= 6 ? 10001 : 10002)) << name;
        EXPECT_FALSE(request->getInfos()->isValidData());
        EXPECT_EQ(request->getCallerInfos(), nullptr) << name;
        EXPECT_EQ(request->getQueuePolicy(), id <= 6 ? 2 : 0) << name;
        EXPECT_EQ(NuvRequest::getCorrespondingRequestID(request->getInfos()->getInfosType(), NuvRequest::Get),
                  id);
        request->setInfosSkipFlag(true);
        EXPECT_TRUE(request->getInfos()->skipRecopy());
    }

    SendCmdEject command;
    {
        SendCmdEjectRequest request(&command);
        EXPECT_EQ(request.getInfos(), &command);
        EXPECT_EQ(request.getCallerInfos(), &command);
        EXPECT_EQ(request.getQueuePolicy(), 0);
        request.setInfosSkipFlag(true);
        EXPECT_TRUE(command.skipRecopy());
        request.setInfosSkipFlag(false);
        EXPECT_FALSE(command.skipRecopy());
    }
    // Still alive: the request left it to its caller.
    EXPECT_EQ(command.getInfosType(), 10020);

    bool filmDeleted = false;
    FilmInfos film;
    QObject::connect(&film, &QObject::destroyed, [&filmDeleted] { filmDeleted = true; });
    delete new FilmInfosRequest(&film);
    EXPECT_FALSE(filmDeleted);
    const SendCmdGetVoltageRequest voltage(nullptr);
    EXPECT_EQ(voltage.getRequestId(), 26);
    EXPECT_EQ(voltage.getQueuePolicy(), 0);
    EXPECT_NE(voltage._infos, nullptr);
    EXPECT_TRUE(voltage._ownsInfos);
}

} // namespace
