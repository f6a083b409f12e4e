#include <nuvcommon/RunGuard.h>

#include <QCryptographicHash>

namespace {

// The segment's bytes are never used: only its existence counts.
constexpr qsizetype kSegmentSize = 8;

// The semaphore held for the life of the object.
class Locked
{
public:
    explicit Locked(QSystemSemaphore& semaphore) : semaphore_(semaphore) { semaphore_.acquire(); }
    ~Locked() { semaphore_.release(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    QSystemSemaphore& semaphore_;
};

} // namespace

RunGuard::RunGuard(const QString& key)
    : _key(key), _lockKey(hashedKey(key, "_memLockKey")), _memoryKey(hashedKey(key, "_sharedmemKey")),
      _sharedMemory(_memoryKey), _lockSemaphore(_lockKey, 1, QSystemSemaphore::Open)
{
    Locked locked(_lockSemaphore);
    // Detaching the last attachment removes a System V segment, so one left
    // by an instance that died attached goes here.
    QSharedMemory leftOver(_memoryKey);
    leftOver.attach(QSharedMemory::ReadWrite);
}

RunGuard::~RunGuard()
{
    release();
}

bool RunGuard::isAnotherRunning()
{
    if (_sharedMemory.isAttached()) {
        return false;
    }
    Locked locked(_lockSemaphore);
    const bool attached = _sharedMemory.attach(QSharedMemory::ReadWrite);
    if (attached) {
        _sharedMemory.detach();
    }
    return attached;
}

bool RunGuard::tryToRun()
{
    if (!_sharedMemory.isAttached() && isAnotherRunning()) {
        return false;
    }
    Locked locked(_lockSemaphore);
    if (_sharedMemory.isAttached()) {
        return true;
    }
    if (_sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite)) {
        return true;
    }
    if (_sharedMemory.isAttached()) {
        _sharedMemory.detach();
    }
    return false;
}

void RunGuard::release()
{
    Locked locked(_lockSemaphore);
    if (_sharedMemory.isAttached()) {
        _sharedMemory.detach();
    }
}

QString RunGuard::hashedKey(const QString& key, const QString& suffix)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(key.toUtf8());
    hash.addData(suffix.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}
