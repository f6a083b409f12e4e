#pragma once

#include <cstdint>
#include <sstream>

namespace nuvprn::bundle {

// Builds one bundle record in a buffer from alloc::Allocator, byte for byte as
// every program of the system writes it. After a digest that built a record,
// `buffer` and `length` hold it (header included). An encoder built with
// `owns` true frees its record when destroyed or when it builds the next one;
// with false the record belongs to whoever takes it (typically an OWNED
// Bundle). One thread at a time.
class BufferBundleEncoder
{
public:
    enum DeclarationType : std::uint32_t
    {
        SERVER_DEFINITION = 0,
        SERVER_ID = 1,
        OPTIONS = 2,
        PUBLIC_DEVMODE = 3,
        MAGNETIC_TRACK = 4,
        PASSTHROUGH = 5,
        RECTANGLE = 6,
        BITMAP = 7,
        OVERLAY = 8,
        BLACK = 9,
        SILVER = 10,
        RESERVED = 11,
        COLOR_PROFILE = 12,
        DRIVER_TYPE = 13,
        ERROR = 14,
        UNEXPECTED_EVENT = 15,
        RIBBON_TYPE = 16,
        UV = 17,
        UNDEFINED = 18,
    };
    static constexpr unsigned kHeaderSize = 8;
    // The largest payload a record can hold: its total length is a u32.
    static constexpr unsigned kMaxPayloadSize = UINT32_MAX - kHeaderSize;

    explicit BufferBundleEncoder(bool owns);
    ~BufferBundleEncoder();
    BufferBundleEncoder(const BufferBundleEncoder&) = delete;
    BufferBundleEncoder& operator=(const BufferBundleEncoder&) = delete;

    // Each digest answers true when it built a record, and true without
    // building one when its data length is 0 (the five-value form always
    // builds); false for data missing for a non-zero length, a record beyond
    // kMaxPayloadSize, an unreadable stream or a failed allocation.
    // Payload: the length bytes of data.
    bool digest(DeclarationType type, unsigned char* data, unsigned length);
    // Payload: the stream's whole content, read from its start.
    bool digest(DeclarationType type, std::stringstream* stream);
    // Image layout: width, height, bits per pixel (u32 each), then the pixels.
    bool digest(DeclarationType type, unsigned char* pixels, unsigned length, unsigned width, unsigned height,
                int bitsPerPixel);
    // Magnetic layout: the track byte, then the data.
    bool digest(DeclarationType type, unsigned char track, unsigned char* data, unsigned length);
    // One rectangle record: the five values as 32-bit words (28 bytes in all).
    bool digest(DeclarationType type, int left, int top, int right, int bottom, int band);
    // Allocates a record of payloadLength + 8 bytes with its total length
    // written; returns 4 (the offset of the type word), or 0 when the
    // allocation fails or the payload exceeds kMaxPayloadSize.
    unsigned declareSize(unsigned payloadLength);

    unsigned char* buffer = nullptr;
    unsigned length = 0;

private:
    // Starts a record of payload bytes; false when it cannot be built.
    bool begin(DeclarationType type, unsigned payload);
    bool nothingToDo() const;
    void release();

    bool owns_;
};

} // namespace nuvprn::bundle
