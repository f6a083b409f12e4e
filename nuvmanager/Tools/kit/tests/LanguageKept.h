#pragma once

#include "GlobalTranslator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

// The manager's interface language of a test program, as each test found it,
// back after the test: GlobalTranslator::changeLanguage installs its
// catalogue in the application for the whole process, so a test that switches
// to French, or to English where the program had no catalogue, would leave
// that to the next tests of the program (which see only keys without one).
// Each test finds the catalogue, its language and the layout direction that
// the test before it found. One line per test program:
//   [[maybe_unused]] const bool languageKept = LanguageKept::forEachTest();
class LanguageKept : public ::testing::EmptyTestEventListener
{
public:
    static bool forEachTest()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new LanguageKept);
        return true;
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        QTranslator* translator = catalogue();
        // Qt tells whether a translator is installed only by removing it.
        _installed = translator != nullptr && QCoreApplication::removeTranslator(translator);
        if (_installed) {
            QCoreApplication::installTranslator(translator);
        }
        _language = _installed ? translator->language() : QString();
        _direction = QGuiApplication::layoutDirection();
    }

    // After the fixture has gone: nothing shows texts any more. (The
    // "Language" preference is the fixtures' own, in their preferences.)
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QTranslator* translator = catalogue();
        if (translator != nullptr && QCoreApplication::instance() != nullptr) {
            QCoreApplication::removeTranslator(translator);
            if (_installed) {
                // (A catalogue that did not load shows in the next test's
                // texts.)
                if (translator->language() != _language) {
                    static_cast<void>(translator->load(QLocale(_language), QStringLiteral("nuvmanager"),
                                                       QStringLiteral("_"),
                                                       QStringLiteral(":/Translations")));
                }
                QCoreApplication::installTranslator(translator);
            }
        }
        QGuiApplication::setLayoutDirection(_direction);
    }

private:
    static QTranslator* catalogue() { return const_cast<QTranslator*>(GlobalTranslator::translator()); }

    bool _installed = false;
    QString _language;
    Qt::LayoutDirection _direction = Qt::LeftToRight;
};
