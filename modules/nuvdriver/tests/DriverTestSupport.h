#pragma once

// Helpers of the filter's tests: a write callback that records what reaches
// "standard output", bundle splitting, hand-made rasters for malformed pages,
// small PPDs, Little CMS profiles and a runner for the nuvrasterizer program.

#include "log/NuvLog.h"
#include "util/LittleEndian.h"

#include <cups/raster.h>
#include <lcms2.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nuvdrivertest {

// Every call of the write callback, and how many bytes it accepts.
struct Sink
{
    static inline std::vector<std::vector<unsigned char>> calls;
    static inline long accept = -1; // -1: all
    static unsigned int write(unsigned char* data, unsigned int size)
    {
        calls.emplace_back(data, data + size);
        return accept < 0 ? size : static_cast<unsigned int>(std::min<long>(accept, size));
    }
    static void reset()
    {
        calls.clear();
        accept = -1;
    }
};

struct BundleView
{
    uint32_t length = 0;
    uint32_t type = 0;
    std::vector<unsigned char> payload;
};

// Splits a bundle stream; stops at a truncated bundle.
inline std::vector<BundleView> splitBundles(const std::vector<unsigned char>& stream)
{
    std::vector<BundleView> out;
    size_t at = 0;
    while (at + 8 <= stream.size()) {
        BundleView b;
        b.length = driver::util::getLe32(stream.data() + at);
        b.type = driver::util::getLe32(stream.data() + at + 4);
        if (b.length < 8 || at + b.length > stream.size()) {
            break;
        }
        b.payload.assign(stream.begin() + static_cast<long>(at) + 8,
                         stream.begin() + static_cast<long>(at + b.length));
        out.push_back(std::move(b));
        at += b.length;
    }
    return out;
}

inline std::vector<uint32_t> types(const std::vector<BundleView>& bundles)
{
    std::vector<uint32_t> out;
    for (const auto& b : bundles) {
        out.push_back(b.type);
    }
    return out;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string le32(uint32_t v)
{
    std::string s(4, '\0');
    driver::util::putLe32(reinterpret_cast<unsigned char*>(s.data()), v);
    return s;
}

// An 8-bit RGB page header of `width` x `height` at 300 dpi.
inline cups_page_header2_t rgbHeader(unsigned width, unsigned height, unsigned bytesPerLine = 0)
{
    cups_page_header2_t h = {};
    h.HWResolution[0] = h.HWResolution[1] = 300;
    h.cupsWidth = width;
    h.cupsHeight = height;
    h.cupsBitsPerColor = 8;
    h.cupsBitsPerPixel = 24;
    h.cupsBytesPerLine = bytesPerLine != 0 ? bytesPerLine : 3 * width;
    h.cupsColorSpace = CUPS_CSPACE_RGB;
    h.cupsColorOrder = CUPS_ORDER_CHUNKED;
    h.cupsNumColors = 3;
    return h;
}

// Writes pages with libcups (uncompressed unless `mode` says otherwise); `rows`
// of each page are written (fewer than the
// height gives a raster that ends inside the page). Pixel byte = f(row, column byte).
struct RasterPage
{
    cups_page_header2_t header;
    unsigned rows;
    std::function<unsigned char(unsigned, unsigned)> pixel;
};

inline void writeRaster(const std::string& path, const std::vector<RasterPage>& pages,
                        cups_mode_t mode = CUPS_RASTER_WRITE)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    cups_raster_t* r = cupsRasterOpen(fd, mode);
    for (const auto& page : pages) {
        cups_page_header2_t h = page.header;
        cupsRasterWriteHeader2(r, &h);
        std::vector<unsigned char> line(h.cupsBytesPerLine);
        for (unsigned y = 0; y < page.rows; ++y) {
            for (unsigned x = 0; x < line.size(); ++x) {
                line[x] = page.pixel ? page.pixel(y, x) : 0x80;
            }
            cupsRasterWritePixels(r, line.data(), static_cast<unsigned>(line.size()));
        }
    }
    cupsRasterClose(r);
    close(fd);
}

// A PPD with the given "*Keyword: Default" option lines.
inline std::string writePpd(const std::string& path, const std::map<std::string, std::string>& defaults)
{
    std::string text =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"T.PPD\"\n"
        "*Manufacturer: \"Nuvara\"\n*Product: \"(T)\"\n*ModelName: \"T\"\n*ShortNickName: \"T\"\n"
        "*NickName: \"T\"\n*PSVersion: \"(3010.000) 0\"\n";
    for (const auto& [keyword, choice] : defaults) {
        text += "*OpenUI *" + keyword + ": PickOne\n*Default" + keyword + ": " + choice + "\n*" + keyword +
                " " + choice + ": \"\"\n*CloseUI: *" + keyword + "\n";
    }
    writeFile(path, text);
    return path;
}

// A small sRGB profile made with Little CMS; its bytes.
inline std::string makeProfile(const std::string& path)
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsSaveProfileToFile(profile, path.c_str());
    cmsCloseProfile(profile);
    return readFile(path);
}

// Captures the filter log (standard error) while it lives, log switched on.
class LogOn
{
public:
    LogOn()
    {
        NuvLog::log_enabled = true;
        NuvLog::use_stdout = true;
        NuvLog::tag = TAG_RASTER;
    }
    ~LogOn() { NuvLog::log_enabled = false; }
};

struct RunResult
{
    int status = -1;
    std::vector<unsigned char> out;
    std::string err;
    // For each read of standard error, as CUPS reads its status lines: the
    // bytes of standard output written before it (the pipe is drained first)
    // and the text of standard error read by its end.
    struct ErrRead
    {
        size_t outBefore = 0;
        size_t errAfter = 0;
    };
    std::vector<ErrRead> errReads;
};

// Runs `program` with exactly `env` as its environment and the file
// `stdinPath` (or nothing) on its standard input. With `feed`, standard input
// is a pipe instead, filled by feed(pid, send, stderrSoFar); `send` writes
// while draining the outputs. `closeStdout` gives the child a standard output
// whose reader is gone.
using Send = std::function<void(const std::string&)>;
using Feed = std::function<void(pid_t, const Send&, const std::function<std::string()>&)>;

inline RunResult runWith(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const std::string& stdinPath = std::string(),
                         bool closeStdout = false, const Feed& feed = nullptr)
{
    RunResult result;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        return result;
    }
    pid_t pid = fork();
    if (pid == 0) {
        int input = in[0];
        if (!feed) {
            input = open(stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY);
        }
        dup2(input, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) {
            envp.push_back(const_cast<char*>(e.c_str()));
        }
        envp.push_back(nullptr);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    if (closeStdout) {
        close(out[0]);
        out[0] = -1;
    }
    signal(SIGPIPE, SIG_IGN);
    if (out[0] >= 0) {
        fcntl(out[0], F_SETFL, O_NONBLOCK);
    }
    char buffer[65536];
    // What standard output holds now; false once it has ended.
    auto drainOut = [&]() {
        for (;;) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                return n < 0 && (errno == EAGAIN || errno == EINTR);
            }
            result.out.insert(result.out.end(), buffer, buffer + n);
        }
    };
    auto pump = [&](int timeoutMs) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (poll(fds, 2, timeoutMs) <= 0) {
            return;
        }
        if (out[0] >= 0 && err[0] >= 0 && (fds[1].revents & POLLIN) && !drainOut()) {
            close(out[0]);
            out[0] = -1;
            fds[0].fd = -1;
        }
        const size_t outBefore = result.out.size();
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP))) {
                ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n < 0 && errno == EAGAIN) {
                    continue;
                }
                if (n > 0) {
                    if (i == 0) {
                        result.out.insert(result.out.end(), buffer, buffer + n);
                    } else {
                        result.err.append(buffer, static_cast<size_t>(n));
                        result.errReads.push_back({outBefore, result.err.size()});
                    }
                } else {
                    close(fds[i].fd);
                    (i == 0 ? out[0] : err[0]) = -1;
                }
            }
        }
    };
    if (feed) {
        Send send = [&](const std::string& data) {
            size_t at = 0;
            while (at < data.size()) {
                ssize_t n = write(in[1], data.data() + at, data.size() - at);
                if (n > 0) {
                    at += static_cast<size_t>(n);
                } else if (errno != EAGAIN) {
                    return;
                }
                pump(1);
            }
        };
        std::function<std::string()> soFar = [&]() {
            pump(5);
            return result.err;
        };
        feed(pid, send, soFar);
    }
    close(in[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((out[0] >= 0 || err[0] >= 0) && std::chrono::steady_clock::now() < deadline) {
        pump(50);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace nuvdrivertest
