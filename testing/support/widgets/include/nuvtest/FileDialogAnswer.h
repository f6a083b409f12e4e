#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace nuvtest {

// Answers the next file dialog that opens as the application's modal
// window, as the operator would: selects `path` and accepts, or cancels when
// `path` is empty. When given, `filters` receives the dialog's name filters
// (it must outlive the answer). Call it before the code that opens the
// dialog; the answer comes from that dialog's own event loop. GUI thread.
inline void answerFileDialog(const QString& path, QStringList* filters = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path, filters] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (filters != nullptr) {
            *filters = dialog->nameFilters();
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    timer->start();
}

} // namespace nuvtest
