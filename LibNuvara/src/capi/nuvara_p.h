#pragma once

// Inside the device library only: what the interface functions stand on.

#include <nuvara/c/nuvara.h>
#include <nuvara/c/nuvara_settings.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace nuvara {
class Context;
class Device;
} // namespace nuvara

// Levels of the interface's log bridge.
typedef enum nuvara_log_e
{
    NUVARA_LOG_TRACE = 0,
    NUVARA_LOG_DEBUG = 1,
    NUVARA_LOG_INFO = 2,
    NUVARA_LOG_WARNING = 3,
    NUVARA_LOG_ERROR = 4 /* and any other value */
} nuvara_log_e;

// Writes message to the logger "LibNuvara" with the source file and line.
void _nuvara_log(nuvara_log_e level, const char* file, unsigned line, const char* message);
// The logger priority of a bridge level: 8, 7, 6, 4, else 3.
int _nuvara_log_priority(nuvara_log_e level);

// Connection guards. False for a null context.
// Whether the connection is open (no attempt to open it).
bool _nuvara_is_connected(nuvara::Context* ctx);
// Tries to open a closed connection and answers true whatever came of it.
bool _nuvara_maybe_connected(nuvara::Context* ctx);
// True when the connection is open or opens now.
bool _nuvara_ensure_connected(nuvara::Context* ctx);
// True when the connection is open or opens now and a scan session exists
// or can be made for it.
bool _nuvara_ensure_scan_session(nuvara::Context* ctx);
// True when the context has a print session, made now when needed.
bool _nuvara_ensure_print_session(nuvara::Context* ctx);
// Lets an existing print session read one printer setting again.
void _nuvara_print_sync_setting(nuvara::Context* ctx, nuvsettings_key_e key);

// Copies text into a fixed-width record field, cut to the width minus one
// and always zero-terminated.
template <std::size_t N>
void _nuvara_copy_text(char (&field)[N], const std::string& text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// One record of the device list: every text cut to its field.
void _nuvara_device_record(const nuvara::Device& device, nuvara_device_s* record);

extern "C" {
// Root logger presentation: syslog-numbered priority names, the pattern.
void _nuvara_log_journalctl_levels(void);
void _nuvara_log_set_pattern(const char* pattern);
// The catalogue's ribbon type of a printer-description code; -1 for none.
int _nuvara_ribbon_by_gpd_code(const char* code);
// The value of a rewritable-card name ("MBLUE"); MBLACK (0) for a name of
// no card.
int _nuvara_rw_card_by_name(const char* name);
// Switches the print-data processor's own log off.
void _nuvara_disable_nuvprn_logs(void);
// Raw transfers of a text-protocol channel; -1 without one (or through the
// service, which has no raw transfer).
int _nuvara_internal_read(nuvara_ctx* ctx, char* buffer, size_t size, int timeoutMs);
int _nuvara_internal_write(nuvara_ctx* ctx, const char* data, size_t size, int timeoutMs);
// The channel's cached status into *status (no printer traffic): the copy's
// result, -1 without a text-protocol connection.
int _nuvara_statuscpy(nuvara_ctx* ctx, nuvara_status_s* status);
// A settings handle of a model alone: no printer, no stores, every setting
// at its default. Freed with NuvSettings_Delete.
nuvsettings_ctx* _NuvSettings_Create_From_Model(nuvara_model_e model);
// One run of the ribbon rules (configuration and panels): 1 when it changed
// a setting, else 0 (0 for NULL).
int _NuvSettings_ApplyRibbonRules(nuvsettings_ctx* settings);
}
