#include "nuvcore/bundle/BufferBundleEncoder.h"

#include <gtest/gtest.h>
#include <nuvtest/BundleVectors.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using nuvcore::BufferBundleEncoder;
using Bytes = std::vector<unsigned char>;

Bytes record(const BufferBundleEncoder& encoder)
{
    return encoder.buffer == nullptr ? Bytes{} : Bytes(encoder.buffer, encoder.buffer + encoder.size);
}

// The records of the file shared with the processor's and the raster filter's
// encoders, so that the three cannot drift apart; a data record is also built
// from a stream.
TEST(BundleVectors, TheEncoderWritesEveryRecordOfTheSharedFile)
{
    std::string error;
    const std::vector<nuvtest::BundleVector> vectors = nuvtest::readBundleVectors(error);
    ASSERT_TRUE(error.empty()) << error;
    for (const nuvtest::BundleVector& vector : vectors) {
        SCOPED_TRACE("bundle-vectors.txt:" + std::to_string(vector.line));
        BufferBundleEncoder encoder(true);
        Bytes payload = vector.payload;
        ASSERT_TRUE(
            nuvtest::digestBundleVector<BufferBundleEncoder::DeclarationType>(encoder, vector, payload));
        EXPECT_EQ(record(encoder), vector.expected);
        if (vector.form == "data") {
            std::stringstream stream(std::string(payload.begin(), payload.end()));
            ASSERT_TRUE(
                encoder.digest(static_cast<BufferBundleEncoder::DeclarationType>(vector.type), &stream));
            EXPECT_EQ(record(encoder), vector.expected);
        }
    }
}

} // namespace
