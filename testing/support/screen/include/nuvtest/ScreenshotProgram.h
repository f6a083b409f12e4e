#pragma once

// The main() of a desktop program's screenshot test program: a private root
// with the program's fonts where the program looks for them (the build's
// resource file), then every test on a real X server (Xvfb), the application
// set up first as the program sets itself up: its fonts, its widget style
// and its style sheet, for the whole run, so that every picture shows the
// program's windows as its users see them. Included by the program's one
// main source file only: it also gives the program the shared leak
// suppressions of the X and font libraries.

#include <nuvtest/Screenshots.h>
#include <nuvtest/TestRoot.h>

#include <nuvcommon/FontManager.h>

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

namespace nuvtest::screen {

// Under every catalogue, for finding the texts the catalogues lack: each
// text that no catalogue translated is added once to the file that
// NUVTEST_UNTRANSLATED names, as its context and its text with a tab
// between (line breaks written as \n). The text itself is still shown.
class UntranslatedRecorder : public QTranslator
{
public:
    explicit UntranslatedRecorder(const QString& path) : file_(path) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        (void)disambiguation;
        (void)n;
        if (source == nullptr || *source == '\0')
            return {};
        QString line =
            QString::fromUtf8(context != nullptr ? context : "") + '\t' + QString::fromUtf8(source);
        line.replace('\n', QLatin1String("\\n"));
        const QMutexLocker locker(&lock_);
        if (!seen_.contains(line) && file_.open(QIODevice::Append | QIODevice::Text)) {
            seen_.insert(line);
            file_.write(line.toUtf8() + '\n');
            file_.close();
        }
        return {};
    }

private:
    mutable QMutex lock_;
    mutable QSet<QString> seen_;
    mutable QFile file_;
};

struct ScreenshotProgram
{
    const char* rootName;
    // The folder and the name of the program's font resource file.
    const char* resourceFolder;
    const char* fontResourceFile;
    // The logger the font set-up reports to.
    const char* logger = "NuvNotify";
    // Folders of the root the program needs (its preferences' folder, ...).
    std::vector<const char*> folders = {};
    // Run once the application exists, after the fonts and the look.
    std::function<void()> setUp = {};
    // The widget style the program sets (null: Qt's default) and the
    // application style sheet it gives (none: no sheet), read once the
    // application exists, as the program reads it.
    const char* widgetStyle = nullptr;
    std::function<QString()> styleSheet = {};
};

inline int runScreenshotProgram(int argc, char** argv, const ScreenshotProgram& program)
{
    ::testing::InitGoogleTest(&argc, argv);
    const TestRoot root(program.rootName);
    for (const char* folder : program.folders) {
        std::filesystem::create_directories(root.real(folder));
    }
    provideFonts(root, program.resourceFolder, program.fontResourceFile);
    std::unique_ptr<UntranslatedRecorder> untranslated;
    return runAllOnXvfb(argc, argv, [&program, &untranslated] {
        const QString recordTo = qEnvironmentVariable("NUVTEST_UNTRANSLATED");
        if (!recordTo.isEmpty()) {
            untranslated = std::make_unique<UntranslatedRecorder>(recordTo);
            QCoreApplication::installTranslator(untranslated.get());
        }
        FontManager::setupApplicationFonts(program.logger);
        if (program.widgetStyle != nullptr) {
            QApplication::setStyle(QString::fromLatin1(program.widgetStyle));
        }
        if (program.styleSheet) {
            qApp->setStyleSheet(program.styleSheet());
        }
        if (program.setUp) {
            program.setUp();
        }
    });
}

} // namespace nuvtest::screen
