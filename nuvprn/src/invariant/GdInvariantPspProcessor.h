#pragma once

#include "invariant/GenericCompositeInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// The inked column range of a panel ("Psp", "Psplc"): from the pixels (management 3) or as
/// configured (2); any other management sends nothing.
class GdInvariantPspProcessor : public GenericCompositeInvariantProcessor
{
public:
    /// Command names are not copied; `endName` may be null (only the start command is sent).
    GdInvariantPspProcessor(const char* startName, const char* endName, int management, int xs, int xe, int k,
                            int w, unsigned mediaWidth, IGDInvariantProcessor* next);
    ~GdInvariantPspProcessor() override;

    void updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void updateInvariantByColumn(int x, int y, int n, const unsigned char* ys, const unsigned char* ms,
                                 const unsigned char* cs) override;
    const char* getInvariant() override;
    void resetCounters() override;

private:
    void mark(int x);

    int w_;
    int k_;
    int first_;
    int last_ = -1;
    char own_[OWN_TEXT_SIZE] = {};
    int management_;
    int xs_;
    int xe_;
    int endLimit_;
    const char* startName_;
    const char* endName_;
};

} // namespace nuvprn::processor::raw::goperation::invariant
