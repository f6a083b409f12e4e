#pragma once

#include <nuvcore/IObjectManager.h>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace interslice::com::object {

// What both registries share: the initialised flag, the provider they were
// built with and the typed Delete of call results.
class AbstractObjectManager : public nuvcore::IObjectManager
{
public:
    explicit AbstractObjectManager(nuvcore::transversal::IProviderTransversalObject* provider);
    ~AbstractObjectManager() override;

    void Delete(Poco::Any* any) override;

protected:
    bool initialised_ = false;
    nuvcore::transversal::IProviderTransversalObject* provider_;
};

} // namespace interslice::com::object
