#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>

#include <Poco/Any.h>

#include <cstdint>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::type {
enum class PrintJobCheckpointTypeEnum : std::int32_t;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace nuvprint::job::monitor::checkpoint {

// What a checkpoint action handler is given: filled by the caller, only
// read by the handlers; every pointer is borrowed.
struct CheckpointActionContext
{
    // The job's dictionary; the printer name is its "DeviceName".
    nuvcore::type::dictionary::StringStringDictionary* jobData = nullptr;
    // An Any holding a std::map<std::string, std::string>*: the language
    // monitor's checkpoint data map.
    Poco::Any* checkpointData = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* slicePoint = nullptr;
    nuvcore::IObjectManager* objectManager = nullptr;
    nuvcore::transversal::IProviderTransversalObject* transversal = nullptr;
    nuvcore::type::UnexpectedEventEnum unexpectedEvent = nuvcore::type::UnexpectedEventEnum::NONE;
    nuvcore::type::PrintJobCheckpointTypeEnum checkpointType{};
};

// One record shared by the handlers of a chain. Handlers that store a
// result set handled true, with repeat true when the caller must run its
// checkpoint handling again.
struct CheckpointActionHandlerOutput
{
    bool handled = false;
    bool repeat = false;
    // Carried from one run to the next (the keep-awake handler's calls).
    std::int32_t count = 0;
};

} // namespace nuvprint::job::monitor::checkpoint
