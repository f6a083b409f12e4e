#pragma once

#include "invariant/GenericCompositeInvariantProcessor.h"

namespace nuvprn::processor::raw::goperation::invariant {

/// Ink statistics of the colour panels ("Pida"): the share of pixels without ink in percent and
/// the mean ink of each channel over the panel area.
class GdInvariantPIDAProcessor : public GenericCompositeInvariantProcessor
{
public:
    /// `area`: pixels of the media; `w`: a pixel is inked when Y + M + C > 3 × w.
    GdInvariantPIDAProcessor(unsigned area, int w, IGDInvariantProcessor* next);
    ~GdInvariantPIDAProcessor() override;

    void updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void updateInvariantByColumn(int x, int y, int n, const unsigned char* ys, const unsigned char* ms,
                                 const unsigned char* cs) override;
    const char* getInvariant() override;
    void resetCounters() override;

private:
    void count(unsigned char y, unsigned char m, unsigned char c);
    /// 256 for a blank pixel (sum of inks not above 3 × w), else 0: the offset of its shares.
    unsigned blankOffset(unsigned y, unsigned m, unsigned c) const;

    unsigned blank_ = 0;
    double yShare_ = 0;
    double mShare_ = 0;
    double cShare_ = 0;
    int w_;
    unsigned pixels_ = 0;
    unsigned area_;
    /// v / area for every ink byte v, then 0.0 for the bytes of blank pixels (v + 256).
    double share_[512];
    char own_[OWN_TEXT_SIZE] = {};
};

} // namespace nuvprn::processor::raw::goperation::invariant
