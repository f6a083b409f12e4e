#pragma once

// The checks behind the common units' libFuzzer harnesses, shared with the
// corpus replay test of the normal build. Each takes untrusted bytes and
// aborts when an invariant breaks; sanitizers catch reads outside the input.

#include <nuvcommon/FirmwareHeader.h>
#include <nuvcommon/Utils.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvcommonfuzz {

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// A firmware file's first bytes: a header is read only when its layout's
// fields are all there, and the checks answer without reading further.
inline void firmwareHeader(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FirmwareHeader header = FirmwareHeader::readFromBuffer(bytes);
    const bool signature = bytes.size() >= 7 && bytes.mid(3, 4) == ";VEZ";
    if (header.isNewHeader) {
        require(!signature && bytes.size() >= 17);
        require(header.oldType.isEmpty());
        bool number = false;
        require(header.version.toUInt(&number) <= 65535 && number);
    } else if (!header.version.isEmpty()) {
        require(signature && bytes.size() >= 18);
        require(header.version.size() == 4 && header.newTypeBits == 0);
    } else {
        require(header.oldType.isEmpty() && header.newTypeBits == 0);
        require(signature ? bytes.size() < 18 : bytes.size() < 17);
    }
    // The printer's version from the bytes after the first 32.
    const QString printerVersion = QString::fromUtf8(bytes.mid(32, 32));
    for (const char* model : {"Nuvara Corvel 2", "Nuvara Brisca", "Nuvara QTX200", "Jarvo Flex", ""}) {
        const FirmwareHeader::TypeCompatibility type = header.typeIsCompatible(model);
        require(type.versionCheckApplies || header.isNewHeader);
        require(!(header.isNewHeader && header.newTypeBits == 0) ||
                (!type.typeMatches && type.versionCheckApplies));
    }
    require(!header.versionIsCompatible(printerVersion) || !header.version.isEmpty());
}

// lpstat's output for a queue, the queue's name on the first line: printing
// needs a line of the queue's own.
inline void lpstatOutput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = text.indexOf('\n');
    const QString name = cut < 0 ? text : text.left(cut);
    const QString output = cut < 0 ? QString() : text.mid(cut + 1);
    const bool printing = Utils::lpstatShowsPrinting(output, name);
    require(!printing || Utils::lpstatNamesPrinter(output, name));
    require(!printing || !output.contains("printer " + name + " is idle."));
}

} // namespace nuvcommonfuzz
