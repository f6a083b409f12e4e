// The values of binary and bitmap assignments.

#include "SettingsTool.h"

#include <nuvcore/Base64Utils.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace nuvsettings {

namespace {

// The largest assignment file read: settings travel as one text.
constexpr std::uintmax_t kMaxFileSize = 32u * 1024u * 1024u;
// File header (14) and the bitmap header up to the bits per pixel (16).
constexpr std::size_t kMinBitmapSize = 30;
// Byte positions counted from the start of the file. The offset, width and height are four bytes
// each and the bits per pixel two, so the last field ends at byte 28 + 2 = 30, the size
// bitmapBlock demands before it reads any of them.
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kBitsPerPixelAt = 28;
const char* const kBitmapSignatures[] = {"BM", "BA", "CI", "CP", "IC", "PT"};

// Joins four bytes, lowest first: 1E 00 00 00 gives 30. Each char passes through unsigned char,
// since a signed byte of 0x80 or more would otherwise spread ones over the higher bits. The caller
// must make sure that at + 4 does not exceed the size.
std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

bool readWhole(const std::string& path, std::string* bytes, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot read file '" + path + "'";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1. The sign is tested before the cast, which would turn -1 into a huge
    // number, and it also picks which of the two messages is shown.
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileSize) {
        *why = size < 0 ? "cannot read file '" + path + "'" : "file '" + path + "' is too large";
        return false;
    }
    in.seekg(0, std::ios::beg);
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *why = "cannot read file '" + path + "'";
        return false;
    }
    return true;
}

std::string base64(const std::string& bytes)
{
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        false);
}

} // namespace

bool binaryValue(const std::string& path, std::string* value, std::string* why)
{
    std::string bytes;
    if (!readWhole(path, &bytes, why)) {
        return false;
    }
    if (bytes.empty()) {
        *why = "file '" + path + "' is empty";
        return false;
    }
    *value = base64(bytes);
    return true;
}

bool bitmapBlock(const std::string& bytes, std::string* block, std::string* why)
{
    bool signed_ = false;
    for (const char* signature : kBitmapSignatures) {
        // compare clamps the length to what is there, so a file of zero or one byte simply matches
        // no signature.
        signed_ = signed_ || bytes.compare(0, 2, signature) == 0;
    }
    if (!signed_ || bytes.size() < kMinBitmapSize) {
        *why = "not a bitmap";
        return false;
    }
    const std::uint32_t offset = u32At(bytes, kPixelOffsetAt);
    // An offset equal to the size passes and yields a block without pixel data. A larger one has
    // to stop here, because the last append below throws when its start lies beyond the end.
    if (offset > bytes.size()) {
        *why = "bitmap pixel data offset " + std::to_string(offset) + " beyond its " +
               std::to_string(bytes.size()) + " bytes";
        return false;
    }
    block->assign(bytes, kWidthAt, 4);
    block->append(bytes, kHeightAt, 4);
    block->append(bytes, kBitsPerPixelAt, 2);
    // Widens the two-byte bits per pixel to four little-endian bytes, which makes the header 12
    // bytes long. A 33-byte file with offset 30 thus becomes a block of 12 + 3 = 15 bytes.
    block->append(2, '\0');
    block->append(bytes, offset, std::string::npos);
    return true;
}

bool bitmapValue(const std::string& path, std::string* value, std::string* why)
{
    std::string bytes;
    std::string block;
    if (!readWhole(path, &bytes, why)) {
        return false;
    }
    // bitmapBlock knows no path and gives only the bare reason, so the file name is put in front
    // of it here.
    if (!bitmapBlock(bytes, &block, why)) {
        *why = "file '" + path + "': " + *why;
        return false;
    }
    *value = base64(block);
    return true;
}

} // namespace nuvsettings
