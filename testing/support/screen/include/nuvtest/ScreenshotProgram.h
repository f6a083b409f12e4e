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
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

namespace nuvtest::screen {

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
    return runAllOnXvfb(argc, argv, [&program] {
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
