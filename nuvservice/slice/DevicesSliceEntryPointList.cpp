// The Devices slice's answers about the whole list: GetList with its two
// filter forms and GetNotifInfo.

#include <nuvservice/slice/DevicesSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/devices/DevicesManager.h"
#include "slice/devices/DevicesWrapper.h"
#include "slice/devices/list/DictionaryFilter.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringObjectPtrDictionarySelector.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <Poco/DateTimeFormatter.h>
#include <Poco/Exception.h>
#include <Poco/Timestamp.h>

#include <vector>

namespace slice {

using nuvcore::ErrorCode;

namespace {

using Keys = nuvcore::type::DeviceDataManagerFactory;
using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using TextMap = std::map<std::string, std::string>;
using DevicesMap = std::map<std::string, TextMap*>;
using ListFilter = std::map<std::string, std::vector<std::string>*>;
using OperatorFilter = std::map<std::string, TextMap*>;
using Matcher = nuvcore::IItemMatcher<Poco::Any*>;
using MatcherPtr = std::unique_ptr<Matcher>;
namespace dictionary = nuvcore::type::dictionary;

using DevicesMapOwner = devices::list::DictionaryFilter::Answer;

// Inserts the entry under the printer's name; an equal name keeps its first entry.
void insertEntry(DevicesMap& devices, const std::string& name, std::unique_ptr<TextMap> entry)
{
    // When the name is already present, emplace inserts nothing and the unique_ptr still owns the
    // entry, so the duplicate is freed on return. Releasing only after a successful insert also
    // means that an emplace that throws leaks nothing.
    if (devices.emplace(name, entry.get()).second) {
        entry.release();
    }
}

// The whole list and both filter forms insert through here, so their answers are keyed by the same
// value of the device data.
void insertDevice(DevicesMap& devices, Dictionary& data)
{
    devices::list::DictionaryFilter::insertCopy(devices, Keys::_cstIDeviceDataKeyName, data);
}

} // namespace

// Sorts the in object into one of three forms before any work starts: empty for the whole list, a
// list filter, or an operator filter. The out object is assigned only after the last step has
// succeeded, so a failure return leaves it as it was.
int DevicesSliceEntryPoint::_GetListHandler(nuvcore::IObjectManager* registry,
                                            nuvcore::slice::SliceMethodType method,
                                            const std::string& inObjectId, const std::string& outObjectId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_GetInOut(registry, method, inObjectId, outObjectId, &in, &out)) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    const bool whole = in->empty();
    // The type must be exactly this pointer type, and a typed null pointer is refused too because
    // the filter is dereferenced below. An Any holding a null ListFilter* makes all three flags
    // false and is answered with kDevicesInvalidParameters (17).
    const bool byList =
        !whole && in->type() == typeid(ListFilter*) && Poco::AnyCast<ListFilter*>(*in) != nullptr;
    const bool byOperator =
        !whole && in->type() == typeid(OperatorFilter*) && Poco::AnyCast<OperatorFilter*>(*in) != nullptr;
    if (!whole && !byList && !byOperator) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
        return ErrorCode::kDevicesInvalidParameters;
    }
    // Chosen out here because _Guarded takes the text as an argument; it tells the three forms
    // apart in the log, for example "[exception 3]" for an operator filter.
    const char* exception = whole ? "[exception 1]" : (byList ? "[exception 2]" : "[exception 3]");
    return _Guarded(method, exception, ErrorCode::kDevicesGetListFailed, [&] {
        DevicesMapOwner devices;
        // Declared before the matcher: locals are destroyed in reverse order, so the matcher goes
        // before the conditions that built it.
        devices::list::DictionaryFilter conditions;
        MatcherPtr matcher;
        bool refusedFirst = true;
        if (byList) {
            matcher = conditions.byList(*Poco::AnyCast<ListFilter*>(*in));
        } else if (byOperator) {
            matcher = conditions.byOperator(*Poco::AnyCast<OperatorFilter*>(*in), &refusedFirst);
        }
        // A null matcher is normal for the whole list, which uses none; for a filter it means that
        // no matcher could be built from the conditions.
        if (!whole && matcher == nullptr) {
            _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method,
                     byList ? "[cannot create object 1]" : "[cannot create object 5]");
            return ErrorCode::kDevicesGetListFailed;
        }
        // While the manager is stopping or being destroyed there is no
        // snapshot: the answer is an empty map.
        std::unique_ptr<devices::DevicesManager::Iterator> snapshot = _Manager().BuildIterator();
        if (snapshot != nullptr && whole) {
            while (Dictionary* data = snapshot->Next()) {
                insertDevice(*devices.map, *data);
            }
        } else if (snapshot != nullptr) {
            // The selector gets bare pointers to the snapshot and the matcher, which are declared
            // earlier and so outlive it.
            dictionary::StringObjectPtrDictionarySelector<Dictionary> selector(snapshot.get(), matcher.get());
            std::unique_ptr<std::vector<Dictionary*>> selected = selector.select();
            // Null is a failure, but an empty vector is a valid result: the loop below then does
            // nothing and the answer is an empty map with kOk.
            if (selected == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method,
                         byList ? "[cannot create object 3]" : "[cannot create object 7]");
                return ErrorCode::kDevicesGetListFailed;
            }
            // The vector holds bare pointers, so dropping it deletes no dictionary; the entries
            // are inserted while the snapshot is still alive.
            for (Dictionary* data : *selected) {
                insertDevice(*devices.map, *data);
            }
        }
        *out = devices.release();
        return ErrorCode::kOk;
    });
}

// Takes no filter, so the in object must be empty. The answer is all or nothing: one printer whose
// state or event cannot be read fails the call, and the entries gathered so far never reach the
// out object.
int DevicesSliceEntryPoint::_GetNotifInfoHandler(nuvcore::IObjectManager* registry,
                                                 nuvcore::slice::SliceMethodType method,
                                                 const std::string& inObjectId,
                                                 const std::string& outObjectId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_GetInOut(registry, method, inObjectId, outObjectId, &in, &out)) {
        return ErrorCode::kDevicesInvalidParameters;
    }
    if (!in->empty()) {
        _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[incorrect type for in object]");
        return ErrorCode::kDevicesInvalidParameters;
    }
    return _Guarded(method, "[exception 1]", ErrorCode::kDevicesGetNotifInfoFailed, [&] {
        DevicesMapOwner devices;
        std::unique_ptr<devices::DevicesManager::Iterator> snapshot = _Manager().BuildIterator();
        // A null snapshot ends the loop at once, which gives an empty map and kOk, as in GetList.
        while (Dictionary* data = snapshot == nullptr ? nullptr : snapshot->Next()) {
            // Taken anew for each printer, before its state and event are read, so the entries of
            // one answer may carry different times. Poco formats the timestamp in UTC.
            const std::string timeStamp =
                Poco::DateTimeFormatter::format(Poco::Timestamp(), "%Y-%m-%dT%H:%M:%S%z");
            std::string name = data->getValue(Keys::_cstIDeviceDataKeyName, "");
            std::unique_ptr<TextMap> entry = _Manager().GetDeviceState(&name);
            if (entry == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[Cannot get Device State]");
                return ErrorCode::kDevicesGetNotifInfoFailed;
            }
            std::unique_ptr<std::string> event = _Manager().GetDeviceUnexpectedEvent(&name);
            if (event == nullptr) {
                _LogLine(Poco::Message::PRIO_ERROR, __LINE__, method, "[Cannot get Device Unexpected Event]");
                return ErrorCode::kDevicesGetNotifInfoFailed;
            }
            // emplace keeps a value that is already there: if the state map came with a "Model" of
            // its own, that one stays. The same holds for the three keys below.
            entry->emplace("Model", data->getValue(Keys::_cstIDeviceDataKeyDrvName, ""));
            entry->emplace("Id", data->getValue(Keys::_cstIDeviceDataKeyId, ""));
            entry->emplace("UnexpectedEvent", *event);
            entry->emplace("UeTimeStamp", timeStamp);
            insertEntry(*devices.map, name, std::move(entry));
        }
        *out = devices.release();
        return ErrorCode::kOk;
    });
}

} // namespace slice
