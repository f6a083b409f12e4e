/*
 * Manages the socket file of a request or resource server: works out its path, clears a dead file
 * of the same name, binds, sets the access rights and removes the file on destruction. Two calls
 * can bind: Initialize gives the file to the group kGroup, InitSocket to the group of the program
 * file, and both go through bindSocket(). They are tied by state_: the first to succeed moves it
 * from Created to Bound, and the other then returns early.
 */
#include "slice/server/unix-socket/UnixSocketServer.h"

#include "slice/ErrorCode.h"
#include "slice/server/unix-socket/UnixSocketConnectionSupervisorFactory.h"
#include <nuvara/utils/FileAclUtils.h>
#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Util/Application.h>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sliceServer {

using nuvcore::ErrorCode;

namespace {

// The caller passes its own __LINE__, since one taken here would be the same for every message.
nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

bool isAddressKey(const std::string& key)
{
    return key == "RequestServer.pipeaddr" || key == "ResourceServer.pipeaddr";
}

// The service's program file ("application.path"); this process's program
// when no application runs (the server's own tests).
std::string programPath()
{
    // A missing key raises a Poco exception too and ends in the same fallback.
    try {
        return Poco::Util::Application::instance().config().getString("application.path");
    } catch (const Poco::Exception&) {
        return "/proc/self/exe";
    }
}

} // namespace

UnixSocketServer::UnixSocketServer(int supervisorType, const ServerContext& context)
    : SocketServer(supervisorType, context,
                   supervisorType == Resource ? "ResourceServer.maxqueued" : "RequestServer.maxqueued",
                   supervisorType == Resource ? "ResourceServer.maxthreads" : "RequestServer.maxthreads",
                   supervisorType == Resource ? "ResourceServer.threadidletime"
                                              : "RequestServer.threadidletime")
{
    // When the type, the map or the address is missing, no path is set here; with realPath_ empty,
    // Initialize fails and InitSocket returns without binding.
    if (supervisorType != Request && supervisorType != Resource)
        return;
    addressKey_ = supervisorType == Resource ? "ResourceServer.pipeaddr" : "RequestServer.pipeaddr";
    if (context_.parameters == nullptr)
        return;
    const auto values = context_.parameters->snapshot();
    auto address = values.find(addressKey_);
    if (address != values.end() && !address->second.empty()) {
        // The parameter is a name below kRun, not a full path: the value demo gives demo.sock in
        // that folder. GetParam reports fixedPath_, while the file operations use the resolved
        // realPath_.
        fixedPath_ = std::string(nuvcore::SystemPaths::kRun) + "/" + address->second + ".sock";
        realPath_ = nuvcore::SystemPaths::resolve(fixedPath_);
    }
}

UnixSocketServer::~UnixSocketServer()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Closing a Unix-domain socket does not remove its file, so it has to be unlinked here.
    removeOwnSocketFile();
}

// Returns false only when the path has no slash and the caller counts that as an error. A folder
// that cannot be created is raised as a Poco exception instead.
bool UnixSocketServer::prepareFolder(bool pathWithoutFolderIsError)
{
    const std::size_t slash = realPath_.rfind('/');
    if (slash == std::string::npos) {
        if (pathWithoutFolderIsError) {
            line(Poco::Message::PRIO_ERROR, __LINE__) << "Couldn't prepare directories for unixsocket";
            return false;
        }
        line(Poco::Message::PRIO_INFORMATION, __LINE__) << "No need to create socket folder";
        return true;
    }
    const std::string folder = realPath_.substr(0, slash);
    // A slash at position 0 leaves an empty folder name, which means the root: for /a.sock the
    // folder is /.
    Poco::File file(folder.empty() ? "/" : folder);
    if (!file.exists()) {
        line(Poco::Message::PRIO_TRACE, __LINE__) << "Create unixsocket path: " << folder;
        file.createDirectories();
        line(Poco::Message::PRIO_TRACE, __LINE__) << "Create unixsocket path: Done";
    }
    return true;
}

// Clears the way for the bind, which fails on an existing file even when its process is long gone.
// A trial connect tells the cases apart: success means somebody is listening, ECONNREFUSED that
// nobody is.
void UnixSocketServer::removeStaleSocket()
{
    struct stat status = {};
    // lstat does not follow links, so a symbolic link or an ordinary file at this path is left
    // alone.
    if (::lstat(realPath_.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its NUL as well: where sun_path has 108 bytes, 107 characters are
    // the longest that fit.
    if (realPath_.size() >= sizeof(address.sun_path))
        return; // the bind refuses the path
    std::memcpy(address.sun_path, realPath_.c_str(), realPath_.size() + 1);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return;
    const int connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(probe);
    if (connected == 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [UnixSocketServer] [Socket in use by another process] [" << realPath_ << "]";
        return;
    }
    // Other errors, such as EACCES, do not show that the socket is dead, so the file stays and the
    // bind reports the conflict.
    if (error == ECONNREFUSED) {
        line(Poco::Message::PRIO_INFORMATION, __LINE__)
            << "[SliceServer] [UnixSocketServer] [Removing stale socket file] [" << realPath_ << "]";
        ::unlink(realPath_.c_str());
    }
}

// Removes the file only while it is still the one bindSocket() made. Device and inode are compared
// because another process may have put its own socket at the same path since.
void UnixSocketServer::removeOwnSocketFile()
{
    if (!madeFile_)
        return;
    // Cleared before the checks, so a second call does nothing, even after a failed unlink.
    madeFile_ = false;
    struct stat status = {};
    if (::lstat(realPath_.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_dev != madeDevice_ || status.st_ino != madeInode_)
        return;
    if (::unlink(realPath_.c_str()) != 0) {
        const int error = errno;
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SliceServer] [UnixSocketServer] [Cannot remove socket file] [" << realPath_ << "] ["
            << std::strerror(error) << "]";
    }
}

// Returns false when group, mode or ACL cannot be set, after removing the new file; bind and
// listen errors are raised by the socket layer instead.
bool UnixSocketServer::bindSocket(gid_t group, const SetupMessages& messages)
{
    removeStaleSocket();
    auto socket = std::make_unique<Poco::Net::ServerSocket>();
    socket->bind(Poco::Net::SocketAddress(Poco::Net::SocketAddress::UNIX_LOCAL, realPath_), false);
    // The file's identity is recorded before the access steps, because removeOwnSocketFile() needs
    // it if one of them fails.
    struct stat made = {};
    if (::lstat(realPath_.c_str(), &made) == 0) {
        madeFile_ = true;
        madeDevice_ = made.st_dev;
        madeInode_ = made.st_ino;
    }
    const char* failure = nullptr;
    // The chain stops at the first step that fails, so one message is logged. The user id -1
    // leaves the owner unchanged.
    if (::chown(realPath_.c_str(), static_cast<uid_t>(-1), group) != 0)
        failure = messages.group;
    else if (::chmod(realPath_.c_str(), 0770) != 0)
        failure = messages.mode;
    else if (!nuvara::FileAclUtils::setFileAcls(realPath_))
        failure = messages.acl;
    // This branch leaves socket_ and state_ alone, so the state is still Created and a later call
    // can try again.
    if (failure != nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << failure;
        removeOwnSocketFile();
        socket->close();
        return false;
    }
    // Listening comes last: until then a connect is refused, so no client gets in before group,
    // mode and ACL are in place.
    socket->listen(kBacklog);
    socket_ = std::move(socket);
    state_ = Bound;
    return true;
}

int UnixSocketServer::Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, Poco::Any*)
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Past Created there is nothing left to bind, so a repeated call succeeds without touching the
    // socket.
    if (state_ != Created)
        return ErrorCode::kOk;
    outEntryPoint_ = outEntryPoint;
    if (outEntryPoint_ == nullptr)
        return ErrorCode::kFailed;
    if (realPath_.empty()) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [UnixSocketServer::Initialize] [No socket address: " << addressKey_
            << " is not set]";
        return ErrorCode::kFailed;
    }
    // The result can be ignored: called with false, the helper returns true or throws.
    prepareFolder(false);
    const group* nuvara = ::getgrnam(kGroup);
    if (nuvara == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << "Couldn't get _nuvara group id ! Broken install ?";
        return ErrorCode::kFailed;
    }
    // getgrnam returns static storage that a later lookup may overwrite, so the id is copied out
    // at once.
    const gid_t gid = nuvara->gr_gid;
    const bool bound = bindSocket(gid, {"Couldn't give ownership to _nuvara group for unixsocket",
                                        "Couldn't set permissions to 770 group for unixsocket",
                                        "Couldn't set ACL permissions for unix socket"});
    return bound ? ErrorCode::kOk : ErrorCode::kFailed;
}

// Binds without needing an entry point. It returns nothing, so a failed step shows only in the log
// and in state_ staying Created; a bind error is still raised.
void UnixSocketServer::InitSocket()
{
    line(Poco::Message::PRIO_TRACE, __LINE__) << "Running InitSocket()";
    if (state_ != Created || realPath_.empty())
        return;
    // Unlike in Initialize, a path without a folder ends the attempt here.
    if (!prepareFolder(true))
        return;
    const std::string program = programPath();
    struct stat status = {};
    // stat follows links, which matters for the fallback /proc/self/exe: the group wanted is that
    // of the program, not of the link.
    if (::stat(program.c_str(), &status) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << "Couldn't stat " << program;
        return;
    }
    bindSocket(status.st_gid,
               {"Couldn't change ownership of unix socket", "Couldn't set permissions to 770 for unix socket",
                "Couldn't set ACL permissions for unix socket"});
}

Poco::Net::TCPServerConnectionFactory::Ptr
UnixSocketServer::makeFactory(std::map<std::string, std::string> parameters)
{
    return new UnixSocketConnectionSupervisorFactory(supervisorType_, context_, outEntryPoint_,
                                                     std::move(parameters));
}

int UnixSocketServer::GetParam(const std::string* key, std::string* value)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (key == nullptr || value == nullptr || context_.parameters == nullptr)
        return ErrorCode::kServerParameterKeyInvalid;
    // Either address key returns this server's own path, whichever type the server has.
    if (isAddressKey(*key)) {
        *value = fixedPath_;
        return ErrorCode::kOk;
    }
    std::lock_guard<std::mutex> mapGuard(context_.parameters->lock);
    const auto& values = context_.parameters->values;
    // Answered even when the map lacks a usable value, with 5000 as the default passed to
    // readInt64.
    if (*key == "PipeConnectionSupervisor.shutdowntimeout") {
        *value = std::to_string(readInt64(values, *key, 5000));
        return ErrorCode::kOk;
    }
    auto found = values.find(*key);
    if (found == values.end())
        return ErrorCode::kServerParameterKeyInvalid;
    *value = found->second;
    return ErrorCode::kOk;
}

int UnixSocketServer::SetParam(const std::string* key, const std::string* value)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == Started)
        return ErrorCode::kServerRunning;
    if (key == nullptr || value == nullptr || context_.parameters == nullptr)
        return ErrorCode::kServerParameterKeyInvalid;
    // The path stays as the constructor set it: the value is ignored, though the call returns kOk.
    if (isAddressKey(*key))
        return ErrorCode::kOk;
    if (*key != "PipeConnectionSupervisor.shutdowntimeout")
        return ErrorCode::kServerParameterKeyInvalid;
    std::lock_guard<std::mutex> mapGuard(context_.parameters->lock);
    auto found = context_.parameters->values.find(*key);
    if (found == context_.parameters->values.end())
        return ErrorCode::kServerParameterKeyInvalid;
    // Text that is no integer leaves the old value in place and still returns kOk; a key the map
    // does not hold was refused above, never added.
    if (isInteger(*value))
        found->second = *value;
    return ErrorCode::kOk;
}

} // namespace sliceServer
