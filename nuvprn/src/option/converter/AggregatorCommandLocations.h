#pragma once

#include "option/converter/ICommandLocations.h"

namespace nuvprn::processor::raw::output {
class ExternalBufferAggregator;
}

namespace nuvprn::processor::raw::option::converter {

// The job's command buffer aggregator as the converters' command locations
// (not owned). A location whose list is gone refuses its commands.
class AggregatorCommandLocations : public ICommandLocations
{
public:
    explicit AggregatorCommandLocations(output::ExternalBufferAggregator* aggregator)
        : aggregator_(aggregator)
    {
    }
    bool add(int location, const unsigned char* data, int size, unsigned short weight, int persistence,
             bool frame) override;

private:
    output::ExternalBufferAggregator* aggregator_;
};

} // namespace nuvprn::processor::raw::option::converter
