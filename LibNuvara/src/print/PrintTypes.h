#pragma once

#include <string>

namespace nuvara {

// The face of a card image.
enum class Face : int
{
    Front = 0,
    Back = 1,
};

// The panel of a face that an image fills.
enum class Panel : int
{
    MainImage = 0,
    Black = 1,
    Overlay = 2,
    SecondOverlay = 3,
    Silver = 4,
    RewriteAreas = 5,
    Uv = 6,
};

// "Front", "Back"; an empty text for any other value.
const std::string& getFaceName(Face face);
// "MainImage" ... "Uv"; an empty text for any other value.
const std::string& getPanelName(Panel panel);

} // namespace nuvara
