#pragma once

#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace nuvara {

// The registered stores of a composite reader or writer, one per connector,
// and the selected ones in ascending connector order. Owns the stores.
template <typename Store>
class CompositeStores
{
public:
    // Registers `store` under `connector`, destroying a store registered there
    // before; the destroyed store also leaves the selection, so that nothing
    // refers to it (the new store is selected by the next Select). A null
    // store, or the one already registered there, changes nothing.
    Store* Add(nuvsettings_connector_e connector, Store* store)
    {
        if (store == nullptr) {
            return nullptr;
        }
        std::unique_ptr<Store>& slot = _stores[connector];
        if (slot.get() != store) {
            _selected.erase(std::remove(_selected.begin(), _selected.end(), slot.get()), _selected.end());
            slot.reset(store);
        }
        return store;
    }

    // The stores whose connector has no bit outside `mask` (aliases widened),
    // in ascending connector order.
    void Select(int mask)
    {
        _selected.clear();
        SettingsUtils::expandAliases(&mask);
        for (const auto& [connector, store] : _stores) {
            if ((static_cast<int>(connector) & ~mask) == 0) {
                _selected.push_back(store.get());
            }
        }
    }

    // The first selected store compatible with the setting, or null.
    Store* Find(const Setting* setting) const
    {
        for (Store* store : _selected) {
            if (store->IsCompatible(setting)) {
                return store;
            }
        }
        return nullptr;
    }

    // The first compatible store does the work; a failure is logged with
    // `format` ("%s" the key name; not logged when null) and no other store
    // is asked. False without a message when no selected store is compatible.
    template <typename Operation>
    bool Dispatch(Setting* setting, Operation operation, const char* format) const
    {
        Store* store = Find(setting);
        if (store == nullptr) {
            return false;
        }
        if (operation(*store, setting)) {
            return true;
        }
        if (format != nullptr) {
            const char* name = setting->GetKeyName();
            nuvcore::LogMessage("LibNuvara", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
                .log(format, std::string(name != nullptr ? name : ""));
        }
        return false;
    }

    const std::vector<Store*>& Selected() const { return _selected; }

private:
    std::map<nuvsettings_connector_e, std::unique_ptr<Store>> _stores;
    std::vector<Store*> _selected;
};

} // namespace nuvara
