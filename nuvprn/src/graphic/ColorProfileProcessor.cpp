#include "graphic/ColorProfileProcessor.h"

#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "alloc/Allocator.h"
#include "graphic/IccRowTransform.h"
#include "log/InternalLog.h"

namespace nuvprn::processor::raw::gprocessor {

namespace {
/// Building a transform costs far more than converting a face with it, and every card of a job
/// uses the same profile: each thread keeps the transforms of its last few profiles, looked up
/// by the profile's bytes and the rendering. A transform is only ever used by the thread that
/// made it, so none is shared.
class TransformCache
{
public:
    static constexpr size_t MAX_TRANSFORMS = 4;

    const IccRowTransform* find(const unsigned char* profile, unsigned length, int rendering)
    {
        for (Entry& e : entries_) {
            if (e.rendering == rendering && e.profile.size() == length &&
                std::memcmp(e.profile.data(), profile, length) == 0) {
                return e.transform.get();
            }
        }
        return nullptr;
    }
    const IccRowTransform* add(const unsigned char* profile, unsigned length, int rendering,
                               IccRowTransform* transform)
    {
        if (entries_.size() == MAX_TRANSFORMS) {
            entries_.erase(entries_.begin());
        }
        entries_.push_back(Entry{std::vector<unsigned char>(profile, profile + length), rendering,
                                 std::unique_ptr<IccRowTransform>(transform)});
        return transform;
    }

private:
    struct Entry
    {
        std::vector<unsigned char> profile;
        int rendering;
        std::unique_ptr<IccRowTransform> transform;
    };
    std::vector<Entry> entries_;
};

thread_local TransformCache transforms;

/// The transform from sRGB to the profile, from the thread's cache or made and cached now;
/// null (after the log line) when the profile cannot be read or transformed to.
const IccRowTransform* transformFor(unsigned char* profile, unsigned length, int rendering)
{
    if (const IccRowTransform* cached = transforms.find(profile, length, rendering)) {
        return cached;
    }
    bool unreadable = false;
    IccRowTransform* transform =
        IccRowTransform::create(profile, length, static_cast<unsigned>(rendering), unreadable);
    if (transform == nullptr) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            unreadable
                ? L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Unable to load input or output profile]"
                : L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid Transformation]");
        return nullptr;
    }
    return transforms.add(profile, length, rendering, transform);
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
    const IccRowTransform* transform = transformFor(profile_, length_, rendering_);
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
