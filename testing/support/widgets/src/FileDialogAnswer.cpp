#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/ModalWindows.h>

#include <gtest/gtest.h>

#include <QLineEdit>

namespace nuvtest {

void answerFileDialogNow(QFileDialog& dialog, const QString& path)
{
    if (path.isEmpty()) {
        dialog.reject();
        return;
    }
    // selectFile() leaves the field as it is once the field has the focus,
    // which it takes a few milliseconds after the dialog opens: the name is
    // typed into the field itself.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr) {
        ADD_FAILURE() << "The file dialog \"" << dialog.windowTitle().toStdString()
                      << "\" has no file-name field (a native dialog?)";
        dialog.reject();
        return;
    }
    dialog.selectFile(path);
    field->setText(path);
    // The file dialog's own accept (protected there), as its OK button runs it.
    static_cast<QDialog&>(dialog).accept();
}

void answerFileDialog(const QString& path, FileDialogSeen* seen)
{
    answerModalWindow<QFileDialog>([path, seen](QFileDialog& dialog) {
        if (seen != nullptr) {
            *seen = {true, dialog.windowTitle(), dialog.directory().absolutePath(), dialog.nameFilters(),
                     dialog.options()};
        }
        answerFileDialogNow(dialog, path);
    });
}

} // namespace nuvtest
