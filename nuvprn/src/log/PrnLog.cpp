#include "log/PrnLog.h"

#include <nuvprn/log/InternalLog.h>

#include <nuvcore/SystemPaths.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <new>

#include <sys/stat.h>

namespace nuvprn::log {

namespace {

struct PrnState
{
    std::mutex mutex;
    bool isPrnFile = false;
    bool isBmpFile = false;
    std::string prnDirectory;
    std::string prnFilePath;
};

PrnState& state()
{
    static PrnState shared;
    return shared;
}

bool fileExists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 || errno == EEXIST;
}

} // namespace

void PrnLog::setParamters(bool prnFile, bool bmpFile, const char* directory)
{
    PrnState& s = state();
    std::lock_guard lock(s.mutex);
    try {
        const std::string given = directory != nullptr ? directory : InternalLog::logOutputDir;
        if (given.empty() || given == std::string(1, InternalLog::systemPathSeparator)) {
            s.isPrnFile = false;
            s.isBmpFile = false;
            return;
        }
        // A caller's directory is a real path; the log folder is a fixed one.
        std::string dumpDirectory = directory != nullptr ? given : nuvcore::SystemPaths::resolve(given);
        if (dumpDirectory.back() == InternalLog::systemPathSeparator) {
            dumpDirectory.pop_back();
        }
        s.prnDirectory = dumpDirectory;
        const bool exists = fileExists(nuvcore::SystemPaths::resolve(
            std::string(InternalLog::logOutputDir) + InternalLog::systemPathSeparator + PRN_FILE_NAME));
        s.isPrnFile = prnFile;
        s.isBmpFile = bmpFile;
        if (exists && prnFile) {
            s.prnFilePath = dumpDirectory + InternalLog::systemPathSeparator + PRN_FILE_NAME;
        }
    } catch (const std::bad_alloc&) {
        InternalLog::print(
            WARNING, L"[RAWPROCESSOR] [PrnLog::setParamters] [WARNING - Unable to set Prn Log parameters]");
        s.isPrnFile = false;
        s.isBmpFile = false;
        s.prnDirectory.clear();
    }
}

bool PrnLog::pushPrn(unsigned char* data, unsigned long length)
{
    PrnState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.isPrnFile || s.prnFilePath.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(s.prnFilePath.c_str(), "ab");
    if (file == nullptr) {
        return false;
    }
    unsigned long done = 0;
    while (done < length) {
        const std::size_t count = std::fwrite(data + done, 1, length - done, file);
        if (count == 0) {
            break;
        }
        done += count;
    }
    const bool closed = std::fclose(file) == 0;
    return done == length && closed;
}

void PrnLog::removePrnFile()
{
    PrnState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.prnFilePath.empty()) {
        std::remove(s.prnFilePath.c_str());
    }
}

std::string PrnLog::getBmpPath(int page, bool resized)
{
    char name[kMaxBmpNameSize];
    std::snprintf(name, sizeof name, resized ? RESIZED_BMP_FILE_NAME : BMP_FILE_NAME, page);
    PrnState& s = state();
    std::lock_guard lock(s.mutex);
    std::string directory = s.prnDirectory;
    if (directory.empty()) {
        directory = nuvcore::SystemPaths::resolve(InternalLog::logOutputDir);
        directory.pop_back();
    }
    return directory + InternalLog::systemPathSeparator + name;
}

bool PrnLog::isPrnFileRequired()
{
    std::lock_guard lock(state().mutex);
    return state().isPrnFile;
}

bool PrnLog::isBmpFileRequired()
{
    std::lock_guard lock(state().mutex);
    return state().isBmpFile;
}

std::string PrnLog::getPrnDirectory()
{
    std::lock_guard lock(state().mutex);
    return state().prnDirectory;
}

std::string PrnLog::getPrnFilePath()
{
    std::lock_guard lock(state().mutex);
    return state().prnFilePath;
}

} // namespace nuvprn::log
