#pragma once

#include <map>
#include <string>
#include <vector>

namespace nuvemu {

// Print jobs as the suite's print path sends them, for the tests of the job
// model: small panels (a 16 x 10 dot card) so that a job of many cards stays
// light.
class TestPrintFile
{
public:
    struct Card
    {
        std::string front = "ymcko"; // panel letters; "ymc" go in one binary section
        std::string back;            // "" for a simplex card
        // Magnetic tracks (1 to 3) encoded with the front face: "Dm" in the
        // text family, ISO encodings ("M0", "M2", "M3") on a Montaro.
        std::map<int, std::string> tracks = {};
    };

    // A whole print-file stream of the text family: document head (with
    // "Pcla;1"), the cards, document tail (with "Pcla;0").
    static std::string standard(const std::vector<Card>& cards);
    static std::string standard(int cards)
    {
        return standard(std::vector<Card>(static_cast<std::size_t>(cards)));
    }
    // Where the tail's claim release begins (the library sends the file in two
    // parts around it).
    static std::size_t claimReleaseAt(const std::string& file);
    // The Montaro requests of the same cards, one per exchange.
    static std::vector<std::string> montaro(const std::vector<Card>& cards);
};

} // namespace nuvemu
