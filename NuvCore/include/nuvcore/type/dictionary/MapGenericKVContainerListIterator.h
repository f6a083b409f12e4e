#pragma once

#include <nuvcore/IListIterator.h>
#include <nuvcore/type/dictionary/IGenericKVContainer.h>

#include <Poco/Any.h>

#include <map>
#include <string>
#include <vector>

namespace nuvcore::type::dictionary {

// A walk over a typed list's map (borrowed, may be null). The entries it hands
// out are its own and live until Reset() or its end.
class MapGenericKVContainerListIterator : public IListIterator<IGenericKVContainer*>
{
public:
    explicit MapGenericKVContainerListIterator(std::map<std::string, Poco::Any>* map);
    ~MapGenericKVContainerListIterator() override;
    MapGenericKVContainerListIterator(const MapGenericKVContainerListIterator&) = delete;
    MapGenericKVContainerListIterator& operator=(const MapGenericKVContainerListIterator&) = delete;

    void Reset() override;
    IGenericKVContainer* Next() override;
    bool HasNext() override;

private:
    void freeContainers();

    std::vector<IGenericKVContainer*> handedOut_;
    std::map<std::string, Poco::Any>* map_;
    std::map<std::string, Poco::Any>::iterator next_;
};

class MapGenericKVContainerListIteratorFactory
{
public:
    // The caller deletes the iterator.
    static IListIterator<IGenericKVContainer*>* Build(std::map<std::string, Poco::Any>* map);
};

} // namespace nuvcore::type::dictionary
