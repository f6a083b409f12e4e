#include <nuvcore/bundle/BufferBundleEncoder.h>

#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/BundleRecord.h>
#include <nuvcore/bundle/LifeLine.h>

#include <cstddef>
#include <cstring>
#include <typeinfo>

namespace nuvcore {

namespace {

void logNothingToDo()
{
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("[BufferBundleEncoder::digest] [null buffer - nothing to do]");
}

// An empty payload builds nothing and is a failure: a header-only record is
// not a bundle that anyone can wrap.
bool hasPayload(const unsigned char* data, unsigned int length)
{
    if (length == 0) {
        logNothingToDo();
        return false;
    }
    if (data == nullptr) {
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::digest] [fail] [no data for a length of %?u]", length);
        return false;
    }
    return true;
}

} // namespace

BufferBundleEncoder::BufferBundleEncoder(bool ownsBuffer) : ownsBuffer_(ownsBuffer)
{
    LifeLine::construct(typeid(*this), this);
}

BufferBundleEncoder::~BufferBundleEncoder()
{
    if (ownsBuffer_) {
        release();
    }
    LifeLine::destruct(typeid(*this), this);
}

void BufferBundleEncoder::release()
{
    if (buffer != nullptr) {
        Allocator::dealloc(buffer);
    }
    buffer = nullptr;
    size = 0;
}

unsigned int BufferBundleEncoder::declareSize(unsigned int dataSize)
{
    LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log(
            "[BufferBundleEncoder::declareSize] [preparing a buffer of size(size header): (%z) + size(header "
            "fnct): (%?u) + size(data): %?u]",
            std::size_t{4}, 4u, dataSize);
    // An owning encoder's earlier record would otherwise be lost; a record
    // handed over (not owned) is its taker's.
    if (ownsBuffer_) {
        release();
    }
    buffer = nullptr;
    if (dataSize > kMaxDataSize) {
        size = 0;
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::declareSize] [fail]");
        return 0;
    }
    size = dataSize + kHeaderSize;
    buffer = Allocator::alloc(size);
    if (buffer == nullptr) {
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::declareSize] [fail]");
        return 0;
    }
    BundleRecord::writeLittleEndian32(buffer, size);
    return 4;
}

bool BufferBundleEncoder::begin(DeclarationType type, unsigned int length, unsigned int extra)
{
    if (length > kMaxDataSize - extra) {
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::digest] [fail] [data too large: %?u]", length);
        return false;
    }
    const unsigned int typeOffset = declareSize(length + extra);
    if (typeOffset == 0) {
        return false;
    }
    BundleRecord::writeLittleEndian32(buffer + typeOffset, type);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char* data, unsigned int length)
{
    if (!hasPayload(data, length) || !begin(type, length, 0)) {
        return false;
    }
    std::memcpy(buffer + kHeaderSize, data, length);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, std::stringstream* stream)
{
    if (stream == nullptr) {
        logNothingToDo();
        return false;
    }
    stream->seekg(0, std::ios::end);
    const std::streamoff end = stream->tellg();
    stream->seekg(0, std::ios::beg);
    if (end <= 0 || !*stream) {
        stream->clear();
        logNothingToDo();
        return false;
    }
    if (static_cast<unsigned long long>(end) > kMaxDataSize) {
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::digest] [fail] [data too large: %?d]", static_cast<long long>(end));
        return false;
    }
    const auto length = static_cast<unsigned int>(end);
    if (!begin(type, length, 0)) {
        return false;
    }
    stream->read(reinterpret_cast<char*>(buffer + kHeaderSize), length);
    if (static_cast<unsigned long long>(stream->gcount()) != length) {
        // The record was never handed out: drop it whoever would have owned it.
        stream->clear();
        release();
        LogMessage("", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("[BufferBundleEncoder::digest] [fail] [stream read short]");
        return false;
    }
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char* data, unsigned int length,
                                 unsigned int width, unsigned int height, int bitsPerPixel)
{
    if (!hasPayload(data, length) || !begin(type, length, 12)) {
        return false;
    }
    BundleRecord::writeWords(buffer + kHeaderSize, {width, height, static_cast<std::uint32_t>(bitsPerPixel)});
    std::memcpy(buffer + kHeaderSize + 12, data, length);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, unsigned char track, unsigned char* data,
                                 unsigned int length)
{
    if (!hasPayload(data, length) || !begin(type, length, 1)) {
        return false;
    }
    buffer[kHeaderSize] = track;
    std::memcpy(buffer + kHeaderSize + 1, data, length);
    return true;
}

bool BufferBundleEncoder::digest(DeclarationType type, int first, int second, int third, int fourth,
                                 int fifth)
{
    if (!begin(type, 20, 0)) {
        return false;
    }
    const int values[] = {first, second, third, fourth, fifth};
    for (std::size_t i = 0; i < 5; ++i) {
        BundleRecord::writeLittleEndian32(buffer + kHeaderSize + 4 * i,
                                          static_cast<std::uint32_t>(values[i]));
    }
    return true;
}

} // namespace nuvcore
