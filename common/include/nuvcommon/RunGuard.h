#pragma once

#include <QString>

// Lets a program refuse to run twice for the same key on this computer, for
// every user: an instance holds a write lock on a lock file of the key, an
// open-file-description lock that the kernel drops when the process ends in
// any way (exit, SIGTERM, SIGKILL), so nothing is ever left to clean up.
//
// The lock file is "nuvara-guard-" and the SHA-1 digest of the key, ".lock",
// in the fixed temporary folder "/tmp" (moved by NUVARA_ROOT, never by
// TMPDIR, so that the users of one computer meet in it). Whoever comes first
// makes it, mode 0666 whatever the umask; it stays there. The guard follows
// no symbolic link and opens nothing but a regular file; it never writes,
// truncates or removes the file. Failures show in the results and in
// errorString(). Nothing blocks. One thread.
class RunGuard
{
public:
    // Only names the lock file; touches nothing.
    explicit RunGuard(const QString& key);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // True when another guard (of this or any process) holds the lock, never
    // when this one does. Takes no lock itself, so it never disturbs a
    // tryToRun() of another process; false when the lock file is missing or
    // cannot be opened (errorString() then says why).
    bool isAnotherRunning();
    // True when this guard now holds the lock (also when it already did);
    // false when another holds it (errorString() empty) or the lock file
    // cannot be made, opened or locked (errorString() says why).
    bool tryToRun();
    // Gives the lock up; the file stays.
    void release();

    // The lock file's path.
    const QString& lockFilePath() const { return _lockFilePath; }
    // Why the last isAnotherRunning() or tryToRun() could not use the lock
    // file, naming it and the reason; empty when it could.
    const QString& errorString() const { return _errorString; }

private:
    // 40 lower-case hexadecimal digits of SHA-1 over the UTF-8 bytes of
    // key and suffix.
    static QString hashedKey(const QString& key, const QString& suffix);

    // Opens the lock file for writing (making it first when it is missing, and
    // its folder when a private root has none); -1 with _errorString set when
    // it cannot.
    int openLockFile(bool create);

    const QString _key;
    const QString _lockFilePath;
    // The open lock file while this guard holds the lock, else -1.
    int _fd = -1;
    QString _errorString;
};
