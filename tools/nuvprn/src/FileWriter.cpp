#include "FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A new empty file beside `output` with the mode a plain create would give.
std::string makeTemporary(const std::string& output)
{
    std::vector<char> pattern(output.begin(), output.end());
    const std::string suffix = ".XXXXXX";
    pattern.insert(pattern.end(), suffix.begin(), suffix.end());
    pattern.push_back('\0');
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        return std::string();
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    ::close(descriptor);
    return pattern.data();
}

} // namespace

FileWriter::FileWriter(const char* output) : output_(output != nullptr ? output : "") {}

FileWriter::~FileWriter()
{
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
    }
}

int FileWriter::Write(unsigned char* data, unsigned int size, unsigned int* written)
{
    if (output_.empty() || (data == nullptr && size > 0)) {
        return 1;
    }
    if (temporary_.empty()) {
        temporary_ = makeTemporary(output_);
        if (temporary_.empty()) {
            return 1;
        }
    }
    FILE* file = std::fopen(temporary_.c_str(), "ab");
    if (file == nullptr) {
        return 1;
    }
    const std::size_t count = size > 0 ? std::fwrite(data, 1, size, file) : 0;
    const bool closed = std::fclose(file) == 0;
    if (written != nullptr) {
        *written = static_cast<unsigned int>(count);
    }
    return count == size && closed ? 0 : 1;
}

bool FileWriter::commit()
{
    if (temporary_.empty()) {
        return true;
    }
    if (std::rename(temporary_.c_str(), output_.c_str()) != 0) {
        return false;
    }
    temporary_.clear();
    return true;
}
