#pragma once

#include "invariant/IGDInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// A processor of a chain: owns the next processor and composes its own text with the chain's.
class GenericCompositeInvariantProcessor : public IGDInvariantProcessor
{
public:
    explicit GenericCompositeInvariantProcessor(IGDInvariantProcessor* next) : next_(next) {}
    ~GenericCompositeInvariantProcessor() override;
    GenericCompositeInvariantProcessor(const GenericCompositeInvariantProcessor&) = delete;
    GenericCompositeInvariantProcessor& operator=(const GenericCompositeInvariantProcessor&) = delete;

    static constexpr int OWN_TEXT_SIZE = 125;
    static constexpr int COMBINED_TEXT_SIZE = 250;

protected:
    /// The own text alone without a next processor, else own text + the chain's (null when either
    /// is null or they do not fit together).
    const char* chain(const char* own);

    IGDInvariantProcessor* next_;

private:
    char combined_[COMBINED_TEXT_SIZE] = {};
};

} // namespace nuvprn::processor::raw::goperation::invariant
