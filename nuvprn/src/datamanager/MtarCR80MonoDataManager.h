#pragma once

#include "datamanager/CR80MonoDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// The one-bit panel of the retransfer family: the layout of CR80MonoDataManager under its own name.
class MtarCR80MonoDataManager : public CR80MonoDataManager
{
public:
    MtarCR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                            type::CardOrientation orientation, bool invert = false);
};

} // namespace nuvprn::processor::raw::datamanager
