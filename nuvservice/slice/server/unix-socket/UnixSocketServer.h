#pragma once

#include "slice/server/SocketServer.h"

#include <sys/types.h>

namespace sliceServer {

// A server on the Unix-domain socket "/var/run/" + <pipeaddr> + ".sock"
// (inside NUVARA_ROOT), for request (0) or resource (1) connections. The
// socket file gets the group `_nuvara`, mode 0770 and the printing group's
// access entry before it listens, so no client connects before it may. A
// file already at the path is replaced only when nothing answers on it: a
// second service fails to bind instead of taking a live socket over. A stop,
// and the destruction, remove the socket file this server made, and only
// that one (the same file, not one another service made at the path since).
class UnixSocketServer : public SocketServer
{
public:
    static constexpr const char* kGroup = "_nuvara";
    static constexpr int kBacklog = 64;

    UnixSocketServer(int supervisorType, const ServerContext& context);
    ~UnixSocketServer() override;

    // kOk when listening (or already bound); kFailed without entry point,
    // without an address (logged with its key), without the `_nuvara` group,
    // or when the group, mode or access entry cannot be set (socket closed).
    // Binding errors are raised as exceptions.
    int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, Poco::Any* extra) override;
    int GetParam(const std::string* key, std::string* value) override;
    int SetParam(const std::string* key, const std::string* value) override;

    // The socket file as the system names it, "" without an address.
    const std::string& socketPath() const { return fixedPath_; }

    // Binds again after a stop, with the group of the program file.
    void InitSocket();

protected:
    void rebind() override { InitSocket(); }
    void beforeClosing() override { removeOwnSocketFile(); }
    Poco::Net::TCPServerConnectionFactory::Ptr
    makeFactory(std::map<std::string, std::string> parameters) override;

private:
    struct SetupMessages
    {
        const char* group;
        const char* mode;
        const char* acl;
    };

    // Creates the socket's folder; false when the path has no folder part.
    bool prepareFolder(bool pathWithoutFolderIsError);
    // Binds, sets group, mode and access entry, then listens (state 1);
    // false, with the socket closed and its file removed, when a set-up step fails.
    bool bindSocket(gid_t group, const SetupMessages& messages);
    // Removes a socket file that nothing answers on.
    void removeStaleSocket();
    // Removes the socket file bindSocket made, when it is still the file at the path.
    void removeOwnSocketFile();

    std::string addressKey_;
    std::string fixedPath_;
    std::string realPath_;
    // The socket file bindSocket made, by its device and inode.
    bool madeFile_ = false;
    dev_t madeDevice_ = 0;
    ino_t madeInode_ = 0;
};

} // namespace sliceServer
