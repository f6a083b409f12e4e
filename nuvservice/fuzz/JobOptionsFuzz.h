#pragma once

// The readers of a print job's option texts inside the service, over bytes
// in memory. The first byte picks the reader, the rest is the text:
//   0, 1 the collector's key/value reader (JobDataCollectorImpl::parseOptions)
//     with the separator NUL (0) or line feed (1): no key or value read holds
//     the separator, there are never more pairs than separator pairs, and the
//     pairs written again with the separator read back the same.
// Shared by the libFuzzer harness and the corpus replay of the unit tests.

#include "slice/print/collect/JobDataCollectorImpl.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 2) {
    case 0:
        collectorOptions('\0', text);
        break;
    default:
        collectorOptions('\n', text);
        break;
    }
}

} // namespace joboptionsfuzz
