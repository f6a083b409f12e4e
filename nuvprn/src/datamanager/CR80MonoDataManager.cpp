#include "datamanager/CR80MonoDataManager.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <nuvprn/log/InternalLog.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#define NUVPRN_MONO_SSE2 1
#endif

namespace nuvprn::processor::raw::datamanager {

namespace {
/// For each byte, its eight bits as bytes 255 (bit set) or 0, in memory order: most significant
/// bit first (a line of rising columns) or last (falling columns).
using ExpandedBytes = std::array<std::uint64_t, 256>;

ExpandedBytes expandBits(bool mostSignificantFirst)
{
    ExpandedBytes table{};
    for (unsigned v = 0; v < 256; ++v) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) {
            const int bit = mostSignificantFirst ? 7 - i : i;
            bytes[i] = ((v >> bit) & 1) != 0 ? 255 : 0;
        }
        std::memcpy(&table[v], bytes, 8);
    }
    return table;
}

/// Every byte with its bits in reverse order.
const std::array<unsigned char, 256>& reversedBits()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (unsigned v = 0; v < 256; ++v) {
            unsigned r = 0;
            for (int i = 0; i < 8; ++i) {
                r |= ((v >> i) & 1u) << (7 - i);
            }
            t[v] = static_cast<unsigned char>(r);
        }
        return t;
    }();
    return table;
}

#ifdef NUVPRN_MONO_SSE2
/// 0xFF for each of the sixteen pixels from ys, ms and cs whose ink sum is above `below` (eight
/// 16-bit lanes of the same value), else 0.
inline __m128i blackBytes(const unsigned char* ys, const unsigned char* ms, const unsigned char* cs,
                          __m128i below)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ys));
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ms));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cs));
    const __m128i low = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(y, zero), _mm_unpacklo_epi8(m, zero)),
                                      _mm_unpacklo_epi8(c, zero));
    const __m128i high = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(y, zero), _mm_unpackhi_epi8(m, zero)),
                                       _mm_unpackhi_epi8(c, zero));
    return _mm_packs_epi16(_mm_cmpgt_epi16(low, below), _mm_cmpgt_epi16(high, below));
}
#endif

const ExpandedBytes& expandedForward()
{
    static const ExpandedBytes table = expandBits(true);
    return table;
}

const ExpandedBytes& expandedBackward()
{
    static const ExpandedBytes table = expandBits(false);
    return table;
}
} // namespace

CR80MonoDataManager::CR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                                         type::CardOrientation orientation, bool invert)
    : CR80MonoDataManager(memory, media, orientation, invert, L"CR80MonoDataManager")
{
}

CR80MonoDataManager::CR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                                         type::CardOrientation orientation, bool invert, const wchar_t* name)
    : GenericDataManager(memory, media, true), name_(name)
{
    logBirth(name_);
    setOrientation(orientation, media);
    setInvertFlag(invert);
}

CR80MonoDataManager::~CR80MonoDataManager()
{
    logDeath(name_);
}

unsigned CR80MonoDataManager::rasterSize()
{
    return media_->oneBitSize;
}

unsigned char CR80MonoDataManager::rasterFill(bool black)
{
    return static_cast<unsigned char>((black ? 0xFF : 0x00) ^ invert_);
}

void CR80MonoDataManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel == nullptr) {
        log::InternalLog::print(log::LogType::ERROR, L"[%ls] setPixel : Given coordinates are invalid !",
                                name_);
        return;
    }
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (!onPanel(column, row)) {
        // Off the panel, or in the columns of a partial byte that rows of whole bytes do not
        // store: the bit would land in a neighbouring row's byte.
        log::InternalLog::print(log::LogType::ERROR, L"[%ls] setPixel : Given coordinates are invalid !",
                                name_);
        return;
    }
    const int index = row * rowLength_ + (column >> 3);
    unsigned char* byte = memory_ != nullptr ? memory_->getBuffer(static_cast<unsigned>(index)) : nullptr;
    if (byte == nullptr) {
        log::InternalLog::print(log::LogType::ERROR, L"[%ls] setPixel : Error setting byte of memory manager",
                                name_);
        return;
    }
    const unsigned char bit = static_cast<unsigned char>(0x80 >> (column & 7));
    if (pixel->isBlack() != ((invert_ & 1) != 0)) {
        *byte |= bit;
    } else {
        *byte &= static_cast<unsigned char>(~bit);
    }
}

void CR80MonoDataManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel == nullptr || memory_ == nullptr) {
        return;
    }
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    const int index = row * rowLength_ + (column >> 3);
    const int bit = (memory_->getByte(static_cast<unsigned>(index)) >> (7 - (column & 7))) & 1;
    pixel->set(bit == (1 ^ (invert_ & 1)) ? graphic::pixel::PixelColor::BLACK
                                          : graphic::pixel::PixelColor::WHITE);
}

bool CR80MonoDataManager::onPanel(int column, int row) const
{
    return column >= 0 && row >= 0 && column < 8 * rowLength_ && row < height_;
}

bool CR80MonoDataManager::monoLine(int x, int y, bool alongX, int count, int& column, int& row, int& dc,
                                   int& dr)
{
    if (count <= 0 || memory_ == nullptr) {
        return false;
    }
    int c1 = 0, r1 = 0;
    mapPosition(x, y, column, row);
    mapPosition(alongX ? x + count - 1 : x, alongX ? y : y + count - 1, c1, r1);
    if (!onPanel(column, row) || !onPanel(c1, r1)) {
        return false;
    }
    dc = c1 > column ? 1 : (c1 < column ? -1 : 0);
    dr = r1 > row ? 1 : (r1 < row ? -1 : 0);
    const long first = static_cast<long>(row) * rowLength_ + (column >> 3);
    const long last = static_cast<long>(r1) * rowLength_ + (c1 >> 3);
    const long highest = first > last ? first : last;
    return static_cast<unsigned long>(highest) < memory_->getSize();
}

bool CR80MonoDataManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                                   unsigned char* cs)
{
    int column = 0, row = 0, dc = 0, dr = 0;
    if (!monoLine(x, y, alongX, count, column, row, dc, dr)) {
        return false;
    }
    const unsigned char* b = memory_->getBuffer(0);
    const int blackBit = 1 ^ (invert_ & 1);
    const auto put = [&](int k, int bit) { ys[k] = ms[k] = cs[k] = bit == blackBit ? 255 : 0; };
    if (dc == 0) {
        // One stored column: the same bit of bytes a row length apart.
        const unsigned char* p = b + static_cast<long>(row) * rowLength_ + (column >> 3);
        const long stride = static_cast<long>(dr) * rowLength_;
        const int shift = 7 - (column & 7);
        for (int k = 0; k < count; ++k, p += stride) {
            put(k, (*p >> shift) & 1);
        }
        return true;
    }
    if (dr == 0) {
        // Along a stored row: consecutive bits, whole bytes eight pixels at a time.
        const unsigned char* stored = b + static_cast<long>(row) * rowLength_;
        const unsigned char flip = blackBit == 1 ? 0x00 : 0xFF;
        const ExpandedBytes& expanded = dc > 0 ? expandedForward() : expandedBackward();
        const int byteStart = dc > 0 ? 0 : 7;
        int k = 0;
        for (; k < count && ((column & 7) != byteStart || count - k < 8); ++k, column += dc) {
            put(k, (stored[column >> 3] >> (7 - (column & 7))) & 1);
        }
        for (; count - k >= 8 && (column & 7) == byteStart; k += 8, column += 8 * dc) {
            const std::uint64_t v = expanded[static_cast<unsigned char>(stored[column >> 3] ^ flip)];
            std::memcpy(ys + k, &v, 8);
            std::memcpy(ms + k, &v, 8);
            std::memcpy(cs + k, &v, 8);
        }
        for (; k < count; ++k, column += dc) {
            put(k, (stored[column >> 3] >> (7 - (column & 7))) & 1);
        }
        return true;
    }
    for (int k = 0; k < count; ++k, column += dc, row += dr) {
        put(k, (b[row * rowLength_ + (column >> 3)] >> (7 - (column & 7))) & 1);
    }
    return true;
}

bool CR80MonoDataManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                    const unsigned char* ms, const unsigned char* cs,
                                    const graphic::pixel::PixelLevels& levels)
{
    int column = 0, row = 0, dc = 0, dr = 0;
    if (!monoLine(x, y, alongX, count, column, row, dc, dr)) {
        return false;
    }
    unsigned char* b = memory_->getBuffer(0);
    const bool invert = (invert_ & 1) != 0;
    const int blackSum = 3 * levels.BlackLevel;
    // Without a branch: the bits of a dithered line are as good as random.
    const auto set = [&](unsigned char& byte, unsigned char bit, int k) {
        const bool black = ys[k] + ms[k] + cs[k] >= blackSum;
        const auto on = static_cast<unsigned char>(-static_cast<int>(black != invert));
        byte = static_cast<unsigned char>((byte & ~bit) | (on & bit));
    };
    if (dc == 0) {
        // One stored column: the same bit of bytes a row length apart.
        unsigned char* p = b + static_cast<long>(row) * rowLength_ + (column >> 3);
        const long stride = static_cast<long>(dr) * rowLength_;
        const auto bit = static_cast<unsigned char>(0x80 >> (column & 7));
        for (int k = 0; k < count; ++k, p += stride) {
            set(*p, bit, k);
        }
        return true;
    }
    if (dr == 0) {
        // Along a stored row: whole bytes eight pixels at a time, the first pixel in the most
        // significant bit (rising columns) or the least (falling columns).
        unsigned char* stored = b + static_cast<long>(row) * rowLength_;
        const int byteStart = dc > 0 ? 0 : 7;
        const unsigned flip = invert ? 1u : 0u;
        int k = 0;
        for (; k < count && ((column & 7) != byteStart || count - k < 8); ++k, column += dc) {
            set(stored[column >> 3], static_cast<unsigned char>(0x80 >> (column & 7)), k);
        }
#ifdef NUVPRN_MONO_SSE2
        // Sixteen pixels at a time: their bits in pixel order, each byte then reversed for rising
        // columns.
        const __m128i below = _mm_set1_epi16(static_cast<short>(blackSum - 1));
        const unsigned flips = flip != 0 ? 0xFFFFu : 0u;
        for (; count - k >= 16 && (column & 7) == byteStart; k += 16, column += 16 * dc) {
            const __m128i black = blackBytes(ys + k, ms + k, cs + k, below);
            const unsigned bits = (static_cast<unsigned>(_mm_movemask_epi8(black)) ^ flips);
            if (dc > 0) {
                stored[column >> 3] = reversedBits()[bits & 0xFF];
                stored[(column >> 3) + 1] = reversedBits()[bits >> 8];
            } else {
                stored[column >> 3] = static_cast<unsigned char>(bits);
                stored[(column >> 3) - 1] = static_cast<unsigned char>(bits >> 8);
            }
        }
#endif
        for (; count - k >= 8 && (column & 7) == byteStart; k += 8, column += 8 * dc) {
            unsigned bits = 0;
            for (int j = 0; j < 8; ++j) {
                const unsigned black = ys[k + j] + ms[k + j] + cs[k + j] >= blackSum ? 1u : 0u;
                bits |= (black ^ flip) << (dc > 0 ? 7 - j : j);
            }
            stored[column >> 3] = static_cast<unsigned char>(bits);
        }
        for (; k < count; ++k, column += dc) {
            set(stored[column >> 3], static_cast<unsigned char>(0x80 >> (column & 7)), k);
        }
        return true;
    }
    for (int k = 0; k < count; ++k, column += dc, row += dr) {
        set(b[row * rowLength_ + (column >> 3)], static_cast<unsigned char>(0x80 >> (column & 7)), k);
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager

namespace nuvprn::processor::raw::datamanager {

namespace {
/// Up to eight lines that run down one stored byte column: line i sets bit bits[i] of bytes a row
/// stride apart; `mask` is the union of the bits.
struct ByteColumn
{
    int lines = 0;
    unsigned char bits[8] = {};
    unsigned char mask = 0;
};

/// Writes `count` bytes down from `p`, `stride` apart, each from pixel k of the column's lines
/// (inks at ys + i × pitch + k …); bits outside the mask keep their value.
void writeByteColumn(unsigned char* p, long stride, int count, const ByteColumn& column, long pitch,
                     const unsigned char* ys, const unsigned char* ms, const unsigned char* cs, int blackSum,
                     bool invert)
{
    const bool whole = column.mask == 0xFF;
    const auto keep = static_cast<unsigned char>(~column.mask);
    int k = 0;
#ifdef NUVPRN_MONO_SSE2
    // Sixteen bytes at a time: each line's black mask, its bit kept, merged over the lines.
    const __m128i zero = _mm_setzero_si128();
    const __m128i below = _mm_set1_epi16(static_cast<short>(blackSum - 1));
    const __m128i flip = invert ? _mm_set1_epi8(-1) : zero;
    for (; count - k >= 16; k += 16) {
        __m128i merged = zero;
        for (int i = 0; i < column.lines; ++i) {
            const long at = i * pitch + k;
            const __m128i black = _mm_xor_si128(blackBytes(ys + at, ms + at, cs + at, below), flip);
            merged =
                _mm_or_si128(merged, _mm_and_si128(black, _mm_set1_epi8(static_cast<char>(column.bits[i]))));
        }
        alignas(16) unsigned char bytes[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes), merged);
        unsigned char* q = p + k * stride;
        for (int j = 0; j < 16; ++j, q += stride) {
            *q = whole ? bytes[j] : static_cast<unsigned char>((*q & keep) | bytes[j]);
        }
    }
#endif
    for (; k < count; ++k) {
        unsigned char v = 0;
        for (int i = 0; i < column.lines; ++i) {
            const long at = i * pitch + k;
            const bool black = ys[at] + ms[at] + cs[at] >= blackSum;
            v = static_cast<unsigned char>(v | (black != invert ? column.bits[i] : 0));
        }
        unsigned char* q = p + k * stride;
        *q = whole ? v : static_cast<unsigned char>((*q & keep) | v);
    }
}
} // namespace

bool CR80MonoDataManager::writeLines(int x, int y, bool alongX, int count, int lines, long pitch,
                                     const unsigned char* ys, const unsigned char* ms,
                                     const unsigned char* cs, const graphic::pixel::PixelLevels& levels)
{
    // The raster is a rectangle: when the first and the last line fit, so do the ones between.
    const int lastX = alongX ? x : x + lines - 1;
    const int lastY = alongX ? y + lines - 1 : y;
    int column = 0, row = 0, dc = 0, dr = 0, lastColumn = 0, lastRow = 0, ldc = 0, ldr = 0;
    if (lines <= 0 || !monoLine(x, y, alongX, count, column, row, dc, dr) ||
        !monoLine(lastX, lastY, alongX, count, lastColumn, lastRow, ldc, ldr)) {
        return false;
    }
    if (dc != 0 || lines == 1 || lastRow != row) {
        // Lines along stored rows already go a byte at a time.
        for (int j = 0; j < lines; ++j) {
            writeLine(alongX ? x : x + j, alongX ? y + j : y, alongX, count, ys + j * pitch, ms + j * pitch,
                      cs + j * pitch, levels);
        }
        return true;
    }
    // Lines down stored columns, one column apart: the lines that share a byte column are
    // written together, each byte once.
    unsigned char* b = memory_->getBuffer(0);
    const int step = lastColumn > column ? 1 : -1;
    const long stride = static_cast<long>(dr) * rowLength_;
    for (int j = 0; j < lines;) {
        const int first = column + j * step;
        ByteColumn bytes;
        for (int c = first; j + bytes.lines < lines && (c >> 3) == (first >> 3); c += step) {
            bytes.bits[bytes.lines++] = static_cast<unsigned char>(0x80 >> (c & 7));
            bytes.mask = static_cast<unsigned char>(bytes.mask | (0x80 >> (c & 7)));
        }
        writeByteColumn(b + static_cast<long>(row) * rowLength_ + (first >> 3), stride, count, bytes, pitch,
                        ys + j * pitch, ms + j * pitch, cs + j * pitch, 3 * levels.BlackLevel,
                        (invert_ & 1) != 0);
        j += bytes.lines;
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
