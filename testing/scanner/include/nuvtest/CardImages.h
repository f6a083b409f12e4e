#pragma once

#include <vector>

namespace nuvtest {

// Our own card image, made and encoded at run time: a CR80 card face as the
// scanner delivers it at 300 dpi (1012 by 638 pixels by default), in colour,
// with a band and a frame so that scaling and colour changes show. `format`
// is a Qt image format name ("JPEG", "PNG", "BMP"); `back` gives the other
// face's colours. Empty when the format cannot be written.
std::vector<char> cardImage(const char* format, bool back = false, int width = 1012, int height = 638);

} // namespace nuvtest
