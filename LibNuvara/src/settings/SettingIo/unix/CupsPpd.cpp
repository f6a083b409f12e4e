#include "settings/SettingIo/unix/CupsPpd.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace nuvara {

CupsPpd::CupsPpd(const CupsLib& cups, const std::string& queue)
{
    if (!IsUsable(cups)) {
        return;
    }
    if (const char* path = cups.cupsGetPPD(queue.c_str())) {
        _path = path;
    }
}

CupsPpd::~CupsPpd()
{
    if (!_path.empty()) {
        ::unlink(_path.c_str());
    }
}

bool CupsPpd::IsUsable(const CupsLib& cups)
{
    return cups.isAvailable() && cups.resolvedCount() == CupsLib::functionNames().size();
}

bool CupsPpd::IsValidChoice(const std::string& choice)
{
    if (choice.empty() || choice.size() > kMaxChoiceLength) {
        return false;
    }
    for (const char c : choice) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '_' && c != '+' && c != '-') {
            return false;
        }
    }
    return true;
}

bool CupsPpd::Read(std::string* text) const
{
    struct stat attributes;
    if (_path.empty() || ::stat(_path.c_str(), &attributes) != 0 || !S_ISREG(attributes.st_mode) ||
        static_cast<unsigned long long>(attributes.st_size) > kMaxPpdSize) {
        return false;
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && text->size() <= kMaxPpdSize;
}

} // namespace nuvara
