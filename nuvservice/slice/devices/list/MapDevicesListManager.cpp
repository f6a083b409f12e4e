#include "slice/devices/list/MapDevicesListManager.h"

#include "slice/ErrorCode.h"
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

namespace slice::devices {

using nuvcore::ErrorCode;

MapDevicesListManager::MapDevicesListManager()
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

MapDevicesListManager::~MapDevicesListManager()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        Poco::Mutex::ScopedLock guard(lock_);
        for (auto& entry : devices_) {
            nuvcore::MemTrace::free(typeid(Dictionary*), entry.second.get());
        }
        devices_.clear();
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

int MapDevicesListManager::Add(const std::string& name, Dictionary* dictionary)
{
    Poco::Mutex::ScopedLock guard(lock_);
    if (dictionary == nullptr || devices_.count(name) != 0) {
        return ErrorCode::kFailed;
    }
    devices_.emplace(name, std::unique_ptr<Dictionary>(dictionary));
    return ErrorCode::kOk;
}

void MapDevicesListManager::Remove(const std::string& name)
{
    Poco::Mutex::ScopedLock guard(lock_);
    const auto entry = devices_.find(name);
    if (entry == devices_.end()) {
        return;
    }
    nuvcore::MemTrace::free(typeid(Dictionary*), entry->second.get());
    devices_.erase(entry);
}

int MapDevicesListManager::Update(const std::string& name, Dictionary* dictionary)
{
    Poco::Mutex::ScopedLock guard(lock_);
    const auto entry = devices_.find(name);
    if (entry == devices_.end() || dictionary == nullptr) {
        return ErrorCode::kFailed;
    }
    std::unique_ptr<Dictionary> copy(dictionary->clone());
    nuvcore::MemTrace::alloc(typeid(Dictionary*), copy.get());
    nuvcore::MemTrace::free(typeid(Dictionary*), entry->second.get());
    entry->second = std::move(copy);
    return ErrorCode::kOk;
}

std::unique_ptr<MapDevicesListManager::Dictionary> MapDevicesListManager::Get(const std::string& name)
{
    Poco::Mutex::ScopedLock guard(lock_);
    const auto entry = devices_.find(name);
    if (entry == devices_.end()) {
        return nullptr;
    }
    return std::unique_ptr<Dictionary>(entry->second->clone());
}

std::unique_ptr<MapDevicesListManager::Iterator> MapDevicesListManager::CreateIterator()
{
    Poco::Mutex::ScopedLock guard(lock_);
    auto items = std::make_unique<Iterator::Items>();
    for (const auto& [name, dictionary] : devices_) {
        Dictionary* copy = dictionary->clone();
        nuvcore::MemTrace::alloc(typeid(Dictionary*), copy);
        items->emplace(name, copy);
    }
    return std::make_unique<Iterator>(items.release());
}

} // namespace slice::devices
