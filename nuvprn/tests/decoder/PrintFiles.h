#pragma once

// Print files of both families assembled from their stream formats, for the
// decoder's tests, fuzz seeds and benchmark: standard ESC-framed commands with
// binary sections, Montaro comma-separated items.

#include <string>
#include <vector>

namespace nuvprn::test::prn {

constexpr char kEsc = '\x1B';

// One standard command: ESC, the text, CR.
inline std::string command(const std::string& text)
{
    return std::string(1, kEsc) + text + "\r";
}

// One standard panel download: ESC, the header (for example "Db;k;2;"), the
// data and CR.
inline std::string panel(const std::string& header, const std::string& data)
{
    return std::string(1, kEsc) + header + data + "\r";
}

// A binary section around panels; its size covers all their bytes.
inline std::string binary(const std::vector<std::string>& panels)
{
    std::string body;
    for (const std::string& p : panels) {
        body += p;
    }
    return "<BINARY Size=" + std::to_string(body.size()) + ">" + body + "</BINARY>";
}

inline std::string face(const std::string& content)
{
    return "<FACE>" + content + "</FACE>";
}

// A card of one or two faces: the front ends with "Sv" when a back follows,
// the card with "Se".
inline std::string card(const std::string& front, const std::string& back = std::string())
{
    std::string text = "<CARD>" + face(front);
    if (!back.empty()) {
        text += command("Sv") + face(back);
    }
    return text + command("Se") + "</CARD>";
}

// A one-bit standard panel of a 1016 x 648 card: 127 bytes per row.
constexpr unsigned kStandardWidth = 1016;
constexpr unsigned kStandardHeight = 648;
constexpr unsigned kStandardOneBit = kStandardWidth * kStandardHeight / 8;
constexpr unsigned kStandardPlane = kStandardWidth * kStandardHeight;

// The 2048 x 1300 plane of a Montaro panel.
constexpr unsigned kMontaroPlane = 2048 * 1300;

// One Montaro panel item "B,2662436,Db<letter>," with its 32-byte prefix and
// its plane, and the line end.
inline std::string montaroPanel(char letter, const std::string& plane)
{
    return "B,2662436,Db" + std::string(1, letter) + "," + std::string(32, '\0') + plane + "\n";
}

// One Montaro no-transfer item over a command built with its final LF.
inline std::string montaroZones(const unsigned char* command, int length)
{
    return "B," + std::to_string(length - 1) + "," +
           std::string(reinterpret_cast<const char*>(command), static_cast<std::size_t>(length));
}

inline std::string montaroFaceEnd()
{
    return "D,FACE_END\n";
}

} // namespace nuvprn::test::prn
