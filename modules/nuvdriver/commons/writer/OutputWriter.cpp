/*
 * Gathers bytes in one fixed buffer, filled from the front, and passes them to a callback in a
 * single call. Every addition goes through reserve, which checks the state and the room; write is
 * a reserve followed by a copy. flush hands over the filled part and empties the buffer, whatever
 * the callback took. Both a buffer and a callback must be set before anything can be added.
 */
#include "OutputWriter.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"

#include <cstring>

namespace driver::writer {

OutputWriter::OutputWriter(unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] +OutputWriter (%lx)",
                  reinterpret_cast<unsigned long>(this));
    // A failed allocation does not throw: the object lives on with capacity 0, and reserve refuses
    // every request until a later setBufferSize succeeds.
    if (!setBufferSize(size)) {
        NuvLog::print(LOG_ERROR_T, "[OutputWriter::OutputWriter] Constructor failed\tPTR: %lx  sz : %lu",
                      reinterpret_cast<unsigned long>(this), static_cast<unsigned long>(size));
    }
}

OutputWriter::~OutputWriter()
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] -OutputWriter (%lx)",
                  reinterpret_cast<unsigned long>(this));
    if (buffer_ != nullptr) {
        alloc::Allocator::dealloc(buffer_);
    }
}

bool OutputWriter::setBufferSize(unsigned int size)
{
    // The size can be set only once, since replacing the buffer would lose waiting bytes and break
    // pointers handed out by reserve. After a failed allocation buffer_ is still null, so another
    // try is allowed.
    if (buffer_ != nullptr) {
        return false;
    }
    buffer_ = alloc::Allocator::alloc(size);
    capacity_ = buffer_ != nullptr ? size : 0;
    return buffer_ != nullptr;
}

bool OutputWriter::setWriter(WriteCallback writer)
{
    // Null is accepted as well and makes reserve and flush refuse until a callback is set.
    writer_ = writer;
    return true;
}

unsigned int OutputWriter::write(unsigned char* data, unsigned int size)
{
    // No data takes no room (and is logged as refused).
    unsigned char* room = reserve(data != nullptr ? size : 0);
    if (room != nullptr) {
        std::memcpy(room, data, size);
        return size;
    }
    return 0;
}

unsigned char* OutputWriter::reserve(unsigned int size)
{
    // fill_ never exceeds capacity_, so the subtraction cannot wrap, whereas fill_ + size could.
    // With capacity 100 and fill 60, a request for 40 fits and one for 41 is refused.
    if (writer_ != nullptr && buffer_ != nullptr && size > 0 && size <= capacity_ - fill_) {
        unsigned char* room = buffer_ + fill_;
        fill_ += size;
        return room;
    }
    NuvLog::print(
        LOG_ERROR_T,
        "[OutputWriter::write] ERROR - writer:%lx | buffer:%lx | current size:%ld | size to add:%ld | max "
        "size: %ld (%d:%s)",
        reinterpret_cast<unsigned long>(writer_), reinterpret_cast<unsigned long>(buffer_),
        static_cast<long>(fill_), static_cast<long>(size), static_cast<long>(capacity_), __LINE__,
        "modules/nuvdriver/commons/writer/OutputWriter");
    return nullptr;
}

bool OutputWriter::flush()
{
    NuvLog::print(LOG_DEBUG_T, "[OutputWriter::flush] - (this:%lx w:%lx b:%lx s:%lu)",
                  reinterpret_cast<unsigned long>(this), reinterpret_cast<unsigned long>(writer_),
                  reinterpret_cast<unsigned long>(buffer_), static_cast<unsigned long>(fill_));
    // An empty buffer also counts as failure, so flushing twice in a row returns false the second
    // time.
    if (writer_ == nullptr || buffer_ == nullptr || fill_ == 0) {
        NuvLog::print(LOG_WARNING_T, "[OutputWriter::flush] WARNING unable to flush data (invalid state)");
        return false;
    }
    const unsigned int sent = writer_(buffer_, fill_);
    const bool complete = sent == fill_;
    if (!complete) {
        NuvLog::print(LOG_WARNING_T,
                      "[OutputWriter::flush] WARNING partial flush (to send: %lu bytes - sent: %lu bytes)",
                      static_cast<unsigned long>(fill_), static_cast<unsigned long>(sent));
    }
    // The buffer is emptied even after a partial send: if the callback takes 60 of 100 bytes, the
    // other 40 are dropped and not sent again.
    resetBuffer();
    return complete;
}

void OutputWriter::resetBuffer()
{
    fill_ = 0;
}

} // namespace driver::writer
