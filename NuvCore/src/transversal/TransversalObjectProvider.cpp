#include <nuvcore/transversal/TransversalObjectProvider.h>

namespace nuvcore::transversal {

TransversalObjectProvider::TransversalObjectProvider(std::map<std::string, std::string>*) {}

TransversalObjectProvider::~TransversalObjectProvider() = default;

int TransversalObjectProvider::Initialize()
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    initialised_ = 1;
    return 0;
}

int TransversalObjectProvider::AddItem(const std::string& name, void* object)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_ != 1)
        return 1;
    return items_.emplace(name, object).second ? 0 : 1;
}

int TransversalObjectProvider::RemoveItem(const std::string& name)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_ != 1)
        return 1;
    return items_.erase(name) == 1 ? 0 : 1;
}

int TransversalObjectProvider::UpdateItem(const std::string& name, void* object)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_ != 1)
        return 1;
    auto it = items_.find(name);
    if (it == items_.end())
        return 1;
    it->second = object;
    return 0;
}

void* TransversalObjectProvider::GetItem(const std::string& name)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_ != 1)
        return nullptr;
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

} // namespace nuvcore::transversal
