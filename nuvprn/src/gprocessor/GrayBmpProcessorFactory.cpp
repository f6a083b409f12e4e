/*
 * Supplies a chain for INPUT_CHAIN alone, a single RGBToGrayProcessor with no step behind it, and
 * ignores the options.
 */
#include "gprocessor/GrayBmpProcessorFactory.h"

#include "gprocessor/RGBToGrayProcessor.h"
#include "log/LifeLine.h"

namespace nuvprn::processor::raw::gprocessor {

GrayBmpProcessorFactory::GrayBmpProcessorFactory()
{
    log::LifeLine::construct(L"GrayBmpProcessorFactory", this);
}

GrayBmpProcessorFactory::~GrayBmpProcessorFactory()
{
    log::LifeLine::destruct(L"GrayBmpProcessorFactory", this);
}

IGDataProcessor* GrayBmpProcessorFactory::build(option::IGDataOptions*, ProcessorType type)
{
    // Nothing here keeps the new step, so the caller has to delete it.
    return type == INPUT_CHAIN ? new RGBToGrayProcessor() : nullptr;
}

} // namespace nuvprn::processor::raw::gprocessor
