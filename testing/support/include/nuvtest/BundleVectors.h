#pragma once

// The bundle records of testing/data/bundle-vectors.txt, which every bundle
// encoder of the suite must write byte for byte (the file says its format).

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nuvtest {

struct BundleVector
{
    int line = 0;
    std::string form; // data, image, track or rect
    std::uint32_t type = 0;
    // image: width, height, bits per pixel; track: the track; rect: the five values.
    std::vector<long long> numbers;
    std::vector<unsigned char> payload;
    std::vector<unsigned char> expected;
};

namespace bundlevectors {

inline bool hexBytes(const std::string& text, std::vector<unsigned char>& bytes)
{
    std::string digits;
    for (char c : text) {
        if (c != ' ') {
            digits += c;
        }
    }
    if (digits.size() % 2 != 0 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return true;
}

// The count of numbers each form takes, or -1 for an unknown form.
inline int numberCount(const std::string& form)
{
    if (form == "data") {
        return 0;
    }
    if (form == "image") {
        return 3;
    }
    if (form == "track") {
        return 1;
    }
    if (form == "rect") {
        return 5;
    }
    return -1;
}

} // namespace bundlevectors

// Every record of the file. On an unreadable file or a malformed line: no
// record, and `error` says where.
inline std::vector<BundleVector> readBundleVectors(std::string& error,
                                                   const std::string& path = NUVTEST_BUNDLE_VECTORS)
{
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be read";
        return {};
    }
    std::vector<BundleVector> vectors;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        const std::size_t arrow = text.find("->");
        BundleVector vector;
        vector.line = number;
        std::istringstream words(text.substr(0, arrow == std::string::npos ? 0 : arrow));
        words >> vector.form >> vector.type;
        const int count = bundlevectors::numberCount(vector.form);
        bool ok = arrow != std::string::npos && count >= 0 && !words.fail();
        for (int i = 0; ok && i < count; ++i) {
            long long value = 0;
            ok = static_cast<bool>(words >> value);
            vector.numbers.push_back(value);
        }
        std::string payload;
        if (ok && vector.form != "rect") {
            ok = static_cast<bool>(words >> payload) && bundlevectors::hexBytes(payload, vector.payload);
        }
        std::string rest;
        ok = ok && !(words >> rest) && bundlevectors::hexBytes(text.substr(arrow + 2), vector.expected) &&
             !vector.expected.empty();
        if (!ok) {
            error = path + ":" + std::to_string(number) + ": malformed record: " + text;
            return {};
        }
        vectors.push_back(vector);
    }
    if (vectors.empty()) {
        error = path + ": no record";
    }
    return vectors;
}

// Builds the vector's record with the encoder's digest of its form, the type
// word given as Type; `payload` is a copy of the vector's payload (the
// encoders take it through a pointer that is not const).
template <typename Type, typename Encoder>
bool digestBundleVector(Encoder& encoder, const BundleVector& vector, std::vector<unsigned char>& payload)
{
    const auto type = static_cast<Type>(vector.type);
    const auto size = static_cast<unsigned int>(payload.size());
    const auto& n = vector.numbers;
    if (vector.form == "data") {
        return encoder.digest(type, payload.data(), size);
    }
    if (vector.form == "image") {
        return encoder.digest(type, payload.data(), size, static_cast<unsigned int>(n[0]),
                              static_cast<unsigned int>(n[1]), static_cast<int>(n[2]));
    }
    if (vector.form == "track") {
        return encoder.digest(type, static_cast<unsigned char>(n[0]), payload.data(), size);
    }
    return encoder.digest(type, static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                          static_cast<int>(n[3]), static_cast<int>(n[4]));
}

// Builds every record of the file, each with a fresh encoder from `make`
// (it returns a pointer that owns it), and expects `record(encoder)` to give
// the file's bytes. An encoder that also takes a stream builds each data
// record from one as well.
template <typename Type, typename Make, typename Record>
void expectEveryBundleVector(Make make, Record record)
{
    std::string error;
    const std::vector<BundleVector> vectors = readBundleVectors(error);
    ASSERT_TRUE(error.empty()) << error;
    for (const BundleVector& vector : vectors) {
        SCOPED_TRACE("bundle-vectors.txt:" + std::to_string(vector.line));
        auto encoder = make();
        std::vector<unsigned char> payload = vector.payload;
        ASSERT_TRUE(digestBundleVector<Type>(*encoder, vector, payload));
        EXPECT_EQ(record(*encoder), vector.expected);
        if constexpr (requires(std::stringstream stream) { encoder->digest(Type{}, &stream); }) {
            if (vector.form == "data") {
                std::stringstream stream(std::string(payload.begin(), payload.end()));
                ASSERT_TRUE(encoder->digest(static_cast<Type>(vector.type), &stream));
                EXPECT_EQ(record(*encoder), vector.expected);
            }
        }
    }
}

} // namespace nuvtest
