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
    bool walk = false;
    const std::uint16_t* table = nullptr;
    /// The sampled table with one entry more, so that a node's three channels load as four.
    std::vector<std::uint16_t> padded;
    int cell[3][256] = {};
    int step[3][256] = {};
    int weight[3][256] = {};
    int nodeStep[4] = {}; ///< the step of a node along red, green and blue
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

/// The table walk of this processor: with SSE4.1 where the processor has it.
void walkTable(const SampledTable& t, const unsigned char* in, unsigned char* out, unsigned pixels)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    if (sse41) {
        convertByTableSse41(t, in, out, pixels);
        return;
    }
#endif
    convertByTable(t, in, out, pixels);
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
    walkTable(t, probe.data(), walked.data(), pixels);
    t.walk = expected == walked;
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
        if (t->walk) {
            walkTable(*t, in, out, pixelsPerLine);
        } else {
            convertByPipeline(*t, in, out, pixelsPerLine);
        }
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

bool IccRowTransform::walksTable() const
{
    const auto* t = static_cast<const SampledTable*>(
        _cmsGetTransformUserData(static_cast<struct _cmstransform_struct*>(transform_)));
    return t != nullptr && t->walk;
}

} // namespace nuvprn::processor::raw::gprocessor
