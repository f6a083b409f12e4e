#pragma once

#include <QStringList>

struct UpdaterPlatform;

// Configures the root logger: "nuvupdate.log" in the suite's log folder at
// debug priority when the preference "logEnabled" is set, no log otherwise.
void init_log();

// The updater's program on an application that exists already: style sheet,
// fonts, log, the installer window and the event loop. `arguments` are the
// command line without the program: the suite version, the package path,
// then the update results. The event loop's exit code.
int runUpdater(const QStringList& arguments, const UpdaterPlatform& platform);

// The program's entry on `platform`: the application over argc and argv,
// the command line read as UTF-8, then runUpdater. The event loop's exit code.
int updaterMain(int argc, char** argv, const UpdaterPlatform& platform);
