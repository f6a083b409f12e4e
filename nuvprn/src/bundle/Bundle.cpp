/*
 * Wraps one bundle record, header and payload in a single buffer, and gives access to its type and
 * payload. The constructor checks the header and turns the object into an empty, invalid bundle
 * when that fails. Destructibility then settles who frees the buffer: only an OWNED bundle does
 * so. Copies are either borrowed views of the same buffer or deep copies with their own.
 */
#include <nuvprn/bundle/Bundle.h>

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <nuvcore/bundle/BundleRecord.h>

#include <cstring>

namespace nuvprn::bundle {

Bundle::Bundle(unsigned char* buffer, unsigned length, Destructibility destructibility)
    : buffer_(buffer), destructibility_(destructibility)
{
    log::InternalLog::print(log::TRACE, L"[RAWPROCESSOR] [Bundle::Bundle] [Object LifeLine] [+Bundle (%lx)]",
                            log::logPtr(this));
    // A rejected buffer is forgotten, not freed, whatever destructibility was passed in.
    if (!validate(length)) {
        buffer_ = nullptr;
        size_ = 0;
        type_ = UNDEFINED_TYPE;
        destructibility_ = INVALID;
    }
}

Bundle::~Bundle()
{
    log::InternalLog::print(
        log::TRACE, L"[RAWPROCESSOR] [Bundle::~Bundle] [Object LifeLine] [Start destruction : Bundle (%lx)]",
        log::logPtr(this));
    if (destructibility_ == OWNED) {
        alloc::Allocator::dealloc(buffer_);
    }
    log::InternalLog::print(log::TRACE, L"[RAWPROCESSOR] [Bundle::~Bundle] [Object LifeLine] [-Bundle (%lx)]",
                            log::logPtr(this));
}

bool Bundle::validate(unsigned length)
{
    return nuvcore::BundleRecord::readHeader(buffer_, length, size_, type_);
}

// Repeats the header check alone: a failure here doesn't reset the bundle to INVALID as the
// constructor does.
int Bundle::decode(unsigned length)
{
    return validate(length) ? 0 : 1;
}

// The copy points into this bundle's buffer, so it must not be used after the owner is gone.
Bundle* Bundle::shallowCopy()
{
    return new Bundle(buffer_, buffer_ == nullptr ? 0 : size_ + kHeaderSize, BORROWED);
}

Bundle* Bundle::clone()
{
    if (buffer_ == nullptr) {
        return new Bundle(nullptr, 0, INVALID);
    }
    // A record without payload gets one spare zero byte, as a bundle needs 9
    // bytes to wrap: the copy keeps its type.
    const unsigned total = size_ + kHeaderSize;
    // An empty record has a total of 8 and is copied into 9 bytes.
    const unsigned length = size_ == 0 ? total + 1 : total;
    unsigned char* copy = alloc::Allocator::alloc(length);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, buffer_, total);
    if (length > total) {
        copy[total] = 0;
    }
    return new Bundle(copy, length, OWNED);
}

unsigned char* Bundle::getBuffer()
{
    return buffer_ == nullptr ? nullptr : buffer_ + kHeaderSize;
}

// A bundle without payload counts as undefined even when its type is known.
bool Bundle::isUndefined() const
{
    if (size_ == 0 || buffer_ == nullptr || type_ == UNDEFINED_TYPE) {
        return true;
    }
    return destructibility_ == INVALID;
}

} // namespace nuvprn::bundle
