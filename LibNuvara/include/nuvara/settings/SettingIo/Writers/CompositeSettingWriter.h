#pragma once

#include <nuvara/settings/SettingIo/CompositeStores.h>
#include <nuvara/settings/SettingIo/SettingWriter.h>

namespace nuvara {

// Writes a setting to the first selected store that holds it (connector
// COMPOSITE). Owns every registered writer; stores are registered first and
// selected afterwards.
class CompositeSettingWriter : public SettingWriter
{
public:
    CompositeSettingWriter() : SettingWriter(NUVSETTINGS_CONNECTOR_COMPOSITE) {}
    ~CompositeSettingWriter() override;

    // Registers the writer (taking it over) under the connector and returns
    // it; a writer registered there before is destroyed and leaves the
    // selection.
    SettingWriter* AddWriter(nuvsettings_connector_e connector, SettingWriter* writer);
    // Selects the registered writers whose connector lies within the mask
    // (aliases widened), in ascending connector order.
    void SelectWriters(int mask);

    // At least one selected writer is compatible with the setting.
    bool IsCompatible(const Setting* setting) const override;
    // The first compatible selected writer's answer; its failure is logged
    // "Set: error setting <key>" (a busy store's refusal, a warning "Set:
    // <key> not written while the store is busy"), kept as LastError (the writer's reason, or
    // EFAILED, with the writer's connector) and no other writer is asked.
    // False, with LastError OK, when none is compatible.
    bool Set(Setting* setting) override;

private:
    CompositeStores<SettingWriter> _writers;
};

} // namespace nuvara
