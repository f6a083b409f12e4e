#pragma once

#include <QTranslator>

// A translation into a made-up language: every text comes back with "DE:" in
// front, so a test sees which texts were set again.
class TestTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // A text translated already stays as it is.
        if (QByteArray(sourceText).startsWith("DE:")) {
            return QString();
        }
        return "DE:" + QString::fromUtf8(sourceText);
    }
};
