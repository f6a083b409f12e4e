#pragma once

#include <nuvcore/type/dictionary/StringObjectPtrDictionaryIterator.h>

#include <Poco/Mutex.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace slice::devices {

// The devices list: one device-data dictionary per printer name (byte-wise
// order, case-sensitive), owned by the list. Every operation holds the
// list's own recursive mutex from start to end, copies included; what it
// hands out is always a copy. Lock failures raise Poco::SystemException.
class MapDevicesListManager
{
public:
    using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
    using Iterator = nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>;

    MapDevicesListManager();
    ~MapDevicesListManager();
    MapDevicesListManager(const MapDevicesListManager&) = delete;
    MapDevicesListManager& operator=(const MapDevicesListManager&) = delete;

    // Takes the dictionary over under the name: 0. 1, and the dictionary
    // stays the caller's, when it is null or the name is present.
    int Add(const std::string& name, Dictionary* dictionary);
    // Frees the printer's dictionary; nothing for a name not present.
    void Remove(const std::string& name);
    // Replaces the stored dictionary by a copy of the given one (which stays
    // the caller's): 0. 1 for a name not present or a null dictionary.
    int Update(const std::string& name, Dictionary* dictionary);
    // A new copy of the printer's dictionary, or null.
    std::unique_ptr<Dictionary> Get(const std::string& name);
    // A new snapshot walk over copies of every dictionary, in name order.
    std::unique_ptr<Iterator> CreateIterator();

private:
    Poco::Mutex lock_;
    std::map<std::string, std::unique_ptr<Dictionary>> devices_;
};

} // namespace slice::devices
