/*
 * Uploads one bundle over a Unix-domain stream socket and reads back a status word and a text.
 * Each create call fills a zeroed request record, opens a Socket of its own, sends the record and
 * then the bundle bytes, and waits for one reply record of fixed size. The Socket closes its
 * descriptor on leaving scope, so no connection outlives the call.
 */
#include "backend/ResourceChannel.h"

#include "util/LittleEndian.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace driver::backend {

namespace {

class Socket
{
public:
    explicit Socket(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The array must also hold the final NUL, so a path exactly as long as sun_path is refused
        // rather than cut.
        if (path.empty() || path.size() >= sizeof(address.sun_path)) {
            return;
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Socket()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool ok() const { return fd_ >= 0; }

    bool sendAll(const unsigned char* data, std::size_t size) const
    {
        // MSG_NOSIGNAL makes a vanished peer an error return; without it SIGPIPE could end the
        // process.
        return whole(data, size, [this](const unsigned char* at, std::size_t left) {
            return ::send(fd_, at, left, MSG_NOSIGNAL);
        });
    }

    bool receiveAll(unsigned char* data, std::size_t size) const
    {
        return whole(data, size,
                     [this](unsigned char* at, std::size_t left) { return ::recv(fd_, at, left, 0); });
    }

private:
    // Repeats `io` (a send or a receive) until all `size` bytes have gone
    // through; false when the peer closed or a call failed.
    template <typename Byte, typename Io>
    static bool whole(Byte* data, std::size_t size, Io io)
    {
        while (size > 0) {
            const ssize_t n = io(data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
};

} // namespace

int ResourceChannel::create(const std::string& instance, const unsigned char* bundle, std::uint32_t size,
                            std::string& id) const
{
    id.clear();
    // At most 219 bytes fit, which leaves one for the NUL that ends the text.
    if (instance.size() >= kTextSize || instance.find('\0') != std::string::npos) {
        return -1;
    }
    // The zero fill pads the name with NULs and leaves bytes 224 to 443 empty: 4 + 220 + 220 gives
    // the offset 444 of the size word.
    std::array<unsigned char, kRequestSize> request{};
    util::putLe32(request.data(), kCreate);
    std::memcpy(request.data() + 4, instance.data(), instance.size());
    util::putLe32(request.data() + 444, size);

    Socket socket(path_);
    if (!socket.ok() || !socket.sendAll(request.data(), request.size()) || !socket.sendAll(bundle, size)) {
        return -1;
    }
    std::array<unsigned char, kReplySize> reply{};
    if (!socket.receiveAll(reply.data(), reply.size())) {
        return -1;
    }
    const char* text = reinterpret_cast<const char*>(reply.data() + 4);
    // The length is bounded because a text that fills all 220 bytes carries no NUL. The id is set
    // whatever the reply code says.
    id.assign(text, strnlen(text, kTextSize));
    return static_cast<int>(util::getLe32(reply.data()));
}

} // namespace driver::backend
