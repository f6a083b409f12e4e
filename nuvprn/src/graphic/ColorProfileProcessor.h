#pragma once

namespace nuvprn::processor::raw::gprocessor {

/// Converts a 24-bit face bitmap (blue, green, red; rows padded to 4 bytes) from sRGB into the
/// colour space of the printer's ICC profile, in place, through Little CMS.
class ColorProfileProcessor
{
public:
    /// Little CMS rendering intents; NONE means no rendering was chosen.
    enum RenderingType
    {
        PERCEPTUAL = 0,
        SATURATION = 2,
        NONE = 99
    };

    ColorProfileProcessor();
    virtual ~ColorProfileProcessor();
    ColorProfileProcessor(const ColorProfileProcessor&) = delete;
    ColorProfileProcessor& operator=(const ColorProfileProcessor&) = delete;

    /// The profile bytes are neither copied nor owned; they must stay valid until process returns.
    void setOutputProfile(unsigned char* profile, unsigned length);
    void setRendering(RenderingType rendering);
    /// Converts the `rows` rows of `width` pixels of the buffer *bitmap of `length` bytes; true when
    /// converted. False, with the bitmap unchanged, for missing parameters, a profile Little CMS
    /// cannot read or transform to, a buffer shorter than rows × stride, or no memory for the
    /// working copy. The transform of a profile is kept for the process and shared by its threads
    /// (the last four profiles), so only the first face converted with a profile pays for building it.
    bool process(unsigned char** bitmap, unsigned length, unsigned width, unsigned rows);

    /// Bytes per row: 3 × width rounded up to a multiple of 4.
    static unsigned long stride(unsigned width);

private:
    unsigned char* profile_ = nullptr;
    unsigned length_ = 0;
    RenderingType rendering_ = NONE;
};

} // namespace nuvprn::processor::raw::gprocessor
