/*
 * Sends the planes of a panel one at a time through one reused buffer. ready records a size for
 * each plane, index_ names the current one, and getSize and getBuffer work on it until next moves
 * on. A skipped plane keeps its turn with size 0, so the caller still steps past it.
 */
#include "output/StandardPlaneOutputBuilder.h"

#include <cstring>
#include <numeric>

namespace nuvprn::processor::raw::output {

StandardPlaneOutputBuilder::StandardPlaneOutputBuilder(const wchar_t* name, option::IGDataOptions* options,
                                                       datamanager::IGDataMemoryManager* memory,
                                                       graphic::MediaDefinition* media, std::string letters,
                                                       int levels, unsigned planeLength)
    : GDataOutputBuilderBase(name, options, memory, media), letters_(std::move(letters)), levels_(levels),
      planeLength_(planeLength)
{
    if (media_ != nullptr) {
        // Measured with the first letter alone, so the buffer relies on the header being equally
        // long for each letter.
        headerLength_ = static_cast<unsigned>(standardHeader(media_, letters_[0], levels_).size());
        allocateChunk(headerLength_ + planeLength_ + 1);
    }
}

bool StandardPlaneOutputBuilder::ready()
{
    const unsigned long long stride = media_->pixelCount;
    // The last plane needs just its own length: three planes with a stride of 800 and a length of
    // 100 reach 2 × 800 + 100 = 1700 bytes.
    if (!holds(stride * (letters_.size() - 1) + planeLength_)) {
        return false;
    }
    sizes_.clear();
    for (std::size_t plane = 0; plane < letters_.size(); ++plane) {
        const bool blank = skipped(static_cast<unsigned>(plane * stride), planeLength_);
        sizes_.push_back(blank ? 0 : headerLength_ + planeLength_ + 1);
    }
    return true;
}

unsigned char* StandardPlaneOutputBuilder::getBuffer()
{
    if (!usable()) {
        return nullptr;
    }
    const std::string header = standardHeader(media_, letters_[index_], levels_);
    std::memcpy(chunk_, header.data(), header.size());
    std::memcpy(chunk_ + header.size(),
                memory_->getBuffer(static_cast<unsigned>(index_ * media_->pixelCount)), planeLength_);
    chunk_[header.size() + planeLength_] = '\r';
    return chunk_;
}

unsigned StandardPlaneOutputBuilder::getSize()
{
    // Until ready has filled the list, this gives 0.
    return index_ < sizes_.size() ? sizes_[index_] : 0;
}

unsigned StandardPlaneOutputBuilder::getOutputSize()
{
    return std::accumulate(sizes_.begin(), sizes_.end(), 0u);
}

bool StandardPlaneOutputBuilder::next()
{
    if (state_ != READY) {
        return false;
    }
    if (index_ + 1 < letters_.size()) {
        ++index_;
        return true;
    }
    state_ = FINISHED;
    return false;
}

} // namespace nuvprn::processor::raw::output
