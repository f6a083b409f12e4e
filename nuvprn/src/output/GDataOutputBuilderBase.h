#pragma once

#include "datamanager/IGDataManager.h"
#include "graphic/MediaDefinition.h"
#include "output/IGDataOutputBuilder.h"
#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/option/IGDataOptions.h>

#include <string>

namespace nuvprn::processor::raw::output {

// What every output builder keeps: the panel's options and media (not owned),
// its own clone of the panel memory and one chunk buffer (owned), and its
// state. Derived builders check their memory in ready() and say how large
// their largest chunk is.
class GDataOutputBuilderBase : public IGDataOutputBuilder
{
public:
    // The longest standard panel download header.
    static constexpr unsigned kMaxHeaderSize = 64;

    bool init(gprocessor::IGDataProcessor* processor) override;
    IGDataOutputBuilder* clone() override { return this; }
    ~GDataOutputBuilderBase() override;
    GDataOutputBuilderBase(const GDataOutputBuilderBase&) = delete;
    GDataOutputBuilderBase& operator=(const GDataOutputBuilderBase&) = delete;

    State getState() const { return state_; }

    // The standard panel download header of the media for a panel letter and
    // level count.
    static std::string standardHeader(const graphic::MediaDefinition* media, char letter, int levels);

protected:
    GDataOutputBuilderBase(const wchar_t* name, option::IGDataOptions* options,
                           datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                           datamanager::IGDataManager* dataManager = nullptr);
    // Makes the chunk buffer of `size` bytes (none when it cannot be made).
    void allocateChunk(unsigned size);
    // After the processor ran: whether the panel memory holds what the builder
    // sends; the builder computes its sizes here.
    virtual bool ready() = 0;
    // Whether `length` bytes at `offset` are all 0 and blank panels are not
    // sent.
    bool skipped(unsigned offset, unsigned length);
    // Whether the panel memory holds `size` bytes.
    bool holds(unsigned long long size);
    // getBuffer's guard: null and FAILED outside READY.
    bool usable();

    const wchar_t* name_;
    option::IGDataOptions* options_;
    datamanager::IGDataMemoryManager* memory_;
    graphic::MediaDefinition* media_;
    datamanager::IGDataManager* dataManager_;
    unsigned char* chunk_ = nullptr;
    unsigned chunkSize_ = 0;
    bool sendBlank_ = false;
    State state_ = NEW;
};

} // namespace nuvprn::processor::raw::output
