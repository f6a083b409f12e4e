#include <nuvara/settings/ConfigFileAccess.h>

#include "Utils.h"

namespace nuvara {

std::string ConfigFileAccess::errorText(int error)
{
    return Utils::errorText(error);
}

bool ConfigFileAccess::isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace nuvara
