#pragma once

#include <QTranslator>

// The English words of the notifier's translation keys ("GEN_Ignore",
// "QVL2_...") and, from the suite's shared table, those of "Globals" with
// the ribbon keys.
// Installed once, before any language's translator, so that a language
// translator installed later wins and a missing one leaves English words.
class EnglishCatalogue : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // A null string for a text that the catalogue does not change.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
