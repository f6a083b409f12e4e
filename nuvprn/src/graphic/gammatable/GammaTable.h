#pragma once

#include "graphic/gammatable/IGammaTable.h"

namespace nuvprn::processor::raw::gprocessor::gammatable {

/// The calibration curves with contrast, brightness and gamma folded in at the first lookup
/// after an adjustment. Tables are indexed by lightness (255 − ink); a lookup of ink v gives
/// 255 − table[255 − v], any v outside 0 … 255 unchanged.
class GammaTable : public IGammaTable
{
public:
    static constexpr float MIN_GAMMA_FACTOR = 0.4f;
    static constexpr float MAX_GAMMA_FACTOR = 2.2f;

    /// Starts from the calibration table, no adjustment pending.
    GammaTable();
    ~GammaTable() override;
    GammaTable(const GammaTable&) = delete;
    GammaTable& operator=(const GammaTable&) = delete;

    int getNewY(int value) override;
    int getNewM(int value) override;
    int getNewC(int value) override;
    /// Clamped to −50 … 50; pending until the next lookup.
    void applyContrast(float contrast) override;
    /// Clamped to −50 … 50; pending until the next lookup.
    void applyBrightness(float brightness) override;
    /// Clamped to 0.4 … 2.2; pending until the next lookup.
    void applyGamma(float gamma) override;
    void setTable(const unsigned char (*rows)[3], int rowCount, int columnCount) override;

    /// Replaces the tables by identity tables; false (tables kept) when no memory.
    bool setIdentityTable();
    /// Folds pending adjustments in: contrast, brightness, gamma.
    void transform();
    void contrastTransform();
    void brightnessTransform();
    void gammaTransform();
    static int singleContrastTransform(double factor, unsigned char value);
    static int clipByte(int value);
    static float clipFloat(float value, float high, float low);

private:
    int lookup(const unsigned char* table, int value);

    unsigned char* yellow_ = nullptr;
    unsigned char* magenta_ = nullptr;
    unsigned char* cyan_ = nullptr;
    float contrast_ = 0;
    float brightness_ = 0;
    float gamma_ = 1.0f;
    bool pending_ = false;
};

} // namespace nuvprn::processor::raw::gprocessor::gammatable
