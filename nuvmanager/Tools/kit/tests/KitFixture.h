#pragma once

#include <nuvcommon/PathManager.h>

#include <nuvtest/ModalWindows.h>
#include <nuvtest/PreferencesFile.h>

#include <QApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// A catalogue of fixed (context, key) -> text rows, installed in the
// application as lrelease's would be.
class TableTranslator : public QTranslator
{
public:
    void add(const char* context, const char* key, const QString& text)
    {
        _rows.insert({context, key}, text);
    }

    QString translate(const char* context, const char* key, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return _rows.value({QString::fromUtf8(context), QString::fromUtf8(key)});
    }
    bool isEmpty() const override { return false; }

private:
    QHash<std::pair<QString, QString>, QString> _rows;
};

// One offscreen application per test, a private preferences file, and a
// table catalogue that the test fills and installs.
class KitTest : public ::testing::Test
{
protected:
    KitTest()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
    }
    ~KitTest() override
    {
        QCoreApplication::removeTranslator(&catalogue);
        app_.reset();
    }

    // Installs the catalogue again and delivers the language change that Qt
    // posts to the windows.
    void installCatalogue()
    {
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::installTranslator(&catalogue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    TableTranslator catalogue;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvmanager_widgets_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
