// A modal window with a loop of its own that the test does not answer ends
// the test with a failure naming it, instead of a wait until ctest's
// time-out; the windows a test answers, and a box shown as a plain
// (non-modal) window, raise nothing.
#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/ModalWindows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Blocks until the box closes. A rejected box returns its escape button, here Cancel, so a box the
// guard dismisses gives "no retry".
QString warnThatThePrinterIsGone()
{
    const auto chosen = QMessageBox::warning(nullptr, QStringLiteral("Printer gone"),
                                             QStringLiteral("The printer stopped answering."),
                                             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return chosen == QMessageBox::Retry ? QStringLiteral("retry") : QStringLiteral("no retry");
}

struct Case
{
    const char* name;
    // Runs before open, which blocks until its dialog is closed.
    std::function<void()> arm;
    std::function<QString()> open;
    QString result;
    // Each failure raised, by the words its message holds.
    std::vector<std::vector<std::string>> failures;
};

// googletest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// A case without failures demands that none is raised. In the second case the armed file-dialog
// answer does not match the message box, so the box is reported and the answer stays queued until
// the test ends.
const Case kCases[] = {
    {"UnansweredMessageBox",
     [] {},
     warnThatThePrinterIsGone,
     QStringLiteral("no retry"),
     {{"nobody answers", "Printer gone", "The printer stopped answering."}}},
    {"MessageBoxWhileAFileDialogIsAwaited",
     [] { nuvtest::answerFileDialog(QStringLiteral("/tmp/card.prn")); },
     warnThatThePrinterIsGone,
     QStringLiteral("no retry"),
     {{"nobody answers", "Printer gone", "The printer stopped answering."}}},
    {"AnswerThatLeavesItsBoxOpen",
     [] { nuvtest::answerModalWindow<QMessageBox>([](QMessageBox&) {}); },
     warnThatThePrinterIsGone,
     QStringLiteral("no retry"),
     {{"stayed open after its answer", "Printer gone"}}},
    // The file dialog refuses a missing file with a box of its own: the box
    // and then the dialog left open are both named.
    {"FileDialogThatRefusesItsAnswer",
     [] { nuvtest::answerFileDialog(QStringLiteral("/nonexistent-folder/missing.icc")); },
     [] {
         // The answer types the missing name and accepts; the dialog then opens its own warning
         // box inside that accept(). The file dialog is still being answered, so the guard reports
         // and rejects only the box. accept() then returns with the dialog still open, and the
         // next check raises the second failure and rejects it, which gives the empty result.
         return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Custom profile"), QString(),
                                             QStringLiteral("Color Profile (*.icc)"));
     },
     QString(),
     {{"nobody answers", "Custom profile", "missing.icc", "File not found"},
      {"stayed open after its answer", "Custom profile", "missing.icc"}}},
    {"AnsweredMessageBox",
     [] {
         nuvtest::answerModalWindow<QMessageBox>(
             [](QMessageBox& box) { box.button(QMessageBox::Retry)->click(); });
     },
     warnThatThePrinterIsGone,
     QStringLiteral("retry"),
     {}},
    {"MessageBoxShownAsAPlainWindow",
     [] {},
     [] {
         QMessageBox box(QMessageBox::Information, QStringLiteral("Printing"), QStringLiteral("Card 1 of 3"));
         box.setWindowModality(Qt::NonModal);
         box.show();
         if (!QTest::qWaitForWindowExposed(&box)) {
             return QStringLiteral("never shown");
         }
         // Delivers a check the guard may still have queued while the box is visible, so that a
         // wrong failure would be raised inside the test's intercept.
         QCoreApplication::sendPostedEvents();
         return QStringLiteral("shown");
     },
     QStringLiteral("shown"),
     {}},
};

class ModalWindowsTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ModalWindowsTest, FailsTheTestOnlyOverAWindowNobodyAnswers)
{
    const Case& c = GetParam();
    c.arm();
    ::testing::TestPartResultArray raised;
    QString result;
    {
        // Collects the failures in `raised` instead of failing this test. The guard raises them on
        // this same thread, from the event loop that open() runs. The inner scope ends the
        // intercept, so the expectations below count as real ones again.
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &raised);
        result = c.open();
    }
    EXPECT_EQ(result.toStdString(), c.result.toStdString());
    // Fatal on purpose: the loop below uses the index of each raised failure in c.failures, and
    // one failure too many would read past its end.
    ASSERT_EQ(static_cast<std::size_t>(raised.size()), c.failures.size());
    for (int i = 0; i < raised.size(); ++i) {
        const ::testing::TestPartResult& failure = raised.GetTestPartResult(i);
        EXPECT_TRUE(failure.nonfatally_failed()) << failure.message();
        for (const std::string& words : c.failures[static_cast<std::size_t>(i)]) {
            EXPECT_NE(std::string(failure.message()).find(words), std::string::npos)
                << "\"" << words << "\" not in: " << failure.message();
        }
    }
    // A dialog left open here would carry over into the next case.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalWindowsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names, hence the case names without spaces.
                             return std::string(info.param.name);
                         });

} // namespace
