#pragma once

#include <QString>

#include <optional>

class QCommandLineParser;

// The start-up of nuvmanager, the desktop manager: the group check, the
// command line turned into requests in the preferences file, the
// single-instance guard, fonts, style sheet, logs and scanner path, then the
// device manager and the main window (or, with -n, the network-only window)
// and the event loop. Main thread.
namespace ManagerEntry {

// The logger of every line the manager writes.
constexpr const char* kLogger = "NuvManager";
// The suite's group; its members may use the manager.
constexpr const char* kSuiteGroup = "_nuvara";
// The permissions program, in the folder of the updater's entity.
constexpr const char* kPermissionsProgram = "permissions_check";
// The single-instance keys of the two modes, independent of each other.
constexpr const char* kMainGuardKey = "main_qorm_KVD";
constexpr const char* kNetworkGuardKey = "network_wizard_KVD";

// What the command line asks of this process itself.
struct Mode
{
    bool network = false;
    bool openManagerOnExit = false;
};

// Declares the options and positional arguments on the parser.
void declareOptions(QCommandLineParser& parser);
// Writes the requests of a parsed command line to the preferences file and
// gives the mode. -p, -l and -w, in that order, each take the next
// positional argument; a value is written only when its argument is there
// and not empty.
Mode applyOptions(const QCommandLineParser& parser);

// Whether the user of this process belongs to the group of exactly that
// name (the process's own groups and the user's groups of the group
// database).
bool isInGroup(const char* name);
// The path of the permissions program.
QString permissionsProgramPath();
// None when the user may start the manager; otherwise the exit code of the
// process: the permissions program's, or 1 when it could not be started,
// was ended by a signal or did not end within its wait.
std::optional<int> startupCheckExitCode();

// The group check: returns when the user may go on, otherwise ends the
// process with startupCheckExitCode().
void _startupChecks();
// The root logger and the device library's logger from the preferences;
// off when "logEnabled" is false (no log file is made then).
void _configureLogs(bool networkMode);
// Gives the device library the scanner module's path; true when accepted.
bool _configureScanner();
// "appStyle.qss" of the working folder when there is one, else the built-in
// sheet; empty when neither can be read.
QString _getAppStyleSheet();
// One line per folder and file of the suite.
void showAllPathDebug();

// The whole program; its exit code.
int run(int argc, char** argv);

} // namespace ManagerEntry
