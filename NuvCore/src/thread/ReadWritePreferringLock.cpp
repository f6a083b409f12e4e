#include <nuvcore/thread/ReadWritePreferringLock.h>

namespace nuvcore::thread {

ReadWritePreferringLock::ReadWritePreferringLock() = default;

void ReadWritePreferringLock::readLock()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    while (writer_)
        condition_.wait(mutex_);
    ++readers_;
}

void ReadWritePreferringLock::readUnlock()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    if (--readers_ == 0)
        condition_.broadcast();
}

void ReadWritePreferringLock::writeLock()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    while (writer_)
        condition_.wait(mutex_);
    // Raised before the readers drain: from here no new reader enters.
    writer_ = true;
    while (readers_ > 0)
        condition_.wait(mutex_);
}

void ReadWritePreferringLock::writeUnlock()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    writer_ = false;
    condition_.broadcast();
}

} // namespace nuvcore::thread
