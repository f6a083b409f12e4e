/*
 * Carries the life cycle shared by the output builders. The constructor clones the panel memory,
 * and a derived builder then allocates its chunk. init runs the processor on the clone and asks
 * ready(), moving the state from NEW to READY or FAILED. getBuffer implementations start with
 * usable(), which ties the chunk calls to a successful init.
 */
#include "output/GDataOutputBuilderBase.h"

#include "log/LifeLine.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdio>

namespace nuvprn::processor::raw::output {

// SEND_BLANK_PANEL is read once here, so a later change of the option does not affect this
// builder.
GDataOutputBuilderBase::GDataOutputBuilderBase(const wchar_t* name, option::IGDataOptions* options,
                                               datamanager::IGDataMemoryManager* memory,
                                               graphic::MediaDefinition* media,
                                               datamanager::IGDataManager* dataManager)
    : name_(name), options_(options), memory_(memory != nullptr ? memory->clone() : nullptr), media_(media),
      dataManager_(dataManager),
      sendBlank_(options != nullptr && options->getOption(option::NuvGdiOptions::SEND_BLANK_PANEL) == 1)
{
    log::LifeLine::construct(name_, this);
}

GDataOutputBuilderBase::~GDataOutputBuilderBase()
{
    alloc::Allocator::dealloc(chunk_);
    delete memory_;
    log::LifeLine::destruct(name_, this);
}

// Does not free an earlier chunk, so call it once. On failure chunk_ stays null and init refuses
// the builder.
void GDataOutputBuilderBase::allocateChunk(unsigned size)
{
    chunk_ = alloc::Allocator::alloc(size);
    chunkSize_ = chunk_ != nullptr ? size : 0;
}

bool GDataOutputBuilderBase::init(gprocessor::IGDataProcessor* processor)
{
    const bool started = state_ == NEW && chunk_ != nullptr && memory_ != nullptr && media_ != nullptr;
    // The order matters: the processor runs after the null tests, and ready() comes last because
    // it measures the memory the processor leaves. A second init finds a state other than NEW and
    // fails even a READY builder.
    if (!started || (processor != nullptr && !processor->process(dataManager_, memory_, media_)) ||
        !ready()) {
        log::InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [%ls::init] [ERROR - the panel cannot be built]",
                                name_);
        state_ = FAILED;
        return false;
    }
    state_ = READY;
    return true;
}

// Asking for a chunk after FINISHED also ends in FAILED.
bool GDataOutputBuilderBase::usable()
{
    if (state_ != READY) {
        state_ = FAILED;
        return false;
    }
    return true;
}

// The 64-bit size lets a caller pass a sum beyond 4 GiB without it wrapping to a small value.
// memory_ must not be null, which init checks before ready().
bool GDataOutputBuilderBase::holds(unsigned long long size)
{
    return memory_->getSize() >= size && memory_->getBuffer(0) != nullptr;
}

bool GDataOutputBuilderBase::skipped(unsigned offset, unsigned length)
{
    // With sendBlank_ set the memory is not scanned at all.
    return !sendBlank_ && memory_->isConstantBuffer(offset, length, 0);
}

std::string GDataOutputBuilderBase::standardHeader(const graphic::MediaDefinition* media, char letter,
                                                   int levels)
{
    char header[kMaxHeaderSize];
    int length = 0;
    // Resolution and card size are spelled out when they differ from 1016 × 648 at 300 × 300.
    // After the escape byte, letter k with 2 levels gives "Db;k;2;" there, "Dbx;k;2;300;600;" at
    // 300 × 600, and "Dbxs;k;2;300;300;1024;650;" for a 1024 × 650 card.
    if (media->CRWidth == 1016 && media->CRHeight == 648) {
        length = media->dpiX == 300 && media->dpiY == 300
                     ? std::snprintf(header, sizeof(header), "\033Db;%c;%d;", letter, levels)
                     : std::snprintf(header, sizeof(header), "\033Dbx;%c;%d;%d;%d;", letter, levels,
                                     static_cast<int>(media->dpiX), static_cast<int>(media->dpiY));
    } else {
        length = std::snprintf(header, sizeof(header), "\033Dbxs;%c;%d;%d;%d;%d;%d;", letter, levels,
                               static_cast<int>(media->dpiX), static_cast<int>(media->dpiY),
                               static_cast<int>(media->CRWidth), static_cast<int>(media->CRHeight));
    }
    return std::string(header, static_cast<std::size_t>(length));
}

} // namespace nuvprn::processor::raw::output
