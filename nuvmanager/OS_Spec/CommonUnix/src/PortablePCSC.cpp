/*
 * Answers card reader calls from a reader set that tests install in one process-wide slot; while
 * that slot is empty, Initialize and Connect return false.
 */
#include <nuvmanager/PortablePCSC.h>

#include <mutex>

namespace {

std::mutex& testReadersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<PortablePCSC::TestReaders>& testReadersSlot()
{
    static std::shared_ptr<PortablePCSC::TestReaders> readers;
    return readers;
}

std::shared_ptr<PortablePCSC::TestReaders> testReaders()
{
    // The shared pointer is copied under the lock, so the caller's readers stay alive even if
    // another thread replaces the slot afterwards.
    const std::lock_guard<std::mutex> lock(testReadersMutex());
    return testReadersSlot();
}

} // namespace

void PortablePCSC::setReadersForTests(std::shared_ptr<TestReaders> readers)
{
    const std::lock_guard<std::mutex> lock(testReadersMutex());
    testReadersSlot() = std::move(readers);
}

PortablePCSC::PortablePCSC() : _readers(std::make_unique<ReaderList>()) {}

PortablePCSC::~PortablePCSC() = default;

bool PortablePCSC::Initialize()
{
    const std::shared_ptr<TestReaders> readers = testReaders();
    if (!readers) {
        return false;
    }
    *_readers = readers->names();
    return true;
}

bool PortablePCSC::Connect(const std::string& readerName)
{
    // Asks the slot afresh rather than the list Initialize filled; an empty slot gives false
    // before connect is reached.
    const std::shared_ptr<TestReaders> readers = testReaders();
    return readers && readers->connect(readerName);
}

bool PortablePCSC::Disconnect(bool /*eject*/)
{
    return false;
}

std::string PortablePCSC::LastErrorMsg() const
{
    return {};
}
