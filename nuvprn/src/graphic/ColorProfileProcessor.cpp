#include "graphic/ColorProfileProcessor.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "graphic/IccRowTransform.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

namespace {
/// Building a transform costs far more than converting a face with it, and the cards of a job,
/// and the jobs of a device, use the same profile: the process keeps the transforms of its last
/// few profiles, looked up by the profile's bytes and the rendering, for every thread. A
/// transform only reads its tables while it converts, so threads share it; a transform pushed
/// out of the cache lives on until the last thread converting with it is done.
class TransformCache
{
public:
    static constexpr size_t MAX_TRANSFORMS = 4;
    using Shared = std::shared_ptr<const IccRowTransform>;

    Shared find(const unsigned char* profile, unsigned length, int rendering)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return kept(profile, length, rendering);
    }
    /// Keeps `transform` unless another thread made one for the same profile meanwhile, and
    /// gives the one kept.
    Shared add(const unsigned char* profile, unsigned length, int rendering, Shared transform)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (Shared made = kept(profile, length, rendering)) {
            return made;
        }
        if (entries_.size() == MAX_TRANSFORMS) {
            entries_.erase(entries_.begin());
        }
        entries_.push_back(
            Entry{std::vector<unsigned char>(profile, profile + length), rendering, std::move(transform)});
        return entries_.back().transform;
    }

private:
    struct Entry
    {
        std::vector<unsigned char> profile;
        int rendering;
        Shared transform;
    };
    /// The kept transform of the profile, now the most recently used (the last to go); the lock
    /// is held.
    Shared kept(const unsigned char* profile, unsigned length, int rendering)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->rendering == rendering && it->profile.size() == length &&
                std::memcmp(it->profile.data(), profile, length) == 0) {
                std::rotate(it, it + 1, entries_.end());
                return entries_.back().transform;
            }
        }
        return nullptr;
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
};

TransformCache& transforms()
{
    static TransformCache cache;
    return cache;
}

/// The transform from sRGB to the profile, from the process's cache or made (outside the cache's
/// lock) and cached now; null (after the log line) when the profile cannot be read or transformed to.
TransformCache::Shared transformFor(unsigned char* profile, unsigned length, int rendering)
{
    if (TransformCache::Shared cached = transforms().find(profile, length, rendering)) {
        return cached;
    }
    bool unreadable = false;
    TransformCache::Shared transform(
        IccRowTransform::create(profile, length, static_cast<unsigned>(rendering), unreadable));
    if (transform == nullptr) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            unreadable
                ? L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Unable to load input or output profile]"
                : L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid Transformation]");
        return nullptr;
    }
    return transforms().add(profile, length, rendering, std::move(transform));
}
} // namespace

ColorProfileProcessor::ColorProfileProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorProfileProcessor::ColorProfileProcessor] [Object "
                            L"LifeLine] [+ColorProfileProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

ColorProfileProcessor::~ColorProfileProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorProfileProcessor::~ColorProfileProcessor] [Object "
                            L"LifeLine] -ColorProfileProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

void ColorProfileProcessor::setOutputProfile(unsigned char* profile, unsigned length)
{
    profile_ = profile;
    length_ = length;
}

void ColorProfileProcessor::setRendering(RenderingType rendering)
{
    rendering_ = rendering;
}

unsigned long ColorProfileProcessor::stride(unsigned width)
{
    return (3ul * width + 3) & ~3ul;
}

bool ColorProfileProcessor::process(unsigned char** bitmap, unsigned length, unsigned width, unsigned rows)
{
    if (profile_ == nullptr || length_ == 0 || rendering_ == NONE) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid profile parameters]");
        return false;
    }
    // Every row is converted at its padded stride, so the buffer must hold all of them.
    const unsigned long rowStride = stride(width);
    if (bitmap == nullptr || *bitmap == nullptr || rowStride * rows > length) {
        log::InternalLog::print(log::LogType::DEBUG,
                                L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid bitmap size]");
        return false;
    }
    const TransformCache::Shared transform = transformFor(profile_, length_, rendering_);
    if (transform == nullptr) {
        return false;
    }
    unsigned char* copy = alloc::Allocator::alloc(length);
    if (copy == nullptr) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Error occurred during processing]");
        return false;
    }
    try {
        // Each row is converted straight into the working copy, its padding copied as it is, and
        // the bytes behind the last row too: the copy ends up as a converted copy of the bitmap.
        const unsigned long pixelBytes = 3ul * width;
        for (unsigned r = 0; r < rows; ++r) {
            const unsigned long at = r * rowStride;
            transform->convert(*bitmap + at, copy + at, width);
            std::memcpy(copy + at + pixelBytes, *bitmap + at + pixelBytes, rowStride - pixelBytes);
        }
        const unsigned long converted = rows * rowStride;
        std::memcpy(copy + converted, *bitmap + converted, length - converted);
    } catch (const std::exception&) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Error occurred during processing]");
        alloc::Allocator::dealloc(copy);
        return false;
    }
    std::memcpy(*bitmap, copy, length);
    alloc::Allocator::dealloc(copy);
    return true;
}

} // namespace nuvprn::processor::raw::gprocessor
