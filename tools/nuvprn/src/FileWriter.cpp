#include "FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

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
    if (output_.empty()) {
        error_ = "the output path is empty";
        return false;
    }
    std::vector<char> pattern(output_.begin(), output_.end());
    const std::string suffix = ".XXXXXX";
    pattern.insert(pattern.end(), suffix.begin(), suffix.end());
    pattern.push_back('\0');
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        error_ = reason(errno);
        return false;
    }
    temporary_ = pattern.data();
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
    if (std::rename(temporary_.c_str(), output_.c_str()) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    temporary_.clear();
    return true;
}

void FileWriter::discard()
{
    if (temporary_.empty()) {
        return;
    }
    std::remove(temporary_.c_str());
    temporary_.clear();
}
