// The help pages' blocks on a real X server (Xvfb at 1440x900, the Qt xcb
// platform), built on the emulated printers' real device handlers, grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI, where
// they fail.
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "LaminatinonProductInfo.h"
#include "NuvaraContactWidget.h"
#include "PrinterProductInfoWidget.h"
#include "ProductInfo.h"
#include "StatusWidget.h"

#include "DeviceConfig.h"
#include "EncodingMag.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"
#include "PrintHeadReplacement.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using framestest::kBadge;
using framestest::kDirect;
using framestest::kRetransfer;

// Stands in for the manager's style sheet: the status view's colours.
constexpr const char* kStyleSheet =
    "#helpPage { background: white; color: #7691A6; }"
    "#statusColumnLabel { color: #005592; font-size: 14px; font-weight: 700; }"
    "QListWidget::item { height: 32px; color: #7691A6; }"
    "QListWidget::item:selected { color: #005592; background: #E5EEF4; }"
    "#titleSectionLabel { color: #005592; font-weight: bold; font-size: 16px; }"
    "#separatorLine { background: rgba(0, 85, 146, 0.25); border: none; }";

class HelpBlocksScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        DeviceConfig::initRibbonConfig();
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
    // On the application from the fixture's start to its end.
    const nuvtest::screen::StandInStyleSheet styleSheet_{kStyleSheet};

    // A white page holding the block, shown at the help page's place.
    static std::unique_ptr<QWidget> pageWith(QWidget* block, QSize size)
    {
        auto page = std::make_unique<QWidget>();
        page->setObjectName(QStringLiteral("helpPage"));
        page->setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(page.get());
        layout->setContentsMargins(24, 16, 24, 16);
        layout->addWidget(block);
        layout->addStretch();
        page->setGeometry(100, 60, size.width(), size.height());
        page->show();
        return page;
    }
    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }
};

TEST_F(HelpBlocksScreenshotTest, TheStatusViewWithFlagsOn)
{
    DeviceHandler& handler = handlerOf(kDirect);
    auto* view = new StatusWidget(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(view, QSize(1200, 560));
    emulatorOf(kDirect).printer().openCover();
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QListWidget* list : view->findChildren<QListWidget*>()) {
                if (!list->selectedItems().isEmpty()) {
                    return true;
                }
            }
            return false;
        },
        framestest::kHangGuardMs));
    // The warnings column scrolled to the open cover.
    for (QListWidget* list : view->findChildren<QListWidget*>()) {
        for (QListWidgetItem* item : list->selectedItems()) {
            list->scrollToItem(item);
        }
    }
    keep("help-status-view", *page);
    emulatorOf(kDirect).printer().closeCover();
}

TEST_F(HelpBlocksScreenshotTest, TheProductTabs)
{
    auto ribbon = std::make_unique<RibbonInfos>();
    ribbon->_type = 0;
    ribbon->_progress = 80;
    ribbon->_remaining = 200;
    ribbon->_capacity = 250;
    ribbon->_productCode = QStringLiteral("R5F008");
    ribbon->_batchNumber = 4321;
    ribbon->_serialNumber = QStringLiteral("RB12345");
    ribbon->_description = QStringLiteral("YMCKO colour ribbon");
    ribbon->_zone = QStringLiteral("EU");
    auto film = std::make_unique<FilmInfos>();
    film->_type = 2000;
    film->_progress = 20;
    film->_remaining = 800;
    film->_capacity = 1000;
    film->_productCode = QStringLiteral("CLR001");
    film->_description = QStringLiteral("Retransfer film");
    auto lamination = std::make_unique<LaminationInfos>();
    lamination->_laminatorCount = 1;
    lamination->_lam1FilmRef = QStringLiteral("LAM-PATCH-1");
    lamination->_lam1FilmLabel = QStringLiteral("Holographic patch");
    lamination->_lam1FilmQty = 500;
    lamination->_lam1FilmProgress = 64;
    lamination->_lam1T1 = 1250;
    lamination->_lam1T2 = 1000;
    lamination->_lam1Rtr = 6000;

    const struct
    {
        const char* name;
        framestest::PrinterOf printer;
        int kind;
        bool detected;
    } cases[] = {
        {"help-product-ribbon", kDirect, 0, true},
        {"help-product-ribbon-badge-none", kBadge, 0, false},
        {"help-product-film", kRetransfer, 1, true},
        {"help-product-film-none", kRetransfer, 1, false},
        {"help-product-lamination", kDirect, 2, true},
        {"help-product-lamination-inch", kDirect, 3, true},
        {"help-contact", kDirect, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        QWidget* block = nullptr;
        if (c.kind == 0) {
            auto* tab = new RibbonProductInfo(handler, nullptr);
            ribbon->_type = c.detected ? 0 : -1;
            tab->GetRibbonInfos(*ribbon);
            block = tab;
        } else if (c.kind == 1) {
            auto* tab = new RetransferFilmProductInfo(handler, nullptr);
            film->_type = c.detected ? 2000 : -1;
            tab->GetFilmInfos(*film);
            block = tab;
        } else if (c.kind == 4) {
            block = new NuvaraContactWidget(handler, nullptr);
        } else {
            auto* tab = new LaminatinonProductInfo(handler, 1, nullptr);
            tab->GetLaminationInfos(*lamination);
            if (c.kind == 3) {
                tab->unitsBox()->setID(10, false);
            }
            block = tab;
        }
        const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 480));
        keep(c.name, *page);
    }
}

TEST_F(HelpBlocksScreenshotTest, ThePrinterTabWithItsOptions)
{
    ASSERT_EQ(control(kDirect, "raise CFG_LCD"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new PrinterProductInfoWidget(handler, nullptr);
    DeviceOfflineInfos offline;
    offline._displayName = QStringLiteral("Front desk");
    // The model name as the printer reports it, which names its picture.
    offline._modelName = QStringLiteral("Nuvara Corvel 2");
    block->GetDeviceOfflineInfos(offline);
    ASSERT_TRUE(publishStatus(handler));
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 560));
    keep("help-product-printer", *page);
    (void)control(kDirect, "clear CFG_LCD");
}

TEST_F(HelpBlocksScreenshotTest, TheMagneticEncodingTestAfterARead)
{
    ASSERT_EQ(control(kDirect, "raise CFG_MAGNETIC"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new EncodingMag(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(1000, 320));
    ASSERT_TRUE(publishStatus(handler));
    handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->isDisplayable(); }, framestest::kHangGuardMs));
    block->disconnectSetting(handler, GenericInfos::IT_DeviceInfos);
    keep("help-magnetic-encoding", *page);
    // Track 1 written, track 2 blank, track 3 refused at the read.
    block->trackLine(0)->setText(QStringLiteral("NUVARA TEST CARD 0042"));
    block->trackLine(1)->clear();
    block->trackLine(2)->setText(QStringLiteral("0123456789"));
    block->encodeButton()->click();
    const auto neutral = EncodingMag::neutralPicture().toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->trackIcon(2)->pixmap().toImage() != neutral; },
                                framestest::kHangGuardMs));
    ASSERT_EQ(control(kDirect, "reply Rmb;3 ERROR MAGN"), "ok");
    block->readButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->trackIcon(2)->pixmap().toImage() != neutral; },
                                framestest::kHangGuardMs));
    keep("help-magnetic-encoding-read", *page);
    for (const char* line : {"reply reset", "clear CFG_MAGNETIC"}) {
        (void)control(kDirect, line);
    }
}

TEST_F(HelpBlocksScreenshotTest, ThePrintHeadReplacementWithItsDialogs)
{
    ASSERT_EQ(control(kDirect, "raise INF_CLEAN_LAST_OUTWARRANTY"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new PrintHeadReplacement(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(1100, 620));
    ASSERT_TRUE(publishStatus(handler));
    QTest::keyClicks(block->kitNumberLine(), QStringLiteral("123-ABCDEFGH"));
    keep("help-print-head-replacement", *page);
    block->validateButton()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block->confirmationDialog() != nullptr; }, framestest::kHangGuardMs));
    keep("help-print-head-replacement-confirmation", *block->confirmationDialog());
    block->confirmationWidget()->continueButton()->click();
    ASSERT_NE(block->progressDialog(), nullptr);
    keep("help-print-head-replacement-restart", *block->progressDialog());
    block->closeAndDeleteProgressDialog();
    (void)control(kDirect, "clear INF_CLEAN_LAST_OUTWARRANTY");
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
