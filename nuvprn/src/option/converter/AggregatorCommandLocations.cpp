#include "option/converter/AggregatorCommandLocations.h"

#include "output/ExternalBufferAggregator.h"
#include "output/InternalBufferAggregator.h"

namespace nuvprn::processor::raw::option::converter {

bool AggregatorCommandLocations::add(int location, const unsigned char* data, int size, unsigned short weight,
                                     int persistence, bool frame)
{
    if (persistence == type::AggregatePersistence::WITH_TRACK_CARDS) {
        return aggregator_ != nullptr &&
               aggregator_->setAsideForTrackCards(location, data, size, weight, frame);
    }
    output::InternalBufferAggregator* list = aggregator_ != nullptr ? aggregator_->get(location) : nullptr;
    return list != nullptr &&
           list->add(const_cast<unsigned char*>(data), size, weight,
                     static_cast<type::AggregatePersistence::AggregatePersistenceType>(persistence), frame);
}

} // namespace nuvprn::processor::raw::option::converter
