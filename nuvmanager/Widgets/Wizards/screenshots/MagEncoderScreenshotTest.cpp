// Every page of the magnetic encoder wizard on a real X server, as the
// program's style sheet draws it: on a Corvel 2 (cover mechanics, with the
// remove-cards page and the adjustment's result) and on a Brisca (gears
// mechanics, the manual feeder), grabbed into PNG files of the artefact
// folder. Without Xvfb the tests are skipped, except in CI, where they fail.

#include "AdjustingMagEncoder.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "MagneticEncodInstall.h"
#include "ManagerEntry.h"
#include "WizardShots.h"

#include <nuvtest/ManualClock.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QCursor>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using nuvtest::screen::unavailable;

class MagEncoderScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    static void keep(const QString& picture, QWidget& window) { wizardshots::keep(picture, window); }

    // Status re-reads come from the manager's clock.
    bool waitMoving(const std::function<bool()>& done)
    {
        return waitFor([&] {
            if (!done()) {
                clock_.advance(std::chrono::milliseconds(1000));
            }
            return done();
        });
    }

    // Page 0 with the installation chosen, then each page in turn, each
    // kept as "<prefix>-<index>".
    void keepEveryPage(MagneticEncodInstall& wizard, const QString& prefix)
    {
        wizard.resize(1100, 640);
        wizard.reinitWizard();
        static_cast<OperationTypeSelection*>(wizard.pages().first())->installationButton()->setChecked(true);
        for (int page = 0; page < wizard.pages().size(); ++page) {
            if (page > 0) {
                wizard.onNextPressed();
            }
            ASSERT_EQ(wizard.currentPage(), wizard.pages().at(page));
            keep(QStringLiteral("%1-%2").arg(prefix).arg(page), wizard);
        }
    }

    nuvtest::ManualClock clock_;
};

TEST_F(MagEncoderScreenshotTest, EveryPageOnACorvel2)
{
    ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_EMPTY"));
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    keepEveryPage(wizard, "encoder-wizard-corvel2-page");
    // The card in the feeder: the adjustment runs and shows its result.
    auto* step = static_cast<AdjustingMagEncoder*>(wizard.currentPage());
    ASSERT_TRUE(printer().clearFlag("WAR_FEEDER_EMPTY"));
    ASSERT_TRUE(waitMoving([&] { return step->adjustmentFinished(); }));
    keep("encoder-wizard-corvel2-adjusted", wizard);
}

TEST_F(MagEncoderScreenshotTest, EveryPageOnABrisca)
{
    usePrinter("brisca-encoder");
    MagneticEncodInstall wizard(handlerOf({NUVARA_MODEL_BRISCA, "Nuvara Brisca"}));
    keepEveryPage(wizard, "encoder-wizard-brisca-page");
}

TEST_F(MagEncoderScreenshotTest, TheCalibrationChoice)
{
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 640);
    wizard.reinitWizard();
    static_cast<OperationTypeSelection*>(wizard.pages().first())->calibrationButton()->setChecked(true);
    wizard.onNextPressed();
    keep("encoder-wizard-calibration-remove-cards", wizard);
}

} // namespace
