#pragma once

#include "datamanager/CR80YMCManager.h"

namespace nuvprn::processor::raw::datamanager {

/// The colour panels of the retransfer family: three planes C, M, Y of one ink byte per pixel, each
/// row by row from the top (offset y × media width + x).
class MtarCR80YMCManager : public CR80YMCManager
{
public:
    MtarCR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
};

} // namespace nuvprn::processor::raw::datamanager
