#pragma once

#include <nuvara/utils/Timeout.h>

#include <cstddef>
#include <string>
#include <vector>

namespace nuvara {

// A firmware file of a text-protocol printer: its kind, read from the first
// bytes, the download command that carries it to the printer, and the
// version check that proves the new firmware runs. Built once, never changed.
class NuvFirmware
{
public:
    // Reads the whole file; an unreadable file leaves the firmware empty.
    explicit NuvFirmware(const std::string& path);
    // A null pointer or a size of 0 leaves the firmware empty.
    NuvFirmware(const unsigned char* data, std::size_t size);
    virtual ~NuvFirmware() = default;

    int type() const { return _type; }
    bool hasNewHeader() const { return _hasNewHeader; }
    // Empty when the file is unusable.
    const std::vector<unsigned char>& dfCommand() const { return _dfCommand; }
    const std::string& checkCommand() const { return _checkCommand; }

    // The reply equals the expected version (the second one when `second`).
    bool isCheckReplyOk(const std::string& reply, bool second) const;
    // Kinds 3 to 6: the display's firmware, packages and images.
    bool isLcd() const;
    // Kind 7: a configuration file.
    bool isCfg() const;

    // The update's deadline: timeoutMs unchanged unless it is 0, then the
    // kind's allowance (longer for the display kinds behind a laminator).
    Timeout resolveTimeout(bool hasLaminator, int timeoutMs) const;

protected:
    void _init(const unsigned char* data, std::size_t size);

private:
    // The header fields of the kind, or false when the file ends before them.
    bool _readHeader(const unsigned char* data, std::size_t size);

    int _type = 0;
    bool _hasNewHeader = true;
    std::vector<unsigned char> _dfCommand;
    std::string _checkCommand;
    std::string _checkReply;
    std::string _checkReply2;
};

} // namespace nuvara
