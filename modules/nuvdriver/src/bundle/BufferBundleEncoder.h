#pragma once

namespace driver::bundle {

// Builds one bundle in a buffer of its own, freed with the encoder.
class BufferBundleEncoder
{
public:
    BufferBundleEncoder() = default;
    ~BufferBundleEncoder();
    BufferBundleEncoder(const BufferBundleEncoder&) = delete;
    BufferBundleEncoder& operator=(const BufferBundleEncoder&) = delete;

    // Size 0 gives true and no bundle; false when memory is short or the
    // bundle would not fit the 32-bit length word.
    bool digest(unsigned int type, const unsigned char* data, unsigned int size);
    bool digest(unsigned int type, const unsigned char* data, unsigned int size, unsigned int a,
                unsigned int b, unsigned int c);
    bool digest(unsigned int type, unsigned char track, const unsigned char* data, unsigned int size);
    bool digest(unsigned int type, int i1, int i2, int i3, int i4, int i5);
    unsigned int declareSize(unsigned int size);

    unsigned char* getBundle() const { return bundle_; }
    unsigned int getBundleSize() const { return length_; }

private:
    unsigned char* prepare(unsigned int type, unsigned int headerExtra, unsigned int size);

    unsigned char* bundle_ = nullptr;
    unsigned int length_ = 0;
};

} // namespace driver::bundle
