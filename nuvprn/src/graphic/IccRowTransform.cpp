#include "graphic/IccRowTransform.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <lcms2_plugin.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Little CMS's own pipeline optimiser, exported by the library for transform factories (its
// plug-in header does not declare it): the transform factory below runs it exactly where Little
// CMS would, so the optimised pipeline is the one Little CMS itself would evaluate.
extern "C" cmsBool _cmsOptimizePipeline(cmsContext context, cmsPipeline** lut, cmsUInt32Number intent,
                                        cmsUInt32Number* inputFormat, cmsUInt32Number* outputFormat,
                                        cmsUInt32Number* flags);

namespace nuvprn::processor::raw::gprocessor {

namespace {

/// Little CMS's 16-to-8-bit output conversion.
inline unsigned char to8(unsigned v)
{
    return static_cast<unsigned char>(((v * 65281u + 8388608u) >> 24) & 0xFF);
}

/// One optimised pipeline and, when its shape allows, the per-channel tables of its 8-bit
/// interpolation: for an input byte the offset of its cell in the sampled table, the step to the
/// next node along that channel (0 on the last node) and the 16-bit weight within the cell.
struct SampledTable
{
    cmsPipeline* lut = nullptr;
    const std::uint16_t* table = nullptr;
    /// The sampled table with one entry more, so that a node's three channels load as four.
    std::vector<std::uint16_t> padded;
    int cell[3][256] = {};
    int step[3][256] = {};
    int weight[3][256] = {};
    int nodeStep[4] = {}; ///< the step of a node along red, green and blue
    /// The same per-channel tables for the eight-pixel walk: the weight in the low 16 bits, the
    /// cell's node index along the channel (cell / nodeStep) in the high 16 bits.
    std::uint32_t packed[3][256] = {};
    /// The walk that the rows take: the fastest of this processor that gives the probe's bytes.
    IccRowTransform::Walk walk = IccRowTransform::Walk::PIPELINE;
};

/// Every pixel through the optimised pipeline, with Little CMS's 8-bit formatters: the input
/// bytes widened as v × 257 in red, green, blue order, the output narrowed by to8.
void convertByPipeline(const SampledTable& t, const unsigned char* in, unsigned char* out, unsigned pixels)
{
    cmsUInt16Number wIn[cmsMAXCHANNELS] = {};
    cmsUInt16Number wOut[cmsMAXCHANNELS] = {};
    for (unsigned k = 0; k < pixels; ++k, in += 3, out += 3) {
        wIn[0] = static_cast<cmsUInt16Number>(in[2] * 257);
        wIn[1] = static_cast<cmsUInt16Number>(in[1] * 257);
        wIn[2] = static_cast<cmsUInt16Number>(in[0] * 257);
        cmsPipelineEval16(wIn, wOut, t.lut);
        out[0] = to8(wOut[2]);
        out[1] = to8(wOut[1]);
        out[2] = to8(wOut[0]);
    }
}

/// The four nodes of the tetrahedron of a colour (offsets in the table) and the weights of its
/// three edges, in the order of falling weight.
struct Tetrahedron
{
    int nodes[4];
    int weights[3];
};

inline Tetrahedron tetrahedron(const SampledTable& t, unsigned r, unsigned g, unsigned b)
{
    const int base = t.cell[0][r] + t.cell[1][g] + t.cell[2][b];
    // Each weight with its channel in the two low bits: distinct keys, sorted without branches.
    const unsigned kr = static_cast<unsigned>(t.weight[0][r]) << 2;
    const unsigned kg = static_cast<unsigned>(t.weight[1][g]) << 2 | 1;
    const unsigned kb = static_cast<unsigned>(t.weight[2][b]) << 2 | 2;
    const unsigned high = std::max(kr, std::max(kg, kb));
    const unsigned low = std::min(kr, std::min(kg, kb));
    const unsigned middle = kr + kg + kb - high - low;
    Tetrahedron q{};
    q.weights[0] = static_cast<int>(high >> 2);
    q.weights[1] = static_cast<int>(middle >> 2);
    q.weights[2] = static_cast<int>(low >> 2);
    q.nodes[0] = base;
    q.nodes[3] = base + t.step[0][r] + t.step[1][g] + t.step[2][b];
    q.nodes[1] = base + (q.weights[0] != 0 ? t.nodeStep[high & 3] : 0);
    q.nodes[2] = q.nodes[3] - (q.weights[2] != 0 ? t.nodeStep[low & 3] : 0);
    return q;
}

/// The tetrahedral interpolation of the 8-bit table, pixel by pixel. The tetrahedron's three
/// edges are taken in the order of falling weight (any order of equal weights gives the same sum,
/// the nodes of a weight of 0 coincide);
/// sums and roundings are those of Little CMS in 32-bit two's complement.
void convertByTable(const SampledTable& t, const unsigned char* in, unsigned char* out, unsigned pixels)
{
    const std::uint16_t* lut = t.table;
    unsigned last = 0xFFFFFFFFu;
    unsigned char o0 = 0, o1 = 0, o2 = 0;
    for (unsigned k = 0; k < pixels; ++k, in += 3, out += 3) {
        const unsigned b = in[0], g = in[1], r = in[2];
        const unsigned key = b | g << 8 | r << 16;
        if (key != last) {
            last = key;
            const Tetrahedron q = tetrahedron(t, r, g, b);
            const int base = q.nodes[0], n1 = q.nodes[1], n2 = q.nodes[2], n3 = q.nodes[3];
            const int w1 = q.weights[0], w2 = q.weights[1], w3 = q.weights[2];
            unsigned v[3];
            for (int c = 0; c < 3; ++c) {
                const int p0 = lut[base + c], p1 = lut[n1 + c], p2 = lut[n2 + c], p3 = lut[n3 + c];
                const std::uint32_t rest =
                    static_cast<std::uint32_t>(p1 - p0) * static_cast<std::uint32_t>(w1) +
                    static_cast<std::uint32_t>(p2 - p1) * static_cast<std::uint32_t>(w2) +
                    static_cast<std::uint32_t>(p3 - p2) * static_cast<std::uint32_t>(w3) + 0x8001u;
                const auto sum = static_cast<std::int32_t>(
                    rest + static_cast<std::uint32_t>(static_cast<std::int32_t>(rest) >> 16));
                v[c] = static_cast<std::uint16_t>(p0 + (sum >> 16));
            }
            o0 = to8(v[2]);
            o1 = to8(v[1]);
            o2 = to8(v[0]);
        }
        out[0] = o0;
        out[1] = o1;
        out[2] = o2;
    }
}

#if defined(__x86_64__) || defined(__i386__)
/// The three channels of a node (and the next entry) as four 32-bit lanes.
__attribute__((target("sse4.1"))) inline __m128i loadNode(const std::uint16_t* at)
{
    return _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)));
}

/// convertByTable with the three channels of a node in the lanes of one vector (SSE4.1: 32-bit
/// lane products); the same 32-bit two's complement sums and roundings.
__attribute__((target("sse4.1"))) void convertByTableSse41(const SampledTable& t, const unsigned char* in,
                                                           unsigned char* out, unsigned pixels)
{
    const std::uint16_t* lut = t.table;
    const __m128i roundBit = _mm_set1_epi32(0x8001);
    const __m128i low16 = _mm_set1_epi32(0xFFFF);
    const __m128i to8Scale = _mm_set1_epi32(65281);
    const __m128i to8Round = _mm_set1_epi32(8388608);
    unsigned last = 0xFFFFFFFFu;
    unsigned char o0 = 0, o1 = 0, o2 = 0;
    for (unsigned k = 0; k < pixels; ++k, in += 3, out += 3) {
        const unsigned b = in[0], g = in[1], r = in[2];
        const unsigned key = b | g << 8 | r << 16;
        if (key != last) {
            last = key;
            const Tetrahedron q = tetrahedron(t, r, g, b);
            const int base = q.nodes[0], n1 = q.nodes[1], n2 = q.nodes[2], n3 = q.nodes[3];
            const int w1 = q.weights[0], w2 = q.weights[1], w3 = q.weights[2];
            const __m128i p0 = loadNode(lut + base), p1 = loadNode(lut + n1), p2 = loadNode(lut + n2),
                          p3 = loadNode(lut + n3);
            const __m128i rest = _mm_add_epi32(
                _mm_add_epi32(_mm_mullo_epi32(_mm_sub_epi32(p1, p0), _mm_set1_epi32(w1)),
                              _mm_mullo_epi32(_mm_sub_epi32(p2, p1), _mm_set1_epi32(w2))),
                _mm_add_epi32(_mm_mullo_epi32(_mm_sub_epi32(p3, p2), _mm_set1_epi32(w3)), roundBit));
            const __m128i sum = _mm_add_epi32(rest, _mm_srai_epi32(rest, 16));
            const __m128i v = _mm_and_si128(_mm_add_epi32(p0, _mm_srai_epi32(sum, 16)), low16);
            const __m128i o = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi32(v, to8Scale), to8Round), 24);
            o0 = static_cast<unsigned char>(_mm_extract_epi32(o, 2));
            o1 = static_cast<unsigned char>(_mm_extract_epi32(o, 1));
            o2 = static_cast<unsigned char>(_mm_cvtsi128_si32(o));
        }
        out[0] = o0;
        out[1] = o1;
        out[2] = o2;
    }
}
#endif

#if defined(__x86_64__) || defined(__i386__)
#define NUVPRN_ICC_AVX2 1
/// The outputs of two pixels: the nodes' entries with pixel 2i in 32-bit lanes 0–3 and pixel
/// 2i + 1 in lanes 4–7 (channels 0, 1, 2, then the entry behind, computed and dropped), the
/// weights likewise; convertByTable's sum and rounding lane by lane, then to8.
__attribute__((target("avx2"))) inline __m256i interpolatePair(__m256i p0, __m256i p1, __m256i p2, __m256i p3,
                                                               __m256i w1, __m256i w2, __m256i w3)
{
    const __m256i rest = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(p1, p0), w1),
                         _mm256_mullo_epi32(_mm256_sub_epi32(p2, p1), w2)),
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(p3, p2), w3), _mm256_set1_epi32(0x8001)));
    const __m256i sum = _mm256_add_epi32(rest, _mm256_srai_epi32(rest, 16));
    const __m256i v =
        _mm256_and_si256(_mm256_add_epi32(p0, _mm256_srai_epi32(sum, 16)), _mm256_set1_epi32(0xFFFF));
    return _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(v, _mm256_set1_epi32(65281)), _mm256_set1_epi32(8388608)), 24);
}

/// The four 16-bit entries at each of the nodes of pixels 4h … 4h + 3 (one 64-bit gather), as the
/// 32-bit lanes of pixel pair `pair` (0 or 1) of them.
__attribute__((target("avx2"))) inline __m256i pairEntries(__m256i gathered, int pair)
{
    return _mm256_cvtepu16_epi32(pair == 0 ? _mm256_castsi256_si128(gathered)
                                           : _mm256_extracti128_si256(gathered, 1));
}

/// The outputs of the eight pixels of nodes n[0..3] and weights w1 … w3 (lane i: pixel i): one
/// 32-bit lane per pixel, its bytes channel 0, 1, 2 and a dropped fourth.
__attribute__((target("avx2"))) inline __m256i interpolateEight(const std::uint16_t* lut, const __m256i* n,
                                                                __m256i w1, __m256i w2, __m256i w3)
{
    const auto* entries = reinterpret_cast<const long long*>(lut);
    __m256i gathered[4][2];
    for (int j = 0; j < 4; ++j) {
        gathered[j][0] = _mm256_i32gather_epi64(entries, _mm256_castsi256_si128(n[j]), 2);
        gathered[j][1] = _mm256_i32gather_epi64(entries, _mm256_extracti128_si256(n[j], 1), 2);
    }
    __m256i outputs[4];
    for (int q = 0; q < 4; ++q) {
        const __m256i spread =
            _mm256_setr_epi32(2 * q, 2 * q, 2 * q, 2 * q, 2 * q + 1, 2 * q + 1, 2 * q + 1, 2 * q + 1);
        outputs[q] =
            interpolatePair(pairEntries(gathered[0][q / 2], q % 2), pairEntries(gathered[1][q / 2], q % 2),
                            pairEntries(gathered[2][q / 2], q % 2), pairEntries(gathered[3][q / 2], q % 2),
                            _mm256_permutevar8x32_epi32(w1, spread), _mm256_permutevar8x32_epi32(w2, spread),
                            _mm256_permutevar8x32_epi32(w3, spread));
    }
    // Packing works within 128-bit lanes: the pixels come out as 0, 2, 4, 6, 1, 3, 5, 7.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(outputs[0], outputs[1]),
                                              _mm256_packus_epi32(outputs[2], outputs[3]));
    return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

/// convertByTable eight pixels at a time (AVX2): the channels split into 32-bit lanes, the
/// tetrahedra found lane by lane (the same sorted weights and nodes), the table entries gathered,
/// and the same 32-bit sums and roundings; the pixels left over go through convertByTable. A run
/// of eight pixels of the colour that ended the run before takes that colour's bytes.
__attribute__((target("avx2"))) void convertByTableAvx2(const SampledTable& t, const unsigned char* in,
                                                        unsigned char* out, unsigned pixels)
{
    const std::uint16_t* lut = t.table;
    const __m128i blueGreen = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1);
    const __m128i blueGreenTail = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, -1, -1, -1, -1, -1, 0, 3, 6);
    const __m128i red = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i redTail = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i compact = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0,
                                             6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i nodeSteps = _mm256_setr_epi32(t.nodeStep[0], t.nodeStep[1], t.nodeStep[2], 0, 0, 0, 0, 0);
    const __m256i stepR = _mm256_set1_epi32(t.nodeStep[0]);
    const __m256i stepG = _mm256_set1_epi32(t.nodeStep[1]);
    const __m256i stepB = _mm256_set1_epi32(t.nodeStep[2]);
    const int* packedR = reinterpret_cast<const int*>(t.packed[0]);
    const int* packedG = reinterpret_cast<const int*>(t.packed[1]);
    const int* packedB = reinterpret_cast<const int*>(t.packed[2]);
    // The colour that ended the last computed run and the 24 bytes of eight pixels of it.
    __m256i lastKey = _mm256_set1_epi32(-1);
    __m128i repeated0 = _mm_setzero_si128(), repeated1 = _mm_setzero_si128();
    unsigned k = 0;
    for (; pixels - k >= 8; k += 8, in += 24, out += 24) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i bg = _mm_or_si128(_mm_shuffle_epi8(a, blueGreen), _mm_shuffle_epi8(b, blueGreenTail));
        const __m128i rr = _mm_or_si128(_mm_shuffle_epi8(a, red), _mm_shuffle_epi8(b, redTail));
        const __m256i vb = _mm256_cvtepu8_epi32(bg);
        const __m256i vg = _mm256_cvtepu8_epi32(_mm_srli_si128(bg, 8));
        const __m256i vr = _mm256_cvtepu8_epi32(rr);
        const __m256i key =
            _mm256_or_si256(vb, _mm256_or_si256(_mm256_slli_epi32(vg, 8), _mm256_slli_epi32(vr, 16)));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(key, lastKey)) == -1) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), repeated0);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), repeated1);
            continue;
        }
        const __m256i er = _mm256_i32gather_epi32(packedR, vr, 4);
        const __m256i eg = _mm256_i32gather_epi32(packedG, vg, 4);
        const __m256i eb = _mm256_i32gather_epi32(packedB, vb, 4);
        const __m256i wr = _mm256_and_si256(er, low16), wg = _mm256_and_si256(eg, low16),
                      wb = _mm256_and_si256(eb, low16);
        const __m256i n0 =
            _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(er, 16), stepR),
                                              _mm256_mullo_epi32(_mm256_srli_epi32(eg, 16), stepG)),
                             _mm256_mullo_epi32(_mm256_srli_epi32(eb, 16), stepB));
        // Each weight with its channel in the two low bits: distinct keys, sorted lane by lane.
        const __m256i kr = _mm256_slli_epi32(wr, 2);
        const __m256i kg = _mm256_or_si256(_mm256_slli_epi32(wg, 2), _mm256_set1_epi32(1));
        const __m256i kb = _mm256_or_si256(_mm256_slli_epi32(wb, 2), _mm256_set1_epi32(2));
        const __m256i high = _mm256_max_epu32(kr, _mm256_max_epu32(kg, kb));
        const __m256i low = _mm256_min_epu32(kr, _mm256_min_epu32(kg, kb));
        const __m256i middle =
            _mm256_sub_epi32(_mm256_add_epi32(kr, _mm256_add_epi32(kg, kb)), _mm256_add_epi32(high, low));
        const __m256i w1 = _mm256_srli_epi32(high, 2);
        const __m256i w2 = _mm256_srli_epi32(middle, 2);
        const __m256i w3 = _mm256_srli_epi32(low, 2);
        // A channel of weight 0 takes no step (its step table entry is 0).
        const __m256i far =
            _mm256_add_epi32(_mm256_add_epi32(_mm256_andnot_si256(_mm256_cmpeq_epi32(wr, zero), stepR),
                                              _mm256_andnot_si256(_mm256_cmpeq_epi32(wg, zero), stepG)),
                             _mm256_andnot_si256(_mm256_cmpeq_epi32(wb, zero), stepB));
        const __m256i n3 = _mm256_add_epi32(n0, far);
        const __m256i highStep =
            _mm256_permutevar8x32_epi32(nodeSteps, _mm256_and_si256(high, _mm256_set1_epi32(3)));
        const __m256i lowStep =
            _mm256_permutevar8x32_epi32(nodeSteps, _mm256_and_si256(low, _mm256_set1_epi32(3)));
        const __m256i n1 = _mm256_add_epi32(n0, _mm256_andnot_si256(_mm256_cmpeq_epi32(w1, zero), highStep));
        const __m256i n2 = _mm256_sub_epi32(n3, _mm256_andnot_si256(_mm256_cmpeq_epi32(w3, zero), lowStep));
        const __m256i nodes[4] = {n0, n1, n2, n3};
        // One pixel per 32-bit lane: outputs 0, 1, 2, stored as blue (output 2), green, red.
        const __m256i rgb = interpolateEight(lut, nodes, w1, w2, w3);
        const __m256i packed = _mm256_shuffle_epi8(rgb, compact);
        const __m128i first = _mm256_castsi256_si128(packed);
        const __m128i second = _mm256_extracti128_si256(packed, 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), second);
        _mm_storeu_si32(out + 20, _mm_srli_si128(second, 8));
        lastKey = _mm256_permutevar8x32_epi32(key, _mm256_set1_epi32(7));
        const __m128i lastBytes =
            _mm_shuffle_epi8(_mm256_extracti128_si256(rgb, 1),
                             _mm_setr_epi8(14, 13, 12, 14, 13, 12, 14, 13, 12, 14, 13, 12, 14, 13, 12, 14));
        repeated0 = lastBytes;
        repeated1 = _mm_alignr_epi8(lastBytes, lastBytes, 1);
    }
    convertByTable(t, in, out, pixels - k);
}
#endif

/// Whether this processor can run a walk.
bool processorHas(IccRowTransform::Walk walk)
{
    switch (walk) {
#if defined(__x86_64__) || defined(__i386__)
    case IccRowTransform::Walk::TABLE_SSE41: {
        static const bool sse41 = __builtin_cpu_supports("sse4.1");
        return sse41;
    }
    case IccRowTransform::Walk::TABLE_AVX2: {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        return avx2;
    }
#endif
    case IccRowTransform::Walk::PIPELINE:
    case IccRowTransform::Walk::TABLE:
        return true;
    default:
        return false;
    }
}

/// Converts by `walk`, which the processor has and, unless PIPELINE, the table allows.
void convertBy(IccRowTransform::Walk walk, const SampledTable& t, const unsigned char* in, unsigned char* out,
               unsigned pixels)
{
    switch (walk) {
#if defined(__x86_64__) || defined(__i386__)
    case IccRowTransform::Walk::TABLE_AVX2:
        convertByTableAvx2(t, in, out, pixels);
        return;
    case IccRowTransform::Walk::TABLE_SSE41:
        convertByTableSse41(t, in, out, pixels);
        return;
#endif
    case IccRowTransform::Walk::TABLE:
        convertByTable(t, in, out, pixels);
        return;
    default:
        convertByPipeline(t, in, out, pixels);
        return;
    }
}

/// Little CMS's fixed-point domain scaling of a 16-bit input.
inline int toFixedDomain(int a)
{
    return a + ((a + 0x7FFF) / 0xFFFF);
}

/// Builds the 8-bit tables when the pipeline is an optional set of curves and one 16-bit table of
/// three inputs and outputs, and keeps them only when they give the pipeline's bytes on the probe
/// colours: every grey, every value of each channel alone, and a spread of mixed colours.
void prepareWalk(SampledTable& t)
{
    if (cmsPipelineInputChannels(t.lut) != 3 || cmsPipelineOutputChannels(t.lut) != 3) {
        return;
    }
    cmsStage* stage = cmsPipelineGetPtrToFirstStage(t.lut);
    cmsToneCurve** curves = nullptr;
    if (stage != nullptr && cmsStageType(stage) == cmsSigCurveSetElemType) {
        const auto* data = static_cast<const _cmsStageToneCurvesData*>(cmsStageData(stage));
        if (data == nullptr || data->nCurves != 3) {
            return;
        }
        curves = data->TheCurves;
        stage = cmsStageNext(stage);
    }
    if (stage == nullptr || cmsStageType(stage) != cmsSigCLutElemType || cmsStageNext(stage) != nullptr) {
        return;
    }
    const auto* clut = static_cast<const _cmsStageCLutData*>(cmsStageData(stage));
    if (clut == nullptr || clut->HasFloatValues || clut->Tab.T == nullptr || clut->Params == nullptr) {
        return;
    }
    const cmsInterpParams* p = clut->Params;
    if (p->nInputs != 3 || p->nOutputs != 3) {
        return;
    }
    const unsigned long entries = clut->nEntries;
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 3; ++c) {
            auto v16 = static_cast<cmsUInt16Number>(i * 257);
            if (curves != nullptr) {
                v16 = cmsEvalToneCurve16(curves[c], v16);
            }
            const int v = toFixedDomain(static_cast<int>(v16 * p->Domain[c]));
            const int opta = static_cast<int>(p->opta[2 - c]);
            t.cell[c][i] = opta * (v >> 16);
            t.weight[c][i] = v & 0xFFFF;
            t.step[c][i] = t.weight[c][i] == 0 ? 0 : opta;
            t.nodeStep[c] = opta;
            t.packed[c][i] = static_cast<std::uint32_t>(t.weight[c][i]) | static_cast<std::uint32_t>(v >> 16)
                                                                              << 16;
        }
    }
    // The farthest node any input reaches must lie inside the table.
    long farthest = 2;
    for (int c = 0; c < 3; ++c) {
        int reach = 0;
        for (int i = 0; i < 256; ++i) {
            if (t.cell[c][i] < 0) {
                return;
            }
            reach = std::max(reach, t.cell[c][i] + t.step[c][i]);
        }
        farthest += reach;
    }
    if (farthest >= static_cast<long>(entries)) {
        return;
    }
    t.padded.assign(clut->Tab.T, clut->Tab.T + entries);
    t.padded.push_back(0);
    t.table = t.padded.data();

    std::vector<unsigned char> probe;
    for (int v = 0; v < 256; ++v) {
        probe.insert(probe.end(), {static_cast<unsigned char>(v), static_cast<unsigned char>(v),
                                   static_cast<unsigned char>(v), static_cast<unsigned char>(v), 0, 0, 0,
                                   static_cast<unsigned char>(v), 0, 0, 0, static_cast<unsigned char>(v)});
    }
    std::uint32_t seed = 0x9E3779B9u;
    for (int k = 0; k < 16384; ++k) {
        seed = seed * 1664525u + 1013904223u;
        probe.insert(probe.end(),
                     {static_cast<unsigned char>(seed >> 8), static_cast<unsigned char>(seed >> 16),
                      static_cast<unsigned char>(seed >> 24)});
    }
    const unsigned pixels = static_cast<unsigned>(probe.size() / 3);
    std::vector<unsigned char> expected(probe.size()), walked(probe.size());
    convertByPipeline(t, probe.data(), expected.data(), pixels);
    // Every walk of this processor must give the pipeline's bytes; the fastest is taken.
    for (const IccRowTransform::Walk walk : {IccRowTransform::Walk::TABLE, IccRowTransform::Walk::TABLE_SSE41,
                                             IccRowTransform::Walk::TABLE_AVX2}) {
        if (!processorHas(walk)) {
            continue;
        }
        convertBy(walk, t, probe.data(), walked.data(), pixels);
        if (walked != expected) {
            return;
        }
        t.walk = walk;
    }
}

/// The intent of the transform being made on this thread, for the factory (which is not told it).
thread_local cmsUInt32Number pendingIntent = 0;

void convertRows(struct _cmstransform_struct* transform, const void* input, void* output,
                 cmsUInt32Number pixelsPerLine, cmsUInt32Number lineCount, const cmsStride* stride)
{
    const auto* t = static_cast<const SampledTable*>(_cmsGetTransformUserData(transform));
    for (cmsUInt32Number line = 0; line < lineCount; ++line) {
        const auto* in =
            static_cast<const unsigned char*>(input) + static_cast<size_t>(line) * stride->BytesPerLineIn;
        auto* out = static_cast<unsigned char*>(output) + static_cast<size_t>(line) * stride->BytesPerLineOut;
        convertBy(t->walk, *t, in, out, pixelsPerLine);
    }
}

void freeTable(cmsContext, void* data)
{
    delete static_cast<SampledTable*>(data);
}

/// Takes the 24-bit blue-green-red transforms without gamut check, proofing or extra channels
/// (the only ones made in this context) and optimises their pipeline as Little CMS does.
cmsBool makeRowTransform(_cmsTransform2Fn* xform, void** userData, _cmsFreeUserDataFn* freeData,
                         cmsPipeline** lut, cmsUInt32Number* inputFormat, cmsUInt32Number* outputFormat,
                         cmsUInt32Number* flags)
{
    constexpr cmsUInt32Number unsupported =
        cmsFLAGS_GAMUTCHECK | cmsFLAGS_SOFTPROOFING | cmsFLAGS_NULLTRANSFORM | cmsFLAGS_COPY_ALPHA;
    if (*inputFormat != TYPE_BGR_8 || *outputFormat != TYPE_BGR_8 || (*flags & unsupported) != 0 ||
        lut == nullptr || *lut == nullptr) {
        return FALSE;
    }
    _cmsOptimizePipeline(cmsGetPipelineContextID(*lut), lut, pendingIntent, inputFormat, outputFormat, flags);
    auto* table = new SampledTable;
    table->lut = *lut;
    prepareWalk(*table);
    *xform = convertRows;
    *userData = table;
    *freeData = freeTable;
    return TRUE;
}

/// The plug-in of the row transforms' contexts; Little CMS only reads it.
/// Version 2.8 is the first whose transform factories take whole lines with strides.
cmsPluginTransform rowTransformPlugin = {{cmsPluginMagicNumber, 2080, cmsPluginTransformSig, nullptr},
                                         {.xform = makeRowTransform}};

} // namespace

IccRowTransform::~IccRowTransform()
{
    if (transform_ != nullptr) {
        cmsDeleteTransform(transform_);
    }
    if (context_ != nullptr) {
        cmsDeleteContext(context_);
    }
}

IccRowTransform* IccRowTransform::create(const unsigned char* profile, unsigned length, unsigned intent,
                                         bool& unreadable)
{
    unreadable = false;
    auto* made = new IccRowTransform;
    // A library that refuses the plug-in makes plain transforms in its default context.
    made->context_ = cmsCreateContext(&rowTransformPlugin, nullptr);
    cmsHPROFILE output = cmsOpenProfileFromMemTHR(made->context_, profile, length);
    cmsHPROFILE input = cmsCreate_sRGBProfileTHR(made->context_);
    if (output == nullptr || input == nullptr) {
        if (input != nullptr) {
            cmsCloseProfile(input);
        }
        if (output != nullptr) {
            cmsCloseProfile(output);
        }
        unreadable = true;
        delete made;
        return nullptr;
    }
    pendingIntent = intent;
    made->transform_ =
        cmsCreateTransformTHR(made->context_, input, TYPE_BGR_8, output, TYPE_BGR_8, intent, 0);
    cmsCloseProfile(input);
    cmsCloseProfile(output);
    if (made->transform_ == nullptr) {
        delete made;
        return nullptr;
    }
    return made;
}

void IccRowTransform::convert(const unsigned char* in, unsigned char* out, unsigned pixels) const
{
    cmsDoTransform(transform_, in, out, pixels);
}

namespace {
/// The sampled table of a transform made by the row-transform factory, else null.
const SampledTable* tableOf(cmsHTRANSFORM transform)
{
    return static_cast<const SampledTable*>(
        _cmsGetTransformUserData(static_cast<struct _cmstransform_struct*>(transform)));
}
} // namespace

IccRowTransform::Walk IccRowTransform::walk() const
{
    const SampledTable* t = tableOf(transform_);
    return t != nullptr ? t->walk : Walk::PIPELINE;
}

bool IccRowTransform::hasWalk(Walk walk) const
{
    const SampledTable* t = tableOf(transform_);
    return t != nullptr && processorHas(walk) && (walk == Walk::PIPELINE || t->walk != Walk::PIPELINE);
}

bool IccRowTransform::convertWith(Walk walk, const unsigned char* in, unsigned char* out,
                                  unsigned pixels) const
{
    if (!hasWalk(walk)) {
        return false;
    }
    convertBy(walk, *tableOf(transform_), in, out, pixels);
    return true;
}

} // namespace nuvprn::processor::raw::gprocessor
