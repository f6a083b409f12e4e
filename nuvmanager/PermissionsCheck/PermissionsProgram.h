#pragma once

// The program permissions_check, which the manager's group check runs when
// its process is not in the suite's group. It answers at once: 0 when this
// process may go on (it runs as root or in the group), 1 otherwise, also
// after adding the user, since the group counts from the next login only.
//
// With a display (DISPLAY or WAYLAND_DISPLAY set) it shows its window in a
// process of its own, in a session of its own, and answers once the window
// is shown: the operator may take the time a password needs, and the wait
// of the program that started this one never ends the window or the add
// command it runs. Without a display, or when no window can be opened there,
// it writes the same texts to standard error, with the command to type, and
// asks nothing. It reads no argument.
namespace PermissionsProgram {

// The logger the fonts' set-up reports to.
constexpr const char* kLogger = "PermissionsCheck";
// How long the answer waits at most for the window to show (a hang guard;
// the manager waits 30000 ms for the answer).
constexpr int kShownWaitMs = 20000;

// Whether the environment names a display: DISPLAY or WAYLAND_DISPLAY not
// empty.
bool displayNamed();

// The manager's fonts, then applyStyle(), on the application that exists.
void setUpLook();
// The manager's style sheet (":/styles/appStyle.qss") and Qt style.
void applyStyle();

// The whole program; its exit code.
int run(int argc, char** argv);

} // namespace PermissionsProgram
