/*
 * Reads and writes whole files in binary mode. The public overloads check their arguments and pass
 * the work to readAll() and writeAll(), which log failures and return false. Reads build the
 * content aside and hand it over when complete, while writes truncate the file on opening.
 */
#include <nuvara/utils/FileUtils.h>

#include <nuvcore/Log.h>

#include <cstring>
#include <memory>

namespace nuvara {

namespace {

bool readAll(const std::string& path, std::vector<char>& bytes)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "FileUtils::readFile: cannot open " << path;
        return false;
    }
    // Read through istream::read, which turns a failing read into badbit: a
    // folder opens like a file here and only fails at its first read, and must
    // not pass for an empty file (nor throw out of the stream buffer).
    std::vector<char> read;
    char chunk[64 * 1024];
    // A short last read sets the fail bit but still delivers bytes, hence the gcount() test. A
    // file of 100000 bytes arrives as 65536 and then 34464, and the break follows. An empty file
    // skips the loop and succeeds.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        read.insert(read.end(), chunk, chunk + in.gcount());
        if (!in) {
            break;
        }
    }
    // The end of the file sets eof and fail as well, so only badbit tells a real read error.
    if (in.bad()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "FileUtils::readFile: cannot read " << path;
        return false;
    }
    bytes.swap(read);
    return true;
}

bool writeAll(const std::string& path, const char* data, std::size_t length)
{
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "FileUtils::writeFile: cannot open " << path;
        return false;
    }
    if (length > 0) {
        out.write(data, static_cast<std::streamsize>(length));
    }
    // A full disk may only show when the buffer is flushed at close.
    out.close();
    // Catches a failed write() as well as a failed close(), since the fail state persists.
    if (out.fail()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "FileUtils::writeFile: cannot write " << path;
        return false;
    }
    return true;
}

} // namespace

bool FileUtils::readFile(const std::string& path, std::vector<char>* out)
{
    if (out == nullptr) {
        return false;
    }
    std::vector<char> bytes;
    if (!readAll(path, bytes)) {
        return false;
    }
    out->swap(bytes);
    return true;
}

// The caller owns *out and releases it with delete[]. The buffer has no terminating null; an empty
// file gives a non-null pointer and length 0. On failure both outputs stay untouched.
bool FileUtils::readFile(const std::string& path, char** out, unsigned long* length)
{
    if (out == nullptr || length == nullptr) {
        return false;
    }
    std::vector<char> bytes;
    if (!readAll(path, bytes)) {
        return false;
    }
    auto copy = std::make_unique<char[]>(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    }
    *length = static_cast<unsigned long>(bytes.size());
    *out = copy.release();
    return true;
}

bool FileUtils::writeFile(const std::string& path, const char* data, unsigned long length)
{
    // Must come before the open, which would already have emptied the file.
    if (data == nullptr && length > 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "FileUtils::writeFile: no data for " << length << " bytes, " << path << " left as it was";
        return false;
    }
    return writeAll(path, data, length);
}

bool FileUtils::writeFile(const std::string& path, const std::string& text)
{
    return writeAll(path, text.data(), text.size());
}

// The caller deletes the stream and must test is_open(), as a failed open still returns an object.
std::ofstream* FileUtils::openFile(const std::string& path)
{
    return new std::ofstream(path, std::ios::out | std::ios::binary | std::ios::trunc);
}

} // namespace nuvara
