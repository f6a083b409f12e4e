#pragma once

#include <nuvara/settings/SettingIo/CompositeStores.h>
#include <nuvara/settings/SettingIo/SettingReader.h>

namespace nuvara {

// Reads a setting from the first selected store that holds it (connector
// COMPOSITE). Owns every registered reader; stores are registered first and
// selected afterwards.
class CompositeSettingReader : public SettingReader
{
public:
    CompositeSettingReader() : SettingReader(NUVSETTINGS_CONNECTOR_COMPOSITE) {}
    ~CompositeSettingReader() override;

    // Registers the reader (taking it over) under the connector and returns
    // it; a reader registered there before is destroyed and leaves the
    // selection.
    SettingReader* AddReader(nuvsettings_connector_e connector, SettingReader* reader);
    // Selects the registered readers whose connector lies within the mask
    // (aliases widened), in ascending connector order.
    void SelectReaders(int mask);

    // At least one selected reader is compatible with the setting.
    bool IsCompatible(const Setting* setting) const override;
    // The first compatible selected reader's answer; its failure is logged
    // "Get: error getting <key>" and no other reader is asked. False when
    // none is compatible.
    bool Get(Setting* setting) override;

private:
    CompositeStores<SettingReader> _readers;
};

} // namespace nuvara
