#pragma once

namespace nuvprn::processor::raw::gprocessor {

/// Grey level of three colour components.
class RgbToGrayConverter
{
public:
    enum ConversionMethod
    {
        AVERAGE = 0,  ///< whole part of the plain mean
        LUMINANCE = 1 ///< weighted luminance, c × 0.2126 + b × 0.7152 + a × 0.0722, truncated
    };

    /// The grey of (a, b, c) by the method; any method other than LUMINANCE averages.
    static unsigned char rgbToGray(unsigned char a, unsigned char b, unsigned char c, ConversionMethod method)
    {
        if (method == LUMINANCE) {
            return static_cast<unsigned char>(static_cast<int>(c * 0.2126 + b * 0.7152 + a * 0.0722));
        }
        return static_cast<unsigned char>((a + b + c) / 3);
    }
};

} // namespace nuvprn::processor::raw::gprocessor
