/*
 * Carries one request per connection to the printer and takes the answer apart. tcp() and local()
 * connect and pass the socket to exchangeOn(), which sends, reads and closes it; the resulting
 * bytes go through split() and the block from there through decodeStatus(). Failures are reported
 * in the returned values and not thrown, so a test can check how a connection ended as well as
 * what it carried. TempDir supplies the folder for socket and output files.
 */
#pragma once

// A bare socket client for the emulator's own tests, written against the wire
// format alone: connect, send, half-close, read until the printer closes.

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace rawclient {

// Bytes received before a reset or time-out are kept, so the flags must be checked to know whether
// the answer is complete. After a failed connect all three flags stay false and error alone is
// set.
struct Reply
{
    std::string bytes;
    bool closed = false;   // the printer closed normally (EOF)
    bool reset = false;    // the read failed with ECONNRESET
    bool timedOut = false; // nothing more came within the time-out
    int error = 0;         // errno of a failed connect or read
};

// For "Rfv" the result is the six bytes 1B 52 66 76 0D 00. The closing NUL is part of the string
// and counts in its size.
inline std::string frame(std::string_view command)
{
    std::string out;
    out.push_back('\x1B');
    out += command;
    out.push_back('\r');
    out.push_back('\0');
    return out;
}

// Takes over the descriptor and closes it on every path, so the caller must not use or close it
// afterwards. An empty request sends nothing and goes straight to the half-close.
inline Reply exchangeOn(int fd, std::string_view request, int timeoutMs, bool halfClose = true)
{
    Reply reply;
    std::size_t done = 0;
    while (done < request.size()) {
        // send may accept part of the data, so the loop continues from what is done. A large print
        // job depends on this.
        const ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            reply.error = errno;
            reply.reset = errno == ECONNRESET || errno == EPIPE;
            ::close(fd);
            return reply;
        }
        done += static_cast<std::size_t>(n);
    }
    // The half-close tells the printer that the request is complete while the answer can still
    // come back. Tests pass false to see what happens without that mark.
    if (halfClose) {
        ::shutdown(fd, SHUT_WR);
    }
    // One deadline covers the whole answer, and each poll gets what is left of it. A peer that
    // sends a byte now and then cannot stretch the wait beyond timeoutMs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            reply.timedOut = true;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready == 0) {
            reply.timedOut = true;
            break;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) {
            reply.closed = true;
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            reply.error = errno;
            reply.reset = errno == ECONNRESET;
            break;
        }
        reply.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return reply;
}

inline int connectTcp(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline int connectUnix(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts out zeroed and one byte is held back, so the copied path stays
    // NUL-terminated. A path that does not fit is cut and would then name another file.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline Reply tcp(std::uint16_t port, std::string_view request, int timeoutMs = 5000)
{
    const int fd = connectTcp(port);
    if (fd < 0) {
        Reply failed;
        failed.error = errno;
        return failed;
    }
    return exchangeOn(fd, request, timeoutMs);
}

inline Reply local(const std::string& path, std::string_view request, int timeoutMs = 5000)
{
    const int fd = connectUnix(path);
    if (fd < 0) {
        Reply failed;
        failed.error = errno;
        return failed;
    }
    return exchangeOn(fd, request, timeoutMs);
}

// The answer cut into its pieces: text, the two bytes after its NUL, status block.
struct Answer
{
    bool framed = false; // a NUL and two bytes followed the text
    std::string text;
    std::string gap;
    std::string block;
};

// For "5.1.14" the NUL is at index 6, the gap at 7 and 8, and the block starts at 9. Without a
// NUL, or with fewer than two bytes after it, framed stays false and only the text is filled, as
// with a reply cut to "5.".
inline Answer split(const std::string& bytes)
{
    Answer answer;
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos || nul + 3 > bytes.size()) {
        answer.text = bytes.substr(0, nul);
        return answer;
    }
    answer.framed = true;
    answer.text = bytes.substr(0, nul);
    answer.gap = bytes.substr(nul + 1, 2);
    answer.block = bytes.substr(nul + 3);
    return answer;
}

struct Status
{
    std::uint32_t cfg = 0, inf = 0, war = 0, err = 0;
    std::uint16_t session = 0;
    std::vector<std::uint32_t> ex;
};

// Reads four bytes, highest first; the caller must make sure that at + 3 is inside the string.
// Going through uint8_t matters where char is signed: 0x80 would otherwise widen to 0xFFFFFF80 and
// spoil the upper bits.
inline std::uint32_t be32(const std::string& b, std::size_t at)
{
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// Nothing when the block is not a well-formed status block.
inline std::optional<Status> decodeStatus(const std::string& b)
{
    // The fixed part is 20 bytes: a 16 before four 32-bit words, then a 2 before the session
    // number. Groups of five bytes follow, each a 4 and one more word, so a block with four of
    // them has 20 + 4 * 5 = 40 bytes.
    if (b.size() < 20 || b[0] != 16 || b[17] != 2 || (b.size() - 20) % 5 != 0) {
        return std::nullopt;
    }
    Status s;
    s.cfg = be32(b, 1);
    s.inf = be32(b, 5);
    s.war = be32(b, 9);
    s.err = be32(b, 13);
    s.session = std::uint16_t((std::uint8_t(b[18]) << 8) | std::uint8_t(b[19]));
    for (std::size_t at = 20; at < b.size(); at += 5) {
        if (b[at] != 4) {
            return std::nullopt;
        }
        s.ex.push_back(be32(b, at + 1));
    }
    return s;
}

// A private folder under /tmp (short enough for a local socket path), removed with the object.
class TempDir
{
public:
    TempDir()
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/nuvemu-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
    }
    ~TempDir()
    {
        // The error code overload is used so that a failed removal does not throw out of the
        // destructor. An empty path means no folder was made, and nothing is removed.
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace rawclient
