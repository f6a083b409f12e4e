#pragma once

#include <QByteArray>
#include <QString>

// The name of the suite's own Debian package: the only package the updater
// installs.
constexpr const char* kSuitePackageName = "nuvara-velora-suite";

// The package name in what "dpkg-deb --field <package> Package" printed: one
// line holding a valid Debian package name (lower-case letters, digits, "+",
// "-", "." , at least two characters, starting with a letter or digit), at
// most kPackageNameLimit characters. Empty for anything else.
constexpr int kPackageNameLimit = 128;
QString packageNameFromField(const QByteArray& output);
