#pragma once

#include "gprocessor/GDataProcessorBase.h"

namespace nuvprn::processor::raw::gprocessor {

/// A step that owns the next step of its chain.
class GenericCompositeProcessor : public GDataProcessorBase
{
public:
    explicit GenericCompositeProcessor(IGDataProcessor* next) : next_(next) {}
    ~GenericCompositeProcessor() override;
    GenericCompositeProcessor(const GenericCompositeProcessor&) = delete;
    GenericCompositeProcessor& operator=(const GenericCompositeProcessor&) = delete;
    /// The step that runs after this one, or null.
    IGDataProcessor* getNext() const { return next_; }

protected:
    /// The result of the next step, true without one.
    bool handOver(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media);
    /// Logs the step's entry line; false when memory or media is missing, or, with `colourSize`,
    /// when the memory does not hold exactly 3 × width × height bytes.
    static bool checked(const wchar_t* entry, datamanager::IGDataMemoryManager* memory,
                        graphic::MediaDefinition* media, bool colourSize);
    /// Life lines of a step: "[RAWPROCESSOR] [name::name] [Object LifeLine] [+name (self)]" and "-".
    static void logLife(const wchar_t* name, const void* self, bool birth);

    IGDataProcessor* next_;
};

} // namespace nuvprn::processor::raw::gprocessor
