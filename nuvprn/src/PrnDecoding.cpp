/*
 * Turns a print file into decoded images and a command text through a decoder the caller supplies.
 * Decoding the images comes first, and the command text is written or copied out only once that
 * has succeeded. The functions keep no state of their own. A missing decoder is logged and
 * reported as failure 1 rather than dereferenced.
 */
#include <nuvprn/PrnDecoding.h>

#include "writer/BinaryFile.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>
#include <string>

using nuvprn::log::InternalLog;
using nuvprn::processor::raw::decoder::IRawDecoder;

namespace {

bool available(IRawDecoder* decoder)
{
    if (decoder == nullptr) {
        InternalLog::print(nuvprn::log::WARNING,
                           L"[RAWPROCESSOR] [PrnDecoding] [WARNING - no print-file decoder]");
        return false;
    }
    return true;
}

} // namespace

int PrnDecoding::decodeImages(IRawDecoder* decoder, const char* path, const char* output)
{
    if (!available(decoder) || decoder->decodePrn(path, output) != 0) {
        return 1;
    }
    return 0;
}

int PrnDecoding::decode(IRawDecoder* decoder, const char* path, const char* output)
{
    // Failed images stop the work here, so 1 means that no command file was attempted or that no
    // decoder was given, while 2 comes only from writing that file.
    if (decodeImages(decoder, path, output) != 0) {
        return 1;
    }
    return writeCommands(decoder, path, output);
}

int PrnDecoding::writeCommands(IRawDecoder* decoder, const char* path, const char* output)
{
    if (!available(decoder)) {
        return 1;
    }
    const std::string text = decoder->prnCleaner(path, true);
    const std::string commands = decoder->toPath(path, output) + "_commands.txt";
    const auto written = nuvprn::writer::BinaryFile::write(
        commands.c_str(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return written == nuvprn::writer::BinaryFile::OK ? 0 : 2;
}

int PrnDecoding::decodeToBuffer(IRawDecoder* decoder, const char* path, const char* output,
                                unsigned char* buffer, std::uint64_t* length)
{
    if (length == nullptr || !available(decoder)) {
        return 1;
    }
    if (buffer == nullptr) {
        *length = decoder->prnCleaner(path, true).size();
        return 1;
    }
    if (decoder->decodePrn(path, output) != 0) {
        return 1;
    }
    // On entry *length is the buffer's capacity, on success the bytes copied, with no terminator
    // added: a 40-byte text and a capacity of 64 leave 40.
    const std::string text = decoder->prnCleaner(path, true);
    if (*length < text.size()) {
        return 5;
    }
    std::memcpy(buffer, text.data(), text.size());
    *length = text.size();
    return 0;
}

unsigned long line_len(const char* text, unsigned long length)
{
    if (text == nullptr) {
        return 0;
    }
    // Strips trailing line ends only: "AB\r\n" with length 4 gives 2, and "\r\n" gives 0.
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n')) {
        --length;
    }
    return length;
}
