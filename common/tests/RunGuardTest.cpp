#include <nuvcommon/RunGuard.h>

#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A key of this test's own, so that parallel runs never meet.
QString freshKey(const char* name)
{
    return QString("nuvguardtest_%1_%2").arg(name, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

std::string modeOf(const std::string& path)
{
    struct stat info = {};
    if (lstat(path.c_str(), &info) != 0) {
        return "missing";
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return text;
}

// Members of the suite's group for holders run as someone else (root
// only), each with a group of its own number beside the suite's.
constexpr uid_t kNobody = 65534;
// A user number with no account: setpriv needs none.
constexpr uid_t kOtherMember = 65533;

// Another process with a guard of the key, driven line by line; as `member`
// in the suite's group when one is given, always with the umask 077 of a
// cautious user.
class Holder
{
public:
    explicit Holder(const QString& key, std::optional<uid_t> member = std::nullopt, gid_t suiteGroup = 0)
    {
        if (!member) {
            process_.setProgram(NUVCOMMON_RUNGUARD_HOLDER);
            process_.setArguments({key});
        } else {
            const QString id = QString::number(*member);
            process_.setProgram("/usr/bin/setpriv");
            process_.setArguments({"--reuid=" + id, "--regid=" + id,
                                   "--groups=" + QString::number(suiteGroup), "--", NUVCOMMON_RUNGUARD_HOLDER,
                                   key});
        }
        process_.setChildProcessModifier([] { umask(077); });
        process_.start();
    }
    ~Holder()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished(10000);
            }
        }
    }

    // The next line it writes; "" when it writes none (ended).
    std::string nextLine()
    {
        while (!process_.canReadLine()) {
            // A bound against a hung helper, not a measure of anything.
            if (!process_.waitForReadyRead(10000)) {
                return "";
            }
        }
        return process_.readLine().trimmed().toStdString();
    }
    std::string send(const char* command)
    {
        process_.write(QByteArray(command) + "\n");
        process_.waitForBytesWritten(10000);
        return nextLine();
    }
    // Ends it by "release" (it keeps running), "exit", "terminate" (SIGTERM,
    // which the helper does not handle: no destructor runs) or "kill"
    // (SIGKILL).
    void end(const std::string& how)
    {
        if (how == "release") {
            EXPECT_EQ(send("release"), "released");
            return;
        }
        if (how == "exit") {
            process_.write("exit\n");
            process_.closeWriteChannel();
        } else if (how == "terminate") {
            process_.terminate();
        } else {
            process_.kill();
        }
        process_.waitForFinished(10000);
        if (how == "terminate" || how == "kill") {
            EXPECT_EQ(process_.exitStatus(), QProcess::CrashExit) << how;
        }
    }

private:
    QProcess process_;
};

// The suite's group for holders of other users; nullopt (the test skipped)
// when the test cannot run them.
std::optional<gid_t> suiteGroupForOtherUsers()
{
    if (geteuid() != 0) {
        return std::nullopt;
    }
    const group* suite = getgrnam("_nuvara");
    if (suite == nullptr || access("/usr/bin/setpriv", X_OK) != 0) {
        return std::nullopt;
    }
    return suite->gr_gid;
}

// Lets other users reach and write the root's temporary folder, as the
// system's /tmp.
void openToOtherUsers(const nuvtest::TestRoot& root)
{
    chmod(root.base().c_str(), 0755);
    chmod(root.root().c_str(), 0755);
    chmod(root.real("/tmp").c_str(), 01777);
}

} // namespace

TEST(RunGuard, OneHolderPerKeyInOneProcess)
{
    nuvtest::TestRoot root;
    const QString key = freshKey("inprocess");
    RunGuard first(key);
    EXPECT_FALSE(first.isAnotherRunning());
    ASSERT_TRUE(first.tryToRun()) << first.errorString().toStdString();
    EXPECT_FALSE(first.isAnotherRunning());
    // Asking again keeps the lock held.
    EXPECT_TRUE(first.tryToRun());

    RunGuard second(key);
    EXPECT_TRUE(second.isAnotherRunning());
    EXPECT_FALSE(second.tryToRun());
    EXPECT_EQ(second.errorString(), QString());
    first.release();
    EXPECT_FALSE(second.isAnotherRunning());
    EXPECT_TRUE(second.tryToRun());
    // The lock file stays for the next one.
    EXPECT_TRUE(fs::exists(second.lockFilePath().toStdString()));
}

TEST(RunGuard, SecondProcessWaitsForTheFirstToLetGo)
{
    nuvtest::TestRoot root;
    const QString key = freshKey("twoprocesses");
    // Let go by release(), by a clean exit, and by ends that run no
    // destructor: SIGTERM (as the updater ends the manager) and SIGKILL.
    for (const char* end : {"release", "exit", "terminate", "kill"}) {
        Holder holder(key);
        ASSERT_EQ(holder.nextLine(), "run true") << end;
        {
            RunGuard guard(key);
            EXPECT_TRUE(guard.isAnotherRunning()) << end;
            EXPECT_FALSE(guard.tryToRun()) << end;
        }
        holder.end(end);
        RunGuard guard(key);
        EXPECT_FALSE(guard.isAnotherRunning()) << end;
        EXPECT_TRUE(guard.tryToRun()) << end << ": " << guard.errorString().toStdString();
        if (std::string(end) == "release") {
            // Now the other process is refused, as another running (no error).
            EXPECT_EQ(holder.send("try"), "run false");
        }
    }
}

TEST(RunGuard, OtherKeysNeverInterfere)
{
    nuvtest::TestRoot root;
    const QString key = freshKey("first");
    Holder holder(key);
    ASSERT_EQ(holder.nextLine(), "run true");
    RunGuard other(freshKey("second"));
    EXPECT_FALSE(other.isAnotherRunning());
    EXPECT_TRUE(other.tryToRun());
    // And a guard of the same key, for contrast.
    RunGuard same(key);
    EXPECT_FALSE(same.tryToRun());
}

// The lock file's name is a fixed digest of the key, the same in every
// program: SHA-1 of "nuvguardtest_fixed_lockFileKey", in the root's fixed
// temporary folder whatever TMPDIR says. Whoever makes it gives it the mode
// 0666 that every later user needs, whatever the umask; a private root
// without a temporary folder gets one as the system's.
TEST(RunGuard, LockFileIsTheDigestOfTheKeyOpenToEveryUser)
{
    nuvtest::TestRoot root;
    const std::string digest =
        QCryptographicHash::hash("nuvguardtest_fixed_lockFileKey", QCryptographicHash::Sha1)
            .toHex()
            .toStdString();
    ASSERT_EQ(digest, "a582345698e3438f6509f14eabd2c66f62e31908");
    const std::string path = root.real("/tmp/nuvara-guard-" + digest + ".lock");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previousTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(root.base()));
    const mode_t previousMask = umask(077);
    for (const bool folderThere : {true, false}) {
        if (!folderThere) {
            fs::remove_all(root.real("/tmp"));
        }
        RunGuard guard("nuvguardtest_fixed");
        EXPECT_EQ(guard.lockFilePath().toStdString(), path);
        ASSERT_TRUE(guard.tryToRun()) << guard.errorString().toStdString();
        EXPECT_EQ(modeOf(path), "0666") << folderThere;
        EXPECT_EQ(modeOf(root.real("/tmp")), folderThere ? "0755" : "1777");
        // Nothing else is left beside it (no temporary name).
        EXPECT_EQ(std::distance(fs::directory_iterator(root.real("/tmp")), fs::directory_iterator()), 1);
    }
    umask(previousMask);
    if (hadTmp) {
        qputenv("TMPDIR", previousTmp);
    } else {
        qunsetenv("TMPDIR");
    }
}

// What stands in the lock file's place and is not a plain file is never
// followed, opened or replaced; the guard says which file and why.
TEST(RunGuard, RefusesWhatIsNoPlainLockFile)
{
    nuvtest::TestRoot root;
    struct Case
    {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* error;
    };
    const std::string target = root.real("/target");
    const Case cases[] = {
        {"symbolic link to a file",
         [&](const std::string& path) {
             std::ofstream(target) << "kept";
             fs::create_symlink(target, path);
         },
         "is a symbolic link, which the guard never follows"},
        {"dangling symbolic link", [&](const std::string& path) { fs::create_symlink(target, path); },
         "is a symbolic link, which the guard never follows"},
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "is not a regular file"},
        {"named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0666); }, "is not a regular file"},
    };
    for (const Case& c : cases) {
        fs::remove(target);
        RunGuard guard(freshKey("refused"));
        const std::string path = guard.lockFilePath().toStdString();
        c.make(path);
        const QString expected = QString("the lock file %1 %2").arg(guard.lockFilePath(), c.error);
        EXPECT_FALSE(guard.tryToRun()) << c.name;
        EXPECT_EQ(guard.errorString(), expected) << c.name;
        EXPECT_FALSE(guard.isAnotherRunning()) << c.name;
        EXPECT_EQ(guard.errorString(), expected) << c.name;
        if (std::string(c.name) == "symbolic link to a file") {
            std::ifstream in(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        } else {
            EXPECT_FALSE(fs::exists(target)) << c.name;
        }
    }

    // A file where the temporary folder should be.
    fs::remove_all(root.real("/tmp"));
    std::ofstream(root.real("/tmp")) << "";
    RunGuard guard(freshKey("nofolder"));
    EXPECT_FALSE(guard.tryToRun());
    EXPECT_EQ(guard.errorString(),
              QString("the lock file %1 cannot be opened: Not a directory").arg(guard.lockFilePath()));
}

// Users of the suite's group meet in one lock file, whoever made it: one is
// refused while another holds the guard (as another running, not as an
// error), and takes it once the holder let go or ended, also by a signal
// that runs no destructor.
TEST(RunGuard, AnotherUserTakesTheGuardOnceTheHolderEnds)
{
    const std::optional<gid_t> suite = suiteGroupForOtherUsers();
    if (!suite) {
        NUVTEST_SKIP_UNLESS_CI("needs root, the group _nuvara and setpriv, to run guards as its members");
    }
    nuvtest::TestRoot root;
    openToOtherUsers(root);
    struct Case
    {
        const char* name;
        std::optional<uid_t> holder; // nullopt: root
        const char* end;
        std::optional<uid_t> taker;
    };
    const Case cases[] = {
        {"a member ended by SIGTERM, another member", kNobody, "terminate", kOtherMember},
        {"a member killed, another member", kNobody, "kill", kOtherMember},
        {"a member that let go, another member", kNobody, "release", kOtherMember},
        {"a member that exited, another member", kNobody, "exit", kOtherMember},
        {"root ended by SIGTERM, a member", std::nullopt, "terminate", kNobody},
        {"a member ended by SIGTERM, root", kOtherMember, "terminate", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = freshKey("otheruser");
        Holder holder(key, c.holder, *suite);
        ASSERT_EQ(holder.nextLine(), "run true");
        RunGuard probe(key);
        EXPECT_EQ(modeOf(probe.lockFilePath().toStdString()), "0666");
        Holder taker(key, c.taker, *suite);
        EXPECT_EQ(taker.nextLine(), "run false");
        EXPECT_TRUE(probe.isAnotherRunning());
        holder.end(c.end);
        EXPECT_FALSE(probe.isAnotherRunning());
        EXPECT_EQ(taker.send("try"), "run true");
        EXPECT_TRUE(probe.isAnotherRunning());
    }

    // A lock file that another user keeps to themselves (mode 0600) cannot
    // be used: the guard names it, its owner and mode.
    const QString key = freshKey("private");
    const std::string path = RunGuard(key).lockFilePath().toStdString();
    std::ofstream(path) << "";
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    Holder refused(key, kOtherMember, *suite);
    EXPECT_EQ(refused.nextLine(),
              "run false: the lock file " + path +
                  " cannot be opened for writing: Permission denied (owner nobody, mode 0600)");
}
