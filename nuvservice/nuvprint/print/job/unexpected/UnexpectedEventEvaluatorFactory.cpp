#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"

#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include "nuvprint/print/job/unexpected/common/CommonEvaluators.h"
#include "nuvprint/print/job/unexpected/model/montaro/MontaroEvaluators.h"
#include "nuvprint/print/job/unexpected/model/nuvara/NuvaraEvaluators.h"
#include <nuvservice/interslice/com/helper/SliceCalls.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>

#include <vector>

namespace nuvprint::job::unexpected {

namespace {

using T = UnexpectedEventEvaluatorTypeEnum;
using Chain = std::vector<T>;

constexpr int Trivial = 1;
constexpr int Standard = 2;
constexpr int Montaro = 3;

template <class Link>
IUnexpectedEventEvaluator* link(const std::string* name, IEvaluatorServices* services,
                                IUnexpectedEventEvaluator* next)
{
    return new Link(name, services, next);
}

IUnexpectedEventEvaluator* buildLink(int deviceType, T type, const std::string* name,
                                     nuvcore::type::dictionary::StringStringDictionary* jobData,
                                     IEvaluatorServices* s, IUnexpectedEventEvaluator* next)
{
    namespace nv = model::nuvara;
    namespace mt = model::montaro;
    switch (type) {
    case T::UEE_DEVICE_MGMT_CONNECTIVITY:
        return link<common::DeviceMgmtConnectivityUnEventEvaluator>(name, s, next);
    case T::UEE_DEVICE_BUSY:
        return link<common::DeviceBusyUnEventEvaluator>(name, s, next);
    case T::UEE_DEVICE_INTERNAL_ERROR:
        return link<common::DeviceInternalErrorUnEventEvaluator>(name, s, next);
    case T::UEE_DEVICE_MAG_CMD_ERROR:
        return link<common::DeviceMagCmdErrorUnEventEvaluator>(name, s, next);
    case T::UEE_SPOOLER_JOB_DELETION:
        return new common::SpoolerJobDeletionUnEventEvaluator(name, s, next, jobData);
    default:
        break;
    }
    if (deviceType == Standard) {
        switch (type) {
        case T::UEE_NUVARA_PRINTER_MAG_OPT:
            return link<nv::NuvaraPrinterMagOptUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_PRINT_EXT_RESOLUTION_OPT:
            return link<nv::NuvaraPrintExtResolutionOptUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_PRINTER_FLIP_OPT:
            return link<nv::NuvaraPrinterFlipOptUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_PRINTER_MAINTENANCE_ACTIONS:
            return link<nv::NuvaraPrinterMaintenanceActionsUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_UNSUPPORTED_FEATURE:
            return link<nv::NuvaraUnsupportedFeatureUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_WARNING:
            return link<nv::NuvaraLamBeforeCardPrintWarningUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_LAM_BEFORE_AFTER_CARD_PRINT_ERROR:
            return link<nv::NuvaraLamBeforeAfterCardPrintErrorUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_BEFORE_CARD_PRINT_WARN_RIBBON_MGT:
            return link<nv::NuvaraBeforeCardPrintWarnRibbonMgtUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_CARD_HELD_WARNING:
            return link<nv::NuvaraCardHeldWarningUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_PRINTER_BEFORE_AFTER_CARD_PRINT_ERROR:
            return link<nv::NuvaraPrinterBeforeAfterCardPrintErrorUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_INFORMATION:
            return link<nv::NuvaraLamBeforeCardPrintInformationUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_PRINTER_BEFORE_CARD_PRINT_INFORMATION:
            return link<nv::NuvaraPrinterBeforeCardPrintInformationUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_RAW_DATA_NOT_SYNCH:
            return link<nv::NuvaraRawDataNotSynchUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_RETRANSFER_WARNING:
            return link<nv::NuvaraRetransferWarningUnEventEvaluator>(name, s, next);
        case T::UEE_NUVARA_CARD_INSERTION_TIMEOUT:
            return link<nv::NuvaraCardInsertionTimeoutUnEventEvaluator>(name, s, next);
        default:
            return nullptr;
        }
    }
    if (deviceType == Montaro) {
        switch (type) {
        case T::UEE_MONTARO_BEFORE_CARD_PRINT_WARNING_RIBBON_MGT:
        case T::UEE_MONTARO_AFTER_CARD_PRINT_WARNING_RIBBON_MGT:
            return new mt::MontaroCardPrintWarningRibbonMgtUnEventEvaluator(
                name, s, next, type == T::UEE_MONTARO_AFTER_CARD_PRINT_WARNING_RIBBON_MGT);
        case T::UEE_MONTARO_BEFORE_CARD_PRINT_SPE_WARN_RIBBON_MGT:
        case T::UEE_MONTARO_AFTER_CARD_PRINT_SPE_WARN_RIBBON_MGT:
            return new mt::MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator(
                name, s, next, type == T::UEE_MONTARO_AFTER_CARD_PRINT_SPE_WARN_RIBBON_MGT);
        case T::UEE_MONTARO_BEFORE_CARD_PRINT_ERROR:
        case T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR:
            return new mt::MontaroCardPrintErrorUnEventEvaluator(
                name, s, next, type == T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR);
        case T::UEE_MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH:
            return link<mt::MontaroPrintEnableRawDataNotSynchUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH:
            return link<mt::MontaroPrintResultRawDataNotSynchUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_PRINTER_ISO_MAG_OPT:
        case T::UEE_MONTARO_PRINTER_JIS_MAG_OPT:
            return new mt::MontaroPrinterMagOptUnEventEvaluator(name, s, next,
                                                                type == T::UEE_MONTARO_PRINTER_ISO_MAG_OPT);
        case T::UEE_MONTARO_LAM_BEFORE_CARD_PRINT_WARNING:
            return link<mt::MontaroLamBeforeCardPrintWarningUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_LAM_BEFORE_AFTER_CARD_PRINT_ERROR:
            return link<mt::MontaroLamBeforeAfterCardPrintErrorUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_LAM_WAIT_CARD_INSERT:
            return link<mt::MontaroLamWaitCardInsertUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_LAM_RESULT_RAW_DATA_NOT_SYNCH:
            return link<mt::MontaroLamResultRawDataNotSynchUnEventEvaluator>(name, s, next);
        case T::UEE_MONTARO_LAM_SPE_ERROR_WARNING:
            return link<mt::MontaroLamSpeErrorWarningUnEventEvaluator>(name, s, next);
        default:
            return nullptr;
        }
    }
    return nullptr;
}

Chain trivialChain(T kind)
{
    switch (kind) {
    case T::UEE_STARTJOB:
    case T::UEE_END_JOB:
        return {T::UEE_DEVICE_MGMT_CONNECTIVITY};
    default:
        return {};
    }
}

// l1: "OptionLaminator1"; sync: the laminator's synchronous mode.
Chain standardChain(T kind, bool l1, bool sync)
{
    const T mgmt = T::UEE_DEVICE_MGMT_CONNECTIVITY;
    const T raw = T::UEE_NUVARA_RAW_DATA_NOT_SYNCH;
    switch (kind) {
    case T::UEE_STARTJOB:
        return {mgmt, T::UEE_DEVICE_BUSY};
    case T::UEE_OPTION_ISO_MAG:
        return {mgmt, raw, T::UEE_NUVARA_PRINTER_MAG_OPT};
    case T::UEE_OPTION_DUPLEX:
        return {mgmt, raw, T::UEE_NUVARA_PRINTER_FLIP_OPT};
    case T::UEE_OPTION_DPI:
        return {mgmt, raw, T::UEE_NUVARA_PRINT_EXT_RESOLUTION_OPT};
    case T::UEE_BEFORE_CARD_PRINT: {
        Chain chain = {mgmt, raw, T::UEE_NUVARA_PRINTER_MAINTENANCE_ACTIONS,
                       T::UEE_NUVARA_UNSUPPORTED_FEATURE};
        if (l1)
            chain.insert(chain.end(), {T::UEE_NUVARA_LAM_BEFORE_AFTER_CARD_PRINT_ERROR,
                                       T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_WARNING});
        chain.insert(chain.end(), {T::UEE_NUVARA_PRINTER_BEFORE_AFTER_CARD_PRINT_ERROR,
                                   T::UEE_NUVARA_BEFORE_CARD_PRINT_WARN_RIBBON_MGT});
        if (l1)
            chain.push_back(T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_INFORMATION);
        chain.insert(chain.end(), {mgmt, T::UEE_NUVARA_PRINTER_BEFORE_CARD_PRINT_INFORMATION,
                                   T::UEE_NUVARA_CARD_INSERTION_TIMEOUT});
        return chain;
    }
    case T::UEE_BEFORE_FACE_PRINT:
    case T::UEE_AFTER_FACE_PRINT:
        return {mgmt, raw, T::UEE_NUVARA_RETRANSFER_WARNING};
    case T::UEE_AFTER_CARD_PRINT:
    case T::UEE_END_DOC_CARD_INSIDE: {
        Chain chain = {mgmt, raw, T::UEE_NUVARA_UNSUPPORTED_FEATURE};
        if (l1 && sync)
            chain.push_back(T::UEE_NUVARA_LAM_BEFORE_AFTER_CARD_PRINT_ERROR);
        chain.push_back(T::UEE_NUVARA_PRINTER_BEFORE_AFTER_CARD_PRINT_ERROR);
        // The printer may still hold the document's last card: what keeps it
        // from printing that card is waited on as the next card's start
        // would have waited on it.
        if (kind == T::UEE_END_DOC_CARD_INSIDE)
            chain.push_back(T::UEE_NUVARA_CARD_HELD_WARNING);
        return chain;
    }
    case T::UEE_RAW_COMMAND_ERROR:
        return {mgmt, T::UEE_DEVICE_INTERNAL_ERROR};
    case T::UEE_END_DOC:
    case T::UEE_END:
        return {mgmt, raw};
    case T::UEE_END_JOB:
        return {mgmt};
    default:
        return {};
    }
}

// l: "Laminator".
Chain montaroChain(T kind, bool l)
{
    const T mgmt = T::UEE_DEVICE_MGMT_CONNECTIVITY;
    const T spooler = T::UEE_SPOOLER_JOB_DELETION;
    switch (kind) {
    case T::UEE_STARTJOB:
    case T::UEE_STARTJOB_WO_ERROR:
        return {mgmt, T::UEE_DEVICE_BUSY};
    case T::UEE_OPTION_ISO_MAG:
        return {mgmt, T::UEE_MONTARO_PRINTER_ISO_MAG_OPT};
    case T::UEE_OPTION_JIS_MAG:
        return {mgmt, T::UEE_MONTARO_PRINTER_JIS_MAG_OPT};
    case T::UEE_BEFORE_CARD_PRINT: {
        Chain chain = {mgmt, spooler};
        if (l)
            chain.push_back(T::UEE_MONTARO_LAM_BEFORE_CARD_PRINT_WARNING);
        chain.insert(chain.end(), {T::UEE_MONTARO_BEFORE_CARD_PRINT_WARNING_RIBBON_MGT,
                                   T::UEE_MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH});
        return chain;
    }
    // In parallel printing the printer's errors are the operator's as in
    // normal printing, ahead of what waits on the printer: one that stops
    // it holds back the next card (204 down) or the end for good.
    case T::UEE_BEFORE_CARD_PRINT_WO_ERROR: {
        Chain chain = {mgmt, spooler, T::UEE_MONTARO_BEFORE_CARD_PRINT_ERROR};
        if (l)
            chain.push_back(T::UEE_MONTARO_BEFORE_CARD_PRINT_SPE_WARN_RIBBON_MGT);
        chain.push_back(T::UEE_MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH);
        return chain;
    }
    case T::UEE_AFTER_CARD_PRINT:
        if (l)
            return {mgmt,
                    spooler,
                    T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH,
                    T::UEE_MONTARO_AFTER_CARD_PRINT_WARNING_RIBBON_MGT,
                    T::UEE_MONTARO_LAM_BEFORE_CARD_PRINT_WARNING,
                    T::UEE_MONTARO_LAM_WAIT_CARD_INSERT,
                    T::UEE_MONTARO_LAM_RESULT_RAW_DATA_NOT_SYNCH,
                    T::UEE_MONTARO_LAM_BEFORE_AFTER_CARD_PRINT_ERROR};
        return {mgmt, spooler, T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH,
                T::UEE_MONTARO_AFTER_CARD_PRINT_WARNING_RIBBON_MGT};
    case T::UEE_AFTER_CARD_PRINT_WO_ERROR:
        if (l)
            return {mgmt,
                    spooler,
                    T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR,
                    T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH,
                    T::UEE_MONTARO_AFTER_CARD_PRINT_SPE_WARN_RIBBON_MGT,
                    T::UEE_MONTARO_LAM_RESULT_RAW_DATA_NOT_SYNCH,
                    T::UEE_MONTARO_LAM_SPE_ERROR_WARNING,
                    T::UEE_MONTARO_LAM_WAIT_CARD_INSERT};
        return {mgmt, spooler, T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR};
    case T::UEE_RAW_COMMAND_ERROR:
        return {mgmt, T::UEE_DEVICE_INTERNAL_ERROR};
    case T::UEE_MAG_COMMAND_ERROR:
        return {mgmt, T::UEE_DEVICE_MAG_CMD_ERROR};
    case T::UEE_END_DOC:
    case T::UEE_END_JOB:
        return {mgmt};
    case T::UEE_END_JOB_WO_ERROR:
        // Parallel printing without a laminator: no card checkpoint waited
        // for a card to come out, so the end waits for the last one (state
        // 206), as a normal job's after-card checkpoint does for each card,
        // and a job deleted in the spooler meanwhile ends there.
        if (l)
            return {mgmt};
        return {mgmt, spooler, T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH};
    case T::UEE_END_JOB_WO_ERROR_CARD_INSIDE:
        // A card of the job may still be in the printer: an error that
        // stops the printer keeps it from coming out.
        if (l)
            return {mgmt, T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR};
        return {mgmt, spooler, T::UEE_MONTARO_AFTER_CARD_PRINT_ERROR,
                T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH};
    default:
        return {};
    }
}

bool askOption(IEvaluatorServices* services, const char* option)
{
    try {
        return services->isOptionPresent(option);
    } catch (...) {
        return false;
    }
}

bool askStatus(IEvaluatorServices* services, nuvcore::type::DeviceStatusEnum status)
{
    try {
        return services->isStatusOn(status);
    } catch (...) {
        return false;
    }
}

} // namespace

IUnexpectedEventEvaluator*
UnexpectedEventEvaluatorFactory::Build(int deviceType, UnexpectedEventEvaluatorTypeEnum type,
                                       const std::string* deviceName,
                                       nuvcore::type::dictionary::StringStringDictionary* jobData,
                                       IEvaluatorServices* services, IUnexpectedEventEvaluator* next)
{
    if (deviceName == nullptr || jobData == nullptr || services == nullptr)
        return nullptr;
    const auto value = static_cast<std::int32_t>(type);
    if (value > static_cast<std::int32_t>(T::UEE_END_JOB_WO_ERROR) && type != T::UEE_END_DOC_CARD_INSIDE &&
        type != T::UEE_END_JOB_WO_ERROR_CARD_INSIDE)
        return buildLink(deviceType, type, deviceName, jobData, services, next);
    if (value < 0)
        return nullptr;

    Chain chain;
    if (deviceType == Trivial) {
        chain = trivialChain(type);
    } else if (deviceType == Standard) {
        const bool l1 = askOption(services, "OptionLaminator1");
        const bool sync = askStatus(services, dse::DSE_LAMINATOR_INF_SYNCHRONOUS_MODE);
        chain = standardChain(type, l1, sync);
    } else if (deviceType == Montaro) {
        chain = montaroChain(type, askOption(services, "Laminator"));
    }
    if (chain.empty())
        return nullptr;

    // Built from the tail: each link goes ahead of the one built before it.
    IUnexpectedEventEvaluator* head = next;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        IUnexpectedEventEvaluator* built = buildLink(deviceType, *it, deviceName, jobData, services, head);
        if (built == nullptr) // every link of the family's chains exists for the family
            return nullptr;
        traceAlloc(typeid(built), built);
        head = built;
    }
    return head;
}

bool UnexpectedEventEvaluatorFactory::isDeviceOptionPresent(const std::string* deviceName,
                                                            nuvcore::slice::IOutSliceEntryPoint* outSlice,
                                                            nuvcore::IObjectManager* objectManager,
                                                            const char* option)
{
    if (deviceName == nullptr || outSlice == nullptr || objectManager == nullptr || option == nullptr)
        return false;
    nuvcore::slice::SlicesDevices_Opt_BaseObject query;
    query.printerName = *deviceName;
    query.optionName = option;
    bool present = false;
    try {
        if (interslice::com::helper::DeviceOptionIsPresent(objectManager, outSlice, &query, &present) != 0)
            return false;
    } catch (...) {
        return false;
    }
    return present;
}

} // namespace nuvprint::job::unexpected
