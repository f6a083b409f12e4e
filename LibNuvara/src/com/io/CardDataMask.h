#pragma once

#include <cstddef>
#include <string>

namespace nuvara {

// Magnetic track text ("Dm;<track>;<text>", with or without its ESC and CR
// framing) is card holder data. Logs get a copy of a command in which every
// character of that text is '*', so its length and framing still show. The
// Wi-Fi passphrase or password after "Pwifi;WPP0;" or "Pwifi;EPSW;" becomes
// "********". Any other command comes back unchanged.
std::string maskCardData(const char* data, std::size_t length);

} // namespace nuvara
