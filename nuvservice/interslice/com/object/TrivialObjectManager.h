#pragma once

#include <nuvservice/interslice/com/object/AbstractObjectManager.h>

#include <Poco/Mutex.h>

#include <string>

namespace interslice::com::object {

// A registry of one slot under one fixed id: it serves one call with one
// registered object at a time (a second registration replaces the first).
class TrivialObjectManager : public AbstractObjectManager
{
public:
    explicit TrivialObjectManager(nuvcore::transversal::IProviderTransversalObject* provider);
    ~TrivialObjectManager() override;

    int Initialize() override;
    int Register(Poco::Any* any, std::string* id) override;
    void Unregister(std::string id) override;
    int Get(std::string id, Poco::Any** out) override;

private:
    Poco::FastMutex mutex_;
    std::string id_;
    Poco::Any* slot_ = nullptr;
};

} // namespace interslice::com::object
