#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include "discovery/Discovery.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceFinder.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr auto kDiscoveryPoll = std::chrono::milliseconds(250);
// The variable model list ends with 0; more models than exist means the 0
// is missing.
constexpr std::size_t kMaxModelArguments = 256;

struct Collection
{
    nuvara_netdevice_s** devices = nullptr;
    std::size_t max = 0;
    int count = 0;
    std::mutex mutex;
};

void collect(nuvara_netdevice_s* device, void* data)
{
    auto* collection = static_cast<Collection*>(data);
    const std::lock_guard<std::mutex> lock(collection->mutex);
    if (device != nullptr && static_cast<std::size_t>(collection->count) < collection->max) {
        *collection->devices[collection->count] = *device;
        ++collection->count;
    }
}

nuvara::Context* contextOf(nuvara_ctx* ctx)
{
    return static_cast<nuvara::Context*>(ctx);
}

} // namespace

void _nuvara_device_record(const nuvara::Device& device, nuvara_device_s* record)
{
    _nuvara_copy_text(record->id, device.id());
    _nuvara_copy_text(record->name, device.name());
    _nuvara_copy_text(record->displayName, device.displayName());
    _nuvara_copy_text(record->uri, device.uri());
    record->mark = device.mark();
    record->model = device.model();
    record->isSupervised = device.isSupervised();
    record->isOnline = device.isOnline();
    record->link = device.link();
    _nuvara_copy_text(record->driverVersion, device.driverVersion());
}

extern "C" {

int nuvara_get_devices(nuvara_device_s** devices, ...)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_get_devices(devices=" << static_cast<const void*>(devices) << ")";
    if (devices == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    std::vector<nuvara_model_e> models;
    va_list arguments;
    va_start(arguments, devices);
    for (int model = va_arg(arguments, int); model != 0 && models.size() < kMaxModelArguments;
         model = va_arg(arguments, int)) {
        models.push_back(static_cast<nuvara_model_e>(model));
    }
    va_end(arguments);

    *devices = nullptr;
    const std::vector<nuvara::Device> found = nuvara::DeviceFinder::findAll(models, true);
    if (found.empty()) {
        return 0;
    }
    auto* records = static_cast<nuvara_device_s*>(std::calloc(found.size(), sizeof(nuvara_device_s)));
    if (records == nullptr) {
        return NUVARA_RC_SYSTEM_ERROR;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        _nuvara_device_record(found[i], &records[i]);
    }
    *devices = records;
    return static_cast<int>(found.size());
}

void nuvara_free_devices(nuvara_device_s* devices)
{
    std::free(devices);
}

nuvara_mark_e nuvara_get_mark(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr && ctx->connection() != nullptr ? ctx->connection()->mark()
                                                          : NUVARA_MARK_INVALIDMARK;
}

nuvara_model_e nuvara_get_model(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr && ctx->connection() != nullptr ? ctx->connection()->model()
                                                          : NUVARA_MODEL_INVALIDMODEL;
}

const char* nuvara_get_mark_name(nuvara_mark_e mark)
{
    return nuvara::Device::toString(mark).c_str();
}

const char* nuvara_get_model_name(nuvara_model_e model)
{
    return nuvara::Device::toString(model, false).c_str();
}

int nuvara_discovery_start(nuvara_discovery_cb callback, void* data)
{
    const int rc = nuvara::Discovery::get()->start(callback, data) ? 0 : NUVARA_RC_EUNDEFINED;
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
        << "nuvara_discover_start(cb=" << reinterpret_cast<const void*>(callback) << ", data=" << data
        << ") => " << rc;
    return rc;
}

void nuvara_discovery_stop(void)
{
    nuvara::Discovery::get()->stop();
}

int nuvara_discovery_get_devices(nuvara_netdevice_s** devices, size_t max, int timeout)
{
    if (devices == nullptr && max > 0) {
        return NUVARA_RC_EPARAMS;
    }
    Collection collection;
    collection.devices = devices;
    collection.max = max;
    // Another caller's discovery delivers to its own callback: taking it over
    // would report nothing, and stopping it would end that caller's run.
    switch (nuvara::Discovery::get()->startIfStopped(collect, &collection)) {
    case nuvara::Discovery::START_STARTED:
        break;
    case nuvara::Discovery::START_RUNNING:
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "nuvara_discovery_get_devices(): another discovery runs => NUVARA_RC_SYSTEM_EBUSY";
        return NUVARA_RC_SYSTEM_EBUSY;
    case nuvara::Discovery::START_FAILED:
        // A server that listens but could not send still runs on our
        // callback: stop it before the collection goes away.
        nuvara::Discovery::get()->stop();
        return NUVARA_RC_SYSTEM_ENETWORK;
    }
    const nuvara::Timeout deadline(timeout);
    for (;;) {
        nuvcore::Clock::sleepFor(kDiscoveryPoll);
        const std::lock_guard<std::mutex> lock(collection.mutex);
        if (static_cast<std::size_t>(collection.count) >= collection.max || deadline.remainingMs() <= 0) {
            break;
        }
    }
    // Stopping waits for the answers being read, so no callback runs on the
    // collection afterwards.
    nuvara::Discovery::get()->stop();
    const std::lock_guard<std::mutex> lock(collection.mutex);
    return collection.count;
}

namespace {

int logged(const char* name, nuvara_ctx* handle, const char* argument, long long value, int rc)
{
    auto line = NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG);
    line << name << "(ctx=" << handle;
    if (argument != nullptr) {
        line << argument << value;
    }
    line << ") => " << rc;
    return rc;
}

} // namespace

int nuvara_set_input_tray(nuvara_ctx* handle, nuvara_intray_e tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx) ? ctx->connection()->setInputTray(tray, ctx->timeout())
                                                 : NUVARA_RC_PRINTER_ENOCOM;
    if (rc == 0) {
        _nuvara_print_sync_setting(ctx, NUVSETTINGS_KEY_GInputTray);
    }
    return logged("nuvara_set_input_tray", handle, ", tray=", tray, rc);
}

int nuvara_get_input_tray(nuvara_ctx* handle, nuvara_intray_e* tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx) ? ctx->connection()->getInputTray(tray, ctx->timeout())
                                                 : NUVARA_RC_PRINTER_ENOCOM;
    return logged("nuvara_get_input_tray", handle, nullptr, 0, rc);
}

int nuvara_set_output_tray(nuvara_ctx* handle, nuvara_outtray_e tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->setOutputTray(tray, false, ctx->timeout())
                       : NUVARA_RC_PRINTER_ENOCOM;
    if (rc == 0) {
        _nuvara_print_sync_setting(ctx, NUVSETTINGS_KEY_GOutputTray);
    }
    return logged("nuvara_set_output_tray", handle, ", tray=", tray, rc);
}

int nuvara_get_output_tray(nuvara_ctx* handle, nuvara_outtray_e* tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->getOutputTray(tray, false, ctx->timeout())
                       : NUVARA_RC_PRINTER_ENOCOM;
    return logged("nuvara_get_output_tray", handle, nullptr, 0, rc);
}

int nuvara_set_error_tray(nuvara_ctx* handle, nuvara_outtray_e tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->setOutputTray(tray, true, ctx->timeout())
                       : NUVARA_RC_PRINTER_ENOCOM;
    if (rc == 0) {
        _nuvara_print_sync_setting(ctx, NUVSETTINGS_KEY_GRejectBox);
    }
    return logged("nuvara_set_error_tray", handle, ", tray=", tray, rc);
}

int nuvara_get_error_tray(nuvara_ctx* handle, nuvara_outtray_e* tray)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx)
                       ? ctx->connection()->getOutputTray(tray, true, ctx->timeout())
                       : NUVARA_RC_PRINTER_ENOCOM;
    return logged("nuvara_get_error_tray", handle, nullptr, 0, rc);
}

int nuvara_set_card_pos(nuvara_ctx* handle, nuvara_pos_e pos)
{
    nuvara::Context* ctx = contextOf(handle);
    const int rc = _nuvara_ensure_connected(ctx) ? ctx->connection()->setCardPosition(pos, ctx->timeout())
                                                 : NUVARA_RC_PRINTER_ENOCOM;
    return logged("nuvara_set_card_pos", handle, ", pos=", pos, rc);
}

int nuvara_insert(nuvara_ctx* ctx)
{
    return nuvara_set_card_pos(ctx, NUVARA_POS_INSERT);
}

int nuvara_eject(nuvara_ctx* ctx)
{
    return nuvara_set_card_pos(ctx, NUVARA_POS_EJECT);
}

int nuvara_reject(nuvara_ctx* ctx)
{
    return nuvara_set_card_pos(ctx, NUVARA_POS_REJECT);
}

} // extern "C"
