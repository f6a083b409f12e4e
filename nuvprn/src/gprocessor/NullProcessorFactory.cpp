/*
 * Stands in where a factory is expected but no processing is wanted, so callers can ask it for a
 * chain like any other factory.
 */
#include "gprocessor/NullProcessorFactory.h"

#include "log/LifeLine.h"

namespace nuvprn::processor::raw::gprocessor {

NullProcessorFactory::NullProcessorFactory()
{
    log::LifeLine::construct(L"NullProcessorFactory", this);
}

NullProcessorFactory::~NullProcessorFactory()
{
    log::LifeLine::destruct(L"NullProcessorFactory", this);
}

IGDataProcessor* NullProcessorFactory::build(option::IGDataOptions*, ProcessorType)
{
    return nullptr;
}

} // namespace nuvprn::processor::raw::gprocessor
