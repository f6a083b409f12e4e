#include "output/ExternalBufferAggregator.h"

#include "log/LifeLine.h"

namespace nuvprn::processor::raw::output {

ExternalBufferAggregator::ExternalBufferAggregator()
{
    createAll();
}

ExternalBufferAggregator::~ExternalBufferAggregator()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        delete tagged;
        tagged = nullptr;
    }
}

void ExternalBufferAggregator::createAll()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        tagged = new InternalBufferAggregator();
        log::LifeLine::allocated(L"ExternalBufferAggregator::cleanUp", L"InternalBufferAggregator", tagged);
    }
}

void ExternalBufferAggregator::cleanUp()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        if (tagged != nullptr) {
            log::LifeLine::freed(L"ExternalBufferAggregator::cleanUp", L"taggedRestrictedAggregator", tagged);
            delete tagged;
            tagged = nullptr;
        }
    }
    createAll();
}

InternalBufferAggregator* ExternalBufferAggregator::get(int tag) const
{
    return tag >= 0 && tag < type::kPrintingTagsCount ? tagged_[tag] : nullptr;
}

void ExternalBufferAggregator::destroy(int tag)
{
    if (tag >= 0 && tag < type::kPrintingTagsCount) {
        delete tagged_[tag];
        tagged_[tag] = nullptr;
    }
}

} // namespace nuvprn::processor::raw::output
