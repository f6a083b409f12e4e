#include <nuvara/com/NuvConnection.h>

#include "com/ErrorManagementLocker.h"
#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_mag.h>
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Log.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kSessionMs = 5000;
constexpr char kNoLetter = '-';

struct OutLetters
{
    char eject;
    char reject;
};

// 0 marks a direction the printer cannot take the tray for.
const std::map<int, char>& inTrayLetters()
{
    static const std::map<int, char> letters{
        {NUVARA_INTRAY_FEEDER, 'F'}, {NUVARA_INTRAY_MANUAL, 'M'}, {NUVARA_INTRAY_MANUALANDCMD, 'C'},
        {NUVARA_INTRAY_BEZEL, 'I'},  {NUVARA_INTRAY_BOTH, 'B'},   {NUVARA_INTRAY_NOFEEDER, 'N'},
        {NUVARA_INTRAY_REAR, 'R'},
    };
    return letters;
}

const std::map<int, OutLetters>& outTrayLetters()
{
    static const std::map<int, OutLetters> letters{
        {NUVARA_OUTTRAY_STANDARD, {'D', 'R'}}, {NUVARA_OUTTRAY_STANDARDSTANDBY, {0, 0}},
        {NUVARA_OUTTRAY_MANUAL, {'M', 'M'}},   {NUVARA_OUTTRAY_ERROR, {'R', 'D'}},
        {NUVARA_OUTTRAY_ERRORSTANDBY, {0, 0}}, {NUVARA_OUTTRAY_EJECT, {'N', 0}},
        {NUVARA_OUTTRAY_BEZEL, {'I', 'I'}},    {NUVARA_OUTTRAY_ERRORSLOT, {'K', 'K'}},
        {NUVARA_OUTTRAY_LOCKED, {'L', 'L'}},   {NUVARA_OUTTRAY_INDENTING, {'O', 'O'}},
    };
    return letters;
}

// The letter between "(" and ")" of a tray reply, or 0 without that pattern.
char bracketedLetter(const char* reply)
{
    const char* open = std::strchr(reply, '(');
    if (open == nullptr || open[1] == '\0' || open[2] != ')') {
        return 0;
    }
    return open[1];
}

int trayReplyCode(int rc, const char* reply)
{
    if (rc < 0) {
        return rc;
    }
    if (reply[0] == '\0') {
        return NUVARA_RC_EUNDEFINED;
    }
    return cardMoveReplyCode(reply);
}

} // namespace

bool nuvCommandTextIsSafe(const char* text, std::size_t size)
{
    if (text == nullptr || std::memchr(text, '\0', size) == nullptr) {
        return false;
    }
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ';' || *c == '\r' || *c == '\n' || *c == '\x1b') {
            return false;
        }
    }
    return true;
}

int cardMoveReplyCode(const char* reply)
{
    static const std::map<std::string, int> codes{
        {"OK", NUVARA_RC_OK},
        {"ERROR CARD", NUVARA_RC_CARD_EINSERTION},
        {"ERROR FEEDER", NUVARA_RC_CARD_EINSERTION},
        {"ERROR TIME OUT", NUVARA_RC_CARD_ERROR},
        {"ERROR MECA", NUVARA_RC_CARD_ERROR},
    };
    const auto it = codes.find(reply == nullptr ? "" : reply);
    return it == codes.end() ? NUVARA_RC_EUNDEFINED : it->second;
}

int magReplyCode(const char* reply)
{
    static const std::map<std::string, int> codes{
        {"ERROR MAGN", NUVARA_RC_MAG_ERROR},         {"ERROR MAGN CHEKSUM", NUVARA_RC_MAG_ERROR},
        {"ERROR MAGN DATA", NUVARA_RC_MAG_EDATA},    {"ERROR CDE", NUVARA_RC_MAG_EDATA},
        {"ERROR BLANK TRACK", NUVARA_RC_MAG_EBLANK}, {"ERROR PARAMETRES", NUVARA_RC_EPARAMS},
        {"ERROR FEEDER", NUVARA_RC_CARD_EINSERTION}, {"ERROR MECHANICAL", NUVARA_RC_CARD_ERROR},
    };
    const auto it = codes.find(reply == nullptr ? "" : reply);
    return it == codes.end() ? NUVARA_RC_EUNDEFINED : it->second;
}

int NuvConnection::setInputTray(nuvara_intray_e tray, int timeoutMs)
{
    const auto it = inTrayLetters().find(tray);
    if (it == inTrayLetters().end()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "unsupported input tray '" << static_cast<int>(tray) << "'";
        return NUVARA_RC_EUNSUPPORTED;
    }
    const std::string command = std::string("Pcim;") + it->second;
    char reply[3] = {};
    const int rc = sendCommand(command.c_str(), reply, sizeof reply, timeoutMs);
    return trayReplyCode(rc, reply);
}

int NuvConnection::setOutputTray(nuvara_outtray_e tray, bool reject, int timeoutMs)
{
    char letter = kNoLetter;
    const auto it = outTrayLetters().find(tray);
    if (it != outTrayLetters().end()) {
        letter = reject ? it->second.reject : it->second.eject;
        if (letter == 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "unsupported output tray '" << static_cast<int>(tray) << "'";
            return NUVARA_RC_EUNSUPPORTED;
        }
    }
    const std::string command = std::string(reject ? "Pcrm;" : "Pcem;") + letter;
    char reply[3] = {};
    const int rc = sendCommand(command.c_str(), reply, sizeof reply, timeoutMs);
    return trayReplyCode(rc, reply);
}

int NuvConnection::getInputTray(nuvara_intray_e* tray, int timeoutMs)
{
    if (tray == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    char reply[32] = {};
    const int rc = sendCommand("Rcim", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    const char letter = bracketedLetter(reply);
    if (letter == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "error parsing Rcim reply";
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  Rcim -> " << reply;
        return NUVARA_RC_EUNDEFINED;
    }
    for (const auto& [value, known] : inTrayLetters()) {
        if (known == letter) {
            *tray = static_cast<nuvara_intray_e>(value);
            return NUVARA_RC_OK;
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown card insertion mode received by the printer";
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  Rcim -> " << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::getOutputTray(nuvara_outtray_e* tray, bool reject, int timeoutMs)
{
    if (tray == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    const char* command = reject ? "Rcrm" : "Rcem";
    char reply[16] = {};
    const int rc = sendCommand(command, reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    const char letter = bracketedLetter(reply);
    if (letter == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "error parsing " << command << " reply";
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  " << command << " -> " << reply;
        return NUVARA_RC_EUNDEFINED;
    }
    for (const auto& [value, letters] : outTrayLetters()) {
        if ((reject ? letters.reject : letters.eject) == letter) {
            *tray = static_cast<nuvara_outtray_e>(value);
            return NUVARA_RC_OK;
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  " << command << "=" << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::setCardPosition(nuvara_pos_e position, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    ErrorManagementLocker errorManagement(*this, *timeout);
    if (!errorManagement.isLocked()) {
        return errorManagement.errorCode();
    }
    const char* command = nullptr;
    switch (position) {
    case NUVARA_POS_INSERT:
    case NUVARA_POS_MAG:
    case NUVARA_POS_PRINT:
        command = "Si";
        break;
    case NUVARA_POS_INSERTBACK:
        command = "Sib";
        break;
    case NUVARA_POS_INSERTEJECT:
        command = "Sie";
        break;
    case NUVARA_POS_EJECT:
        command = nuvIo()->ioIsKivra() ? "Se" : "Sce";
        break;
    case NUVARA_POS_REJECT:
        command = "Ser";
        break;
    case NUVARA_POS_CONTACT:
        command = "Sis";
        break;
    case NUVARA_POS_CONTACTLESS:
        command = "Sic";
        break;
    case NUVARA_POS_SCAN:
        command = "Siscan";
        break;
    case NUVARA_POS_INDENTING:
        command = "Siind";
        break;
    }
    if (command == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "unsupported card position (pos=" << static_cast<int>(position) << ")";
        return NUVARA_RC_EUNSUPPORTED;
    }
    char reply[32] = {};
    int rc = sendCommand(command, reply, sizeof reply, *timeout);
    if (rc < 0) {
        return rc;
    }
    rc = cardMoveReplyCode(reply);
    if (rc == 0 && (position == NUVARA_POS_CONTACT || position == NUVARA_POS_CONTACTLESS) &&
        nuvIo()->ioIsBrisca()) {
        char heating[32] = {};
        const int heatRc = sendCommand("Ptr;e", heating, sizeof heating, *timeout);
        if (heatRc < 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "Error to start heating rc=" << heatRc;
        }
    }
    return rc;
}

int NuvConnection::getMagCoercivity(nuvara_mag_coercivity_e* coercivity, int timeoutMs)
{
    if (coercivity == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    char reply[8] = {};
    const int rc = sendCommand("Rmc;1", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    switch (reply[0]) {
    case 'a':
        *coercivity = NUVARA_MAG_COERCIVITY_AUTO;
        return NUVARA_RC_OK;
    case 'h':
        *coercivity = NUVARA_MAG_COERCIVITY_HICO;
        return NUVARA_RC_OK;
    case 'l':
        *coercivity = NUVARA_MAG_COERCIVITY_LOCO;
        return NUVARA_RC_OK;
    default:
        break;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown coercivity value received by the printer";
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "  Rmc;1=" << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::setMagCoercivity(nuvara_mag_coercivity_e coercivity, int timeoutMs)
{
    char letter = kNoLetter;
    switch (coercivity) {
    case NUVARA_MAG_COERCIVITY_PRINTER:
        return NUVARA_RC_OK;
    case NUVARA_MAG_COERCIVITY_AUTO:
        letter = 'a';
        break;
    case NUVARA_MAG_COERCIVITY_HICO:
        letter = 'h';
        break;
    case NUVARA_MAG_COERCIVITY_LOCO:
        letter = 'l';
        break;
    }
    const std::string command = std::string("Pmc;") + letter;
    char reply[8] = {};
    const int rc = sendCommand(command.c_str(), reply, sizeof reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    if (nuvReplyIsOk(reply)) {
        return NUVARA_RC_OK;
    }
    return nuvReplyIsErr(reply) ? NUVARA_RC_PRINTER_EREPLY : NUVARA_RC_EUNDEFINED;
}

int NuvConnection::_setMagFormat(int index, nuvara_mag_format_e format, int timeoutMs)
{
    const int value = (format >= 1 && format <= 7) ? static_cast<int>(format) : 0;
    char command[32];
    std::snprintf(command, sizeof command, "Pmt;%d;%d", index + 1, value);
    char reply[32] = {};
    const int rc = sendCommand(command, reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    if (nuvReplyIsOk(reply)) {
        return NUVARA_RC_OK;
    }
    return nuvReplyIsErr(reply) ? magReplyCode(reply) : NUVARA_RC_EUNDEFINED;
}

int NuvConnection::readMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs)
{
    return _readWriteMagTracks(tracks, nullptr, timeoutMs);
}

int NuvConnection::writeMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs)
{
    return _readWriteMagTracks(nullptr, tracks, timeoutMs);
}

int NuvConnection::_readWriteMagTracks(nuvara_mag_tracks_s* readTracks, nuvara_mag_tracks_s* writeTracks,
                                       int timeoutMs)
{
    if (!_isOptionPresent(NUVARA_CFG_MAGNETIC)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    const Timeout timeout(timeoutMs);
    nuvara_mag_tracks_s* record = readTracks != nullptr ? readTracks : writeTracks;
    if (record == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    // Track text goes into "Dm;<n>;<text>": a separator or a line end in it
    // would let card data send commands of its own, and a text that is not
    // terminated within its track would run into the next one.
    if (writeTracks != nullptr) {
        for (const auto& text : writeTracks->data) {
            if (!nuvCommandTextIsSafe(text, sizeof text)) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "magnetic track text refused";
                return NUVARA_RC_MAG_EDATA;
            }
        }
    }

    SessionLocker session(*this, 0, kSessionMs);
    if (!session.isReserved()) {
        return session.errorCode();
    }
    ErrorManagementLocker errorManagement(*this, *timeout);
    if (!errorManagement.isLocked()) {
        return errorManagement.errorCode();
    }

    char reply[32] = {};
    int rc = sendCommand("Ss", reply, sizeof reply, *timeout);
    if (!nuvReplyIsOk(reply)) {
        rc = rc < NUVARA_RC_EUNDEFINED ? rc : NUVARA_RC_EUNDEFINED;
    } else {
        rc = setMagCoercivity(record->coercivity, *timeout);
        for (int track = 0; track < 3 && rc == 0; ++track) {
            rc = _setMagFormat(track, record->format[track], *timeout);
        }
    }

    if (readTracks != nullptr) {
        if (rc == 0) {
            char readReply[32] = {};
            const int readRc = sendCommand("Smr", readReply, sizeof readReply, *timeout);
            rc = nuvReplyIsErr(readReply) ? magReplyCode(readReply) : (readRc < 0 ? readRc : 0);
        }
        for (int track = 0; track < 3; ++track) {
            if (!readTracks->enabled[track]) {
                continue;
            }
            char command[16];
            std::snprintf(command, sizeof command, "Rmb;%d", track + 1);
            char* text = readTracks->data[track];
            text[0] = '\0';
            const int trackRc = sendCommand(command, text, NUVARA_MAG_TRACK_SIZE, *timeout);
            readTracks->result[track] = trackRc;
            if (nuvReplyIsErr(text)) {
                rc = magReplyCode(text);
                readTracks->result[track] = rc;
            } else if (trackRc < 0) {
                rc = trackRc;
            }
        }
    }

    if (writeTracks != nullptr) {
        for (int track = 0; track < 3; ++track) {
            const char* text = writeTracks->data[track];
            if (!writeTracks->enabled[track] && text[0] == '\0') {
                continue;
            }
            char command[517];
            std::snprintf(command, sizeof command, "Dm;%d;%s", track + 1, text);
            // Card data stays out of the log: only its length is traced.
            NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
                << "Dm;" << track + 1 << ";<" << std::strlen(text) << " characters>";
            char trackReply[32] = {};
            const int trackRc = sendCommand(command, trackReply, sizeof trackReply, *timeout);
            writeTracks->result[track] = trackRc;
            if (nuvReplyIsErr(trackReply)) {
                rc = magReplyCode(trackReply);
                writeTracks->result[track] = rc;
            } else if (trackRc < 0) {
                rc = trackRc;
            }
        }
        if (rc == 0) {
            char writeReply[32] = {};
            const int writeRc = sendCommand("Smw", writeReply, sizeof writeReply, *timeout);
            rc = nuvReplyIsErr(writeReply) ? magReplyCode(writeReply) : (writeRc < 0 ? writeRc : 0);
        }
    }
    return rc;
}

} // namespace nuvara
