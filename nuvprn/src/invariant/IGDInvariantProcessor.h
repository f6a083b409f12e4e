#pragma once

#include "graphic/pixel/IPixel.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// Measures a panel while its pixels are walked, and gives the printer commands that report it.
class IGDInvariantProcessor
{
public:
    /// Accumulates one pixel at its walk position; forwards it along the chain.
    virtual void updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel) = 0;
    /// The commands of the chain, ESC text CR each; null when a text does not fit. Owned by the
    /// processor, valid until its next call or its deletion.
    virtual const char* getInvariant() = 0;
    virtual void resetCounters() = 0;
    virtual ~IGDInvariantProcessor() = default;

    /// Accumulates the n pixels (x, y), (x, y + 1), … given as ink bytes, exactly as n calls of
    /// updateInvariantByPixel in that order would.
    virtual void updateInvariantByColumn(int x, int y, int n, const unsigned char* ys,
                                         const unsigned char* ms, const unsigned char* cs) = 0;
};

} // namespace nuvprn::processor::raw::goperation::invariant
