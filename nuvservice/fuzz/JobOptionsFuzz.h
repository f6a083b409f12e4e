#pragma once

// The readers of a print job's option texts and inline data inside the
// service, over bytes in memory. The first byte picks the reader (and, for
// Base64, the data type), the rest is the text:
//   0, 1 the collector's key/value reader (JobDataCollectorImpl::parseOptions)
//     with the separator NUL (0) or line feed (1): no key or value read holds
//     the separator, there are never more pairs than separator pairs, and the
//     pairs written again with the separator read back the same;
//   2 the Print slice's inline Base64 (GetBufferFromBase64Data): the bytes
//     after "base64" and one separator exactly when they are well-formed
//     Base64 and the type has a buffer size, in a buffer at least that size;
//   3 the Print slice's inline text (GetBufferFromStringData): the bytes.
// Shared by the libFuzzer harness and the corpus replay of the unit tests.

#include "slice/print/collect/JobDataCollectorImpl.h"
#include <nuvcore/Base64Utils.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvservice/slice/PrintSliceEntryPoint.h>

#include <QByteArray>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace joboptionsfuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

inline void collectorOptions(char separator, const std::string& text)
{
    using slice::print::collect::JobDataCollectorImpl;
    QMap<QString, QString> options;
    JobDataCollectorImpl::parseOptions(options, reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<std::uint32_t>(text.size()), separator);
    const auto separators = static_cast<std::size_t>(std::count(text.begin(), text.end(), separator));
    require(static_cast<std::size_t>(options.size()) <= separators / 2);
    QByteArray again;
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        const QByteArray key = it.key().toLatin1(), value = it.value().toLatin1();
        require(!key.contains(separator) && !value.contains(separator));
        again.append(key).append(separator).append(value).append(separator);
    }
    QMap<QString, QString> reread;
    JobDataCollectorImpl::parseOptions(reread, reinterpret_cast<const unsigned char*>(again.constData()),
                                       static_cast<std::uint32_t>(again.size()), separator);
    require(reread == options);
}

// One Print slice entry point, never initialised: the readers use none of its state.
inline slice::PrintSliceEntryPoint& printSlice()
{
    static slice::PrintSliceEntryPoint entryPoint(nullptr, slice::print::job::JobParts::standard());
    return entryPoint;
}

inline void inlineBase64(std::uint8_t selector, const std::string& text)
{
    using Type = slice::PrintSliceEntryPoint::RawDataTypeEnum;
    const auto type = static_cast<Type>((selector / 4) % 8);
    std::string data = text;
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    const bool decoded = printSlice().GetBufferFromBase64Data(type, &data, &buffer, &length);
    std::vector<unsigned char> strict;
    const bool wellFormed = nuvcore::Base64Utils::decodeStrict(text.size() > 7 ? text.substr(7) : "", strict);
    const bool sized = type != slice::PrintSliceEntryPoint::RawDataType_Refused;
    require(decoded == (wellFormed && sized));
    require(decoded == (buffer != nullptr));
    if (decoded) {
        require(length == strict.size());
        require(std::equal(strict.begin(), strict.end(), buffer));
    }
    nuvcore::Allocator::dealloc(buffer);
}

inline void inlineText(const std::string& text)
{
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    const bool copied = printSlice().GetBufferFromStringData(&text, &buffer, &length);
    // An empty text makes a buffer of no bytes, which the heap may refuse.
    require(copied ? length == text.size() : text.empty());
    // Bytes compared as bytes: a char above 0x7F is negative, the buffer's unsigned.
    require(text.empty() || std::memcmp(text.data(), buffer, text.size()) == 0);
    nuvcore::Allocator::dealloc(buffer);
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        collectorOptions('\0', text);
        break;
    case 1:
        collectorOptions('\n', text);
        break;
    case 2:
        inlineBase64(data[0], text);
        break;
    default:
        inlineText(text);
        break;
    }
}

} // namespace joboptionsfuzz
