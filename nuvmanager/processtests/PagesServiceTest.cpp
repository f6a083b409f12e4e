// What the pages of a printer the service supervises show, on a queue of
// the suite's own Corvel 2 PPD (which has none of the settings' options),
// built on the printer's real handler as the device manager brings a
// printer in: the ribbon the printer reports on the home page, the ribbon
// page and the product information, and on the settings pages the values
// the printer keeps or, for the driver's own settings, the model's
// defaults; every reading goes through the real nuvservice to the emulated
// printer.
#include "CardPage.h"
#include "ClockedSpinBox.h"
#include "Coercivity.h"
#include "GraphicalProcessing.h"
#include "HomePageCentralWidget.h"
#include "MagneticEncodingPage.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "OptimizationPage.h"
#include "PrinterPage.h"
#include "PrinterStandbyMode.h"
#include "PrintingOptions.h"
#include "ProductInfo.h"
#include "RibbonHandler.h"
#include "RibbonInformation.h"
#include "RibbonPage.h"
#include "RibbonsDisplayer.h"
#include "SettingsCentralWidget.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/LogCapture.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;
using P = GenericSettingPage;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kHangGuardMs);
}

int checkedId(const NuvMultiButtonWidget* buttons)
{
    return buttons != nullptr ? buttons->buttonGroup()->checkedId() : -2;
}

QString textOf(const QWidget& owner, const char* name)
{
    const auto* label = owner.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
}

TEST(PagesThroughTheService, TheRibbonAndTheSettingsShownAreThoseOfTheSupervisedPrinter)
{
#if defined(__SANITIZE_THREAD__)
    // As the other end-to-end runs on the supervised printer: under
    // ThreadSanitizer each reservation of the infos thread finds the
    // printer busy.
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    // The emulated Corvel 2's YMCKO ribbon at 321 prints of 500; a low
    // coercivity (the queue's, which printing uses, is shown) and a standby
    // of ten minutes; a Wi-Fi network name, as
    // the printer has one to answer (an empty answer waits for the
    // request's time-out).
    service.printer().update([](nuvemu::PrinterState& s) {
        s.coercivity = 'l';
        s.standbySeconds = "600";
        s.settings.wifiSsid = "nuvara-lab";
    });
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::unique_ptr<DeviceHandler> handler = processtest::preparedFixturePrinterHandler();
    {
        HomePageCentralWidget home(handler.get(), QStringLiteral("Corvel 2"));
        SettingsCentralWidget frame(*handler, QStringLiteral("Corvel 2"));
        RibbonProductInfo product(*handler, nullptr);
        handler->firstDetection();

        auto* ribbonPage = qobject_cast<RibbonPage*>(frame.page(P::RibbonPageID));
        auto* cardPage = qobject_cast<CardPage*>(frame.page(P::CardPageID));
        auto* magneticPage = qobject_cast<MagneticEncodingPage*>(frame.page(P::MagneticEncodingPageID));
        auto* printerPage = qobject_cast<PrinterPage*>(frame.page(P::PrinterPageID));
        auto* optimizationPage = qobject_cast<OptimizationPage*>(frame.page(P::OptimizationPageID));
        for (const QWidget* page : std::initializer_list<const QWidget*>{ribbonPage, cardPage, magneticPage,
                                                                         printerPage, optimizationPage}) {
            ASSERT_NE(page, nullptr);
        }
        RibbonInformation* ribbon = ribbonPage->ribbonInformation();
        PrintingOptions* printing = cardPage->printingOptions();
        Coercivity* coercivity = magneticPage->coercivity();
        PrinterStandbyMode* standby = printerPage->standbyMode();
        GraphicalProcessing* speed = optimizationPage->graphicalProcessing();
        for (const QWidget* block :
             std::initializer_list<const QWidget*>{ribbon, printing, coercivity, standby, speed}) {
            ASSERT_NE(block, nullptr);
        }

        // The ribbon, on the home page (with each status), the ribbon page
        // and the product information.
        ASSERT_TRUE(waitFor([&] {
            return home.ribbonCapacity()->text() == "64%" && ribbon->percentLabel()->text() == "64%" &&
                   textOf(product, "ribbonCodeText") == "R5F008";
        })) << home.ribbonCapacity()->text().toStdString()
            << " " << log.text();
        EXPECT_EQ(home.ribbonGauge()->value(), 64);
        EXPECT_TRUE(home.ribbonGauge()->isEnabled());
        EXPECT_EQ(home.ribbonDescription()->text(), "YMCKO");
        EXPECT_EQ(home.ribbonProductCode()->text(), "(R5F008)");
        EXPECT_EQ(ribbon->ribbonTypeCode(), nuvara::Ribbon::YMCKO);
        EXPECT_EQ(ribbon->identificationLabel()->text(), "R5F008");
        EXPECT_EQ(ribbon->capacityBar()->value(), 64);
        EXPECT_EQ(ribbon->displayer()->shownPicture(), "YMCKO");
        EXPECT_EQ(textOf(product, "ribbonTypeText"), "YMCKO");
        EXPECT_EQ(textOf(product, "ribbonCapacityText"), "500");
        EXPECT_EQ(handler->getRibbonHandler()->getRibbonType(), nuvara::Ribbon::YMCKO);

        // The settings: the queue's coercivity (its PPD's default, high)
        // and orientation (portrait), the printer's standby delay, the
        // standard printing mode of the colour ribbon.
        ASSERT_TRUE(waitFor([&] {
            return checkedId(printing->orientationButtons()) == 1 && checkedId(coercivity->buttons()) == 2 &&
                   standby->standbyCheckBox()->isChecked() && checkedId(speed->printingModeButtons()) == 0;
        })) << "orientation "
            << checkedId(printing->orientationButtons()) << ", coercivity "
            << checkedId(coercivity->buttons()) << ", standby " << standby->standbyCheckBox()->isChecked()
            << ", printing mode " << checkedId(speed->printingModeButtons()) << "\n"
            << log.text();
        EXPECT_EQ(standby->standbyTime()->value(), 10);
        EXPECT_TRUE(standby->standbyTime()->isEnabled());
        EXPECT_FALSE(speed->printingModeButtons()->isHidden());
        EXPECT_FALSE(speed->printingModeLabel()->isHidden());
    }
    handler.reset();
}

} // namespace
