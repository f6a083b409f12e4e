/*
 * Watches one path and, at each change signal, adds the path again if it was dropped, then runs
 * the callback.
 */
#include "FileWatch.h"

#include <QFileSystemWatcher>

QFileSystemWatcher* FileWatch::watch(QObject* parent, const QString& path, std::function<void()> onChange)
{
    auto* watcher = new QFileSystemWatcher(parent);
    watcher->addPath(path);
    // With parent as context, Qt drops the connection when parent is destroyed.
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, parent, [watcher, path, onChange] {
        if (!watcher->files().contains(path))
            watcher->addPath(path);
        onChange();
    });
    return watcher;
}
