/*
 * Sends a colour panel as four chunks: the command text first, then three planes through one
 * reused buffer. chunkIndex_ holds the position and getBuffer advances it, while next reports
 * whether chunks remain. After the third plane the index is 4, so getSize gives 0 and next
 * finishes the builder.
 */
#include "output/MtarCR80YMCOutputBuilder.h"

namespace nuvprn::processor::raw::output {

MtarCR80YMCOutputBuilder::MtarCR80YMCOutputBuilder(option::IGDataOptions* options,
                                                   datamanager::IGDataMemoryManager* memory,
                                                   graphic::MediaDefinition* media)
    : AbstractMtarGDataOutputBuilder(L"MtarCR80YMCOutputBuilder", options, memory, media),
      command_(commandItem(montaro::MtarCommand::PRE_TRANSFER_COLOR))
{
    // Room for one plane's item is enough, since the command goes out from command_ itself.
    if (media_ != nullptr && !command_.empty()) {
        allocateChunk(dataItemSize(media_->pixelCount));
    }
}

bool MtarCR80YMCOutputBuilder::ready()
{
    if (!supported()) {
        return true;
    }
    const unsigned long long pixels = media_->pixelCount;
    if (!holds(pixels * kPlanes)) {
        return false;
    }
    blank_ = true;
    for (int plane = 0; plane < kPlanes; ++plane) {
        // One plane that is not skipped is enough to send all three; the && then asks about no
        // further plane.
        blank_ = blank_ && skipped(static_cast<unsigned>(plane * pixels), media_->pixelCount);
    }
    return true;
}

unsigned MtarCR80YMCOutputBuilder::getSize()
{
    if (state_ == NEW || state_ == FAILED || !supported() || blank_ || chunkIndex_ > kPlanes) {
        return 0;
    }
    return chunkIndex_ == 0 ? static_cast<unsigned>(command_.size()) : dataItemSize(media_->pixelCount);
}

unsigned MtarCR80YMCOutputBuilder::getOutputSize()
{
    if (state_ == NEW || state_ == FAILED || !supported() || blank_) {
        return 0;
    }
    return static_cast<unsigned>(command_.size()) + kPlanes * dataItemSize(media_->pixelCount);
}

unsigned char* MtarCR80YMCOutputBuilder::getBuffer()
{
    if (!usable() || !supported() || chunkIndex_ > kPlanes) {
        return nullptr;
    }
    if (chunkIndex_ == 0) {
        chunkIndex_ = 1;
        return reinterpret_cast<unsigned char*>(command_.data());
    }
    static constexpr char kLetters[kPlanes] = {'y', 'm', 'c'};
    const int plane = chunkIndex_ - 1;
    writeDataItem(chunk_, kLetters[plane], static_cast<unsigned>(plane) * media_->pixelCount,
                  media_->pixelCount);
    // The next plane overwrites chunk_, so the caller has to use these bytes before calling again.
    ++chunkIndex_;
    return chunk_;
}

bool MtarCR80YMCOutputBuilder::next()
{
    if (state_ == READY && supported() && chunkIndex_ <= kPlanes) {
        return true;
    }
    if (state_ == READY) {
        state_ = FINISHED;
    }
    return false;
}

} // namespace nuvprn::processor::raw::output
