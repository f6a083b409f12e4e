#pragma once

#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::graphic::resizer {

/// Nearest-neighbour scaling of 24-bit (types 6 and 8), 8-bit (type 7) and 1-bit (any other type)
/// bitmaps with rows padded to 4 bytes. The destination comes from the processor's allocator and
/// belongs to the caller.
class Resizer
{
public:
    enum ResizeAlgorithm : int
    {
        PLATFORM = 0, ///< not available
        NEAREST_NEIGHBOUR = 1
    };

    /// Largest width or height accepted on either side, so that every length and offset fits 32 bits.
    static constexpr int MAX_SIDE = 16384;

    /// False for an unsupported algorithm, a missing source, a side that is not positive or above
    /// MAX_SIDE (nothing allocated, outputs untouched) or a failed allocation (null destination,
    /// the asked length).
    static bool resize(ResizeAlgorithm algorithm, unsigned char* source, int sourceWidth, int sourceHeight,
                       datamanager::Data::DataType type, unsigned char** destination, int destinationWidth,
                       int destinationHeight, unsigned* destinationLength);
    static bool resizeWin(unsigned char* source, int sourceWidth, int sourceHeight,
                          unsigned char** destination, int destinationWidth, int destinationHeight,
                          unsigned* destinationLength);
    static bool resizeNearestColorNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                            unsigned char** destination, int destinationWidth,
                                            int destinationHeight, unsigned* destinationLength);
    static bool resizeNearestColor8BitsNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                                 unsigned char** destination, int destinationWidth,
                                                 int destinationHeight, unsigned* destinationLength);
    static bool resizeNearestMonochromeNeighbour(unsigned char* source, int sourceWidth, int sourceHeight,
                                                 unsigned char** destination, int destinationWidth,
                                                 int destinationHeight, unsigned* destinationLength);
    static void setMonochromePixel(int x, int y, int rowBytes, unsigned char* buffer, unsigned char value);
    static int getMonochromePixel(int x, int y, int rowBytes, unsigned char* buffer);

    /// Row bytes of a layout: 24-bit 3 × w, 8-bit w, 1-bit w bits, each rounded up to 4 bytes.
    static unsigned rowBytes(int bitsPerPixel, int width);

private:
    /// The shared frame of the three variants (bitsPerPixel 24, 8 or 1).
    static bool resizeNearest(int bitsPerPixel, const wchar_t* logLine, unsigned char* source,
                              int sourceWidth, int sourceHeight, unsigned char** destination,
                              int destinationWidth, int destinationHeight, unsigned* destinationLength);
};

} // namespace nuvprn::processor::raw::graphic::resizer
