/*
 * Builds the cleaning videos' link texts as lists of typed parts, plain text beside a key to
 * translate, and sets up the labels that show them.
 */
#include "CleaningLinks.h"

#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QLabel>

namespace cleaninglinks {

Parts printerVideo(const QString& modelCode, const char* linkId, const QString& languageCode)
{
    // The language becomes part of a plain text here, so the caller has to build the parts again
    // after a language change.
    const QString address = nuvaraURL + modelCode + QLatin1String(linkId) + languageCode;
    return {{TranslationTuple::PlainText, NuvaraHTMLGenerator::getAStylizedBalise()},
            {TranslationTuple::PlainText, address},
            {TranslationTuple::TranslatedKey, QString::fromLatin1(kVideoKey)}};
}

Parts laminatorVideo(const char* linkId)
{
    return {{TranslationTuple::PlainText, NuvaraHTMLGenerator::getHTMLABalise(QString::fromLatin1(linkId))},
            {TranslationTuple::PlainText, QStringLiteral("LAM")},
            {TranslationTuple::LanguageCode, QString()},
            {TranslationTuple::TranslatedKey, QString::fromLatin1(kVideoKey)}};
}

void makeLinkLabel(QLabel* label)
{
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
}

} // namespace cleaninglinks
