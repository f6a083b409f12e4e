#pragma once

#include "nuvprint/print/job/monitor/checkpoint/ICheckpointActionHandler.h"
#include <nuvcore/type/DeviceTypeEnum.h>
#include <nuvcore/type/PrintJobCheckpointActionHandleTriggerTypeEnum.h>

#include <string>
#include <vector>

namespace nuvprint::job::monitor::checkpoint {

using Trigger = nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum;

// The trigger and chain rule of every handler: act when the trigger matches
// the verdict (ON_PASS and pass, ON_FAIL and not pass, ALWAYS; any other
// trigger never acts), then call the next handler unless act() ended the
// chain. Destroying a handler destroys the rest of its chain.
class AbstractCheckpointActionHandler : public ICheckpointActionHandler
{
public:
    AbstractCheckpointActionHandler(Trigger trigger, ICheckpointActionHandler* next);
    ~AbstractCheckpointActionHandler() override;
    AbstractCheckpointActionHandler(const AbstractCheckpointActionHandler&) = delete;
    AbstractCheckpointActionHandler& operator=(const AbstractCheckpointActionHandler&) = delete;

    void Handle(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
                DeviceStatusMap* status) final;

    Trigger trigger() const { return trigger_; }
    ICheckpointActionHandler* next() const { return next_; }
    bool actsOn(bool pass) const;

protected:
    // The class named in the handler's entry and handled lines; null logs none.
    virtual const char* className() const { return nullptr; }
    // "[NuvPrint] [<class>::Handle] [handled] [deviceName: <printer>]".
    void logHandled(const CheckpointActionContext& context) const;
    // Stores the result of a handler that carried out its action (handled,
    // no repeat; count unchanged) and logs the handled line.
    void markHandled(CheckpointActionHandlerOutput& output, const CheckpointActionContext& context) const;
    // The handler's work; false ends the chain here.
    virtual bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
                     DeviceStatusMap* status) = 0;

private:
    ICheckpointActionHandler* next_;
    Trigger trigger_;
};

// The handlers shared by every family also know the job's device type.
class AbstractCommonCheckpointActionHandler : public AbstractCheckpointActionHandler
{
public:
    AbstractCommonCheckpointActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                          ICheckpointActionHandler* next);
    nuvcore::type::DeviceTypeEnum deviceType() const { return deviceType_; }

private:
    nuvcore::type::DeviceTypeEnum deviceType_;
};

// Steps the handlers share.
namespace steps {

// The service logger, which the handlers' lines go to.
inline constexpr const char* kServiceLog = "NuvService";

// The job's "DeviceName", empty when absent.
std::string printerName(const CheckpointActionContext& context);
// The document's session client id from the checkpoint data map; false
// when there is no map or no entry.
bool sessionClientId(const CheckpointActionContext& context, std::string* clientId);
// Sends `command` (DCSA_SEND, "CmdTimeout" timeoutMs) under the session
// client id and reads the answer into *answer (may be null). True when the
// Device slice answered 0 and, when expected is given, the answer equals it
// in length and bytes. Blocks for the printer's answer.
bool exchange(const CheckpointActionContext& context, const std::vector<unsigned char>& command,
              unsigned int timeoutMs, const std::vector<unsigned char>* expected,
              std::vector<unsigned char>* answer = nullptr);

} // namespace steps

} // namespace nuvprint::job::monitor::checkpoint
