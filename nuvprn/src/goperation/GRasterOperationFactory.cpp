/*
 * Maps an operation number to a newly allocated raster operation bound to the target, then logs
 * its class name and address in one trace line. The name is kept in step with the object in the
 * branches, so the log can tell the classes apart without calling the new object. The options are
 * fetched before the choice, but only type 3 uses them, and the invariant processor is handed on
 * only for types 1 and 4.
 */
#include "goperation/GRasterOperationFactory.h"

#include "goperation/DitheringRasterOperation.h"
#include "goperation/FloydRasterOperation.h"
#include "goperation/OrderedClusteredDotDitheringRasterOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "goperation/StandardRasterOperationWithFixedColor.h"
#include "goperation/StandardRasterOperationWithInvariant.h"
#include "goperation/StandardRasterOperationWithMem.h"
#include "goperation/ThresholdingRasterOperation.h"
#include "goperation/TrivialRasterOperationWithInvariant.h"
#include "gprocessor/GdiOptionKeys.h"

namespace nuvprn::processor::raw::goperation {

namespace keys = option::keys;

IGRasterOperation* GRasterOperationFactory::build(workflow::IGDataSupervisor* target, int type,
                                                  invariant::IGDInvariantProcessor* processor)
{
    IGRasterOperation* operation = nullptr;
    // Already the name for the default branch, which therefore sets only the operation; a new case
    // has to set both, or the log reports this class.
    const wchar_t* name = L"StandardRasterOperation";
    // Null without a target as well as for a target that has no option set.
    option::IGDataOptions* options = target != nullptr ? target->getIGDataOptions() : nullptr;
    switch (type) {
    case 1:
        operation = new TrivialRasterOperationWithInvariant(target, processor);
        name = L"TrivialRasterOperationWithInvariant";
        break;
    case 3:
        // Missing options count as "not 1", so type 3 then builds the covering operation and
        // passes it a null option set.
        if (options != nullptr && options->getOption(keys::BLACK_SUBSTITUTION) == 1) {
            operation = new StandardRasterOperationWithFixedColor(target);
            name = L"StandardRasterOperationWithFixedColor";
        } else {
            operation = new StandardRasterOperationWithMem(target, options);
            name = L"StandardRasterOperationWithMem";
        }
        break;
    case 4:
        operation = new StandardRasterOperationWithInvariant(target, processor);
        name = L"StandardRasterOperationWithInvariant";
        break;
    case 5:
        operation = new FloydRasterOperation(target);
        name = L"FloydRasterOperation";
        break;
    case 6:
        operation = new DitheringRasterOperation(target);
        name = L"DitheringRasterOperation";
        break;
    case 7:
        operation = new ThresholdingRasterOperation(target);
        name = L"ThresholdingRasterOperation";
        break;
    case 8:
        operation = new OrderedClusteredDotDitheringRasterOperation(target);
        name = L"OrderedClusteredDotDitheringRasterOperation";
        break;
    default:
        operation = new StandardRasterOperation(target);
        break;
    }
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [GRasterOperationFactory::build] [MEM] [ALLOC - NEW %ls \tPTR: %lx]", name,
        reinterpret_cast<unsigned long>(operation));
    return operation;
}

} // namespace nuvprn::processor::raw::goperation
