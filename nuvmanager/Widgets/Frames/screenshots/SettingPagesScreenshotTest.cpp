// The Card and Printer settings pages of three capability sets (a
// direct-to-card Corvel 2, a retransfer Brisca with its card output side,
// a Jarvo Flex with its card formats) in their printer's settings frame, on
// a real X server (Xvfb), built on the emulated printers' real device
// handlers and showing values delivered by the printers' handlers, grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI,
// where they fail.
#include "DeviceConfig.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "SettingPages.h"
#include "SettingsCentralWidget.h"

#include "../../Settings/FunctionalWidgets/tests/RibbonChoice.h"

#include "InfosHandler.h"
#include "NuvDropDownMenu.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvcommon/FontManager.h>

#include <nuvtest/Screenshots.h>

#include <QStackedWidget>
#include <QTreeWidget>

#include <InfosClasses.h>

#include <memory>

namespace {

using G = GenericInfos;
using P = GenericSettingPage;

// Stands in for the manager's style sheet: its palette on white pages.
constexpr const char* kStyleSheet =
    "#SettingsCentralWidget { background: white; color: #7691A6; }"
    "#printerName { color: #005592; font-weight: bold; font-size: 18px; }"
    "#SettingsTableOfContent { color: #005592; font-size: 14px; }"
    "#separatorLine { background: rgba(0, 85, 146, 0.25); border: none; }"
    "#titleDialogLabel { color: #005592; font-weight: bold; font-size: 16px; }"
    "#titleSectionLabel { color: #005592; font-weight: bold; font-size: 14px; }"
    "#pageMessage { background: #EAF3FA; border-radius: 8px; }"
    "#pageMessage[warning=\"true\"] { background: #FDF1E0; }"
    "#wizardMessageLabel { color: #005592; }"
    "QPushButton[settingButton=\"true\"], NuvMultiButtonWidget QPushButton { color: #005592; padding: 6px "
    "14px; "
    "border: 1px solid rgba(0, 85, 146, 0.4); }"
    "NuvMultiButtonWidget QPushButton:checked { background: #005592; color: white; }";

class SettingPagesScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        if (nuvtest::SuiteCupsd::startError().empty() && nuvtest::SuiteCupsd::skipReason().empty()) {
            nuvtest::screen::provideFonts(nuvtest::SuiteCupsd::root(), NUVMANAGER_RESOURCE_FILE_FOLDER,
                                          NUVMANAGER_FONT_RESOURCE_FILE);
            FontManager::setupApplicationFonts();
        }
    }

    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    const nuvtest::screen::StandInStyleSheet styleSheet_{kStyleSheet};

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
        bool black;
    } colourCases[] = {{framestest::kDirect, "direct-to-card", false},
                       {framestest::kRetransfer, "retransfer", false},
                       {framestest::kDirect, "direct-to-card-black-ribbon", true}};
    for (const auto& c : colourCases) {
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

} // namespace

// The shared screenshot programs' leak suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return nuvtest::screen::runAllOnXvfb(argc, argv, [] {});
}
