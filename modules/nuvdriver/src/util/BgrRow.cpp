#include "util/BgrRow.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define NUVDRIVER_SSSE3_ROWS 1
#endif

namespace driver::util {

namespace {

// Groups [from, whole) one byte at a time.
void scalarGroups(const unsigned char* in, unsigned char* out, unsigned int from, unsigned int whole)
{
    for (unsigned int j = from; j < whole; j += 3) {
        out[j] = in[j + 2];
        out[j + 1] = in[j + 1];
        out[j + 2] = in[j];
    }
}

#ifdef NUVDRIVER_SSSE3_ROWS
// Four groups per step: 16 bytes loaded, the first twelve reversed by group
// and all sixteen stored; the four extra bytes are written again by the next
// step or by the caller, so no store reaches past `pitch`. The first group
// not yet converted.
__attribute__((target("ssse3"))) unsigned int ssse3Groups(const unsigned char* in, unsigned char* out,
                                                          unsigned int pitch)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
    unsigned int j = 0;
    for (; j + 16 <= pitch; j += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_shuffle_epi8(pixels, order));
    }
    return j;
}

bool hasSsse3()
{
    static const bool available = __builtin_cpu_supports("ssse3");
    return available;
}
#endif

} // namespace

void rgbRowToBgr(const unsigned char* in, unsigned char* out, unsigned int pitch)
{
    const unsigned int whole = pitch - pitch % 3;
    unsigned int from = 0;
#ifdef NUVDRIVER_SSSE3_ROWS
    if (hasSsse3()) {
        from = ssse3Groups(in, out, pitch);
    }
#endif
    scalarGroups(in, out, from, whole);
    if (pitch % 3 != 0) {
        out[whole] = 0;
    }
    if (pitch % 3 == 2) {
        out[whole + 1] = in[whole + 1];
    }
}

} // namespace driver::util
