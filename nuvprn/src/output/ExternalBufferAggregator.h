#pragma once

#include "output/InternalBufferAggregator.h"
#include <nuvprn/type/PrintingTagsType.h>

namespace nuvprn::processor::raw::output {

// The eight tagged command buffers of a job, one per place in the print file
// (type::PrintingTagsType). A slot may be null once a supervisor has consumed
// its buffer.
class ExternalBufferAggregator
{
public:
    // Eight empty tagged buffers.
    ExternalBufferAggregator();
    virtual ~ExternalBufferAggregator();
    ExternalBufferAggregator(const ExternalBufferAggregator&) = delete;
    ExternalBufferAggregator& operator=(const ExternalBufferAggregator&) = delete;

    // Destroys the existing tagged buffers and creates eight new empty ones.
    void cleanUp();
    // The tag's buffer, or null (also for a tag outside 0 to 7).
    InternalBufferAggregator* get(int tag) const;
    // Destroys the tag's buffer and leaves its slot null.
    void destroy(int tag);

private:
    void createAll();

    InternalBufferAggregator* tagged_[type::kPrintingTagsCount] = {};
};

} // namespace nuvprn::processor::raw::output
