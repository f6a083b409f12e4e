#include "bundle/Bundle.h"

#include "bundle/Allocator.h"
#include "bundle/LifeLine.h"

#include <cstring>
#include <typeinfo>

namespace nuvcore {

namespace {

// The header words are read byte by byte: a bundle may sit at any offset of
// a stream, so its buffer need not be aligned.
std::uint32_t readLittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

Bundle::Bundle(unsigned char* buffer, unsigned int length, Destructibility destructibility)
    : buffer_(buffer), destructibility_(destructibility)
{
    LifeLine::construct(typeid(*this), this);
    if (!readHeader(length)) {
        buffer_ = nullptr;
        size_ = 0;
        type_ = UNDEFINED;
        destructibility_ = Destructibility::Undefined;
    }
}

Bundle::~Bundle()
{
    LifeLine::startDestruct(typeid(*this), this);
    if (destructibility_ == Destructibility::Owned) {
        Allocator::dealloc(buffer_);
    }
    LifeLine::destruct(typeid(*this), this);
}

bool Bundle::readHeader(unsigned int length)
{
    if (buffer_ == nullptr || length <= kHeaderSize) {
        return false;
    }
    const std::uint32_t total = readLittleEndian32(buffer_);
    // A total below the header's own size would give a negative payload size.
    if (total < kHeaderSize || total > length) {
        return false;
    }
    size_ = total - kHeaderSize;
    type_ = readLittleEndian32(buffer_ + 4);
    return true;
}

int Bundle::decode(unsigned int length)
{
    return readHeader(length) ? 0 : 1;
}

Bundle* Bundle::shallowCopy() const
{
    return new Bundle(buffer_, buffer_ == nullptr ? 0 : size_ + kHeaderSize, Destructibility::Borrowed);
}

Bundle* Bundle::clone() const
{
    // A record without payload would not wrap again (a bundle needs 9 bytes).
    if (buffer_ == nullptr || size_ == 0) {
        return nullptr;
    }
    const unsigned int total = size_ + kHeaderSize;
    unsigned char* copy = Allocator::alloc(total);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, buffer_, total);
    return new Bundle(copy, total, Destructibility::Owned);
}

unsigned char* Bundle::getBuffer() const
{
    return buffer_ == nullptr ? nullptr : buffer_ + kHeaderSize;
}

bool Bundle::isUndefined() const
{
    if (buffer_ == nullptr || size_ == 0 || type_ == UNDEFINED) {
        return true;
    }
    return destructibility_ == Destructibility::Undefined;
}

} // namespace nuvcore
