#include <nuvprn/bundle/BufferBundleEncoder.h>

#include <gtest/gtest.h>
#include <nuvtest/BundleVectors.h>

#include <memory>
#include <vector>

namespace {

using nuvprn::bundle::BufferBundleEncoder;
using Bytes = std::vector<unsigned char>;

// The records of the file shared with the core's and the raster filter's encoders, so that the
// three cannot drift apart.
TEST(BundleVectors, TheEncoderWritesEveryRecordOfTheSharedFile)
{
    nuvtest::expectEveryBundleVector<BufferBundleEncoder::DeclarationType>(
        [] { return std::make_unique<BufferBundleEncoder>(true); },
        [](const BufferBundleEncoder& encoder) {
            return Bytes(encoder.buffer, encoder.buffer + encoder.length);
        });
}

} // namespace
