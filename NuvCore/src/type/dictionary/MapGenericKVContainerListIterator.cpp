/*
 * Walks a string-to-Any map and wraps one entry at a time as a key/value container. The iterator
 * keeps ownership of each container it hands out, so callers must not delete them and must drop
 * their pointers before a Reset or the iterator's destruction. The map itself is borrowed and has
 * to outlive the iterator.
 */
#include <nuvcore/type/dictionary/MapGenericKVContainerListIterator.h>

#include "type/dictionary/GenericKVContainerManager.h"
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>

namespace nuvcore::type::dictionary {

MapGenericKVContainerListIterator::MapGenericKVContainerListIterator(std::map<std::string, Poco::Any>* map)
    : map_(map)
{
    if (map_ != nullptr)
        next_ = map_->begin();
}

MapGenericKVContainerListIterator::~MapGenericKVContainerListIterator()
{
    LifeLine::startDestruct(typeid(*this), this);
    freeContainers();
    LifeLine::destruct(typeid(*this), this);
}

void MapGenericKVContainerListIterator::freeContainers()
{
    for (IGenericKVContainer* container : handedOut_) {
        MemTrace::free(typeid(container), container);
        delete container;
    }
    handedOut_.clear();
}

void MapGenericKVContainerListIterator::Reset()
{
    if (map_ == nullptr)
        return;
    freeContainers();
    next_ = map_->begin();
}

bool MapGenericKVContainerListIterator::HasNext()
{
    // The null test comes first because next_ is not positioned when there is no map.
    return map_ != nullptr && next_ != map_->end();
}

IGenericKVContainer* MapGenericKVContainerListIterator::Next()
{
    if (!HasNext())
        return nullptr;
    // Build gets the addresses of the node's own key and value; the const_cast is needed because
    // map keys are const.
    IGenericKVContainer* container =
        GenericKVContainerManagerFactory::Build(const_cast<std::string*>(&next_->first), &next_->second);
    MemTrace::alloc(typeid(container), container);
    handedOut_.push_back(container);
    ++next_;
    return container;
}

IListIterator<IGenericKVContainer*>*
MapGenericKVContainerListIteratorFactory::Build(std::map<std::string, Poco::Any>* map)
{
    return new MapGenericKVContainerListIterator(map);
}

} // namespace nuvcore::type::dictionary
