#pragma once

#include <nuvcore/bundle/Bundle.h>

#include <cstdint>
#include <sstream>

namespace nuvcore {

// Builds one bundle record (u32 total length, u32 type, payload; little-endian)
// in a buffer from nuvcore::Allocator. The bytes are those of the bundle
// stream, so the processor and the raster filter read them unchanged.
//
// Callers read `buffer` and `size` (the whole record, header included) right
// after a successful digest, typically to wrap them in an owning
// nuvcore::Bundle. An encoder built with ownsBuffer true frees its buffer when
// destroyed or when it builds the next one; with false the buffer belongs to
// whoever takes it. One encoder per bundle; no lock.
class BufferBundleEncoder
{
public:
    // The numbering of the bundle stream: nuvcore::Bundle::Type, whose
    // enumerators are reachable here too (BufferBundleEncoder::OPTIONS).
    using DeclarationType = Bundle::Type;
    using enum Bundle::Type;

    static constexpr unsigned int kHeaderSize = Bundle::kHeaderSize;
    // The largest payload a record can hold: its total length is a u32.
    static constexpr unsigned int kMaxDataSize = UINT32_MAX - kHeaderSize;

    explicit BufferBundleEncoder(bool ownsBuffer);
    ~BufferBundleEncoder();

    BufferBundleEncoder(const BufferBundleEncoder&) = delete;
    BufferBundleEncoder& operator=(const BufferBundleEncoder&) = delete;

    // Allocates a record of dataSize + 8 bytes and writes its total length;
    // returns 4 (the offset of the type word), or 0 with buffer null when the
    // allocation fails or dataSize exceeds kMaxDataSize.
    unsigned int declareSize(unsigned int dataSize);

    // Each digest builds one whole new record and answers true; false when
    // there is no payload (length 0, a null pointer, an empty or unreadable
    // stream), when the record would not fit its u32 length, or when the
    // allocation fails. On false no new record is built.

    // Payload: the length bytes.
    bool digest(DeclarationType type, unsigned char* data, unsigned int length);
    // Payload: the stream's whole content from its start.
    bool digest(DeclarationType type, std::stringstream* stream);
    // Payload: width, height, bits per pixel (u32 each), then the length raster bytes.
    bool digest(DeclarationType type, unsigned char* data, unsigned int length, unsigned int width,
                unsigned int height, int bitsPerPixel);
    // Payload: the track number byte, then the length bytes.
    bool digest(DeclarationType type, unsigned char track, unsigned char* data, unsigned int length);
    // Payload: the five values as u32 words in argument order (a 28-byte record).
    bool digest(DeclarationType type, int first, int second, int third, int fourth, int fifth);

    // The record built by the last successful digest (null before the first),
    // and its total length.
    unsigned char* buffer = nullptr;
    unsigned int size = 0;

private:
    // Allocates a record for length + extra payload bytes and writes its header.
    bool begin(DeclarationType type, unsigned int length, unsigned int extra);
    void release();

    bool ownsBuffer_;
};

} // namespace nuvcore
