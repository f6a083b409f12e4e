/*
 * Holds one byte buffer that is either owned, after allocate or clone, or borrowed from the
 * caller, after setBuffer. Both allocate and setBuffer first call release, which frees the old
 * buffer only if it is owned and returns the object to its empty state. Byte access is checked
 * against size_, whereas a pointer from getBuffer is raw and becomes stale once an owned buffer is
 * released.
 */
#include "datamanager/GDMemoryManager.h"

#include <cstring>

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

namespace {
unsigned long addr(const void* p)
{
    return reinterpret_cast<unsigned long>(p);
}
} // namespace

GDMemoryManager::GDMemoryManager()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[GDMemoryManager::GDMemoryManager] [Object LifeLine] [+GDMemoryManager (%lx)]",
                            addr(this));
}

GDMemoryManager::~GDMemoryManager()
{
    release();
    log::InternalLog::print(log::LogType::TRACE,
                            L"[GDMemoryManager::~GDMemoryManager] [Object LifeLine] [-GDMemoryManager (%lx)]",
                            addr(this));
}

// Ends in the state of a fresh object, so a second call does nothing and a failed allocate or
// setBuffer leaves no dangling pointer.
void GDMemoryManager::release()
{
    if (buffer_ != nullptr && borrowed_ == 0) {
        alloc::Allocator::dealloc(buffer_);
    }
    buffer_ = nullptr;
    size_ = 0;
    borrowed_ = 1;
}

bool GDMemoryManager::allocate(int size, unsigned char fill)
{
    log::InternalLog::print(log::LogType::TRACE, L"[GDMemoryManager::allocate] [ptr:%lx, sz:%lu]", addr(this),
                            static_cast<unsigned long>(size));
    // The old buffer goes before the new one is requested, so its contents are lost even when the
    // allocation fails.
    release();
    // Size 0 succeeds and leaves the manager without a buffer; a negative size takes the failure
    // path below.
    if (size == 0) {
        return true;
    }
    unsigned char* buffer =
        size > 0 ? alloc::Allocator::allocFilled(static_cast<unsigned>(size), fill) : nullptr;
    if (buffer == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[GDMemoryManager::allocate] [WARNING - Failed (ptr:%lx, sz:%lu)]",
                                addr(this), static_cast<unsigned long>(size));
        return false;
    }
    buffer_ = buffer;
    size_ = static_cast<unsigned>(size);
    borrowed_ = 0;
    return true;
}

// Only the start is checked: with size 10, offset 9 gives a pointer to one valid byte and offset
// 10 gives null.
unsigned char* GDMemoryManager::getBuffer(unsigned offset)
{
    return offset < size_ ? buffer_ + offset : nullptr;
}

// The copy is not remembered here, so releasing it falls to the caller.
unsigned char* GDMemoryManager::getBufferCopy()
{
    unsigned char* copy = alloc::Allocator::alloc(size_);
    if (copy != nullptr && size_ > 0) {
        std::memcpy(copy, buffer_, size_);
    }
    return copy;
}

bool GDMemoryManager::setBuffer(unsigned char* buffer, unsigned size)
{
    log::InternalLog::print(log::LogType::DEBUG, L"[GDMemoryManager::setBuffer] [ptr:%lx, buff:%lx, sz:%lu]",
                            addr(this), addr(buffer), static_cast<unsigned long>(size));
    // An owned buffer is freed here, so the pointer passed in must not be that same buffer.
    release();
    // Null with size 0 is accepted and simply empties the manager.
    if (buffer == nullptr && size != 0) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[GDMemoryManager::setBuffer] [WARNING - Failed (ptr:%lx, sz:%lu)]",
                                addr(this), static_cast<unsigned long>(size));
        return false;
    }
    buffer_ = buffer;
    size_ = size;
    // Marked as borrowed, the bytes are never freed here; the caller must keep them alive as long
    // as they are in use.
    borrowed_ = 1;
    return true;
}

// The clone owns its bytes even when this object only borrows them, so the two can be changed and
// destroyed independently. An empty source gives an empty clone, and a failed allocation gives
// null.
IGDataMemoryManager* GDMemoryManager::clone()
{
    auto* copy = new GDMemoryManager();
    log::InternalLog::print(log::LogType::TRACE,
                            L"[GDMemoryManager::clone] [MEM] [ALLOC - NEW GDMemoryManager::clone \tPTR: %lx]",
                            addr(copy));
    if (size_ == 0) {
        return copy;
    }
    unsigned char* bytes = alloc::Allocator::alloc(size_);
    if (bytes == nullptr) {
        log::InternalLog::print(log::LogType::TRACE,
                                L"[GDMemoryManager::clone] [MEM] [IGDataMemoryManager FREE - \tPTR: %lx]",
                                addr(copy));
        delete copy;
        return nullptr;
    }
    std::memcpy(bytes, buffer_, size_);
    copy->buffer_ = bytes;
    copy->size_ = size_;
    copy->borrowed_ = 0;
    return copy;
}

// An offset past the end reads as 0, which a caller cannot tell from a stored 0.
unsigned char GDMemoryManager::getByte(unsigned offset)
{
    return offset < size_ ? buffer_[offset] : 0;
}

bool GDMemoryManager::setByte(unsigned offset, unsigned char value)
{
    if (offset >= size_) {
        return false;
    }
    buffer_[offset] = value;
    return true;
}

bool GDMemoryManager::isConstantBuffer(unsigned start, unsigned count, unsigned char value)
{
    if (count == 0 || start + count <= start) {
        return true;
    }
    // Going through getByte makes positions past the end count as 0: a range that runs over the
    // end can match only the value 0.
    for (unsigned i = start; i < start + count; ++i) {
        if (getByte(i) != value) {
            return false;
        }
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
