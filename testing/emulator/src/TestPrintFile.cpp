/*
 * Builds sample print jobs from a list of cards in two forms: one text stream of ESC commands,
 * tags and binary sections, and a list of framed Montaro requests. In the text form standard()
 * wraps each card around face(), which nests panel() inside binary(); in the other, montaro() puts
 * each command through pass(). The pixels are constant filler, so jobs differ only in structure,
 * letters and track data.
 */
#include "nuvemu/TestPrintFile.h"

#include "nuvemu/MontaroProtocol.h"

namespace nuvemu {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 10;
constexpr int kPixels = kWidth * kHeight;

std::string esc(const std::string& command)
{
    return "\x1b" + command + "\r";
}

std::string sync(int number, int state)
{
    return esc("Psync;" + std::to_string(number) + ";" + std::to_string(state));
}

std::string panel(char letter)
{
    // These three letters are sent with one bit per pixel, so the 160 pixels take 20 bytes; other
    // letters take one byte per pixel, 160 bytes.
    const bool mono = letter == 'k' || letter == 'o' || letter == 'l';
    const std::string header = std::string("\x1b") + "Dbxs;" + letter + ";" + (mono ? "2" : "256") +
                               ";300;300;" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ";";
    return header + std::string(mono ? kPixels / 8 : kPixels, static_cast<char>(0xA5)) + "\r";
}

std::string binary(const std::string& panels)
{
    // Size counts the panel headers and their closing CRs too, not just the pixels.
    return "<BINARY Size=" + std::to_string(panels.size()) + ">" + panels + "</BINARY>";
}

std::string face(const std::string& letters, bool back, const std::string& tracks = {})
{
    std::string out = sync(9, 1) + "<FACE>" + sync(9, 0) + esc(back ? "Sv" : "Sr") + esc("Pc;k;=;10");
    if (!tracks.empty()) {
        // The 11 is the length of sync(7, 0), which stands inside the section: ESC, the nine
        // characters "Psync;7;0" and CR.
        out += sync(7, 1) + "<MAG Size=" + std::to_string(tracks.size() + 11) + ">" + sync(7, 0) + tracks +
               "</MAG>";
    }
    // The y, m and c panels share one binary section, which comes first; each other letter then
    // gets a section of its own. "kymc" thus gives one section with y, m, c and one with k.
    std::string colour;
    for (char letter : letters) {
        if (letter == 'y' || letter == 'm' || letter == 'c') {
            colour += panel(letter);
        }
    }
    if (!colour.empty()) {
        out += binary(colour);
    }
    for (char letter : letters) {
        if (letter != 'y' && letter != 'm' && letter != 'c') {
            out += binary(panel(letter));
        }
    }
    return out + sync(10, 1) + "</FACE>" + sync(10, 0);
}

std::string pass(const std::string& command)
{
    const std::string data = "\x1b" + command;
    // The length in the header includes the ESC put before the command.
    return MontaroProtocol::header('P', static_cast<std::uint32_t>(data.size())) + data;
}

void montaroFace(std::vector<std::string>& out, const std::string& letters)
{
    for (char letter : letters) {
        if (letter == 'm' || letter == 'c') {
            continue; // the colour planes go as one panel
        }
        // The last figure is 2048 x 1300 = 2662400, and three times that, 7987200, for the colour
        // panel that 'y' stands for. "ymck" therefore gives two pairs of frames.
        out.push_back(pass(letter == 'y'
                               ? "I0,0,2048,1300,7987200."
                               : (letter == 'f' ? "C0,0,2048,1300,2662400,1." : "C0,0,2048,1300,2662400.")));
        out.push_back(pass("J" + std::string(24, '\0') + std::string(kPixels, static_cast<char>(0x5A))));
    }
}

} // namespace

std::string TestPrintFile::standard(const std::vector<Card>& cards)
{
    std::string out = sync(1, 0) + "<HEADER>" + esc("Psmgr;1") + esc("Ppws;1700000000") + esc("Pcla;1") +
                      esc("Ppmode;0") + esc("Pr;0;t") + esc("Pwres;300;300;0") + esc("Psync;2") +
                      "</HEADER>" + esc("Psync;12;1") + "<OPTION Dpi=300x300>" + esc("Psync;13;0") +
                      "</OPTION>" + sync(3, 1) + "<DOC Duplex=0>" + sync(3, 0);
    for (const Card& card : cards) {
        out += sync(5, 1) + "<CARD>" + sync(5, 0) + esc("Ss") + esc("Mr;s");
        std::string tracks;
        for (const auto& [track, data] : card.tracks) {
            tracks += esc("Dm;" + std::to_string(track) + ";" + data);
        }
        // Track data goes on the front face only.
        out += face(card.front, false, tracks);
        if (!card.back.empty()) {
            out += face(card.back, true);
        }
        out += esc("Se") + sync(6, 1) + "</CARD>" + sync(6, 0);
    }
    return out + sync(4, 1) + "</DOC>" + sync(4, 0) + esc("Pcla;0") + sync(11, 1) + "<END>" + sync(11, 0);
}

std::size_t TestPrintFile::claimReleaseAt(const std::string& file)
{
    // Searching from the end finds the command standard() writes before "<END>", even if track
    // data holds the same bytes. The result is the offset of its ESC, or npos when there is none.
    return file.rfind(esc("Pcla;0"));
}

std::vector<std::string> TestPrintFile::montaro(const std::vector<Card>& cards)
{
    std::vector<std::string> out;
    for (const Card& card : cards) {
        out.push_back(pass("@1."));
        montaroFace(out, card.front);
        for (const auto& [track, data] : card.tracks) {
            // Track 1 is written as '0', while tracks 2 and 3 keep their own digits.
            const char kind = track == 1 ? '0' : static_cast<char>('0' + track);
            out.push_back(pass(std::string("M") + kind + "," + std::to_string(data.size()) + "." + data));
        }
        // A back adds "T" and a further ">" before its frames, so a two-sided card has two ">" and
        // a one-sided card one.
        if (!card.back.empty()) {
            out.push_back(pass("T"));
            out.push_back(pass(">"));
            montaroFace(out, card.back);
        }
        out.push_back(pass(">"));
    }
    return out;
}

} // namespace nuvemu
