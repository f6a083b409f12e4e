#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <QObject>

#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace slice::device {

// What the Device slice's observers share: the object provider and the
// slice's outgoing entry point, and their registration with the slice they
// follow (the observer's own method name, as text, pushed to that slice's
// registration method).
class SliceObserver : public QObject
{
    Q_OBJECT

public:
    explicit SliceObserver(QObject* parent = nullptr);

    // Stores both (not owned); true.
    bool Initialize(nuvcore::transversal::IProviderTransversalObject* provider,
                    nuvcore::slice::IOutSliceEntryPoint* entryPoint);

protected:
    // False without a provider, an entry point or an object registry, when the
    // in-object cannot be registered, or when the push does not answer 0.
    bool RegisterWith(const std::string& targetSlice, nuvcore::slice::SliceMethodType method,
                      const std::string& observerMethod);

private:
    nuvcore::transversal::IProviderTransversalObject* provider_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* entryPoint_ = nullptr;
};

} // namespace slice::device
