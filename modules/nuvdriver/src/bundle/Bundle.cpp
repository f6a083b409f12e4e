/*
 * Wraps a bundle buffer, taking payload size and type from its header and freeing the buffer on
 * destruction only if it was handed over as OWNED. A buffer that the constructor refuses is not
 * kept, so freeing it stays with the caller.
 */
#include "bundle/Bundle.h"

#include "alloc/Allocator.h"
#include "util/LittleEndian.h"

#include <cstring>

namespace driver::bundle {

Bundle::Bundle(unsigned char* buffer, unsigned int length, Destructibility d)
{
    if (buffer != nullptr && length > 8 && util::getLe32(buffer) <= length && util::getLe32(buffer) >= 8) {
        buffer_ = buffer;
        // The stored total counts, not `length`: a total of 20 in a 32-byte buffer gives a payload
        // of 12.
        size_ = util::getLe32(buffer) - 8;
        type_ = util::getLe32(buffer + 4);
        power_ = d;
    }
}

Bundle::~Bundle()
{
    if (power_ == OWNED && buffer_ != nullptr) {
        alloc::Allocator::dealloc(buffer_);
    }
}

unsigned char* Bundle::getBuffer() const
{
    return buffer_ != nullptr ? buffer_ + 8 : nullptr;
}

bool Bundle::isUndefined() const
{
    return buffer_ == nullptr || size_ == 0 || type_ == UNDEFINED || power_ == INVALID;
}

// The copy shares this buffer without owning it and must not be used after the owner is gone.
Bundle* Bundle::shallowCopy() const
{
    return new Bundle(buffer_, size_ + 8, buffer_ ? BORROWED : INVALID);
}

Bundle* Bundle::clone() const
{
    if (buffer_ == nullptr) {
        return nullptr;
    }
    unsigned char* copy = alloc::Allocator::alloc(size_ + 8);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, buffer_, size_ + 8);
    return new Bundle(copy, size_ + 8, OWNED);
}

// Reads the header again after the buffer's bytes have changed; on failure the former size and
// type stay.
bool Bundle::decode(unsigned int length)
{
    if (length < 9 || buffer_ == nullptr) {
        return false;
    }
    const unsigned int total = util::getLe32(buffer_);
    if (total > length || total < 8) {
        return false;
    }
    size_ = total - 8;
    type_ = util::getLe32(buffer_ + 4);
    return true;
}

} // namespace driver::bundle
