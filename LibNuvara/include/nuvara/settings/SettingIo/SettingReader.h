#pragma once

#include <nuvara/settings/SettingIo/SettingIo.h>

namespace nuvara {

// A store that reads settings.
class SettingReader : public SettingIo
{
public:
    explicit SettingReader(nuvsettings_connector_e connector) : SettingIo(connector) {}
    ~SettingReader() override;

    // Stores the value read into the record and answers true; on failure
    // answers false and the record keeps its value. May block on the store.
    virtual bool Get(Setting* setting) = 0;
};

} // namespace nuvara
