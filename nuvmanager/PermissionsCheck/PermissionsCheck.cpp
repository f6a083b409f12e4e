/*
 * Works out whether the user may reach the printers through the suite's group, and follows an
 * attempt to add the user to it. systemFacts reads the system, and the constructor turns such
 * facts into a state without asking the system again, so it can be given made-up facts as well.
 * The class starts no process: the caller runs addCommand and reports back through addStarted,
 * addNotStarted and addEnded, which move the state on. The exit code and the texts are derived
 * from the current state at each call, so they have to be read again after a report.
 */
#include "PermissionsCheck.h"

#include <nuvcommon/ProcessGroups.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// pkexec's own exit statuses: the rights were not granted (the operator
// dismissed the request, or could not authenticate).
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

// The groups a login of the user gets (the group database's view).
std::vector<gid_t> loginGroups(const char* user, gid_t primary)
{
    std::vector<gid_t> groups(32);
    for (int attempt = 0; attempt < 8; ++attempt) {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(user, primary, groups.data(), &count) >= 0) {
            // Cuts off the unused, zero-filled end, which would otherwise read as membership of
            // group 0.
            groups.resize(static_cast<std::size_t>(count));
            return groups;
        }
        // On failure glibc puts the number needed into count: a user with 40 groups fails with
        // room for 32, and the second attempt has room for 40. If count comes back no larger than
        // the room given, doubling still makes each attempt bigger than the last.
        groups.resize(static_cast<std::size_t>(count) > groups.size() ? static_cast<std::size_t>(count)
                                                                      : groups.size() * 2);
    }
    // After eight attempts the user counts as being in no group, so systemFacts leaves listed
    // false.
    return {};
}

// The text as one word of a POSIX shell.
QString shellWord(const QString& text)
{
    // Text made of these characters alone means itself to the shell and stays easy to read without
    // quotes. An empty text does not match and becomes '', so it still stands as a word.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.@%+=:,/-]+$"));
    if (plain.match(text).hasMatch()) {
        return text;
    }
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

PermissionsCheck::Facts PermissionsCheck::systemFacts()
{
    Facts facts;
    // The effective id tells what this process may do; the real id below tells which user is meant
    // and would be added to the group.
    facts.root = geteuid() == 0;
    facts.uid = static_cast<long>(getuid());
    facts.pkexec = findProgram(QLatin1String(kPkexec), qEnvironmentVariable("PATH"));

    // getpwuid_r puts the strings of the entry into this buffer, so it has to live until the last
    // use of user, in the loginGroups call below.
    std::vector<char> userBuffer(16384);
    passwd userEntry{};
    passwd* user = nullptr;
    // An id without an entry is no error: the call returns 0 and leaves user null. Both outcomes
    // leave the name empty, which the constructor can turn into UnknownUser.
    if (getpwuid_r(getuid(), &userEntry, userBuffer.data(), userBuffer.size(), &user) != 0) {
        user = nullptr;
    }
    if (user != nullptr) {
        facts.user = QString::fromLocal8Bit(user->pw_name);
    }

    // Larger than the buffer for the user, because a group's entry carries the names of all its
    // listed members.
    std::vector<char> groupBuffer(65536);
    group groupEntry{};
    group* suite = nullptr;
    if (getgrnam_r(kGroup, &groupEntry, groupBuffer.data(), groupBuffer.size(), &suite) != 0) {
        suite = nullptr;
    }
    if (suite != nullptr) {
        facts.groupExists = true;
        // The process keeps the groups it was started with, while the group database may have
        // changed since. A user added during the session has processHasGroup false and listed
        // true, which becomes NextLogin.
        facts.processHasGroup = hasGroup(processGroups(), suite->gr_gid);
        // The primary group is passed along and is part of the result, so a user whose primary
        // group is the suite's counts as listed without appearing among its members.
        facts.listed = user != nullptr && hasGroup(loginGroups(user->pw_name, user->pw_gid), suite->gr_gid);
    }
    return facts;
}

PermissionsCheck::PermissionsCheck(const Facts& facts) : facts_(facts)
{
    // The order matters. Rights the process already has are enough, even if the user has no name
    // or the database says otherwise. A missing group comes before a missing name, since without
    // the group there is nothing to add anyone to.
    if (facts_.root || facts_.processHasGroup) {
        state_ = State::MayGoOn;
    } else if (!facts_.groupExists) {
        state_ = State::NoGroup;
    } else if (facts_.user.isEmpty()) {
        state_ = State::UnknownUser;
    } else if (facts_.listed) {
        state_ = State::NextLogin;
    } else {
        state_ = State::NotMember;
    }
}

int PermissionsCheck::exitCode() const
{
    // Added and NextLogin give kNotInSession too: this process does not gain the group through a
    // change in the database.
    return state_ == State::MayGoOn ? kMayGoOn : kNotInSession;
}

bool PermissionsCheck::canAdd() const
{
    // Adding is left out so that no second command is offered while one runs. With NoGroup or
    // UnknownUser the command would lack its group or its user.
    return (state_ == State::NotMember || state_ == State::Refused || state_ == State::AddFailed) &&
           !facts_.pkexec.isEmpty();
}

QStringList PermissionsCheck::addCommand() const
{
    // A list with one entry per argument, so the user name stays unquoted here, unlike in
    // addCommandLine. It makes sense only while canAdd is true; otherwise the program or the name
    // may be empty.
    return {facts_.pkexec, QLatin1String(kAddUser), facts_.user, QLatin1String(kGroup)};
}

QString PermissionsCheck::addCommandLine(bool withPkexec) const
{
    // Text for a person to paste into a shell, so the user name, which comes from the account
    // database, is quoted where needed. pkexec appears by its plain name and not by the path
    // found.
    const QString command =
        QLatin1String(kAddUser) + QLatin1Char(' ') + shellWord(facts_.user) + QLatin1Char(' ') + kGroup;
    return withPkexec ? QLatin1String(kPkexec) + QLatin1Char(' ') + command : command;
}

QString PermissionsCheck::findProgram(const QString& name, const QString& searchPath)
{
    // Empty entries, which a shell takes as the current folder, are dropped here for the same
    // reason as the relative ones below.
    for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative entry would name a program of whatever folder this one
        // happens to run in.
        if (!folder.startsWith(QLatin1Char('/'))) {
            continue;
        }
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        // Folders usually carry the execute bit as well, hence isFile. The first match in the
        // order of the path wins.
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.absoluteFilePath();
        }
    }
    return QString();
}

void PermissionsCheck::addStarted()
{
    state_ = State::Adding;
}

void PermissionsCheck::addNotStarted()
{
    state_ = State::AddFailed;
    // message reads failure_ only in the state AddFailed, so the two are set together.
    failure_ = Failure::NotStarted;
}

void PermissionsCheck::addEnded(int exitStatus, bool crashed)
{
    exitStatus_ = exitStatus;
    // Tested first, because a command ended by a signal has no exit status to rely on: even a 0
    // must not lead to Added.
    if (crashed) {
        state_ = State::AddFailed;
        failure_ = Failure::Signal;
    } else if (exitStatus == 0) {
        state_ = State::Added;
    } else if (exitStatus == kPkexecDismissed || exitStatus == kPkexecNotAuthorized) {
        // The command itself has not failed, so while pkexec is there canAdd offers another try
        // and commandHelp shows nothing, unlike after AddFailed.
        state_ = State::Refused;
    } else {
        state_ = State::AddFailed;
        failure_ = Failure::ExitStatus;
    }
}

QString PermissionsCheck::heading() const
{
    // Names each state and has no default, so a compiler that checks switches over enumerations
    // can point out a newly added state here. The other switches over state_ are written the same
    // way.
    switch (state_) {
    case State::Added:
    case State::NextLogin:
        return tr("Log out and log back in");
    case State::MayGoOn:
    case State::NotMember:
    case State::NoGroup:
    case State::UnknownUser:
    case State::Adding:
    case State::Refused:
    case State::AddFailed:
        break;
    }
    return tr("Access to the printers");
}

QString PermissionsCheck::message() const
{
    const QString group = QLatin1String(kGroup);
    switch (state_) {
    case State::MayGoOn:
        return tr("The user %1 may use the printers and the printer service.").arg(facts_.user);
    case State::NotMember:
        // Both values go into a single arg call, which replaces the markers in one pass: a user
        // name that contains "%2" is not filled in again. Chained calls would do that.
        return tr("The user %1 is not in the group %2, which the suite needs to reach the printers and the "
                  "printer service.")
            .arg(facts_.user, group);
    case State::NextLogin:
        return tr("The user %1 is in the group %2, but this session was opened before the user was added.")
            .arg(facts_.user, group);
    case State::NoGroup:
        return tr("The group %1 does not exist on this computer: the suite is not completely installed. "
                  "Install the suite's package again.")
            .arg(group);
    case State::UnknownUser:
        return tr("The user id %1 has no name on this computer: it cannot be added to the group %2.")
            .arg(QString::number(facts_.uid), group);
    case State::Adding:
        return tr("Adding the user %1 to the group %2: answer the request for an administrator's password.")
            .arg(facts_.user, group);
    case State::Added:
        return tr("The user %1 is now in the group %2.").arg(facts_.user, group);
    case State::Refused:
        return tr("The user %1 was not added to the group %2: the administrator rights were not granted.")
            .arg(facts_.user, group);
    case State::AddFailed:
        break;
    }
    // Reached only with AddFailed, since the other states have returned above.
    QString reason;
    switch (failure_) {
    case Failure::NotStarted:
        reason = tr("the command could not be started.");
        break;
    case Failure::Signal:
        reason = tr("the command was ended by a signal.");
        break;
    case Failure::ExitStatus:
        reason = tr("the command ended with the code %1.").arg(exitStatus_);
        break;
    }
    return tr("The user %1 was not added to the group %2: %3").arg(facts_.user, group, reason);
}

QString PermissionsCheck::nextStep() const
{
    switch (state_) {
    case State::NotMember:
    case State::Adding:
    case State::Refused:
    case State::AddFailed:
        return tr("Once added, the group counts from the next login: log out and log back in, then start the "
                  "manager again.");
    case State::Added:
    case State::NextLogin:
        return tr("The group counts from the next login: log out and log back in, then start the manager "
                  "again.");
    // Nothing to do for MayGoOn, and for the other two a new login would change nothing.
    // consoleText leaves the line out when the text is empty.
    case State::MayGoOn:
    case State::NoGroup:
    case State::UnknownUser:
        break;
    }
    return QString();
}

QString PermissionsCheck::commandHelp() const
{
    // The command is shown where the button cannot help, or has just failed. Refused with pkexec
    // installed gives no text, because asking again may succeed; Refused without it does.
    const bool byHand = state_ == State::AddFailed ||
                        ((state_ == State::NotMember || state_ == State::Refused) && facts_.pkexec.isEmpty());
    if (!byHand) {
        return QString();
    }
    return tr("An administrator can add the user with this command, run as root:") + QLatin1Char('\n') +
           addCommandLine(false);
}

QString PermissionsCheck::addButtonText()
{
    return tr("Add me to the group");
}

QString PermissionsCheck::closeButtonText()
{
    return tr("Close");
}

QString PermissionsCheck::consoleText() const
{
    QStringList lines{QStringLiteral("permissions_check: ") + message()};
    // The suggested command matches what the computer offers: with pkexec the user can run it
    // directly, otherwise it is meant for an administrator. Other states get just the message and,
    // where there is one, the next step.
    if (state_ == State::NotMember && !facts_.pkexec.isEmpty()) {
        lines
            << tr("To add the user to the group, run this command (it asks for an administrator's password):")
            << QStringLiteral("    ") + addCommandLine(true);
    } else if (state_ == State::NotMember) {
        lines << tr("An administrator can add the user with this command, run as root:")
              << QStringLiteral("    ") + addCommandLine(false);
    }
    if (const QString next = nextStep(); !next.isEmpty()) {
        lines << next;
    }
    // Ends with a line break, so the text can be written to a terminal as it is.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
