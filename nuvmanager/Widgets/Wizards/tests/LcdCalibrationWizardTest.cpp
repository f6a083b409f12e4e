// The LCD calibration wizard on real device handlers of the emulated
// printer: "Clcd;Tcal" at every entry of its last page, then the progress
// ring's run of 0 to 20 that closes at the 22nd tick of the manager's clock
// (moved by the test), Finish after "OK", only Exit after "ERR".
#include "LCDCalibrationWizard.h"
#include "EmulatedPrinters.h"
#include "ImagePane.h"
#include "PreparePrinter.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

class LcdCalibrationWizardTest : public hometest::EmulatedPrinters
{
protected:
    static LCDCalibFinishStep* finishStep(LCDCalibrationWizard& wizard)
    {
        return static_cast<LCDCalibFinishStep*>(wizard.pages().at(1));
    }

    static long calibrations()
    {
        const auto commands = printer().commands();
        return std::count(commands.begin(), commands.end(), "Clcd;Tcal");
    }

    // Moves the manager's clock on, a tick at a time, until the progress
    // run has ended; the ring's values and the counters of the ticks, in
    // order. (Other threads' pauses may move the clock too: what counts is
    // the ticks, not the time.)
    bool runTicks(LCDCalibFinishStep& step, QList<int>& values, QList<int>& ticks)
    {
        if (step.progressWidget() == nullptr) {
            return false;
        }
        QSignalSpy ring(step.progressWidget(), &NuvProgressWidget::setValue);
        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%t", Poco::Message::PRIO_TRACE);
        const bool ended = waitFor([&] {
            clock_.advance(std::chrono::milliseconds(LCDCalibFinishStep::kTickMs));
            return step.progressDialog() == nullptr;
        });
        for (const QList<QVariant>& value : ring) {
            values.append(value.at(0).toInt());
        }
        static const QRegularExpression tick(QStringLiteral("\\] updateTimer 20sCounter=(\\d+)$"));
        for (const QString& line : QString::fromStdString(capture.text()).split('\n')) {
            const QRegularExpressionMatch match = tick.match(line);
            if (match.hasMatch()) {
                ticks.append(match.captured(1).toInt());
            }
        }
        return ended;
    }

    nuvtest::ManualClock clock_;
};

TEST_F(LcdCalibrationWizardTest, PagesAndTexts)
{
    LCDCalibrationWizard wizard(handlerOf(hometest::kCorvel2));
    EXPECT_EQ(wizard.getWizardName(), "LCDCalibrationWizard");
    EXPECT_EQ(wizard.titleLabel()->text(), "Welcome to the LCD calibration wizard");
    EXPECT_TRUE(wizard.subtitleLabel()->text().isEmpty());
    ASSERT_EQ(wizard.pages().size(), 2);
    EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the printer");
    LCDCalibFinishStep* step = finishStep(wizard);
    EXPECT_EQ(step->titleLabel()->text(), "Finish");
    EXPECT_FALSE(step->hasAction());
    EXPECT_EQ(step->pane()->textLabel()->text(), "Please proceed with calibration on the LCD screen");
    EXPECT_NE(step->pane()->zoomButton(), nullptr);
}

// Each entry sends the command; after the answer the ring counts 0 to 20
// and closes at the 22nd tick; "OK" enables Finish, "ERR" leaves only Exit.
// Back and Next send it again and run the ring again.
TEST_F(LcdCalibrationWizardTest, CommandThenTwentyTwoTicks)
{
    QList<int> run;
    for (int value = 0; value <= LCDCalibFinishStep::kLastValue; ++value) {
        run.append(value);
    }
    for (const char* reply : {"OK", "ERR"}) {
        SCOPED_TRACE(reply);
        usePrinter("default");
        printer().setReply("Clcd;Tcal", reply);
        printer().clearRecord();
        const bool ok = std::string(reply) == "OK";
        LCDCalibrationWizard wizard(handlerOf(hometest::kCorvel2));
        wizard.reinitWizard();
        LCDCalibFinishStep* step = finishStep(wizard);
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        EXPECT_EQ(calibrations(), 0) << "sent only on the last page";

        for (int entry = 1; entry <= 2; ++entry) {
            SCOPED_TRACE(entry);
            wizard.onNextPressed();
            ASSERT_EQ(wizard.currentPage(), step);
            ASSERT_TRUE(waitFor([&] { return step->progressDialog() != nullptr; }));
            EXPECT_EQ(calibrations(), entry);
            EXPECT_EQ(step->progressWidget()->radialProgress()->maximum(), LCDCalibFinishStep::kLastValue);
            EXPECT_EQ(wizard.finishButton()->isEnabled(), ok);
            EXPECT_EQ(wizard.exitButton()->isHidden(), ok);
            QList<int> values;
            QList<int> ticks;
            ASSERT_TRUE(runTicks(*step, values, ticks));
            // Ticks 1 to 21 show 0 to 20, the 22nd closes.
            EXPECT_EQ(values, run);
            ASSERT_EQ(ticks.size(), LCDCalibFinishStep::kLastValue + 2);
            EXPECT_EQ(ticks.mid(0, run.size()), run);
            EXPECT_FALSE(step->progressRunning());
            EXPECT_EQ(step->tickCounter(), 0);
            EXPECT_EQ(wizard.finishButton()->isEnabled(), ok);
            EXPECT_FALSE(wizard.finishButton()->isHidden());
            EXPECT_EQ(wizard.exitButton()->isHidden(), ok);
            wizard.onBackPressed();
            ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        }
        EXPECT_EQ(calibrations(), 2);
        releaseHandlers();
    }
}

// After "OK" Finish is enabled while the ring runs, under the modal
// progress: a press on it ends nothing until the ring has closed.
TEST_F(LcdCalibrationWizardTest, FinishCanBePressedOnceTheRingClosed)
{
    LCDCalibrationWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 640);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    LCDCalibFinishStep* step = finishStep(wizard);
    ASSERT_TRUE(waitFor([&] { return step->progressDialog() != nullptr; }));
    EXPECT_EQ(QApplication::activeModalWidget(), static_cast<QWidget*>(step->progressDialog()));
    ASSERT_TRUE(wizard.finishButton()->isEnabled());
    // As the operator's pointer comes: through the window system, where a
    // modal window blocks the others.
    const auto pressFinish = [&] {
        QPushButton* finish = wizard.finishButton();
        QTest::mouseClick(wizard.windowHandle(), Qt::LeftButton, {},
                          finish->mapTo(&wizard, finish->rect().center()));
        QCoreApplication::processEvents();
    };
    pressFinish();
    EXPECT_EQ(wizard.currentPage(), step) << "the press went to the modal progress";
    QList<int> values;
    QList<int> ticks;
    ASSERT_TRUE(runTicks(*step, values, ticks));
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    pressFinish();
    EXPECT_EQ(wizard.currentPage(), wizard.pages().at(0)) << "finished: the wizard is back at its start";
    wizard.hide();
}

// The pictures of the two pages: the printer's connection and its LCD
// panel, for the models that have them; an empty pane for the others.
TEST_F(LcdCalibrationWizardTest, PicturesByModel)
{
    const struct
    {
        hometest::Model model;
        bool connect;
        bool lcd;
    } cases[] = {
        {hometest::kCorvel2, true, true},
        {{NUVARA_MODEL_BRISCA, "Nuvara Brisca"}, true, true},
        {{NUVARA_MODEL_QTX300, "Nuvara QTX300"}, true, true},
        {{NUVARA_MODEL_TALMO_2_CLASSIC, "Nuvara Talmo 2 Classic"}, true, false},
        {{NUVARA_MODEL_QTX200, "Nuvara QTX200"}, true, false},
        {{NUVARA_MODEL_CORVEL_2, "Nuvara Unknown"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.name);
        LCDCalibrationWizard wizard(handlerOf(c.model));
        auto* prepare = static_cast<PreparePrinter*>(wizard.pages().at(0));
        EXPECT_EQ(!prepare->pane()->pictureLabel()->pixmap().isNull(), c.connect);
        EXPECT_EQ(!finishStep(wizard)->pane()->pictureLabel()->pixmap().isNull(), c.lcd);
        releaseHandlers();
    }
}

TEST_F(LcdCalibrationWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::LcdCalibration);
    EXPECT_NE(qobject_cast<LCDCalibrationWizard*>(
                  area.wizardOf(handler.getDeviceName(), WizardManager::LcdCalibration)),
              nullptr);
}

} // namespace
