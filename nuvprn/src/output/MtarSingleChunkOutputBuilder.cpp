/*
 * Builds a whole panel as one buffer with the command text and, right behind it, the data item.
 * The constructor reserves the buffer, ready checks the panel memory and notes whether the panel
 * can be left out, and getBuffer fills the buffer on request. There is no second chunk, so next
 * ends the builder at once.
 */
#include "output/MtarSingleChunkOutputBuilder.h"

#include <cstring>

namespace nuvprn::processor::raw::output {

MtarSingleChunkOutputBuilder::MtarSingleChunkOutputBuilder(const wchar_t* name,
                                                           option::IGDataOptions* options,
                                                           datamanager::IGDataMemoryManager* memory,
                                                           graphic::MediaDefinition* media,
                                                           montaro::MtarCommand::Tag tag, char letter)
    : AbstractMtarGDataOutputBuilder(name, options, memory, media), command_(commandItem(tag)),
      letter_(letter)
{
    if (media_ != nullptr && !command_.empty()) {
        allocateChunk(static_cast<unsigned>(command_.size()) + dataItemSize(media_->pixelCount));
    }
}

bool MtarSingleChunkOutputBuilder::ready()
{
    // Unsupported media is no failure here; it later shows as size 0 and a null buffer.
    if (!supported()) {
        return true;
    }
    if (!holds(media_->pixelCount)) {
        return false;
    }
    blank_ = skipped(0, media_->pixelCount);
    return true;
}

unsigned MtarSingleChunkOutputBuilder::getSize()
{
    if (state_ == NEW || state_ == FAILED || !supported() || blank_) {
        return 0;
    }
    return static_cast<unsigned>(command_.size()) + dataItemSize(media_->pixelCount);
}

unsigned char* MtarSingleChunkOutputBuilder::getBuffer()
{
    if (!usable() || !supported()) {
        return nullptr;
    }
    // A blank panel shows in getSize, not here, so the caller has to go by the size.
    std::memcpy(chunk_, command_.data(), command_.size());
    writeDataItem(chunk_ + command_.size(), letter_, 0, media_->pixelCount);
    return chunk_;
}

bool MtarSingleChunkOutputBuilder::next()
{
    if (state_ == READY) {
        state_ = FINISHED;
    }
    return false;
}

} // namespace nuvprn::processor::raw::output
