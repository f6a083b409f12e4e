#pragma once

#include <QApplication>

// The designer's benchmarks need a QApplication (widgets, pixmaps). It is
// made while the program starts, before any other benchmark of the program
// makes a plain QCoreApplication, offscreen.
namespace nuvmanagerbench {

inline bool makeApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nuvmanager_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

inline const bool applicationMade = makeApplication();

} // namespace nuvmanagerbench
