#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>

#include <functional>
#include <map>
#include <string>

namespace nuvcore::transversal {
class ITransversalObjectProvider;
}

namespace slice {

enum SliceComManagerType : int
{
    SliceComManagerType_Server = 2,
    SliceComManagerType_Devices = 3,
    SliceComManagerType_Device = 4,
    SliceComManagerType_Print = 5,
    SliceComManagerType_Resource = 6,
    SliceComManagerType_Reporting = 7,
};

// Builds the slices' entry points from a table of builders that the
// program's main() fills before the service runs (the product registers the
// real slices; test programs their own). Read-only once the service runs.
class SliceEntryPointFactory
{
public:
    // A builder gets the whole provider; it hands the look-up view to slices
    // that only read it.
    using Builder = std::function<ISliceEntryPoint*(nuvcore::transversal::ITransversalObjectProvider*,
                                                    const std::map<std::string, std::string>*)>;

    static void setBuilder(SliceComManagerType type, Builder builder);
    // A new entry point the caller owns; null for a type without a builder.
    static ISliceEntryPoint* Build(SliceComManagerType type,
                                   nuvcore::transversal::ITransversalObjectProvider* provider,
                                   const std::map<std::string, std::string>* parameters);
};

} // namespace slice
