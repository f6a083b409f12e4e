// The Card and Printer settings pages of three capability sets (a
// direct-to-card Corvel 2, a retransfer Brisca with its card output side,
// a Jarvo Flex with its card formats) in their printer's settings frame, on
// a real X server (Xvfb), built on the emulated printers' real device
// handlers and showing values delivered by the printers' handlers, grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI,
// where they fail.
#include "ClockedSpinBox.h"
#include "Coercivity.h"
#include "DeviceConfig.h"
#include "DeviceHandlerBrisca.h"
#include "FilmInformation.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "GraphicalProcessing.h"
#include "InfosHandlerConfig.h"
#include "LaminationEdit.h"
#include "LaminationInfo.h"
#include "LaminationPage.h"
#include "LaminationParameters.h"
#include "LaminationSettings.h"
#include "MagTrackSettings.h"
#include "MagneticEncodingPage.h"
#include "ManagerEntry.h"
#include "NoTransferAreas.h"
#include "NoTransferPage.h"
#include "NumberText.h"
#include "NuvMultiButtonWidget.h"
#include "NuvQTabWidget.h"
#include "NuvSliderWidget.h"
#include "PrinterStandbyMode.h"
#include "PrintingOptions.h"
#include "QSettingInfosHandler.h"
#include "RTCustomDialogs.h"
#include "RefusedWriteNotice.h"
#include "RetransferHeating.h"
#include "RetransfertPage.h"
#include "RetransfertSettings.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonInformation.h"
#include "RibbonsDisplayer.h"
#include "SettingPages.h"
#include "SettingsCentralWidget.h"
#include "UVOptions.h"
#include "UvPage.h"
#include "UvRibbonOfTheModel.h"
#include <QLineEdit>

#include "../../Settings/FunctionalWidgets/tests/RibbonChoice.h"
#include "DeviceConfig.h"
#include "OverlayApplication.h"
#include "OverlayPage.h"

#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvDropDownMenu.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/FontManager.h>

#include <nuvemu/ControlChannel.h>
#include <nuvemu/PrinterProfile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>

#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeWidget>

#include <InfosClasses.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using G = GenericInfos;
using P = GenericSettingPage;

class SettingPagesScreenshotTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        // The card-format model has no magnetic encoder (nor its settings):
        // its emulator, a Corvel 2 answering as that model, reports none.
        ASSERT_TRUE(emulatorOf(framestest::kCardFormats).printer().clearFlag("CFG_MAGNETIC"));
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }

    // The infos as the printer's handler publishes them to every bound block.
    static void publish(DeviceHandler& handler, G::InfosType type, const GenericInfos& infos)
    {
        if (InfosHandler* source = handler.getInfosHandlerContainer()[type]) {
            emit source->newInfos(infos);
        }
    }

    template <typename Infos>
    static void publishEnum(DeviceHandler& handler, G::InfosType type, int value)
    {
        Infos infos;
        infos._enumValue = value;
        infos._enumDefaultValue = value;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        // The tray settings take their first delivery as the default.
        publish(handler, type, infos);
        publish(handler, type, infos);
    }

    template <typename Infos>
    static void publishInt(DeviceHandler& handler, G::InfosType type, int value, int defaultValue,
                           int minimum, int maximum)
    {
        Infos infos;
        infos._value = value;
        infos._defaultValue = defaultValue;
        infos._minValue = minimum;
        infos._maxValue = maximum;
        infos._valueKnown = true;
        publish(handler, type, infos);
    }

    static void publishValues(DeviceHandler& handler)
    {
        StatusInfos status;
        status._majorState = 1;
        publish(handler, G::IT_StatusInfos, status);
        DeviceInfos device;
        device._hasFlip = true;
        publish(handler, G::IT_DeviceInfos, device);
        publishEnum<DuplexSettingInfos>(handler, G::IT_DuplexSettingInfos, 1);
        publishEnum<OrientationSettingInfos>(handler, G::IT_OrientationSettingInfos, 0);
        BPageRotate180SettingInfos turned;
        turned._value = true;
        turned._valueKnown = true;
        publish(handler, G::IT_BPageRotate180SettingInfos, turned);
        publishEnum<PaperSizeSettingInfos>(handler, G::IT_PaperSizeSettingInfos, 2);
        publishEnum<GInputTraySettingInfos>(handler, G::IT_GInputTraySettingInfos, 1);
        publishEnum<GOutputTraySettingInfos>(handler, G::IT_GOutputTraySettingInfos, 0);
        publishEnum<GRejectBoxSettingInfos>(handler, G::IT_GRejectBoxSettingInfos, 1);
        publishInt<CardOutputTraySettingInfos>(handler, G::IT_CardOutputTraySettingInfos, 1, 1, 0, 0);
        publishInt<CardOutputSideSettingInfos>(handler, G::IT_CardOutputSideSettingInfos, 1, 0, 0, 2);
        publishInt<StandBySettingInfos>(handler, G::IT_StandBySettingInfos, 600, 600, 60, 86400);
        publishInt<SleepModeSettingInfos>(handler, G::IT_SleepModeSettingInfos, 0, 1800, 300, 86400);
    }
};

TEST_F(SettingPagesScreenshotTest, TheCardAndPrinterPagesOfThreeCapabilitySets)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "direct-to-card"},
                 {framestest::kRetransfer, "retransfer"},
                 {framestest::kCardFormats, "card-formats"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        for (const P::PageID id : {P::CARD_PAGE, P::PRINTER_PAGE}) {
            QTreeWidgetItem* item = frame.item(id);
            ASSERT_NE(item, nullptr);
            frame.tree()->setCurrentItem(item);
            emit frame.tree()->itemClicked(item, 0);
            ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(id));
            keep(QStringLiteral("settings-%1-page-%2")
                     .arg(id == P::CARD_PAGE ? QStringLiteral("card") : QStringLiteral("printer"),
                          QString::fromLatin1(c.name)),
                 frame);
        }
    }
}

// The pages of the emulated Corvel 2 on a queue of the suite's own Corvel 2
// PPD, which carries the printing system's settings with their defaults,
// brought in as the device manager brings in a printer it finds and with
// nothing delivered by hand: the ribbon page shows the printer's YMCKO
// ribbon (321 prints of 500), the card, optimisation, magnetic and printer
// pages the queue's values (its high coercivity, portrait), or those the
// printer keeps (its standby of ten minutes, the standard printing mode).
TEST_F(SettingPagesScreenshotTest, ThePagesOfACorvel2OnItsOwnPpdWithThePrintersValues)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    // A queue of the test's own; the suite's cupsd goes with the suite.
    constexpr framestest::PrinterOf kOwnPpd{"Corvel2", NUVARA_MODEL_CORVEL_2, "Corvel 2"};
    nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(kOwnPpd.queue, emulatorOf(kOwnPpd).uri(),
                                                 std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                                 "Nuvara Corvel 2 CUPS v1.2.3");
    DeviceHandler& handler = handlerOf(kOwnPpd);
    handler.prepareDevice();
    SettingsCentralWidget frame(handler, QString::fromLatin1(kOwnPpd.modelName));
    DisplayAdvancedModeSettingInfos mode;
    mode._value = true;
    mode._valueKnown = true;
    publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
    frame.setGeometry(100, 60, 1100, 700);
    frame.show();
    handler.firstDetection();

    auto* ribbon = qobject_cast<RibbonPage*>(frame.page(P::RIBBON_PAGE));
    auto* card = qobject_cast<CardPage*>(frame.page(P::CARD_PAGE));
    auto* optimization = qobject_cast<OptimizationPage*>(frame.page(P::RESOLUTION_SPEED_PAGE));
    auto* magnetic = qobject_cast<MagneticEncodingPage*>(frame.page(P::MAGNETIC_PAGE));
    auto* printer = qobject_cast<PrinterPage*>(frame.page(P::PRINTER_PAGE));
    ASSERT_TRUE(ribbon != nullptr && card != nullptr && optimization != nullptr && magnetic != nullptr &&
                printer != nullptr);
    const auto checked = [](const NuvMultiButtonWidget* buttons) {
        return buttons != nullptr ? buttons->buttonGroup()->checkedId() : -2;
    };
    // The manager's time passes while the values come: a value the busy
    // printer did not give is asked again at the handler's next check.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            clock_.advance(std::chrono::milliseconds(250));
            return ribbon->ribbonInformation()->percentLabel()->text() == numbertext::percent(64) &&
                   checked(card->printingOptions()->orientationButtons()) == 1 &&
                   checked(magnetic->coercivity()->buttons()) == 2 &&
                   printer->standbyMode()->standbyCheckBox()->isChecked() &&
                   checked(optimization->graphicalProcessing()->printingModeButtons()) == 0;
        },
        framestest::kHangGuardMs))
        << "ribbon " << ribbon->ribbonInformation()->percentLabel()->text().toStdString() << ", orientation "
        << checked(card->printingOptions()->orientationButtons()) << ", coercivity "
        << checked(magnetic->coercivity()->buttons()) << ", standby "
        << printer->standbyMode()->standbyCheckBox()->isChecked() << ", printing mode "
        << checked(optimization->graphicalProcessing()->printingModeButtons());
    EXPECT_EQ(printer->standbyMode()->standbyTime()->value(), 10);
    const struct
    {
        P::PageID id;
        const char* name;
    } pages[] = {{P::RIBBON_PAGE, "ribbon"},
                 {P::CARD_PAGE, "card"},
                 {P::RESOLUTION_SPEED_PAGE, "resolution-speed"},
                 {P::MAGNETIC_PAGE, "magnetic"},
                 {P::PRINTER_PAGE, "printer"}};
    for (const auto& page : pages) {
        QTreeWidgetItem* item = frame.item(page.id);
        ASSERT_NE(item, nullptr) << page.name;
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(page.id)) << page.name;
        keep(QStringLiteral("settings-printer-values-%1-page").arg(QString::fromLatin1(page.name)), frame);
    }

    // A standby delay and a printing mode the printer refuses: each block
    // shows the printer's value again and says so.
    nuvemu::Printer& emulated = emulatorOf(kOwnPpd).printer();
    ASSERT_EQ(nuvemu::ControlChannel::execute(emulated, "reply Pst ERR BAD PARAMETER"), "ok");
    ASSERT_EQ(nuvemu::ControlChannel::execute(emulated, "reply Popt ERR BAD PARAMETER"), "ok");
    const auto showPage = [&](P::PageID id) {
        QTreeWidgetItem* item = frame.item(id);
        ASSERT_NE(item, nullptr);
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(id));
    };
    const auto told = [](const FunctionalWidget* block) {
        return block->refusedWriteNotice() != nullptr && !block->refusedWriteNotice()->isHidden();
    };
    showPage(P::PRINTER_PAGE);
    PrinterStandbyMode* standby = printer->standbyMode();
    standby->standbyTime()->setValue(11);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The typed delay settles on the manager's clock.
            clock_.advance(std::chrono::milliseconds(250));
            return told(standby) && standby->standbyTime()->value() == 10;
        },
        framestest::kHangGuardMs))
        << standby->standbyTime()->value();
    keep(QStringLiteral("settings-printer-page-refused-standby"), frame);
    showPage(P::RESOLUTION_SPEED_PAGE);
    GraphicalProcessing* processing = optimization->graphicalProcessing();
    processing->printingModeButtons()->buttonGroup()->button(1)->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return told(processing) && checked(processing->printingModeButtons()) == 0; },
                        framestest::kHangGuardMs))
        << checked(processing->printingModeButtons());
    keep(QStringLiteral("settings-resolution-speed-page-refused-printing-mode"), frame);
    emulated.resetCommands();
}

// The scanner page of the three capability sets: the direct-to-card printer
// with a scanner fitted and the printer's scanner values, in the advanced and
// in the simple display (without the scanner settings); the retransfer
// printer has no scanner page; the card-format model can have no scanner, so
// its printer reports none and the page is not offered.
TEST_F(SettingPagesScreenshotTest, TheScannerPageOfThreeCapabilitySets)
{
    enum Scanner
    {
        Fitted,
        NoPage,
        NotOffered
    };
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
        Scanner scanner;
    } cases[] = {{framestest::kDirect, "direct-to-card", Fitted},
                 {framestest::kRetransfer, "retransfer", NoPage},
                 {framestest::kCardFormats, "card-formats", NotOffered}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scanner == NotOffered) {
            DeviceHandler& handler = handlerOf(c.printer);
            ASSERT_FALSE(handler.isScannerAvailable());
            SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
            QTreeWidgetItem* item = frame.item(P::SCANNER_PAGE);
            ASSERT_NE(item, nullptr);
            publishValues(handler);
            EXPECT_TRUE(item->isHidden());
            continue;
        }
        // The printer reports its scanner in its own answers too.
        nuvemu::Printer& printer = emulatorOf(c.printer).printer();
        ASSERT_TRUE(printer.raiseFlag("CFG_SCANNER"));
        const std::unique_ptr<void, std::function<void(void*)>> lower(
            &printer, [](void* p) { (void)static_cast<nuvemu::Printer*>(p)->clearFlag("CFG_SCANNER"); });
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        QTreeWidgetItem* item = frame.item(P::SCANNER_PAGE);
        if (c.scanner == NoPage) {
            EXPECT_EQ(frame.page(P::SCANNER_PAGE), nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        for (const bool advanced : {true, false}) {
            DisplayAdvancedModeSettingInfos mode;
            mode._value = advanced;
            mode._valueKnown = true;
            publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
            publishValues(handler);
            DeviceInfos device;
            device._hasFlip = true;
            device._hasScanner = true;
            publish(handler, G::IT_DeviceInfos, device);
            publishEnum<PLScanImageResolutionSettingInfos>(handler, G::IT_PLScanImageResolutionSettingInfos,
                                                           0);
            publishEnum<PLScanImageFileFormatSettingInfos>(handler, G::IT_PLScanImageFileFormatSettingInfos,
                                                           0);
            publishEnum<PLScanImageDepthSettingInfos>(handler, G::IT_PLScanImageDepthSettingInfos, 3);
            publishEnum<PLScanCardSidesSettingInfos>(handler, G::IT_PLScanCardSidesSettingInfos, 0);
            publishInt<PLScanOffsetSettingInfos>(handler, G::IT_PLScanOffsetSettingInfos, 18, 20, 0, 40);
            publishInt<PLScanSpeedSettingInfos>(handler, G::IT_PLScanSpeedSettingInfos, 23, 20, 0, 40);
            frame.tree()->setCurrentItem(item);
            emit frame.tree()->itemClicked(item, 0);
            ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(P::SCANNER_PAGE));
            ASSERT_FALSE(frame.page(P::SCANNER_PAGE)->isHidden());
            keep(QStringLiteral("settings-scanner-page-%1-%2")
                     .arg(QString::fromLatin1(c.name),
                          advanced ? QStringLiteral("advanced") : QStringLiteral("simple")),
                 frame);
        }
    }
}

// The "Resolution and Speed" page of the three capability sets, in the
// advanced display, with the printers' values: a colour ribbon of its model
// in each printer (a YMCKO in the direct-to-card printer, a YMCK in the
// retransfer one; the card-format model has no ribbon list and shows its
// placeholder), pre-loading off with the output hopper (the information
// strip shows).
TEST_F(SettingPagesScreenshotTest, TheResolutionAndSpeedPageOfThreeCapabilitySets)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
        nuvara::Ribbon::Type ribbon;
    } cases[] = {{framestest::kDirect, "direct-to-card", nuvara::Ribbon::YMCKO},
                 {framestest::kRetransfer, "retransfer", nuvara::Ribbon::YMCK},
                 {framestest::kCardFormats, "card-formats", nuvara::Ribbon::YMCKO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(control(c.printer, "ribbon type " + std::to_string(c.ribbon)), "ok");
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        publishEnum<ResolutionSettingInfos>(handler, G::IT_ResolutionSettingInfos, 1);
        publishEnum<IPostSmoothingSettingInfos>(handler, G::IT_IPostSmoothingSettingInfos, 0);
        publishEnum<GSmoothingSettingInfos>(handler, G::IT_GSmoothingSettingInfos, 1);
        publishInt<SpeedModeSettingInfos>(handler, G::IT_SpeedModeSettingInfos, 0, 0, 0, 1);
        publishInt<IGMonochromeSpeedSettingInfos>(handler, G::IT_IGMonochromeSpeedSettingInfos, 8, 10, 1, 10);
        publishEnum<GOutputTraySettingInfos>(handler, G::IT_GOutputTraySettingInfos, 1);
        GCardPreloadingSettingInfos preloading;
        preloading._value = false;
        preloading._valueKnown = true;
        publish(handler, G::IT_GCardPreloadingSettingInfos, preloading);
        // The ribbon in force, asked of the printer until known where the
        // model has it.
        if (handler.getSupportedRibbons().contains(c.ribbon)) {
            InfosHandler* ribbon = handler.getInfosHandlerContainer().getInfosHandler(G::IT_RibbonInfos);
            const auto known = [&] {
                const RibbonConfig* config = handler.getRibbonHandler()->getCurrentRibbonConfig();
                return config != nullptr && config->getRibbonType() != -1;
            };
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    ribbon->UpdateInfos();
                    return QTest::qWaitFor(known, 500);
                },
                framestest::kHangGuardMs));
        }
        emit handler.getRibbonHandler()->onConfigChanged();
        QTreeWidgetItem* item = frame.item(P::RESOLUTION_SPEED_PAGE);
        ASSERT_NE(item, nullptr);
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(P::RESOLUTION_SPEED_PAGE));
        keep(QStringLiteral("settings-resolution-speed-page-%1").arg(QString::fromLatin1(c.name)), frame);
        (void)control(c.printer, "ribbon type 0");
    }
}

// The ribbon page of three capability sets: a Corvel 2 with its front / back
// options, a retransfer Brisca, a Holma with its ribbon synchronisation; the
// printer's ribbon (a ribbon of the model, 80 % left) delivered by its
// handler.
TEST_F(SettingPagesScreenshotTest, TheRibbonPageOfThreeCapabilitySets)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "direct-to-card"},
                 {framestest::kRetransfer, "retransfer"},
                 {framestest::kBadge, "ribbon-synchronization"}};
    // The model ribbon table, as the manager loads it at start-up.
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        publishEnum<UIRibbonModeSettingInfos>(handler, G::IT_UIRibbonModeSettingInfos, 1);
        RibbonInfos ribbon;
        const DeviceConfig::ModelRibbons& ribbons = handler.getSupportedRibbons();
        // The model's first ribbon after the unknown one.
        ribbon._type = -1;
        for (auto it = ribbons.cbegin(); it != ribbons.cend() && ribbon._type == -1; ++it) {
            ribbon._type = int(it.key());
        }
        ribbon._progress = 80;
        ribbon._productCode = QStringLiteral("R5F008");
        publish(handler, G::IT_RibbonInfos, ribbon);
        publishEnum<GRibbonTypeSettingInfos>(handler, G::IT_GRibbonTypeSettingInfos, ribbon._type);
        RibbonSynchronizationSettingInfos sync;
        sync._value = 1;
        sync._valueKnown = true;
        publish(handler, G::IT_RibbonSynchronizationSettingInfos, sync);
        QTreeWidgetItem* item = frame.item(P::RIBBON_PAGE);
        ASSERT_NE(item, nullptr);
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(P::RIBBON_PAGE));
        keep(QStringLiteral("settings-ribbon-page-%1").arg(QString::fromLatin1(c.name)), frame);
    }
}

// The Network and Security pages of the same three capability sets: the
// printers' values as their handlers publish them, a printer with Wi-Fi and
// the Lisquel option, reached by USB.
TEST_F(SettingPagesScreenshotTest, TheNetworkAndSecurityPagesOfThreeCapabilitySets)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "direct-to-card"},
                 {framestest::kRetransfer, "retransfer"},
                 {framestest::kCardFormats, "card-formats"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The modules the printer reports itself, as its own readings come.
        ASSERT_EQ(control(c.printer, "raise CFG_WIFI"), "ok");
        ASSERT_EQ(control(c.printer, "raise CFG_LISQ"), "ok");
        // The printer holds the values published below, so that its own
        // answers to the pages' readings, whenever they come, show the same.
        nuvemu::Printer& printer = emulatorOf(c.printer).printer();
        printer.update([](nuvemu::PrinterState& s) {
            s.mip = "224.78.85.86";
            s.settings.wifiSsid = "Office";
            s.settings.wifiSecurity = "4";
            s.settings.wifiMode = "2";
            s.settings.wifiChannel = "6";
        });
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        StatusInfos status;
        status._majorState = 1;
        status._statusValid = true;
        publish(handler, G::IT_StatusInfos, status);
        DeviceOfflineInfos usb;
        usb.recopy(handler.getDeviceOfflineInfos());
        usb._link = 1;
        publish(handler, G::IT_DeviceOfflineInfos, usb);
        DeviceInfos device;
        device._hasWifi = true;
        device._hasLisquel = true;
        publish(handler, G::IT_DeviceInfos, device);
        const auto text = [&handler](G::InfosType type, auto infos, const char* value) {
            infos._value = QString::fromLatin1(value);
            infos._valueKnown = true;
            publish(handler, type, infos);
        };
        text(G::IT_HostnameSettingInfos, HostnameSettingInfos(), "corvel-lab");
        text(G::IT_MacAddressSettingInfos, MacAddressSettingInfos(), "00:1A:2B:3C:4D:5E");
        text(G::IT_IpAdrressSettingInfos, IpAdrressSettingInfos(), "192.168.1.50");
        text(G::IT_SubnetMaskSettingInfos, SubnetMaskSettingInfos(), "255.255.255.0");
        text(G::IT_GatewayAddressSettingInfos, GatewayAddressSettingInfos(), "192.168.1.1");
        text(G::IT_MulticastAddressSettingInfos, MulticastAddressSettingInfos(), "224.78.85.86");
        text(G::IT_WifiSSIDSettingInfos, WifiSSIDSettingInfos(), "Office");
        const auto number = [&handler](G::InfosType type, auto infos, int value) {
            infos._value = value;
            infos._valueKnown = true;
            publish(handler, type, infos);
        };
        number(G::IT_IpAdrressTypeSettingInfos, IpAdrressTypeSettingInfos(), 0);
        number(G::IT_WifiSecuritySettingInfos, WifiSecuritySettingInfos(), 4);
        number(G::IT_WifiModeSettingInfos, WifiModeSettingInfos(), 2);
        number(G::IT_WifiChannelSettingInfos, WifiChannelSettingInfos(), 6);
        GDigitalScramblingSettingInfos erasing;
        erasing._value = true;
        erasing._valueKnown = true;
        publish(handler, G::IT_GDigitalScramblingSettingInfos, erasing);
        publishEnum<ResolutionSettingInfos>(handler, G::IT_ResolutionSettingInfos, 1);
        for (const P::PageID id : {P::NETWORK_PAGE, P::SECURITY_PAGE}) {
            QTreeWidgetItem* item = frame.item(id);
            ASSERT_NE(item, nullptr);
            frame.tree()->setCurrentItem(item);
            emit frame.tree()->itemClicked(item, 0);
            ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(id));
            keep(QStringLiteral("settings-%1-page-%2")
                     .arg(id == P::NETWORK_PAGE ? QStringLiteral("network") : QStringLiteral("security"),
                          QString::fromLatin1(c.name)),
                 frame);
        }
        // The network page's lower blocks.
        P* network = frame.page(P::NETWORK_PAGE);
        QTreeWidgetItem* networkItem = frame.item(P::NETWORK_PAGE);
        frame.tree()->setCurrentItem(networkItem);
        emit frame.tree()->itemClicked(networkItem, 0);
        network->scrollArea()->verticalScrollBar()->setValue(
            network->scrollArea()->verticalScrollBar()->maximum());
        keep(QStringLiteral("settings-network-page-%1-scrolled").arg(QString::fromLatin1(c.name)), frame);
        control(c.printer, "clear CFG_WIFI");
        control(c.printer, "clear CFG_LISQ");
        printer.update([](nuvemu::PrinterState& s) {
            const nuvemu::PrinterState start;
            s.mip = start.mip;
            s.settings.wifiSsid = start.settings.wifiSsid;
            s.settings.wifiSecurity = start.settings.wifiSecurity;
            s.settings.wifiMode = start.settings.wifiMode;
            s.settings.wifiChannel = start.settings.wifiChannel;
        });
    }
}

// The Colors page in the advanced display of a direct-to-card Corvel 2 and
// a retransfer Brisca, duplex with the same colour panels on both sides and
// the sides differentiated (the back tab shown; the Brisca's firmware too
// old for its colour presets), and of the Corvel 2 with a black-only ribbon
// (the monochrome sections); the colour sections opened as the frame opens
// them. (The badge and card-format models have no ribbon table: their page
// stays off.)
TEST_F(SettingPagesScreenshotTest, TheColorsPageOfThreeCapabilitySets)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
        bool black;
    } colourCases[] = {{framestest::kDirect, "direct-to-card", false},
                       {framestest::kRetransfer, "retransfer", false},
                       {framestest::kDirect, "direct-to-card-black-ribbon", true}};
    for (const auto& c : colourCases) {
        SCOPED_TRACE(c.name);
        // A firmware too old for the colour presets (of the Brisca).
        std::string firmware;
        emulatorOf(c.printer).printer().update([&firmware](nuvemu::PrinterState& s) {
            firmware = s.firmwareVersion;
            s.firmwareVersion = "4.0.6.11";
        });
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        const bool black = c.black;
        const RibbonConfig* ribbon =
            ribbonchoice::useConfig(handler, true, [black](const RibbonConfig& config) {
                return black ? config.getRibbonType() == 100
                             : config.isRectoColor() &&
                                   config.getRectoLabel(false) == config.getVersoLabel(false);
            });
        ASSERT_NE(ribbon, nullptr);
        auto* page = static_cast<GraphicalOptionsPage*>(frame.page(P::COLORS_PAGE));
        ASSERT_NE(page, nullptr);
        Color_GApplyConfigOnBothPanelsSettingInfos sides;
        sides._value = false;
        sides._valueKnown = true;
        page->GetColor_GApplyConfigOnBothPanels(sides);
        DuplexSettingInfos duplex;
        duplex._enumValue = 1;
        duplex._enumDefaultValue = 1;
        duplex._valueKnown = true;
        page->GetDuplex(duplex);
        emit page->AskDeviceInfos();
        if (c.printer.model == framestest::kRetransfer.model) {
            QTRY_VERIFY_WITH_TIMEOUT(page->messageLabel()->text().contains(QStringLiteral("<a")),
                                     framestest::kHangGuardMs);
        }
        QTreeWidgetItem* item = frame.item(P::COLORS_PAGE);
        ASSERT_NE(item, nullptr);
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), page);
        if (black) {
            page->frontMonochromeMenu()->toggle(true);
        }
        keep(QStringLiteral("settings-colors-page-%1").arg(QString::fromLatin1(c.name)), frame);
        emulatorOf(c.printer).printer().update(
            [&firmware](nuvemu::PrinterState& s) { s.firmwareVersion = firmware; });
    }
}

// The UV page of a retransfer printer in three ribbon states: F panels on
// both faces while both faces are printed (both tabs, the back one shown),
// F on the front only with the UV optimisation off (the Front tab and the
// warning strip), and the YMC_FK configuration (no warning).
TEST_F(SettingPagesScreenshotTest, TheUvPageOfThreeRibbonStates)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const framestest::UvRibbonOfTheModel uvRibbon;
    const struct
    {
        int config;
        bool premiumOff;
        int tab;
        const char* name;
    } cases[] = {{77, false, 1, "both-faces"}, {78, true, 0, "front-only-warning"}, {79, true, 0, "ymc-fk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(framestest::kRetransfer);
        RibbonHandler& ribbons = *handler.getRibbonHandler();
        UvPage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 760);
        page.setAdvancedMode(true);
        for (int i = 0; i < 3; ++i) {
            DuplexSettingInfos duplex;
            duplex._enumValue = 1;
            duplex._valueKnown = true;
            duplex._defaultKnown = true;
            ribbons.GetDuplex(duplex);
            page.GetDuplex(duplex);
        }
        ribbons.setAutoRibbon(false);
        ribbons.setRibbonType(nuvara::Ribbon::Type(1002));
        ribbons.setCurrentDuplexID(nuvara::Ribbon::Config::Type(c.config));
        emit ribbons.onConfigChanged();
        GUvPremiumSettingInfos premium;
        premium._enumValue = c.premiumOff ? 1 : 0;
        premium._valueKnown = true;
        premium._defaultKnown = true;
        page.GetGUvPremium(premium);
        Uv_FUvDesignSettingInfos design;
        design._value = 1;
        design._valueKnown = true;
        design._defaultKnown = true;
        if (page.uvOptionsFront() != nullptr) {
            page.uvOptionsFront()->GetUv_FUvDesign(design);
        }
        page.sidesTabWidget()->setCurrentIndex(c.tab);
        page.show();
        keep(QStringLiteral("settings-uv-page-%1").arg(QString::fromLatin1(c.name)), page);
        page.hide();
    }
}

} // namespace

// Every page of the settings frame that the printer's tree offers, one
// after the other from the tree, for the three capability sets, in the
// advanced display and with the printers' values: each page becomes the one
// on display and is grabbed with the frame.
TEST_F(SettingPagesScreenshotTest, EveryPageOfTheTreeForThreeCapabilitySets)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "direct-to-card"},
                 {framestest::kRetransfer, "retransfer"},
                 {framestest::kCardFormats, "card-formats"}};
    const P::PageID ids[] = {P::RIBBON_PAGE,   P::CARD_PAGE,        P::RESOLUTION_SPEED_PAGE,
                             P::COLORS_PAGE,   P::NO_TRANSFER_PAGE, P::OVERLAY_PAGE,
                             P::REWRITE_PAGE,  P::UV_PAGE,          P::LAMINATION_PAGE,
                             P::MAGNETIC_PAGE, P::SCANNER_PAGE,     P::SECURITY_PAGE,
                             P::NETWORK_PAGE,  P::PRINTER_PAGE,     P::RETRANSFER_PAGE};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        int shown = 0;
        for (const P::PageID id : ids) {
            QTreeWidgetItem* item = frame.item(id);
            if (item == nullptr || item->isHidden()) {
                continue;
            }
            frame.tree()->setCurrentItem(item);
            emit frame.tree()->itemClicked(item, 0);
            ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(id)) << id;
            if (id == P::RETRANSFER_PAGE) {
                // Its card types are the printer's list, which the emulated
                // printer's answer does not always bring before the picture:
                // the fixture gives them.
                RetransfertProfils types;
                types._profils.insert(QStringLiteral("PVC"), RetransfertProfil{10, 8, 8, 20});
                types._profils.insert(QStringLiteral("PET"), RetransfertProfil{20, 6, 5, 15});
                types._activeProfilId = 10;
                publish(handler, G::IT_RetransfertProfils, types);
                const auto* combo =
                    frame.page(id)->findChild<NuvQComboBox*>(QStringLiteral("retransferCardTypeComboBox"));
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->comboBox()->currentText(), QStringLiteral("PVC"));
            }
            if (id == P::OVERLAY_PAGE) {
                // The front's overlay as the printer gives it (its default
                // first): the front block, on display, then shows its mode
                // with the mode's card preview.
                publishEnum<FOverlayManagementSettingInfos>(handler, G::IT_FOverlayManagementSettingInfos, 1);
                const auto* overlay = qobject_cast<OverlayPage*>(frame.page(id));
                ASSERT_TRUE(overlay != nullptr && overlay->frontApplication() != nullptr);
                EXPECT_NE(overlay->frontApplication()->modeSelector()->buttonGroup()->checkedId(), -1);
            }
            keep(QStringLiteral("settings-every-page-%1-%2")
                     .arg(QString::fromLatin1(c.name))
                     .arg(static_cast<int>(id), 2, 10, QLatin1Char('0')),
                 frame);
            ++shown;
        }
        // At least the card and printer pages, whatever the printer.
        EXPECT_GE(shown, 2);
    }
}

// The retransfer page of the Brisca in both displays (the second with the
// temperature warning), of a Brisca offering dual deposit (no model does: a
// handler that says so stands in), the no-transfer page on two ribbons, and
// the card type dialogs: the name entry refusing a name, the maximum notice
// and the deletion question.
namespace {

class DualDepositBrisca : public DeviceHandlerBrisca
{
public:
    using DeviceHandlerBrisca::DeviceHandlerBrisca;
    bool hasDualDeposit() const override { return true; }
};

} // namespace

TEST_F(SettingPagesScreenshotTest, TheRetransferAndNoTransferPagesAndTheCardTypeDialogs)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    QMap<G::InfosType, InfosHandler*> shared;
    for (const G::InfosType type : InfosHandlerConfig::getInfosTypeWithFilter(
             InfosHandlerConfig::FLAG_QSETTING | InfosHandlerConfig::FLAG_GLOBAL, 0)) {
        shared.insert(type, new QSettingInfosHandler(InfosHandlerConfig::getConfig(type).settingsKey, nullptr,
                                                     type, -1));
    }
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("RT");
    record._name = QStringLiteral("RT");
    record._modelName = QStringLiteral("Nuvara Brisca");
    record._model = NUVARA_MODEL_BRISCA;
    record._uri = QString::fromStdString(emulatorOf(framestest::kRetransfer).uri());
    auto dualDeposit =
        std::make_unique<DualDepositBrisca>(record, false, shared, DeviceComStrategy::NuvManager);
    dualDeposit->init(record, shared, DeviceComStrategy::NuvManager);

    RetransfertProfils types;
    types._profils.insert(QStringLiteral("PVC"), RetransfertProfil{10, 8, 8, 11});
    types._profils.insert(QStringLiteral("PET"), RetransfertProfil{20, 6, 5, 15});
    types._profils.insert(QStringLiteral("CUSTOM"), RetransfertProfil{0, 7, 7, 13});
    FilmInfos film;
    film._type = 2000;
    film._productCode = QStringLiteral("RT-CLEAR-1200");
    film._progress = 64;
    const struct
    {
        bool dualDeposit;
        bool advanced;
        int active;
        const char* name;
    } cases[] = {
        {false, false, 10, "simple"}, {false, true, 0, "advanced-warning"}, {true, true, 10, "dual-deposit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = c.dualDeposit ? *dualDeposit : handlerOf(framestest::kRetransfer);
        RetransfertPage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 760);
        page.setAdvancedMode(c.advanced);
        publishValues(handler);
        publish(handler, G::IT_FilmInfos, film);
        types._activeProfilId = c.active;
        page.retransfertSettings()->GetRetransfertProfils(types);
        PrinterCardTypeSettingInfos type;
        type._value = c.active;
        type._valueKnown = true;
        page.retransfertSettings()->GetPrinterCardType(type);
        RetransfertTempSettingInfos temperature;
        temperature._value = c.active == 0 ? 13 : 11;
        temperature._defaultValue = 10;
        temperature._minValue = 1;
        temperature._maxValue = 20;
        temperature._valueKnown = true;
        page.retransfertSettings()->GetRetransfertTemp(temperature);
        RetransfertPreHeatStopSettingInfos heating;
        heating._value = 10;
        heating._minValue = 3;
        heating._maxValue = 30;
        heating._valueKnown = true;
        page.retransferHeating()->GetRetransfertPreHeatStop(heating);
        page.show();
        keep(QStringLiteral("settings-retransfer-page-%1").arg(QString::fromLatin1(c.name)), page);
        page.hide();
    }

    // The no-transfer page on a ribbon with an inhibitor panel on the front
    // only and on both sides, the magnetic band spared on the front.
    const struct
    {
        bool backInhibitor;
        int tab;
        const char* name;
    } ribbons[] = {{false, 0, "front-only"}, {true, 1, "both-sides-back-tab"}};
    for (const auto& r : ribbons) {
        SCOPED_TRACE(r.name);
        DeviceHandler& handler = handlerOf(framestest::kRetransfer);
        NoTransferPage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 760);
        page.setAdvancedMode(true);
        const RibbonConfig* config = ribbonchoice::useConfig(handler, true, [&r](const RibbonConfig& c) {
            return c.isRectoInhibitor() && c.isVersoInhibitor() == r.backInhibitor;
        });
        if (config == nullptr) {
            continue;
        }
        publishValues(handler);
        if (page.noTransferAreasFront() != nullptr) {
            IFNoTransferAreasSettingInfos band;
            band._value = QStringLiteral("0x150x2032x365");
            band._valueKnown = true;
            band._defaultKnown = true;
            publish(handler, G::IT_IFNoTransferAreasSettingInfos, band);
        }
        page.sidesTabWidget()->setCurrentIndex(r.tab);
        page.show();
        keep(QStringLiteral("settings-no-transfer-page-%1").arg(QString::fromLatin1(r.name)), page);
        page.hide();
    }

    RetransfertSettings block(handlerOf(framestest::kRetransfer), nullptr);
    block.nameEdit()->displayPopup();
    QTest::keyClicks(block.nameEdit()->nameField(), QStringLiteral("Thick/PVC"));
    keep(QStringLiteral("settings-retransfer-dialog-name-invalid"), *block.nameEdit()->dialog());
    block.nameEdit()->hidePopup();
    block.profilesMax()->displayPopup();
    keep(QStringLiteral("settings-retransfer-dialog-maximum"), *block.profilesMax()->dialog());
    block.profilesMax()->hidePopup();
    block.confirmDelete()->displayPopup();
    keep(QStringLiteral("settings-retransfer-dialog-delete"), *block.confirmDelete()->dialog());
    block.confirmDelete()->hidePopup();
    dualDeposit.reset();
    qDeleteAll(shared);
}

// The Rewrite page of the Corvel 2: ribbon printing (a ribbon in the
// printer: no tabs), then rewrite printing (no ribbon) on cards rewritable
// on both faces with the faces set apart (the Front tab with its drawn
// areas, then the Back tab) and with the same settings on both faces (no
// tab bar), and on cards rewritable on the front only. The page and its
// blocks take the test's values only: the printer's own answers would come
// at any time.
TEST_F(SettingPagesScreenshotTest, TheRewritePageWithAndWithoutRibbonAndPerSideOnAndOff)
{
    const struct
    {
        int mode;
        int card;
        bool perSide;
        int tab;
        const char* name;
    } cases[] = {
        {0, 3, true, 0, "ribbon-printing"},       {1, 3, true, 0, "rewrite-per-side-front"},
        {1, 3, true, 1, "rewrite-per-side-back"}, {1, 3, false, 0, "rewrite-both-faces"},
        {1, 0, true, 0, "rewrite-front-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(framestest::kDirect);
        RewritePage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 1000);
        page.setAdvancedMode(true);
        QList<ConnectedQWidget*> widgets = page.findChildren<ConnectedQWidget*>();
        widgets << &page;
        for (int type = 0; type <= G::IT_RW_BCustomAreasSettingInfos; ++type) {
            if (InfosHandler* source = handler.getInfosHandlerContainer()[static_cast<G::InfosType>(type)]) {
                for (ConnectedQWidget* widget : std::as_const(widgets)) {
                    QObject::disconnect(source, nullptr, widget, nullptr);
                    QObject::disconnect(widget, nullptr, source, nullptr);
                }
            }
        }
        // To the widgets bound to the type, as its handler would.
        const auto deliver = [&widgets](G::InfosType type, const GenericInfos& infos) {
            for (ConnectedQWidget* widget : std::as_const(widgets)) {
                if (widget->connectedTypes().contains(type)) {
                    (void)widget->deliverSetting(type, infos);
                }
            }
        };
        const auto deliverEnum = [&deliver](auto infos, G::InfosType type, int value) {
            infos._enumValue = value;
            infos._enumDefaultValue = value;
            infos._valueKnown = true;
            infos._defaultKnown = true;
            deliver(type, infos);
            deliver(type, infos);
        };
        const auto deliverInt = [&deliver](auto infos, G::InfosType type, int value, int maximum) {
            infos._value = value;
            infos._defaultValue = 10;
            infos._minValue = 1;
            infos._maxValue = maximum;
            infos._valueKnown = true;
            infos._defaultKnown = true;
            deliver(type, infos);
        };
        StatusInfos status;
        status._majorState = 1;
        status._statusValid = true;
        deliver(G::IT_StatusInfos, status);
        DeviceInfos device;
        device._hasFlip = true;
        deliver(G::IT_DeviceInfos, device);
        deliverEnum(GRwCardSettingInfos(), G::IT_GRwCardSettingInfos, c.card);
        deliverEnum(GPrintingModeSettingInfos(), G::IT_GPrintingModeSettingInfos, c.mode);
        deliverEnum(FRwManagementSettingInfos(), G::IT_FRwManagementSettingInfos, 2);
        deliverEnum(BRwManagementSettingInfos(), G::IT_BRwManagementSettingInfos, 1);
        deliverEnum(IGRegionOrientationSettingInfos(), G::IT_IGRegionOrientationSettingInfos, 0);
        RW_FCustomAreasSettingInfos areas;
        areas._value = QStringLiteral("120x100x480x300:600x380x900x560");
        areas._valueKnown = true;
        deliver(G::IT_RW_FCustomAreasSettingInfos, areas);
        deliverInt(FRwPrintingSpeedSettingInfos(), G::IT_FRwPrintingSpeedSettingInfos, 4, 10);
        deliverInt(FRwErasingSpeedSettingInfos(), G::IT_FRwErasingSpeedSettingInfos, 6, 10);
        deliverInt(FRwPrintingTemperatureSettingInfos(), G::IT_FRwPrintingTemperatureSettingInfos, 12, 20);
        deliverInt(FRwErasingTemperatureSettingInfos(), G::IT_FRwErasingTemperatureSettingInfos, 15, 20);
        deliverInt(BRwPrintingSpeedSettingInfos(), G::IT_BRwPrintingSpeedSettingInfos, 8, 10);
        deliverInt(BRwPrintingTemperatureSettingInfos(), G::IT_BRwPrintingTemperatureSettingInfos, 9, 20);
        if (!c.perSide) {
            page.perSideCheckBox()->setChecked(false);
        }
        page.tabWidget()->setCurrentIndex(c.tab);
        page.show();
        keep(QStringLiteral("settings-rewrite-page-%1").arg(QString::fromLatin1(c.name)), page);
        page.hide();
    }
}

// The overlay page in three states: a single-overlay ribbon with the front's
// overlay through the custom bitmap (areas to be spared, the warning strip),
// a double-overlay ribbon with the UV effect of the globe design (its card
// preview), and the badge printer without overlay on the front (the shorter
// warning); the ribbon display shows the ribbon chosen.
TEST_F(SettingPagesScreenshotTest, TheOverlayPageOfSingleAndDoubleOverlayAndTheBadgePrinter)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const struct
    {
        framestest::PrinterOf printer;
        bool doubleOverlay;
        int mode;
        int management;
        const char* custom;
        const char* name;
    } cases[] = {{framestest::kDirect, false, 2, 2, "overlay", "single-overlay"},
                 {framestest::kDirect, true, 3, 2, "custom_mag", "double-overlay"},
                 {framestest::kBadge, false, 0, 0, "custom_mag", "badge"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        OverlayPage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 780);
        page.setAdvancedMode(true);
        const bool doubleOverlay = c.doubleOverlay;
        // The badge printer's model may offer no overlay ribbon but a "KO"
        // one, or none at all: its page is then grabbed as it is built.
        const bool avoidKo = c.printer.model != framestest::kBadge.model;
        const RibbonConfig* ribbon =
            ribbonchoice::useConfig(handler, false, [doubleOverlay, avoidKo](const RibbonConfig& r) {
                return r.isRectoOverlay() && r.isRectoDoubleOverlay() == doubleOverlay &&
                       (int(r.getRibbonType()) != 1 || !avoidKo);
            });
        if (avoidKo) {
            ASSERT_NE(ribbon, nullptr);
        }
        if (ribbon != nullptr) {
            // The printer's ribbon is the one chosen: its display shows it
            // as the printer's handler hands it.
            RibbonInfos held;
            held._type = int(ribbon->getRibbonType());
            page.ribbonsDisplayer()->GetRibbonInfos(held);
            EXPECT_EQ(page.ribbonsDisplayer()->shownPicture(),
                      RibbonsDisplayer::ribbonPictureName(held._type, handler.isRetransfer(),
                                                          BrandIdentity::kType));
        }
        if (OverlayApplicationFront* block = page.frontApplication()) {
            Varnish_FUvEffectItemSettingInfos design;
            design._value = UVEffectWidget::GLOBE;
            design._defaultValue = UVEffectWidget::GLOBE;
            design._valueKnown = true;
            design._defaultKnown = true;
            block->uvEffect()->GetVarnish_FUvEffectItem(design);
            Varnish_FApplicationIdSettingInfos id;
            id._value = c.mode;
            id._defaultValue = c.mode;
            id._valueKnown = true;
            id._defaultKnown = true;
            block->GetVarnish_FApplicationId(id);
        }
        IFOverlayCustomSettingInfos custom;
        custom._value = QString::fromLatin1(c.custom);
        custom._valueKnown = true;
        custom._defaultKnown = true;
        page.GetIFOverlayCustom(custom);
        FOverlayManagementSettingInfos management;
        management._enumValue = c.management;
        management._valueKnown = true;
        management._defaultKnown = true;
        page.GetFOverlayManagement(management);
        if (c.mode == 3) {
            // The design drawn as a card in the preview.
            ASSERT_NE(page.frontApplication(), nullptr);
            EXPECT_FALSE(page.frontApplication()->preview()->pixmap().isNull());
        }
        page.show();
        keep(QStringLiteral("settings-overlay-page-%1").arg(QString::fromLatin1(c.name)), page);
        page.hide();
        // The blocks' stores of the mask defaults end before the next case.
        QThreadPool::globalInstance()->waitForDone(framestest::kHangGuardMs);
    }
}

// The lamination page with one and with two modules reported (each module's
// values read from the emulated laminators, the printer's YMCKO ribbon in
// each module's information), its waiting dialog, and the magnetic encoding
// page with the printer's encoder settings, in the advanced display of the
// direct-to-card printer.
TEST_F(SettingPagesScreenshotTest, TheLaminationAndMagneticPages)
{
    // The model ribbon table, as the manager loads it at start-up: without
    // it no ribbon of the printer is known.
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    nuvemu::Printer& printer = emulatorOf(framestest::kDirect).printer();
    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATOR"));
    const std::unique_ptr<void, std::function<void(void*)>> lower(&printer, [](void* p) {
        auto* emulated = static_cast<nuvemu::Printer*>(p);
        (void)emulated->clearFlag("CFG_LAMINATOR");
        (void)emulated->clearFlag("CFG_LAMINATION_MODULE_2");
    });
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    SettingsCentralWidget frame(handler, QStringLiteral("Corvel 2"));
    DisplayAdvancedModeSettingInfos mode;
    mode._value = true;
    mode._valueKnown = true;
    publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
    frame.setGeometry(100, 60, 1100, 760);
    frame.show();
    publishValues(handler);
    auto* lamination = qobject_cast<LaminationPage*>(frame.page(P::LAMINATION_PAGE));
    ASSERT_NE(lamination, nullptr);
    // The module's information shows the ribbon the printer answers.
    const auto showsPrintersRibbon = [](LaminationInfo* info) {
        ASSERT_NE(info, nullptr);
        RibbonsDisplayer* display = info->ribbonsDisplayer();
        emit display->AskRibbonInfos();
        ASSERT_TRUE(QTest::qWaitFor([display] { return display->shownPicture() == "YMCKO"; },
                                    framestest::kHangGuardMs))
            << display->shownPicture().toStdString();
    };
    const auto showModules = [&](int modules) {
        emit lamination->AskLaminationInfos();
        ASSERT_TRUE(QTest::qWaitFor([&] { return lamination->laminatorCount() == modules; },
                                    framestest::kHangGuardMs));
        QTreeWidgetItem* item = frame.item(P::LAMINATION_PAGE);
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->isHidden());
        frame.tree()->setCurrentItem(item);
        emit frame.tree()->itemClicked(item, 0);
        ASSERT_EQ(frame.pageStack()->currentWidget(), lamination);
        handler.refreshLaminationSettings();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return lamination->lamination1Info()->isSettingsInit() &&
                       lamination->lamination1Settings()->isSettingsInit() &&
                       lamination->lamination1Parameters()->isSettingsInit();
            },
            framestest::kHangGuardMs));
    };
    showModules(1);
    // The waiting dialog has closed with the module's values.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lamination->printingDialog() == nullptr; }, framestest::kHangGuardMs));
    showsPrintersRibbon(lamination->lamination1Info());
    keep(QStringLiteral("settings-lamination-page-1-module"), frame);

    // The waiting dialog over the page, as while a module's values come.
    lamination->displayPrintingDialog();
    ASSERT_NE(lamination->printingDialog(), nullptr);
    keep(QStringLiteral("settings-lamination-page-waiting"), *lamination->printingDialog());
    lamination->closePrintingDialog();

    // A speed the laminator refuses: the printer's value is shown again and
    // the block says so.
    for (const auto& [command, reply] :
         nuvemu::PrinterProfile::loadNamed("lamination-settings-refused").replies) {
        printer.setReply(command, reply);
    }
    LaminationSettings* settings = lamination->lamination1Settings();
    const int speed = settings->frontSpeedSlider()->getValue();
    settings->frontSpeedSlider()->setValue(speed + 5);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !settings->refusedWriteNotice()->isHidden() &&
                   settings->frontSpeedSlider()->getValue() == speed;
        },
        framestest::kHangGuardMs));
    keep(QStringLiteral("settings-lamination-page-refused-write"), frame);
    printer.resetCommands();

    // Two modules: every value of both comes, and the dialog closes with
    // them.
    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATION_MODULE_2"));
    showModules(2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return lamination->lamination2Info()->isSettingsInit() &&
                   lamination->lamination2Settings()->isSettingsInit() &&
                   lamination->lamination2Parameters()->isSettingsInit() &&
                   lamination->printingDialog() == nullptr;
        },
        framestest::kHangGuardMs));
    showsPrintersRibbon(lamination->lamination2Info());
    lamination->tabWidget()->setCurrentIndex(1);
    keep(QStringLiteral("settings-lamination-page-2-modules"), frame);

    auto* magnetic = qobject_cast<MagneticEncodingPage*>(frame.page(P::MAGNETIC_PAGE));
    ASSERT_NE(magnetic, nullptr);
    DeviceInfos device;
    device._hasFlip = true;
    device._hasMagEnc = true;
    publish(handler, G::IT_DeviceInfos, device);
    ASSERT_TRUE(magnetic->isOptionEnabled());
    UIMagTrackSettingModeSettingInfos automatic;
    automatic._value = false;
    automatic._valueKnown = true;
    // The mode makes the block ask the three tracks again: their answers
    // (the queue's "NONE") come first, then the formats shown here. Each
    // track ends with its answer or with its request's failure, which brings
    // no answer; the caches are emptied first, since an answer equal to the
    // cached one is not told again.
    std::set<G::InfosType> answered;
    std::vector<QMetaObject::Connection> counting;
    for (G::InfosType track : {G::IT_GMagT1EncodingSettingInfos, G::IT_GMagT2EncodingSettingInfos,
                               G::IT_GMagT3EncodingSettingInfos}) {
        InfosHandler* source = handler.getInfosHandlerContainer()[track];
        ASSERT_NE(source, nullptr);
        source->setValidData(false);
        counting.push_back(QObject::connect(source, &InfosHandler::newInfos,
                                            [&answered, track] { answered.insert(track); }));
        counting.push_back(QObject::connect(source, &InfosHandler::failToGetInfos,
                                            [&answered, track] { answered.insert(track); }));
    }
    publish(handler, G::IT_UIMagTrackSettingModeSettingInfos, automatic);
    const bool tracksAnswered =
        QTest::qWaitFor([&] { return answered.size() == 3; }, framestest::kHangGuardMs);
    for (const QMetaObject::Connection& connection : counting) {
        QObject::disconnect(connection);
    }
    ASSERT_TRUE(tracksAnswered);
    publishEnum<GMagT1EncodingSettingInfos>(handler, G::IT_GMagT1EncodingSettingInfos, 0);
    publishEnum<GMagT2EncodingSettingInfos>(handler, G::IT_GMagT2EncodingSettingInfos, 1);
    publishEnum<GMagT3EncodingSettingInfos>(handler, G::IT_GMagT3EncodingSettingInfos, 2);
    publishEnum<GMagCoercivitySettingInfos>(handler, G::IT_GMagCoercivitySettingInfos, 2);
    QTreeWidgetItem* item = frame.item(P::MAGNETIC_PAGE);
    ASSERT_NE(item, nullptr);
    frame.tree()->setCurrentItem(item);
    emit frame.tree()->itemClicked(item, 0);
    ASSERT_EQ(frame.pageStack()->currentWidget(), magnetic);
    keep(QStringLiteral("settings-magnetic-page"), frame);
    automatic._value = true;
    publish(handler, G::IT_UIMagTrackSettingModeSettingInfos, automatic);
    keep(QStringLiteral("settings-magnetic-page-automatic"), frame);
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-setting-pages-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
