#include <nuvservice/interslice/com/object/AbstractObjectManager.h>

#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <map>
#include <string>
#include <vector>

namespace interslice::com::object {

AbstractObjectManager::AbstractObjectManager(nuvcore::transversal::IProviderTransversalObject* provider)
    : provider_(provider)
{
}

AbstractObjectManager::~AbstractObjectManager() = default;

namespace {

// Deletes the object when `any` holds a T*; true when it did hold one.
template <typename T>
bool deleteHeld(Poco::Any* any)
{
    if (any->type() != typeid(T*))
        return false;
    delete Poco::AnyCast<T*>(*any);
    return true;
}

} // namespace

void AbstractObjectManager::Delete(Poco::Any* any)
{
    if (any == nullptr || any->empty())
        return;
    using VectorMap = std::map<std::string, std::vector<std::string>*>;
    using MapMap = std::map<std::string, std::map<std::string, std::string>*>;
    if (any->type() == typeid(VectorMap*)) {
        VectorMap* map = Poco::AnyCast<VectorMap*>(*any);
        if (map != nullptr) {
            for (auto& entry : *map)
                delete entry.second;
        }
        delete map;
        return;
    }
    if (any->type() == typeid(MapMap*)) {
        MapMap* map = Poco::AnyCast<MapMap*>(*any);
        if (map != nullptr) {
            for (auto& entry : *map)
                delete entry.second;
        }
        delete map;
        return;
    }
    if (any->type() == typeid(nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject*)) {
        auto* answer = Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject*>(*any);
        if (answer != nullptr)
            delete[] answer->data;
        delete answer;
        return;
    }
    // The status answer record only: its map belongs to whoever took it.
    deleteHeld<std::string>(any) || deleteHeld<std::vector<std::string>>(any) ||
        deleteHeld<std::map<std::string, std::string>>(any) || deleteHeld<std::vector<unsigned char>>(any) ||
        deleteHeld<std::map<std::string, Poco::Any>>(any) ||
        deleteHeld<nuvcore::type::dictionary::StringStringDictionary>(any) || deleteHeld<bool>(any) ||
        deleteHeld<nuvcore::slice::SlicesDevices_Status_AnswerFromGetObject>(any);
}

} // namespace interslice::com::object
