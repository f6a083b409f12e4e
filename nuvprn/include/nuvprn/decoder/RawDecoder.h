#pragma once

#include <nuvprn/decoder/IRawDecoder.h>
#include <nuvprn/processor/PrinterFamily.h>

#include <cstddef>
#include <string>

namespace nuvprn::processor::raw::decoder {

// The print-file decoder of one family. It writes, under the prefix P of
// toPath(): per face N (from 1) "P_N_color.bmp", "P_N_black.bmp",
// "P_N_silver.bmp", "P_N_All.bmp" (always), "P_N_overlay.bmp",
// "P_N_overlay_second.bmp" and "P_N_uv.bmp" for the panels the face has, and
// "P_noTransferZones.txt" when the file carries no-transfer zones. Files are
// read whole or through bounded reads; every length taken from the file is
// checked before anything is skipped or copied. One thread at a time.
class RawDecoder : public IRawDecoder
{
public:
    // Whole-file reads (command text, zone listings) stop above this size.
    static constexpr long kMaxPrintFileSize = 1L << 30;
    // The longest panel header: "Dbxs;y;256;1200;600;9999;9999;".
    static constexpr std::size_t kMaxHeaderLength = 32;

    explicit RawDecoder(PrinterFamily::PrinterFamilyName family);
    ~RawDecoder() override = default;

    // 0 after the whole file was decoded; 1 when the panel data cannot be
    // parsed (the images of the faces before stay); 2 when the print file
    // cannot be opened or the output folder cannot be created. An empty
    // output (null or "") writes beside the print file.
    int decodePrn(const char* printFile, const char* outputFolder) override;
    // The print file's path without the extension of its file name; with an
    // output folder, that folder joined with the file's base name.
    std::string toPath(const char* printFile, const char* outputFolder) override;
    // The command text of the file (empty when it cannot be read).
    std::string prnCleaner(const char* printFile, bool markers) override;

    // The command text of a print file held in memory: printable bytes, LF
    // and CR (as LF) outside binary sections; with markers, "<BINARY>"
    // directly followed by one line per panel header, then "</BINARY>", for
    // each binary section.
    static std::string cleanCommands(const unsigned char* bytes, std::size_t size, bool markers);
    // The text between "<tag>" and "</tag>" searched from `start`; empty when
    // either is missing (the rest of the text when the closing tag comes
    // first).
    static std::string findPrnSection(std::string text, std::string tag, int start);
    // The standard family's zone listing of a command text without markers.
    static std::string standardZoneListing(const std::string& text);
    // The Montaro family's zone listing of a print file held in memory.
    static std::string montaroZoneListing(const unsigned char* bytes, std::size_t size);
    // Writes "<prefix>_noTransferZones.txt" when the listing is not empty.
    void parseNoTransferZones(const char* printFile, const char* prefix);
    static void MtarParseNoTransferZones(const char* printFile, const char* prefix);
    // LF, CR and 0x20 to 0x7E.
    static bool isValidChar(char c);

    PrinterFamily::PrinterFamilyName getFamily() const { return family_; }
    // The faces the last decodePrn found (0 for a file without panels of
    // the family, an empty one included).
    int getDecodedFaces() const { return decodedFaces_; }

private:
    PrinterFamily::PrinterFamilyName family_;
    int decodedFaces_ = 0;
};

} // namespace nuvprn::processor::raw::decoder
