#include <nuvservice/slice/SliceEntryPointFactory.h>

namespace slice {

namespace {

std::map<int, SliceEntryPointFactory::Builder>& builders()
{
    static std::map<int, SliceEntryPointFactory::Builder> table;
    return table;
}

} // namespace

void SliceEntryPointFactory::setBuilder(SliceComManagerType type, Builder builder)
{
    builders()[type] = std::move(builder);
}

ISliceEntryPoint* SliceEntryPointFactory::Build(SliceComManagerType type,
                                                nuvcore::transversal::ITransversalObjectProvider* provider,
                                                const std::map<std::string, std::string>* parameters)
{
    auto it = builders().find(type);
    if (it == builders().end() || !it->second)
        return nullptr;
    return it->second(provider, parameters);
}

} // namespace slice
