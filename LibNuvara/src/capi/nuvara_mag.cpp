#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvConnection.h>

#include <nuvcore/Log.h>

#include <cstring>

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr unsigned kTrackCount = 3;

} // namespace

extern "C" {

void nuvara_mag_init(nuvara_mag_tracks_s* tracks)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_init(tracks=" << static_cast<const void*>(tracks) << ")";
    if (tracks == nullptr) {
        return;
    }
    std::memset(tracks, 0, sizeof *tracks);
    tracks->format[0] = NUVARA_MAG_FORMAT_ISO1;
    tracks->format[1] = NUVARA_MAG_FORMAT_ISO2;
    tracks->format[2] = NUVARA_MAG_FORMAT_ISO3;
    tracks->coercivity = NUVARA_MAG_COERCIVITY_PRINTER;
}

int nuvara_mag_set_track(nuvara_mag_tracks_s* tracks, unsigned index, nuvara_mag_format_e format,
                         const char* data)
{
    // The track text is card data: only its length goes to the log.
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_set_track(tracks=" << static_cast<const void*>(tracks) << ", index=" << index
        << ", format=" << static_cast<int>(format)
        << ", data_length=" << (data != nullptr ? std::strlen(data) : 0) << ")";
    if (tracks == nullptr || index >= kTrackCount) {
        return NUVARA_RC_EPARAMS;
    }
    tracks->format[index] = format;
    tracks->enabled[index] = true;
    char* text = tracks->data[index];
    std::memset(text, 0, NUVARA_MAG_TRACK_SIZE);
    if (data != nullptr) {
        std::strncpy(text, data, NUVARA_MAG_TRACK_SIZE - 1);
    }
    return NUVARA_RC_OK;
}

int nuvara_mag_get_track(const nuvara_mag_tracks_s* tracks, unsigned index, const char** data)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_get_track(tracks=" << static_cast<const void*>(tracks) << ", index=" << index << ")";
    if (tracks == nullptr || index >= kTrackCount) {
        return NUVARA_RC_EPARAMS;
    }
    if (data != nullptr) {
        *data = tracks->result[index] >= 0 ? tracks->data[index] : nullptr;
    }
    return tracks->result[index];
}

int nuvara_mag_get_coercivity(nuvara_ctx* handle, nuvara_mag_coercivity_e* coercivity)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->getMagCoercivity(coercivity, ctx->timeout())
                       : NUVARA_RC_EUNDEFINED;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_get_coercivity(ctx=" << handle
        << ", coercivity=" << static_cast<const void*>(coercivity) << ") => " << rc;
    return rc;
}

int nuvara_mag_set_coercivity(nuvara_ctx* handle, nuvara_mag_coercivity_e coercivity)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->setMagCoercivity(coercivity, ctx->timeout())
                       : NUVARA_RC_EUNDEFINED;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_set_coercivity(ctx=" << handle << ", coercivity=" << static_cast<int>(coercivity)
        << ") => " << rc;
    return rc;
}

int nuvara_mag_write(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    return ctx != nullptr ? nuvara_mag_writet(handle, tracks, ctx->timeout()) : NUVARA_RC_EPARAMS;
}

int nuvara_mag_writet(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks, int timeout)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_writet(ctx=" << handle << ", tracks=" << static_cast<const void*>(tracks)
        << ", timeout=" << timeout << ")";
    int rc = NUVARA_RC_PRINTER_ENOCOM;
    if (tracks != nullptr) {
        // The same refusal as the connection's, before the printer is
        // reached: a separator or line end in the text would end the "Dm"
        // command and let card data send commands of its own.
        for (const auto& text : tracks->data) {
            if (!nuvara::nuvCommandTextIsSafe(text, sizeof text)) {
                rc = NUVARA_RC_MAG_EDATA;
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "nuvara_mag_writet(): track text refused";
                break;
            }
        }
        if (rc != NUVARA_RC_MAG_EDATA && _nuvara_ensure_connected(ctx)) {
            rc = ctx->connection()->writeMagTracks(tracks, timeout);
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_mag_writet(...) => " << rc;
    return rc;
}

int nuvara_mag_read(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    return ctx != nullptr ? nuvara_mag_read_trackst(handle, tracks, true, true, true, ctx->timeout())
                          : NUVARA_RC_EPARAMS;
}

int nuvara_mag_readt(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks, int timeout)
{
    return nuvara_mag_read_trackst(handle, tracks, true, true, true, timeout);
}

int nuvara_mag_read_tracks(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks, bool track1, bool track2,
                           bool track3)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    return ctx != nullptr ? nuvara_mag_read_trackst(handle, tracks, track1, track2, track3, ctx->timeout())
                          : NUVARA_RC_EPARAMS;
}

int nuvara_mag_read_trackst(nuvara_ctx* handle, nuvara_mag_tracks_s* tracks, bool track1, bool track2,
                            bool track3, int timeout)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_mag_read_trackst(ctx=" << handle << ", tracks=" << static_cast<const void*>(tracks)
        << ", track1=" << track1 << ", track2=" << track2 << ", track3=" << track3 << ", timeout=" << timeout
        << ")";
    int rc = NUVARA_RC_PRINTER_ENOCOM;
    if (tracks != nullptr && !track1 && !track2 && !track3) {
        rc = NUVARA_RC_EPARAMS;
    } else if (tracks != nullptr && _nuvara_ensure_connected(ctx)) {
        tracks->enabled[0] = track1;
        tracks->enabled[1] = track2;
        tracks->enabled[2] = track3;
        rc = ctx->connection()->readMagTracks(tracks, timeout);
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_mag_read_trackst(...) => " << rc;
    return rc;
}

} // extern "C"
