#pragma once

#include "gprocessor/IGDataProcessor.h"

namespace nuvprn::processor::raw::output {

// Turns one panel raster into the chunks the printer downloads for it. Use:
// init once, then take each chunk (getBuffer, getSize; nothing is written for
// a size of 0) until next() answers false.
class IGDataOutputBuilder
{
public:
    enum State
    {
        NEW = 0,
        READY = 1,
        FINISHED = 2,
        FAILED = 3,
    };
    // Runs the processor (may be null) on the builder's own copy of the panel;
    // false, and the builder failed, when it or the builder cannot go on.
    virtual bool init(gprocessor::IGDataProcessor* processor) = 0;
    // The current chunk, or null (and the builder failed) outside READY.
    virtual unsigned char* getBuffer() = 0;
    // The current chunk's byte count.
    virtual unsigned getSize() = 0;
    // The byte count of all chunks together.
    virtual unsigned getOutputSize() = 0;
    // True while another chunk follows.
    virtual bool next() = 0;
    // The builder itself.
    virtual IGDataOutputBuilder* clone() = 0;
    virtual ~IGDataOutputBuilder() = default;
};

} // namespace nuvprn::processor::raw::output
