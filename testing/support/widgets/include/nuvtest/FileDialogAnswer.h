#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace nuvtest {

// What a file dialog showed before its answer.
struct FileDialogSeen
{
    bool opened = false;
    QString title;
    QString folder; // the folder it opened in
    QStringList filters;
    QFileDialog::Options options;
};

// Gives a shown file dialog the operator's answer now: moves to `path`'s
// folder, types `path` into the file-name field and accepts, or cancels when
// `path` is empty. The field is filled whether it has the keyboard focus or
// not; the dialog's own accept then runs as on the operator's OK, default
// suffix, "not found" refusal and overwrite question included (those boxes
// are answered with answerModalWindow). GUI thread.
void answerFileDialogNow(QFileDialog& dialog, const QString& path);

// Answers the next file dialog that opens as a modal window with
// answerFileDialogNow, in the dialog's own event loop. When given, `seen`
// receives what the dialog showed (it must outlive the answer). Call it
// before the code that opens the dialog; several calls answer several
// dialogs in turn. GUI thread.
void answerFileDialog(const QString& path, FileDialogSeen* seen = nullptr);

} // namespace nuvtest
