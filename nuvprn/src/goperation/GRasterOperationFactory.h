#pragma once

#include "goperation/IGRasterOperation.h"
#include "invariant/IGDInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation {

/// Chooses the raster operation of a step.
class GRasterOperationFactory
{
public:
    /// A new operation on `target`, owned by the caller: 1 trivial with invariant, 3 fixed colour
    /// (option 75 of the target's options is 1) or covering, 4 standard with invariant, 5 Floyd,
    /// 6 ordered dithering, 7 thresholding, 8 clustered dithering, any other type standard.
    static IGRasterOperation* build(workflow::IGDataSupervisor* target, int type,
                                    invariant::IGDInvariantProcessor* processor);
};

} // namespace nuvprn::processor::raw::goperation
