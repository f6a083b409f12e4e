#pragma once

#include <nuvara/c/nuvara_settings.h>

namespace nuvara {

class Setting;

// A setting store of one connector (the printer, the CUPS queue, a
// configuration file, a file of its own). Stores run in the caller's thread
// and keep no lock; each belongs to one settings manager.
class SettingIo
{
public:
    explicit SettingIo(nuvsettings_connector_e connector) : _connector(connector) {}
    virtual ~SettingIo();

    SettingIo(const SettingIo&) = delete;
    SettingIo& operator=(const SettingIo&) = delete;

    // The store's connector.
    virtual nuvsettings_connector_e GetType() const;
    // False for null; otherwise true when every bit of the store's connector
    // is in the setting's connector mask.
    virtual bool IsCompatible(const Setting* setting) const;

private:
    nuvsettings_connector_e _connector;
};

} // namespace nuvara
