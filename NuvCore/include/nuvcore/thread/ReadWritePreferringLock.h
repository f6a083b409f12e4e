#pragma once

#include <Poco/Condition.h>
#include <Poco/Mutex.h>

namespace nuvcore::thread {

// A read/write lock in which a waiting writer holds back every new reader.
// Not re-entrant; every lock call must be paired with its unlock. All calls
// block until they hold the lock; a mutex failure throws Poco::SystemException.
class ReadWritePreferringLock
{
public:
    ReadWritePreferringLock();

    void readLock();
    void readUnlock();
    void writeLock();
    void writeUnlock();

private:
    int readers_ = 0;
    bool writer_ = false;
    Poco::Mutex mutex_;
    Poco::Condition condition_;
};

} // namespace nuvcore::thread
