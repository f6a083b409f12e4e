#pragma once

// The body of the scan lists harness, shared by the libFuzzer harness and
// the corpus replay of the unit tests. Input: an "options" or "images" text
// of a "SCAN" request, and the same bytes as a scanner command's reply.
// Options and images are only those of their tables, each image named in
// the text; a reply's data is its bytes as text (all, or all but a last
// byte that is not printable) or "base64:" and exactly its bytes.

#include "slice/server/request/sdk/ScanService.h"

#include <nuvara/print/ScanSession.h>
#include <nuvcore/Base64Utils.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace scanfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline bool printable(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

inline void checkReply(const char* bytes, std::size_t size)
{
    const std::size_t count = std::min(size, sliceServer::ScanService::kReplyBufferSize);
    const Poco::Dynamic::Var data = sliceServer::ScanService::ReplyData(bytes, static_cast<int>(count));
    if (count == 0) {
        check(!data.isString() && data.convert<int>() == 0);
        return;
    }
    check(data.isString());
    const std::string text = data.extract<std::string>();
    const std::string all(bytes, count);
    const bool lastShown = printable(all.back());
    const std::string shown = lastShown ? all : all.substr(0, count - 1);
    if (std::all_of(shown.begin(), shown.end(), printable)) {
        check(text == shown);
        return;
    }
    check(text.rfind(sliceServer::ScanService::kBase64Prefix, 0) == 0);
    std::vector<unsigned char> decoded;
    check(nuvcore::Base64Utils::decodeStrict(text.substr(7), decoded));
    check(std::string(decoded.begin(), decoded.end()) == all);
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [option, value] : sliceServer::ScanService::ParseOptions(text)) {
        (void)value;
        check(nuvara::ScanSession::optionName(option) != nullptr);
    }
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (nuvara_scan_image_e image : sliceServer::ScanService::ParseImages(text)) {
        const char* name = nuvara::ScanSession::imageName(image);
        check(name != nullptr && upper.find(name) != std::string::npos);
    }
    checkReply(text.data(), text.size());
}

} // namespace scanfuzz
