/*
 * Gathers output in one growing buffer: setBufferSize and setWriter come first, then write appends
 * at filled_, unwrite cuts bytes out again and flush passes the result to the sink. filled_ stays
 * at or below capacity_, which the unsigned subtractions here rely on. flush leaves the contents
 * in place, so resetBuffer(true) must follow before the next card is collected.
 */
#include "output/BufferedOutputWriter.h"

#include "log/LifeLine.h"
#include "log/PrnLog.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <climits>
#include <cstring>

namespace nuvprn::processor::raw::output {

namespace {
// flush's own error result, for nothing to send or a sink that took fewer bytes than offered;
// other nonzero results come from the sink.
constexpr int kFlushFailed = 61;
}

BufferedOutputWriter::BufferedOutputWriter()
{
    log::LifeLine::construct(L"BufferedOutputWriter", this);
}

BufferedOutputWriter::BufferedOutputWriter(unsigned capacity) : BufferedOutputWriter()
{
    setBufferSize(capacity);
}

BufferedOutputWriter::~BufferedOutputWriter()
{
    alloc::Allocator::dealloc(buffer_);
    log::LifeLine::destruct(L"BufferedOutputWriter", this);
}

// Works once: with a buffer in place it answers false and leaves that buffer and its contents
// alone.
bool BufferedOutputWriter::setBufferSize(unsigned capacity)
{
    if (buffer_ != nullptr || capacity == 0) {
        return false;
    }
    buffer_ = alloc::Allocator::alloc(capacity);
    if (buffer_ == nullptr) {
        return false;
    }
    log::LifeLine::allocated(L"BufferedOutputWriter::setBufferSize", L"buffer", buffer_);
    capacity_ = capacity;
    filled_ = 0;
    return true;
}

bool BufferedOutputWriter::setWriter(writer::IWriter<unsigned char*>* sink)
{
    sink_ = sink;
    return true;
}

bool BufferedOutputWriter::makeRoom(unsigned length)
{
    // Compares against the free space, since filled_ + length could wrap around and seem to fit.
    if (length <= capacity_ - filled_) {
        return true;
    }
    if (length > UINT_MAX - filled_) {
        return false;
    }
    // The card's size is estimated ahead; commands beyond its margin (long
    // passthrough data) grow the buffer instead of being cut off.
    const unsigned needed = filled_ + length;
    // Doubling keeps many small writes from copying the buffer each time. At capacity 1000 with
    // 900 filled, 200 more bytes grow it to 2000, while 5000 more need 5900 and get exactly that.
    // Above half of UINT_MAX the doubled value is capped so that it cannot wrap.
    const unsigned doubled = capacity_ > UINT_MAX / 2 ? UINT_MAX : 2 * capacity_;
    const unsigned capacity = needed > doubled ? needed : doubled;
    // The old buffer is freed after the copy, so a failed allocation leaves the collected bytes
    // and the capacity as they were.
    unsigned char* grown = alloc::Allocator::alloc(capacity);
    if (grown == nullptr) {
        return false;
    }
    if (filled_ > 0) {
        std::memcpy(grown, buffer_, filled_);
    }
    alloc::Allocator::dealloc(buffer_);
    log::InternalLog::print(
        log::DEBUG, L"[RAWPROCESSOR] [BufferedOutputWriter::write] [buffer grown from %u to %u bytes]",
        capacity_, capacity);
    buffer_ = grown;
    capacity_ = capacity;
    return true;
}

// Answers the bytes taken; 0 stands for a refused write as well as an empty one. `data` must not
// point into buffer_, because makeRoom may free it before the copy.
int BufferedOutputWriter::write(void*, void* data, unsigned length)
{
    if (sink_ == nullptr || buffer_ == nullptr || (data == nullptr && length > 0) || !makeRoom(length)) {
        log::InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [BufferedOutputWriter::write] [ERROR - writer:%lx | buffer:%lx | "
            L"current size:%ld | size to add:%ld | max size: %ld]",
            log::logPtr(sink_), log::logPtr(buffer_), static_cast<long>(filled_), static_cast<long>(length),
            static_cast<long>(capacity_));
        return 0;
    }
    if (length > 0) {
        std::memcpy(buffer_ + filled_, data, length);
    }
    filled_ += length;
    return static_cast<int>(length);
}

int BufferedOutputWriter::unwrite(void*, unsigned index, unsigned count)
{
    // index is tested first so that filled_ - index cannot wrap. A range that reaches the end of
    // the filled bytes is refused.
    if (sink_ == nullptr || buffer_ == nullptr || count == 0 || index >= filled_ ||
        count >= filled_ - index) {
        log::InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [BufferedOutputWriter::unwrite] [ERROR - index:%u | count:%u | "
            L"current size:%u]",
            index, count, filled_);
        return 0;
    }
    // The two ranges may overlap, hence memmove. With 10 bytes filled, index 2 and count 3, bytes
    // 5 to 9 move to 2 to 6 and 7 remain.
    std::memmove(buffer_ + index, buffer_ + index + count, filled_ - index - count);
    filled_ -= count;
    return static_cast<int>(count);
}

int BufferedOutputWriter::flush(void*)
{
    if (sink_ == nullptr || buffer_ == nullptr || filled_ == 0) {
        log::InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [BufferedOutputWriter::flush] [ERROR - writer:%lx | buffer:%lx | "
            L"current size:%u]",
            log::logPtr(sink_), log::logPtr(buffer_), filled_);
        return kFlushFailed;
    }
    // Runs ahead of the sink, so PrnLog gets the bytes even when Write fails.
    log::PrnLog::pushPrn(buffer_, filled_);
    unsigned written = 0;
    const int result = sink_->Write(buffer_, filled_, &written);
    if (result != 0) {
        return result;
    }
    return written == filled_ ? 0 : kFlushFailed;
}

void BufferedOutputWriter::resetBuffer(bool clear)
{
    if (buffer_ != nullptr) {
        // Must come before filled_ is set to 0, as it clears just the filled part. Without `clear`
        // the fill level stays, and later writes go after the zeroed bytes.
        std::memset(buffer_, 0, filled_);
    }
    if (clear) {
        filled_ = 0;
    }
}

} // namespace nuvprn::processor::raw::output
