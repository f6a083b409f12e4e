#pragma once

#include <nuvara/settings/SettingIo/SettingIo.h>

#include <string>

namespace nuvara {

// Why a store did not take a value.
struct SettingWriteError
{
    nuvsettings_write_error_e code = NUVSETTINGS_WRITE_OK;
    // The store that failed.
    nuvsettings_connector_e store = NUVSETTINGS_CONNECTOR_UNKNOWN;
    // The store's own words (for the CUPS queue the server's status text);
    // may be empty.
    std::string detail;
};

// A store that writes settings.
class SettingWriter : public SettingIo
{
public:
    explicit SettingWriter(nuvsettings_connector_e connector) : SettingIo(connector) {}
    ~SettingWriter() override;

    // Writes the record's current value; true once the store holds it. May
    // block on the store.
    virtual bool Set(Setting* setting) = 0;

    // Why the last Set failed, as far as the store tells: code OK when it
    // succeeded or the store gives no reason.
    const SettingWriteError& LastError() const { return _lastError; }
    void ClearLastError() { _lastError = {}; }

protected:
    // Keeps why a Set fails, naming this store; false, for "return Refuse(...)".
    bool Refuse(nuvsettings_write_error_e code, const std::string& detail = {});
    void SetLastError(const SettingWriteError& error) { _lastError = error; }

private:
    SettingWriteError _lastError;
};

} // namespace nuvara
