// The settings blocks that write printer-kept values against emulated
// printers that refuse one of them (the lamination and retransfer refusal
// profiles, or the control channel's "reply <command> ERR BAD PARAMETER"),
// through the printers' real device handlers: the operator's change reaches
// the printer, which keeps its value; the block shows the printer's value
// again and its warning says the printer did not take the change; the next
// change, which the printer takes, hides the warning. The blocks whose
// values the print queue keeps are tried the same way against a queue that
// refuses changes and then takes them again.
#include "BlackAdjustment.h"
#include "CardInputOutput.h"
#include "CardSize.h"
#include "ClockedSpinBox.h"
#include "Coercivity.h"
#include "ColorAdjustment.h"
#include "FrontBackOptions.h"
#include "GraphicalProcessing.h"
#include "IpSettings.h"
#include "LaminationEdit.h"
#include "LaminationInfo.h"
#include "LaminationParameters.h"
#include "LaminationSettings.h"
#include "LisquelSecurity.h"
#include "MagTrackSettings.h"
#include "MonochromeAdjustment.h"
#include "NetworkInfoWidget.h"
#include "NuvMultiButtonWidget.h"
#include "OverlayApplication.h"
#include "OverlayContrast.h"
#include "PrinterStandbyMode.h"
#include "PrintingOptions.h"
#include "ProfileColorsSettings.h"
#include "RefusedWriteNotice.h"
#include "ResolutionPrintSpeed.h"
#include "RetransferHeating.h"
#include "RetransfertSettings.h"
#include "RewritableCardsOptions.h"
#include "RibbonChoice.h"
#include "RibbonInformation.h"
#include "RibbonSynchronization.h"
#include "ShortPanels.h"
#include "WiFiConfig.h"

#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "InfosHandlerContainer.h"
#include "NuvQSpinBox.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"

#include <nuvemu/ControlChannel.h>
#include <nuvemu/PrinterProfile.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::kHolma;
using blockstest::kJarvoFlex;
using G = GenericInfos;
using blockstest::PrinterKind;

// The refusals of the profile, on the running printer.
void refuseAs(nuvemu::Printer& printer, const char* profile)
{
    for (const auto& [command, reply] : nuvemu::PrinterProfile::loadNamed(profile).replies) {
        printer.setReply(command, reply);
    }
}

// The printer refuses the command (its first fields), as the control
// channel makes it.
void refuseCommand(nuvemu::Printer& printer, const char* command)
{
    ASSERT_EQ(
        nuvemu::ControlChannel::execute(printer, std::string("reply ") + command + " ERR BAD PARAMETER"),
        "ok");
}

struct Case
{
    const char* name;
    PrinterKind printer;
    // The refusal profile, or the command refused through the control
    // channel ("reply <command> ERR BAD PARAMETER"). An Apply that writes
    // several values has its own value refused only: the writes of the
    // values the previous case's Apply kept may still be on their way.
    const char* profile;
    const char* refusedCommand;
    std::function<std::unique_ptr<FunctionalWidget>(DeviceHandler&)> make;
    // The value the control shows, as a number.
    std::function<int(FunctionalWidget&)> shown;
    // The operator sets the control to the value, until the block writes it
    // (a typed delay settles on the manager's clock first).
    std::function<void(FunctionalWidget&, int, nuvtest::ManualClock&)> change;
    int printerValue; // the printer's value from the start
    int refused;      // the operator's value the printer refuses
    const char* write;
    int taken; // the operator's value the printer then takes
    const char* takenWrite;
    // What the printer needs beyond the start values, if anything.
    std::function<void(nuvemu::Printer&)> prepare = {};
    // A secret is never read back: after its refusal the block has no value
    // of the printer's to show, only the notice; and its write taken brings
    // no new value. This asks the printer for another value that it changes
    // first: the answer, queued after the write, tells that the write ended.
    std::function<void(FunctionalWidget&, nuvemu::Printer&)> readAfterSecret = {};
};

template <typename Block>
Block& as(FunctionalWidget& block)
{
    return static_cast<Block&>(block);
}

template <typename Block>
std::function<std::unique_ptr<FunctionalWidget>(DeviceHandler&)> maker()
{
    return [](DeviceHandler& handler) { return std::make_unique<Block>(handler, nullptr); };
}

int checkedOf(const NuvMultiButtonWidget* buttons)
{
    return buttons != nullptr ? buttons->buttonGroup()->checkedId() : -2;
}

void clickOn(NuvMultiButtonWidget* buttons, int id)
{
    if (buttons != nullptr && buttons->buttonGroup()->button(id) != nullptr) {
        buttons->buttonGroup()->button(id)->click();
    }
}

// The host names of the host name case, by number.
const QStringList kHostNames{QStringLiteral("corvel-lab"), QStringLiteral("corvel-9"),
                             QStringLiteral("corvel-7")};

// The texts of the network cases, by number.
const QStringList kAddresses{QStringLiteral("192.168.1.50"), QStringLiteral("192.168.1.60"),
                             QStringLiteral("192.168.1.70")};
const QStringList kMasks{QStringLiteral("255.255.255.0"), QStringLiteral("255.255.0.0"),
                         QStringLiteral("255.0.0.0")};
const QStringList kGateways{QStringLiteral("192.168.1.1"), QStringLiteral("192.168.1.254"),
                            QStringLiteral("192.168.1.2")};
const QStringList kNetworkNames{QStringLiteral("corvel-lab"), QStringLiteral("office"),
                                QStringLiteral("guest")};
const QStringList kPassphrases{QString(), QStringLiteral("refused-words"), QStringLiteral("taken-words")};

// The slot of the block's Apply button, whatever the button's access (the
// printer's status and link, which these cases do not wait for).
void apply(FunctionalWidget& block)
{
    EXPECT_TRUE(QMetaObject::invokeMethod(&block, "setValues"));
}

// The IP settings' Apply with the field set to the case's text.
void applyAddress(FunctionalWidget& block, QLineEdit* field, const QStringList& texts, int v)
{
    field->setText(texts.value(v));
    apply(block);
}

// The Wi-Fi settings' Apply with the network name set to the case's text.
void applyNetworkName(FunctionalWidget& block, int v)
{
    as<WiFiConfig>(block).ssid()->setText(kNetworkNames.value(v));
    apply(block);
}

void staticAddressing(nuvemu::Printer& printer)
{
    printer.update([](nuvemu::PrinterState& s) { s.settings.dhcp = false; });
}

void wifiNetwork(nuvemu::Printer& printer)
{
    printer.update([](nuvemu::PrinterState& s) {
        s.settings.wifiSsid = "corvel-lab";
        s.settings.wifiSecurity = "3";
        s.settings.wifiChannel = "6";
        s.settings.wifiMode = "2";
    });
}

RefusedWriteNotice* noticeOf(FunctionalWidget& block)
{
    // Its own: a block that hosts others has theirs below.
    const QList<RefusedWriteNotice*> notices =
        block.findChildren<RefusedWriteNotice*>(Qt::FindDirectChildrenOnly);
    return notices.size() == 1 ? notices.first() : nullptr;
}

const Case kCases[] = {
    {"lamination front speed", kCorvel2, "lamination-settings-refused", nullptr, maker<Lamination1Settings>(),
     [](FunctionalWidget& b) { return as<LaminationSettings>(b).frontSpeedSlider()->getValue(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationSettings>(b).frontSpeedSlider()->setValue(v);
     },
     10, 15, "Clam;1;Pepss;ss1;15", 12, "Clam;1;Pepss;ss1;12"},
    {"lamination back temperature", kCorvel2, "lamination-settings-refused", nullptr,
     maker<Lamination1Settings>(),
     [](FunctionalWidget& b) { return as<LaminationSettings>(b).backTempSlider()->getValue(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationSettings>(b).backTempSlider()->setValue(v);
     },
     12, 18, "Clam;1;Pepss;st2;18", 14, "Clam;1;Pepss;st2;14"},
    {"lamination mode", kCorvel2, "lamination-settings-refused", nullptr, maker<Lamination1Settings>(),
     [](FunctionalWidget& b) { return as<LaminationSettings>(b).modeCombo()->getID(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationSettings>(b).modeCombo()->setID(v, false);
     },
     0, 4, "Clam;1;Pslam;RF;1", 2, "Clam;1;Pslam;RV;1"},
    {"film position", kCorvel2, "lamination-settings-refused", nullptr, maker<Lamination1Parameters>(),
     [](FunctionalWidget& b) { return as<LaminationParameters>(b).positionSlider()->getValue(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationParameters>(b).positionSlider()->setValue(v);
     },
     5, 9, "Clam;1;Pepss;slp;9", 7, "Clam;1;Pepss;slp;7"},
    {"parallel mode", kCorvel2, "lamination-settings-refused", nullptr, maker<Lamination1Parameters>(),
     [](FunctionalWidget& b) { return int(as<LaminationParameters>(b).parallelCheckBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationParameters>(b).parallelCheckBox()->setChecked(v != 0);
     },
     0, 1, "Plpm;A", 1, "Plpm;A"},
    {"first patch", kCorvel2, "lamination-settings-refused", nullptr, maker<Lamination1Info>(),
     [](FunctionalWidget& b) { return int(as<LaminationInfo>(b).firstPatchCheckBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LaminationInfo>(b).firstPatchCheckBox()->setChecked(v != 0);
     },
     1, 0, "Clam;1;Palt;I", 0, "Clam;1;Palt;I"},
    {"retransfer temperature", kBrisca, "retransfer-settings-refused", nullptr, maker<RetransfertSettings>(),
     [](FunctionalWidget& b) { return as<RetransfertSettings>(b).temperature()->getValue(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<RetransfertSettings>(b).temperature()->setValue(v);
     },
     9, 14, "Pepss;st;14", 11, "Pepss;st;11"},
    {"retransfer front speed", kBrisca, "retransfer-settings-refused", nullptr, maker<RetransfertSettings>(),
     [](FunctionalWidget& b) { return as<RetransfertSettings>(b).frontSpeed()->getValue(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<RetransfertSettings>(b).frontSpeed()->setValue(v);
     },
     7, 3, "Pepss;ss1;3", 4, "Pepss;ss1;4"},
    {"pre-heat stop delay", kBrisca, "retransfer-settings-refused", nullptr, maker<RetransferHeating>(),
     [](FunctionalWidget& b) { return as<RetransferHeating>(b).delay()->value(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) { as<RetransferHeating>(b).delay()->setValue(v); },
     10, 12, "Pttwm;720", 11, "Pttwm;660"},
    {"standby delay", kCorvel2, nullptr, "Pst", maker<PrinterStandbyMode>(),
     [](FunctionalWidget& b) { return as<PrinterStandbyMode>(b).standbyTime()->value(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock& clock) {
         ClockedSpinBox* time = as<PrinterStandbyMode>(b).standbyTime();
         bool sent = false;
         const QMetaObject::Connection watch =
             QObject::connect(&b, &ConnectedQWidget::SetStandBy, [&sent] { sent = true; });
         time->setValue(v);
         clock.advance(std::chrono::milliseconds(2 * PrinterStandbyMode::kSettleMs));
         EXPECT_TRUE(QTest::qWaitFor([&] { return sent; }, kHangGuardMs)) << "the settled delay is written";
         QObject::disconnect(watch);
     },
     10, 11, "Pst;660", 12, "Pst;720"},
    {"sleep mode", kCorvel2, nullptr, "Psdc;d", maker<PrinterStandbyMode>(),
     [](FunctionalWidget& b) { return int(as<PrinterStandbyMode>(b).sleepCheckBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<PrinterStandbyMode>(b).sleepCheckBox()->setChecked(v != 0);
     },
     1, 0, "Psdc;d", 0, "Psdc;d"},
    {"printing mode", kCorvel2, nullptr, "Popt", maker<GraphicalProcessing>(),
     [](FunctionalWidget& b) { return checkedOf(as<GraphicalProcessing>(b).printingModeButtons()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         clickOn(as<GraphicalProcessing>(b).printingModeButtons(), v);
     },
     0, 1, "Popt;e", 1, "Popt;e"},
    {"card output side", kBrisca, nullptr, "Pce", maker<CardInputOutput>(),
     [](FunctionalWidget& b) { return checkedOf(as<CardInputOutput>(b).outputSideButtons()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         clickOn(as<CardInputOutput>(b).outputSideButtons(), v);
     },
     0, 1, "Pce;R", 2, "Pce;V"},
    {"Lisquel printing", kCorvel2, nullptr, "Plisq;D", maker<LisquelSecurity>(),
     [](FunctionalWidget& b) { return int(as<LisquelSecurity>(b).lisquelCheckBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<LisquelSecurity>(b).lisquelCheckBox()->setChecked(v != 0);
     },
     1, 0, "Plisq;D", 0, "Plisq;D",
     [](nuvemu::Printer& printer) {
         ASSERT_EQ(nuvemu::ControlChannel::execute(printer, "raise CFG_LISQ"), "ok");
         printer.update([](nuvemu::PrinterState& s) { s.lisquelMode = "E"; });
     }},
    {"host name", kCorvel2, nullptr, "Pehn", maker<NetworkInfoWidget>(),
     [](FunctionalWidget& b) { return int(kHostNames.indexOf(as<NetworkInfoWidget>(b).hostname()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         // The IP settings' Apply in DHCP mode.
         as<NetworkInfoWidget>(b).hostname()->setText(kHostNames.value(v));
         as<NetworkInfoWidget>(b).setValues();
     },
     0, 1, "Pehn;corvel-9", 2, "Pehn;corvel-7"},
    // A retry of the same change, once the printer takes it.
    {"IP addressing type", kCorvel2, nullptr, "Pip", maker<IpSettings>(),
     [](FunctionalWidget& b) { return checkedOf(as<IpSettings>(b).addressingType()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         clickOn(as<IpSettings>(b).addressingType(), v);
     },
     0, 1, "Pip;192.168.1.50", 1, "Pip;192.168.1.50"},
    {"IP address", kCorvel2, nullptr, "Pip;192.168.1.60", maker<IpSettings>(),
     [](FunctionalWidget& b) { return int(kAddresses.indexOf(as<IpSettings>(b).ipAddress()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         applyAddress(b, as<IpSettings>(b).ipAddress(), kAddresses, v);
     },
     0, 1, "Pip;192.168.1.60", 2, "Pip;192.168.1.70", staticAddressing},
    {"subnet mask", kCorvel2, nullptr, "Penm;255.255.0.0", maker<IpSettings>(),
     [](FunctionalWidget& b) { return int(kMasks.indexOf(as<IpSettings>(b).subnetMask()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         applyAddress(b, as<IpSettings>(b).subnetMask(), kMasks, v);
     },
     0, 1, "Penm;255.255.0.0", 2, "Penm;255.0.0.0", staticAddressing},
    {"gateway", kCorvel2, nullptr, "Pegw;192.168.1.254", maker<IpSettings>(),
     [](FunctionalWidget& b) { return int(kGateways.indexOf(as<IpSettings>(b).gateway()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         applyAddress(b, as<IpSettings>(b).gateway(), kGateways, v);
     },
     0, 1, "Pegw;192.168.1.254", 2, "Pegw;192.168.1.2", staticAddressing},
    {"Wi-Fi network name", kCorvel2, nullptr, "Pwifi;WSI0;office", maker<WiFiConfig>(),
     [](FunctionalWidget& b) { return int(kNetworkNames.indexOf(as<WiFiConfig>(b).ssid()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) { applyNetworkName(b, v); }, 0, 1,
     "Pwifi;WSI0;office", 2, "Pwifi;WSI0;guest", wifiNetwork},
    {"Wi-Fi security", kCorvel2, nullptr, "Pwifi;WST0;0", maker<WiFiConfig>(),
     [](FunctionalWidget& b) { return as<WiFiConfig>(b).security()->getID(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<WiFiConfig>(b).security()->setID(v, false);
         apply(b);
     },
     3, 0, "Pwifi;WST0;0", 4, "Pwifi;WST0;4", wifiNetwork},
    {"Wi-Fi passphrase", kCorvel2, nullptr, "Pwifi;WPP0;refused-words", maker<WiFiConfig>(),
     [](FunctionalWidget& b) { return int(kPassphrases.indexOf(as<WiFiConfig>(b).passphrase()->text())); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<WiFiConfig>(b).passphrase()->setText(kPassphrases.value(v));
         apply(b);
     },
     0, 1, "Pwifi;WPP0;refused-words", 2, "Pwifi;WPP0;taken-words", wifiNetwork,
     [](FunctionalWidget& b, nuvemu::Printer& printer) {
         // After the Apply's last write, so that its own network name does
         // not come after this one.
         ASSERT_TRUE(
             printer.waitForCommand("Pwifi;WPP0;taken-words", std::chrono::milliseconds(kHangGuardMs)));
         printer.update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "read-after"; });
         emit b.AskWifiSSID();
     }},
    {"Wi-Fi on", kCorvel2, nullptr, "Pwifi;MDE;0", maker<WiFiConfig>(),
     [](FunctionalWidget& b) { return int(as<WiFiConfig>(b).onOffBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<WiFiConfig>(b).onOffBox()->setChecked(v != 0);
     },
     1, 0, "Pwifi;MDE;0", 0, "Pwifi;MDE;0", wifiNetwork},
    {"ribbon synchronization", kHolma, nullptr, "Prm;s", maker<RibbonSynchronization>(),
     [](FunctionalWidget& b) { return int(as<RibbonSynchronization>(b).checkBox()->isChecked()); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<RibbonSynchronization>(b).checkBox()->setChecked(v != 0);
     },
     1, 0, "Prm;s;0", 0, "Prm;s;0"},
    {"retransfer card type", kBrisca, nullptr, "Pcard;t", maker<RetransfertSettings>(),
     [](FunctionalWidget& b) { return as<RetransfertSettings>(b).cardTypeCombo()->getID(); },
     [](FunctionalWidget& b, int v, nuvtest::ManualClock&) {
         as<RetransfertSettings>(b).cardTypeCombo()->setID(v, false);
     },
     10, 20, "Pcard;t;20", 30, "Pcard;t;30"},
};

// A value that the print queue keeps (the option's default in the queue's
// PPD), written by its block. The queue first refuses the operator's value,
// then takes the same value.
struct QueueCase
{
    const char* name;
    PrinterKind printer;
    G::InfosType type;
    const char* option; // the PPD option of the queue
    std::function<std::unique_ptr<FunctionalWidget>(DeviceHandler&)> make;
    // The value the control shows, as a number.
    std::function<int(FunctionalWidget&)> shown;
    // The operator sets the control to the value.
    std::function<void(FunctionalWidget&, int)> change;
    int kept; // the queue's value from the start, and its choice
    const char* keptChoice;
    int value; // the operator's value, and the choice the queue then holds
    const char* valueChoice;
    // What the printer's handler needs before the block is made, if anything.
    std::function<void(DeviceHandler&)> prepare = {};
    // What the printer's handler tells a block once it is made, if anything.
    std::function<void(DeviceHandler&)> made = {};
    // For a block that stores more than the refused value: the other
    // stores keep what goes with the kept value.
    std::function<void(DeviceHandler&)> alsoKept = {};
};

std::function<int(FunctionalWidget&)> checked(std::function<QAbstractButton*(FunctionalWidget&)> box)
{
    return [box](FunctionalWidget& b) { return int(box(b)->isChecked()); };
}

std::function<void(FunctionalWidget&, int)> check(std::function<QAbstractButton*(FunctionalWidget&)> box)
{
    return [box](FunctionalWidget& b, int v) { box(b)->setChecked(v != 0); };
}

std::function<int(FunctionalWidget&)> choiceOf(std::function<NuvMultiButtonWidget*(FunctionalWidget&)> row)
{
    return [row](FunctionalWidget& b) { return checkedOf(row(b)); };
}

std::function<void(FunctionalWidget&, int)>
choose(std::function<NuvMultiButtonWidget*(FunctionalWidget&)> row)
{
    return [row](FunctionalWidget& b, int v) { clickOn(row(b), v); };
}

std::function<int(FunctionalWidget&)> entryOf(std::function<NuvQComboBox*(FunctionalWidget&)> combo)
{
    return [combo](FunctionalWidget& b) { return combo(b)->getID(); };
}

std::function<void(FunctionalWidget&, int)> pick(std::function<NuvQComboBox*(FunctionalWidget&)> combo)
{
    return [combo](FunctionalWidget& b, int v) { combo(b)->setID(v, false); };
}

std::function<int(FunctionalWidget&)> positionOf(std::function<NuvSliderWidget*(FunctionalWidget&)> slider)
{
    return [slider](FunctionalWidget& b) { return slider(b)->getValue(); };
}

std::function<void(FunctionalWidget&, int)> slide(std::function<NuvSliderWidget*(FunctionalWidget&)> slider)
{
    return [slider](FunctionalWidget& b, int v) { slider(b)->setValue(v); };
}

const auto kInputTray = [](FunctionalWidget& b) { return as<CardInputOutput>(b).inputCombo(); };
const auto kOutputTray = [](FunctionalWidget& b) { return as<CardInputOutput>(b).outputCombo(); };
const auto kRejectBox = [](FunctionalWidget& b) { return as<CardInputOutput>(b).rejectCombo(); };
const auto kCoercivity = [](FunctionalWidget& b) { return as<Coercivity>(b).buttons(); };
const auto kTrack1 = [](FunctionalWidget& b) { return as<MagTrackSettings>(b).trackCombo(1); };
const auto kMonochromeSpeed = [](FunctionalWidget& b) {
    return as<GraphicalProcessing>(b).monochromeSpeedSlider();
};
const auto kPreloading = [](FunctionalWidget& b) -> QAbstractButton* {
    return as<GraphicalProcessing>(b).preloadingCheckBox();
};
const auto kSmoothing = [](FunctionalWidget& b) { return as<ResolutionPrintSpeed>(b).smoothingButtons(); };
const auto kOrientation = [](FunctionalWidget& b) { return as<PrintingOptions>(b).orientationButtons(); };
const auto kFrontRotation = [](FunctionalWidget& b) -> QAbstractButton* {
    return as<PrintingOptions>(b).frontRotationCheckBox();
};
const auto kDuplex = [](FunctionalWidget& b) -> QAbstractButton* {
    return as<FrontBackOptions>(b).duplexCheckBox();
};
const auto kOverlayContrast = [](FunctionalWidget& b) { return as<OverlayContrast>(b).contrastSlider(); };
const auto kResin = [](FunctionalWidget& b) { return as<MonochromeAdjustment>(b).resinSlider(); };
const auto kColourBrightness = [](FunctionalWidget& b) { return as<ColorAdjustment>(b).globalBrightness(); };
const auto kRewritableCard = [](FunctionalWidget& b) {
    return as<RewritableCardsOptions>(b).cardTypeCombo();
};
const auto kResolution = [](FunctionalWidget& b) { return as<ResolutionPrintSpeed>(b).resolutionButtons(); };
const auto kBlackElements = [](FunctionalWidget& b) { return as<BlackAdjustment>(b).blackElementsChoice(); };

const auto kColourProfile = [](FunctionalWidget& b) { return as<ProfileColorsSettings>(b).profileCombo(); };
const auto kManualRibbon = [](FunctionalWidget& b) { return as<RibbonInformation>(b).manualRibbons(); };
const auto kShortPanels = [](FunctionalWidget& b) { return as<ShortPanels>(b).modeButtons(); };
const auto kOverlayMode = [](FunctionalWidget& b) { return as<OverlayApplication>(b).modeSelector(); };

// A ribbon with one front overlay panel (the full varnish is then the whole
// surface), announced to the blocks.
void singleFrontOverlay(DeviceHandler& handler)
{
    ASSERT_NE(ribbonchoice::useConfig(handler, false,
                                      [](const RibbonConfig& c) {
                                          return c.isRectoOverlay() && !c.isRectoDoubleOverlay() &&
                                                 int(c.getRibbonType()) != 1;
                                      }),
              nullptr);
}

// The print queue's ribbon, written as the ribbon handler writes the
// operator's choice: the settings rules follow it.
void queueRibbon(DeviceHandler& handler, const char* ribbon)
{
    InfosHandler* type = handler.getInfosHandlerContainer().getInfosHandler(G::IT_GRibbonTypeSettingInfos);
    ASSERT_NE(type, nullptr);
    type->changeInfos(NuvVariant(QString::fromLatin1(ribbon)));
    const std::string queue = handler.getPrinterName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return nuvtest::SuiteCupsd::cupsd().queueDefault(queue, "GRibbonType") == ribbon; },
        kHangGuardMs));
}

void shortPanelQueue(DeviceHandler& handler)
{
    queueRibbon(handler, "RC_YMCKOS");
    // The rules that follow the ribbon are written after it.
    const std::string queue = handler.getPrinterName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return nuvtest::SuiteCupsd::cupsd().queueDefault(queue, "GShortPanelManagement") == "AUTO"; },
        kHangGuardMs));
}

// A ribbon with short panels, announced to the blocks.
void shortPanelRibbon(DeviceHandler& handler)
{
    ASSERT_NE(ribbonchoice::useConfig(handler, false, [](const RibbonConfig& c) { return c.isShort(); }),
              nullptr);
}

// The application id the configuration files hold: written before the
// management, it goes back to the kept management's mode.
void applicationIdKept(DeviceHandler& handler)
{
    InfosHandler* id =
        handler.getInfosHandlerContainer().getInfosHandler(G::IT_Varnish_FApplicationIdSettingInfos);
    ASSERT_NE(id, nullptr);
    std::optional<int> stored;
    QObject context;
    QObject::connect(id, &InfosHandler::newInfos, &context, [&](const GenericInfos& infos) {
        const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
        if (value != nullptr && value->_valueKnown) {
            stored = value->_value;
        }
    });
    // Published again even when unchanged.
    id->setValidData(false);
    id->UpdateInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }, kHangGuardMs));
    EXPECT_EQ(*stored, int(OverlayApplication::ENTIRE_SURFACE)) << "the stored application id";
}

// Some blocks show a choice once the defaults of its settings are read too,
// as the device manager reads them when it finds the printer.
std::function<void(DeviceHandler&)> defaultsRead(std::vector<G::InfosType> types)
{
    return [types](DeviceHandler& handler) {
        for (const G::InfosType type : types) {
            InfosHandler* cache = handler.getInfosHandlerContainer().getInfosHandler(type);
            ASSERT_NE(cache, nullptr) << type;
            cache->UpdateDefaultInfos();
        }
    };
}

// The black block's settings.
const auto blackDefaults =
    defaultsRead({G::IT_FBlackManagementSettingInfos, G::IT_IFRegionPrintingModeSettingInfos,
                  G::IT_IFTextRegionSettingInfos, G::IT_ResolutionSettingInfos});

// The queues start from the choices of nuvara-settings.ppd.
const QueueCase kQueueCases[] = {
    {"card input tray", kCorvel2, G::IT_GInputTraySettingInfos, "GInputTray", maker<CardInputOutput>(),
     entryOf(kInputTray), pick(kInputTray), 0, "PRINTER", 1, "FEEDER"},
    {"card output tray", kCorvel2, G::IT_GOutputTraySettingInfos, "GOutputTray", maker<CardInputOutput>(),
     entryOf(kOutputTray), pick(kOutputTray), 0, "PRINTER", 1, "HOPPER"},
    {"reject box", kCorvel2, G::IT_GRejectBoxSettingInfos, "GRejectBox", maker<CardInputOutput>(),
     entryOf(kRejectBox), pick(kRejectBox), 0, "PRINTER", 1, "DEFAULTREJECT"},
    {"coercivity", kCorvel2, G::IT_GMagCoercivitySettingInfos, "GMagCoercivity", maker<Coercivity>(),
     choiceOf(kCoercivity), choose(kCoercivity), 2, "HICO", 1, "LOCO"},
    {"track 1 encoding", kCorvel2, G::IT_GMagT1EncodingSettingInfos, "GMagT1Encoding",
     maker<MagTrackSettings>(), entryOf(kTrack1), pick(kTrack1), 7, "NONE", 0, "ISO1"},
    {"monochrome printing speed", kCorvel2, G::IT_IGMonochromeSpeedSettingInfos, "IGMonochromeSpeed",
     maker<GraphicalProcessing>(), positionOf(kMonochromeSpeed), slide(kMonochromeSpeed), 10, "VAL10", 4,
     "VAL4"},
    {"card preloading", kCorvel2, G::IT_GCardPreloadingSettingInfos, "GCardPreloading",
     maker<GraphicalProcessing>(), checked(kPreloading), check(kPreloading), 0, "OFF", 1, "ON"},
    {"smoothing", kCorvel2, G::IT_GSmoothingSettingInfos, "GSmoothing", maker<ResolutionPrintSpeed>(),
     choiceOf(kSmoothing), choose(kSmoothing), 1, "ADVSMOOTH", 2, "NOSMOOTH"},
    {"orientation", kCorvel2, G::IT_OrientationSettingInfos, "Orientation", maker<PrintingOptions>(),
     choiceOf(kOrientation), choose(kOrientation), 1, "PORTRAIT", 0, "LANDSCAPE_CC90"},
    {"front rotation", kCorvel2, G::IT_FPageRotate180SettingInfos, "FPageRotate180", maker<PrintingOptions>(),
     checked(kFrontRotation), check(kFrontRotation), 0, "OFF", 1, "ON"},
    {"two-sided printing", kCorvel2, G::IT_DuplexSettingInfos, "Duplex", maker<FrontBackOptions>(),
     checked(kDuplex), check(kDuplex), 0, "None", 1, "DuplexNoTumble"},
    {"front overlay contrast", kCorvel2, G::IT_FOverlayContrastSettingInfos, "FOverlayContrast",
     maker<OverlayContrastFront>(), positionOf(kOverlayContrast), slide(kOverlayContrast), 10, "VAL10", 5,
     "VAL5"},
    {"front monochrome contrast", kCorvel2, G::IT_FMonochromeContrastSettingInfos, "FMonochromeContrast",
     maker<MonochromeAdjustmentFront>(), positionOf(kResin), slide(kResin), 10, "VAL10", 6, "VAL6"},
    {"front colour brightness", kCorvel2, G::IT_FColorBrightnessSettingInfos, "FColorBrightness",
     maker<ColorAdjustmentFront>(), positionOf(kColourBrightness), slide(kColourBrightness), 10, "VAL10", 14,
     "VAL14"},
    {"rewritable card type", kCorvel2, G::IT_GRwCardSettingInfos, "GRwCard", maker<RewritableCardsOptions>(),
     entryOf(kRewritableCard), pick(kRewritableCard), 0, "MBLACK", 1, "MBLUE"},
    // The queue's choices 300dpi and 600dpi are the printer's 300 dpi and
    // 600 x 300 dpi.
    {"resolution", kCorvel2, G::IT_ResolutionSettingInfos, "Resolution", maker<ResolutionPrintSpeed>(),
     choiceOf(kResolution), choose(kResolution), 1, "300dpi", 2, "600dpi"},
    // Composite black is text in black with the region printed in resin
    // (the printer's settings files keep the region's mode).
    {"front black elements", kCorvel2, G::IT_FBlackManagementSettingInfos, "FBlackManagement",
     maker<BlackAdjustmentFront>(), choiceOf(kBlackElements), choose(kBlackElements), 1, "ALLBLACKPOINT", 0,
     "TEXTINBLACK", blackDefaults},
    // Not applying a profile keeps the standard profile's number, in the
    // configuration files.
    {"front colour profile", kCorvel2, G::IT_IFColorProfileModeSettingInfos, "IFColorProfileMode",
     maker<ProfileColorsSettingsFront>(), entryOf(kColourProfile), pick(kColourProfile),
     ProfileColorsSettings::StandardProfile, "DRIVERPROFILE", ProfileColorsSettings::DoNotApply, "NOPROFILE",
     defaultsRead({G::IT_IFColorProfileModeSettingInfos, G::IT_IFColorProfileSettingInfos})},
    // The mode is the queue's management; the configuration files keep the
    // mode's number, written before it.
    {"front overlay application", kCorvel2, G::IT_FOverlayManagementSettingInfos, "FOverlayManagement",
     maker<OverlayApplicationFront>(), choiceOf(kOverlayMode), choose(kOverlayMode),
     OverlayApplication::ENTIRE_SURFACE, "FULLVARNISH", OverlayApplication::NO_OVERLAY, "NOVARNISH", nullptr,
     singleFrontOverlay, applicationIdKept},
    // The modes are the setting's choices in order: automatic, custom, off.
    // Last: the queue's ribbon then has short panels, and the settings rules
    // make them automatic.
    {"short panels", kCorvel2, G::IT_GShortPanelManagementSettingInfos, "GShortPanelManagement",
     maker<ShortPanels>(), choiceOf(kShortPanels), choose(kShortPanels), 0, "AUTO", 1, "CUSTOMMGT",
     shortPanelQueue, shortPanelRibbon},
    // The manual choices are the model's ribbons by type; the queue holds
    // the ribbon of the row before.
    {"ribbon choice", kCorvel2, G::IT_GRibbonTypeSettingInfos, "GRibbonType", maker<RibbonInformation>(),
     entryOf(kManualRibbon), pick(kManualRibbon), int(nuvara::Ribbon::YMCKOS), "RC_YMCKOS",
     int(nuvara::Ribbon::YMCKO), "RC_YMCKO"},
};

class RefusedWritesTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up: the blocks
        // that follow the ribbon show nothing of it otherwise.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        EmulatedPrinterSet::SetUpTestSuite();
    }
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    void TearDown() override
    {
        // The overlay blocks store their mask defaults on the global pool.
        QThreadPool::globalInstance()->waitForDone(kHangGuardMs);
        // The suite's printers as the other tests know them.
        for (const PrinterKind& kind : {kCorvel2, kBrisca, kHolma}) {
            nuvemu::Printer& printer = emulatorOf(kind).printer();
            printer.resetCommands();
            (void)printer.clearFlag("CFG_LAMINATOR");
            printer.update([](nuvemu::PrinterState& s) {
                const nuvemu::SettingValues defaults;
                s.laminationModules[0] = nuvemu::LaminationModule{};
                s.parallelMode = "S";
                s.settings.preHeatStopSeconds = defaults.preHeatStopSeconds;
                s.settings.transferFrontSpeed = defaults.transferFrontSpeed;
                s.settings.transferTemperature = defaults.transferTemperature;
                const nuvemu::PrinterState initial;
                s.standbySeconds = initial.standbySeconds;
                s.autoShutdown = initial.autoShutdown;
                s.autoShutdownSeconds = initial.autoShutdownSeconds;
                s.settings.speedMode = defaults.speedMode;
                s.settings.cardOutputSide = defaults.cardOutputSide;
                s.settings.dhcp = defaults.dhcp;
                s.settings.hostName = defaults.hostName;
                s.settings.ribbonSync = defaults.ribbonSync;
                s.settings.cardType = defaults.cardType;
                s.settings.wifiSsid = defaults.wifiSsid;
                s.settings.wifiSecurity = defaults.wifiSecurity;
                s.settings.wifiChannel = defaults.wifiChannel;
                s.settings.wifiMode = defaults.wifiMode;
                s.settings.wifiPassphrase = defaults.wifiPassphrase;
                s.ipAddress = initial.ipAddress;
                s.subnetMask = initial.subnetMask;
                s.gateway = initial.gateway;
                s.lisquelMode = initial.lisquelMode;
            });
            (void)printer.clearFlag("CFG_LISQ");
        }
        EmulatedPrinterSet::TearDown();
    }
    // One handler per printer for the whole test: a second one on the same
    // printer would compete for its sessions.
    DeviceHandler& handlerFor(const PrinterKind& kind)
    {
        DeviceHandler*& handler = byPrinter_[kind.queue];
        if (handler == nullptr) {
            handler = &handlerOf(kind);
        }
        return *handler;
    }
    // The printer's values the cases start from.
    static void startValues(nuvemu::Printer& printer)
    {
        (void)printer.raiseFlag("CFG_LAMINATOR");
        printer.update([](nuvemu::PrinterState& s) {
            nuvemu::LaminationModule& module = s.laminationModules[0];
            module.filmType = "512";
            module.mode = "R";
            module.speedFront = "10";
            module.temperatureBack = "12";
            module.position = "5";
            module.applyFirstPatch = "D";
            s.parallelMode = "S";
            s.settings.preHeatStopSeconds = "600";
            s.settings.transferFrontSpeed = "7";
            s.settings.transferTemperature = "9";
            s.standbySeconds = "600";
            s.autoShutdown = "E";
            s.autoShutdownSeconds = "1800";
            s.settings.speedMode = "D";
            s.settings.cardOutputSide = "0";
            s.settings.dhcp = true;
            s.settings.hostName = "corvel-lab";
            s.settings.ribbonSync = "1";
            s.settings.cardType = "10";
            const nuvemu::PrinterState initial;
            s.ipAddress = initial.ipAddress;
            s.subnetMask = initial.subnetMask;
            s.gateway = initial.gateway;
        });
    }
    static int count(const nuvemu::Printer& printer, const std::string& command)
    {
        const std::vector<std::string> all = printer.commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }

    std::map<std::string, DeviceHandler*> byPrinter_;
};

TEST_F(RefusedWritesTest, TheBlockShowsThePrintersValueAgainAndSaysSo)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        nuvemu::Printer& printer = emulatorOf(c.printer).printer();
        printer.resetCommands();
        startValues(printer);
        if (c.prepare) {
            c.prepare(printer);
        }
        DeviceHandler& handler = handlerFor(c.printer);
        std::unique_ptr<FunctionalWidget> block = c.make(handler);
        block->uiAdvancedDisplay(true);
        RefusedWriteNotice* notice = noticeOf(*block);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isHidden());
        // The block asks its values, as a page shown does.
        for (const GenericInfos::InfosType type : block->connectedTypes()) {
            const auto ask = ConnectedQWidget::_askSettingFunc.constFind(type);
            if (ask != ConnectedQWidget::_askSettingFunc.constEnd()) {
                emit(block.get()->*(*ask))();
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.shown(*block) == c.printerValue; }, kHangGuardMs))
            << c.shown(*block);

        if (c.profile != nullptr) {
            refuseAs(printer, c.profile);
        } else {
            refuseCommand(printer, c.refusedCommand);
        }
        printer.clearRecord();
        c.change(*block, c.refused, clock_);
        // A case whose refusal is not told goes no further; the next ones
        // still run.
        const bool told = QTest::qWaitFor([&] { return !notice->isHidden(); }, kHangGuardMs);
        EXPECT_EQ(count(printer, c.write), 1)
            << "the change reached the printer: " << ::testing::PrintToString(printer.commands());
        if (!told) {
            ADD_FAILURE() << "the refusal is not told";
            continue;
        }
        EXPECT_EQ(
            notice->textLabel()->text().toStdString(),
            "The printer did not accept the new value: the value the printer works with is shown again.");
        if (!c.readAfterSecret) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return c.shown(*block) == c.printerValue; }, kHangGuardMs))
                << "the printer's value again, not " << c.shown(*block);
        }

        // The printer takes the next change: no warning once its Set has
        // ended (the new value reaches the cache). Only what the caches
        // publish once the write has reached the printer counts: a reading
        // still on its way from before may publish first.
        printer.resetCommands();
        printer.clearRecord();
        QObject watch;
        int stored = 0;
        for (const GenericInfos::InfosType type : block->connectedTypes()) {
            if (InfosHandler* cache = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                QObject::connect(cache, &InfosHandler::newInfos, &watch, [&] {
                    if (count(printer, c.takenWrite) > 0) {
                        ++stored;
                    }
                });
            }
        }
        c.change(*block, c.taken, clock_);
        EXPECT_TRUE(notice->isHidden()) << "a new change clears the warning";
        if (c.readAfterSecret) {
            c.readAfterSecret(*block, printer);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored > 0; }, kHangGuardMs))
            << ::testing::PrintToString(printer.commands());
        EXPECT_EQ(count(printer, c.takenWrite), 1);
        EXPECT_TRUE(notice->isHidden());
        EXPECT_EQ(c.shown(*block), c.taken);
        block.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A card format is kept in the print queue. A printer without magnetic
// encoder (the Jarvo Flex) has no pipe detection, which is no refusal: the
// queue takes the new format and no notice shows. A queue that refuses it is
// named by the notice, and the block shows the queue's format again.
TEST_F(RefusedWritesTest, ARefusalByThePrintQueueNamesTheQueue)
{
    nuvtest::PrivateCupsd& cupsd = nuvtest::SuiteCupsd::cupsd();
    DeviceHandler& handler = handlerFor(kJarvoFlex);
    CardSize block(handler, nullptr);
    block.uiAdvancedDisplay(true);
    RefusedWriteNotice* notice = noticeOf(block);
    ASSERT_NE(notice, nullptr);
    emit block.AskPaperSize();
    InfosHandler* cache = handler.getInfosHandlerContainer().getInfosHandler(G::IT_PaperSizeSettingInfos);
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache->isValidData(); }, kHangGuardMs));
    // The queue's format, from the cache at once.
    emit block.AskPaperSize();
    QComboBox* combo = block.paperSizeCombo()->comboBox();
    ASSERT_GT(combo->count(), 1);
    ASSERT_GE(combo->currentIndex(), 0);
    const int first = block.paperSizeCombo()->getID();
    const int other = combo->itemData(combo->currentIndex() == 0 ? 1 : 0).toInt();

    int stored = 0;
    QObject watch;
    QObject::connect(cache, &InfosHandler::newInfos, &watch, [&] { ++stored; });
    block.paperSizeCombo()->setID(other, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored > 0; }, kHangGuardMs));
    EXPECT_TRUE(notice->isHidden()) << notice->textLabel()->text().toStdString();
    emit block.AskPaperSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return block.paperSizeCombo()->getID() == other; }, kHangGuardMs))
        << block.paperSizeCombo()->getID();

    cupsd.refuseQueueChanges(kJarvoFlex.queue, true);
    block.paperSizeCombo()->setID(first, false);
    const bool told = QTest::qWaitFor([&] { return !notice->isHidden(); }, kHangGuardMs);
    cupsd.refuseQueueChanges(kJarvoFlex.queue, false);
    ASSERT_TRUE(told);
    EXPECT_EQ(notice->textLabel()->text().toStdString(),
              "The print queue did not accept the new value: the value the queue keeps is shown again.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return block.paperSizeCombo()->getID() == other; }, kHangGuardMs))
        << block.paperSizeCombo()->getID();
}

// The queue refuses the block's write (its administration is left to
// another user): the queue keeps its value, the block shows it again and
// says the queue did not take the change. The same write, once the queue
// takes changes again, reaches the queue and hides the notice.
TEST_F(RefusedWritesTest, ARefusingQueueKeepsItsValueAndTheBlockSaysSo)
{
    nuvtest::PrivateCupsd& cupsd = nuvtest::SuiteCupsd::cupsd();
    for (const QueueCase& c : kQueueCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusedWriteNotice::storeOf(c.type), RefusedWriteNotice::Store::Queue);
        const std::string queue = c.printer.queue;
        DeviceHandler& handler = handlerFor(c.printer);
        if (c.prepare) {
            c.prepare(handler);
        }
        ASSERT_EQ(cupsd.queueDefault(queue, c.option), c.keptChoice);
        const auto make = [&] {
            std::unique_ptr<FunctionalWidget> made = c.make(handler);
            made->uiAdvancedDisplay(true);
            if (c.made) {
                c.made(handler);
            }
            return made;
        };
        std::unique_ptr<FunctionalWidget> block = make();
        RefusedWriteNotice* notice = noticeOf(*block);
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->watches(c.type));
        const InfosHandler* cache = handler.getInfosHandlerContainer().getInfosHandler(c.type);
        ASSERT_NE(cache, nullptr);
        const auto ask = ConnectedQWidget::_askSettingFunc.constFind(c.type);
        ASSERT_NE(ask, ConnectedQWidget::_askSettingFunc.constEnd());
        const auto askValue = [&] { emit(block.get()->*(*ask))(); };
        // The block asks its other settings too: some blocks show one only
        // once they know others. Not the printer's information and status,
        // whose reading lets the settings rules change the queue's values.
        const auto askAll = [&](FunctionalWidget& asker) {
            for (const G::InfosType type : asker.connectedTypes()) {
                const auto other = ConnectedQWidget::_askSettingFunc.constFind(type);
                if ((InfosHandlerConfig::getConfig(type).flags & InfosHandlerConfig::FLAG_REAL) != 0 &&
                    other != ConnectedQWidget::_askSettingFunc.constEnd()) {
                    emit(asker.*(*other))();
                }
            }
            // Some blocks take a value from its second delivery on.
            EXPECT_TRUE(QTest::qWaitFor([&] { return cache->isValidData(); }, kHangGuardMs));
            emit(asker.*(*ask))();
        };
        askAll(*block);
        // A block that does not show the queue's value goes no further; the
        // next ones still run.
        if (!QTest::qWaitFor([&] { return c.shown(*block) == c.kept; }, kHangGuardMs)) {
            ADD_FAILURE() << "the queue's value is not shown: " << c.shown(*block);
            continue;
        }

        cupsd.refuseQueueChanges(queue, true);
        c.change(*block, c.value);
        const bool told = QTest::qWaitFor([&] { return !notice->isHidden(); }, kHangGuardMs);
        cupsd.refuseQueueChanges(queue, false);
        EXPECT_EQ(cupsd.queueDefault(queue, c.option), c.keptChoice) << "the queue keeps its value";
        if (!told) {
            ADD_FAILURE() << "the refusal is not told";
            continue;
        }
        EXPECT_EQ(notice->textLabel()->text().toStdString(),
                  "The print queue did not accept the new value: the value the queue keeps is shown again.");
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.shown(*block) == c.kept; }, kHangGuardMs))
            << "the queue's value again, not " << c.shown(*block);
        {
            // Opened again, the block shows the kept value too: no other
            // store of the block's kept the refused one.
            std::unique_ptr<FunctionalWidget> again = make();
            askAll(*again);
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.shown(*again) == c.kept; }, kHangGuardMs))
                << "opened again: " << c.shown(*again);
            if (c.alsoKept) {
                c.alsoKept(handler);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        c.change(*block, c.value);
        EXPECT_TRUE(notice->isHidden()) << "a new change clears the warning";
        EXPECT_TRUE(QTest::qWaitFor([&] { return cupsd.queueDefault(queue, c.option) == c.valueChoice; },
                                    kHangGuardMs))
            << cupsd.queueDefault(queue, c.option);
        // Read back once the queue holds it: the write has ended.
        askValue();
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.shown(*block) == c.value; }, kHangGuardMs))
            << c.shown(*block) << ", the queue holding " << cupsd.queueDefault(queue, c.option);
        EXPECT_TRUE(notice->isHidden());
        block.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The store each kind of setting is written to, as the settings library's
// table gives it: the printer's own commands, the print queue, the
// configuration files.
TEST(RefusedWriteNoticeStore, EachSettingIsToldAsItsStoresRefusal)
{
    using Store = RefusedWriteNotice::Store;
    const std::pair<G::InfosType, Store> cases[] = {
        {G::IT_StandBySettingInfos, Store::Printer},
        {G::IT_WifiSSIDSettingInfos, Store::Printer},
        {G::IT_FrontLaminationSpeed1SettingInfos, Store::Printer},
        {G::IT_GMagCoercivitySettingInfos, Store::Queue},
        {G::IT_GMagT1EncodingSettingInfos, Store::Queue},
        {G::IT_GInputTraySettingInfos, Store::Queue},
        {G::IT_IGMonochromeSpeedSettingInfos, Store::Queue},
        {G::IT_BDualDepositeSettingInfos, Store::Files},
        {G::IT_FUvBrightnessSettingInfos, Store::Files},
    };
    for (const auto& [type, store] : cases) {
        EXPECT_EQ(RefusedWriteNotice::storeOf(type), store) << type;
    }
    EXPECT_STREQ(RefusedWriteNotice::textOf(Store::Printer), RefusedWriteNotice::kText);
    EXPECT_STREQ(RefusedWriteNotice::textOf(Store::Queue), RefusedWriteNotice::kQueueText);
    EXPECT_STREQ(RefusedWriteNotice::textOf(Store::Files), RefusedWriteNotice::kFilesText);
}

} // namespace
