#pragma once

#include <nuvara/c/nuvara_scan.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvara {

class Connection;

// The card scanner module of one open printer: the scan options, the images
// of the last acquisition, raw scanner commands and the scanner's firmware.
// A session belongs to the text-protocol connection it was built for and
// must not outlive it; it is used by one thread at a time.
class ScanSession
{
public:
    // The longest image accepted from an acquisition.
    static constexpr std::size_t kMaxImageBytes = 64u << 20;

    // A new session owned by the caller, or null: only a text-protocol
    // connection whose status can be read (blocks up to 30 s) and shows
    // NUVARA_CFG_SCANNER has a scanner. Through the service the session asks
    // the service, otherwise it is the local scanner-module session.
    static std::unique_ptr<ScanSession> build(Connection* connection);

    // Makes the session of a connection that passed build()'s checks.
    using Maker = std::function<std::unique_ptr<ScanSession>(Connection& connection)>;
    // The seam for tests: while a maker is set, build() takes its session
    // (null: no session) in place of the service's or the local one. An empty
    // maker, the default, restores them. Thread-safe; the maker itself may
    // be called on any thread that builds a session.
    static void setMakerForTests(Maker maker);

    virtual ~ScanSession();

    ScanSession(const ScanSession&) = delete;
    ScanSession& operator=(const ScanSession&) = delete;

    // The scanner's firmware version; empty when it cannot be read.
    virtual std::string firmwareVersion() const = 0;
    // Updates the scanner's firmware from a file; blocks up to 180 s.
    virtual bool firmwareUpdate(const std::string& path) = 0;
    // One scanner command and its reply: -1 for a null command or reply,
    // else the four-argument form with the command's text length.
    virtual int sendCommand(const char* command, char* reply, std::size_t replyMax);
    // The reply's byte count (at most replyMax - 1, then a zero byte), a code
    // of 0 or less from the scanner (reply untouched), or -1 on failure.
    virtual int sendCommand(const char* command, std::size_t commandSize, char* reply,
                            std::size_t replyMax) = 0;
    // Acquires both faces in visible and infrared light; a failure keeps the
    // previous images.
    virtual bool acquireImage() = 0;
    // "Sscan;<offset>;<length>;<speed>" when the three card options are set
    // and not 0, else "Sscan".
    virtual std::string _Sscan() const;

    // The option's value, 0 when absent.
    int option(nuvara_scan_opt_e option) const;
    bool hasOption(nuvara_scan_opt_e option) const;
    // DPI takes 0 as 300 and 1 as 600 and refuses 2; any other value, and
    // every other option, is stored as given.
    bool setOption(nuvara_scan_opt_e option, int value);
    // False when the image was never acquired; else copies all its bytes
    // into buffer and its size into *size, each when given.
    bool image(nuvara_scan_image_e kind, char* buffer, std::size_t* size) const;
    // The stored bytes (null and false when absent).
    bool image(nuvara_scan_image_e kind, const std::vector<char>** bytes) const;
    // Writes the image to path; false for an empty path or an absent image.
    bool saveImage(nuvara_scan_image_e kind, const std::string& path) const;
    // Reads the card options from the printer ("Rscan") unless all three are
    // set; a reply in another form leaves them as they are.
    void setDefaultOptions();

    // The request name of an option or image ("DPI", "TOP_IR"); null for a
    // value that has none.
    static const char* optionName(nuvara_scan_opt_e option);
    static const char* imageName(nuvara_scan_image_e kind);

protected:
    explicit ScanSession(Connection& connection);

    Connection& connection() const { return _connection; }
    const std::map<nuvara_scan_opt_e, int>& options() const { return _options; }
    void setImage(nuvara_scan_image_e kind, std::vector<char> bytes);

private:
    Connection& _connection;
    std::map<nuvara_scan_opt_e, int> _options;
    std::map<nuvara_scan_image_e, std::vector<char>> _images;
};

} // namespace nuvara
