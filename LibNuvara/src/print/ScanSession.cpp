/*
 * Chooses and prepares a scanner session for a connection, and keeps the options and images that
 * the concrete sessions share. build() checks that the printer has a scanner, creates the session
 * and lets setDefaultOptions() ask the printer for the card values still unset. Options then feed
 * the scan command text, and images stored through setImage() can be copied, looked at in place or
 * saved. An option value of 0 stands for unset throughout.
 */
#include <nuvara/print/ScanSession.h>

#include "print/PelidorScanSession.h"
#include "print/SrvScanSession.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/HardwareStatus.h>
#include <nuvara/utils/FileUtils.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <regex>

namespace nuvara {

namespace {

constexpr int kStatusReadMs = 30000;
constexpr int kScanOptionsReadMs = 30000;
constexpr std::size_t kScanOptionsReplySize = 32;

// Held in a function so that the mutex exists at first use, even during static initialization
// elsewhere; testMaker() works the same way.
std::mutex& makerMutex()
{
    static std::mutex mutex;
    return mutex;
}

ScanSession::Maker& testMaker()
{
    static ScanSession::Maker maker;
    return maker;
}

} // namespace

std::unique_ptr<ScanSession> ScanSession::build(Connection* connection)
{
    if (connection == nullptr || connection->type() != NUVARA_TYPE_NUVARA) {
        return nullptr;
    }
    const std::unique_ptr<HardwareStatus> status(connection->allocStatusPtr());
    if (!status || connection->getStatus(status.get(), Connection::STATUS_MODE_CACHED, kStatusReadMs) != 0 ||
        !status->isOn(NUVARA_CFG_SCANNER)) {
        return nullptr;
    }
    ScanSession::Maker maker;
    {
        const std::lock_guard<std::mutex> lock(makerMutex());
        // Copied under the lock and called after it is released, so a maker may itself call
        // setMakerForTests without a deadlock.
        maker = testMaker();
    }
    std::unique_ptr<ScanSession> session;
    if (maker) {
        session = maker(*connection);
        // A maker that yields null ends the build; there is no fallback to the real sessions.
        if (!session) {
            return nullptr;
        }
    } else if (connection->io()->isSrvIo()) {
        session = std::make_unique<SrvScanSession>(*connection);
    } else {
        session = std::make_unique<PelidorScanSession>(*connection);
    }
    // Its failure is not reported: the session is still returned, with the card options left at 0.
    session->setDefaultOptions();
    return session;
}

void ScanSession::setMakerForTests(Maker maker)
{
    const std::lock_guard<std::mutex> lock(makerMutex());
    testMaker() = std::move(maker);
}

// The three card options are absent on purpose of the lookup: option() gives 0 for them until the
// printer or the caller supplies a value.
ScanSession::ScanSession(Connection& connection)
    : _connection(connection), _options{{NUVARA_SCAN_OPT_WIDTH, 540},
                                        {NUVARA_SCAN_OPT_HEIGHT, 860},
                                        {NUVARA_SCAN_OPT_DPI, 600}}
{
}

ScanSession::~ScanSession() = default;

const char* ScanSession::optionName(nuvara_scan_opt_e option)
{
    // The names are found by enum value, so their order must follow the enum and the bound below
    // must grow with the list.
    static const char* const kNames[] = {"WIDTH",       "HEIGHT",      "DPI",
                                         "CARD_OFFSET", "CARD_LENGTH", "CARD_SPEED"};
    const int index = static_cast<int>(option);
    return index >= 0 && index < 6 ? kNames[index] : nullptr;
}

const char* ScanSession::imageName(nuvara_scan_image_e kind)
{
    static const char* const kNames[] = {"TOP", "BOTTOM", "TOP_IR", "BOTTOM_IR"};
    const int index = static_cast<int>(kind);
    return index >= 0 && index < 4 ? kNames[index] : nullptr;
}

// Measures the command with strlen, so one that contains a zero byte needs the overload that takes
// a size.
int ScanSession::sendCommand(const char* command, char* reply, std::size_t replyMax)
{
    if (command == nullptr || reply == nullptr) {
        return -1;
    }
    return sendCommand(command, std::strlen(command), reply, replyMax);
}

std::string ScanSession::_Sscan() const
{
    const int offset = option(NUVARA_SCAN_OPT_CARD_OFFSET);
    const int length = option(NUVARA_SCAN_OPT_CARD_LENGTH);
    const int speed = option(NUVARA_SCAN_OPT_CARD_SPEED);
    // The three values go out together or not at all. Offset 10, length 20 and speed 30 give
    // "Sscan;10;20;30"; with speed 0 the plain command is sent.
    if (offset == 0 || length == 0 || speed == 0) {
        return "Sscan";
    }
    // Large enough for the longest case: 5 letters, three separators and three numbers of up to 11
    // characters make 41, plus the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "Sscan;%d;%d;%d", offset, length, speed);
    return text;
}

int ScanSession::option(nuvara_scan_opt_e option) const
{
    const auto found = _options.find(option);
    return found != _options.end() ? found->second : 0;
}

// Unlike option(), this tells a stored 0 from an option that was never set.
bool ScanSession::hasOption(nuvara_scan_opt_e option) const
{
    return _options.count(option) != 0;
}

bool ScanSession::setOption(nuvara_scan_opt_e option, int value)
{
    if (option == NUVARA_SCAN_OPT_DPI) {
        if (value == 2) {
            return false;
        }
        // Small values are codes: 0 becomes 300 and 1 becomes 600, while 2 is refused above. Other
        // numbers, such as 300, are kept as given.
        value = value == 0 ? 300 : (value == 1 ? 600 : value);
    }
    _options[option] = value;
    return true;
}

// Call it with a null buffer to learn the size, then again with a buffer of at least that many
// bytes. *size is written but not read, so it does not limit the copy.
bool ScanSession::image(nuvara_scan_image_e kind, char* buffer, std::size_t* size) const
{
    const auto found = _images.find(kind);
    if (found == _images.end()) {
        return false;
    }
    if (buffer != nullptr && !found->second.empty()) {
        std::memcpy(buffer, found->second.data(), found->second.size());
    }
    if (size != nullptr) {
        *size = found->second.size();
    }
    return true;
}

// Hands out the stored vector itself, without a copy; it belongs to the session, and a later
// setImage of the same kind changes its contents.
bool ScanSession::image(nuvara_scan_image_e kind, const std::vector<char>** bytes) const
{
    const auto found = _images.find(kind);
    if (bytes != nullptr) {
        *bytes = found != _images.end() ? &found->second : nullptr;
    }
    return found != _images.end();
}

bool ScanSession::saveImage(nuvara_scan_image_e kind, const std::string& path) const
{
    const auto found = _images.find(kind);
    if (path.empty() || found == _images.end()) {
        return false;
    }
    return FileUtils::writeFile(path, found->second.data(), found->second.size());
}

void ScanSession::setDefaultOptions()
{
    const auto isSet = [this](nuvara_scan_opt_e option) { return this->option(option) != 0; };
    if (isSet(NUVARA_SCAN_OPT_CARD_OFFSET) && isSet(NUVARA_SCAN_OPT_CARD_LENGTH) &&
        isSet(NUVARA_SCAN_OPT_CARD_SPEED)) {
        return;
    }
    // The text family's sendCommand reserves the printer around the command.
    char reply[kScanOptionsReplySize] = {};
    if (_connection.sendCommand("Rscan", reply, sizeof reply, kScanOptionsReadMs) <= 0) {
        return;
    }
    // A reply of "D 12 340 5" gives offset 12, length 340 and speed 5. Text that does not fit the
    // pattern leaves the options as they were.
    static const std::regex kReply("^[ED] ([0-9]+) ([0-9]+) ([0-9]+)");
    // strnlen stops at the end of the buffer, so a reply that fills it without a terminator is
    // still read within bounds.
    const std::string text(reply, strnlen(reply, sizeof reply));
    std::smatch match;
    if (!std::regex_search(text, match, kReply)) {
        return;
    }
    const nuvara_scan_opt_e cardOptions[] = {NUVARA_SCAN_OPT_CARD_OFFSET, NUVARA_SCAN_OPT_CARD_LENGTH,
                                             NUVARA_SCAN_OPT_CARD_SPEED};
    for (int i = 0; i < 3; ++i) {
        // Values that were already set win over those of the printer.
        if (!isSet(cardOptions[i])) {
            // Nine digits always fit an int; a longer number is out of range.
            const std::string digits = match[i + 1].str();
            _options[cardOptions[i]] = digits.size() > 9 ? INT32_MAX : std::stoi(digits);
        }
    }
}

void ScanSession::setImage(nuvara_scan_image_e kind, std::vector<char> bytes)
{
    _images[kind] = std::move(bytes);
}

} // namespace nuvara
