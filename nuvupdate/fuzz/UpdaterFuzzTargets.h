#pragma once

// The checks behind the updater's libFuzzer harnesses, shared with the corpus
// replay test of the normal build. Each takes untrusted bytes and aborts when
// an invariant breaks; sanitizers catch reads outside the input.

#include "SuitePackage.h"
#include "UpdateResults.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvupdatefuzz {

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// One update-result argument of the command line: an accepted argument keeps
// its printer name as its text before the first "=", and every result it
// gives has a version without ":" or ",".
inline void updaterResults(const uint8_t* data, size_t size)
{
    const QString argument =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PrinterResults> printer = readPrinterResults(argument);
    if (!printer) {
        return;
    }
    require(argument.startsWith(printer->printerName));
    require(!printer->printerName.contains('='));
    for (const UpdateResult& result : printer->results) {
        require(!result.version.contains(':') && !result.version.contains(','));
    }
}

// What "dpkg-deb --field <package> Package" printed: a name taken from it is
// the output itself, short and made of package-name characters only.
inline void packageField(const uint8_t* data, size_t size)
{
    const QByteArray output(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = packageNameFromField(output);
    if (name.isEmpty()) {
        return;
    }
    require(name.size() >= 2 && name.size() <= kPackageNameLimit);
    require(output.startsWith(name.toLatin1()));
    for (const QChar c : name) {
        require(c.isDigit() || (c >= 'a' && c <= 'z') || c == '+' || c == '-' || c == '.');
    }
}

} // namespace nuvupdatefuzz
