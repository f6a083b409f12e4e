/*
 * Builds one bundle record in memory: a 4-byte total length, a 4-byte type, then the payload, with
 * numbers in little-endian order. Each digest overload works out its payload length, has begin()
 * allocate the record and write the header through declareSize(), then fills in the payload behind
 * it. The finished record is left in buffer and length until the next one replaces it. The owns
 * flag decides whether the encoder frees its record or leaves that to whoever took it.
 */
#include <nuvprn/bundle/BufferBundleEncoder.h>

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <nuvcore/bundle/BundleRecord.h>

#include <cstring>

namespace nuvprn::bundle {

using nuvcore::BundleRecord;

BufferBundleEncoder::BufferBundleEncoder(bool owns) : owns_(owns)
{
    log::InternalLog::print(log::TRACE,
                            L"[RAWPROCESSOR] [BufferBundleEncoder::BufferBundleEncoder] [Object LifeLine] "
                            L"[+BufferBundleEncoder (%lx)]",
                            log::logPtr(this));
}

BufferBundleEncoder::~BufferBundleEncoder()
{
    // Without ownership the record outlives the encoder, and its taker has to give it back to the
    // Allocator.
    if (owns_) {
        release();
    }
    log::InternalLog::print(log::TRACE,
                            L"[RAWPROCESSOR] [BufferBundleEncoder::~BufferBundleEncoder] [Object LifeLine] "
                            L"[-BufferBundleEncoder (%lx)]",
                            log::logPtr(this));
}

// Clearing both fields after the free keeps a later release() or the destructor from freeing the
// same record twice.
void BufferBundleEncoder::release()
{
    alloc::Allocator::dealloc(buffer);
    buffer = nullptr;
    length = 0;
}

// Empty input counts as success, but no record is made and buffer and length stay as they were, so
// true alone doesn't prove that a new record exists.
bool BufferBundleEncoder::nothingToDo() const
{
    log::InternalLog::print(log::DEBUG, L"[BufferBundleEncoder::digest] [null buffer - nothing to do]");
    return true;
}

// Returns the offset where the type belongs, 4, or 0 on failure, when buffer is null and length 0.
// A payload of 12 allocates 20 bytes and stores 20 in the first four, since the stored length
// counts the header too.
unsigned BufferBundleEncoder::declareSize(unsigned payloadLength)
{
    log::InternalLog::print(
        log::DEBUG,
        L"[BufferBundleEncoder::declareSize] [preparing a buffer of size(size header): (%lu) + "
        L"size(header fnct): (%lu) + size(data): %lu]",
        4ul, 4ul, static_cast<unsigned long>(payloadLength));
    // An owned earlier record would be lost; one not owned is its taker's.
    if (owns_) {
        release();
    }
    buffer = nullptr;
    length = 0;
    if (payloadLength > kMaxPayloadSize) {
        log::InternalLog::print(log::WARNING,
                                L"[BufferBundleEncoder::declareSize] [WARNING payload too large: %lu]",
                                static_cast<unsigned long>(payloadLength));
        return 0;
    }
    unsigned char* record = alloc::Allocator::alloc(payloadLength + kHeaderSize);
    if (record == nullptr) {
        log::InternalLog::print(log::DEBUG, L"[BufferBundleEncoder::declareSize] [fail]");
        return 0;
    }
    buffer = record;
    length = payloadLength + kHeaderSize;
    BundleRecord::writeLittleEndian32(buffer, length);
    return 4;
}

bool BufferBundleEncoder::begin(DeclarationType type, unsigned payload)
{
    const unsigned typeOffset = declareSize(payload);
    if (typeOffset == 0) {
        return false;
    }
    BundleRecord::writeLittleEndian32(buffer + typeOffset, type);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char* data, unsigned dataLength)
{
    if (dataLength == 0) {
        return nothingToDo();
    }
    // Null data is refused before begin() runs, so an earlier record survives this failure,
    // whereas a failure inside begin() has already dropped it.
    if (data == nullptr || !begin(type, dataLength)) {
        return false;
    }
    std::memcpy(buffer + kHeaderSize, data, dataLength);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, std::stringstream* stream)
{
    if (stream == nullptr) {
        return false;
    }
    // The length is found by seeking to the end, then the whole stream is read from its start,
    // wherever the caller's read position was.
    stream->seekg(0, std::ios::end);
    const std::streamoff end = stream->tellg();
    stream->seekg(0, std::ios::beg);
    // tellg() gives -1 on a failed stream. Clearing the error flags leaves the stream usable for
    // the caller.
    if (end < 0 || !*stream) {
        stream->clear();
        return false;
    }
    if (end == 0) {
        return nothingToDo();
    }
    // Compared in 64 bits before the narrowing below, which would otherwise cut a huge length down
    // to a small one that passes.
    if (static_cast<unsigned long long>(end) > kMaxPayloadSize) {
        log::InternalLog::print(log::WARNING,
                                L"[BufferBundleEncoder::digest] [WARNING stream too large: %lld]",
                                static_cast<long long>(end));
        return false;
    }
    const auto payload = static_cast<unsigned>(end);
    if (!begin(type, payload)) {
        return false;
    }
    stream->read(reinterpret_cast<char*>(buffer + kHeaderSize), payload);
    if (static_cast<unsigned long long>(stream->gcount()) != payload) {
        stream->clear();
        // Released whatever owns_ says: the half-filled record was allocated just above and nobody
        // can have taken it yet.
        release();
        return false;
    }
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char* pixels, unsigned pixelLength,
                                 unsigned width, unsigned height, int bitsPerPixel)
{
    if (pixelLength == 0) {
        return nothingToDo();
    }
    // The limit is lowered by 12 instead of adding 12 to pixelLength, because the sum could wrap
    // round. With 100 pixel bytes the payload is 112, the record 120, and the pixels start at
    // offset 20, after width, height and depth.
    if (pixels == nullptr || pixelLength > kMaxPayloadSize - 12 || !begin(type, pixelLength + 12)) {
        return false;
    }
    BundleRecord::writeWords(buffer + kHeaderSize, {width, height, static_cast<std::uint32_t>(bitsPerPixel)});
    std::memcpy(buffer + kHeaderSize + 12, pixels, pixelLength);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char track, unsigned char* data,
                                 unsigned dataLength)
{
    if (dataLength == 0) {
        return nothingToDo();
    }
    // One payload byte goes to the track number: 10 data bytes make a payload of 11 and a record
    // of 19, with the data from offset 9.
    if (data == nullptr || dataLength > kMaxPayloadSize - 1 || !begin(type, dataLength + 1)) {
        return false;
    }
    buffer[kHeaderSize] = track;
    std::memcpy(buffer + kHeaderSize + 1, data, dataLength);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, int left, int top, int right, int bottom, int band)
{
    // Five 4-byte values make the 20 bytes, so band lands at record offset 24. Negative
    // coordinates are stored as their two's complement bits.
    if (!begin(type, 20)) {
        return false;
    }
    const int values[] = {left, top, right, bottom, band};
    for (unsigned i = 0; i < 5; ++i) {
        BundleRecord::writeLittleEndian32(buffer + kHeaderSize + 4 * i,
                                          static_cast<std::uint32_t>(values[i]));
    }
    return true;
}

} // namespace nuvprn::bundle
