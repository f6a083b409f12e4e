// The magnetic stripe encoder: the adjustment run of its installation, and
// the reading and writing of a card's three tracks for the encoding test
// page, with the coercivity and the track encodings of the printer's
// settings.
#include "MagneticRequests.h"
#include "DeviceContext.h"
#include "ManagerClock.h"
#include "ManagerLog.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr int kAdjustmentTimeoutMs = 200000;
constexpr int kTimeoutMs = 30000;
constexpr int kTrayAttempts = 5;
constexpr int kTrackCount = 3;

nuvara_mag_coercivity_e coercivityOf(DeviceContext& context)
{
    QString value;
    if (settingText(context, NUVSETTINGS_KEY_GMagCoercivity, value)) {
        if (value == QLatin1String("AUTO")) {
            return NUVARA_MAG_COERCIVITY_AUTO;
        }
        if (value == QLatin1String("LOCO")) {
            return NUVARA_MAG_COERCIVITY_LOCO;
        }
    }
    return NUVARA_MAG_COERCIVITY_HICO;
}

// The format of track `index` (0 to 2) from its encoding setting; an
// encoding the encoder does not know, or none, is format 0.
nuvara_mag_format_e formatOf(DeviceContext& context, int index)
{
    static const nuvsettings_key_e keys[kTrackCount] = {
        NUVSETTINGS_KEY_GMagT1Encoding, NUVSETTINGS_KEY_GMagT2Encoding, NUVSETTINGS_KEY_GMagT3Encoding};
    static const struct
    {
        const char* encoding;
        nuvara_mag_format_e format;
    } formats[] = {
        {"ISO1", NUVARA_MAG_FORMAT_ISO1},  {"ISO2", NUVARA_MAG_FORMAT_ISO2},
        {"ISO3", NUVARA_MAG_FORMAT_ISO3},  {"SIPASS", NUVARA_MAG_FORMAT_SIPASS},
        {"C2", NUVARA_MAG_FORMAT_CUSTOM2}, {"JIS2", NUVARA_MAG_FORMAT_JIS2},
        {"C4", NUVARA_MAG_FORMAT_CUSTOM4},
    };
    QString value;
    if (settingText(context, keys[index], value)) {
        for (const auto& known : formats) {
            if (value == QLatin1String(known.encoding)) {
                return known.format;
            }
        }
    }
    return NUVARA_MAG_FORMAT_UNKNOWN;
}

// Track `index` is selected in a command object whose lists hold it.
template <typename Tracks>
bool isSelected(const Tracks& tracks, int index)
{
    return index < tracks._tracksData.size() && index < tracks._tracksResult.size() &&
           tracks._tracksSelected.value(index, false);
}

// A record emptied and carrying the coercivity of the settings.
nuvara_mag_tracks_s emptyRecord(DeviceContext& context)
{
    nuvara_mag_tracks_s record{};
    nuvara_mag_init(&record);
    record.coercivity = coercivityOf(context);
    return record;
}

} // namespace

// The adjustment card goes through the encoder; the wizard fed it by hand
// and gives the input tray to put back afterwards.
bool SendCmdAdjustMagEncodRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    if (!doSendCommand(context, QStringLiteral("Samss;P;h"), reply, kAdjustmentTimeoutMs) ||
        reply != QLatin1String("OK")) {
        (void)doSendCommand(context, QStringLiteral("Sce"), reply, kTimeoutMs);
        return false;
    }
    const int tray = _infos->_inputTray;
    if (tray <= 0) {
        return true;
    }
    for (int attempt = 0; attempt < kTrayAttempts; ++attempt) {
        if (nuvara_set_input_tray(context._nuvaraContext, static_cast<nuvara_intray_e>(tray)) == 0) {
            managerLog(Poco::Message::PRIO_DEBUG,
                       QStringLiteral("[AdjustMagEncod] Re-set input tray succeed"));
            return true;
        }
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("[AdjustMagEncod] Re-set input tray failed, retryNb :") +
                       QString::number(attempt));
        managerclock::pause(100ms);
    }
    return false;
}

void takeReadTracks(const nuvara_mag_tracks_s& record, int readCode, SendCmdReadTracks& tracks)
{
    // The library's code is the last track error when a track failed; without
    // one, a negative code means the read itself failed and no track was read.
    bool trackFailed = false;
    for (int index = 0; index < kTrackCount; ++index) {
        trackFailed = trackFailed || (isSelected(tracks, index) && record.result[index] < 0);
    }
    const bool readFailed = readCode < 0 && !trackFailed;
    for (int index = 0; index < kTrackCount; ++index) {
        if (!isSelected(tracks, index)) {
            continue;
        }
        const int result = record.result[index];
        if (result < 0 || readFailed) {
            tracks._tracksResult[index] = result < 0 ? result : readCode;
            continue;
        }
        tracks._tracksResult[index] = 0;
        const char* data = record.data[index];
        tracks._tracksData[index] =
            QString::fromUtf8(data, static_cast<qsizetype>(strnlen(data, sizeof record.data[index])));
    }
}

bool SendCmdReadTracksRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    if (context._nuvaraContext == nullptr) {
        return false;
    }
    SendCmdReadTracks& tracks = *_infos;
    nuvara_mag_tracks_s record = emptyRecord(context);
    bool selected[kTrackCount] = {};
    for (int index = 0; index < kTrackCount; ++index) {
        selected[index] = isSelected(tracks, index);
        if (selected[index]) {
            record.format[index] = formatOf(context, index);
        }
    }
    const int readCode =
        nuvara_mag_read_tracks(context._nuvaraContext, &record, selected[0], selected[1], selected[2]);
    takeReadTracks(record, readCode, tracks);
    return true;
}

// Each selected track gets the library's negative code of that track, or
// the write's own code (0 when it went through).
bool SendCmdWriteTracksRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    if (context._nuvaraContext == nullptr) {
        return false;
    }
    SendCmdWriteTracks& tracks = *_infos;
    nuvara_mag_tracks_s record = emptyRecord(context);
    for (int index = 0; index < kTrackCount; ++index) {
        if (isSelected(tracks, index)) {
            const QByteArray text = tracks._tracksData.at(index).toUtf8();
            (void)nuvara_mag_set_track(&record, static_cast<unsigned>(index), formatOf(context, index),
                                       text.constData());
        }
    }
    const int writeCode = std::min(nuvara_mag_write(context._nuvaraContext, &record), 0);
    for (int index = 0; index < kTrackCount; ++index) {
        if (isSelected(tracks, index)) {
            const int result = record.result[index];
            tracks._tracksResult[index] = result < 0 ? result : writeCode;
        }
    }
    return true;
}
