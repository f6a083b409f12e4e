#pragma once

#include <nuvara/settings/SettingIo/SettingIo.h>

namespace nuvara {

// A store that writes settings.
class SettingWriter : public SettingIo
{
public:
    explicit SettingWriter(nuvsettings_connector_e connector) : SettingIo(connector) {}
    ~SettingWriter() override;

    // Writes the record's current value; true once the store holds it. May
    // block on the store.
    virtual bool Set(Setting* setting) = 0;
};

} // namespace nuvara
