/*
 * Stateless axis mappings with one shared signature, which makes them interchangeable; the
 * mirrored ones need x < w or y < h, or the subtraction wraps.
 */
#include "graphic/Projections.h"

namespace nuvprn::processor::raw::graphic {

unsigned proj1(unsigned x, unsigned, unsigned, unsigned)
{
    return x;
}

unsigned proj2(unsigned, unsigned y, unsigned, unsigned)
{
    return y;
}

unsigned negLproj1(unsigned x, unsigned, unsigned w, unsigned)
{
    return w - x - 1;
}

unsigned negLproj2(unsigned, unsigned y, unsigned, unsigned h)
{
    return h - y - 1;
}

} // namespace nuvprn::processor::raw::graphic
