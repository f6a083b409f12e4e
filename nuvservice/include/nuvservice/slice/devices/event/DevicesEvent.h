#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace slice::devices {

// One change of the Devices slice's devices list, as its observers receive
// it: the kind of change, the printer's name and a copy of its device data,
// which the event owns.
class DevicesEvent
{
public:
    enum Type : std::int32_t
    {
        // A printer entered the list; the data is what was stored.
        Added = 0,
        // A printer is leaving the list; the data is its last stored dictionary.
        Removed = 1,
        // A printer's managed state or display name changed; the data is the new dictionary.
        Updated = 3,
    };

    // Takes the dictionary over (may be null).
    DevicesEvent(Type type, const std::string& keyId,
                 nuvcore::type::dictionary::StringStringDictionary* deviceData);
    virtual ~DevicesEvent();
    DevicesEvent(const DevicesEvent&) = delete;
    DevicesEvent& operator=(const DevicesEvent&) = delete;

    Type GetType() const { return type_; }
    // The printer's name (its device data's "Name").
    const std::string& GetKeyID() const { return keyId_; }
    // Still the event's own; valid while the event lives.
    nuvcore::type::dictionary::StringStringDictionary* GetDeviceData() const { return deviceData_.get(); }

private:
    Type type_;
    std::string keyId_;
    std::unique_ptr<nuvcore::type::dictionary::StringStringDictionary> deviceData_;
};

} // namespace slice::devices
