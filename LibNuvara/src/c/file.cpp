#include <nuvara/c/file.h>

#include <nuvara/utils/FileUtils.h>

#include <nuvcore/Log.h>

namespace {

constexpr const char* kLogger = "LibNuvara";

const char* orEmpty(const char* text)
{
    return text != nullptr ? text : "(null)";
}

} // namespace

extern "C" {

int nuvara_file_read(const char* filename, char** data, size_t* size)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_file_read(filename=" << orEmpty(filename) << ", data=" << static_cast<const void*>(data)
        << ", size=" << static_cast<const void*>(size) << ")";
    if (filename == nullptr || data == nullptr || size == nullptr) {
        return -1;
    }
    char* bytes = nullptr;
    unsigned long length = 0;
    if (!nuvara::FileUtils::readFile(filename, &bytes, &length)) {
        return -1;
    }
    *data = bytes;
    *size = length;
    return 0;
}

int nuvara_file_write(const char* filename, const char* data, size_t size)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_file_write(filename=" << orEmpty(filename) << ", data=" << static_cast<const void*>(data)
        << ", size=" << static_cast<long long>(size) << ")";
    if (filename == nullptr) {
        return -1;
    }
    return nuvara::FileUtils::writeFile(filename, data, size) ? 0 : -1;
}

void nuvara_file_free(char* p)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_file_free(p=" << static_cast<const void*>(p) << ")";
    delete[] p;
}

} // extern "C"
