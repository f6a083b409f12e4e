#include "print/PrintTypes.h"

#include <array>

namespace nuvara {

namespace {

const std::string& nameAt(const std::string* names, std::size_t count, int index)
{
    static const std::string empty;
    return index >= 0 && static_cast<std::size_t>(index) < count ? names[index] : empty;
}

} // namespace

const std::string& getFaceName(Face face)
{
    static const std::array<std::string, 2> names{"Front", "Back"};
    return nameAt(names.data(), names.size(), static_cast<int>(face));
}

const std::string& getPanelName(Panel panel)
{
    static const std::array<std::string, 7> names{"MainImage", "Black",        "Overlay", "SecondOverlay",
                                                  "Silver",    "RewriteAreas", "Uv"};
    return nameAt(names.data(), names.size(), static_cast<int>(panel));
}

} // namespace nuvara
