#ifndef NUVARA_H
#define NUVARA_H

/*
 * The function interface of the device library, usable from C and C++.
 *
 * A printer is driven through an opaque context that nuvara_open* hands out
 * and nuvara_close frees. Every function that can fail answers an int: 0 or
 * a count for success, a negative NUVARA_RC_* code (nuvara_rc.h) for a
 * failure. Time-outs are milliseconds; 0 means 30000 ms. Functions block
 * while they talk to the printer, at most their time-out per exchange. The
 * connection opens on first use; every function may therefore open it.
 */

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_discovery.h>
#include <nuvara/c/nuvara_em.h>
#include <nuvara/c/nuvara_family.h>
#include <nuvara/c/nuvara_flags.h>
#include <nuvara/c/nuvara_info.h>
#include <nuvara/c/nuvara_mag.h>
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/c/nuvara_scan.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/c/nuvara_states.h>
#include <nuvara/c/nuvara_status.h>
#include <nuvara/c/nuvara_types.h>

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The handle of one printer. */
typedef void nuvara_ctx;

/* ---- Opening, closing and input/output ---------------------------------- */

/* A new context for a printer name or URI, or NULL (unknown printer, refused
 * URI such as http://, a URI in the supervised mode). The connection is built,
 * not opened. */
nuvara_ctx* nuvara_open(const char* name);
nuvara_ctx* nuvara_open_with_mode(const char* name, nuvara_open_mode_e mode);
/* nuvara_open with "?type=" and the family word (0 auto, 1 nuvara,
 * 2 montaro) appended, unless the text holds "type=" already. */
nuvara_ctx* nuvara_open2(const char* device, int type);
/* The route in use, 1 direct or 2 through the service; -6 for NULL. */
int nuvara_get_open_mode(nuvara_ctx* ctx, nuvara_open_mode_e* mode);
/* Frees the context and closes its printer; NULL does nothing. */
void nuvara_close(nuvara_ctx* ctx);

/* Firmware update from a file or from memory: 0 or a negative code; -1 for
 * a file that cannot be read, -5 on the Montaro family. */
int nuvara_firmware_update(nuvara_ctx* ctx, const char* path);
int nuvara_firmware_updatet(nuvara_ctx* ctx, const char* path, int timeout);
int nuvara_firmware_updateb(nuvara_ctx* ctx, const char* data, size_t size);
int nuvara_firmware_updatebt(nuvara_ctx* ctx, const char* data, size_t size, int timeout);

/* The time-out of the functions without one (30000 unless set; stored
 * unchecked). nuvara_get_timeout answers -6 for NULL. */
void nuvara_set_timeout(nuvara_ctx* ctx, int timeout);
int nuvara_get_timeout(nuvara_ctx* ctx);

/* Raw reads (bytes read, never 0: -1) and writes; -6 for NULL or size 0,
 * -60 when the printer cannot be reached. */
int nuvara_read(nuvara_ctx* ctx, char* buffer, size_t max);
int nuvara_readt(nuvara_ctx* ctx, char* buffer, size_t max, int timeout);
int nuvara_write(nuvara_ctx* ctx, const char* data, size_t size);
int nuvara_writet(nuvara_ctx* ctx, const char* data, size_t size, int timeout);

/* One text command and its reply: the reply length (never 0: -1) or a
 * negative code; -6 for NULL or a size of 0, -60 when the printer cannot be
 * reached. */
int nuvara_command(nuvara_ctx* ctx, const char* cmd, size_t cmdSize, char* reply, size_t replyMax);
int nuvara_commandt(nuvara_ctx* ctx, const char* cmd, size_t cmdSize, char* reply, size_t replyMax,
                    int timeout);

/* Reservation: the session reserved (> 0), 0 when the route keeps none, or a
 * negative code. */
int nuvara_reserve(nuvara_ctx* ctx, unsigned short session, int wait);
int nuvara_release(nuvara_ctx* ctx);
/* Resets the printer and waits for it (240000 ms for a time-out of 0 or
 * less): 0, -7 when *timedOut (optional) reports the wait ran out, else -1. */
int nuvara_reset(nuvara_ctx* ctx, int timeout, bool* timedOut);
int nuvara_get_error_management(nuvara_ctx* ctx, nuvara_error_management_e* mode);
int nuvara_set_error_management(nuvara_ctx* ctx, nuvara_error_management_e mode);
/* Flags of the printer's channel; these never open the connection. */
bool nuvara_get_session_management(nuvara_ctx* ctx);
void nuvara_set_session_management(nuvara_ctx* ctx, bool on);
bool _nuvara_get_force_clear_usb_buffer(nuvara_ctx* ctx);
void _nuvara_set_force_clear_usb_buffer(nuvara_ctx* ctx, bool on);
bool nuvara_http_get_allow_unchecked_cert(nuvara_ctx* ctx); /* always false */
void nuvara_http_set_allow_unchecked_cert(nuvara_ctx* ctx, bool allow);
/* 0 when the printer cleared its mechanical errors, else -1. */
int nuvara_clear_mechanical_errors(nuvara_ctx* ctx);
/* No printer of this system has users: -5 (-6 for NULL, -60 off line). */
int nuvara_login(nuvara_ctx* ctx, const char* user, const char* password);
int nuvara_logout(nuvara_ctx* ctx);

/* ---- Devices, discovery and card path ----------------------------------- */

typedef struct nuvara_device_s
{
    char id[128];
    char name[256];
    char displayName[256];
    char uri[512];
    nuvara_mark_e mark;
    nuvara_model_e model;
    bool isSupervised;
    bool isOnline;
    nuvara_link_e link;
    char driverVersion[128];
} nuvara_device_s;

/* The printers of this computer, only those of the models listed before the
 * terminating 0 (every printer for a bare 0): the count, with *devices a new
 * array for nuvara_free_devices (NULL for 0); -1 when devices is NULL. */
int nuvara_get_devices(nuvara_device_s** devices, ...);
void nuvara_free_devices(nuvara_device_s* devices);
/* Of the open printer; 0 for NULL. No printer traffic. */
nuvara_mark_e nuvara_get_mark(nuvara_ctx* ctx);
nuvara_model_e nuvara_get_model(nuvara_ctx* ctx);
const char* nuvara_get_mark_name(nuvara_mark_e mark);
const char* nuvara_get_model_name(nuvara_model_e model);

/* Network discovery with a callback, until nuvara_discovery_stop: 0 started,
 * -1 not. */
int nuvara_discovery_start(nuvara_discovery_cb callback, void* data);
void nuvara_discovery_stop(void);
/* Discovers for timeout ms (0: 30000) and copies up to max answers into the
 * caller's records: the count; -503 when discovery cannot start, -501 when
 * another discovery runs (it is left running); -6 for a NULL array with
 * max above 0. */
int nuvara_discovery_get_devices(nuvara_netdevice_s** devices, size_t max, int timeout);

/* Card path: 0 or a negative code (-60 off line, -5 a value the printer
 * family does not take). */
int nuvara_set_input_tray(nuvara_ctx* ctx, nuvara_intray_e tray);
int nuvara_get_input_tray(nuvara_ctx* ctx, nuvara_intray_e* tray);
int nuvara_set_output_tray(nuvara_ctx* ctx, nuvara_outtray_e tray);
int nuvara_get_output_tray(nuvara_ctx* ctx, nuvara_outtray_e* tray);
int nuvara_set_error_tray(nuvara_ctx* ctx, nuvara_outtray_e tray);
int nuvara_get_error_tray(nuvara_ctx* ctx, nuvara_outtray_e* tray);
int nuvara_set_card_pos(nuvara_ctx* ctx, nuvara_pos_e pos);
int nuvara_insert(nuvara_ctx* ctx);
int nuvara_eject(nuvara_ctx* ctx);
int nuvara_reject(nuvara_ctx* ctx);

/* ---- Status ------------------------------------------------------------- */

/* The printer's status (30000 ms whatever the context's time-out): 0 and
 * *status filled, -60 for NULL or off line, or the read's code. */
int nuvara_status(nuvara_ctx* ctx, nuvara_status_s* status);
/* The same, always asking the printer; -14 while session management is on. */
int nuvara_status_send_request(nuvara_ctx* ctx, nuvara_status_s* status);
int nuvara_status_enable(nuvara_ctx* ctx);
/* 1 when the flag is set, else 0 (also for NULL). */
int nuvara_status_is_on(const nuvara_status_s* status, nuvara_flag_e flag);
int nuvara_status_is_on_cfg(const nuvara_status_s* status, nuvara_flag_e flag);
int nuvara_status_is_on_inf(const nuvara_status_s* status, nuvara_flag_e flag);
int nuvara_status_is_on_war(const nuvara_status_s* status, nuvara_flag_e flag);
int nuvara_status_is_on_err(const nuvara_status_s* status, nuvara_flag_e flag);
/* By one bit mask of that extension word; 0 for a mask of no or several bits. */
int nuvara_status_is_on_ex1(const nuvara_status_s* status, int mask);
int nuvara_status_is_on_ex2(const nuvara_status_s* status, int mask);
int nuvara_status_is_on_ex3(const nuvara_status_s* status, int mask);
int nuvara_status_is_on_ex4(const nuvara_status_s* status, int mask);
unsigned nuvara_status_get_sid(const nuvara_status_s* status);
/* "<64 hex digits>:<session>" as snprintf writes it: the full length; with a
 * NULL buffer or size 0, the size needed (length + 1). -6 for a NULL record. */
int nuvara_status_to_string(const nuvara_status_s* status, char* buffer, size_t size);
/* 1 when text parsed and *status was overwritten, else 0. */
int nuvara_status_from_string(const char* text, nuvara_status_s* status);

/* ---- Information and state ---------------------------------------------- */

/* 0 or a negative code; -1 for NULL. Cache mode 1 without the "2" forms. */
int nuvara_get_info(nuvara_ctx* ctx, nuvara_info_s* info);
int nuvara_get_info2(nuvara_ctx* ctx, nuvara_info_s* info, nuvara_cache_e cache);
int nuvara_get_ribbon(nuvara_ctx* ctx, nuvara_ribbon_s* ribbon);
int nuvara_get_ribbon2(nuvara_ctx* ctx, nuvara_ribbon_s* ribbon, nuvara_cache_e cache);
int nuvara_get_retransfer_film(nuvara_ctx* ctx, nuvara_ribbon_s* film);
int nuvara_get_retransfer_film2(nuvara_ctx* ctx, nuvara_ribbon_s* film, nuvara_cache_e cache);
int nuvara_get_cleaning(nuvara_ctx* ctx, nuvara_cleaning_s* cleaning);
int nuvara_get_cleaning2(nuvara_ctx* ctx, nuvara_cleaning_s* cleaning, nuvara_cache_e cache);
int nuvara_get_network_interface(nuvara_ctx* ctx, nuvara_network_interface_type_e type,
                                 nuvara_network_interface_s* interface_);
/* The catalogue's code ("RC_YMCKO"), NULL for a type it lacks. */
const char* nuvara_get_ribbon_name(int type);
/* 0 or a negative code; -1 for NULL context or outs, -5 on the Montaro family. */
int nuvara_get_state(nuvara_ctx* ctx, nuvara_major_state_e* major, nuvara_minor_state_e* minor);
const char* nuvara_get_major_string(nuvara_major_state_e state); /* NULL for no state */
const char* nuvara_get_minor_string(nuvara_minor_state_e state);

/* ---- Magnetic encoding -------------------------------------------------- */

void nuvara_mag_init(nuvara_mag_tracks_s* tracks);
/* index 0 to 2 for tracks 1 to 3; -6 for a NULL record or index above 2. */
int nuvara_mag_set_track(nuvara_mag_tracks_s* tracks, unsigned index, nuvara_mag_format_e format,
                         const char* data);
/* The track's result; *data (optional) its text, or NULL after a failure. */
int nuvara_mag_get_track(const nuvara_mag_tracks_s* tracks, unsigned index, const char** data);
int nuvara_mag_get_coercivity(nuvara_ctx* ctx, nuvara_mag_coercivity_e* coercivity);
int nuvara_mag_set_coercivity(nuvara_ctx* ctx, nuvara_mag_coercivity_e coercivity);
/* 0 or a negative code: -60 for a NULL record or off line, -6 for a track
 * text the printer cannot take (CR, ESC, NUL or ';') or no track asked for. */
int nuvara_mag_write(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks);
int nuvara_mag_writet(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks, int timeout);
int nuvara_mag_read(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks);
int nuvara_mag_readt(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks, int timeout);
int nuvara_mag_read_tracks(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks, bool track1, bool track2,
                           bool track3);
int nuvara_mag_read_trackst(nuvara_ctx* ctx, nuvara_mag_tracks_s* tracks, bool track1, bool track2,
                            bool track3, int timeout);

/* ---- Card scanner ------------------------------------------------------- */

/* The scanner module library: none on this platform (-1, empty text). */
int nuvara_scan_set_library_path(const char* path);
const char* nuvara_scan_get_library_path(void);
/* Each answers -1 (nuvara_scan_get_option: 0) for NULL, a printer off line
 * or a printer without scanner. */
int nuvara_scan_init(nuvara_ctx* ctx);
int nuvara_scan_get_option(nuvara_ctx* ctx, nuvara_scan_opt_e option, int* value);
int nuvara_scan_set_option(nuvara_ctx* ctx, nuvara_scan_opt_e option, int value);
int nuvara_scan_command(nuvara_ctx* ctx, const char* cmd, size_t cmdSize, char* reply, size_t replyMax);
int nuvara_scan_acquire(nuvara_ctx* ctx);
/* Copies the whole image into buffer (optional) and its size into *size
 * (optional): ask the size first with a NULL buffer. */
int nuvara_scan_get_image(nuvara_ctx* ctx, nuvara_scan_image_e image, char* buffer, size_t* size);
int nuvara_scan_save_image(nuvara_ctx* ctx, nuvara_scan_image_e image, const char* path);
int nuvara_scan_firmware_update(nuvara_ctx* ctx, const char* path);

#ifdef __cplusplus
}
#endif

#endif /* NUVARA_H */
