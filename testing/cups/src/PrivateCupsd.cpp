/*
 * Runs a real cupsd as a child process on a temporary folder and drives it over a Unix-domain
 * socket. start() makes the folder, writes the configuration, forks through launch(), polls in
 * waitForSocket() and then redirects the environment; stop() undoes all of that and is also the
 * cleanup when start() fails. pid_ tells whether a scheduler runs, folder_ is the root of its
 * paths, and saved_ holds the variables to restore. Queue changes pass through newAdminRequest()
 * and adminRequest(), with writePpd() supplying the PPD, while submitting and polling open
 * connections of their own.
 */
#include "nuvtest/PrivateCupsd.h"

#include "nuvtest/Files.h"
#include "nuvtest/StalledPrinter.h"

#include <cups/cups.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// launch() hands this to execve, so cupsd gets the variables as they stand then: before start()
// redirects them, but after that for a restart().
extern char** environ;

#ifndef NUVTEST_CUPS_PPD
#error "NUVTEST_CUPS_PPD must name the PPD template"
#endif

namespace nuvtest {

namespace {

namespace fs = std::filesystem;

constexpr const char* kServerVariable = "CUPS_SERVER";
constexpr const char* kServerRootVariable = "CUPS_SERVERROOT";
// The operations a restricted queue administration keeps to its administrator.
constexpr const char* kAdministrationOperations =
    "CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default "
    "Pause-Printer Resume-Printer";
// The policy of the queues that refuse changes from anyone but the
// administrator (refuseQueueChanges); "default" is every other queue's.
constexpr const char* kGuardedPolicy = "nuvtest-guarded";
// sun_path is 108 bytes on Linux; keep a margin for the socket's file name.
constexpr std::size_t kMaxFolderLength = 90;

// stat follows links, so a link to a program counts. The regular-file test keeps folders out,
// whose execute bit only means that they can be entered.
bool isExecutable(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// cupsd lives in an sbin folder that a normal user's PATH often lacks.
std::string findCupsd()
{
    std::string dirs;
    if (const char* path = std::getenv("PATH")) {
        dirs = path;
    }
    // Appended last, so a cupsd on PATH wins. With PATH unset the list begins with a colon, and
    // the loop skips the empty entry that this gives.
    dirs += ":/usr/sbin:/usr/local/sbin:/sbin";
    std::stringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        if (!dir.empty() && isExecutable(dir + "/cupsd")) {
            return dir + "/cupsd";
        }
    }
    return {};
}

// `content` as the file `path` with `mode`: written into a new file beside it,
// then renamed over the name, so that a link or a file found there is
// replaced and never written through.
void writeNewFile(const fs::path& path, const std::string& content, mode_t mode)
{
    // Beside the target, because rename works only within one file system. mkstemp fills in the
    // X's in place, so afterwards this string holds the real name.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        throw std::runtime_error("PrivateCupsd: cannot write " + path.string() + ": " + std::strerror(errno));
    }
    int error = 0;
    // write may take only a part: of 10 bytes it may accept 6, and the next round sends the other
    // 4. An interrupted call leaves error at 0 and is repeated.
    for (std::size_t done = 0; error == 0 && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            // A write that takes nothing sets no errno, so it is turned into EIO; otherwise the
            // loop would not end.
            error = n == 0 ? EIO : errno;
        }
    }
    // mkstemp creates the file as 0600. fchmod sets the exact mode, which the umask does not cut
    // down.
    if (error == 0 && ::fchmod(fd, mode) != 0) {
        error = errno;
    }
    // close can report a late write error. It counts only when nothing failed earlier, so the
    // first cause is the one reported.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    // The rename comes last, when content and mode are complete, so a reader of the name finds
    // either the old file or the whole new one.
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    // The message uses the saved error, since the unlink may change errno.
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw std::runtime_error("PrivateCupsd: cannot write " + path.string() + ": " + std::strerror(error));
    }
}

// A folder of the scheduler's that this run makes: one found at its name
// (a link to another folder) is refused, never taken.
void makeNewFolder(const fs::path& path, mode_t mode)
{
    // mkdir applies the umask, so 0777 under umask 022 would give 0755; the chmod restores the
    // requested mode. mkdir fails on any existing name, a link included, and then the chmod is not
    // reached.
    if (::mkdir(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0) {
        throw std::runtime_error("PrivateCupsd: mkdir " + path.string() + ": " + std::strerror(errno));
    }
}

// The scheduler's helper programs (back ends, filters) and data files.
std::string findServerBin()
{
    // The first folder with a backend subfolder wins; the name alone is not enough. An empty
    // result means that none was found.
    for (const char* dir : {"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"}) {
        if (fs::is_directory(fs::path(dir) / "backend")) {
            return dir;
        }
    }
    return {};
}

// Works like findServerBin(), with the mime subfolder as the mark of a usable data folder.
std::string findDataDir()
{
    for (const char* dir : {"/usr/share/cups", "/usr/local/share/cups"}) {
        if (fs::is_directory(fs::path(dir) / "mime")) {
            return dir;
        }
    }
    return {};
}

// The scheduler's own helper folder: the system's helpers (of `system`)
// linked one by one, so a test can add a filter or a back end of ours beside
// them (installFilter, installBackend), which replaces a link of the same
// name. Without root rights cupsd runs every helper as ourselves, and a back
// end that only root may run (usb is 0744) would make its URI scheme unknown:
// such back ends are replaced by a script that finds no device and fails every
// job.
std::string makeServerBin(const std::string& folder, const fs::path& system, bool asRoot)
{
    const fs::path own = fs::path(folder) / "serverbin";
    makeNewFolder(own, 0755);
    // Everything except backend and filter is linked as a whole. Those two become real folders
    // below, so that adding a helper writes into ours and not through a link into the system's.
    for (const fs::directory_entry& entry : fs::directory_iterator(system)) {
        const std::string name = entry.path().filename().string();
        if (name != "backend" && name != "filter") {
            fs::create_directory_symlink(entry.path(), own / name);
        }
    }
    for (const char* sub : {"backend", "filter"}) {
        makeNewFolder(own / sub, 0755);
        // The system may lack one of the two; our own folder then stays empty but exists, and
        // installHelper() can still write there.
        if (!fs::is_directory(system / sub)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(system / sub)) {
            const fs::path target = own / sub / entry.path().filename();
            if (asRoot || ::access(entry.path().c_str(), X_OK) == 0) {
                fs::create_symlink(entry.path(), target);
                continue;
            }
            // cupsd runs a back end without arguments to list its devices and with arguments to
            // print a job. The first case exits 0 and prints nothing, the second exits 1.
            writeNewFile(target,
                         "#!/bin/sh\n"
                         "# Stand-in of a back end that only root may run.\n"
                         "[ $# -eq 0 ] && exit 0\n"
                         "echo \"ERROR: no such device in the private cupsd\" >&2\n"
                         "exit 1\n",
                         0755);
        }
    }
    return own.string();
}

std::string printerUri(const std::string& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.c_str());
    return uri;
}

// One connection to the private scheduler, by its socket path: independent of
// the CUPS_SERVER that libcups may have cached.
class Connection
{
public:
    // A host that begins with a slash is taken by libcups as a socket path, so the port 631 has no
    // effect. The connection blocks, and connecting may take at most 10000 ms.
    explicit Connection(const std::string& socketPath)
        : http_(httpConnect2(socketPath.c_str(), 631, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 10000,
                             nullptr))
    {
    }
    ~Connection()
    {
        // A failed connect leaves a null pointer, which the users of this class test through get()
        // before they send anything.
        if (http_) {
            httpClose(http_);
        }
    }
    // A copy would close the same connection a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    http_t* get() const { return http_; }

private:
    http_t* http_;
};

} // namespace

PrivateCupsd::PrivateCupsd() = default;

PrivateCupsd::~PrivateCupsd()
{
    // An exception that left a destructor would end the test program.
    try {
        stop();
    } catch (...) {
    }
}

// Returns the first requirement that is not met. start() makes the same checks and throws this
// text, so a test can ask beforehand and skip.
std::string PrivateCupsd::unavailableReason()
{
    if (findCupsd().empty()) {
        return "cupsd is not installed (Debian package cups-daemon)";
    }
    if (findServerBin().empty()) {
        return "the CUPS back ends are not installed (no .../cups/backend folder)";
    }
    if (findDataDir().empty()) {
        return "the CUPS data files are not installed (no .../share/cups/mime folder)";
    }
    // Only root needs the user, because writeConfiguration() names "lp" in cups-files.conf just in
    // that case.
    if (::geteuid() == 0 && ::getpwnam("lp") == nullptr) {
        return "running as root but there is no user \"lp\" for cupsd to run its back ends as";
    }
    return {};
}

std::string PrivateCupsd::systemServerBin()
{
    return findServerBin();
}

void PrivateCupsd::setSystemServerBin(const std::string& folder)
{
    // The folder is read once, when start() writes the configuration and links the helpers; a
    // later change would not reach the running scheduler.
    if (isRunning()) {
        throw std::logic_error("PrivateCupsd: choose the system's helper folder before start()");
    }
    if (!fs::is_directory(fs::path(folder) / "backend")) {
        throw std::invalid_argument("PrivateCupsd: not a CUPS helper folder (no backend folder): " + folder);
    }
    systemServerBin_ = folder;
}

std::string PrivateCupsd::socketPath() const
{
    // Must stay the same path as the Listen line in writeConfiguration(), since both
    // waitForSocket() and the requests connect here.
    return folder_.empty() ? std::string() : folder_ + "/cups.sock";
}

std::string PrivateCupsd::errorLog() const
{
    if (folder_.empty()) {
        return {};
    }
    // The second file is the stdout and stderr that launch() redirects, which holds what cupsd
    // prints without going through its log.
    return readFile(folder_ + "/log/error_log") + readFile(folder_ + "/log/cupsd.out");
}

std::size_t PrivateCupsd::timesLogged(int job, const std::string& what) const
{
    const std::string log = errorLog();
    // The bracket after the number keeps jobs apart: "[Job 1] " does not match a line of job 12.
    const std::string line = "[Job " + std::to_string(job) + "] " + what;
    std::size_t times = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
        ++times;
    }
    return times;
}

// Reads the log at the time of the call, so the text must be built before stop() removes the
// folder. In start() this holds, as the exception already carries its text when the handler runs.
std::string PrivateCupsd::fail(const std::string& what) const
{
    return "PrivateCupsd: " + what + "\n--- cupsd log (" + folder_ + ") ---\n" + errorLog();
}

// Says that a scheduler was started and not yet reaped, without asking the kernel. terminate() and
// an early exit seen by waitForSocket() reset pid_ to -1.
bool PrivateCupsd::isRunning() const
{
    return pid_ > 0;
}

void PrivateCupsd::writeConfiguration() const
{
    // cupsd refuses to run its back ends as root: as root they run as "lp";
    // otherwise cupsd cannot change user and runs everything as ourselves.
    std::string userName = "lp";
    std::string groupName = "lp";
    std::string systemGroup = "root";
    const bool asRoot = ::geteuid() == 0;
    // Built first, because the resulting path goes into the ServerBin line below.
    const std::string serverBin =
        makeServerBin(folder_, systemServerBin_.empty() ? findServerBin() : systemServerBin_, asRoot);
    if (!asRoot) {
        // cups-files.conf is given names, not numbers, so an id without an entry in the user or
        // group database cannot be used.
        const passwd* pw = ::getpwuid(::geteuid());
        const group* gr = ::getgrgid(::getegid());
        if (pw == nullptr || gr == nullptr) {
            throw std::runtime_error("PrivateCupsd: cannot name the current user and group");
        }
        userName = pw->pw_name;
        groupName = gr->gr_name;
        systemGroup = gr->gr_name;
    } else if (::getgrnam("lp") == nullptr) {
        // unavailableReason() checks only the user "lp", so the group of that name may still be
        // absent here.
        groupName = "nogroup";
    }

    // Each folder named here is one that start() has already made under folder_. ServerRoot
    // matters to queueDefault() too, which reads the queues' PPDs from root/ppd.
    std::ostringstream files;
    files << "User " << userName << "\n"
          << "Group " << groupName << "\n"
          << "SystemGroup " << systemGroup << "\n"
          << "ServerRoot " << folder_ << "/root\n"
          << "ServerBin " << serverBin << "\n"
          << "DataDir " << findDataDir() << "\n"
          << "RequestRoot " << folder_ << "/spool\n"
          << "TempDir " << folder_ << "/spool/tmp\n"
          << "CacheDir " << folder_ << "/cache\n"
          << "StateDir " << folder_ << "/state\n"
          << "ErrorLog " << folder_ << "/log/error_log\n"
          << "AccessLog " << folder_ << "/log/access_log\n"
          << "PageLog " << folder_ << "/log/page_log\n"
          << "Printcap " << folder_ << "/printcap\n"
          << "FileDevice No\n";

    // Only the Unix-domain socket; no sharing, no browsing, no authentication.
    std::ostringstream conf;
    // MaxLogSize 0 switches log rotation off, so errorLog() and timesLogged() see the whole run,
    // and the debug level puts the details of each job's progress into the log.
    conf << "Listen " << folder_ << "/cups.sock\n"
         << "LogLevel debug\n"
         << "MaxLogSize 0\n"
         << "Browsing No\n"
         << "BrowseLocalProtocols none\n"
         << "DefaultShared No\n"
         << "WebInterface No\n"
         << "DefaultAuthType None\n"
         << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
    // Without setErrorPolicy() both lines are left out and cupsd's own defaults apply. The
    // interval is written in seconds, so 30 s becomes "JobRetryInterval 30".
    if (!errorPolicy_.empty()) {
        conf << "ErrorPolicy " << errorPolicy_ << "\n"
             << "JobRetryInterval " << retryInterval_.count() << "\n";
    }
    // As a system's policy limits them to its administrators.
    const std::string restricted = std::string("  <Limit ") + kAdministrationOperations +
                                   ">\n    Require user " + kAdministrator +
                                   "\n    Order allow,deny\n    Allow all\n  </Limit>\n";
    // Covers the operations that no Limit before it names. It also closes the Policy block, so it
    // has to be the last piece of each policy.
    const char* const everyone =
        "  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n";
    // The default policy gets the administrator's Limit only on request, the guarded one always.
    // Since both are in the file from the start, refuseQueueChanges() can switch a queue between
    // them without a reload.
    conf << "<Policy default>\n" << (restrictedAdministration_ ? restricted : std::string()) << everyone;
    conf << "<Policy " << kGuardedPolicy << ">\n" << restricted << everyone;
    writeNewFile(folder_ + "/cups-files.conf", files.str(), 0644);
    writeNewFile(folder_ + "/cupsd.conf", conf.str(), 0644);
}

void PrivateCupsd::start(std::chrono::milliseconds timeout)
{
    // A second call changes nothing, and its timeout is not used.
    if (isRunning()) {
        return;
    }
    const std::string why = unavailableReason();
    if (!why.empty()) {
        throw std::runtime_error("PrivateCupsd: " + why);
    }

    std::string base = "/tmp";
    // The folder name adds 16 characters and "/cups.sock" 10. A TMPDIR of at most 69 characters
    // passes, so the socket path has at most 95 and fits sun_path; a longer, empty or missing
    // TMPDIR falls back to /tmp.
    if (const char* tmp = std::getenv("TMPDIR");
        tmp != nullptr && *tmp != '\0' && std::strlen(tmp) + 20 < kMaxFolderLength && fs::is_directory(tmp)) {
        base = tmp;
    }
    std::string pattern = base + "/nuvcupsd-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("PrivateCupsd: mkdtemp in " + base + ": " + std::strerror(errno));
    }
    // Set before the try block, so that stop() knows what to remove when a later step throws.
    folder_ = pattern;
    try {
        // cupsd hands parts of the folder to the back ends' user; they must be
        // able to walk into it.
        ::chmod(folder_.c_str(), 0777);
        // "spool" has to come before "spool/tmp", as makeNewFolder() makes one level only. "ppd"
        // is for the files of writePpd(), apart from the scheduler's own copies in root/ppd.
        for (const char* sub : {"root", "spool", "spool/tmp", "cache", "state", "log", "ppd"}) {
            makeNewFolder(folder_ + "/" + sub, 0777);
        }
        // The user's own saved options (~/.cups/lpoptions, which libcups also
        // writes) stay out of the tests: a home of the scheduler's own.
        makeNewFolder(folder_ + "/home", 0755);
        writeConfiguration();

        launch(timeout, false);
    } catch (...) {
        // Ends the child if there is one and removes the folder. saved_ is still empty at this
        // point, so the environment is left as it was.
        stop();
        throw;
    }

    // Runs only after cupsd has answered, and before the first setenv, so the values kept are the
    // caller's. wasSet tells a variable that was empty from one that was not set at all.
    for (const char* name : {kServerVariable, kServerRootVariable, "HOME"}) {
        SavedVariable saved{name, false, {}};
        if (const char* value = std::getenv(name)) {
            saved.wasSet = true;
            saved.value = value;
        }
        saved_.push_back(saved);
    }
    ::setenv(kServerVariable, socketPath().c_str(), 1);
    // Keeps the system's lpoptions and client.conf out of the tests.
    ::setenv(kServerRootVariable, (folder_ + "/root").c_str(), 1);
    ::setenv("HOME", (folder_ + "/home").c_str(), 1);
    // Has to follow the setenv calls: libcups reads CUPS_SERVER again on its next use.
    cupsSetServer(nullptr);
}

// Shared by start() and restart(), and expects the folder and both configuration files to exist.
// When it throws, pid_ may still name a running child, which stop() then ends.
void PrivateCupsd::launch(std::chrono::milliseconds timeout, bool again)
{
    const std::string cupsd = findCupsd();
    const std::string conf = folder_ + "/cupsd.conf";
    const std::string files = folder_ + "/cups-files.conf";
    const std::string out = folder_ + "/log/cupsd.out";
    // With -f cupsd stays in the foreground and does not fork away, so the process id from fork is
    // the scheduler's own and can be signalled and waited for.
    std::vector<std::string> args{cupsd, "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change from here until the fork.
    // The strings are built now because the child may not allocate memory.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    // Close-on-exec keeps both descriptors from leaking into programs started by other threads.
    // The copies that dup2 makes in the child do not carry the flag and survive the exec.
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // A new file: others may write into the log folder.
    const int log = ::open(out.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (again ? O_APPEND : O_EXCL), 0644);
    if (in < 0 || log < 0) {
        // Taken before the close calls, which may change errno.
        const std::string why = std::strerror(errno);
        if (in >= 0) {
            ::close(in);
        }
        if (log >= 0) {
            ::close(log);
        }
        throw std::runtime_error(fail("cannot open " + out + ": " + why));
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec. A test program that
        // dies (an aborting sanitizer, a crash) takes its cupsd along.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // When the parent died before prctl took effect, its death signal will not come. The child
        // then has another parent than the one noted before the fork, and it gives up by itself.
        if (::getppid() != parent) {
            ::_exit(127);
        }
        ::dup2(in, 0);
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::execve(cupsd.c_str(), argv.data(), environ);
        ::_exit(127);
    }
    // Kept for the message, as the two close calls may overwrite it.
    const int forkError = errno;
    ::close(in);
    ::close(log);
    if (pid < 0) {
        throw std::runtime_error(fail("cannot start " + cupsd + ": " + std::strerror(forkError)));
    }
    // Set before the wait, which polls this process and, after a timeout, leaves it for stop() to
    // end.
    pid_ = pid;
    waitForSocket(timeout);
}

// Call it only with pid_ above 0: kill with -1 would signal every process that the user may
// signal. Both callers check this first.
void PrivateCupsd::terminate(std::chrono::milliseconds grace)
{
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        // ECHILD means that the child was already reaped elsewhere, for example by a test that
        // waits for any child; there is nothing left to wait for.
        gone = r == pid_ || (r < 0 && errno == ECHILD);
        if (!gone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // SIGKILL cannot be caught or ignored, so this wait can block without a limit of its own. It
    // also reaps the process, which would otherwise stay as a zombie.
    if (!gone) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // The number may be given to another process once the child is reaped, so it must not be used
    // again.
    pid_ = -1;
}

// The configuration is not written again and the environment stays redirected. Unlike in start(),
// a failure does not clean up: folder and variables remain until stop().
void PrivateCupsd::restart(std::chrono::milliseconds timeout)
{
    if (!isRunning()) {
        throw std::logic_error("PrivateCupsd: restart a scheduler that runs");
    }
    // As a system stops it: SIGTERM, and all the time it takes to end its
    // jobs and save its state.
    terminate(std::chrono::seconds(60));
    launch(timeout, true);
    // The path has not changed, but a connection that libcups kept open led to the process that
    // has ended.
    cupsSetServer(nullptr);
}

void PrivateCupsd::waitForSocket(std::chrono::milliseconds timeout)
{
    const std::string path = socketPath();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // Looked at before each attempt to connect, so a cupsd that rejects its configuration is
        // reported at once with its exit status and not as a timeout.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // waitpid has reaped it, so stop() must not signal this number any more.
            pid_ = -1;
            std::string how = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                                : "was killed by signal " + std::to_string(WTERMSIG(status));
            throw std::runtime_error(fail("cupsd " + how + " before it answered on " + path));
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // The address starts zeroed and one byte is held back, so the path stays terminated.
            std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
            // Fails while the socket does not exist yet, or while a file left by an earlier run
            // has no listener. Success shows that cupsd listens; the connection itself is not
            // used.
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
            ::close(fd);
            if (connected) {
                return;
            }
        }
        // Tested after the attempt, so even a timeout of 0 tries to connect once.
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error(fail("cupsd did not answer on " + path + " within " +
                                          std::to_string(timeout.count()) + " ms"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Each step tests its own state, so this works after a start() that got only part of the way, and
// a second call finds nothing to do.
void PrivateCupsd::stop()
{
    if (pid_ > 0) {
        terminate(std::chrono::seconds(5));
    }
    // Only now: a back end still writing to a stalled printer sees the
    // connection reset and ends.
    stalled_.clear();
    // Before the folder goes, since HOME and the CUPS variables point into it.
    restoreEnvironment();
    if (!folder_.empty()) {
        std::error_code ignored;
        // remove_all deletes links without following them, so the system's helpers linked in
        // serverbin stay. A failure is ignored, and the folder is then forgotten all the same.
        fs::remove_all(folder_, ignored);
        folder_.clear();
    }
}

void PrivateCupsd::restoreEnvironment()
{
    // Empty means that start() did not get as far as changing the variables, or that they are
    // already restored.
    if (saved_.empty()) {
        return;
    }
    for (const SavedVariable& saved : saved_) {
        if (saved.wasSet) {
            ::setenv(saved.name.c_str(), saved.value.c_str(), 1);
        } else {
            ::unsetenv(saved.name.c_str());
        }
    }
    // Without this a second stop() would put the old values back over whatever was set in between.
    saved_.clear();
    cupsSetServer(nullptr);
}

std::string PrivateCupsd::writePpd(const std::string& name, const std::string& makeAndModel,
                                   const std::vector<std::string>& cupsFilters,
                                   const std::string& ppdTemplate) const
{
    // A quote would end the PPD value early, and a line end would begin a new PPD line. Checked
    // before a file is written.
    if (makeAndModel.find_first_of("\"\r\n") != std::string::npos) {
        throw std::invalid_argument("PrivateCupsd: a PPD *NickName cannot hold quotes or line ends: " +
                                    makeAndModel);
    }
    for (const std::string& filter : cupsFilters) {
        if (filter.find_first_of("\"\r\n") != std::string::npos) {
            throw std::invalid_argument("PrivateCupsd: a *cupsFilter line cannot hold quotes or line ends: " +
                                        filter);
        }
    }
    std::ifstream in(ppdTemplate);
    if (!in) {
        throw std::runtime_error("PrivateCupsd: cannot read " + ppdTemplate);
    }
    const std::string path = folder_ + "/ppd/" + name + ".ppd";
    std::ostringstream out;
    std::string line;
    bool replaced = false;
    while (std::getline(in, line)) {
        // rfind with position 0 tests for a prefix. The colon belongs to it, so a longer keyword
        // such as *cupsFilter2 is copied unchanged.
        if (line.rfind("*NickName:", 0) == 0) {
            line = "*NickName: \"" + makeAndModel + "\"";
            replaced = true;
        } else if (line.rfind("*cupsFilter:", 0) == 0 && !cupsFilters.empty()) {
            line.clear();
            for (const std::string& filter : cupsFilters) {
                // Joins the entries inside one string: two filters give two *cupsFilter lines with
                // one line end between them, and the output below adds the last one.
                line += (line.empty() ? "" : "\n") + std::string("*cupsFilter: \"") + filter + "\"";
            }
        }
        out << line << "\n";
    }
    // CUPS takes printer-make-and-model from this line, so without it the queue would not carry
    // the name that the test asked for.
    if (!replaced) {
        throw std::runtime_error("PrivateCupsd: " + ppdTemplate + " has no *NickName line");
    }
    writeNewFile(path, out.str(), 0644);
    return path;
}

// The caller owns the result until it passes it to adminRequest(), which frees it. The operation
// is an int so that the header does not need the types of CUPS.
ipp_t* PrivateCupsd::newAdminRequest(int operation, const std::string& name) const
{
    ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(operation));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).c_str());
    // With no authentication, cupsd takes the user a request names. Any
    // queue may be guarded (refuseQueueChanges): always the administrator.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, kAdministrator);
    return request;
}

void PrivateCupsd::refuseQueueChanges(const std::string& name, bool refuse)
{
    if (!isRunning()) {
        throw std::logic_error("PrivateCupsd: refuse a queue's changes after start()");
    }
    // An existing queue's changes are checked against its own operation
    // policy, which an Add-Modify-Printer request that names no device, PPD
    // or state switches alone.
    ipp_t* request = newAdminRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name);
    // writeConfiguration() defines both policies in every cupsd.conf. Going back to "default"
    // opens the queue to everyone only when that policy is not restricted itself.
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-op-policy", nullptr,
                 refuse ? kGuardedPolicy : "default");
    adminRequest(request, nullptr,
                 std::string(refuse ? "refuse" : "accept") + " the changes of queue " + name);
}

std::string PrivateCupsd::queueDefault(const std::string& name, const std::string& option) const
{
    if (!isRunning()) {
        throw std::logic_error("PrivateCupsd: read a queue's PPD after start()");
    }
    // The PPD that the scheduler installed for the queue, which it rewrites
    // before it answers a request that brings a new one. A read while it
    // replaces the file can find none for a moment: it is read again.
    const std::string path = folder_ + "/root/ppd/" + name + ".ppd";
    std::ifstream in(path);
    // Up to 200 rounds of 10 ms, so a queue without a PPD is reported after about 2 s.
    for (int attempt = 0; !in && attempt < 200; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        in = std::ifstream(path);
    }
    if (!in) {
        throw std::runtime_error(fail("no PPD of queue " + name + " (" + path + ")"));
    }
    // The colon ends the keyword, so asking for PageSize does not find an option whose name merely
    // begins with it.
    const std::string key = "*Default" + option + ":";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            // For "*DefaultPageSize: A4" the key has 17 characters, first is 18 and last is 19, so
            // two characters from 18 are returned: "A4". A carriage return at the end is cut off
            // with the blanks.
            const std::size_t first = line.find_first_not_of(" \t", key.size());
            const std::size_t last = line.find_last_not_of(" \t\r");
            return first == std::string::npos ? std::string() : line.substr(first, last + 1 - first);
        }
    }
    // A PPD without the line gives "", whereas a missing PPD has thrown above.
    return {};
}

void PrivateCupsd::setErrorPolicy(const std::string& policy, std::chrono::seconds retryInterval)
{
    if (isRunning()) {
        throw std::logic_error("PrivateCupsd: set the error policy before start()");
    }
    // Checked here, so that a misspelt name fails in this call and not later in cupsd's reading of
    // its configuration.
    if (policy != "retry-job" && policy != "retry-current-job" && policy != "abort-job" &&
        policy != "stop-printer") {
        throw std::invalid_argument("PrivateCupsd: no error policy " + policy);
    }
    // Both values are only stored; writeConfiguration() puts them into cupsd.conf during start().
    errorPolicy_ = policy;
    retryInterval_ = retryInterval;
}

void PrivateCupsd::restrictQueueAdministration()
{
    if (isRunning()) {
        throw std::logic_error("PrivateCupsd: restrict the queue administration before start()");
    }
    // Read by writeConfiguration() alone, which is why it has to be set before start().
    restrictedAdministration_ = true;
}

// The request is consumed.
void PrivateCupsd::adminRequest(ipp_t* request, const char* file, const std::string& what) const
{
    Connection http(socketPath());
    if (!http.get()) {
        // cupsDoFileRequest frees the request in the normal case; on this path it is not reached,
        // so the request is freed here.
        ippDelete(request);
        throw std::runtime_error(fail(what + ": cannot connect to " + socketPath()));
    }
    // Only the status matters, so the response is dropped at once; ippDelete accepts a null one. A
    // null file sends the request without a PPD.
    ippDelete(cupsDoFileRequest(http.get(), request, "/admin/", file));
    // IPP statuses below this one are successes, including those that say an attribute was ignored
    // or substituted.
    if (cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST) {
        throw std::runtime_error(
            fail(what + ": " + ippErrorString(cupsLastError()) + " (" + cupsLastErrorString() + ")"));
    }
}

void PrivateCupsd::installFilter(const std::string& name, const std::string& program)
{
    installHelper("filter", name, program);
}

void PrivateCupsd::installBackend(const std::string& name, const std::string& program)
{
    installHelper("backend", name, program);
}

void PrivateCupsd::installHelper(const char* folder, const std::string& name,
                                 const std::string& program) const
{
    if (!isRunning()) {
        throw std::logic_error("PrivateCupsd: install a helper after start()");
    }
    // A slash or ".." would put the copy outside the helper folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        throw std::invalid_argument("PrivateCupsd: not a plain program name: " + name);
    }
    // It replaces the link to a system's helper of that name.
    const fs::path target = fs::path(folder_) / "serverbin" / folder / name;
    std::ifstream in(program, std::ios::binary);
    std::ostringstream content;
    // Inserting an empty buffer sets the stream's fail bit, so an empty program file is refused
    // like an unreadable one.
    if (!in || !(content << in.rdbuf())) {
        throw std::runtime_error("PrivateCupsd: cannot install " + program + " as " + target.string() +
                                 ": cannot read it");
    }
    writeNewFile(target, content.str(), 0755);
}

void PrivateCupsd::addQueue(const std::string& name, const std::string& deviceUri,
                            const std::string& makeAndModel, const std::string& info,
                            const std::vector<std::string>& cupsFilters)
{
    // The filters would be dropped silently, as a raw queue gets no PPD.
    if (makeAndModel.empty() && !cupsFilters.empty()) {
        throw std::invalid_argument("PrivateCupsd: a raw queue has no PPD to name filters in");
    }
    // The PPD is written before the request is made, so an exception from writePpd() leaves no
    // request to free.
    const std::string ppd =
        makeAndModel.empty() ? std::string() : writePpd(name, makeAndModel, cupsFilters, NUVTEST_CUPS_PPD);
    ipp_t* request = newAdminRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, deviceUri.c_str());
    if (!info.empty()) {
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, info.c_str());
    }
    if (makeAndModel.empty()) {
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "ppd-name", nullptr, "raw");
    }
    // CUPS creates a queue stopped and rejecting jobs; this and the idle state make it usable at
    // once. For an existing queue they also lift a pause.
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    adminRequest(request, ppd.empty() ? nullptr : ppd.c_str(), "add queue " + name);
}

void PrivateCupsd::addQueueFromPpd(const std::string& name, const std::string& deviceUri,
                                   const std::string& ppdTemplate, const std::string& makeAndModel,
                                   const std::string& info)
{
    if (makeAndModel.empty()) {
        throw std::invalid_argument("PrivateCupsd: a queue made from a PPD needs a make and model");
    }
    // With no filters given, writePpd() keeps the *cupsFilter lines of the template, and only the
    // *NickName changes.
    const std::string ppd = writePpd(name, makeAndModel, {}, ppdTemplate);
    ipp_t* request = newAdminRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, deviceUri.c_str());
    if (!info.empty()) {
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, info.c_str());
    }
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    adminRequest(request, ppd.c_str(), "add queue " + name);
}

void PrivateCupsd::removeQueue(const std::string& name)
{
    ipp_t* request = newAdminRequest(IPP_OP_CUPS_DELETE_PRINTER, name);
    adminRequest(request, nullptr, "remove queue " + name);
}

void PrivateCupsd::setStateReasons(const std::string& name, const std::vector<std::string>& reasons)
{
    // Holds pointers into the caller's strings, which live until the call returns; ippAddStrings
    // copies them into the request.
    std::vector<const char*> values;
    for (const std::string& reason : reasons) {
        values.push_back(reason.c_str());
    }
    // An attribute needs at least one value, and "none" is the IPP keyword for a printer without
    // reasons.
    if (values.empty()) {
        values.push_back("none");
    }
    // CUPS-Add-Modify-Printer takes printer-state-reasons as given and keeps
    // them; lpadmin has no option for it.
    ipp_t* request = newAdminRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name);
    ippAddStrings(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons",
                  static_cast<int>(values.size()), nullptr, values.data());
    adminRequest(request, nullptr, "set state reasons of " + name);
}

void PrivateCupsd::pauseQueue(const std::string& name)
{
    ipp_t* request = newAdminRequest(IPP_OP_PAUSE_PRINTER, name);
    adminRequest(request, nullptr, "pause queue " + name);
}

int PrivateCupsd::submitJob(const std::string& name, const std::string& data, const std::string& format)
{
    Connection http(socketPath());
    if (!http.get()) {
        throw std::runtime_error(fail("submit job: cannot connect to " + socketPath()));
    }
    // Job ids start at 1; cupsCreateJob returns 0 when it fails.
    const int job = cupsCreateJob(http.get(), name.c_str(), "nuvara test job", 0, nullptr);
    if (job <= 0) {
        throw std::runtime_error(fail("create job on " + name + ": " + cupsLastErrorString()));
    }
    // The steps stop at the first failure. The final 1 marks this as the job's last document, so
    // the scheduler need not wait for more, and CONTINUE is the answer that lets the data follow.
    if (cupsStartDocument(http.get(), name.c_str(), job, "job", format.c_str(), 1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), data.data(), data.size()) != HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(http.get(), name.c_str()) >= IPP_STATUS_ERROR_BAD_REQUEST) {
        throw std::runtime_error(
            fail("send job " + std::to_string(job) + " to " + name + ": " + cupsLastErrorString()));
    }
    return job;
}

int PrivateCupsd::queueState(const std::string& name) const
{
    Connection http(socketPath());
    if (!http.get()) {
        throw std::runtime_error(fail("queue state: cannot connect to " + socketPath()));
    }
    // A plain query, which names no administrator. cupsDoRequest frees it.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    ipp_t* response = cupsDoRequest(http.get(), request, "/");
    // Stays -1 for an unknown queue, and also when the request fails or the answer lacks the
    // attribute.
    int state = -1;
    if (response != nullptr && cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) {
        if (ipp_attribute_t* attr = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
            state = ippGetInteger(attr, 0);
        }
    }
    ippDelete(response);
    return state;
}

// The state is read before the clock, so a queue already in the wanted state passes even with a
// timeout of 0. A state that comes and goes between two polls, 20 ms apart, can be missed. Waiting
// for -1 waits until the queue is gone.
void PrivateCupsd::waitForState(const std::string& name, int state, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int now = queueState(name);
    while (now != state) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error(fail("queue " + name + " is in state " + std::to_string(now) + ", not " +
                                          std::to_string(state) + ", after " +
                                          std::to_string(timeout.count()) + " ms"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        now = queueState(name);
    }
}

void PrivateCupsd::waitForJobCompleted(int job, std::chrono::milliseconds timeout) const
{
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Each round connects anew and closes the connection at its end, so a poll does not depend
        // on one that the scheduler has dropped.
        Connection http(socketPath());
        if (!http.get()) {
            throw std::runtime_error(fail("job state: cannot connect to " + socketPath()));
        }
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "job-state");
        ipp_t* response = cupsDoRequest(http.get(), request, "/");
        // An unanswered query leaves -1, which is neither success nor failure: the loop asks again
        // until the deadline.
        int state = -1;
        if (response != nullptr && cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) {
            if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
                state = ippGetInteger(attr, 0);
            }
        }
        ippDelete(response);
        if (state == IPP_JSTATE_COMPLETED) {
            return;
        }
        // Throws at once instead of using up the timeout. Pending, held and processing jobs are
        // the ones still waited for.
        if (state == IPP_JSTATE_STOPPED || state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            throw std::runtime_error(
                fail("job " + std::to_string(job) + " ended in state " + std::to_string(state)));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error(fail("job " + std::to_string(job) + " is in state " +
                                          std::to_string(state) + " after " +
                                          std::to_string(timeout.count()) + " ms"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void PrivateCupsd::addProcessingQueue(const std::string& name, const std::string& makeAndModel,
                                      const std::string& info)
{
    // The printer listens before the queue that names its port exists. stalled_ owns it from here,
    // even if a later step throws, and stop() closes it once cupsd has ended.
    stalled_.push_back(std::make_unique<StalledPrinter>());
    addQueue(name, stalled_.back()->uri(), makeAndModel, info);
    submitJob(name);
    waitForState(name, kProcessing);
}

} // namespace nuvtest
