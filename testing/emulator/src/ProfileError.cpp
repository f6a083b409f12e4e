#include "nuvemu/ProfileError.h"

namespace nuvemu {

namespace {

std::string compose(const std::string& source, int line, const std::string& message)
{
    if (line > 0) {
        return source + ":" + std::to_string(line) + ": " + message;
    }
    return source + ": " + message;
}

} // namespace

ProfileError::ProfileError(const std::string& source, int line, const std::string& message)
    : std::runtime_error(compose(source, line, message)), line_(line)
{
}

} // namespace nuvemu
