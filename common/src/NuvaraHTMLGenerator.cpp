/*
 * Builds HTML link and span openings with inline styles, leaving numbered placeholders for the
 * caller to fill with QString::arg().
 */
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>

const QString nuvaraURL = QString::fromLatin1(kHelpBaseUrl);

namespace {

constexpr const char* kFonts = "font-family: Poppins, Noto Sans JP, Noto Sans SC, Noto Sans TC, Noto Sans "
                               "KR, Noto Sans Arabic, Noto Sans; ";
constexpr const char* kAnchorLook = "color:#005592; text-decoration:underline; font-size: 12px; "
                                    "font-weight: 600; text-align:left; letter-spacing: 0.41px; ";
constexpr const char* kSpanLook =
    "color:#005592; font-size: 12px; font-weight: bold; text-align:left; letter-spacing: 0.41px; ";

QString anchorStyle()
{
    return QString::fromLatin1(kFonts) + QString::fromLatin1(kAnchorLook);
}

} // namespace

QString NuvaraHTMLGenerator::getAStylizedBalise()
{
    return "<a href=\"%1\" style=\"" + anchorStyle() + "\">%2</a>";
}

QString NuvaraHTMLGenerator::getSpanOpenStylizedBalise()
{
    // The span is left open: the caller adds the text and the closing tag.
    return "<span style=\"" + QString::fromLatin1(kFonts) + QString::fromLatin1(kSpanLook) + "\">";
}

QString NuvaraHTMLGenerator::getHTMLABalise(const QString& path)
{
    // %1 goes between the base address and the path, %2 follows the path and %3 is the link text.
    // The path becomes part of the template, so it must not hold a percent sign followed by a
    // digit.
    return "<a href=\"" + nuvaraURL + "%1" + path + "%2\" style=\"" + anchorStyle() + "\" >%3</a>";
}
