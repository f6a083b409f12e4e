#pragma once

#include <QObject>

class QFileSystemWatcher;
class TRMXService;

// The per-job telemetry switch, TRMXService.enableTelemetry of the properties
// file (default true). One instance per process, made on the main thread by
// the application; enabled() may be read from any thread.
class TelemetryManager : public QObject
{
public:
    // Creates the instance on the first call with an application; null while
    // none exists and `application` is null. Later calls answer the same one.
    static TelemetryManager* getInstance(TRMXService* application);
    // Null until the instance was created.
    static TelemetryManager* getInstance();
    // Deletes the instance, if any, once nothing reads it any more (the end
    // of the main loop of the application whose properties it follows, after
    // its slices): it never outlives that application, and a later
    // getInstance(application) makes a new one.
    static void release();

    // Reloads the properties file and, the first time, watches it.
    void start();
    void _configure();
    // True when absent.
    bool enabled() const;
    // Rewrites the switch in the properties file (an absent key is not
    // added); the configuration follows once the watcher's reload has run.
    bool setEnabled(bool on);

private:
    explicit TelemetryManager(TRMXService* application);

    TRMXService* application_;
    QFileSystemWatcher* watcher_ = nullptr;
};
