#pragma once

#include "graphic/MediaDefinition.h"
#include "workflow/card/AbstractCardSupervisor.h"

namespace nuvprn::processor::raw::workflow::card {

// The card supervisor of the standard family: text rectangles are dropped on
// a face printed in black composite, magnetic tracks become ESC Dm commands
// in a MAG section of the face head.
class CardSupervisor : public AbstractCardSupervisor
{
public:
    // Room in the output buffer for a card's commands beside its panels.
    static constexpr unsigned kCommandsMargin = 8192;
    // The region printing mode whose text rectangles are excluded regions.
    static constexpr int kBlackComposite = 47;

    CardSupervisor(option::IGDataOptions* cardOptions, option::IGDataOptions* frontOptions,
                   option::IGDataOptions* backOptions, output::ExternalBufferAggregator* aggregator,
                   input::ResourceReaders* readers, graphic::rectangle::StdLGRectManager* rectangles,
                   graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family,
                   const FaceSupervisorBuilder& faces);

    // Every panel of a face at full depth: the three colour planes and the UV
    // panel one byte per pixel, the black, overlay and second-overlay panels
    // one bit per pixel, and kCommandsMargin; twice that for a duplex card.
    unsigned ComputeBufferSizeUpperBound(option::IGDataOptions* faceOptions) override;
    bool addMagEncodingCommands(type::CardFace face) override;

private:
    PrinterFamily::PrinterFamilyName family_;
};

} // namespace nuvprn::processor::raw::workflow::card
