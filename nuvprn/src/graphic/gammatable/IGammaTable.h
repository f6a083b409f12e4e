#pragma once

namespace nuvprn::processor::raw::gprocessor::gammatable {

/// Maps each ink byte of the three colour planes to a corrected ink byte.
class IGammaTable
{
public:
    virtual int getNewY(int value) = 0;
    virtual int getNewM(int value) = 0;
    virtual int getNewC(int value) = 0;
    virtual void applyContrast(float contrast) = 0;
    virtual void applyBrightness(float brightness) = 0;
    virtual void applyGamma(float gamma) = 0;
    /// Loads a table of rowCount rows (cyan, magenta, yellow); only 256 × 3 is accepted.
    virtual void setTable(const unsigned char (*rows)[3], int rowCount, int columnCount) = 0;
    virtual ~IGammaTable() = default;
};

} // namespace nuvprn::processor::raw::gprocessor::gammatable
