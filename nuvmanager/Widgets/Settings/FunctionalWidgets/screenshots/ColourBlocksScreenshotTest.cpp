// The colour blocks, the network blocks and the presets' dialogs on a real X server: Xvfb at
// 1440x900, the Qt xcb platform, grabbed into PNG files of the artefact
// folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. The blocks
// are bound to a retransfer printer's handler that has no printer behind
// it: they show their construction state. Without Xvfb the tests are
// skipped, except in CI, where they fail.
#include "AddCustomPresetModal.h"
#include "BlackAdjustment.h"
#include "BlackDotThresholdWidget.h"
#include "ColorAdjustment.h"
#include "ColorPresets.h"
#include "DeleteCustomPresetModal.h"
#include "DeviceConfig.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "GlobalTranslator.h"
#include "IpSettings.h"
#include "MaxCustomPresetModal.h"
#include "NetworkInfoWidget.h"
#include "NetworkWizardLink.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"
#include "UVOptions.h"
#include "UvOptimization.h"

#include <InfosClasses.h>

#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using nuvtest::screen::unavailable;

namespace {

// Stands in for the manager's style sheet: the rules these blocks rely on.
constexpr const char* kStyleSheet =
    "#messageDialog { background: white; border-radius: 16px; }"
    "#titleDialogLabel { color: #005592; font-weight: bold; font-size: 16px; }"
    "#formError { color: #D0021B; }"
    "QPushButton { min-width: 96px; min-height: 32px; border-radius: 16px; font-weight: bold; }"
    "QPushButton[highlight=\"true\"] { background: #005592; color: white; border: none; }"
    "QPushButton[highlight=\"false\"] { background: white; color: #005592;"
    " border: 1px solid rgba(0, 85, 146, 0.25); }"
    "QPushButton[highlight=\"true\"]:disabled { background: #A9BFD0; }"
    "#page { background: white; }"
    "QSlider#blackDotThresholdSlider::groove:horizontal { height: 8px;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 black); }"
    "QSlider#blackDotThresholdSlider::handle:horizontal { background: #005592; width: 14px; margin: -4px 0;"
    " border-radius: 7px; }"
    "QPushButton#restoreButtonCOLOR { min-width: 30px; max-width: 30px; min-height: 30px; max-height: 30px;"
    " border: 2px solid #005592; border-radius: 15px; background: white; }"
    "IpSettings QPushButton:checked { background: #005592; color: white; }"
    "QLineEdit#networkLineEdit { border: 1px solid #B0B8C0; padding: 4px; }"
    "QLineEdit#networkLineEdit[isAcceptable=\"false\"] { border: 2px solid #D0021B; }";

class ColourBlocksScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        qApp->setStyleSheet(kStyleSheet);
        GlobalTranslator::changeLanguage(LangEnglish, true);
        record._deviceID = QStringLiteral("R");
        record._name = QStringLiteral("R");
        record._modelName = QStringLiteral("Nuvara Brisca");
        record._model = NUVARA_MODEL_BRISCA;
        handler.reset(
            DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }

    // Shows the block on a white page and keeps its picture; the page, and
    // the block with it, lives until the end of the test.
    void keepOnPage(const QString& picture, QWidget* block)
    {
        QWidget& page = *pages.emplace_back(std::make_unique<QWidget>());
        page.setObjectName("page");
        page.setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(block);
        page.move(200, 150);
        page.show();
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, page);
        page.hide();
    }
    void keepDialog(const QString& picture, EmptyModalWithBtns& dialog)
    {
        // Shown as it is: the add dialog's own displayPopup empties its entry.
        dialog.EmptyModalWithBtns::displayPopup();
        dialog.container()->move(400, 200);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, *dialog.container());
        dialog.hidePopup();
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    DeviceOfflineInfos record;
    QMap<GenericInfos::InfosType, InfosHandler*> none;
    std::unique_ptr<DeviceHandler> handler;
    std::vector<std::unique_ptr<QWidget>> pages;
};

TEST_F(ColourBlocksScreenshotTest, ThePresetsBlockAndItsDialogs)
{
    auto* block = new ColorPresetsFront(*handler, nullptr);
    block->uiAdvancedDisplay(true);
    keepOnPage("colour-presets", block);

    AddCustomPresetModal& add = *block->addDialog();
    add.setPresets({QStringLiteral("Standard"), QStringLiteral("Intense colors")});
    add.setCurrentPresetName(QStringLiteral("Intense colors"));
    add.displayPopup();
    QTest::keyClicks(add.nameEntry(), QStringLiteral("standard"));
    keepDialog("colour-presets-add-refused", add);
    add.displayPopup();
    QTest::keyClicks(add.nameEntry(), QStringLiteral("My portraits"));
    keepDialog("colour-presets-add", add);

    block->deleteDialog()->setCurrentPresetName(QStringLiteral("My portraits"));
    keepDialog("colour-presets-delete", *block->deleteDialog());
    keepDialog("colour-presets-maximum", *block->maxDialog());
}

TEST_F(ColourBlocksScreenshotTest, TheColourAdjustmentInBothModes)
{
    auto* global = new ColorAdjustmentFront(*handler, nullptr);
    global->uiAdvancedDisplay(true);
    keepOnPage("colour-adjustment-global", global);

    auto* panels = new ColorAdjustmentFront(*handler, nullptr);
    panels->uiAdvancedDisplay(true);
    QMetaObject::invokeMethod(panels, "togglePanelsSeparatedAdjustment", Q_ARG(bool, true));
    panels->panelSlider(1)->setValue(7);
    keepOnPage("colour-adjustment-per-panel", panels);
}

TEST_F(ColourBlocksScreenshotTest, TheBlackAdjustmentWithAreas)
{
    // A colour and K ribbon on the front, and the printer's answers: text in
    // black with real black outside one custom area.
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    // Inited for its ribbon state; no printer answers behind it.
    record._uri = QStringLiteral("socket://127.0.0.1:1");
    handler.reset(DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    handler->init(record, none, DeviceComStrategy::NuvManager);
    ASSERT_NE(handler->getRibbonHandler(), nullptr);
    RibbonHandler& ribbons = *handler->getRibbonHandler();
    ribbons.setAutoRibbon(false);
    for (int i = 0; i < 3; ++i) {
        DuplexSettingInfos duplex;
        duplex._valueKnown = true;
        duplex._defaultKnown = true;
        duplex._enumValue = 1;
        ribbons.GetDuplex(duplex);
    }
    const auto colourAndK = [](const RibbonConfig* c) {
        return c != nullptr && c->getRibbonType() != -1 && c->isRectoColor() && c->isRectoK();
    };
    for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
        for (RibbonConfig* config : ribbon->_configs) {
            if (!colourAndK(ribbons.getCurrentRibbonConfig()) && colourAndK(config)) {
                ribbons.setRibbonType(config->getRibbonType());
                ribbons.setCurrentDuplexID(config->_configType);
            }
        }
    }
    auto* block = new BlackAdjustmentFront(*handler, nullptr);
    block->uiAdvancedDisplay(true);
    ASSERT_FALSE(block->isHidden());
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };
    ResolutionSettingInfos resolution;
    resolution._enumValue = 1;
    block->GetResolution(known(resolution));
    FBlackManagementSettingInfos management;
    management._enumValue = 2;
    block->GetFBlackManagement(known(management));
    IFRegionPrintingModeSettingInfos mode;
    mode._enumValue = 1;
    block->GetIFRegionPrintingMode(known(mode));
    IFTextRegionSettingInfos region;
    region._value = QStringLiteral("60x40x500x300");
    block->GetIFTextRegion(known(region));
    IFBlackLevelValueSettingInfos level;
    level._value = 249;
    block->GetIFBlackLevelValue(known(level));
    keepOnPage("black-adjustment", block);
}

TEST_F(ColourBlocksScreenshotTest, TheBlackDotThreshold)
{
    auto* row = new BlackDotThresholdWidget(*handler, nullptr);
    row->setThreshold(120);
    keepOnPage("black-dot-threshold", row);
}

// The network page's blocks with a printer's values: a static address on a
// printer reached by USB, its gateway refused by Apply (an octet above 255).
TEST_F(ColourBlocksScreenshotTest, TheNetworkBlocks)
{
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };
    StatusInfos on;
    on._majorState = 1;
    on._statusValid = true;
    DeviceOfflineInfos usb;
    usb._link = 1;
    IpAdrressTypeSettingInfos type;
    type._value = 1;

    auto* info = new NetworkInfoWidget(*handler, nullptr);
    HostnameSettingInfos host;
    host._value = QStringLiteral("corvel-lab");
    info->GetHostname(known(host));
    MacAddressSettingInfos mac;
    mac._value = QStringLiteral("00:1A:2B:3C:4D:5E");
    info->GetMacAddress(known(mac));
    info->GetStatusInfos(on);
    info->GetDeviceOfflineInfos(usb);
    info->GetIpAdrressType(known(type));
    keepOnPage("network-information", info);

    auto* ip = new IpSettings(*handler, nullptr);
    ip->GetStatusInfos(on);
    ip->GetDeviceOfflineInfos(usb);
    ip->GetIpAdrressType(known(type));
    IpAdrressSettingInfos address;
    address._value = QStringLiteral("192.168.1.50");
    ip->GetIpAdrress(known(address));
    SubnetMaskSettingInfos mask;
    mask._value = QStringLiteral("255.255.255.0");
    ip->GetSubnetMask(known(mask));
    GatewayAddressSettingInfos gateway;
    gateway._value = QStringLiteral("192.168.1.1");
    ip->GetGatewayAddress(known(gateway));
    MulticastAddressSettingInfos multicast;
    multicast._value = QStringLiteral("224.78.85.86");
    ip->GetMulticastAddress(known(multicast));
    keepOnPage("network-ip-settings", ip);
    ip->gateway()->setText(QStringLiteral("256.1.1.1"));
    ip->applyButton()->click();
    keepOnPage("network-ip-settings-refused", ip);

    keepOnPage("network-wizard-link", new NetworkWizardLink(*handler, nullptr));
}

// The UV page's blocks: the front options with the globe design in the
// advanced display (its preview, the check boxes and the fluorescent
// sliders), the back options without UV in the simple display, and the UV
// optimisation switch.
TEST_F(ColourBlocksScreenshotTest, TheUvBlocks)
{
    auto* globe = new UVOptionsFront(*handler, nullptr);
    globe->uiAdvancedDisplay(true);
    Uv_FUvDesignSettingInfos design;
    design._valueKnown = true;
    design._defaultKnown = true;
    design._value = UVOptions::GLOBE;
    globe->GetUv_FUvDesign(design);
    keepOnPage("uv-options-globe", globe);

    auto* none = new UVOptionsBack(*handler, nullptr);
    none->uiAdvancedDisplay(false);
    Uv_BUvDesignSettingInfos noDesign;
    noDesign._valueKnown = true;
    noDesign._defaultKnown = true;
    noDesign._value = UVOptions::NO_UV;
    none->GetUv_BUvDesign(noDesign);
    keepOnPage("uv-options-no-uv", none);

    auto* optimisation = new UvOptimization(*handler, nullptr);
    optimisation->uiAdvancedDisplay(true);
    keepOnPage("uv-optimisation", optimisation);
}

} // namespace

// The shared screenshot programs' leak suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const nuvtest::TestRoot root("nuvmanager-colour-shots");
    nuvtest::screen::provideFonts(root, NUVMANAGER_RESOURCE_FILE_FOLDER, NUVMANAGER_FONT_RESOURCE_FILE);
    return nuvtest::screen::runAllOnXvfb(argc, argv, [] { FontManager::setupApplicationFonts(); });
}
