/*
 * Collects the print data in a temporary file in the output's own folder and renames that file
 * over the output once the run has succeeded. The writer and the signal handler share one static
 * path and an armed flag, which change only while SIGTERM and SIGINT are blocked. Control goes
 * from open() through the Write() calls to commit(); a writer destroyed before a successful commit
 * deletes its file through discard().
 */
#include "FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// The temporary file that SIGTERM and SIGINT remove: prepared before it is
// armed, so that the handler only reads it and calls unlink.
char pendingPath[PATH_MAX];
// Set once mkstemp has filled in the path, cleared once the file is renamed or removed; the type
// is one a handler may read.
volatile std::sig_atomic_t pendingArmed = 0;

extern "C" void removePendingAndEnd(int signal)
{
    const int savedErrno = errno;
    if (pendingArmed != 0) {
        ::unlink(pendingPath);
    }
    errno = savedErrno;
    // The handler was reset to the default on entry (SA_RESETHAND): the
    // signal, blocked while the handler runs, ends the process on return.
    ::raise(signal);
}

void installHandlers()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    struct sigaction action = {};
    action.sa_handler = removePendingAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction previous = {};
        // A signal the caller chose to ignore stays ignored.
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

// SIGTERM and SIGINT held back while the pending path changes.
class SignalsHeld
{
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGINT);
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    // Restores the saved mask instead of unblocking, so a signal the caller had blocked itself
    // stays blocked.
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

std::string reason(int error)
{
    return error == ENOENT ? "the output folder does not exist" : std::strerror(error);
}

} // namespace

FileWriter::FileWriter(const char* output) : output_(output != nullptr ? output : "") {}

FileWriter::~FileWriter()
{
    discard();
}

bool FileWriter::open()
{
    if (!temporary_.empty()) {
        return true;
    }
    const std::string pattern = output_ + ".XXXXXX";
    // pendingPath must hold the pattern and its NUL. The suffix adds 7 characters, so with a
    // PATH_MAX of 4096 the longest output accepted has 4088.
    if (output_.empty() || pattern.size() >= sizeof(pendingPath)) {
        error_ = "the output path is empty or too long";
        return false;
    }
    installHandlers();
    // Held until return: a signal between mkstemp and the arming would end the process and leave
    // the file behind.
    SignalsHeld held;
    std::memcpy(pendingPath, pattern.c_str(), pattern.size() + 1);
    const int descriptor = ::mkstemp(pendingPath);
    if (descriptor < 0) {
        error_ = reason(errno);
        return false;
    }
    pendingArmed = 1;
    temporary_ = pendingPath;
    // The mode a plain create would give.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    ::close(descriptor);
    return true;
}

int FileWriter::Write(unsigned char* data, unsigned int size, unsigned int* written)
{
    if (temporary_.empty() || (data == nullptr && size > 0)) {
        return 1;
    }
    FILE* file = std::fopen(temporary_.c_str(), "ab");
    if (file == nullptr) {
        error_ = std::strerror(errno);
        return 1;
    }
    const std::size_t count = size > 0 ? std::fwrite(data, 1, size, file) : 0;
    // Saved before fclose, which may change errno; when only fclose fails, its own errno is
    // reported below.
    const int writeError = count == size ? 0 : errno;
    const bool closed = std::fclose(file) == 0;
    if (written != nullptr) {
        *written = static_cast<unsigned int>(count);
    }
    written_ += count;
    if (count != size || !closed) {
        error_ = std::strerror(writeError != 0 ? writeError : errno);
        return 1;
    }
    return 0;
}

bool FileWriter::commit()
{
    if (temporary_.empty() || written_ == 0) {
        error_ = "no print data was produced";
        return false;
    }
    // A signal during the rename waits until the path is disarmed. When the rename fails the path
    // stays armed and the destructor removes the file.
    SignalsHeld held;
    if (std::rename(temporary_.c_str(), output_.c_str()) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    pendingArmed = 0;
    temporary_.clear();
    return true;
}

void FileWriter::discard()
{
    if (temporary_.empty()) {
        return;
    }
    SignalsHeld held;
    std::remove(temporary_.c_str());
    pendingArmed = 0;
    temporary_.clear();
}
