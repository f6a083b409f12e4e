// The Montaro connection's settings, trays, card movement and printer reset.

#include <nuvara/com/MtarConnection.h>

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// Sizes and positions are taken from the structures, so a change to their layout moves the bytes
// that the getters read and setRequest patches.
constexpr std::size_t kServiceSettingsSize = sizeof(MtarServiceSettings);
constexpr std::size_t kRibbonFilmCardSize = sizeof(MtarRibbonFilmCardSettings);
constexpr std::size_t kCardFeedIndex = offsetof(MtarServiceSettings, cardFeed);
constexpr std::size_t kEjectTrayIndex = offsetof(MtarServiceSettings, ejectTray);
constexpr std::size_t kRejectTrayIndex = offsetof(MtarServiceSettings, rejectTray);
constexpr std::size_t kErrorManagementIndex = offsetof(MtarServiceSettings, errorManagement);
constexpr std::size_t kDebowingFrontIndex = offsetof(MtarRibbonFilmCardSettings, debowingFront);
constexpr std::size_t kDebowingBackIndex = offsetof(MtarRibbonFilmCardSettings, debowingBack);
constexpr std::size_t kCardSideIndex = offsetof(MtarRibbonFilmCardSettings, cardSide);
constexpr std::uint8_t kMaxDebowing = 10;

// Escape commands of the pass-through requests (the bytes after ESC).
constexpr char kClearErrors[] = "Z";
constexpr char kSetButton[] = "#0.";
constexpr char kEjectWithoutPrint[] = ">";
constexpr char kResetFirst[] = "@2.";
constexpr char kReset[] = "@2,1.";
constexpr char kIcEncoder0[] = "E5,0.";
constexpr char kIcEncoder1[] = "E5,1.";
constexpr char kIcNotify1[] = "E1.";
constexpr char kIcNotify2[] = "E2.";

// The pause after each pass of resetPrinter's loop, including the last one.
constexpr std::chrono::milliseconds kResetPollDelay{500};

// Length of a command without its terminating zero, which must not be sent: "@2,1." is an array of
// 6 and gives 5. It takes arrays only; where a command is chosen through a pointer, strlen is used
// instead.
template <std::size_t N>
constexpr std::size_t textLength(const char (&)[N])
{
    return N - 1;
}

// Keeps the low eight bits, so 300 becomes 44. Values outside 0 to 255 are not reported.
char byteValue(int value)
{
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

// Turns the bool of the request methods into a return code. The reason for a failure is lost here
// and can be found in the log only.
int asResult(bool ok)
{
    return ok ? NUVARA_RC_OK : NUVARA_RC_EUNDEFINED;
}

} // namespace

// --- Settings ------------------------------------------------------------------------

bool MtarConnection::getCardSide(CardSide* side)
{
    std::uint8_t value = 0;
    // The null test comes first, so a call without a destination causes no printer traffic. *side
    // is left alone on failure.
    if (side == nullptr ||
        !readRecordByte(kGetRibbonFilmCardSettingsCmd, kRibbonFilmCardSize, kCardSideIndex, &value)) {
        return false;
    }
    *side = static_cast<CardSide>(value);
    return true;
}

// Goes through setRequest, so the debowing bytes in the same record are kept.
bool MtarConnection::setCardSide(CardSide side)
{
    return setRequest(kGetRibbonFilmCardSettingsCmd, kSetRibbonFilmCardSettingsCmd, kCardSideIndex,
                      byteValue(static_cast<int>(side)));
}

// Reads the same byte as getCardSide and differs only in the type it returns.
bool MtarConnection::getEjectCardSide(montaro_card_side_e* side)
{
    std::uint8_t value = 0;
    if (side == nullptr ||
        !readRecordByte(kGetRibbonFilmCardSettingsCmd, kRibbonFilmCardSize, kCardSideIndex, &value)) {
        return false;
    }
    *side = static_cast<montaro_card_side_e>(value);
    return true;
}

// Writes the byte that setCardSide writes; whichever of the two is called last decides the value.
bool MtarConnection::setEjectCardSide(montaro_card_side_e side)
{
    return setRequest(kGetRibbonFilmCardSettingsCmd, kSetRibbonFilmCardSettingsCmd, kCardSideIndex,
                      byteValue(static_cast<int>(side)));
}

int MtarConnection::getDebowing(nuvara_face_e face)
{
    // A face other than NUVARA_FACE_FRONT is taken as the back.
    const std::size_t index = face == NUVARA_FACE_FRONT ? kDebowingFrontIndex : kDebowingBackIndex;
    std::uint8_t value = 0;
    if (!readRecordByte(kGetRibbonFilmCardSettingsCmd, kRibbonFilmCardSize, index, &value)) {
        return NUVARA_RC_EUNDEFINED;
    }
    return value;
}

bool MtarConnection::setDebowing(nuvara_face_e face, char value)
{
    // Compared as unsigned, so negative values are refused too: -1 becomes 255, which is above 10.
    // Nothing is sent in that case.
    if (static_cast<unsigned char>(value) > kMaxDebowing) {
        return false;
    }
    const std::size_t index = face == NUVARA_FACE_FRONT ? kDebowingFrontIndex : kDebowingBackIndex;
    return setRequest(kGetRibbonFilmCardSettingsCmd, kSetRibbonFilmCardSettingsCmd, index, value);
}

bool MtarConnection::getPowerSaveMode(montaro_power_save_mode_e* mode)
{
    std::uint8_t value = 0;
    // The user settings have no structure here; their size and the byte positions come from
    // constants, which must agree with each other.
    if (mode == nullptr ||
        !readRecordByte(kGetUserSetCmd, kMtarUserSettingsSize, kMtarPowerSaveModeIndex, &value)) {
        return false;
    }
    *mode = static_cast<montaro_power_save_mode_e>(value);
    return true;
}

bool MtarConnection::setPowerSaveMode(montaro_power_save_mode_e mode)
{
    return setRequest(kGetUserSetCmd, kSetUserSetCmd, kMtarPowerSaveModeIndex,
                      byteValue(static_cast<int>(mode)));
}

int MtarConnection::getPowerSaveTime()
{
    std::uint8_t value = 0;
    if (!readRecordByte(kGetUserSetCmd, kMtarUserSettingsSize, kMtarPowerSaveTimeIndex, &value)) {
        return NUVARA_RC_EUNDEFINED;
    }
    // The byte is read as signed, matching the char that setPowerSaveTime takes: 0xFF comes back
    // as -1 and not as 255.
    return static_cast<std::int8_t>(value);
}

bool MtarConnection::setPowerSaveTime(char time)
{
    return setRequest(kGetUserSetCmd, kSetUserSetCmd, kMtarPowerSaveTimeIndex, time);
}

// Any value other than 0 is read as the printer handling its errors, whereas setErrorManagement
// writes exactly 1 for it. The timeout argument is ignored.
int MtarConnection::getErrorManagement(nuvara_error_management_e* mode, int)
{
    std::uint8_t value = 0;
    if (mode == nullptr ||
        !readRecordByte(kGetServiceSettingsCmd, kServiceSettingsSize, kErrorManagementIndex, &value)) {
        return NUVARA_RC_EUNDEFINED;
    }
    *mode = value == 0 ? NUVARA_EM_SOFTWARE : NUVARA_EM_PRINTER;
    return NUVARA_RC_OK;
}

int MtarConnection::setErrorManagement(nuvara_error_management_e mode, int)
{
    // The printer's byte says whether the printer handles its errors.
    char value = 0;
    switch (mode) {
    case NUVARA_EM_PRINTER:
        value = 1;
        break;
    case NUVARA_EM_SOFTWARE:
        value = 0;
        break;
    // An unknown mode is refused before the printer is reserved or asked.
    default:
        return NUVARA_RC_EUNDEFINED;
    }
    return asResult(setRequest(kGetServiceSettingsCmd, kSetServiceSettingsCmd, kErrorManagementIndex, value));
}

// --- Trays -------------------------------------------------------------------------------

int MtarConnection::getInputTray(nuvara_intray_e* tray, int)
{
    std::uint8_t value = 0;
    if (tray == nullptr ||
        !readRecordByte(kGetServiceSettingsCmd, kServiceSettingsSize, kCardFeedIndex, &value)) {
        return NUVARA_RC_EUNDEFINED;
    }
    // The values mirror those of setInputTray, so a tray that was set reads back as the same one.
    // For an unknown value *tray stays unchanged.
    switch (value) {
    case 0:
        *tray = NUVARA_INTRAY_FEEDER;
        return NUVARA_RC_OK;
    case 1:
        *tray = NUVARA_INTRAY_MANUALANDCMD;
        return NUVARA_RC_OK;
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown card insertion mode received by the printer";
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  btCardFeed=" << static_cast<int>(value);
        return NUVARA_RC_EUNDEFINED;
    }
}

int MtarConnection::setInputTray(nuvara_intray_e tray, int)
{
    char value = 0;
    switch (tray) {
    case NUVARA_INTRAY_FEEDER:
        value = 0;
        break;
    case NUVARA_INTRAY_MANUALANDCMD:
        value = 1;
        break;
    // Refused with EUNSUPPORTED, which tells a caller apart a tray this printer cannot take from a
    // request that failed (EUNDEFINED).
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "unsupported input tray '" << static_cast<int>(tray) << "'";
        return NUVARA_RC_EUNSUPPORTED;
    }
    return asResult(setRequest(kGetServiceSettingsCmd, kSetServiceSettingsCmd, kCardFeedIndex, value));
}

// onError selects which of two bytes is read: the tray for rejected cards or the one for normal
// ejection. Both use the same numbering.
int MtarConnection::getOutputTray(nuvara_outtray_e* tray, bool onError, int)
{
    std::uint8_t value = 0;
    const std::size_t index = onError ? kRejectTrayIndex : kEjectTrayIndex;
    if (tray == nullptr || !readRecordByte(kGetServiceSettingsCmd, kServiceSettingsSize, index, &value)) {
        return NUVARA_RC_EUNDEFINED;
    }
    // The numbering starts at 1, unlike the input tray's, so a zero byte is an error here.
    switch (value) {
    case 1:
        *tray = NUVARA_OUTTRAY_STANDARD;
        return NUVARA_RC_OK;
    case 2:
        *tray = NUVARA_OUTTRAY_STANDARDSTANDBY;
        return NUVARA_RC_OK;
    case 3:
        *tray = NUVARA_OUTTRAY_ERROR;
        return NUVARA_RC_OK;
    case 4:
        *tray = NUVARA_OUTTRAY_ERRORSTANDBY;
        return NUVARA_RC_OK;
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "invalid card insertion mode received by the printer";
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "  onError=" << static_cast<int>(onError) << " v=" << static_cast<int>(value);
        return NUVARA_RC_EUNDEFINED;
    }
}

// Must keep the numbers of getOutputTray. With onError set and NUVARA_OUTTRAY_ERROR, for example,
// the value 3 goes into the rejectTray byte and ejectTray is not changed.
int MtarConnection::setOutputTray(nuvara_outtray_e tray, bool onError, int)
{
    char value = 0;
    switch (tray) {
    case NUVARA_OUTTRAY_STANDARD:
        value = 1;
        break;
    case NUVARA_OUTTRAY_STANDARDSTANDBY:
        value = 2;
        break;
    case NUVARA_OUTTRAY_ERROR:
        value = 3;
        break;
    case NUVARA_OUTTRAY_ERRORSTANDBY:
        value = 4;
        break;
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "unsupported output tray '" << static_cast<int>(tray) << "'";
        return NUVARA_RC_EUNSUPPORTED;
    }
    const std::size_t index = onError ? kRejectTrayIndex : kEjectTrayIndex;
    return asResult(
        setRequest(kGetServiceSettingsCmd, kSetServiceSettingsCmd, static_cast<int>(index), value));
}

// --- Card movement and buttons ----------------------------------------------------------

int MtarConnection::setCardPosition(nuvara_pos_e position, int)
{
    // Inserting and ejecting send the same set-button command, so what happens depends on the
    // printer and not on which of the two was asked for. Rejecting sends the command that
    // clearPrinterErrors uses.
    switch (position) {
    case NUVARA_POS_INSERT:
    case NUVARA_POS_EJECT:
        return asResult(passThroughAccepted(kSetButton, textLength(kSetButton)));
    case NUVARA_POS_REJECT:
        return asResult(passThroughAccepted(kClearErrors, textLength(kClearErrors)));
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "unsupported card position (pos=" << static_cast<int>(position) << ")";
        return NUVARA_RC_EUNSUPPORTED;
    }
}

bool MtarConnection::pressSetButton()
{
    return passThroughAccepted(kSetButton, textLength(kSetButton));
}

bool MtarConnection::ejectWithoutPrint()
{
    return passThroughAccepted(kEjectWithoutPrint, textLength(kEjectWithoutPrint));
}

bool MtarConnection::clearPrinterErrors()
{
    return passThroughAccepted(kClearErrors, textLength(kClearErrors));
}

bool MtarConnection::_internalSetCmd(bool clearErrors)
{
    return clearErrors ? passThroughAccepted(kClearErrors, textLength(kClearErrors))
                       : passThroughAccepted(kSetButton, textLength(kSetButton));
}

// Sends two commands in turn: the choice of encoder, then the eject without print. The second is
// skipped if the first gets no full reply. A selector other than 1 means encoder 0.
bool MtarConnection::moveToIcEncoder(int selector)
{
    char reply[kHeaderSize] = {};
    const char* move = selector == 1 ? kIcEncoder1 : kIcEncoder0;
    if (passThrough(move, std::strlen(move), reply) != static_cast<int>(kHeaderSize)) {
        return false;
    }
    // Only the size of the reply is checked, so unlike passThroughAccepted this does not notice a
    // reply with a different code.
    return passThrough(kEjectWithoutPrint, textLength(kEjectWithoutPrint), reply) ==
           static_cast<int>(kHeaderSize);
}

// A true result means that a full reply header came back; its contents are not examined.
bool MtarConnection::notifyIcEncoder(bool second)
{
    char reply[kHeaderSize] = {};
    const char* command = second ? kIcNotify2 : kIcNotify1;
    return passThrough(command, std::strlen(command), reply) == static_cast<int>(kHeaderSize);
}

// --- Reset ---------------------------------------------------------------------------------

bool MtarConnection::resetPrinter(bool first, int timeoutSeconds, char* timedOut)
{
    // Without a limit the wait still ends: a printer that never comes back
    // must not hold its caller for ever.
    const int limitSeconds = timeoutSeconds > 0 ? timeoutSeconds : resetWaitLimitSeconds();
    // Made once, outside the loop, so the limit covers the whole reset and is not renewed when the
    // step changes.
    const Timeout limit{std::chrono::seconds(limitSeconds)};
    // Cleared before the command is sent. A false result with *timedOut at 0 therefore means the
    // reset was refused, and with 1 that the wait ran out.
    if (timedOut != nullptr) {
        *timedOut = 0;
    }
    // With first set, the reply is ignored and the wait begins whatever the outcome. Otherwise a
    // command that is not accepted ends the call at once, with the connection still open.
    if (first) {
        char reply[kHeaderSize] = {};
        passThrough(kResetFirst, textLength(kResetFirst), reply);
    } else if (!passThroughAccepted(kReset, textLength(kReset))) {
        return false;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "reset command sent";
    close();

    enum class Step
    {
        WaitForStop,
        WaitForPrinterOn,
        WaitForPrinterReady,
    };
    // After a first reset the printer must be seen to stop before it counts as restarted; the
    // other reset goes straight to reopening.
    Step step = first ? Step::WaitForStop : Step::WaitForPrinterOn;
    // One step per pass. If everything succeeds at once, a first reset takes three passes
    // (stopped, opened, ready) and so at least 1.5 seconds of pauses; the other reset takes two
    // passes and 1 second.
    for (;;) {
        bool done = false;
        MtarStatusInfo status{};
        switch (step) {
        case Step::WaitForStop:
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "wait for stop";
            // Here a failed status request is the awaited sign that the printer has gone down.
            // While it still answers, the step repeats.
            if (!getPrinterStatusInfo(&status)) {
                // Closed so that the next step opens a fresh connection.
                close();
                step = Step::WaitForPrinterOn;
            }
            break;
        case Step::WaitForPrinterOn:
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "wait for printer on";
            if (open()) {
                step = Step::WaitForPrinterReady;
            }
            break;
        case Step::WaitForPrinterReady:
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "wait for printer ready";
            // An opened connection that gives no status goes back to WaitForStop, which closes it
            // if the next request fails too. For the ready test, a state of 0x05 passes (0x05 &
            // 0x03 is 0x01), while 0x03 is still busy and waits for another pass.
            if (!getPrinterStatusInfo(&status)) {
                step = Step::WaitForStop;
            } else if ((status.state & 0x03) == 0x01) {
                // MRDY without MBSY.
                done = true;
            }
            break;
        }
        // Tested after the step and before done, so a pass that ends beyond the limit reports a
        // timeout whatever the step found.
        if (limit.remainingMs() <= 0) {
            if (timedOut != nullptr) {
                *timedOut = 1;
            }
            nuvcore::Clock::sleepFor(kResetPollDelay);
            return false;
        }
        nuvcore::Clock::sleepFor(kResetPollDelay);
        if (done) {
            return true;
        }
    }
}

} // namespace nuvara
