#pragma once

#include "invariant/GenericCompositeInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// The inked column and row ranges of the overlay ("Pspolc"): from the pixels (management 3) or
/// as configured (2); any other management sends nothing.
class GdInvariantPspOverlayProcessor : public GenericCompositeInvariantProcessor
{
public:
    GdInvariantPspOverlayProcessor(int management, int xs, int xe, int ys, int ye, int k, int w,
                                   unsigned mediaWidth, unsigned mediaHeight, IGDInvariantProcessor* next);
    ~GdInvariantPspOverlayProcessor() override;

    void updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void updateInvariantByColumn(int x, int y, int n, const unsigned char* ys, const unsigned char* ms,
                                 const unsigned char* cs) override;
    const char* getInvariant() override;
    void resetCounters() override;

private:
    void mark(int x, int y);

    int w_;
    int k_;
    int firstX_;
    int firstY_;
    int lastX_ = -1;
    int lastY_ = -1;
    char own_[OWN_TEXT_SIZE] = {};
    int management_;
    int xs_;
    int xe_;
    int ys_;
    int ye_;
    int endLimitX_;
    int endLimitY_;
};

} // namespace nuvprn::processor::raw::goperation::invariant
