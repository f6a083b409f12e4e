#pragma once

#include <QObject>

class QFileSystemWatcher;

// Follows the log preferences of the shared preferences file: `logEnabled`
// switches the root logger, `logLevel` sets its level, the log goes to
// "nuvnotify.log" of the suite's log folder. Main thread.
class LogManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Configures the log once and then again whenever the preferences file
    // changes, also after it was replaced on disk (as QSettings saves it).
    // A file that cannot be watched is reported on the Qt debug output.
    void start();
    // Applies the current preferences to the root logger.
    void configure();

private:
    void _onFileChanged();
    void _watchFile();

    QFileSystemWatcher* _watcher = nullptr;
};
