// The test card block on the emulated printer's real handler: its rows, the
// Print buttons that follow the printer's state, the copies that reach the
// graphical dialog, a graphical card of 5 copies as one job on the
// printer's CUPS queue, and the technical card's "St" (widgets offscreen).
#include "PrintTestsCard.h"

#include "FramesFixture.h"
#include "GraphicalCardWidget.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "TechnicalCardWidget.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/Files.h>
#include <nuvtest/QueueJobs.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;

class PrintTestsCardTest : public framestest::FramesTest
{
protected:
    // The card copies' folders go into a temporary folder of this test's
    // own: other test programs print cards into the system's one.
    void SetUp() override
    {
        FramesTest::SetUp();
        previousTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(temp_.path()));
    }
    void TearDown() override
    {
        if (previousTemp_.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", previousTemp_);
        }
        FramesTest::TearDown();
    }
    static void deliverStatus(PrintTestsCard& block, bool on)
    {
        StatusInfos status;
        status._majorState = on ? 1 : 0;
        block.GetStatusInfos(status);
    }

    nuvtest::TempDir temp_{"nuvtestcardtmp"};
    QByteArray previousTemp_;
};

TEST_F(PrintTestsCardTest, TheRowsAndThePrintButtonsThatFollowThePrinter)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintTestsCard block(handler, nullptr);
    EXPECT_EQ(block.displayLevel(), 0);
    for (QPushButton* button : {static_cast<QPushButton*>(block.graphicalPrintButton()),
                                static_cast<QPushButton*>(block.technicalPrintButton())}) {
        EXPECT_TRUE(button->property("settingButton").toBool());
    }
    const auto* grid = block.findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 2)->widget(), block.graphicalPrintButton());
    EXPECT_EQ(grid->itemAtPosition(0, 5)->widget(), block.copiesSpinBox());
    EXPECT_EQ(grid->itemAtPosition(1, 2)->widget(), block.technicalPrintButton());
    EXPECT_EQ(grid->columnMinimumWidth(1), 48);
    EXPECT_EQ(grid->columnMinimumWidth(2), 128);
    EXPECT_EQ(grid->columnMinimumWidth(3), 16);
    EXPECT_FALSE(block.graphicalDialog()->isVisible());

    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        deliverStatus(block, on);
        EXPECT_EQ(block.graphicalPrintButton()->isEnabled(), on);
        EXPECT_EQ(block.technicalPrintButton()->isEnabled(), on);
    }
    // The printer's own status, through its handler.
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.graphicalPrintButton()->isEnabled(); }, kHangGuardMs));
}

TEST_F(PrintTestsCardTest, TheCopiesGoToTheGraphicalDialogAndNeverBelowOne)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintTestsCard block(handler, nullptr);
    NuvQSpinBox* copies = block.copiesSpinBox();
    EXPECT_EQ(copies->minimum(), 1);
    EXPECT_EQ(copies->maximum(), 99);
    EXPECT_EQ(block.graphicalChooser()->copies, 1) << "until the box is changed";
    const struct
    {
        int typed;
        int expected;
    } cases[] = {{5, 5}, {0, 1}, {99, 99}, {150, 99}, {3, 3}};
    for (const auto& c : cases) {
        copies->setValue(c.typed);
        EXPECT_EQ(block.graphicalChooser()->copies, c.expected) << c.typed << ", at once, without the delay";
    }
}

TEST_F(PrintTestsCardTest, FiveCopiesOfAGraphicalCardAreOneJobOnThePrintersQueue)
{
    // A held queue of the printer: the job stays in the scheduler as lp
    // handed it over.
    constexpr const char* kQueue = "TestCards";
    nuvtest::SuiteCupsd::cupsd().addQueue(kQueue, emulatorOf(kDirect).uri(), "");
    nuvtest::SuiteCupsd::cupsd().pauseQueue(kQueue);
    DeviceHandler& handler = handlerOf(kDirect);
    PrintTestsCard block(handler, nullptr);
    block.show();
    deliverStatus(block, true);
    GraphicalCardWidget& chooser = *block.graphicalChooser();
    DeviceOfflineInfos record;
    record._name = QString::fromLatin1(kQueue);
    chooser.GetDeviceOfflineInfos(record);
    GraphicalTestCardSettingInfos choice;
    choice._value = 1;
    chooser.GetGraphicalTestCard(choice);
    block.copiesSpinBox()->setValue(5);
    QSignalSpy finished(&chooser, &GraphicalCardWidget::printFinished);
    const std::size_t before = nuvtest::jobsOf(kQueue).size();

    block.graphicalPrintButton()->pressed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.graphicalDialog()->isVisible(); }, kHangGuardMs));
    chooser.printButton()->click();
    EXPECT_FALSE(block.graphicalDialog()->isVisible()) << "the dialog closes while the card is handed over";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const std::vector<nuvtest::QueueJob> jobs = nuvtest::jobsOf(kQueue);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.back().copies, 5);
    EXPECT_EQ(jobs.back().fitToPage, std::optional<bool>(true));
    EXPECT_EQ(jobs.back().orientation, 3);
    EXPECT_EQ(jobs.back().sides, "one-sided");
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("nuvmanager-card-*")}, QDir::Dirs).isEmpty())
        << "no copy of the card is left";
    nuvtest::SuiteCupsd::cupsd().removeQueue(kQueue);
}

// While a graphical card is handed to the queue, the block's Print button and
// the dialog's one are disabled: a second job cannot be asked for and lost.
// Both come back with the job's end, the block's only while the printer is
// on, whatever status came meanwhile.
TEST_F(PrintTestsCardTest, NoSecondGraphicalCardWhileOneIsHandedOver)
{
    constexpr const char* kQueue = "TestCardsTwice";
    nuvtest::SuiteCupsd::cupsd().addQueue(kQueue, emulatorOf(kDirect).uri(), "");
    nuvtest::SuiteCupsd::cupsd().pauseQueue(kQueue);
    DeviceHandler& handler = handlerOf(kDirect);
    PrintTestsCard block(handler, nullptr);
    block.show();
    GraphicalCardWidget& chooser = *block.graphicalChooser();
    DeviceOfflineInfos record;
    record._name = QString::fromLatin1(kQueue);
    chooser.GetDeviceOfflineInfos(record);
    GraphicalTestCardSettingInfos choice;
    choice._value = 0;
    chooser.GetGraphicalTestCard(choice);
    QSignalSpy finished(&chooser, &GraphicalCardWidget::printFinished);
    const std::size_t before = nuvtest::jobsOf(kQueue).size();
    const struct
    {
        const char* name;
        std::optional<bool> statusMeanwhile;
        bool enabledAfter;
    } cases[] = {
        {"no status meanwhile", std::nullopt, true},
        {"printer on meanwhile", true, true},
        {"printer off meanwhile", false, false},
    };
    int jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        deliverStatus(block, true);
        QTest::mouseClick(block.graphicalPrintButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.graphicalDialog()->isVisible(); }, kHangGuardMs));
        chooser.printButton()->click();
        ++jobs;
        EXPECT_FALSE(block.graphicalDialog()->isVisible());
        EXPECT_TRUE(chooser.printing());
        EXPECT_FALSE(chooser.printButton()->isEnabled());
        EXPECT_FALSE(block.graphicalPrintButton()->isEnabled());
        EXPECT_TRUE(block.technicalPrintButton()->isEnabled()) << "the printer prints that one itself";
        if (c.statusMeanwhile) {
            deliverStatus(block, *c.statusMeanwhile);
            EXPECT_FALSE(block.graphicalPrintButton()->isEnabled());
        }
        QTest::mouseClick(block.graphicalPrintButton(), Qt::LeftButton);
        EXPECT_FALSE(block.graphicalDialog()->isVisible()) << "a disabled Print opens nothing";
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == jobs; }, kHangGuardMs));
        EXPECT_TRUE(finished.last().at(0).toBool());
        EXPECT_FALSE(chooser.printing());
        EXPECT_TRUE(chooser.printButton()->isEnabled());
        EXPECT_EQ(block.graphicalPrintButton()->isEnabled(), c.enabledAfter);
    }
    EXPECT_EQ(nuvtest::jobsOf(kQueue).size(), before + std::size(cases)) << "one job per Print";
    nuvtest::SuiteCupsd::cupsd().removeQueue(kQueue);
}

TEST_F(PrintTestsCardTest, TheTechnicalCardIsPrintedByThePrinter)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrintTestsCard block(handler, nullptr);
    block.show();
    deliverStatus(block, true);
    QSignalSpy finished(block.technicalChooser(), &TechnicalCardWidget::printFinished);
    emulatorOf(kDirect).printer().clearRecord();

    block.technicalPrintButton()->pressed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.technicalDialog()->isVisible(); }, kHangGuardMs));
    block.technicalChooser()->printButton()->click();
    EXPECT_FALSE(block.technicalDialog()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs));
    const std::vector<std::string> commands = emulatorOf(kDirect).printer().commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "St"), 1);
}

} // namespace
