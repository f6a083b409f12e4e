#pragma once

#include <QObject>

class QFileSystemWatcher;
class TRMXService;

// Configures the shared logger from the service's properties file, follows
// changes of that file while the service runs, and writes log levels into
// the properties file and driver.conf. Lives on the main thread. Once
// started, the log lines are written off the threads that log them
// (nuvcore::Log::setAsynchronous); the manager's end writes what is queued.
class LogManager : public QObject
{
public:
    // The levels setLevel takes.
    static constexpr int kLowestLevel = 0;
    static constexpr int kHighestLevel = 8;

    explicit LogManager(TRMXService* application);
    ~LogManager() override;

    // Switches the service log on at 7 when driver.conf (the process's own)
    // has its logs on, configures the logger, watches the properties file
    // and switches the asynchronous writing on. Called once.
    void start(bool console);
    // Levels 0 (off, the configured level kept) to 8; false, nothing
    // written, for any other level or when a file cannot be written. A
    // driver.conf that is not the process's own is replaced by a new one.
    bool setLevel(int level);
    // TRMXService.loglevel, 7 when absent.
    int level() const;

    void _configure();
    bool _setServiceLog(int level);
    bool _setDriverLog(int level);

private:
    TRMXService* application_;
    QFileSystemWatcher* watcher_ = nullptr;
    bool fileOutputSet_ = false;
    bool console_ = false;
};
