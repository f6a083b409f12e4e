// The colour blocks, the network blocks and the presets' dialogs, with the
// one of a configuration not applied, on a real X server: Xvfb at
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
#include "ColorsConfig.h"
#include "DeleteCustomPresetModal.h"
#include "DeviceConfig.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "DigitalScrambling.h"
#include "ErrorMessageWidget.h"
#include "FrontBackOptions.h"
#include "GlobalTranslator.h"
#include "GraphicalProcessing.h"
#include "IpSettings.h"
#include "LaminationEdit.h"
#include "LaminationInfo.h"
#include "LaminationLinks.h"
#include "LaminationParameters.h"
#include "LaminationSettings.h"
#include "LisquelSecurity.h"
#include "ManagerEntry.h"
#include "MaxCustomPresetModal.h"
#include "MonochromeAdjustment.h"
#include "NetworkInfoWidget.h"
#include "NetworkWizardLink.h"
#include "NoTransferAreas.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "ProfileColorsSettings.h"
#include "ResolutionControlWidget.h"
#include "ResolutionPrintSpeed.h"
#include "RewritableCardsOptions.h"
#include "RibbonCheckWidget.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonInformation.h"
#include "RibbonReal.h"
#include "RibbonSynchronization.h"
#include "RibbonsDisplayer.h"
#include "ScannedImageSettings.h"
#include "ScannerOptions.h"
#include "ScannerSettings.h"
#include "SettingInfos.h"
#include "ShortPanels.h"
#include "SparedAreasWidget.h"
#include "UVEffectWidget.h"
#include "UVOptions.h"
#include "UvOptimization.h"
#include "WiFiConfig.h"

#include <InfosClasses.h>

#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using nuvtest::screen::unavailable;

namespace {

// Common ground of the tests: a handler for a retransfer printer, and the pages that own the
// blocks under test. A test builds its block with a null parent, feeds it information objects as
// if a printer had answered, then calls keepOnPage, which takes the block over and writes the
// picture. Tests that need another model fill in the record again and replace the handler before
// they build any block, because a block keeps using the handler it was given.
class ColourBlocksScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both FAIL and GTEST_SKIP return from SetUp, and GoogleTest then leaves out the test
        // body, so no test runs with a handler that was never made.
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        // Set before any block is built, so that the texts the blocks look up while they are
        // constructed are already in the language of the pictures.
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        record._deviceID = QStringLiteral("R");
        record._name = QStringLiteral("R");
        record._modelName = QStringLiteral("Nuvara Brisca");
        record._model = NUVARA_MODEL_BRISCA;
        handler.reset(
            DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    }

    // Shows the block on a white page and keeps its picture; the page, and
    // the block with it, lives until the end of the test.
    void keepOnPage(const QString& picture, QWidget* block)
    {
        // The page is held by the vector and owns the block through its layout: addWidget makes
        // the block a child of the page. That is why the tests create blocks with a plain new and
        // never delete them. Keeping the same block a second time moves it to a new page and
        // leaves the earlier one empty, which does no harm, as the earlier picture is already
        // written.
        QWidget& page = *pages.emplace_back(std::make_unique<QWidget>());
        page.setObjectName("page");
        page.setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(block);
        page.move(200, 150);
        page.show();
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, page);
        // All pages are shown at the same position, so one left visible could lie over or under
        // the next.
        page.hide();
    }
    void keepDialog(const QString& picture, EmptyModalWithBtns& dialog)
    {
        // Shown as it is: the add dialog's own displayPopup empties its entry.
        dialog.EmptyModalWithBtns::displayPopup();
        // The container is what gets moved and grabbed, not the modal around it, so the picture
        // holds the dialog box alone.
        dialog.container()->move(400, 200);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, *dialog.container());
        dialog.hidePopup();
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    DeviceOfflineInfos record;
    QMap<GenericInfos::InfosType, InfosHandler*> none;
    std::unique_ptr<DeviceHandler> handler;
    // Declared after the handler on purpose. Members are destroyed in reverse order, so the pages
    // and the blocks on them go while the handler they refer to still exists. A test that binds
    // blocks to a handler of its own has to clear this list itself before that handler goes.
    std::vector<std::unique_ptr<QWidget>> pages;
};

// Goes through the dialogs in the order an operator could meet them: a new preset refused, then
// accepted, then deletion, the maximum reached, and last a choice the printer does not take. The
// block stays on its page throughout, because the dialogs are reached through it.
TEST_F(ColourBlocksScreenshotTest, ThePresetsBlockAndItsDialogs)
{
    auto* block = new ColorPresetsFront(*handler, nullptr);
    block->uiAdvancedDisplay(true);
    keepOnPage("colour-presets", block);

    AddCustomPresetModal& add = *block->addDialog();
    // The existing names are given before anything is typed, since the entry is judged against
    // them: "standard" differs from "Standard" by its case alone and gives the refused picture.
    add.setPresets({QStringLiteral("Standard"), QStringLiteral("Intense colors")});
    add.setCurrentPresetName(QStringLiteral("Intense colors"));
    add.displayPopup();
    QTest::keyClicks(add.nameEntry(), QStringLiteral("standard"));
    keepDialog("colour-presets-add-refused", add);
    // Displaying the dialog again empties the entry; without this the new name would be typed
    // after "standard".
    add.displayPopup();
    QTest::keyClicks(add.nameEntry(), QStringLiteral("My portraits"));
    keepDialog("colour-presets-add", add);

    block->deleteDialog()->setCurrentPresetName(QStringLiteral("My portraits"));
    keepDialog("colour-presets-delete", *block->deleteDialog());
    keepDialog("colour-presets-maximum", *block->maxDialog());

    // This printer has no queue: the configuration chosen is not applied.
    block->presetCombo()->setID(1, false);
    // The failure shows up some time after the choice, so the event loop is run until the dialog
    // is visible, for 20 seconds at most. The null test is needed because the dialog may not exist
    // yet at the first polls. The assertion also guards the lines below, which use the dialog
    // without testing it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return block->failureDialog() != nullptr && block->failureDialog()->isVisible(); }, 20000));
    // After the failure the selector must be back on configuration 0, the one it had before 1 was
    // chosen.
    EXPECT_EQ(block->presetCombo()->getID(), 0);
    block->failureDialog()->move(400, 200);
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), "colour-presets-not-applied",
                          *block->failureDialog());
    block->failureDialog()->close();
    // The same dialog with the other reason, the longer text of the two.
    block->failureMessage()->setInstructions(QStringLiteral(
        "The printer did not take the settings of this color configuration: it may be printing, in use by "
        "another program or offline. The color configuration it had is shown again; try again once the "
        "printer is ready."));
    block->failureDialog()->display();
    block->failureDialog()->move(400, 200);
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), "colour-presets-not-taken",
                          *block->failureDialog());
    block->failureDialog()->close();
}

// Uses one block for each mode, so that the second picture starts from the construction state and
// owes nothing to the first.
TEST_F(ColourBlocksScreenshotTest, TheColourAdjustmentInBothModes)
{
    auto* global = new ColorAdjustmentFront(*handler, nullptr);
    global->uiAdvancedDisplay(true);
    keepOnPage("colour-adjustment-global", global);

    auto* panels = new ColorAdjustmentFront(*handler, nullptr);
    panels->uiAdvancedDisplay(true);
    // The slot is called by its name through the meta-object system, which finds it whatever its
    // access level. A renamed slot would still compile here and fail at run time, so the string
    // must follow the name in the class.
    QMetaObject::invokeMethod(panels, "togglePanelsSeparatedAdjustment", Q_ARG(bool, true));
    // One panel is moved away from its starting value, so that the picture shows that the sliders
    // are separate.
    panels->panelSlider(1)->setValue(7);
    keepOnPage("colour-adjustment-per-panel", panels);
}

// Brings the ribbon handler to a configuration with colour and K on the front before the block is
// built, then plays the printer's answers one after the other. The choice of configuration is
// searched for and not fixed, so the test does not depend on the order of the ribbons in the
// table.
TEST_F(ColourBlocksScreenshotTest, TheBlackAdjustmentWithAreas)
{
    // A colour and K ribbon on the front, and the printer's answers: text in
    // black with real black outside one custom area.
    if (DeviceConfig::_ribbons.isEmpty()) {
        // The ribbon table is static and shared by all the tests of the program. Filling it only
        // when empty lets each test run alone or after any other.
        DeviceConfig::initRibbonConfig();
    }
    // Inited for its ribbon state; no printer answers behind it.
    record._uri = QStringLiteral("socket://127.0.0.1:1");
    // Made again because the address was put in the record after SetUp had built its handler. Port
    // 1 of the local machine stands for a printer that does not answer.
    handler.reset(DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    handler->init(record, none, DeviceComStrategy::NuvManager);
    ASSERT_NE(handler->getRibbonHandler(), nullptr);
    RibbonHandler& ribbons = *handler->getRibbonHandler();
    // With automatic selection off, the ribbon is the one set below and not one that a printer
    // would have to report.
    ribbons.setAutoRibbon(false);
    for (int i = 0; i < 3; ++i) {
        DuplexSettingInfos duplex;
        duplex._valueKnown = true;
        duplex._defaultKnown = true;
        duplex._enumValue = 1;
        ribbons.GetDuplex(duplex);
    }
    // Accepts a null pointer, because the current configuration can be missing before the first
    // match. A type of -1 is refused even if its other answers fit.
    const auto colourAndK = [](const RibbonConfig* c) {
        return c != nullptr && c->getRibbonType() != -1 && c->isRectoColor() && c->isRectoK();
    };
    // The current configuration is read again at each step, so the first match ends the search in
    // effect: the loops run on, but the first test fails from then on and nothing more is set. The
    // ribbon type is set before the duplex id, which is one of that ribbon's configurations.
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
    // A hidden block would give the picture of a bare page, so the test stops here if the ribbon
    // found above did not bring the block up.
    ASSERT_FALSE(block->isHidden());
    // Marks the value and the default as known and returns the same object, so that it can be
    // filled and passed in one expression. The reference is to the base class, yet the object
    // keeps its own type, and a dynamic_cast in the receiving slot still succeeds. The other tests
    // define the same helper.
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };
    // The resolution comes first, then the black management, the region mode, the region itself
    // and the level, so each later answer meets a block that already knows the earlier ones.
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

// The row gets its threshold directly through setThreshold, so neither a ribbon nor a printer's
// answer is needed.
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
    // The status and the link are shared by the blocks below: a valid status with major state 1 is
    // a printer that is on, and link 1 is USB, so the fields are open for editing. With a network
    // link the refusal further down could not be shown.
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

// The ribbon page's front / back block and the scanner page's blocks on a
// Corvel 2 (inited for its settings and ribbon state, no printer behind
// it), with a printer's values: dual-side printing on with a ribbon of
// several combinations, 600 dpi colour PNG images, offset -5 and length 8.
TEST_F(ColourBlocksScreenshotTest, TheFrontBackAndScannerBlocks)
{
    // Sets up the ribbon handler for a printer with two-sided printing first, then photographs one
    // block for the ribbon page and three for the scanner page. The scanner blocks take their
    // state from the values sent to them and are independent of each other.
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    record._deviceID = QStringLiteral("C2");
    record._name = QStringLiteral("C2");
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    record._uri = QStringLiteral("socket://127.0.0.1:1");
    handler.reset(DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    handler->init(record, none, DeviceComStrategy::NuvManager);
    ASSERT_NE(handler->getRibbonHandler(), nullptr);
    RibbonHandler& ribbons = *handler->getRibbonHandler();
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };

    // The selectors' chosen buttons, as the manager's style sheet marks them.
    auto* frontBack = new FrontBackOptions(*handler, nullptr);
    DeviceInfos device;
    device._hasFlip = true;
    frontBack->GetDeviceInfos(device);
    DuplexSettingInfos duplex;
    duplex._enumValue = 1;
    frontBack->GetDuplex(known(duplex));
    // The same object serves the ribbon handler: known() marked it in place when it was sent to
    // the block, so its value of 1 counts as reported here too.
    for (int i = 0; i < 3; ++i) {
        ribbons.GetDuplex(duplex);
    }
    // The model's colour ribbon with the most combinations, its first one.
    const RibbonReal* chosen = nullptr;
    for (const RibbonReal* ribbon : ribbons.getModelRibbons()) {
        if (ribbon != nullptr && ribbon->_type != nuvara::Ribbon::Type(-1) &&
            (chosen == nullptr || ribbon->_configs.size() > chosen->_configs.size())) {
            chosen = ribbon;
        }
    }
    ASSERT_NE(chosen, nullptr);
    ribbons.setAutoRibbon(false);
    ribbons.setRibbonType(chosen->_type);
    // firstKey() needs a list that is not empty, which the search for the longest one provides as
    // long as the model has any ribbon with a configuration.
    ribbons.setCurrentDuplexID(chosen->_configs.firstKey());
    // The signal is raised by hand, so that the blocks listening to it read the ribbon just set
    // before the picture is taken.
    emit ribbons.onConfigChanged();
    keepOnPage("front-back-options", frontBack);

    auto* image = new ScannedImageSettings(*handler, nullptr);
    // The three numbers are positions in the printer's lists: resolution 1, file format 2 and
    // depth 3 give the 600 dpi, PNG and colour of the description.
    PLScanImageResolutionSettingInfos resolution;
    resolution._enumValue = 1;
    image->GetPLScanImageResolution(known(resolution));
    PLScanImageFileFormatSettingInfos format;
    format._enumValue = 2;
    image->GetPLScanImageFileFormat(known(format));
    PLScanImageDepthSettingInfos depth;
    depth._enumValue = 3;
    image->GetPLScanImageDepth(known(depth));
    keepOnPage("scanner-image-settings", image);

    auto* sliders = new ScannerSettings(*handler, nullptr);
    sliders->uiAdvancedDisplay(true);
    // The printer's numbers lie 20 above the ones shown: 15 appears as an offset of -5 and 28 as a
    // length of 8. A picture with 15 or 28 on the sliders would mean that the conversion is lost.
    PLScanOffsetSettingInfos offset;
    offset._value = 15;
    sliders->GetPLScanOffset(known(offset));
    PLScanSpeedSettingInfos speed;
    speed._value = 28;
    sliders->GetPLScanSpeed(known(speed));
    keepOnPage("scanner-settings", sliders);

    auto* options = new ScannerOptions(*handler, nullptr);
    // The folder is typed into the edit directly, as it is not sent as a printer's value in this
    // test.
    options->repositoryEdit()->setText(QStringLiteral("/home/operator/Scans"));
    PLScanCardSidesSettingInfos sides;
    sides._enumValue = 0;
    options->GetPLScanCardSides(known(sides));
    keepOnPage("scanner-options", options);
}

// The resolution and print speed blocks of a Corvel 2 (its handler inited
// for its settings and ribbon state, no printer answering), with the
// printer's values: a colour ribbon for the resolution block, once with the
// Lisquel masking on, and a monochrome ribbon for the speed block.
TEST_F(ColourBlocksScreenshotTest, TheResolutionAndPrintSpeedBlocks)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    record._deviceID = QStringLiteral("C2");
    record._name = QStringLiteral("C2");
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = static_cast<nuvara_model_e>(35);
    record._uri = QStringLiteral("socket://127.0.0.1:1");
    handler.reset(DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    handler->init(record, none, DeviceComStrategy::NuvManager);
    ASSERT_NE(handler->getRibbonHandler(), nullptr);
    RibbonHandler& ribbons = *handler->getRibbonHandler();
    ribbons.setAutoRibbon(false);
    // Sets the ribbon and announces it, even when the type is the same as before. The explicit
    // signal matters: below, YMCKO is put in force again just so that a block built since then
    // hears of it.
    const auto ribbonInForce = [&](nuvara::Ribbon::Type type) {
        ribbons.setRibbonType(type);
        emit ribbons.onConfigChanged();
    };
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };
    // Builds a block with the values all three resolution pictures share and leaves the Lisquel
    // masking as the one difference. The pointer returned has no owner until keepOnPage takes it,
    // so each result must be put on a page.
    const auto resolutionBlock = [&](bool lisquel) {
        auto* block = new ResolutionPrintSpeed(*handler, nullptr);
        block->uiAdvancedDisplay(true);
        ResolutionSettingInfos resolution;
        resolution._enumValue = 1;
        block->GetResolution(known(resolution));
        IPostSmoothingSettingInfos pre;
        pre._enumValue = 2;
        block->GetIPostSmoothing(known(pre));
        GSmoothingSettingInfos smoothing;
        smoothing._enumValue = 1;
        block->GetGSmoothing(known(smoothing));
        LisquelSettingInfos masking;
        masking._value = lisquel;
        block->GetLisquel(known(masking));
        return block;
    };
    ribbonInForce(nuvara::Ribbon::YMCKO);
    // Built before the configuration change reaches it: 1200 dpi waits.
    keepOnPage("resolution-print-speed-before-ribbon", resolutionBlock(false));
    // Here the block exists before the ribbon is announced, in contrast to the one above, so the
    // two pictures show the same values before and after the block has heard of its ribbon.
    auto* colour = resolutionBlock(false);
    ribbonInForce(nuvara::Ribbon::YMCKO);
    keepOnPage("resolution-print-speed", colour);
    auto* masked = resolutionBlock(true);
    ribbonInForce(nuvara::Ribbon::YMCKO);
    // The masking is sent once more after the ribbon change, so that it is the last thing the
    // block hears before its picture.
    LisquelSettingInfos on;
    on._value = true;
    masked->GetLisquel(known(on));
    keepOnPage("resolution-print-speed-lisquel", masked);

    auto* speed = new GraphicalProcessing(*handler, nullptr);
    // The monochrome ribbon is announced after the speed block is built, so the block receives the
    // change; the resolution blocks already on their pages are finished and no longer matter.
    ribbonInForce(nuvara::Ribbon::KBLACK);
    speed->uiAdvancedDisplay(true);
    SpeedModeSettingInfos mode;
    mode._value = 1;
    speed->GetSpeedMode(known(mode));
    GOutputTraySettingInfos rear;
    rear._enumValue = 2;
    speed->GetGOutputTray(known(rear));
    GCardPreloadingSettingInfos preloading;
    preloading._value = true;
    speed->GetGCardPreloading(known(preloading));
    IGMonochromeSpeedSettingInfos monochrome;
    monochrome._value = 6;
    speed->GetIGMonochromeSpeed(known(monochrome));
    keepOnPage("graphical-processing", speed);
    // Only the output tray changes from 2, the rear, to 1, the hopper. The other values stay in
    // the block, so any difference between the two pictures comes from the tray.
    GOutputTraySettingInfos hopper;
    hopper._enumValue = 1;
    speed->GetGOutputTray(known(hopper));
    keepOnPage("graphical-processing-hopper", speed);
}

// The ribbon display on a direct-to-card printer with a duplex YMCKO
// configuration and on the retransfer printer with its clear film; the
// ribbon information in automatic and manual selection; the ribbon
// synchronisation switch. The handlers have their ribbon handler (no
// printer behind them) fed with the ribbon's settings.
TEST_F(ColourBlocksScreenshotTest, TheRibbonBlocks)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    // Fills any setting that has an enum value, with the same number as value and default. The
    // parameter is generic because the two enum fields are reached through the concrete type,
    // while the slots take the base reference that is returned.
    const auto enumSetting = [](auto& setting, int value) -> GenericInfos& {
        setting._enumValue = value;
        setting._enumDefaultValue = value;
        setting._valueKnown = true;
        setting._defaultKnown = true;
        return setting;
    };
    // Plays a printer's answers about its ribbon into a ribbon handler. The round is run twice, so
    // that in the second one each answer meets a handler that has already heard all the others.
    // The detected ribbon comes last and has the configured type, so the two agree.
    const auto feed = [&](RibbonHandler& ribbon, int type, int config, int duplexType) {
        for (int i = 0; i < 2; ++i) {
            UIRibbonModeSettingInfos mode;
            ribbon.GetUIRibbonMode(enumSetting(mode, 1));
            GRibbonTypeSettingInfos configured;
            ribbon.GetGRibbonType(enumSetting(configured, type));
            DuplexSettingInfos duplex;
            ribbon.GetDuplex(enumSetting(duplex, 1));
            GDuplexTypeSettingInfos duplexKind;
            ribbon.GetGDuplexType(enumSetting(duplexKind, duplexType));
            // The preset carries its number in _value and not in an enum field, so the helper
            // above does not fit and the fields are filled here.
            IGDuplexPresetSettingInfos preset;
            preset._value = config;
            preset._valueKnown = true;
            ribbon.GetIGDuplexPreset(preset);
            GPrintingModeSettingInfos printing;
            ribbon.GetGPrintingMode(enumSetting(printing, 0));
        }
        RibbonInfos detected;
        detected._type = type;
        ribbon.GetRibbonInfos(detected);
    };
    StatusInfos on;
    on._majorState = 1;
    on._statusValid = true;
    RibbonInfos ribbon;
    ribbon._type = nuvara::Ribbon::YMCKO;
    ribbon._progress = 80;
    ribbon._productCode = QStringLiteral("R5F008");

    DeviceOfflineInfos direct;
    direct._deviceID = QStringLiteral("C2");
    direct._name = QStringLiteral("C2");
    direct._modelName = QStringLiteral("Nuvara Corvel 2");
    direct._model = NUVARA_MODEL_CORVEL_2;
    // This handler is local and dies at the end of the test body, earlier than the pages of the
    // fixture. That is why the pages are emptied by hand on the last line of the test.
    std::unique_ptr<DeviceHandler> corvel(
        DeviceHandlerFactory::newDeviceHandler(direct, false, none, DeviceComStrategy::NuvManager));
    corvel->init(direct, none, DeviceComStrategy::NuvManager);
    feed(*corvel->getRibbonHandler(), nuvara::Ribbon::YMCKO, nuvara::Ribbon::Config::YMCKO_YMCKO_KO,
         nuvara::Ribbon::DUPLEX_CM);
    auto* shown = new RibbonsDisplayer(*corvel, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    shown->GetRibbonInfos(ribbon);
    shown->GetStatusInfos(on);
    keepOnPage("ribbons-displayer-direct-to-card", shown);

    // The fixture's own handler has not been initialised so far; this call gives it the ribbon
    // handler that the next line feeds. The -1 passed as configuration there means that none of
    // the duplex presets is named.
    handler->init(record, none, DeviceComStrategy::NuvManager);
    feed(*handler->getRibbonHandler(), nuvara::Ribbon::YMCK, -1, nuvara::Ribbon::DUPLEX_CC);
    auto* film = new RibbonsDisplayer(*handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    RibbonInfos black;
    black._type = nuvara::Ribbon::KBLACK;
    film->GetRibbonInfos(black);
    // The film is reported apart from the ribbon, in information of its own, and type 2000 is the
    // clear one.
    FilmInfos clear;
    clear._type = 2000;
    film->GetFilmInfos(clear);
    film->GetStatusInfos(on);
    keepOnPage("ribbons-displayer-retransfer", film);

    auto* information = new RibbonInformation(*corvel, nullptr);
    information->uiAdvancedDisplay(true);
    UIRibbonModeSettingInfos automatic;
    information->GetUIRibbonMode(enumSetting(automatic, 1));
    information->GetRibbonInfos(ribbon);
    // The displayer inside the block has slots of its own, so the test hands it the ribbon as
    // well; telling the block alone would leave that to the block's wiring.
    information->displayer()->GetRibbonInfos(ribbon);
    information->GetStatusInfos(on);
    keepOnPage("ribbon-information", information);

    auto* manual = new RibbonInformation(*corvel, nullptr);
    manual->uiAdvancedDisplay(true);
    // Mode 0 is the operator's choice and 1 the automatic one. The ribbon chosen, KO, is
    // deliberately not the YMCKO that is reported as inserted, so the picture shows which of the
    // two the block uses where.
    UIRibbonModeSettingInfos byOperator;
    manual->GetUIRibbonMode(enumSetting(byOperator, 0));
    GRibbonTypeSettingInfos chosen;
    manual->GetGRibbonType(enumSetting(chosen, nuvara::Ribbon::KO));
    manual->GetRibbonInfos(ribbon);
    manual->displayer()->GetRibbonInfos(ribbon);
    manual->GetStatusInfos(on);
    keepOnPage("ribbon-information-manual", manual);

    auto* sync = new RibbonSynchronization(*corvel, nullptr);
    sync->uiAdvancedDisplay(true);
    RibbonSynchronizationSettingInfos syncOn;
    syncOn._value = 1;
    // The block takes no value that is not marked as known, and this setting is filled without the
    // helper, so the flag is set here.
    syncOn._valueKnown = true;
    sync->GetRibbonSynchronization(syncOn);
    keepOnPage("ribbon-synchronization", sync);

    // The blocks go before the handler they are bound to.
    pages.clear();
}

// The Wi-Fi block with each kind of credentials, a refused SSID and on a
// printer reached through the network; the security blocks and the dialog
// of the Lisquel switch at 600 dpi.
TEST_F(ColourBlocksScreenshotTest, TheWiFiAndSecurityBlocks)
{
    // The eye buttons as small round buttons (the manager's style sheet
    // draws them from their "isVisible" property).
    StatusInfos on;
    on._majorState = 1;
    on._statusValid = true;
    DeviceOfflineInfos usb;
    usb._link = 1;
    DeviceInfos device;
    // Both abilities are declared in one object, since the Wi-Fi block and the Lisquel block
    // further down receive the same device information.
    device._hasWifi = true;
    device._hasLisquel = true;
    // Gives a Wi-Fi block in the state of a printer with this security, mode and link. The
    // advanced display is set first, because a fitted module alone does not show the block. Each
    // value is marked as known, or the block would pass over it. The SSID and the channel are the
    // same in all pictures, so that the arguments make the difference.
    const auto wifiBlock = [&](int security, int mode, int link) {
        auto* block = new WiFiConfig(*handler, nullptr);
        block->uiAdvancedDisplay(true);
        block->GetStatusInfos(on);
        DeviceOfflineInfos offline;
        offline._link = link;
        block->GetDeviceOfflineInfos(offline);
        block->GetDeviceInfos(device);
        WifiSSIDSettingInfos ssid;
        ssid._value = QStringLiteral("Office");
        ssid._valueKnown = true;
        block->GetWifiSSID(ssid);
        WifiSecuritySettingInfos securityValue;
        securityValue._value = security;
        securityValue._valueKnown = true;
        block->GetWifiSecurity(securityValue);
        WifiModeSettingInfos modeValue;
        modeValue._value = mode;
        modeValue._valueKnown = true;
        block->GetWifiMode(modeValue);
        WifiChannelSettingInfos channel;
        channel._value = 6;
        channel._valueKnown = true;
        block->GetWifiChannel(channel);
        return block;
    };
    // Security 105 brings up the login and the password, and mode 2 ticks the on/off box. The
    // credentials are set by the test, as the block has no slot that receives them.
    auto* enterprise = wifiBlock(105, 2, 1);
    enterprise->login()->setText(QStringLiteral("alice"));
    enterprise->password()->setText(QStringLiteral("Radius-Pa55"));
    keepOnPage("wifi-configuration-enterprise", enterprise);
    // The click turns the masked password into plain text and changes the eye's property; the same
    // block is then kept again, with its entries unchanged.
    enterprise->passwordEye()->click();
    keepOnPage("wifi-configuration-enterprise-password-shown", enterprise);

    // Security 4 needs the passphrase alone. Mode 1, ad hoc, also counts as on, so the box is
    // ticked as it is with the access point.
    auto* personal = wifiBlock(4, 1, 1);
    personal->passphrase()->setText(QStringLiteral("Office-K3y!"));
    keepOnPage("wifi-configuration-passphrase", personal);
    // The semicolon separates the parts of a printer command, so setValues refuses this SSID,
    // marks the field and emits nothing. Since setText is no typing, the mark set by the click
    // stays for the picture.
    personal->ssid()->setText(QStringLiteral("Off;ice"));
    personal->applyButton()->click();
    keepOnPage("wifi-configuration-refused-ssid", personal);

    // Security 1 has no entry in the selector, which is therefore empty, and Apply is disabled.
    // Mode 0 leaves the on/off box cleared.
    keepOnPage("wifi-configuration-unlisted-security", wifiBlock(1, 0, 1));
    // Link 2 is the network: the selectors, the SSID and the on/off box are disabled, and Apply
    // with them, although security 4 is in the list.
    keepOnPage("wifi-configuration-network-link", wifiBlock(4, 2, 2));

    auto* erasing = new DigitalScrambling(*handler, nullptr);
    GDigitalScramblingSettingInfos erase;
    erase._value = true;
    erase._valueKnown = true;
    erasing->GetGDigitalScrambling(erase);
    keepOnPage("security-digital-erasing", erasing);

    auto* lisquel = new LisquelSecurity(*handler, nullptr);
    lisquel->GetDeviceInfos(device);
    keepOnPage("security-lisquel", lisquel);
    // The resolution is reported before the click, because the dialog appears when the switch is
    // used at 600 dpi, here number 3 of the resolutions.
    ResolutionSettingInfos dpi600;
    dpi600._enumValue = 3;
    dpi600._valueKnown = true;
    lisquel->GetResolution(dpi600);
    lisquel->show();
    lisquel->lisquelCheckBox()->click();
    // The dialog is recognised by what it contains, a ResolutionControlWidget, and by being
    // visible, so that other dialogs under the block are passed over. Cancel answers it once the
    // picture is taken.
    for (WindowedDialog* dialog : lisquel->findChildren<WindowedDialog*>()) {
        if (dialog->isVisible() && dialog->findChild<ResolutionControlWidget*>() != nullptr) {
            dialog->move(400, 200);
            nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR),
                                  "security-lisquel-resolution-dialog", *dialog);
            dialog->findChild<ResolutionControlWidget*>()->cancelButton()->click();
        }
    }
    lisquel->hide();
}

// The colour profile block on three choices: a loaded profile shows its
// file name and the load button.
TEST_F(ColourBlocksScreenshotTest, TheColourProfileBlock)
{
    auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };
    // Three blocks and not one, so that no choice leaves traces in the next picture. The profile
    // and the mode are separate answers: 1 with mode 1 is the standard profile here, 1 with mode 2
    // the loaded one, and 0 with mode 1 the Adobe one.
    auto* standard = new ProfileColorsSettingsFront(*handler, nullptr);
    standard->uiAdvancedDisplay(true);
    IFColorProfileSettingInfos profile;
    profile._enumValue = 1;
    standard->GetIFColorProfile(known(profile));
    IFColorProfileModeSettingInfos mode;
    mode._enumValue = 1;
    standard->GetIFColorProfileMode(known(mode));
    keepOnPage("colour-profile-standard", standard);

    auto* custom = new ProfileColorsSettingsFront(*handler, nullptr);
    custom->uiAdvancedDisplay(true);
    // The file name is sent before the mode that calls for it, so the block has it when it
    // switches to the loaded profile.
    UIFColorProfileNameSettingInfos name;
    name._value = QStringLiteral("/home/operator/profiles/Portraits-2024.icc");
    custom->GetUIFColorProfileName(known(name));
    custom->GetIFColorProfile(known(profile));
    // The object of the first block is used again with a new number; its flags are still set from
    // before.
    mode._enumValue = 2;
    custom->GetIFColorProfileMode(known(mode));
    keepOnPage("colour-profile-custom", custom);

    // The back side has settings of its own, with IB types in place of the IF ones, so the objects
    // of the front cannot be used again here.
    auto* adobe = new ProfileColorsSettingsBack(*handler, nullptr);
    adobe->uiAdvancedDisplay(true);
    IBColorProfileSettingInfos backProfile;
    backProfile._enumValue = 0;
    adobe->GetIBColorProfile(known(backProfile));
    IBColorProfileModeSettingInfos backMode;
    backMode._enumValue = 1;
    adobe->GetIBColorProfileMode(known(backMode));
    keepOnPage("colour-profile-adobe", adobe);
}

// The colour section of the front side: presets, profile and adjustment,
// locked on a built-in preset and unlocked on a custom one.
TEST_F(ColourBlocksScreenshotTest, TheColourSectionOfASide)
{
    // Nothing is sent to this block: the locked look is the one it has after construction.
    auto* locked = new ColorsConfigFront(*handler, nullptr);
    locked->uiAdvancedDisplay(true);
    keepOnPage("colours-config-built-in-preset", locked);

    auto* custom = new ColorsConfigFront(*handler, nullptr);
    custom->uiAdvancedDisplay(true);
    // The access is opened directly, without choosing a custom preset first, so the picture shows
    // the unlocked controls and not a change of preset.
    custom->setWidgetAccess(true);
    keepOnPage("colours-config-custom-preset", custom);

    auto* simple = new ColorsConfigBack(*handler, nullptr);
    simple->uiAdvancedDisplay(false);
    keepOnPage("colours-config-simple-display", simple);
}

// The monochrome block of a black-only ribbon (hues, resin, threshold) and
// of a colour side (resin only), and the short panels block of a short-panel
// ribbon in the custom mode, on a Corvel 2's handler.
TEST_F(ColourBlocksScreenshotTest, TheMonochromeAndShortPanelsBlocks)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    record._deviceID = QStringLiteral("C2");
    record._name = QStringLiteral("C2");
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = static_cast<nuvara_model_e>(35);
    // Inited for its ribbon state; no printer answers behind it.
    record._uri = QStringLiteral("socket://127.0.0.1:1");
    handler.reset(DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    handler->init(record, none, DeviceComStrategy::NuvManager);
    ASSERT_NE(handler->getRibbonHandler(), nullptr);
    RibbonHandler& ribbons = *handler->getRibbonHandler();
    ribbons.setAutoRibbon(false);
    // Takes a plain number, so that types can be tried without their names, and announces the
    // change for the blocks already built.
    const auto use = [&ribbons](int type) {
        ribbons.setRibbonType(nuvara::Ribbon::Type(type));
        emit ribbons.onConfigChanged();
    };
    const auto known = [](GenericSettingInfos& infos) -> GenericSettingInfos& {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        return infos;
    };

    use(100); // black only
    auto* mono = new MonochromeAdjustmentFront(*handler, nullptr);
    mono->uiAdvancedDisplay(true);
    // Hues, resin and threshold are sent while the black-only ribbon is in force, the ribbon with
    // which all three controls are shown.
    FHalftoningSettingInfos hues;
    hues._enumValue = 0;
    mono->GetFHalftoning(known(hues));
    FMonochromeContrastSettingInfos resin;
    // The limits travel with the value and are not filled by known(): 12 lies in 1 to 20 and the
    // threshold of 128 in 1 to 255. Without them the sliders would have no range from the printer.
    resin._value = 12;
    resin._minValue = 1;
    resin._maxValue = 20;
    mono->GetFMonochromeContrast(known(resin));
    IFThresholdValueSettingInfos threshold;
    threshold._value = 128;
    threshold._minValue = 1;
    threshold._maxValue = 255;
    mono->GetIFThresholdValue(known(threshold));
    keepOnPage("monochrome-adjustment-black-ribbon", mono);
    // The same block goes on to the second picture. It hears the change of ribbon and has to
    // reduce itself to the resin, with the values it already holds.
    use(0); // colour
    keepOnPage("monochrome-adjustment-colour-ribbon", mono);

    // Put in force before the block is built, so the block finds the ribbon in the handler during
    // its construction. The assertion below stops the test if it stayed hidden all the same.
    use(3); // short panels
    auto* shortPanels = new ShortPanels(*handler, nullptr);
    shortPanels->uiAdvancedDisplay(true);
    GShortPanelManagementSettingInfos management;
    management._enumValue = 1;
    shortPanels->GetGShortPanelManagement(known(management));
    IShortPanelShiftSettingInfos shift;
    // The shift is sent as text, "40", and not as a number, unlike the sliders of the monochrome
    // block.
    shift._value = QStringLiteral("40");
    shortPanels->GetIShortPanelShift(known(shift));
    ASSERT_FALSE(shortPanels->isHidden());
    keepOnPage("short-panels-custom", shortPanels);
}

// The UV page's blocks: the front options with the globe design in the
// advanced display (its preview, the check boxes and the fluorescent
// sliders), the back options without UV in the simple display, and the UV
// optimisation switch.
TEST_F(ColourBlocksScreenshotTest, TheUvBlocks)
{
    // The page gets one block for each of its parts. The globe is shown in the advanced display,
    // because its check boxes and sliders belong there, while the choice without UV is shown in
    // the simple one.
    auto* globe = new UVOptionsFront(*handler, nullptr);
    globe->uiAdvancedDisplay(true);
    Uv_FUvDesignSettingInfos design;
    design._valueKnown = true;
    design._defaultKnown = true;
    design._value = UVOptions::GLOBE;
    globe->GetUv_FUvDesign(design);
    keepOnPage("uv-options-globe", globe);

    // Within this test the name hides the fixture's empty map of the same name, so a handler could
    // not be built with that map below this line.
    auto* none = new UVOptionsBack(*handler, nullptr);
    none->uiAdvancedDisplay(false);
    Uv_BUvDesignSettingInfos noDesign;
    noDesign._valueKnown = true;
    noDesign._defaultKnown = true;
    noDesign._value = UVOptions::NO_UV;
    none->GetUv_BUvDesign(noDesign);
    keepOnPage("uv-options-no-uv", none);

    // No value is sent, so the check box is as setupWidget left it: not ticked, and its access
    // untouched as long as no ribbon configuration is known.
    auto* optimisation = new UvOptimization(*handler, nullptr);
    optimisation->uiAdvancedDisplay(true);
    keepOnPage("uv-optimisation", optimisation);
}

// The spared areas block: on the overlay front with the custom areas chosen
// (one area drawn), and inside the no-transfer block with the AFNOR chip
// preset and its picture, and with custom areas on a portrait card.
TEST_F(ColourBlocksScreenshotTest, TheSparedAreasAndNoTransferBlocks)
{
    IGRegionOrientationSettingInfos landscape;
    IGRegionOrientationSettingInfos portraitCard;
    // Both orientations are marked as known in one pass; 0 is the landscape card and 1 the
    // portrait one.
    for (auto* infos : {&landscape, &portraitCard}) {
        infos->_valueKnown = true;
        infos->_defaultKnown = true;
    }
    landscape._enumValue = 0;
    portraitCard._enumValue = 1;
    // The return type is spelled out so that a reference comes back. A plain auto would return a
    // copy, and the caller would pass that on in place of the object it filled.
    const auto text = [](auto& infos, const QString& value) -> decltype(infos) {
        infos._valueKnown = true;
        infos._defaultKnown = true;
        infos._value = value;
        return infos;
    };

    // The stored rectangle is sent before the choice of custom areas, so the block has something
    // to draw when the choice arrives. The orientation comes before both, as the drawing depends
    // on it.
    auto* overlay = new SparedAreasWidget(*handler, SparedAreasWidget::OverlayFront, nullptr);
    overlay->GetIGRegionOrientation(landscape);
    Varnish_FCustomSparedAreasSettingInfos stored;
    overlay->GetVarnish_FCustomSparedAreas(text(stored, QStringLiteral("100x80x400x300")));
    IFOverlayCustomSettingInfos custom;
    overlay->GetIFOverlayCustom(text(custom, QStringLiteral("overlay")));
    overlay->GetIFOverlayCustom(text(custom, QStringLiteral("overlay")));
    keepOnPage("spared-areas-overlay-custom", overlay);

    // The no-transfer block and the spared areas inside it each have a slot for the same setting,
    // so the test calls both, as both would receive it from a printer.
    auto* afnor = new NoTransferAreasFront(*handler, nullptr);
    afnor->sparedAreas()->GetIGRegionOrientation(landscape);
    IFNoTransferAreasSettingInfos chip;
    text(chip, QStringLiteral("204x192x516x480"));
    afnor->GetIFNoTransferAreas(chip);
    afnor->sparedAreas()->GetIFNoTransferAreas(chip);
    keepOnPage("no-transfer-areas-afnor", afnor);

    // The same area is given twice, seen from two sides. It is drawn as 200x300x900x1500 on the
    // portrait card, and the printer's setting has each pair exchanged, 300x200 and 1500x900. The
    // two texts must keep matching in this way if one of them is changed.
    auto* portrait = new NoTransferAreasBack(*handler, nullptr);
    portrait->sparedAreas()->GetIGRegionOrientation(portraitCard);
    NoTransfer_BCustomAreasSettingInfos drawn;
    portrait->sparedAreas()->GetNoTransfer_BCustomAreas(text(drawn, QStringLiteral("200x300x900x1500")));
    IBNoTransferAreasSettingInfos areas;
    text(areas, QStringLiteral("300x200x1500x900"));
    portrait->GetIBNoTransferAreas(areas);
    portrait->sparedAreas()->GetIBNoTransferAreas(areas);
    keepOnPage("no-transfer-areas-custom-portrait", portrait);
}

// The overlay page's UV effect block: the globe design with the magnetic
// band spared, then the text designer with custom spared areas (both
// designers shown).
TEST_F(ColourBlocksScreenshotTest, TheUvEffectBlock)
{
    // Sends the design and then the spared area in the front side's own types. The back side has
    // other types for the same two answers, so the second block below is fed by hand.
    const auto choose = [](UVEffectWidget& block, int item, int spared) {
        Varnish_FUvEffectItemSettingInfos effect;
        effect._valueKnown = true;
        effect._defaultKnown = true;
        effect._value = item;
        block.GetVarnish_FUvEffectItem(effect);
        Varnish_FUvSparedAreaSettingInfos area;
        area._valueKnown = true;
        area._defaultKnown = true;
        area._value = spared;
        block.GetVarnish_FUvSparedArea(area);
    };
    auto* globe = new UVEffectWidget(*handler, UVEffectWidget::OVERLAY_FRONT, nullptr);
    // Spared area 1 is the magnetic band; the 4 given to the second block is the custom choice,
    // which brings up the areas designer beside the one for the texts.
    choose(*globe, UVEffectWidget::GLOBE, 1);
    keepOnPage("uv-effect-globe", globe);

    auto* texts = new UVEffectWidget(*handler, UVEffectWidget::OVERLAY_BACK, nullptr);
    Varnish_BUvEffectItemSettingInfos effect;
    effect._valueKnown = true;
    effect._defaultKnown = true;
    effect._value = UVEffectWidget::TEXT;
    texts->GetVarnish_BUvEffectItem(effect);
    Varnish_BUvSparedAreaSettingInfos area;
    area._valueKnown = true;
    area._defaultKnown = true;
    area._value = 4;
    texts->GetVarnish_BUvSparedArea(area);
    keepOnPage("uv-effect-texts-custom-areas", texts);
}

// The rewritable cards options on a Corvel 2 (its handler with no printer
// behind it either) in Rewrite mode with a custom card type, and the ribbon
// check dialog of each direction, opened from the block's buttons.
TEST_F(ColourBlocksScreenshotTest, TheRewritableCardsOptionsAndTheRibbonCheck)
{
    DeviceOfflineInfos corvel;
    corvel._deviceID = QStringLiteral("C2");
    corvel._name = QStringLiteral("C2");
    corvel._modelName = QStringLiteral("Nuvara Corvel 2");
    corvel._model = static_cast<nuvara_model_e>(35);
    // Local to the test, so it is destroyed before the fixture's pages; the pages are cleared on
    // the last line for that reason.
    const std::unique_ptr<DeviceHandler> rewriter(
        DeviceHandlerFactory::newDeviceHandler(corvel, false, none, DeviceComStrategy::NuvManager));
    ASSERT_NE(rewriter, nullptr);
    // Its infos handlers, so that the block finds the printing modes.
    rewriter->init(corvel, none, DeviceComStrategy::NuvManager);
    auto* block = new RewritableCardsOptions(*rewriter, nullptr);
    block->uiAdvancedDisplay(true);
    // Reports a printing mode with the same value and default: 0 prints with a ribbon and 1 is
    // Rewrite. The test uses it again further down to change the mode of the living block.
    const auto mode = [block](int value) {
        GPrintingModeSettingInfos infos;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        infos._enumValue = value;
        infos._enumDefaultValue = value;
        block->GetGPrintingMode(infos);
    };
    mode(1);
    mode(1);
    GRwCardSettingInfos card;
    card._valueKnown = true;
    card._defaultKnown = true;
    // Card type 2 is the custom one, which the description asks for; the number is given as value
    // and as default.
    card._enumValue = 2;
    card._enumDefaultValue = 2;
    block->GetGRwCard(card);
    block->GetGRwCard(card);
    keepOnPage("rewritable-cards-options-rewrite", block);

    // Each button of the other mode opens the dialog while the ribbon state
    // does not allow the switch; Cancel closes it.
    const auto keepCheck = [&](int clicked, const QString& picture) {
        QAbstractButton* button = block->printingModeButtons()->buttonGroup()->button(clicked);
        ASSERT_NE(button, nullptr);
        button->click();
        WindowedDialog* dialog = block->ribbonCheckDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->move(400, 200);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, *dialog);
        dialog->findChild<RibbonCheckWidget*>()->cancelButton()->click();
        ASSERT_EQ(block->ribbonCheckDialog(), nullptr);
    };
    // In Rewrite mode the click on 0 asks for a ribbon to be inserted. Once mode 0 is reported,
    // the click on 1 asks for the opposite, so the reported mode has to change between the two
    // calls.
    keepCheck(0, "ribbon-check-insert-ribbon");
    mode(0);
    keepOnPage("rewritable-cards-options-d2t2", block);
    keepCheck(1, "ribbon-check-remove-ribbon");
    // Destroys the blocks while rewriter still exists; block is a dangling pointer from here on.
    pages.clear();
}

// Covers the first lamination module's information, settings and parameters, then the links and
// the editor. The settings appear twice, as the advanced display with a custom card type and as
// the simple one with the front side alone.
TEST_F(ColourBlocksScreenshotTest, TheLaminationBlocksAndTheConfigurationEditor)
{
    auto* info = new Lamination1Info(*handler, nullptr);
    LaminationRibbonType1SettingInfos film;
    film._valueKnown = true;
    film._enumValue = 511;
    info->GetLaminationRibbonType1(film);
    LaminationApplyFirstPatch1SettingInfos firstPatch;
    firstPatch._valueKnown = true;
    firstPatch._value = true;
    info->GetLaminationApplyFirstPatch1(firstPatch);
    keepOnPage("lamination-information", info);

    // The lamination is enabled before the mode is given, and the custom card type is chosen last,
    // on a block that already has its state. Mode 2 laminates both sides, mode 4 in the next block
    // the front only.
    auto* settings = new Lamination1Settings(*handler, nullptr);
    settings->uiAdvancedDisplay(true);
    EnabledLaminationSettingInfos enabled;
    enabled._valueKnown = true;
    enabled._value = 1;
    settings->GetEnabledLamination(enabled);
    LaminationMode1SettingInfos bothSides;
    bothSides._valueKnown = true;
    bothSides._enumValue = 2;
    settings->GetLaminationMode1(bothSides);
    settings->cardTypeCombo()->setID(LaminationSettings::kCustomCardType, false);
    keepOnPage("lamination-settings-custom", settings);

    auto* simple = new Lamination1Settings(*handler, nullptr);
    simple->uiAdvancedDisplay(false);
    LaminationMode1SettingInfos frontOnly;
    frontOnly._valueKnown = true;
    frontOnly._enumValue = 4;
    simple->GetLaminationMode1(frontOnly);
    keepOnPage("lamination-settings-simple-front-flip", simple);

    auto* parameters = new Lamination1Parameters(*handler, nullptr);
    parameters->uiAdvancedDisplay(true);
    for (int tray : {1}) {
        CardInputTraySettingInfos input;
        input._valueKnown = true;
        input._value = tray;
        parameters->GetCardInputTray(input);
        CardOutputTraySettingInfos output;
        output._valueKnown = true;
        output._value = tray;
        parameters->GetCardOutputTray(output);
    }
    keepOnPage("lamination-parameters", parameters);

    keepOnPage("lamination-links", new LaminationLinks(*handler, 1, nullptr));

    // The editor is a window of its own and lives on the stack, so it needs no page. It is shown
    // before the typing, since key events are meant for a visible window.
    LaminationEdit editor(nullptr, Qt::FramelessWindowHint);
    editor.move(400, 200);
    editor.show();
    // The text goes in as key presses, so the name is checked as it would be for an operator; the
    // comma is what makes it invalid.
    QTest::keyClicks(editor.nameField(), "Night, shift");
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), "lamination-editor-invalid-name",
                          editor);
    // Emptied first, or the valid name would be added to the refused one.
    editor.nameField()->clear();
    QTest::keyClicks(editor.nameField(), "Night shift");
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), "lamination-editor", editor);
    editor.hide();
}

} // namespace

// Hands the whole run to the shared screenshot program and returns its result as the exit code.
// The style sheet is the manager's own, passed as a function; without it the property-based looks,
// such as the refused field or the eye buttons, would be absent from the pictures.
int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-colour-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
