#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the permissions program tells a user whose session may not use the
// suite, what it runs to add the user to the suite's group and the exit code
// it answers: the program's logic, without any widget. The facts of the
// process come in (systemFacts() reads them from the system); the state, the
// translated texts, the command and the exit code come out. The state moves
// on as the add command starts and ends. Any thread, one object per thread.
class PermissionsCheck
{
    Q_DECLARE_TR_FUNCTIONS(PermissionsCheck)

public:
    // The suite's group: the service's sockets and the printers' devices
    // belong to it.
    static constexpr const char* kGroup = "_nuvara";
    // The command that adds a user to a group, run with administrator rights
    // by pkexec (polkit), which asks for them.
    static constexpr const char* kAddUser = "/usr/sbin/adduser";
    static constexpr const char* kPkexec = "pkexec";

    // The program's exit codes: 0 only when the process may go on now.
    static constexpr int kMayGoOn = 0;
    // Every other case, whatever adding did: the session lacks the group
    // until the next login.
    static constexpr int kNotInSession = 1;

    struct Facts
    {
        // The effective user is root, which reaches the sockets without the group.
        bool root = false;
        // The group is among the process's own groups.
        bool processHasGroup = false;
        // The group database has the group, and lists the user in it.
        bool groupExists = false;
        bool listed = false;
        // The name of the process's real user id; empty when the system has
        // none for it.
        QString user;
        long uid = -1;
        // pkexec as found in the folders of PATH (relative entries do not
        // count); empty when it is not installed.
        QString pkexec;
    };
    // The facts of this process. The user's name is that of its real user
    // id in the user database, never one of the environment.
    static Facts systemFacts();

    enum class State
    {
        MayGoOn,     // root, or the session has the group
        NotMember,   // the user is not in the group: adding is offered
        NextLogin,   // the database lists the user, the session predates it
        NoGroup,     // the group does not exist: the suite is not installed
        UnknownUser, // the user id has no name
        Adding,      // the add command runs (pkexec asks for the rights)
        Added,       // the command added the user: counts from the next login
        Refused,     // pkexec did not get the rights (126, 127)
        AddFailed,   // the command could not run, or failed otherwise
    };

    explicit PermissionsCheck(const Facts& facts);

    const Facts& facts() const { return facts_; }
    State state() const { return state_; }
    // kMayGoOn in the state MayGoOn only, else kNotInSession.
    int exitCode() const;
    // Whether the add command may be started now: NotMember, Refused or
    // AddFailed, with pkexec installed.
    bool canAdd() const;

    // The add command as an argument vector: the pkexec found, adduser, the
    // user, the group. No shell reads it.
    QStringList addCommand() const;
    // The command as a line for an operator's shell: with "pkexec" in front
    // or without it (for root), the user's name quoted where a shell would
    // read it otherwise.
    QString addCommandLine(bool withPkexec) const;
    // The first executable regular file called `name` in the absolute
    // folders of `searchPath`; empty when none.
    static QString findProgram(const QString& name, const QString& searchPath);

    // Adding starts (canAdd() must hold): the state becomes Adding.
    void addStarted();
    // The add command could not be started.
    void addNotStarted();
    // The add command ended: with this exit status (0 to 255), or by a
    // signal when `crashed`.
    void addEnded(int exitStatus, bool crashed);

    // The texts of the state, translated: the heading, what the state
    // means, what to do next (log in again; empty where that does not
    // apply) and, where the window cannot add the user (no pkexec, or the
    // command failed), how an administrator adds the user by hand (else
    // empty).
    QString heading() const;
    QString message() const;
    QString nextStep() const;
    QString commandHelp() const;
    static QString addButtonText();
    static QString closeButtonText();
    // The same texts for standard error, where the program has no display,
    // with the command to type: the first line begins with
    // "permissions_check: ", the command is on a line of its own; ends with
    // a line end.
    QString consoleText() const;

private:
    enum class Failure
    {
        NotStarted,
        Signal,
        ExitStatus,
    };

    Facts facts_;
    State state_;
    Failure failure_ = Failure::NotStarted;
    int exitStatus_ = 0;
};
