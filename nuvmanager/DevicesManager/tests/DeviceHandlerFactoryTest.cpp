// The model handlers: which class each model gets, the InfosTypes each
// class supports, its test cards, parallel-mode tray and ribbons.
#include "DeviceHandlerFixture.h"
#include "ExpectedInfosTypes.h"
#include "InfosHandlerConfig.h"

#include <nuvara/settings/AllSettings.h>

#include <gtest/gtest.h>

#include <QSet>

#include <cstring>
#include <string>
#include <vector>

namespace {

using devicehandlertest::handlerOf;
using G = GenericInfos;
using Types = QList<G::InfosType>;

// The InfosTypes of names, through the table of numbers typed apart.
Types typesOf(const std::vector<const char*>& names)
{
    // The result keeps the order and the duplicates of names. Callers depend on this, since they
    // compare whole lists position by position.
    Types types;
    for (const char* name : names) {
        // 0 stands for "not found" and is never a valid result here.
        int number = 0;
        for (const ExpectedInfosType& expected : kExpectedInfosTypes) {
            // Compares the text, since == on two const char pointers would compare addresses. A
            // name therefore has to match its table entry letter for letter, odd spellings
            // included.
            if (std::strcmp(expected.name, name) == 0) {
                number = expected.number;
            }
        }
        // An unknown name fails the test but doesn't stop it. The 0 is still appended below, so
        // the list keeps its length and the later entries stay at their positions.
        EXPECT_NE(number, 0) << name;
        types.append(static_cast<G::InfosType>(number));
    }
    return types;
}

// Runs the factory over a range of model numbers, both known and unknown, and checks the class and
// the model of what comes back.
TEST(DeviceHandlerFactory, ClassOfEveryModel)
{
    // Several models share a class: 22 and 26 to 29 all give DeviceHandlerHolma, and 35 and 37 to
    // 42 all give DeviceHandlerCorvel2. Model 36 lies in the middle of that second run but has a
    // class of its own.
    const QMap<int, const char*> classes = {
        {22, "DeviceHandlerHolma"},          {23, "DeviceHandlerJrvoAccess"},
        {24, "DeviceHandlerJrvoFlex"},       {25, "DeviceHandlerJrvoDuplex"},
        {26, "DeviceHandlerHolma"},          {27, "DeviceHandlerHolma"},
        {28, "DeviceHandlerHolma"},          {29, "DeviceHandlerHolma"},
        {31, "DeviceHandlerTavikEssential"}, {32, "DeviceHandlerKiosk"},
        {35, "DeviceHandlerCorvel2"},        {36, "DeviceHandlerRukla"},
        {37, "DeviceHandlerCorvel2"},        {38, "DeviceHandlerCorvel2"},
        {39, "DeviceHandlerCorvel2"},        {40, "DeviceHandlerCorvel2"},
        {41, "DeviceHandlerCorvel2"},        {42, "DeviceHandlerCorvel2"},
        {43, "DeviceHandlerQTX300"},         {45, "DeviceHandlerBrisca"},
        {47, "DeviceHandlerBrisca"},         {49, "DeviceHandlerTalmo2Classic"},
        {50, "DeviceHandlerTalmo2Expert"},   {51, "DeviceHandlerQTX200"},
    };
    // One empty handler map serves all the calls, as the choice of class is tested without any
    // InfosHandler.
    QMap<G::InfosType, InfosHandler*> none;
    // Every other model, below 22, 30, 33, 34, 44, 46, 48 and above 51, gets none.
    for (const int model : {-1, 0,  1,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                            36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 100}) {
        // The factory returns a raw pointer that the caller owns; the unique_ptr deletes the
        // handler at the end of each pass.
        const std::unique_ptr<DeviceHandler> handler(DeviceHandlerFactory::newDeviceHandler(
            *devicehandlertest::recordOf(model), true, none, DeviceComStrategy::NuvManager));
        // A model missing from the map must give null. The continue then skips the checks below,
        // which dereference the handler.
        if (!classes.contains(model)) {
            EXPECT_EQ(handler, nullptr) << model;
            continue;
        }
        ASSERT_NE(handler, nullptr) << model;
        // The Qt meta-object reports the class of the object actually built, although the pointer
        // is to DeviceHandler. Qt gives the name of the nearest base with Q_OBJECT when a class
        // lacks the macro, so a handler class without it would fail here. STREQ compares the text
        // and not the pointers.
        EXPECT_STREQ(handler->metaObject()->className(), classes.value(model)) << model;
        // The class alone doesn't tell the model: 45 and 47 both give DeviceHandlerBrisca, so the
        // handler must keep the number it was made for.
        EXPECT_EQ(handler->getModel(), model);
    }
}

using ListOf = Types (DeviceHandler::*)() const;

// Pins the lists of the base class itself. The next test describes the other classes as additions
// to these, so a change to a default list is caught here and not there, where both sides would
// move together.
TEST(DeviceHandlerLists, Defaults)
{
    const std::unique_ptr<DeviceHandler> handler = handlerOf("DeviceHandler", 35);
    // The order is part of the expectation, because QList equality compares element by element.
    const Types commands = typesOf({"SendCmdAdhesiveCardCleaning",
                                    "SendCmdAdjustMagEncod",
                                    "SendCmdAdvancedCleaningInfos",
                                    "SendCmdAdvancedDeviceInfos",
                                    "SendCmdAdvancedIpInfos",
                                    "SendCmdAdvancedSupportInfos",
                                    "SendCmdCardsTransportationTest",
                                    "SendCmdClearStatus",
                                    "SendCmdDisableManualInput",
                                    "SendCmdEject",
                                    "SendCmdEnableManualInput",
                                    "SendCmdEnableBothInput",
                                    "SendCmdGetInternalVersion",
                                    "SendCmdGetIpAddressingType",
                                    "SendCmdGetNetworkInfo",
                                    "SendCmdGetVoltage",
                                    "SendCmdInsert",
                                    "SendCmdInsertBack",
                                    "SendCmdInsertContact",
                                    "SendCmdInsertContactless",
                                    "SendCmdLCDCalib",
                                    "SendCmdMechanicalTests",
                                    "SendCmdMechanicalTestsLami",
                                    "SendCmdPrintedLines",
                                    "SendCmdPrintStartPosition",
                                    "SendCmdPrintTechnicalTestcard",
                                    "SendCmdReadTracks",
                                    "SendCmdRestartNetwork",
                                    "SendCmdRestartPrinter",
                                    "SendCmdRestorePrinter",
                                    "SendCmdSetDhcp",
                                    "SendCmdSetFeederInput",
                                    "SendCmdSetManualFeederInput",
                                    "SendCmdSetNetworkInfo",
                                    "SendCmdSetPKN",
                                    "SendCmdSetStandardOutput",
                                    "SendCmdTCardCleaning",
                                    "SendCmdUpdateFirmware",
                                    "SendCmdWriteTracks",
                                    "SendCommandCTLessScenario",
                                    "SendCommandInfos",
                                    "SendCommandSmartScenario",
                                    "SendFakeCommand",
                                    "SyncParameters"});
    // Checks the list typed above, not the handler, so an entry dropped from it by mistake is
    // noticed apart from the comparison that follows.
    EXPECT_EQ(commands.size(), 44);
    EXPECT_EQ(handler->getSupportedCommand(), commands);
    // Both bounds are included. A name that typesOf couldn't find is 0 and falls outside the range
    // too.
    for (const G::InfosType command : commands) {
        EXPECT_TRUE(command >= 10009 && command <= 10068) << command;
    }
    // The outer parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // commas inside would otherwise split the list into extra macro arguments. The numbers aren't
    // in ascending order, 10112 being followed by 10083, and the handler must return them just so.
    EXPECT_EQ(handler->getSupportedFakeSetting(),
              (Types{G::InfosType(10110), G::InfosType(10111), G::InfosType(10112), G::InfosType(10083),
                     G::InfosType(10084)}));
    EXPECT_EQ(handler->getSupportedQSetting(), (Types{G::InfosType(10162), G::InfosType(10165)}));
    // Again not sorted: 10007 comes first and 10003 stands before 10002.
    EXPECT_EQ(handler->getSupportedAskInfos(),
              (Types{G::InfosType(10007), G::InfosType(10001), G::InfosType(10003), G::InfosType(10002)}));
}

// Each class's list is its parent's followed by its own entries.
TEST(DeviceHandlerLists, EachClassAppendsToItsParent)
{
    // The groups below are sets of names that several rows of the table share. Their order counts,
    // since they are compared as consecutive parts of a list.
    const std::vector<const char*> network = {"MacAddressSettingInfos",      "HostnameSettingInfos",
                                              "IpAdrressTypeSettingInfos",   "IpAdrressSettingInfos",
                                              "SubnetMaskSettingInfos",      "GatewayAddressSettingInfos",
                                              "MulticastAddressSettingInfos"};
    // Used by one row, the fake settings of Corvel2, where it comes last.
    const std::vector<const char*> wifi = {"WifiSSIDSettingInfos",       "WifiSecuritySettingInfos",
                                           "WifiPassphraseSettingInfos", "WifiLoginSettingInfos",
                                           "WifiPasswordSettingInfos",   "WifiModeSettingInfos",
                                           "WifiChannelSettingInfos"};
    // Eighteen settings, appended as one block to the fake settings of Rukla, Corvel2 and Brisca.
    const std::vector<const char*> lamination = {"EnabledLaminationSettingInfos",
                                                 "FrontLaminationSpeed1SettingInfos",
                                                 "BackLaminationSpeed1SettingInfos",
                                                 "FrontLaminationTemp1SettingInfos",
                                                 "BackLaminationTemp1SettingInfos",
                                                 "LaminationRibbonPos1SettingInfos",
                                                 "FrontLaminationSpeed2SettingInfos",
                                                 "BackLaminationSpeed2SettingInfos",
                                                 "FrontLaminationTemp2SettingInfos",
                                                 "BackLaminationTemp2SettingInfos",
                                                 "LaminationRibbonPos2SettingInfos",
                                                 "LaminationApplyFirstPatch1SettingInfos",
                                                 "LaminationApplyFirstPatch2SettingInfos",
                                                 "LaminationAsynchronousSettingInfos",
                                                 "LaminationRibbonType1SettingInfos",
                                                 "LaminationRibbonType2SettingInfos",
                                                 "LaminationMode1SettingInfos",
                                                 "LaminationMode2SettingInfos"};
    // The first seven of these twelve commands are in the default list already. Any class that
    // appends the whole set therefore lists those seven twice, and the expected lists keep the
    // repetition.
    const std::vector<const char*> kiosk = {
        "SendCommandSmartScenario", "SendCommandCTLessScenario", "SendCmdInsertContact",
        "SendCmdInsertContactless", "SendCmdAdjustMagEncod",     "SendCmdReadTracks",
        "SendCmdWriteTracks",       "SendCmdScanOnly",           "SendCmdRWErase",
        "SendCmdSetPrintingMode",   "SendCmdUpdateScannerFW",    "SendPseudoCmdPrintingHolo"};
    const std::vector<const char*> laminationCommands = {"SendCmdLaminationCleaning", "SendCmdLaminationRok",
                                                         "SendPseudoCmdLaminate"};
    // Concatenates the parts in the order given and removes no duplicates. The parameter type is
    // spelled out because a braced list can't be deduced for an auto parameter; it also lets a
    // call mix named groups with inline ones such as {"LisquelSettingInfos"}.
    const auto join = [](std::initializer_list<std::vector<const char*>> parts) {
        std::vector<const char*> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // Twelve pairs, each with its F entry before its B entry.
    const std::vector<const char*> varnish = {"Varnish_FInvertImageSettingInfos",
                                              "Varnish_BInvertImageSettingInfos",
                                              "Varnish_FRotate180SettingInfos",
                                              "Varnish_BRotate180SettingInfos",
                                              "Varnish_FUvEffectItemSettingInfos",
                                              "Varnish_BUvEffectItemSettingInfos",
                                              "Varnish_FImagePathSettingInfos",
                                              "Varnish_BImagePathSettingInfos",
                                              "Varnish_FAppliedUvAlgoSettingInfos",
                                              "Varnish_BAppliedUvAlgoSettingInfos",
                                              "Varnish_FTextAreasSettingInfos",
                                              "Varnish_BTextAreasSettingInfos",
                                              "Varnish_FUvSparedAreaSettingInfos",
                                              "Varnish_BUvSparedAreaSettingInfos",
                                              "Varnish_FCustomSparedAreasSettingInfos",
                                              "Varnish_BCustomSparedAreasSettingInfos",
                                              "Varnish_FUvCustomSparedAreasSettingInfos",
                                              "Varnish_BUvCustomSparedAreasSettingInfos",
                                              "Varnish_FAppliedUvOnBothPanelsSettingInfos",
                                              "Varnish_BAppliedUvOnBothPanelsSettingInfos",
                                              "Varnish_FBmpVarnishTypeSettingInfos",
                                              "Varnish_BBmpVarnishTypeSettingInfos",
                                              "Varnish_FApplicationIdSettingInfos",
                                              "Varnish_BApplicationIdSettingInfos"};
    // The first three pairs have B before F and the other four have F before B. Tidying them into
    // one order would break the comparison for RT and Brisca.
    const std::vector<const char*> uv = {"Uv_BCustomImagePathSettingInfos",
                                         "Uv_FCustomImagePathSettingInfos",
                                         "Uv_BUvDesignSettingInfos",
                                         "Uv_FUvDesignSettingInfos",
                                         "Uv_BTextAreasSettingInfos",
                                         "Uv_FTextAreasSettingInfos",
                                         "Uv_FInvertImageSettingInfos",
                                         "Uv_BInvertImageSettingInfos",
                                         "Uv_FRotate180SettingInfos",
                                         "Uv_BRotate180SettingInfos",
                                         "NoTransfer_FCustomAreasSettingInfos",
                                         "NoTransfer_BCustomAreasSettingInfos",
                                         "Color_FColorPresetSettingInfos",
                                         "Color_BColorPresetSettingInfos"};
    // Added at D2T2, so the classes whose command list starts from D2T2 inherit them, while RT and
    // Brisca, which start from DeviceHandler, don't.
    const std::vector<const char*> wifiCommands = {
        "SendCmdGetWifiStatus",     "SendCmdResetWifiConfig",
        "SendCmdConfigWifi",        "SendCmdGetAvailableWifiNetworks",
        "SendCmdGetLisquel",        "SendCmdSetLisquel",
        "SendCmdIsWifiOptAvailable"};
    // For rows whose list must equal the parent's exactly.
    const std::vector<const char*> none;
    // The same command also ends the kiosk group, so a class that appends that group needs no
    // separate entry for it.
    const std::vector<const char*> holo = {"SendPseudoCmdPrintingHolo"};
    const std::vector<const char*> speed = {"SpeedModeSettingInfos"};
    const std::vector<const char*> lamInfos = {"LaminationInfos"};
    const std::vector<const char*> noAppend = {};
    // Pointers to the four list getters, so that one loop can test them all. A call through such a
    // pointer dispatches as an ordinary call on the handler would, so an override of a virtual
    // getter is reached through the DeviceHandler pointer.
    const ListOf command = &DeviceHandler::getSupportedCommand;
    const ListOf fake = &DeviceHandler::getSupportedFakeSetting;
    const ListOf qsetting = &DeviceHandler::getSupportedQSetting;
    const ListOf ask = &DeviceHandler::getSupportedAskInfos;
    // Each row states that the list of one class equals the parent's list plus the appended names.
    // There are fifteen classes for each of the four getters. A wrong parent can still pass if its
    // list happens to be the same, so the rows pin the contents of the lists and not the C++
    // inheritance.
    const struct
    {
        const char* handler;
        // A label for the failure messages; the getter in the next member decides what is
        // compared.
        const char* list;
        ListOf of;
        // The class whose list this one starts from, which can differ from list to list. Brisca
        // starts from DeviceHandler for its commands but from RT for its fake settings, and
        // JrvoAccess from D2T2 and Holma.
        const char* parent;
        // Names in the order they must follow the parent's entries. For Brisca's ask infos this
        // gives 4 defaults, 2 from RT and 1 of its own, 7 in all.
        std::vector<const char*> appended;
    } cases[] = {
        {"D2T2", "commands", command, "DeviceHandler", wifiCommands},
        {"Rukla", "commands", command, "D2T2", laminationCommands},
        {"Holma", "commands", command, "D2T2", none},
        {"JrvoAccess", "commands", command, "D2T2", none},
        {"JrvoDuplex", "commands", command, "D2T2", holo},
        {"JrvoFlex", "commands", command, "D2T2", none},
        {"Kiosk", "commands", command, "D2T2", kiosk},
        {"TavikEssential", "commands", command, "D2T2", kiosk},
        {"Corvel2", "commands", command, "D2T2", join({laminationCommands, kiosk})},
        {"Talmo2Classic",
         "commands",
         command,
         "D2T2",
         {"SendCmdRWErase", "SendCmdSetPrintingMode", "SendPseudoCmdPrintingHolo"}},
        {"Talmo2Expert",
         "commands",
         command,
         "Talmo2Classic",
         {"SendCommandSmartScenario", "SendCommandCTLessScenario", "SendCmdInsertContact",
          "SendCmdInsertContactless", "SendCmdAdjustMagEncod", "SendCmdReadTracks", "SendCmdWriteTracks"}},
        {"QTX200", "commands", command, "D2T2", holo},
        {"QTX300", "commands", command, "D2T2", holo},
        {"RT", "commands", command, "DeviceHandler", none},
        {"Brisca", "commands", command, "DeviceHandler",
         join({laminationCommands, {"SendCmdFeederCleaning"}})},

        {"D2T2", "fake settings", fake, "DeviceHandler", none},
        {"Rukla", "fake settings", fake, "DeviceHandler", join({speed, lamination})},
        {"Holma",
         "fake settings",
         fake,
         "DeviceHandler",
         {"RibbonSynchronizationSettingInfos", "CleanWarnSettingInfos"}},
        {"JrvoAccess", "fake settings", fake, "Holma", none},
        {"JrvoDuplex", "fake settings", fake, "DeviceHandler", network},
        {"JrvoFlex", "fake settings", fake, "DeviceHandler", network},
        {"Kiosk", "fake settings", fake, "DeviceHandler", network},
        {"TavikEssential", "fake settings", fake, "Kiosk", none},
        {"Corvel2", "fake settings", fake, "DeviceHandler",
         join({speed, {"LisquelSettingInfos"}, lamination, network, wifi})},
        {"Talmo2Classic", "fake settings", fake, "DeviceHandler", speed},
        {"Talmo2Expert", "fake settings", fake, "Talmo2Classic", join({network, {"LisquelSettingInfos"}})},
        {"QTX200", "fake settings", fake, "DeviceHandler", speed},
        {"QTX300", "fake settings", fake, "DeviceHandler", speed},
        {"RT", "fake settings", fake, "DeviceHandler",
         join({speed,
               {"RetransfertPreHeatStopSettingInfos", "PrinterCardTypeSettingInfos",
                "RetransfertRectoSpeedSettingInfos", "RetransfertVersoSpeedSettingInfos",
                "RetransfertTempSettingInfos", "CardOutputSideSettingInfos"},
               network})},
        {"Brisca", "fake settings", fake, "RT", lamination},

        {"D2T2", "manager values", qsetting, "DeviceHandler", varnish},
        {"Rukla", "manager values", qsetting, "D2T2", none},
        {"Holma", "manager values", qsetting, "D2T2", none},
        {"JrvoAccess", "manager values", qsetting, "D2T2", none},
        {"JrvoDuplex", "manager values", qsetting, "D2T2", none},
        {"JrvoFlex", "manager values", qsetting, "D2T2", none},
        {"Kiosk", "manager values", qsetting, "D2T2", none},
        {"TavikEssential", "manager values", qsetting, "D2T2", none},
        {"Corvel2",
         "manager values",
         qsetting,
         "D2T2",
         {"RW_FCustomAreasSettingInfos", "RW_BCustomAreasSettingInfos"}},
        {"Talmo2Classic", "manager values", qsetting, "D2T2", none},
        {"Talmo2Expert", "manager values", qsetting, "D2T2", none},
        {"QTX200", "manager values", qsetting, "D2T2", none},
        {"QTX300", "manager values", qsetting, "D2T2", none},
        {"RT", "manager values", qsetting, "DeviceHandler", uv},
        {"Brisca", "manager values", qsetting, "DeviceHandler", uv},

        // The stray 0 after the default four of the Talmo 2 and QTX200 lists
        // names no InfosType and is not listed.
        {"D2T2", "ask infos", ask, "DeviceHandler", none},
        {"Rukla", "ask infos", ask, "DeviceHandler", lamInfos},
        {"Holma", "ask infos", ask, "DeviceHandler", none},
        {"JrvoAccess", "ask infos", ask, "DeviceHandler", none},
        {"JrvoDuplex", "ask infos", ask, "DeviceHandler", none},
        {"JrvoFlex", "ask infos", ask, "DeviceHandler", none},
        {"Kiosk", "ask infos", ask, "DeviceHandler", none},
        {"TavikEssential", "ask infos", ask, "DeviceHandler", none},
        {"Corvel2", "ask infos", ask, "DeviceHandler", lamInfos},
        {"Talmo2Classic", "ask infos", ask, "DeviceHandler", none},
        {"Talmo2Expert", "ask infos", ask, "DeviceHandler", none},
        {"QTX200", "ask infos", ask, "DeviceHandler", none},
        {"QTX300", "ask infos", ask, "DeviceHandler", none},
        {"RT", "ask infos", ask, "DeviceHandler", {"FilmInfos", "RetransfertProfils"}},
        {"Brisca", "ask infos", ask, "RT", lamInfos},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(c.handler);
        const std::unique_ptr<DeviceHandler> parent = handlerOf(c.parent);
        // The inner parentheses are required because a call binds tighter than the .* operator.
        // The handler is dereferenced first as unique_ptr offers no ->* operator.
        const Types list = ((*handler).*c.of)();
        // Compares order and duplicates as well as contents. Each parent other than DeviceHandler
        // has a row of its own for the same list, so the chain of comparisons ends at the defaults
        // pinned in the test above.
        EXPECT_EQ(list, ((*parent).*c.of)() + typesOf(c.appended)) << c.handler << " " << c.list;
        // typesOf turns an unknown name into 0, so a handler list with a 0 at the same place would
        // compare equal above. This check rules that out.
        EXPECT_FALSE(list.contains(G::InfosType(0))) << c.handler << " " << c.list;
    }
}

// The encoding and track commands of the kiosk set are in the default list
// already, so the Corvel 2 names them twice; each still has one handler kind.
TEST(DeviceHandlerLists, Corvel2CommandsTwice)
{
    // The getter returns its list by value, so the list outlives the temporary handler, which is
    // destroyed at the end of this statement.
    const Types commands = handlerOf("Corvel2")->getSupportedCommand();
    // 44 defaults, 7 from D2T2, 3 for lamination and 12 from the kiosk set make 66. With seven of
    // them repeated, 59 are distinct.
    EXPECT_EQ(commands.size(), 66);
    QList<G::InfosType> twice;
    // The set visits each distinct type once. Looping over the list itself would meet a repeated
    // command twice and append it to twice two times.
    for (const G::InfosType type : QSet<G::InfosType>(commands.begin(), commands.end())) {
        const auto times = commands.count(type);
        // A third occurrence would mean that yet another group overlaps the defaults.
        EXPECT_LE(times, 2) << type;
        if (times == 2) {
            twice.append(type);
        }
        // Checked for all the commands and not just the repeated ones.
        EXPECT_EQ(InfosHandlerConfig::getConfig(type).handlerType, InfosHandlerKinds::NOT_CACHED_HANDLER)
            << type;
    }
    // A QSet has no defined iteration order, so both sides are sorted before they are compared.
    std::sort(twice.begin(), twice.end());
    Types expected = typesOf({"SendCommandSmartScenario", "SendCommandCTLessScenario", "SendCmdInsertContact",
                              "SendCmdInsertContactless", "SendCmdAdjustMagEncod", "SendCmdReadTracks",
                              "SendCmdWriteTracks"});
    std::sort(expected.begin(), expected.end());
    // Exact equality works both ways: a new overlap between the groups fails, and so does the loss
    // of one of the seven.
    EXPECT_EQ(twice, expected);
    // Brisca starts from the default list: no Wi-Fi or masking commands.
    const Types brisca = handlerOf("Brisca")->getSupportedCommand();
    // A sample of three of the seven commands that D2T2 adds. The full Brisca list is compared in
    // the test above.
    for (const G::InfosType type :
         typesOf({"SendCmdGetWifiStatus", "SendCmdGetLisquel", "SendCmdSetLisquel"})) {
        EXPECT_FALSE(brisca.contains(type)) << type;
    }
}

// The real settings come from the settings table of the handler's model, so the expected list is
// read from that table and not typed here.
TEST(DeviceHandlerLists, RealSettingsAreTheModelsTable)
{
    for (const char* name : {"Corvel2", "Brisca", "Talmo2Expert"}) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(name);
        Types keys;
        // Asks the handler for its model, so the table and the list being compared belong to the
        // same one. The keys are collected in the order the table yields them.
        for (const auto& entry : nuvara::AllSettings::ByModel(handler->getModel())) {
            keys.append(static_cast<G::InfosType>(entry.first));
        }
        const Types list = handler->getSupportedRealSetting();
        // Without this, an empty table and an empty list would agree and the test would prove
        // nothing.
        EXPECT_FALSE(list.isEmpty()) << name;
        // As the list must also equal the keys below, this requires the table to yield its keys in
        // ascending order as well.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << name;
        EXPECT_EQ(list, keys) << name;
    }
}

TEST(DeviceHandlerModels, TestCardsAndParallelTray)
{
    // The last two names are also the last two of the rt list; the first three are specific to
    // this one.
    const QStringList d2t2 = {"D2T2-carte_test_graphique-1-300-dpi", "D2T2-carte_test_graphique-2-300-dpi",
                              "D2T2-carte_test_graphique-3-300-dpi", "ALL-carte_test_graphique-1-600-dpi",
                              "ALL-carte_test_graphique-2-600-dpi"};
    const QString corporate = "JRVO-carte_test_corporate-CR80-300-dpi";
    const QString corporateLong = "JRVO-carte_test_corporate-120x50-300-dpi";
    const QStringList rt = {"RT-carte_test_graphique-1-600-dpi", "ALL-carte_test_graphique-1-600-dpi",
                            "ALL-carte_test_graphique-2-600-dpi"};
    // One row per class. Thirteen of them expect output 8, while RT and Brisca expect 1.
    const struct
    {
        const char* handler;
        int output;
        // Order counts here too. JrvoFlex expects the five common cards and then the two corporate
        // ones, seven in all, whereas JrvoAccess expects a single corporate card and none of the
        // common ones.
        QStringList cards;
    } cases[] = {
        {"D2T2", 8, d2t2},
        {"Rukla", 8, d2t2},
        {"Holma", 8, d2t2},
        {"JrvoAccess", 8, {corporate}},
        {"JrvoDuplex", 8, d2t2 + QStringList{corporate}},
        {"JrvoFlex", 8, d2t2 + QStringList{corporate, corporateLong}},
        {"Kiosk", 8, d2t2},
        {"TavikEssential", 8, d2t2},
        {"Corvel2", 8, d2t2},
        {"Talmo2Classic", 8, d2t2},
        {"Talmo2Expert", 8, d2t2},
        {"QTX200", 8, d2t2},
        {"QTX300", 8, d2t2},
        {"RT", 1, rt},
        {"Brisca", 1, rt},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(c.handler);
        EXPECT_EQ(handler->getOutputForParallelMode(), c.output) << c.handler;
        EXPECT_EQ(handler->getGraphicalCards(), c.cards) << c.handler;
    }
}

// A model takes its entry of the ribbon table; one without an entry gets
// an empty set and the table stays as it was.
TEST(DeviceHandlerModels, SupportedRibbons)
{
    // Has to run first: it fills the static table that the snapshot, the handlers and the checks
    // below read.
    DeviceConfig::initRibbonConfig();
    // A copy, not a reference, so that it can show at the end whether the handlers changed the
    // table.
    const DeviceConfig::RibbonTable before = DeviceConfig::_ribbons;
    // Guards against an unfilled table, with which each comparison below would be between empty
    // sets. Fatal, since the rest would then mean nothing.
    ASSERT_TRUE(before.contains(NUVARA_MODEL_CORVEL_2));
    for (const char* name : {"Corvel2", "Brisca", "Holma"}) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(name);
        // Building a handler doesn't load its ribbons; the set stays empty until
        // initSupportedRibbon is called.
        EXPECT_TRUE(handler->getSupportedRibbons().isEmpty()) << name;
        handler->initSupportedRibbon();
        // For a missing key, value() returns an empty set and inserts nothing, so working out the
        // expectation can't itself alter the table.
        const DeviceConfig::ModelRibbons expected = before.value(handler->getModel());
        EXPECT_EQ(handler->getSupportedRibbons(), expected) << name;
        // Holds in both directions: a model with an entry must end up with ribbons, and one
        // without must have none. An entry that exists but is empty would fail here.
        EXPECT_EQ(handler->getSupportedRibbons().isEmpty(), !before.contains(handler->getModel())) << name;
    }
    // A lookup with the non-const operator[] of a Qt map would insert an empty entry for a missing
    // model. This catches such an insertion for this model by name.
    EXPECT_FALSE(DeviceConfig::_ribbons.contains(NUVARA_MODEL_HOLMA100));
    // Covers the whole table, so a changed entry is noticed as well as an added or removed one.
    EXPECT_EQ(DeviceConfig::_ribbons, before);
}

} // namespace
