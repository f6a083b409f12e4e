#include "TextFileRewriter.h"

#include <nuvara/settings/ConfigFileAccess.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <regex>
#include <unistd.h>
#include <vector>

namespace {

// Files the service rewrites are small settings files.
constexpr off_t kMaxFileBytes = 1 << 20;

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

std::string escaped(const std::string& key)
{
    std::string out;
    for (char c : key) {
        if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// A temporary file next to `path`, removed unless released.
class TempFile
{
public:
    explicit TempFile(const std::string& path) : name_(path + ".XXXXXX") { fd_ = ::mkstemp(name_.data()); }
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!released_)
            ::unlink(name_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    bool renameTo(const std::string& path)
    {
        if (::close(fd_) != 0) {
            fd_ = -1;
            return false;
        }
        fd_ = -1;
        released_ = ::rename(name_.c_str(), path.c_str()) == 0;
        return released_;
    }

private:
    std::string name_;
    int fd_ = -1;
    bool released_ = false;
};

} // namespace

std::string TextFileRewriter::replaceValue(const std::string& text, const std::string& key,
                                           const char* valueClass, const std::string& value, bool wholeLine)
{
    const std::regex line("^([ \t]*)" + escaped(key) + " *= *[" + valueClass + "]+" + (wholeLine ? "$" : ""));
    const std::string replacement = "$1" + key + " = " + value;
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string::npos;
        std::string body = text.substr(start, (ended ? end : text.size()) - start);
        if (!wholeLine || ended)
            body = std::regex_replace(body, line, replacement, std::regex_constants::format_first_only);
        out += body;
        if (ended)
            out += '\n';
        start = ended ? end + 1 : text.size();
    }
    return out;
}

bool TextFileRewriter::rewrite(const std::string& path,
                               const std::function<std::string(const std::string&)>& edit)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    std::string text;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileBytes;
    if (read) {
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size) + 1);
        ssize_t n;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0)
                text.append(buffer.data(), static_cast<std::size_t>(n));
            if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) {
                read = false;
                break;
            }
        }
        read = read && n == 0;
    }
    ::close(fd);
    if (!read)
        return false;
    const std::string changed = edit(text);
    if (changed == text)
        return true;

    TempFile temp(path);
    if (temp.fd() < 0 || !writeAll(temp.fd(), changed))
        return false;
    if (::fchown(temp.fd(), info.st_uid, info.st_gid) != 0 || ::fchmod(temp.fd(), info.st_mode & 07777) != 0)
        return false;
    if (acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS)) {
        const bool copied = ::acl_set_fd(temp.fd(), acl) == 0;
        ::acl_free(acl);
        if (!copied)
            return false;
    }
    return temp.renameTo(path);
}

bool TextFileRewriter::create(const std::string& path, const std::string& text, unsigned mode, unsigned gid,
                              const std::string& aclGroup)
{
    TempFile temp(path);
    if (temp.fd() < 0 || !writeAll(temp.fd(), text))
        return false;
    if (::fchown(temp.fd(), static_cast<uid_t>(-1), static_cast<gid_t>(gid)) != 0 ||
        ::fchmod(temp.fd(), static_cast<mode_t>(mode)) != 0)
        return false;
    // The access entry is a convenience for the filters; its failure is logged by the helper.
    nuvara::ConfigFileAccess::setGroupAcl(temp.name(), aclGroup);
    return temp.renameTo(path);
}
