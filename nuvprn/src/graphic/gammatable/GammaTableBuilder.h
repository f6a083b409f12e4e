#pragma once

#include "graphic/gammatable/GammaTable.h"
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::gprocessor::gammatable {

/// Builds a face's gamma table from its contrast, brightness and gamma options.
class GammaTableBuilder
{
public:
    /// A new table owned by the caller; null options give the plain calibration table.
    static GammaTable* build(option::IGDataOptions* options);
};

} // namespace nuvprn::processor::raw::gprocessor::gammatable
