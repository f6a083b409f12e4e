#include "bundle/BufferBundleEncoder.h"

#include <gtest/gtest.h>
#include <nuvtest/BundleVectors.h>

#include <memory>
#include <vector>

namespace {

using driver::bundle::BufferBundleEncoder;
using Bytes = std::vector<unsigned char>;

// The records of the file shared with the core's and the processor's encoders, so that the
// three cannot drift apart.
TEST(BundleVectors, TheEncoderWritesEveryRecordOfTheSharedFile)
{
    nuvtest::expectEveryBundleVector<unsigned int>(
        [] { return std::make_unique<BufferBundleEncoder>(); },
        [](const BufferBundleEncoder& encoder) {
            return Bytes(encoder.getBundle(), encoder.getBundle() + encoder.getBundleSize());
        });
}

} // namespace
