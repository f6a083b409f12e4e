#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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

// An encoded image as the print sessions share it: never changed once stored.
using SharedImage = std::shared_ptr<std::vector<unsigned char>>;
// The images of a job per face and panel; a null entry means no image.
using ImageStore = std::map<Face, std::map<Panel, SharedImage>>;

// The process-wide blank image: a 4 x 4 white 24-bit bitmap file.
SharedImage getBlankImage();
// A new shared image holding the bytes, leaving `bytes` empty.
SharedImage intoShared(std::vector<unsigned char>&& bytes);

// "Front", "Back"; an empty text for any other value.
const std::string& getFaceName(Face face);
// "MainImage" ... "Uv"; an empty text for any other value.
const std::string& getPanelName(Panel panel);

} // namespace nuvara
