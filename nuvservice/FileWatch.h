#pragma once

#include <QString>

#include <functional>

class QFileSystemWatcher;
class QObject;

// Follows one file on the main thread's event loop.
class FileWatch
{
public:
    FileWatch() = delete;

    // A new watcher, child of `parent`, that calls `onChange` after each
    // change of `path`. The service's rewrites replace the file (temporary
    // file and rename), which ends the watch of the old one, so the path is
    // watched again after each change.
    static QFileSystemWatcher* watch(QObject* parent, const QString& path, std::function<void()> onChange);
};
