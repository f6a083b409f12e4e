#pragma once

// The print service's readers of request data, over bytes in memory. The
// first byte picks the reader and, for bitmaps, the bundle type; the rest is
// the data:
//   0 the raw-data rule (getBufferFronString): "base64:" text gives exactly
//     what the strict decoder accepts, any other text its own bytes;
//   1 a BMP file to a bitmap bundle (makeBundle): width, height and bits per
//     pixel before at most the file's bytes, of the type asked;
//   2 "Set" data to a key/value buffer (buildOptionsBuffer): refused only
//     for a NUL, an item without "=" or with an empty key; a buffer built
//     always reads back (buildOptionsMap) and ends with the service's pairs;
//   3 a key/value buffer read (buildOptionsMap): a map read has no empty key
//     or value and no NUL, and survives being written and read again.
// Shared by the libFuzzer harness and the corpus replay of the unit tests.

#include <nuvcore/Base64Utils.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace printfuzz {

using sliceServer::PrintService;

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

inline void rawData(const std::string& text)
{
    std::vector<unsigned char> bytes;
    const bool converted = PrintService::getBufferFronString(text, &bytes);
    require(converted == !bytes.empty());
    if (text.rfind("base64:", 0) == 0) {
        std::vector<unsigned char> strict;
        const bool wellFormed = nuvcore::Base64Utils::decodeStrict(text.substr(7), strict);
        require(converted == (wellFormed && !strict.empty()));
        require(!converted || bytes == strict);
    } else {
        require(converted == !text.empty());
        require(std::string(bytes.begin(), bytes.end()) == text);
    }
}

inline void bitmap(std::uint8_t selector, const std::string& text)
{
    static const nuvcore::Bundle::Type types[] = {nuvcore::Bundle::BITMAP, nuvcore::Bundle::OVERLAY,
                                                  nuvcore::Bundle::BLACK, PrintService::kUvBundleType};
    const nuvcore::Bundle::Type type = types[(selector / 4) % 4];
    std::unique_ptr<nuvcore::Bundle> bundle(PrintService::makeBundle(type, text, true));
    if (bundle == nullptr)
        return;
    require(bundle->getType() == type);
    require(bundle->getSize() > 12 && bundle->getSize() - 12 <= text.size());
}

inline void optionsText(const std::string& text)
{
    std::string buffer;
    const bool built = PrintService::buildOptionsBuffer(text, &buffer);
    bool wellFormed = text.find('\0') == std::string::npos;
    std::size_t start = 0;
    while (wellFormed && start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t equals = text.find('=', start);
        wellFormed = end == start || (equals != std::string::npos && equals > start && equals < end);
        start = end + 1;
    }
    require(built == wellFormed);
    if (!built)
        return;
    const std::string tail = std::string(PrintService::LEGACY_COLOR_PROFILE_MODE) + '\0' +
                             PrintService::NO_PROFILE + '\0' + PrintService::SEND_SPOOLER_SESSION + '\0' +
                             PrintService::NO_SPOOLER_SESSION + '\0';
    require(buffer.size() >= tail.size() &&
            buffer.compare(buffer.size() - tail.size(), tail.size(), tail) == 0);
    PrintService::TextMap map;
    require(PrintService::buildOptionsMap(buffer, &map));
    require(map.count(PrintService::LEGACY_COLOR_PROFILE_MODE) == 1);
}

inline void optionsMap(const std::string& text)
{
    PrintService::TextMap map;
    if (!PrintService::buildOptionsMap(text, &map))
        return;
    for (const auto& [key, value] : map) {
        require(!key.empty() && !value.empty());
        require(key.find('\0') == std::string::npos && value.find('\0') == std::string::npos);
    }
    PrintService::TextMap again;
    require(PrintService::buildOptionsMap(PrintService::optionsText(map), &again));
    require(again == map);
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        rawData(text);
        break;
    case 1:
        bitmap(data[0], text);
        break;
    case 2:
        optionsText(text);
        break;
    default:
        optionsMap(text);
        break;
    }
}

} // namespace printfuzz
