#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ClaimDeviceActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceApplyRibbonSettingsRulesActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceCancelJobActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceKeepAwakeActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshCleaningInfoActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshRibbonCoreInfoActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshRibbonProgressInfoActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventAutoRecoverableActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventPeriodActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/ReleaseDeviceActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtBeginActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtEndActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamCancelJobActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamPreHeatActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamSetCardSideActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroPrinterErrorRecoveryActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroQuitStandByStatePrintActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroQuitStandByStateWErrorPrintActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterReadMechanicalErrorActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterResetMechanicalErrorActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterRetryActionHandler.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

namespace nuvprint::job::monitor::checkpoint {

using nuvcore::type::DeviceTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum;

namespace {

int number(Action action)
{
    return static_cast<int>(action);
}

ICheckpointActionHandler* make(const HandlerMakers& makers, DeviceTypeEnum deviceType, Action handler,
                               Trigger trigger, ICheckpointActionHandler* next)
{
    HandlerMaker maker = makers.make[static_cast<std::size_t>(number(handler))];
    return maker != nullptr ? maker(deviceType, trigger, next) : nullptr;
}

// Tail first: the last member takes `next`, each earlier one the member
// built before it.
ICheckpointActionHandler* buildChain(const HandlerMakers& makers, DeviceTypeEnum deviceType,
                                     const Chain& chain, ICheckpointActionHandler* next)
{
    ICheckpointActionHandler* built = next;
    for (auto member = chain.rbegin(); member != chain.rend(); ++member) {
        ICheckpointActionHandler* head = make(makers, deviceType, member->handler, member->trigger, built);
        if (head == nullptr) {
            delete built;
            return nullptr;
        }
        built = head;
        if (std::next(member) != chain.rend())
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
                .log("~~~ [MEM] [ALLOC %s PTR: 0x%?X]", std::string("ICheckpointActionHandler*"),
                     reinterpret_cast<std::uintptr_t>(built));
    }
    return built;
}

ICheckpointActionHandler* single(const HandlerMakers& makers, DeviceTypeEnum deviceType, Action action,
                                 Trigger trigger, ICheckpointActionHandler* next)
{
    return buildChain(makers, deviceType, Chain{{action, trigger}}, next);
}

} // namespace

const std::map<Action, Chain>& CheckpointActionHandlerFactory::standardChains()
{
    static const std::map<Action, Chain> chains = {
        {PJCAT_POST_STARTJOB,
         {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_CORE_INFO, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_BEFORECARDPRINT,
         {{PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_CORE_INFO, PJCAHTT_ALWAYS}}},
        {PJCAT_POST_ENDJOB,
         {{PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ALWAYS},
          {PJCAT_REFRESH_CLEANING_INFO, PJCAHTT_ALWAYS},
          {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
        {PJCAT_UE_NOTIFIED,
         {{PJCAT_NUVARA_READ_MECHANICAL_ERROR, PJCAHTT_ALWAYS}, {PJCAT_UE_AUTO_RECOVERABLE, PJCAHTT_ALWAYS}}},
        {PJCAT_UE_EVALUATION, {{PJCAT_UE_PERIOD, PJCAHTT_ALWAYS}}},
    };
    return chains;
}

const std::map<Action, Chain>& CheckpointActionHandlerFactory::montaroChains(bool laminator)
{
    static const std::map<Action, Chain> withLaminator = {
        {PJCAT_POST_STARTJOB,
         {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS}, {PJCAT_MONTARO_ERROR_MGT_BEGIN, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_STARTJOB_WO_ERROR,
         {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS}, {PJCAT_MONTARO_ERROR_MGT_BEGIN, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_BEFORECARDPRINT, {{PJCAT_MONTARO_LAM_PREHEAT, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_ENDJOB,
         {{PJCAT_MONTARO_ERROR_MGT_END, PJCAHTT_ALWAYS}, {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
        {PJCAT_POST_ENDJOB_WO_ERROR,
         {{PJCAT_MONTARO_ERROR_MGT_END, PJCAHTT_ALWAYS}, {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
    };
    static const std::map<Action, Chain> withoutLaminator = {
        {PJCAT_POST_STARTJOB,
         {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS}, {PJCAT_MONTARO_ERROR_MGT_BEGIN, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_STARTJOB_WO_ERROR, {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_ENDJOB,
         {{PJCAT_MONTARO_ERROR_MGT_END, PJCAHTT_ALWAYS}, {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
        {PJCAT_POST_ENDJOB_WO_ERROR, {{PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
    };
    return laminator ? withLaminator : withoutLaminator;
}

namespace {

template <class Handler>
ICheckpointActionHandler* makeCommon(DeviceTypeEnum deviceType, Trigger trigger,
                                     ICheckpointActionHandler* next)
{
    return new Handler(deviceType, trigger, next);
}

template <class Handler>
ICheckpointActionHandler* makeFamily(DeviceTypeEnum, Trigger trigger, ICheckpointActionHandler* next)
{
    return new Handler(trigger, next);
}

HandlerMakers registeredMakers()
{
    namespace c = common;
    namespace m = model::montaro;
    namespace n = model::nuvara;
    HandlerMakers makers;
    auto set = [&makers](Action action, HandlerMaker maker) {
        makers.make[static_cast<std::size_t>(number(action))] = maker;
    };
    set(PJCAT_UE_PERIOD, &makeCommon<c::DeviceUnexpectedEventPeriodActionHandler>);
    set(PJCAT_UE_AUTO_RECOVERABLE, &makeCommon<c::DeviceUnexpectedEventAutoRecoverableActionHandler>);
    set(PJCAT_CLAIM_DEVICE, &makeCommon<c::ClaimDeviceActionHandler>);
    set(PJCAT_RELEASE_DEVICE, &makeCommon<c::ReleaseDeviceActionHandler>);
    set(PJCAT_CANCEL_JOB, &makeCommon<c::DeviceCancelJobActionHandler>);
    set(PJCAT_REFRESH_RIBBON_CORE_INFO, &makeCommon<c::DeviceRefreshRibbonCoreInfoActionHandler>);
    set(PJCAT_REFRESH_RIBBON_PROGRESS_INFO, &makeCommon<c::DeviceRefreshRibbonProgressInfoActionHandler>);
    set(PJCAT_REFRESH_CLEANING_INFO, &makeCommon<c::DeviceRefreshCleaningInfoActionHandler>);
    set(PJCAT_APPLY_RIBBON_SETTINGS_RULES, &makeCommon<c::DeviceApplyRibbonSettingsRulesActionHandler>);
    set(PJCAT_KEEP_AWAKE, &makeCommon<c::DeviceKeepAwakeActionHandler>);
    set(PJCAT_NUVARA_READ_MECHANICAL_ERROR, &makeFamily<n::NuvaraPrinterReadMechanicalErrorActionHandler>);
    set(PJCAT_NUVARA_RESET_MECHANICAL_ERROR, &makeFamily<n::NuvaraPrinterResetMechanicalErrorActionHandler>);
    set(PJCAT_NUVARA_RETRY, &makeFamily<n::NuvaraPrinterRetryActionHandler>);
    set(PJCAT_MONTARO_ERROR_RECOVERY, &makeFamily<m::MontaroPrinterErrorRecoveryActionHandler>);
    set(PJCAT_MONTARO_QUIT_STANDBY, &makeFamily<m::MontaroQuitStandByStatePrintActionHandler>);
    set(PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR,
        &makeFamily<m::MontaroQuitStandByStateWErrorPrintActionHandler>);
    set(PJCAT_MONTARO_LAM_CANCEL_JOB, &makeFamily<m::MontaroLamCancelJobActionHandler>);
    set(PJCAT_MONTARO_LAM_SET_CARD_SIDE, &makeFamily<m::MontaroLamSetCardSideActionHandler>);
    set(PJCAT_MONTARO_LAM_PREHEAT, &makeFamily<m::MontaroLamPreHeatActionHandler>);
    set(PJCAT_MONTARO_ERROR_MGT_BEGIN, &makeFamily<m::MontaroErrorMgtBeginActionHandler>);
    set(PJCAT_MONTARO_ERROR_MGT_END, &makeFamily<m::MontaroErrorMgtEndActionHandler>);
    return makers;
}

} // namespace

const HandlerMakers& CheckpointActionHandlerFactory::handlerMakers()
{
    static const HandlerMakers makers = registeredMakers();
    return makers;
}

ICheckpointActionHandler* CheckpointActionHandlerFactory::Build(
    DeviceTypeEnum deviceType, Action action, Trigger trigger, const std::string* deviceName,
    nuvcore::slice::IOutSliceEntryPoint* slicePoint,
    nuvcore::transversal::IProviderTransversalObject* transversal, ICheckpointActionHandler* next)
{
    return Build(deviceType, action, trigger, deviceName, slicePoint, transversal, next, handlerMakers());
}

ICheckpointActionHandler*
CheckpointActionHandlerFactory::Build(DeviceTypeEnum deviceType, Action action, Trigger trigger,
                                      const std::string* deviceName,
                                      nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                      nuvcore::transversal::IProviderTransversalObject* transversal,
                                      ICheckpointActionHandler* next, const HandlerMakers& makers)
{
    auto* registry =
        transversal != nullptr
            ? static_cast<nuvcore::IObjectManager*>(transversal->GetItem("RegisteredObjectProvider"))
            : nullptr;
    if (deviceName == nullptr || slicePoint == nullptr || registry == nullptr) {
        delete next;
        return nullptr;
    }
    int n = number(action);
    if (n >= number(PJCAT_UE_PERIOD) && n <= number(PJCAT_KEEP_AWAKE))
        return single(makers, deviceType, action, trigger, next);

    const Chain* chain = nullptr;
    if (deviceType == DeviceTypeEnum::DT_NUVARA) {
        if (n >= number(PJCAT_NUVARA_READ_MECHANICAL_ERROR) && n <= number(PJCAT_NUVARA_RETRY))
            return single(makers, deviceType, action, trigger, next);
        auto found = standardChains().find(action);
        chain = found != standardChains().end() ? &found->second : nullptr;
    } else if (deviceType == DeviceTypeEnum::DT_MONTARO) {
        if (n >= number(PJCAT_MONTARO_ERROR_RECOVERY) && n <= number(PJCAT_MONTARO_ERROR_MGT_END))
            return single(makers, deviceType, action, trigger, next);
        bool laminator = IsDeviceOptionPresent(deviceName, slicePoint, registry, "Laminator");
        const auto& chains = montaroChains(laminator);
        auto found = chains.find(action);
        chain = found != chains.end() ? &found->second : nullptr;
    }
    if (chain == nullptr) {
        delete next;
        return nullptr;
    }
    return buildChain(makers, deviceType, *chain, next);
}

bool CheckpointActionHandlerFactory::IsDeviceOptionPresent(const std::string* deviceName,
                                                           nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                                                           nuvcore::IObjectManager* objectManager,
                                                           const char* option)
{
    if (deviceName == nullptr || slicePoint == nullptr || objectManager == nullptr || option == nullptr)
        return false;
    nuvcore::slice::SlicesDevices_Opt_BaseObject in;
    in.printerName = *deviceName;
    in.optionName = option;
    bool present = false;
    util::DeviceOptionIsPresent(objectManager, slicePoint, &in, &present);
    return present;
}

} // namespace nuvprint::job::monitor::checkpoint
