/*
 * Hands the modal dialogs a test opens to answers armed beforehand, and turns a standard dialog
 * left without one into a test failure instead of an endless wait. An event filter on the
 * application notices top-level windows being shown or hidden and queues a check, which runs
 * inside the dialog's own event loop. The check gives the waiting dialog to the first armed answer
 * of its class, or else reports and rejects it. Arming and checking share one queue, emptied as a
 * test ends. An answer has to be armed before the dialog opens, because the call that opens it
 * blocks.
 */
#include <nuvtest/ModalWindows.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <vector>

namespace nuvtest {
namespace {

struct ArmedAnswer
{
    const QMetaObject* kind;
    std::function<void(QWidget&)> answer;
};

// The answers armed in the running test, in the order they were armed.
std::deque<ArmedAnswer>& armedAnswers()
{
    static std::deque<ArmedAnswer> answers;
    return answers;
}

// An answer whose dialog never came would otherwise stay queued and be given to a dialog of the
// next test.
class DropAnswersAtTestEnd : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { armedAnswers().clear(); }
};

// Subclasses of these five pass too. A modal window of another class is neither answered nor
// reported, because waitingWindow() filters on this.
bool runsItsOwnLoop(const QWidget* window)
{
    return qobject_cast<const QMessageBox*>(window) != nullptr ||
           qobject_cast<const QFileDialog*>(window) != nullptr ||
           qobject_cast<const QInputDialog*>(window) != nullptr ||
           qobject_cast<const QColorDialog*>(window) != nullptr ||
           qobject_cast<const QFontDialog*>(window) != nullptr;
}

// The title and the texts of a window, as a failure shows them.
QString describe(QWidget& window)
{
    QStringList texts;
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        texts << box->text() << box->informativeText();
    } else if (auto* files = qobject_cast<QFileDialog*>(&window)) {
        texts << QStringLiteral("in folder %1").arg(files->directory().absolutePath());
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            texts << QStringLiteral("file name \"%1\"").arg(name->text());
        }
    } else if (auto* input = qobject_cast<QInputDialog*>(&window)) {
        texts << input->labelText();
    }
    // A box without informative text adds an empty entry, which would show up as an empty pair of
    // quotes in the message.
    texts.removeAll(QString());
    // The two-argument arg() fills both places in one pass, so a "%2" inside a title is not taken
    // for a place to fill.
    return QStringLiteral("\"%1\": \"%2\"").arg(window.windowTitle(), texts.join(QStringLiteral("\", \"")));
}

class ModalGuard : public QObject
{
public:
    // The application owns the guard and deletes it with itself, which clears the QPointer in
    // guardModalWindows().
    explicit ModalGuard(QObject* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window shown, or one closed over another: checked in the next
        // turn of the innermost event loop, the shown window's own.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            checkSoon();
        }
        return false;
    }

    void checkSoon()
    {
        QMetaObject::invokeMethod(
            this, [this] { check(); }, Qt::QueuedConnection);
    }

private:
    bool contains(const std::vector<QPointer<QWidget>>& windows, const QWidget* window) const
    {
        for (const QPointer<QWidget>& each : windows) {
            if (each == window) {
                return true;
            }
        }
        return false;
    }

    // The modal standard dialog to deal with now, the top one first.
    QWidget* waitingWindow() const
    {
        // Windows whose answer is still running are left out: an answer may run a nested event
        // loop, and a check there would otherwise answer or report the same dialog a second time.
        std::vector<QWidget*> waiting;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isModal() && runsItsOwnLoop(window) &&
                !contains(answering_, window)) {
                waiting.push_back(window);
            }
        }
        for (QWidget* window : waiting) {
            if (window == QApplication::activeModalWidget()) {
                return window;
            }
        }
        // The active modal widget may be a window filtered out above, for instance one being
        // answered; then the first candidate is taken.
        return waiting.empty() ? nullptr : waiting.front();
    }

    void check()
    {
        QWidget* window = waitingWindow();
        if (window == nullptr) {
            return;
        }
        const bool answeredBefore = contains(answered_, window);
        auto& armed = armedAnswers();
        for (auto it = armed.begin(); it != armed.end(); ++it) {
            // cast() gives null unless the window is of the armed class or derived from it.
            // Answers for other classes stay armed, and among several for one class the earliest
            // armed goes first.
            if (it->kind->cast(window) == nullptr) {
                continue;
            }
            // Taken out of the queue before it runs: the answer may arm further answers or lead to
            // a nested check(), either of which can change the deque and invalidate the iterator.
            const std::function<void(QWidget&)> answer = std::move(it->answer);
            armed.erase(it);
            // The answer may delete the window, so afterwards it is reached only through this
            // pointer.
            QPointer<QWidget> kept(window);
            answering_.push_back(kept);
            answer(*window);
            std::erase_if(answering_,
                          [&](const QPointer<QWidget>& each) { return each.isNull() || each == kept; });
            std::erase_if(answered_, [](const QPointer<QWidget>& each) { return each.isNull(); });
            if (kept != nullptr) {
                answered_.push_back(kept);
                if (kept->isVisible()) {
                    // Still open after its answer: the next check gives it to another matching
                    // answer if one is armed, and otherwise reports it as having stayed open.
                    checkSoon();
                }
            }
            return;
        }
        ADD_FAILURE() << (answeredBefore ? "A modal window stayed open after its answer: "
                                         : "A modal window that nobody answers: ")
                      << describe(*window).toStdString();
        // reject() ends the dialog's loop, so the blocked call in the test returns as if
        // cancelled. close() would not do for a message box without an escape button, which
        // ignores it.
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
        // The window under it, if any, is checked in its own loop.
        checkSoon();
    }

    // Windows whose answer is running (its nested loops included), and
    // windows answered once.
    std::vector<QPointer<QWidget>> answering_;
    // Affects only the wording of the failure; a window listed here can still take another armed
    // answer.
    std::vector<QPointer<QWidget>> answered_;
};

} // namespace

void guardModalWindows()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(application) == nullptr) {
        return;
    }
    static bool listening = false;
    if (!listening) {
        listening = true;
        ::testing::UnitTest::GetInstance()->listeners().Append(new DropAnswersAtTestEnd);
    }
    // One per application: a test program may make several in turn.
    static QPointer<ModalGuard> guard;
    // The pointer is null on the first call and again once an earlier application has been
    // destroyed along with its guard.
    if (guard.isNull() || guard->parent() != application) {
        guard = new ModalGuard(application);
    }
}

namespace detail {

// Keeps the address of the meta-object, so that has to outlive the queue entry, as a class's
// static meta-object does.
void armModalAnswer(const QMetaObject& kind, std::function<void(QWidget&)> answer)
{
    guardModalWindows();
    armedAnswers().push_back({&kind, std::move(answer)});
}

} // namespace detail
} // namespace nuvtest
