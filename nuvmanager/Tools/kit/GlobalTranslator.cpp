/*
 * Keeps one translator object for the whole program and reloads it at each change of language.
 * changeLanguage takes the translator out of the application, loads the new catalogue over the
 * English one, installs it again and stores the language's code. getCurrentLanguage goes the other
 * way, from the stored code back to the enum value, through the same table of codes.
 */
#include "GlobalTranslator.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraInstallInfos.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

CatalogueOverEnglish* GlobalTranslator::_translator = nullptr;

bool CatalogueOverEnglish::loadLanguage(const QLocale& locale)
{
    // Loaded while still empty, so later language changes reuse it and a failed load is tried
    // again. Its result does not affect the return value, which speaks for the language's own
    // catalogue.
    if (_english.isEmpty()) {
        (void)_english.load(QStringLiteral(":/Translations/nuvmanager_en.qm"));
    }
    return load(locale, QStringLiteral("nuvmanager"), QStringLiteral("_"), QStringLiteral(":/Translations"));
}

bool CatalogueOverEnglish::isEmpty() const
{
    // Qt asks this when a translator is installed and announces no language change for an empty
    // one, so either catalogue is enough to count.
    return QTranslator::isEmpty() && _english.isEmpty();
}

QString CatalogueOverEnglish::translate(const char* context, const char* sourceText,
                                        const char* disambiguation, int n) const
{
    const QString own = QTranslator::translate(context, sourceText, disambiguation, n);
    // QTranslator reports a message it lacks as a null string; a translation that is present but
    // empty is kept.
    return own.isNull() ? _english.translate(context, sourceText, disambiguation, n) : own;
}
NuvaraLanguages GlobalTranslator::_lastLangSet = LangEnglish;

const QMap<NuvaraLanguages, QString>& GlobalTranslator::allLanguages()
{
    static const QMap<NuvaraLanguages, QString> languages{
        {LangEnglish, "en"},
        {LangFrench, "fr"},
        {LangDutch, "nl"},
        {LangGerman, "de"},
        {LangSpanish, "es"},
        {LangItalian, "it"},
        {LangJapanese, "ja"},
        {LangKorean, "ko"},
        {LangPolish, "pl"},
        {LangPortuguese, "pt"},
        {LangRussian, "ru"},
        {LangTurkish, "tr"},
        {LangChineseSimplified, "zh-CN"},
        {LangChineseTraditional, "zh-TW"},
    };
    return languages;
}

const QMap<NuvaraLanguages, bool>& GlobalTranslator::allLanguagesDir()
{
    // Built from the code table, so both maps hold the same keys. Every language is marked left to
    // right.
    static const QMap<NuvaraLanguages, bool> directions = [] {
        QMap<NuvaraLanguages, bool> leftToRight;
        for (auto it = allLanguages().cbegin(); it != allLanguages().cend(); ++it) {
            leftToRight.insert(it.key(), true);
        }
        return leftToRight;
    }();
    return directions;
}

void GlobalTranslator::changeLanguage(NuvaraLanguages language, bool force)
{
    if (!force && _translator != nullptr && language == _lastLangSet) {
        return;
    }
    // Set before the translator is removed and installed, because both steps send language change
    // events and code that reacts to them may read the current language.
    _lastLangSet = language;
    if (_translator != nullptr) {
        QCoreApplication::removeTranslator(_translator);
    } else {
        _translator = new CatalogueOverEnglish;
    }
    const QString code = allLanguages().value(language);
    const QLocale locale(code);
    if (_translator->loadLanguage(locale)) {
        QCoreApplication::installTranslator(_translator);
        QGuiApplication::setLayoutDirection(allLanguagesDir().value(language, true) ? Qt::LeftToRight
                                                                                    : Qt::RightToLeft);
    }
    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, code);
}

NuvaraLanguages GlobalTranslator::getCurrentLanguage()
{
    QString code = NuvManagerSettings::getStringValue(NuvManagerSettings::Language, QString());
    if (code.isEmpty()) {
        code = NuvaraInstallInfos::getInstallationLangage();
    }
    return getLanguage(code, LangEnglish);
}

NuvaraLanguages GlobalTranslator::getLanguage(const QString& code, NuvaraLanguages fallback)
{
    for (auto it = allLanguages().cbegin(); it != allLanguages().cend(); ++it) {
        // The match is exact: "zh-CN" finds Simplified Chinese, while "zh" or "zh_CN" gives the
        // fallback.
        if (it.value() == code) {
            return it.key();
        }
    }
    return fallback;
}
