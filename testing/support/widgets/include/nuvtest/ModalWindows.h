#pragma once

#include <QMetaObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace nuvtest {

// The watch over the windows that run an event loop of their own: Qt's
// standard dialogs (file dialogs, message boxes, input, colour and font
// dialogs), shown modal. The programs open those with exec() or Qt's static
// functions, and a test that does not answer one waits under it forever.
//
// Each such window is matched, in the next turn of its own event loop, with
// the first answer armed for its kind (answerModalWindow, answerFileDialog).
// A window no armed answer takes, or one still open once its answer
// returned, fails the running test with its title and text and is
// rejected, so the test goes on to its end instead of waiting for ctest's
// time-out. Answers not used by the end of a test are dropped, so they never
// answer the next test's windows. Windows of the programs' own classes,
// shown modal without a loop of their own, are left alone.

// Installs the watch on the current QApplication (once per application;
// answerModalWindow installs it too). Call it right after the test
// program's QApplication is made. GUI thread.
void guardModalWindows();

namespace detail {
void armModalAnswer(const QMetaObject& kind, std::function<void(QWidget&)> answer);
} // namespace detail

// Arms `answer` for the next modal standard dialog of class Dialog (or of a
// class derived from it) that opens; it is called in that dialog's own event
// loop, once the dialog is shown, and must close it (accept, reject, click a
// button). Call it before the code that opens the dialog. GUI thread.
template <typename Dialog>
void answerModalWindow(std::function<void(Dialog&)> answer)
{
    detail::armModalAnswer(Dialog::staticMetaObject, [answer = std::move(answer)](QWidget& window) {
        answer(static_cast<Dialog&>(window));
    });
}

} // namespace nuvtest
