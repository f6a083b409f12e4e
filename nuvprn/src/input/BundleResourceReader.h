#pragma once

#include <nuvprn/input/IResourceReader.h>

namespace nuvprn::bundle {
class Bundle;
}

namespace nuvprn::processor::raw::input {

// A resource received as a bundle (not owned; it must outlive the reader): a
// bitmap bundle (width, height and bits per pixel as 32-bit little-endian
// words, then the pixels) fitted to the media, or raw bytes.
class BundleResourceReader : public IResourceReader
{
public:
    static constexpr unsigned kPrefixSize = 12;
    // Largest width or height of a bitmap bundle.
    static constexpr unsigned kMaxSide = 16384;

    BundleResourceReader(bundle::Bundle* bundle, bool bitmap);
    ~BundleResourceReader() override;
    BundleResourceReader(const BundleResourceReader&) = delete;
    BundleResourceReader& operator=(const BundleResourceReader&) = delete;

    // The pixels inside the bundle when the bitmap has the media's size, else
    // a resized copy the reader owns; null with size 0 for a missing bundle,
    // a bitmap whose prefix claims more pixels than the payload holds or a
    // failed resize.
    unsigned char* read(graphic::MediaDefinition* media, datamanager::Data::DataType type,
                        unsigned int* size) override;

private:
    bundle::Bundle* bundle_;
    bool bitmap_;
    unsigned char* resized_ = nullptr;
};

} // namespace nuvprn::processor::raw::input
