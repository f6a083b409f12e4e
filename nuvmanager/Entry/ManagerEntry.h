#pragma once

#include <nuvcommon/ChildProgram.h>

#include <QString>

#include <optional>
#include <string>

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
// How long the group check waits for the permissions program to end.
constexpr int kPermissionsWaitMs = 30000;
// The name that begins the line of an early end on standard error.
constexpr const char* kProgramName = "nuvmanager";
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

// Whether this process runs in the group of exactly that name: its real,
// effective or supplementary groups. The group database is not asked: a
// user added to a group there gets it with the next login only, and until
// then the process cannot open what belongs to the group.
bool isInGroup(const char* name);
// Whether this process may use the suite: it runs as root or in the
// suite's group.
bool mayUseTheSuite();
// The path of the permissions program.
QString permissionsProgramPath();

// A run of the permissions program: its exit code, or 1 when it could not
// be started, was ended by a signal or did not end within
// kPermissionsWaitMs (it is killed then); `outcome` says which, in words.
struct PermissionsRun
{
    int exitCode = 1;
    std::string outcome;
};
// Runs the permissions program without arguments and waits for its end.
// Its error output is the manager's (it tells the user what to do there
// when it has no display); its standard output is discarded.
PermissionsRun runPermissionsProgram();
// Makes `wait` the wait of every later runPermissionsProgram() (an empty
// one: QProcess::waitForFinished) and returns the one it replaces. For
// tests, so that a program that never ends costs no real wait.
ChildProgram::Wait installPermissionsWait(ChildProgram::Wait wait);

// None when the user may start the manager; otherwise the exit code of the
// process, that of runPermissionsProgram(). `why` (when not null) then
// tells why the manager does not start.
std::optional<int> startupCheckExitCode(std::string* why = nullptr);

// The group check: returns when the user may go on, otherwise writes why
// (_reportEnd) and ends the process with startupCheckExitCode().
void _startupChecks(bool networkMode);
// Writes one line, "nuvmanager: " and `why`, to standard error, and the
// reason to the log file of the mode (path entity 8 in the
// network-installation mode, else 1) at error priority when "logEnabled"
// is true; with logging off no log file is made. For every end of the
// process that is not a normal one.
void _reportEnd(const std::string& why, bool networkMode);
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
