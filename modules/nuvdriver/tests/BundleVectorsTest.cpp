#include "bundle/BufferBundleEncoder.h"

#include <gtest/gtest.h>
#include <nuvtest/BundleVectors.h>

#include <string>
#include <vector>

namespace {

using driver::bundle::BufferBundleEncoder;
using Bytes = std::vector<unsigned char>;

// The records of the file shared with the core's and the processor's
// encoders, so that the three cannot drift apart.
TEST(BundleVectors, TheEncoderWritesEveryRecordOfTheSharedFile)
{
    std::string error;
    const std::vector<nuvtest::BundleVector> vectors = nuvtest::readBundleVectors(error);
    ASSERT_TRUE(error.empty()) << error;
    for (const nuvtest::BundleVector& vector : vectors) {
        SCOPED_TRACE("bundle-vectors.txt:" + std::to_string(vector.line));
        BufferBundleEncoder encoder;
        Bytes payload = vector.payload;
        ASSERT_TRUE(nuvtest::digestBundleVector<unsigned int>(encoder, vector, payload));
        ASSERT_NE(encoder.getBundle(), nullptr);
        EXPECT_EQ(Bytes(encoder.getBundle(), encoder.getBundle() + encoder.getBundleSize()), vector.expected);
    }
}

} // namespace
