/*
 * Filters the three planes of a face with a square window, one plane after another. The
 * constructor turns two options into a window size and weights; the initialize methods can replace
 * these later, and the last one called decides which filter smooth uses. Both filters read the
 * untouched plane, write into a scratch buffer and copy the result back at the end, so no output
 * byte influences another.
 */
#include "gprocessor/StandardSmoothingProcessor.h"

#include <cstring>
#include <vector>

#include "gprocessor/GdiOptionKeys.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

namespace keys = option::keys;

namespace {
// Limits before converting, since a double outside the range of unsigned char has no defined
// conversion. Fractions are cut, not rounded: 119.6 becomes 119.
unsigned char clampStore(double v)
{
    if (v < 0) {
        return 0;
    }
    return v >= 255 ? 255 : static_cast<unsigned char>(v);
}
} // namespace

// The options are read here only and the pointer is not kept, so later changes to them have no
// effect. Null options act like two zeros.
StandardSmoothingProcessor::StandardSmoothingProcessor(option::IGDataOptions* options, IGDataProcessor* next)
    : GenericCompositeProcessor(next),
      algorithm_(options != nullptr ? options->getOption(keys::SMOOTHING_ALGORITHM) : 0),
      kernelValue_(options != nullptr ? options->getOption(keys::SMOOTHING_KERNEL_VALUE) : 0)
{
    const wchar_t* name = L"";
    if (algorithm_ == 9) {
        name = L"Smoothing algorithm 1";
    } else if (algorithm_ == 10) {
        name = L"Smoothing algorithm 2";
    } else if (algorithm_ == 11) {
        name = L"Smoothing algorithm 3";
    }
    // An explicit kernel value wins over the default. With an unknown algorithm and no value the
    // centre weight stays 0, and the filter then yields the mean of the 24 neighbours in the 5 × 5
    // window.
    if (kernelValue_ == 0) {
        kernelValue_ = algorithm_ == 9 ? 49 : (algorithm_ == 10 ? 85 : (algorithm_ == 11 ? 200 : 0));
    }
    initialize();
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [StandardSmoothingProcessor::StandardSmoothingProcessor] [algo: %ls] "
        L"[Object LifeLine] [+StandardSmoothingProcessor (%lx)]",
        name, reinterpret_cast<unsigned long>(this));
}

StandardSmoothingProcessor::~StandardSmoothingProcessor()
{
    logLife(L"StandardSmoothingProcessor", this, false);
}

void StandardSmoothingProcessor::initialize()
{
    // Restores the settings derived from the options, undoing an earlier initializeOptim or
    // initializeGeneric.
    windowSize_ = algorithm_ == 10 ? 7 : (algorithm_ == 11 ? 9 : 5);
    centreWeight_ = kernelValue_;
    neighbourWeight_ = -1.0;
    generic_ = false;
}

void StandardSmoothingProcessor::initializeOptim(int windowSize, double centreWeight, double neighbourWeight)
{
    windowSize_ = windowSize;
    centreWeight_ = centreWeight;
    neighbourWeight_ = neighbourWeight;
    generic_ = false;
}

// Only the pointer is stored, so the kernel must outlive every smooth call that uses it. The
// window size is left alone, hence getWindowSize does not report the kernel size.
void StandardSmoothingProcessor::initializeGeneric(int kernelSize, const double* kernel)
{
    generic_ = true;
    kernel_ = kernel;
    kernelSize_ = kernelSize;
}

void StandardSmoothingProcessor::smooth(unsigned char* plane, unsigned char* scratch, unsigned length,
                                        unsigned lines, unsigned lineLength)
{
    if (generic_) {
        applyGenericSmooth(plane, scratch, length, lines, lineLength);
    } else {
        applyOptimSmooth(plane, scratch, length, lines, lineLength);
    }
}

void StandardSmoothingProcessor::applyOptimSmooth(unsigned char* plane, unsigned char* scratch,
                                                  unsigned length, unsigned lines, unsigned lineLength)
{
    const int s = windowSize_;
    if (plane == nullptr || s <= 0) {
        return;
    }
    // Starting from a full copy is what lets the bytes near the edges keep their value, as the
    // loops below write interior positions only.
    std::memcpy(scratch, plane, length);
    const int half = s / 2;
    const int nl = static_cast<int>(lines);
    const int ll = static_cast<int>(lineLength);
    // A plane with fewer than a full window of lines or bytes per line has no interior and comes
    // back unchanged. A window of 5 needs at least 5 of both.
    if (nl - half > half && ll - half > half) {
        const double c = centreWeight_;
        const double n = neighbourWeight_;
        // The sum of all weights, so an even area keeps its level. With s = 5, n = -1 and c = 49
        // it is 25; a byte of 110 among 100s gives (-2510 + 50 × 110) / 25 = 119.6, so the
        // negative neighbour weight strengthens the difference.
        const double divisor = (static_cast<double>(s) * s - 1) * n + c;
        // Column sums over the window's lines, moved down one line at a time; the sums of whole
        // numbers are exact, so the result equals a full window sum at every position.
        std::vector<long> columns(static_cast<size_t>(ll), 0);
        for (int l = 0; l < s; ++l) {
            const unsigned char* row = plane + static_cast<long>(l) * ll;
            for (int j = 0; j < ll; ++j) {
                columns[j] += row[j];
            }
        }
        for (int i = half; i < nl - half; ++i) {
            if (i > half) {
                const unsigned char* leaving = plane + static_cast<long>(i - half - 1) * ll;
                const unsigned char* entering = plane + static_cast<long>(i + half) * ll;
                for (int j = 0; j < ll; ++j) {
                    columns[j] += entering[j] - leaving[j];
                }
            }
            long sum = 0;
            for (int j = 0; j < s; ++j) {
                sum += columns[j];
            }
            const unsigned char* centre = plane + static_cast<long>(i) * ll;
            unsigned char* out = scratch + static_cast<long>(i) * ll;
            for (int j = half; j < ll - half; ++j) {
                // Slides the window one byte along the line by exchanging one column sum, so the
                // work per byte does not grow with the window size.
                if (j > half) {
                    sum += columns[j + half] - columns[j - half - 1];
                }
                // The sum already counts the centre byte once with weight n, so c - n supplies the
                // rest of its weight.
                out[j] = clampStore((n * static_cast<double>(sum) + (c - n) * centre[j]) / divisor);
            }
        }
    }
    std::memcpy(plane, scratch, length);
}

// Takes a full window sum at every interior position, as an arbitrary kernel allows no running
// sums. The kernel size must be odd: the loops visit 2 × half + 1 positions each way, which equals
// k only then.
void StandardSmoothingProcessor::applyGenericSmooth(unsigned char* plane, unsigned char* scratch,
                                                    unsigned length, unsigned lines, unsigned lineLength)
{
    const int k = kernelSize_;
    if (plane == nullptr || kernel_ == nullptr || k <= 0) {
        return;
    }
    std::memcpy(scratch, plane, length);
    // Dividing by the sum of the kernel lets callers pass weights that are not normalised; nine
    // ones in a 3 × 3 kernel give the plain mean. The sum must not be 0.
    double weight = 0;
    for (int i = 0; i < k * k; ++i) {
        weight += kernel_[i];
    }
    const int half = k / 2;
    const int nl = static_cast<int>(lines);
    const int ll = static_cast<int>(lineLength);
    if (nl - half > half && ll - half > half) {
        for (int i = half; i < nl - half; ++i) {
            for (int j = half; j < ll - half; ++j) {
                double total = 0;
                for (int dl = -half; dl <= half; ++dl) {
                    for (int dc = -half; dc <= half; ++dc) {
                        // The kernel's major index follows the position within the line and its
                        // minor index the line. For k = 3, the next byte (dc = 1) on the line
                        // before (dl = -1) uses entry 2 × 3 + 0 = 6, which matters for kernels
                        // that are not symmetric.
                        total += plane[static_cast<long>(i + dl) * ll + (j + dc)] *
                                 kernel_[(dc + half) * k + (dl + half)];
                    }
                }
                scratch[static_cast<long>(i) * ll + j] = clampStore(total / weight);
            }
        }
    }
    std::memcpy(plane, scratch, length);
}

bool StandardSmoothingProcessor::_process(datamanager::IGDataManager* data,
                                          datamanager::IGDataMemoryManager* memory,
                                          graphic::MediaDefinition* media)
{
    if (!checked(L"[RAWPROCESSOR] [StandardSmoothingProcessor::process]", memory, media, true)) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    const unsigned plane = w * h;
    // Only a 2048 × 1300 face is treated as stored row by row. Any other size is taken as stored
    // column by column, so 1016 × 648 is smoothed as 1016 lines of 648 bytes.
    const bool rows = w == 2048 && h == 1300;
    const unsigned lines = rows ? h : w;
    const unsigned lineLength = rows ? w : h;
    unsigned char* scratch = alloc::Allocator::alloc(plane);
    if (scratch == nullptr) {
        log::InternalLog::print(log::LogType::ERROR,
                                L"[RAWPROCESSOR] [StandardSmoothingProcessor::process] [Invalid data]");
        // Without a scratch buffer the face goes on unsmoothed and the chain still runs, so this
        // failure appears in the log and not in the result.
        return handOver(data, memory, media);
    }
    unsigned char* buffer = memory->getBuffer(0);
    // One scratch buffer serves all three planes because smooth fills it afresh on each call. The
    // size test above guarantees that the third plane, starting at 2 × w × h, lies within the
    // memory.
    for (unsigned k = 0; k < 3; ++k) {
        smooth(buffer + k * plane, scratch, plane, lines, lineLength);
    }
    alloc::Allocator::dealloc(scratch);
    return handOver(data, memory, media);
}

} // namespace nuvprn::processor::raw::gprocessor
