/*
 * Keeps the counters, flags and buffers of a bundle between calls, so that reading can stop at the
 * end of one piece and go on in the next.
 */
#pragma once

#include <cstdint>

namespace driver::bundle::parser {

// The state of one bundle being read from a stream that arrives in pieces.
class ParserData
{
public:
    static constexpr int kPathLength = 512;

    ParserData() = default;
    virtual ~ParserData();
    ParserData(const ParserData&) = delete;
    ParserData& operator=(const ParserData&) = delete;

    unsigned char* input = nullptr;
    uint32_t inputSize = 0;
    uint32_t readPosition = 0;
    bool requestReceived = false;
    uint32_t payloadReceived = 0;
    uint32_t lengthBytes = 0;
    uint32_t lengthWord = 0;
    uint32_t typeWord = 0;
    uint32_t typeBytes = 0;
    bool lengthReceived = false;
    bool typeReceived = false;
    uint32_t type = 18;
    uint32_t payloadSize = 0;
    unsigned char* payload = nullptr;
    bool parsingError = false;
    // Both path arrays start zeroed, so BundleParser's getters give empty strings until a path is
    // written.
    wchar_t resourceServer[kPathLength] = {};
    wchar_t printServer[kPathLength] = {};
};

} // namespace driver::bundle::parser
