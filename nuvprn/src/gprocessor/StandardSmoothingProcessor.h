#pragma once

#include "gprocessor/GenericCompositeProcessor.h"
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::gprocessor {

/// Window smoothing of the three colour planes: each interior byte becomes
/// (n × S + (c − n) × p) / ((s² − 1) × n + c), S the sum of its s × s window, p the byte,
/// c the centre and n the neighbour weight; bytes within half a window of an edge keep their value.
class StandardSmoothingProcessor : public GenericCompositeProcessor
{
public:
    /// Algorithm from option 10 (9: 5 × 5, 10: 7 × 7, 11: 9 × 9), centre weight from option 11
    /// (0: 49, 85 or 200 by algorithm).
    StandardSmoothingProcessor(option::IGDataOptions* options, IGDataProcessor* next);
    ~StandardSmoothingProcessor() override;
    const char* getName() override { return "StandardSmoothingProcessor"; }

    void initialize();
    void initializeOptim(int windowSize, double centreWeight, double neighbourWeight);
    /// Uses a k × k kernel owned by the caller (k odd).
    void initializeGeneric(int kernelSize, const double* kernel);
    /// Smooths one plane of `lines` lines of `lineLength` bytes; `scratch` holds `length` bytes.
    void smooth(unsigned char* plane, unsigned char* scratch, unsigned length, unsigned lines,
                unsigned lineLength);
    int getWindowSize() const { return windowSize_; }
    double getCentreWeight() const { return centreWeight_; }

protected:
    bool _process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                  graphic::MediaDefinition* media) override;

private:
    void applyOptimSmooth(unsigned char* plane, unsigned char* scratch, unsigned length, unsigned lines,
                          unsigned lineLength);
    void applyGenericSmooth(unsigned char* plane, unsigned char* scratch, unsigned length, unsigned lines,
                            unsigned lineLength);

    int algorithm_;
    bool generic_ = false;
    const double* kernel_ = nullptr;
    int kernelSize_ = 0;
    double centreWeight_ = 0;
    double neighbourWeight_ = -1.0;
    int windowSize_ = 5;
    int kernelValue_;
};

} // namespace nuvprn::processor::raw::gprocessor
