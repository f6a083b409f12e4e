/*
 * Small helpers that turn a QString into a standard or C string and add space to a box layout.
 */
#include <nuvcommon/NuvQt.h>

#include <QBoxLayout>

#include <cstring>

namespace NuvQt {

std::string NuvToStdString(const QString& text)
{
    return text.toStdString();
}

char* NuvToC_str(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The caller owns the copy and frees it with delete[]. The size counts UTF-8 bytes, not
    // characters: "é" takes 2, plus 1 for the terminator.
    auto* copy = new char[static_cast<std::size_t>(bytes.size()) + 1];
    std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    copy[bytes.size()] = '\0';
    return copy;
}

void addSpacing(QBoxLayout* layout, int pixels)
{
    layout->addSpacing(pixels);
}

} // namespace NuvQt
