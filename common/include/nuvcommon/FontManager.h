#pragma once

#include <QStringList>

// The application fonts of the desktop programs. GUI thread.
class FontManager
{
public:
    // Registers the suite's resource file (PathManager entity 7) and adds
    // every font of allFonts() to the application; each failure is logged at
    // warning priority on `logger` and the rest goes on. The fonts use the
    // file's mapping in place: it must stay registered while they are.
    static void setupApplicationFonts(const char* logger = "NuvNotify");
    // The 25 font resource paths, in the order they are added.
    static const QStringList& allFonts();
};
