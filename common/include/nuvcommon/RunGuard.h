#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

// Lets a program refuse to run twice for the same key on this computer: a
// system-wide shared-memory segment exists while an instance holds it, and a
// system-wide semaphore makes each test and change of it atomic between
// processes. Both system names are SHA-1 digests of the key, the same in
// every program and run. Failures of the system objects show only in the
// results. One thread.
class RunGuard
{
public:
    // Also frees a segment that an instance left behind when it ended
    // without letting go (killed); one held by a live instance stays.
    explicit RunGuard(const QString& key);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // True when another guard holds the segment (never when this one does).
    bool isAnotherRunning();
    // True when this guard now holds the segment; false when another holds
    // it or it cannot be created.
    bool tryToRun();
    // Gives the segment up.
    void release();

private:
    // 40 lower-case hexadecimal digits of SHA-1 over the UTF-8 bytes of
    // key and suffix.
    static QString hashedKey(const QString& key, const QString& suffix);

    const QString _key;
    const QString _lockKey;
    const QString _memoryKey;
    QSharedMemory _sharedMemory;
    QSystemSemaphore _lockSemaphore;
};
