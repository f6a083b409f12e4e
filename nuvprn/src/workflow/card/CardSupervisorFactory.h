#pragma once

#include "workflow/card/ICardSupervisor.h"
#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>

namespace nuvprn::processor::raw::input {
class ResourceReaders;
}
namespace nuvprn::processor::raw::output {
class ExternalBufferAggregator;
}
namespace nuvprn::processor::raw::graphic::rectangle {
class StdLGRectManager;
}

namespace nuvprn::processor::raw::workflow::card {

// Builds the card supervisor of a family over the job's objects (none owned),
// its faces made by `faces`; null for a family it does not know.
class CardSupervisorFactory
{
public:
    static ICardSupervisor* build(option::IGDataOptions* cardOptions, option::IGDataOptions* frontOptions,
                                  option::IGDataOptions* backOptions,
                                  output::ExternalBufferAggregator* aggregator,
                                  input::ResourceReaders* readers,
                                  graphic::rectangle::StdLGRectManager* rectangles,
                                  graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family,
                                  const FaceSupervisorBuilder& faces);
};

} // namespace nuvprn::processor::raw::workflow::card
