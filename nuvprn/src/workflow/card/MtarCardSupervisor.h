#pragma once

#include "graphic/MediaDefinition.h"
#include "workflow/card/AbstractCardSupervisor.h"

#include <string>

namespace nuvprn::processor::raw::workflow::card {

// The card supervisor of the Montaro family: magnetic tracks become encoded
// binary blocks, grouped by standard (ISO, JIS), in the front-face tail.
class MtarCardSupervisor : public AbstractCardSupervisor
{
public:
    static constexpr unsigned kCommandsMargin = 8192;

    MtarCardSupervisor(option::IGDataOptions* cardOptions, option::IGDataOptions* frontOptions,
                       option::IGDataOptions* backOptions, output::ExternalBufferAggregator* aggregator,
                       input::ResourceReaders* readers, graphic::rectangle::StdLGRectManager* rectangles,
                       graphic::MediaDefinition* media, const FaceSupervisorBuilder& faces);

    // Three colour planes and two more panels of one byte per pixel, and
    // kCommandsMargin; twice that for a duplex card.
    unsigned ComputeBufferSizeUpperBound(option::IGDataOptions* faceOptions) override;
    bool addMagEncodingCommands(type::CardFace face) override;

    // The Montaro track character of a track and its coding, and whether it
    // is a JIS track; false for a coding the track does not take.
    static bool getTrackType(unsigned char track, unsigned char coding, unsigned char* character, bool* jis);
    // Appends the block "B,<length>,", the encoded track and a line feed.
    static void fillMagEncodingBuffer(std::string& buffer, const unsigned char* encoded, int length);
};

} // namespace nuvprn::processor::raw::workflow::card
