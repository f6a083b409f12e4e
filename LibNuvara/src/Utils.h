#pragma once

#include <nuvara/States.h>

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace nuvara {

// Small helpers of the device library: names of return codes and printer
// states. Every function may be called from any thread; the state tables are
// constant data, ready before any code of the process runs.
class Utils
{
public:
    Utils() = delete;

    // The identifier of a return code ("NUVARA_RC_ETIMEOUT"); for a value that
    // is not a return code, "NUVARA_RC_EUDEFINED(<value>)".
    static std::string rcCodeToString(int code);

    // The system's text for the error number `error` ("Connection refused").
    static std::string errorText(int error);
    // The system's text for the current errno; errno is left as it was.
    static std::string stderror();

    // Name of a state ("WARNING", "DEF_COVER_OPEN"), or null for a value that
    // is not a state. The text lives as long as the process.
    static const char* majorToString(MajorState state);
    static const char* minorToString(MinorState state);

    // The state whose name matches `name`, ignoring ASCII letter case and
    // taking a space and an underscore as the same character; OFF or
    // PRINTER_UNKNOWN when nothing matches or `name` is null.
    static MajorState majorFromString(const char* name);
    static MinorState minorFromString(const char* name);

    // The major state a minor state belongs to; OFF for a value that is not a
    // minor state.
    static MajorState majorFromMinor(MinorState state);

    // Per-printer files and folders for the printing system (see FileAclUtils):
    // the access entry of the printing group, a folder with group gid and
    // mode 0770, an empty file with group gid and mode 0660, a symbolic link
    // that must point exactly to target. False on failure (logged).
    static bool setFileAcls(const std::string& path);
    static bool createFolder(const std::string& path, unsigned gid);
    static bool createEmptyFile(const std::string& path, unsigned gid);
    static bool createLink(const std::string& target, const std::string& link);

    // The value of one hexadecimal digit (either letter case), -1 for any
    // other character.
    static int hexDigit(char c);

    // Decodes an even-length hexadecimal text (either letter case) into
    // buffer: the byte count, or NUVARA_RC_EPARAMS when the text does not fit
    // bufferSize bytes or is not hexadecimal (bytes already decoded stay).
    static int convertHexStrToNuvbuf(const std::string& hexStr, char* buffer, int bufferSize);
    // Appends two upper-case hexadecimal digits per byte to out: 0, or
    // NUVARA_RC_EPARAMS for null data with a non-zero size.
    static int convertNuvbufToHexStr(const char* data, std::size_t size, std::string& out);
};

} // namespace nuvara
