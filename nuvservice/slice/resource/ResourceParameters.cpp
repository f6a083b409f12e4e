/*
 * Tells LifeLine when an object is made and destroyed, and changes the users count and lock token
 * of one resource.
 */
#include "slice/resource/ResourceParameters.h"

#include <nuvcore/bundle/LifeLine.h>

#include <typeinfo>

namespace slice::resource {

ResourceParameters::ResourceParameters(bool persistent) : persistent_(persistent)
{
    nuvcore::LifeLine::construct(typeid(ResourceParameters), this);
}

ResourceParameters::~ResourceParameters()
{
    // Both calls name this class, also when the object is of a derived one.
    nuvcore::LifeLine::startDestruct(typeid(ResourceParameters), this);
    nuvcore::LifeLine::destruct(typeid(ResourceParameters), this);
}

void ResourceParameters::decrementCounter()
{
    // The count is unsigned: 0 minus 1 would wrap to 4294967295.
    if (counter_ > 0) {
        --counter_;
    }
}

void ResourceParameters::setLockToken(const std::string* token)
{
    lockToken_ = token != nullptr ? *token : std::string();
}

} // namespace slice::resource
