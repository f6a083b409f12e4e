#include <nuvcore/SystemPaths.h>

#include <cstdlib>

namespace nuvcore {

std::string SystemPaths::root()
{
    const char* value = std::getenv(kRootVariable);
    if (value == nullptr) {
        return {};
    }
    std::string root(value);
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    if (root == "/") {
        return {};
    }
    return root;
}

std::string SystemPaths::resolve(std::string_view fixedPath)
{
    if (fixedPath.empty() || fixedPath.front() != '/') {
        return std::string(fixedPath);
    }
    return root() + std::string(fixedPath);
}

std::string SystemPaths::resolve(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    while (!joined.empty() && joined.back() == '/') {
        joined.pop_back();
    }
    std::size_t start = 0;
    while (start < name.size() && name[start] == '/') {
        ++start;
    }
    joined += '/';
    joined += name.substr(start);
    return resolve(joined);
}

} // namespace nuvcore
