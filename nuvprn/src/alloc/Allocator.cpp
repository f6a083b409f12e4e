#include <nuvprn/alloc/Allocator.h>

#include <nuvprn/log/InternalLog.h>

#include <malloc.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace nuvprn::alloc {

namespace {

// The trace lines show the address's low 32 bits ("0x%0X").
unsigned int shortAddress(const void* pointer)
{
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(pointer));
}

// Buffers from this size up are kept when given back: below it the heap's own
// free lists keep them warm, above it the heap maps fresh pages each time.
constexpr std::size_t keptFrom = 128 * 1024;
// Enough for the panels of a duplex 600 dpi face and its working copies.
constexpr std::size_t keptBytesAtMost = 96 * 1024 * 1024;
constexpr std::size_t keptBuffersAtMost = 16;

// Large buffers given back, oldest first, each with its usable size.
class KeptBuffers
{
public:
    // The smallest kept buffer of at least `size` bytes and not wastefully
    // larger (half as much again), taken out of the list; null when none fits.
    unsigned char* take(std::size_t size)
    {
        if (size < keptFrom) {
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t best = count_;
        for (std::size_t i = 0; i < count_; ++i) {
            const std::size_t capacity = slots_[i].capacity;
            if (capacity >= size && capacity - size <= size / 2 &&
                (best == count_ || capacity < slots_[best].capacity)) {
                best = i;
            }
        }
        if (best == count_) {
            return nullptr;
        }
        unsigned char* buffer = slots_[best].buffer;
        bytes_ -= slots_[best].capacity;
        removeAt(best);
        return buffer;
    }

    // Keeps `buffer`, dropping the oldest kept ones to stay within the bounds;
    // false when it is too small or too large to keep.
    bool keep(unsigned char* buffer)
    {
        const std::size_t capacity = malloc_usable_size(buffer);
        if (capacity < keptFrom || capacity > keptBytesAtMost) {
            return false;
        }
        std::array<unsigned char*, keptBuffersAtMost> dropped{};
        std::size_t droppedCount = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (count_ > 0 && (count_ == keptBuffersAtMost || bytes_ + capacity > keptBytesAtMost)) {
                dropped[droppedCount++] = slots_[0].buffer;
                bytes_ -= slots_[0].capacity;
                removeAt(0);
            }
            slots_[count_++] = {buffer, capacity};
            bytes_ += capacity;
        }
        for (std::size_t i = 0; i < droppedCount; ++i) {
            std::free(dropped[i]);
        }
        return true;
    }

    void releaseAll()
    {
        std::array<Slot, keptBuffersAtMost> all{};
        std::size_t allCount = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            all = slots_;
            allCount = count_;
            count_ = 0;
            bytes_ = 0;
        }
        for (std::size_t i = 0; i < allCount; ++i) {
            std::free(all[i].buffer);
        }
    }

private:
    struct Slot
    {
        unsigned char* buffer = nullptr;
        std::size_t capacity = 0;
    };

    void removeAt(std::size_t index)
    {
        for (std::size_t i = index + 1; i < count_; ++i) {
            slots_[i - 1] = slots_[i];
        }
        --count_;
    }

    std::mutex mutex_;
    std::array<Slot, keptBuffersAtMost> slots_{};
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

// Never destroyed, so buffers freed by other static objects at exit still find it.
KeptBuffers& kept()
{
    static auto* buffers = new KeptBuffers();
    return *buffers;
}

// `size` bytes, reused or fresh, with `fill` in every byte of a reused one.
unsigned char* obtain(unsigned size, unsigned char fill, bool fillFresh)
{
    unsigned char* buffer = kept().take(size);
    if (buffer != nullptr) {
        std::memset(buffer, fill, size);
    } else {
        buffer = static_cast<unsigned char*>(std::malloc(size));
        if (buffer == nullptr) {
            log::InternalLog::print(log::WARNING, L"[Allocator::alloc] [fail] [ALLOC: %lu bytes]",
                                    static_cast<unsigned long>(size));
            return nullptr;
        }
        if (fillFresh) {
            std::memset(buffer, fill, size);
        }
    }
    log::InternalLog::print(log::TRACE, L"[Allocator::alloc] [MEM] [ALLOC: %lu bytes] [PTR: 0x%0X]",
                            static_cast<unsigned long>(size), shortAddress(buffer));
    return buffer;
}

} // namespace

bool Allocator::create()
{
    return true;
}

void Allocator::destroy(bool)
{
    kept().releaseAll();
}

unsigned char* Allocator::alloc(unsigned size)
{
    return obtain(size, 0, false);
}

unsigned char* Allocator::allocFilled(unsigned size, unsigned char fill)
{
    return obtain(size, fill, true);
}

void Allocator::dealloc(unsigned char* buffer)
{
    log::InternalLog::print(log::DEBUG, L"[Allocator::desalloc] [MEM] [FREE] [PTR: 0x%0X]",
                            shortAddress(buffer));
    if (buffer != nullptr && kept().keep(buffer)) {
        return;
    }
    std::free(buffer);
}

unsigned char* Allocator::realloc(unsigned char* buffer, unsigned size)
{
    return static_cast<unsigned char*>(std::realloc(buffer, size));
}

} // namespace nuvprn::alloc
