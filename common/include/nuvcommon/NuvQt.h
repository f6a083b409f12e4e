#pragma once

#include <QString>

#include <string>

class QBoxLayout;

// Conversions of Qt texts for the interfaces that take standard or C
// strings, and a layout helper. Any thread (addSpacing: the layout's).
namespace NuvQt {

// The UTF-8 bytes of the text.
std::string NuvToStdString(const QString& text);
// A new array holding the UTF-8 bytes of the text and one zero byte; the
// caller owns it and frees it with delete[].
char* NuvToC_str(const QString& text);
// Adds a fixed spacing of `pixels` at the end of the layout.
void addSpacing(QBoxLayout* layout, int pixels);

} // namespace NuvQt
