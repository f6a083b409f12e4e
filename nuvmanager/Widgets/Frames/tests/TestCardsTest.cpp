// The test-card dialogs on the emulated printer through its real handler:
// choosing a template (click or stored choice), printing it through the
// printer's CUPS queue off the GUI thread, a print that cannot be made, and
// the technical card's printer command with its outcome (widgets offscreen).
#include "FramesFixture.h"
#include "GraphicalCardWidget.h"
#include "ImagePane.h"
#include "TechnicalCardWidget.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/QueueJobs.h>
#include <nuvtest/TestRoot.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using framestest::FramesTest;
using framestest::kDirect;

// Drives the graphical and the technical test card dialogs from the button to the print job or
// printer command, and checks what they report. Both follow one course: the click closes the
// dialog at once, the work goes on, and printFinished later brings a flag for success, with an
// error dialog on failure. The tests therefore count the close signal right after the click and
// wait for printFinished while events run. Jobs are read back from the print queue and commands
// from the emulated printer, each against a count taken beforehand where earlier tests may have
// left some.
class TestCards : public FramesTest
{
protected:
    // The card copies' folders go into a temporary folder of this test's
    // own: other test programs print cards into the system's one at the
    // same time.
    void SetUp() override
    {
        // The base goes first and the variable is changed last, so its setup still sees the former
        // temporary folder. Qt takes QDir::tempPath from TMPDIR on Unix, which is how the folder
        // reaches the code under test.
        FramesTest::SetUp();
        previousTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(temp_.path()));
    }
    void TearDown() override
    {
        // qgetenv gives an empty array for an unset variable as well as for an empty one; both end
        // as unset here. The variable is restored before the base is torn down, in the reverse
        // order of SetUp.
        if (previousTemp_.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", previousTemp_);
        }
        FramesTest::TearDown();
    }

    nuvtest::TempDir logs_{"nuvcardlog"};
    // A member, so the folder exists before SetUp names it and is removed after TearDown has put
    // the variable back.
    nuvtest::TempDir temp_{"nuvcardtmp"};
    QByteArray previousTemp_;
    static bool waitFor(const std::function<bool()>& done)
    {
        // Keeps the event loop running while it waits, which the signals of a print need to
        // arrive, and gives false when the guard time is over.
        return QTest::qWaitFor(done, framestest::kHangGuardMs);
    }
    static void deliverQueue(GraphicalCardWidget& widget, const char* queue)
    {
        // The record's name is what the widget uses as the print queue; the other fields stay at
        // their defaults.
        DeviceOfflineInfos record;
        record._name = QString::fromLatin1(queue);
        widget.GetDeviceOfflineInfos(record);
    }
    static void deliverChoice(GraphicalCardWidget& widget, int index)
    {
        GraphicalTestCardSettingInfos choice;
        choice._value = index;
        widget.GetGraphicalTestCard(choice);
    }
    static QStringList leftCardFolders()
    {
        // Looks in the folder TMPDIR now names, so a folder found here was left by this test and
        // not by another program.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("nuvmanager-card-*")}, QDir::Dirs);
    }
};

TEST_F(TestCards, AClickOrTheStoredChoiceSelectsOneTemplate)
{
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalCardWidget widget(handler);
    ASSERT_EQ(widget.templatePanes().size(), handler.getGraphicalCards().size());
    // The test goes on to use the templates 1 and 2, so the model needs at least three.
    ASSERT_GE(widget.templatePanes().size(), 3);
    for (const ImagePane* pane : widget.templatePanes()) {
        EXPECT_FALSE(pane->pictureLabel()->pixmap().isNull()) << "every template has its preview";
    }
    QList<int> sent;
    QObject::connect(&widget, &ConnectedQWidget::SetGraphicalTestCard,
                     [&](const NuvVariant& value) { sent.append(value.toInt()); });

    QTest::mouseClick(widget.templatePanes().value(2), Qt::LeftButton);
    EXPECT_EQ(sent, QList<int>{2});
    // Going over all panes shows that choosing one also clears the others, which a look at pane 2
    // alone would miss.
    for (auto it = widget.templatePanes().cbegin(); it != widget.templatePanes().cend(); ++it) {
        EXPECT_EQ(it.value()->isSelected(), it.key() == 2) << it.key();
    }
    EXPECT_EQ(widget.selectedIndex(), 2);

    // A choice stored in the preferences, no click.
    deliverChoice(widget, 1);
    EXPECT_EQ(widget.selectedIndex(), 1);
    EXPECT_TRUE(widget.templatePanes().value(1)->isSelected());
    EXPECT_FALSE(widget.templatePanes().value(2)->isSelected());
}

TEST_F(TestCards, PrintMakesOneJobOfTheCopiesOnThePrintersQueue)
{
    // A held queue of the printer that takes pictures: the job stays in the
    // scheduler as lp handed it over.
    constexpr const char* kQueue = "Cards";
    nuvtest::SuiteCupsd::cupsd().addQueue(kQueue, emulatorOf(kDirect).uri(), "");
    // Paused before the print, so that the job cannot be processed and gone before its attributes
    // are read.
    nuvtest::SuiteCupsd::cupsd().pauseQueue(kQueue);
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalCardWidget widget(handler);
    deliverQueue(widget, kQueue);
    deliverChoice(widget, 1);
    widget.copies = 3;
    QSignalSpy closed(&widget, &GraphicalCardWidget::closeGraphicalCardDialog);
    QSignalSpy finished(&widget, &GraphicalCardWidget::printFinished);
    // The check below is for one more job than this. The 3 copies must be a number within that one
    // job, not three jobs.
    const std::size_t before = nuvtest::jobsOf(kQueue).size();

    // Collects the log of the print, whose text is shown if the print reports a failure.
    nuvtest::LogCapture capture(logs_.path() + "/log");
    widget.printButton()->click();
    EXPECT_EQ(closed.count(), 1) << "the dialog closes while the card is handed over";
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(finished.at(0).at(0).toBool()) << capture.text();
    const std::vector<nuvtest::QueueJob> jobs = nuvtest::jobsOf(kQueue);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.back().copies, 3);
    EXPECT_EQ(jobs.back().fitToPage, std::optional<bool>(true));
    EXPECT_EQ(jobs.back().orientation, 3);
    EXPECT_EQ(jobs.back().sides, "one-sided");
    // The folder made for the card must be gone by the time printFinished arrives.
    EXPECT_TRUE(leftCardFolders().isEmpty()) << leftCardFolders().join(' ').toStdString();
    EXPECT_EQ(widget.errorDialog(), nullptr);
    nuvtest::SuiteCupsd::cupsd().removeQueue(kQueue);
}

TEST_F(TestCards, NoTemplateChosenOrNoQueuePrintsNothingAndAFailureIsShown)
{
    DeviceHandler& handler = handlerOf(kDirect);
    {
        // The index is -1 until the stored choice comes; one past the
        // model's templates is no better.
        for (const int index : {-1, 99}) {
            GraphicalCardWidget widget(handler);
            deliverQueue(widget, kDirect.queue);
            // For -1 no choice is delivered, so the widget is tested in the state it starts in; 99
            // is delivered like a stored choice.
            if (index != -1) {
                deliverChoice(widget, index);
            }
            QSignalSpy closed(&widget, &GraphicalCardWidget::closeGraphicalCardDialog);
            QSignalSpy finished(&widget, &GraphicalCardWidget::printFinished);
            const std::size_t before = nuvtest::jobsOf(kDirect.queue).size();
            widget.printButton()->click();
            EXPECT_EQ(closed.count(), 1) << index;
            // Gives a wrongly started print the chance to report before the count is checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(finished.count(), 0) << index;
            EXPECT_EQ(nuvtest::jobsOf(kDirect.queue).size(), before) << index;
        }
    }
    GraphicalCardWidget widget(handler);
    // Here the template is valid and the queue is not, so the print is started and its failure
    // comes back through printFinished with false.
    deliverQueue(widget, "NoSuchQueue");
    deliverChoice(widget, 0);
    QSignalSpy finished(&widget, &GraphicalCardWidget::printFinished);
    widget.printButton()->click();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    ASSERT_NE(widget.errorDialog(), nullptr);
    EXPECT_TRUE(widget.errorDialog()->isVisible());
    widget.errorDialog()->close();

    // Cancel only closes.
    QSignalSpy closed(&widget, &GraphicalCardWidget::closeGraphicalCardDialog);
    widget.cancelButton()->click();
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::processEvents();
    // Still 1, from the failed print above: Cancel starts no new one.
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TestCards, TheTechnicalCardIsSentOnceAndTheDialogClosesBeforeTheAnswer)
{
    DeviceHandler& handler = handlerOf(kDirect);
    nuvemu::Printer& printer = emulatorOf(kDirect).printer();
    const int printedBefore = printer.state().technicalTestCards;
    TechnicalCardWidget widget(handler);
    QSignalSpy closed(&widget, &TechnicalCardWidget::closeTechnicalCardDialog);
    QSignalSpy finished(&widget, &TechnicalCardWidget::printFinished);
    // Holding back the answer to this command for 300 ms makes the order visible: right after the
    // click the dialog has closed and no result can be there yet.
    printer.faultOn("St", nuvemu::Fault::delay(std::chrono::milliseconds(300)));

    widget.printButton()->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(finished.count(), 0) << "closed before the printer answered";
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(printer.state().technicalTestCards, printedBefore + 1);
    const QStringList sent = [&] {
        QStringList st;
        // Filters the commands the printer received, so other traffic of the handler does not
        // disturb the check that the card was asked for once and not repeated during the slow
        // answer.
        for (const std::string& command : printer.commands()) {
            if (command == "St") {
                st.append(QString::fromStdString(command));
            }
        }
        return st;
    }();
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(widget.errorDialog(), nullptr);

    // A printer that refuses: logged and shown.
    printer.faultOn("St", nuvemu::Fault::garbageReply("ERROR"));
    widget.printButton()->click();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }));
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    ASSERT_NE(widget.errorDialog(), nullptr);
    EXPECT_TRUE(widget.errorDialog()->isVisible());
    widget.errorDialog()->close();

    widget.cancelButton()->click();
    // Three closings: the print that worked, the one that was refused and this Cancel. A failure
    // thus does not keep the dialog open; the error dialog reports it instead.
    EXPECT_EQ(closed.count(), 3);
}

} // namespace
