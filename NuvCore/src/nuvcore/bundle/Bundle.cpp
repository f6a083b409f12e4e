#include <nuvcore/bundle/Bundle.h>

#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/BundleRecord.h>
#include <nuvcore/bundle/LifeLine.h>

#include <cstring>
#include <typeinfo>

namespace nuvcore {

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
    return BundleRecord::readHeader(buffer_, length, size_, type_);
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
