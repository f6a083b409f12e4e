#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <QTranslator>

class QLocale;

// A language's catalogue over the English one: a message the language's
// catalogue lacks is shown with its English words, never as its key.
class CatalogueOverEnglish : public QTranslator
{
public:
    // Loads nuvmanager_<language>.qm from ":/Translations", and the English
    // catalogue beneath it once; false when the language's own is missing.
    bool loadLanguage(const QLocale& locale);
    bool isEmpty() const override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    QTranslator _english;
};

// The manager's fourteen interface languages; the values and codes are fixed.
enum NuvaraLanguages : int
{
    LangEnglish = 0,
    LangFrench = 1,
    LangDutch = 2,
    LangGerman = 3,
    LangSpanish = 4,
    LangItalian = 5,
    LangJapanese = 6,
    LangKorean = 7,
    LangPolish = 8,
    LangPortuguese = 9,
    LangRussian = 10,
    LangTurkish = 11,
    LangChineseSimplified = 12,
    LangChineseTraditional = 13,
};

// Switches the manager's interface language: loads its catalogue from
// ":/Translations", installs it, sets the layout direction and records the
// code in the "Language" preference. Main thread; never instantiated.
class GlobalTranslator : public QObject
{
    Q_OBJECT

public:
    // Without force, a change to the language already set loads nothing.
    static void changeLanguage(NuvaraLanguages language, bool force);
    // The recorded language, or the installation's; English for a code the
    // manager does not offer.
    static NuvaraLanguages getCurrentLanguage();
    // The language of exactly that code; `fallback` when none has it.
    static NuvaraLanguages getLanguage(const QString& code, NuvaraLanguages fallback);

    // Value to code ("zh-CN") and to left-to-right, in value order.
    static const QMap<NuvaraLanguages, QString>& allLanguages();
    static const QMap<NuvaraLanguages, bool>& allLanguagesDir();
    // The language last set by changeLanguage; English before the first.
    static NuvaraLanguages currentInterfaceLanguage() { return _lastLangSet; }
    // The catalogue last installed, null before the first change.
    static const QTranslator* translator() { return _translator; }

private:
    GlobalTranslator() = default;

    static CatalogueOverEnglish* _translator;
    static NuvaraLanguages _lastLangSet;
};
