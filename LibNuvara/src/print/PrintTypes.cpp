/*
 * Supplies the small shared pieces of the print sessions: a ready-made blank image, the move of
 * bytes into shared ownership, and display names for faces and panels.
 */
#include <nuvara/print/PrintTypes.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace nuvara {

namespace {

const std::string& nameAt(const std::string* names, std::size_t count, int index)
{
    static const std::string empty;
    // The sign is tested before the cast, as -1 would otherwise become a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < count ? names[index] : empty;
}

} // namespace

SharedImage getBlankImage()
{
    static const SharedImage blank = [] {
        // A white 4 by 4 bitmap with 24 bits per pixel: a row is 4 * 3 = 12 bytes and needs no
        // padding, so 54 header bytes plus 48 pixel bytes make 102.
        std::vector<unsigned char> file(102, 0);
        auto put32 = [&file](std::size_t at, std::uint32_t value) {
            // Lowest byte first, as the bitmap format wants: 102 is stored as 102, 0, 0, 0.
            for (int i = 0; i < 4; ++i)
                file[at + i] = static_cast<unsigned char>(value >> (8 * i));
        };
        file[0] = 'B';
        file[1] = 'M';
        put32(2, 102);
        put32(10, 54);
        put32(14, 40);
        put32(18, 4);
        put32(22, 4);
        file[26] = 1;
        file[28] = 24;
        put32(34, 48);
        std::fill(file.begin() + 54, file.end(), 0xFF);
        return std::make_shared<std::vector<unsigned char>>(std::move(file));
    }();
    return blank;
}

SharedImage intoShared(std::vector<unsigned char>&& bytes)
{
    auto shared = std::make_shared<std::vector<unsigned char>>(std::move(bytes));
    bytes.clear();
    return shared;
}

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
