#pragma once

#include "output/InternalBufferAggregator.h"
#include <nuvprn/type/PrintingTagsType.h>

#include <vector>

namespace nuvprn::processor::raw::output {

// The eight tagged command buffers of a job, one per place in the print file
// (type::PrintingTagsType). A slot may be null once a supervisor has consumed
// its buffer. Beside them, the commands of the job's magnetic tracks, kept
// aside for the cards that carry the tracks.
class ExternalBufferAggregator
{
public:
    // Eight empty tagged buffers.
    ExternalBufferAggregator();
    virtual ~ExternalBufferAggregator();
    ExternalBufferAggregator(const ExternalBufferAggregator&) = delete;
    ExternalBufferAggregator& operator=(const ExternalBufferAggregator&) = delete;

    // Destroys the existing tagged buffers and creates eight new empty ones;
    // the commands kept aside go too.
    void cleanUp();
    // The tag's buffer, or null (also for a tag outside 0 to 7).
    InternalBufferAggregator* get(int tag) const;
    // Destroys the tag's buffer and leaves its slot null.
    void destroy(int tag);

    // Keeps a copy of a command for the cards that carry the job's magnetic
    // tracks (see addTrackCardCommands); false for a tag outside 0 to 7, a
    // negative size or null data.
    bool setAsideForTrackCards(int tag, const unsigned char* data, int size, unsigned short weight,
                               bool framed);
    bool hasTrackCardCommands() const { return !trackCard_.empty(); }
    // Adds every command kept aside to its tagged buffer, removed after the
    // next card sent; false when a buffer is gone or refuses one (the others
    // are added).
    bool addTrackCardCommands();

private:
    void createAll();

    struct AsideCommand
    {
        int tag;
        std::vector<unsigned char> bytes;
        unsigned short weight;
        bool framed;
    };

    InternalBufferAggregator* tagged_[type::kPrintingTagsCount] = {};
    std::vector<AsideCommand> trackCard_;
};

} // namespace nuvprn::processor::raw::output
