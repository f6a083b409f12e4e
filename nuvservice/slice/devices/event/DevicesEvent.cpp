#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <nuvcore/MemTrace.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

namespace slice::devices {

DevicesEvent::DevicesEvent(Type type, const std::string& keyId,
                           nuvcore::type::dictionary::StringStringDictionary* deviceData)
    : type_(type), keyId_(keyId), deviceData_(deviceData)
{
}

DevicesEvent::~DevicesEvent()
{
    if (deviceData_ != nullptr) {
        nuvcore::MemTrace::free(typeid(nuvcore::type::dictionary::StringStringDictionary*),
                                deviceData_.get());
    }
}

} // namespace slice::devices
