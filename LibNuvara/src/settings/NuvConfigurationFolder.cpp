#include "settings/NuvConfigurationFolder.h"

#include <nuvara/settings/ConfigFileAccess.h>

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr const char* kRealFolders = "/etc/printers/";
constexpr const char* kBrandInfoFile = "brand.info";

// For log lines only: a NUL would cut the line short.
std::string printable(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

std::string NuvConfigurationFolder::_buildBrandRootPath(Brand brand)
{
    return _buildBrandRootPath(std::string(brand.brandRoot()), std::string(brand.groupName()));
}

std::string NuvConfigurationFolder::_buildBrandRootPath(const std::string& brandRoot,
                                                        const std::string& groupName)
{
    if (brandRoot.empty()) {
        return {};
    }
    const std::string root = nuvcore::SystemPaths::resolve(brandRoot);
    std::string path = root;
    if (path.back() != '/') {
        path += '/';
    }
    path += "printers/";

    struct stat attributes;
    if (::stat(root.c_str(), &attributes) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "The root folder " << root << " does not exist. "
            << "It should be created and owned by the group '" << groupName << "'";
        return {};
    }
    if (!ConfigFileAccess::createFolder(path, attributes.st_gid)) {
        return {};
    }
    return path;
}

bool NuvConfigurationFolder::_buildBrandInfoFile(const std::string& folder, Brand brand)
{
    struct stat attributes;
    if (folder.empty() || ::stat(folder.c_str(), &attributes) != 0) {
        return false;
    }
    std::string file = folder;
    if (file.back() != '/') {
        file += '/';
    }
    file += kBrandInfoFile;

    struct stat fileAttributes;
    if (::stat(file.c_str(), &fileAttributes) != 0) {
        if (!ConfigFileAccess::createEmptyFile(file, attributes.st_gid)) {
            return false;
        }
        if (::stat(file.c_str(), &fileAttributes) != 0) {
            return false;
        }
    }
    if (fileAttributes.st_size > 0) {
        return true;
    }

    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to open " << file << " for writing";
        return false;
    }
    const std::string name(brand.brandName());
    const ssize_t written = ::write(fd, name.data(), name.size());
    const bool closed = ::close(fd) == 0;
    if (written != static_cast<ssize_t>(name.size()) || !closed) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to write " << file << ": " << ConfigFileAccess::errorText(errno);
        return false;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Brand (" << name << ") written to " << file;
    return true;
}

std::string NuvConfigurationFolder::getPrinterFolder(const std::string& printerName, Brand brand)
{
    const std::string rootPath = _buildBrandRootPath(brand);

    if (printerName.find("://") != std::string::npos) {
        NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
            << "URI connections do not support driver configurations.";
        return {};
    }
    // The name becomes one entry of the printers folders, unescaped; anything
    // else would create folders, files and links elsewhere (or re-permission
    // the printers folders themselves).
    if (!ConfigFileAccess::isPlainName(printerName)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "The printer name \"" << printable(printerName) << "\" cannot name a configuration folder.";
        return {};
    }

    // A printer of no brand (the Montaro family's) has no brand root and so
    // no configuration folder: nothing is wrong. A root folder that could not
    // be had has been told of already.
    if (brand.brandRoot().empty()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "The printer \"" << printable(printerName) << "\" is of no brand: no configuration folder.";
        return {};
    }
    if (rootPath.empty()) {
        return {};
    }
    struct stat attributes;
    if (::stat(rootPath.c_str(), &attributes) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "The configuration folder " << rootPath << " does not exist."
            << " It should be created and owned by the group '" << std::string(brand.groupName()) << "'";
        return {};
    }

    const std::string real = nuvcore::SystemPaths::resolve(std::string(kRealFolders) + printerName);
    const std::string link = rootPath + printerName;

    struct stat realAttributes;
    if (::stat(real.c_str(), &realAttributes) != 0 &&
        !ConfigFileAccess::createFolder(real, attributes.st_gid)) {
        return {};
    }
    _buildBrandInfoFile(real, brand);
    if (!ConfigFileAccess::createLink(real, link)) {
        return {};
    }
    return link;
}

} // namespace nuvara
